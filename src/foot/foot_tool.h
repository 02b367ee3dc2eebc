#pragma once
// What every clinic tool shares: the spots it works on, the burst when a spot is done, the
// hand-over to the next tool, and the landing on a spot with its count of spots.

#include <string>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/particles.h"

namespace sw::foot {

class GamePlayManager;
class MoveTool_Controller;

/// A spot on the foot to be treated: its hint, and where a tool that stays on it sits.
class ToolDirtSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void DisableHint();
  void EnableHint();
  void SetToolPosition(Object& tool);

  bool thisToolHasToStay = false;

 private:
  Routine Pose();

  Vec3 toolPositionOnThisDirt{0, 0, 0};
  float toolRotationOnThisDirt = 0;
  Ref<Object> thisTool;
  Ref<Object> thisHint;
  Ref<Object> injHint;
  bool hasHint = false;
};

/// The sparkle that bursts on a spot the moment it is done; one per scene, moved to each spot.
class FinishParticleController : public Component {
 public:
  static inline Ref<FinishParticleController> _finishParticle;  // NOLINT

  /// The scene's burst; an empty stand-in when the scene has none.
  static FinishParticleController& FinishParticle();

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void EnableFinishParticle(Vec3 position, Object* parent, Vec3 scale);
  void EnableFinishParticle(Vec3 position, Object* parent) {
    EnableFinishParticle(position, parent, defaultParticleScale);
  }
  void DisableFinishParticle();

  Vec3 defaultParticleScale{1, 1, 1};

 private:
  Ref<ParticleSystem> thisParticle;
};

/// Hands the tray over from a finished tool to the one that follows it.
class NextToolScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void EnableNextTool();
  bool has_next() const { return static_cast<bool>(nextTool); }

 private:
  Ref<Object> nextTool;
  std::string nextMethodToCall;
};

/// What every clinic tool keeps for its spots: its tag, its count, and its way out of the tray
/// to the next tool once the count is reached.
class FootTool : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  int dirtCount() const { return dirtCount_; }

 protected:
  /// The fields of the drag and the spots, for a tool that keeps no count of its own.
  void DescribeContact(Fields& fields);
  /// The tool is dragged over a spot of its own and may still work.
  bool Touches(const Collider& other) const;
  /// One more spot done; true when it was the last.
  bool CountSpot() { return ++dirtCount_ >= numberOfDirtsToRemove; }
  /// The spot is done: the sparkle at its origin, with the tool's own scale when it has one.
  void Burst(Object& spot);
  void Burst(Object& spot, Vec3 scale);
  void Pain();
  void Happy();
  void Normal();
  /// The level's patient, for the lines the patient speaks.
  GamePlayManager* Patient() const;
  /// The tool closes the level.
  static void EndLevel();
  /// The last spot is done: after `wait_before`, the tool leaves the tray and hands over, once;
  /// `delayed_call` hands over by a delayed call, else the tool hides itself and hands over.
  /// False when the tool has already left.
  bool Finish(float wait_before, bool delayed_call);
  /// The finished tool's next tool takes the tray, when it has one.
  void HandOver();

  MoveTool_Controller& controller() const { return *thisGameObjectMoveTool_Controller; }
  Collider& own_collider() const { return *thisGameObjectCollider; }
  Ref<GamePlayManager> GO_gameplayManager;
  int numberOfDirtsToRemove = 1;

 private:
  Routine Leave(float wait_before, bool delayed_call);

  Ref<Collider> thisGameObjectCollider;
  Ref<MoveTool_Controller> thisGameObjectMoveTool_Controller;
  std::string tagtoCheck;
  int dirtCount_ = 0;
  bool handedOver_ = false;
};

/// A tool that settles on each spot it is dropped on, works there, and flies home.
class LandingTool : public FootTool {
 public:
  void OnTriggerEnter(Collider& other) override;

 protected:
  /// What the tool does on a spot it has landed on; the spot is counted afterwards.
  virtual Routine Effect(Object& spot) = 0;
  /// Whether a landing of this tool counts as sitting on the spot (the release then does nothing).
  virtual bool StaysOnDirt() const { return true; }
  /// The tool's life on a spot: its effect, then home and the count.
  virtual Routine Work(Ref<Object> spot);
  /// Home to the holder, the spot counted, and after a second the hand-over if it was the last.
  Routine DoneRemovingDirt();
  /// A second after the last spot: most tools leave the tray and hand over.
  virtual void OnLastSpot() { Finish(0, true); }
};

}  // namespace sw::foot
