#pragma once
// The dropper: carried to its target like any tool, it leaves its picture standing there for the
// drops, which the level's own press script puts and then sends the dropper home.

#include "engine/collider.h"
#include "levels/tray/move_tool.h"

namespace sw {

class Dropper : public MoveTool {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnMouseDown() override;
  void OnTriggerEnter(Collider& other) override;

  /// What the drops fall on, where a level's target names it.
  Ref<Object> dropper_obj;

 private:
  void Lay(Collider& target, Vec3 pose);

  Ref<Object> pressHint;
};

/// The laid dropper's bulb: a tap lets one drop fall; what the drops do is the level's.
class DropperPress : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

 protected:
  virtual Routine PutDrop() = 0;
  /// The drop swells at the tip, falls and fades away.
  Routine FallDrop();
  /// The drop waits at the tip again, unseen.
  void ResetDrop();
  /// Ready for the next tap.
  void Arm();
  /// Back into the tray picture.
  Routine GoHome();

  Ref<Object> pressHint;

 private:
  Ref<Object> dropper_pressed;
  Ref<Object> drop;
  Vec3 dropPos{0, 0, 0};
  Ref<SpriteRenderer> tray_dropper;
};

/// Two drops on each dropper target; after the last target the dropper hands over.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Blood_DropperClick : public DropperPress {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  Routine PutDrop() override;
  Routine DropperBack();

  int drop_no = 0;
  int total_collisions = 0;
  int current_collision = 0;
  Ref<Dropper> _dropper;
};

}  // namespace sw
