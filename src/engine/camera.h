#pragma once
// The camera: which part of the world the view shows.

#include "engine/component.h"
#include "engine/math.h"

namespace sw {

/// The scene's camera: its object's position is the world point at the centre of the view.
class Camera : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("size", size);
    fields.Optional("background", background);
  }
  void OnEnable() override;
  void OnDisable() override;

  /// Half of the view's fixed extent in world units: its height in a landscape scene, its width
  /// in a portrait one. The other extent follows the window.
  float size = 5;
  /// What shows where nothing is drawn.
  Color background{0, 0, 0, 1};

  /// Half the view's height in world units at the current window size.
  float orthographic_size() const;
};

}  // namespace sw
