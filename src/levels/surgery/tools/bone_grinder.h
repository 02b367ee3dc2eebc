#pragma once
// The bone grinder of both levels: while it cuts, its disc spins through its frames and the tool
// shakes; each level's grinder adds only where it cuts and how the cut-off bits go.

#include <string>

#include "engine/image.h"
#include "engine/particles.h"
#include "levels/surgery/tools/canvas_tool.h"

namespace sw {

/// A bone grinder: its disc spins and it shakes while it cuts.
class BoneGrinder : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  /// One turn of the disc, with the shake; repeated while the grinder cuts.
  void CutterAnimation();

 protected:
  /// The disc starts turning, a turn every half second.
  void StartSpinning();
  /// The disc stops and the shake ends.
  void StopSpinning();

  Ref<ParticleSystem> boneParticles;

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine CutterAnimation_E();
  void Vibrate(bool on);

  Ref<Image> cutter;
  std::string cutter_location;
};

}  // namespace sw
