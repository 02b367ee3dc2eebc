#pragma once
// The close-up of a break and the tools that mend it: the bone tweezer with its dish, the clamp
// that sets a bone straight, and the plate laid over the break.

#include <string>
#include <vector>

#include "engine/collider.h"
#include "foot/foot_tool.h"

namespace sw::foot {

/// The close-up of the break; when the last screw is turned it closes and the level ends.
class BoneBreakPanelScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void EnableBoneBreakPanel() { object().SetActive(true); }
  void DisableBoneBreakPanel(int lvl);

 private:
  Routine Close();

  Ref<Object> GO_DonePopUp;
};

/// A bone piece that settles where it is put: a chip in the dish, a clean piece in the gap.
class BrokenBoneScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  /// Lies down on `place` in its own pose, once.
  void SettleOn(Object& place);
  bool settled() const { return settled_; }
  const std::string& place_tag() const { return tagtoCheck; }

 private:
  void Click();

  Ref<Collider> thisGameObjectCollider;
  std::string tagtoCheck;
  Vec3 positionAfterTrigger{0, 0, 0};
  float rotationAfterTrigger = 0;
  bool isDirtToMoveIn = false;
  bool settled_ = false;
};

/// The dish that takes the chips, goes away with them and comes back with the clean pieces.
class HandPlateScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  /// A piece put in the dish, counted once.
  void Collect(Collider& piece);
  void MoveOut();
  void MoveIn();

 private:
  std::string tagtoCheck;
  int totalDirtsToCollect = 1;
  Vec3 trayMoveInPosition{0, 0, 0};
  bool hasToEnableCleanDirtOnMoveIn = false;
  bool hasToDisableDirtOnMoveOut = false;
  std::vector<Ref<Object>> dirtToMoveOut;
  std::vector<Ref<Object>> dirtToMoveIn;
  std::vector<Ref<Collider>> collected_;
  int dirtCount = 0;
};

/// The bone tweezer: takes the chips out of the break into the dish, then puts the clean pieces
/// into the gap.
class BoneTweezerToolScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Pick(Collider& piece);
  void HandOver();
  Routine RemoveDirt(Ref<Collider> plate);
  Routine AttachDirt();
  void TurnHandle(float angle);
  MoveTool_Controller& controller() const { return *thisGameObjectMoveTool_Controller; }

  Ref<BoxCollider> thisGameObjectCollider;
  Ref<MoveTool_Controller> thisGameObjectMoveTool_Controller;
  std::string dirtTag, plateTag, cleanTag, attachTag;
  Ref<Object> GO_TweezerHandle;
  Ref<Object> handPlate;
  std::vector<Ref<Object>> dirtToMoveOut;
  std::vector<Ref<Object>> dirtToMoveIn;
  Ref<Object> movingBoneTweezer;
  Ref<Object> cleanBone;
  Ref<Object> carried_;
  std::vector<Ref<Object>> filled_;
  int dirtstoRemoveCount = 0;
  int dirtstoAttachCount = 0;
  int numberOfDirtsToRemove = 1;
  int numberOfDirtsToAttach = 1;
  float rotationToPickDirt = 0;
  float rotationToLeaveDirt = 0;
  bool hasToEnableCleanDirtOnMoveIn = false;
  bool hasToDisableDirtOnMoveOut = false;
  bool hasToEnableTweenOnTrigger = false;
  bool hasDirt = false;
  bool isPickingDirts = false;
  bool done_ = false;
  Vec3 trayMoveInPosition{0, 0, 0};
  Vec3 dirtPositionOnTool{0, 0, 0};
};

/// Where the clamp holds a bone, and the angle the bone is set to.
class BoneSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The clamp on the bone, and the bone turning straight.
  void Set();

 private:
  Ref<Object> thisTweezerHandle;
  float boneRotation = 0;
  float timeToTween = 0.5f;
  Vec3 thisTweezerHandlePosition{0, 0, 0};
  Vec3 thisTweezerHandleRotation{0, 0, 0};
};

/// The clamp tweezer: grips a crooked bone and sets it straight.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class BoneTweezerToolScript_2 : public FootTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine SetBone();

  float rotationToPickDirt = 0;
  float rotationToLeaveDirt = 0;
  Ref<Object> thisBone;
  float timeToSetTheBone = 1;
};

/// The spot on the bone where the plate shows once it is laid.
class BonePlateSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowPlate();

 private:
  bool hasPlate = false;
  Ref<Object> thisPlate;
};

/// The plate: laid once over the break, where it stays.
class BonePlateScript : public FootTool {
 public:
  void Describe(Fields& fields) override { DescribeContact(fields); }
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sw::foot
