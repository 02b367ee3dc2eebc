#pragma once
// The injection: it sits on a boil until pressed, then draws the boil out into its barrel.

#include "engine/image.h"
#include "foot/foot_tool.h"

namespace sw::foot {

/// A syringe: dropped on a boil it waits for a press, then draws the boil out in two seconds
/// while its barrel fills and its plunger rises.
class InjectionToolScript : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void StartSucking();

 protected:
  Routine Effect(Object& spot) override;
  Routine Work(Ref<Object> spot) override { return Effect(*spot); }

 private:
  Routine StartDirtAnimationRoutine();
  Routine AnimateSucktion();
  Routine DoneRemovingDirt();

  Ref<Image> GO_medicine;
  Ref<Object> GO_InjectionStick;
  Vec3 injectionStickTweenPosition{0, 0, 0};
  Ref<Object> injHint;
  Ref<Object> thisDirt;
  bool isSucking = false;
  Vec3 defaultStickPosition{0, 0, 0};
};

}  // namespace sw::foot
