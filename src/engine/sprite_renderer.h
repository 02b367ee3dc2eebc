#pragma once
// Sprites: pictures placed in the world.

#include "engine/assets.h"
#include "engine/drawable.h"
#include "engine/tinted.h"

namespace sw {

/// A picture in the world, 108 of its pixels to a unit, following its object's transform.
class SpriteRenderer : public Drawable, public Tinted {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("sprite", sprite);
    fields.Optional("color", color_);
    fields.Optional("flipX", flip_x);
    fields.Optional("flipY", flip_y);
    fields.Optional("pivot", pivot);
    fields.Optional("sortingOrder", sorting_order);
  }
  void Draw(DrawContext& context) override;

  Color color() const override { return color_; }
  void set_color(Color color) override { color_ = color; }
  /// The picture's rectangle in the object's units (at scale 1), around the object's origin.
  Rect local_bounds() const;

  Sprite sprite;
  /// Mirrors the picture about the pivot.
  bool flip_x = false;
  bool flip_y = false;
  /// The point of the picture at the object's origin: (0, 0) lower left, (1, 1) upper right.
  Vec2 pivot{0.5f, 0.5f};

 private:
  Color color_{1, 1, 1, 1};
};

}  // namespace sw
