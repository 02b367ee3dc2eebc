#pragma once
// The suction tube and the ice bag: both sit on a spot while its picture goes away.

#include "engine/particles.h"
#include "foot/foot_tool.h"

namespace sw::foot {

/// The suction tube: sits on a spot and sucks its picture away to nothing.
class SucktionToolScript : public LandingTool {
 protected:
  Routine Effect(Object& spot) override;
  void OnLastSpot() override;
};

/// The ice bag: rests on a swollen spot while the swelling fades; the last one may end the
/// level.
class IceBagToolScript : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 protected:
  Routine Effect(Object& spot) override;
  // Its release after a landing is already ignored: it may no longer move.
  bool StaysOnDirt() const override { return false; }
  void OnLastSpot() override;

 private:
  Ref<ParticleSystem> iceParticles;
  bool hasToSetLevelPref = false;
};

}  // namespace sw::foot
