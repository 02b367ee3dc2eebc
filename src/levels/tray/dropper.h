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
  void OnTriggerEnter(Collider& other) override;

  /// What the drops fall on, where a level's target names it.
  Ref<Object> dropper_obj;

 private:
  void Lay(Collider& target, Vec3 pose);

  Ref<Object> pressHint;
};

}  // namespace sw
