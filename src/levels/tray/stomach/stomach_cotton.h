#pragma once
// The cotton for the tummy: a bud taken out of its jar rubs the dirt spots away, one rub at a
// time, while the bar fills; once every spot is clean it goes back into the jar.

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/move_tool.h"

namespace sw {

/// The jar on the tray: a press takes the bud out, and the jar stays where it is.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_Cotton : public MoveTool {
 public:
  void OnMouseDown() override;
  void OnMouseUp() override;

 protected:
  Object& Follower() override { return *moving_tool; }
  Object& Turned() override { return *moving_tool; }
  /// The bud rests in the jar, shown.
  void SwapPictures() override;
};

/// The bud: each rub over a spot, while it keeps moving, wipes a little of it away.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_CottonCollision : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerStay(Collider& other) override;

  int current_collision = 0;

 private:
  void AutoFill(SpriteRenderer& spot);
  Routine CottonBack();

  Vec3 returnPosition{0, 0, 0};
  Ref<Object> tray_cotton;
  int total_collisions = 0;
  float progressAmount = 0;
  bool Once = false;
  Vec3 lastPosition{0, 0, 0};
  float swipeDistance = 0.2f;
};

}  // namespace sw
