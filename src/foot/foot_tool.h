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

 private:
  Ref<Object> nextTool;
  std::string nextMethodToCall;
};

/// A clinic tool that lands on spots of one tag, works on each, and once it has done its count
/// leaves the tray and hands over. Each tool keeps only its effect and its numbers.
class FootTool : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  int dirtCount() const { return dirtCount_; }

 protected:
  /// What the tool does on a spot it has landed on; the contract counts the spot afterwards.
  virtual Routine Effect(Object& spot) = 0;
  /// Whether a landing of this tool counts as sitting on the spot (the release then does nothing).
  virtual bool StaysOnDirt() const { return true; }

  /// The spot is done: the sparkle at its origin, with the tool's own scale when it has one.
  void Burst(Object& spot);
  void Burst(Object& spot, Vec3 scale);
  void Pain();
  void Happy();
  void Normal();
  /// The last spot is done: the tool leaves the tray and hands over, once.
  void Finish(float wait_before, bool delayed_call);

  MoveTool_Controller& controller() const { return *thisGameObjectMoveTool_Controller; }
  Ref<GamePlayManager> GO_gameplayManager;
  int numberOfDirtsToRemove = 1;

 private:
  Routine Work(Ref<Object> spot);
  Routine Leave(float wait_before, bool delayed_call);
  void HandOver();

  Ref<Collider> thisGameObjectCollider;
  Ref<MoveTool_Controller> thisGameObjectMoveTool_Controller;
  std::string tagtoCheck;
  int dirtCount_ = 0;
  bool handedOver_ = false;
};

}  // namespace sw::foot
