#pragma once
// The spray that closes a level: one spot sprayed, then the patient's thanks and the level's end.

#include "engine/particles.h"
#include "engine/tween_components.h"
#include "foot/foot_tool.h"

namespace sw::foot {

/// A spray bottle: dropped on its spot it sprays a cool mist, then leaves and ends the level.
class SprayToolScript : public LandingTool {
 public:
  void Describe(Fields& fields) override;

 protected:
  bool StaysOnDirt() const override { return false; }
  Routine Effect(Object& spot) override;
  Routine Work(Ref<Object> spot) override;

 private:
  Routine Close();

  Ref<ParticleSystem> sprayParticles;
  Ref<PositionTween> sprayBottleCapTween;
};

}  // namespace sw::foot
