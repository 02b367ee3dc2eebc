#pragma once
// The tweezer that plucks what sits in a spot at the touch and carries it off the screen.

#include "foot/foot_tool.h"

namespace sw::foot {

/// A spot whose thing, once plucked, leaves a small mark behind.
class TweezerToolSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void EnableBlood();

 private:
  Ref<Object> blood;
};

/// The tweezer: plucks a spot's thing the moment it touches it, flies off with it and comes
/// back for the next.
class TweezerToolScript : public FootTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Pluck();
  Routine DoneRemovingDirt();
  void Holding(bool on);

  Ref<Object> GO_spriteWithDirt;
  bool dirtHasBloodToEnable = false;
};

}  // namespace sw::foot
