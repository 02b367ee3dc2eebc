#pragma once
// The two legs of a clinic level, the swap between them and the level's end.

#include <string>

#include "engine/component.h"
#include "engine/particles.h"
#include "shell/panels.h"

namespace sw::foot {

/// Slides the patient's body to the mirrored side when the other leg comes into view.
class SlideCharacter : public Component {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming)
  void MoveCharacter(bool toRight, float time);
};

/// Shows one leg and its tools at a time, swaps legs with a short slide, and ends the level.
class ManagerLegsSwipe : public Component {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming)
  enum class Orientation { Left = 0, Right = 1 };
  /// The distance a leg travels as it leaves or enters.
  static constexpr float kSwapDistance = 518;

  static inline Ref<ManagerLegsSwipe> _instance;  // NOLINT

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;

  /// true ends the level; false swaps legs.
  void LevelComplete(bool done);
  void Move() { LevelComplete(false); }
  // NOLINTNEXTLINE(readability-identifier-naming)
  Routine ChangeLeg(bool leftToRight, float time);

  Orientation orientation() const { return orientation_; }
  bool moving() const { return moving_; }

 private:
  void Finish();

  Ref<Object> leftLeg, rightLeg, leftLegTools, rightLegTools;
  Ref<ParticleSystem> WellDoneParticles;
  bool isRandom = false;
  Orientation orientation_ = Orientation::Left;
  Ref<PanelAnimation> GO_DonePopUp;
  std::string setPref;
  bool moving_ = false;
  bool end_waiting_ = false;
};

}  // namespace sw::foot
