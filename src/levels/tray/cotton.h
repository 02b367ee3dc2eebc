#pragma once
// Swabs that clean dirt spots: every touch of a spot fades it a little, until it is clean; once
// every spot is clean the swab goes home.

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/move_tool.h"

namespace sw {

/// The swab for sprite spots: the level's progress bar fills as it cleans.
class Cotton : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  int current_collision = 0;

 private:
  // NOLINTNEXTLINE(readability-identifier-naming)
  void AutoFill(SpriteRenderer& collisionSprite);

  int total_collisions = 0;
  Ref<MoveTool> _moveTool;
  float progressAmount = 0;
  bool Once = false;
  float cleaningAmount = 0.1f;
};

/// The swab for spots drawn on a canvas, carried by a MoveTool_2.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Cotton_2 : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  int current_collision = 0;

 private:
  int total_collisions = 0;
  Ref<MoveTool_2> _moveTool;
};

}  // namespace sw
