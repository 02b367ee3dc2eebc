#pragma once
// Fits scene objects to the view when a scene starts, again when the window changes shape (and on
// the key R, a development aid): the safe area, sprites scaled to the view's width or size,
// objects pinned to the view's edges.

#include "engine/component.h"

namespace sw {

/// The view's size in world units at the camera's depth.
Vec2 ViewWorldSize();

class SafeArea : public Component {
 public:
  void Awake() override;
};

/// Base of the sprite scalers: each sets a scale from the sprite's size and the view's.
class SpriteScaler : public Component {
 public:
  void Start() override { Resize(); }
  void Update() override;
  void Resize();

 protected:
  /// The new local scale for a sprite of `size` in a view of `view` world units.
  virtual Vec3 ScaleFor(Vec2 size, Vec2 view) const = 0;
  /// Whether the scale shrinks lifted tools too (the width scalers publish it).
  virtual bool publishes_resize() const { return false; }

 private:
  Vec2 fitted_view_{0, 0};  // the view the scale was made for: a resized window fits again
};

class ScaleWidthToScreenWidth : public SpriteScaler {
  Vec3 ScaleFor(Vec2 size, Vec2 view) const override;
  bool publishes_resize() const override { return true; }
};
class ScaleWidthStrechToScreenWidth : public SpriteScaler {
  Vec3 ScaleFor(Vec2 size, Vec2 view) const override;
  bool publishes_resize() const override { return true; }
};
class ScaleHeightToScreenHeight : public SpriteScaler {
  Vec3 ScaleFor(Vec2 size, Vec2 view) const override;
};
class ScaleHeightStrechToScreenHeight : public SpriteScaler {
  Vec3 ScaleFor(Vec2 size, Vec2 view) const override;
};
class BgScaleToScreenSize : public SpriteScaler {
  Vec3 ScaleFor(Vec2 size, Vec2 view) const override;
};

// Names as the scene data uses them.
// NOLINTBEGIN(readability-identifier-naming)
enum class MyAnchorPoint {
  LeftBottom,
  RightBottom,
  TopLeft,
  TopRight,
  CenterBottom,
  CenterTop,
  CenterLeft,
  CenterRight,
  Center
};
// NOLINTEND(readability-identifier-naming)
template <>
struct EnumNames<MyAnchorPoint> {
  static constexpr std::pair<std::string_view, MyAnchorPoint> kNames[] = {
      {"LeftBottom", MyAnchorPoint::LeftBottom},
      {"RightBottom", MyAnchorPoint::RightBottom},
      {"TopLeft", MyAnchorPoint::TopLeft},
      {"TopRight", MyAnchorPoint::TopRight},
      {"CenterBottom", MyAnchorPoint::CenterBottom},
      {"CenterTop", MyAnchorPoint::CenterTop},
      {"CenterLeft", MyAnchorPoint::CenterLeft},
      {"CenterRight", MyAnchorPoint::CenterRight},
      {"Center", MyAnchorPoint::Center}};
};

class MySetAnchor : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override { SetAnchorMethod(); }
  void Update() override;
  void SetAnchorMethod();

 private:
  // NOLINTNEXTLINE(bugprone-reserved-identifier): the name the scene data uses
  MyAnchorPoint _MyAnchorPoint = MyAnchorPoint::Center;
  Vec2 fitted_view_{0, 0};  // the view it was pinned in: a resized window pins it again
};

}  // namespace sw
