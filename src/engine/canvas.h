#pragma once
// Canvases: trees of laid-out parts (images, texts, buttons) drawn over the sprites.

#include "engine/component.h"

namespace sw {

/// The root of a canvas tree. Its rectangle is the view in canvas units (720 up a landscape view,
/// 720 across a portrait one, the other side following the window) and its transform maps canvas
/// units into world units around the camera, so canvas parts and sprites share positions.
class Canvas : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("sortingOrder", sorting_order); }
  void OnEnable() override;

  /// Canvases draw by this, then in tree order; all of them over the sprites.
  int sorting_order = 0;

  /// A canvas whose object sits inside another canvas only groups parts; it is not fitted.
  bool nested() const;
};

/// Clips the parts below its object to its rectangle, in drawing and in hits.
class RectMask : public Component {};

/// Makes its object and everything below it transparent to the pointer (hints, decorations).
class IgnoreHits : public Component {};

}  // namespace sw
