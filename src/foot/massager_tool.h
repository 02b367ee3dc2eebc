#pragma once
// The massager that closes a level: it takes over from the finger and rubs the foot itself.

#include "foot/foot_tool.h"

namespace sw::foot {

/// A buzzing massager: dropped on a spot it runs up, down with a tilt and up again, then goes
/// home; after its last spot it leaves and ends the level.
class MassagerToolScript : public FootTool {
 public:
  void OnTriggerEnter(Collider& other) override;
  void DoMassage(Object& spot);

  /// The two ends of the motion, in the holder's units.
  static constexpr Vec3 kTop{350, 545, 0};
  static constexpr Vec3 kBottom{300, 65, 0};

 private:
  Routine Massage(Ref<Object> spot);
  Routine DoneRemovingDirt();

  bool ended_ = false;
};

}  // namespace sw::foot
