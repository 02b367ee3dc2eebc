#pragma once
// The drag of a clinic tool on the interface: it follows the finger, turns to its working angle,
// flies back to its holder when let go away from a spot, and offers the tools' scripts the moves
// they need around a landing.

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/tween_components.h"

namespace sw::foot {

class GamePlayManager;

/// Puts an object under the finger, keeping its depth.
void FollowPointer(Object& object);

/// A tray tool the player drags onto the patient's foot.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class MoveTool_Controller : public Component {
 public:
  /// The tag of a tool that may be taken from the tray now.
  static constexpr const char* kArmedTag = "MoveToolTag";

  void Describe(Fields& fields) override;
  void Start() override;

  void CanInteract();
  void ObjectBeginDrag();
  void ObjectDrag();
  void ObjectEndDrag();
  void MoveBack();
  void ChangeImages();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void isNotMoving();
  void SetStartingRotation();
  void SetEndingRotation();
  Routine MoveOut();
  Routine MoveIn();
  /// The tool's work is done: it can no longer be dragged, and a return under way does not arm
  /// it again.
  void ToolIsOver();
  /// The tool has landed: no drag moves it until its script lets it go.
  void Lock();

  bool armed() const { return canMove && !isBegin && !isMovingBack; }
  bool finished() const { return finished_; }
  bool moving_back() const { return isMovingBack; }
  /// The player holds the tool now.
  bool dragged() const { return isBegin && canMove && !isMovingBack; }

  bool isBegin = false;
  bool canMove = false;
  bool isOnDirt = false;

 protected:
  /// Declares the fields both kinds of controller share.
  void DescribeCommon(Fields& fields);
  /// What follows the finger and flies home: the tool itself, or its moving picture.
  virtual Object& follower() { return object(); }
  /// The collider that meets the spots while the tool is dragged.
  virtual Collider* drag_collider() { return object().Get<Collider>(); }
  virtual void Relax();

  float startingRotation = 0;

 private:
  Routine ReturnHome();
  void ArriveHome();
  void Pulse(bool on);
  void ShowHints(bool on);
  void ShowLock();

  bool hasMoveAbleSprite = false;
  bool hasToChangeImageOnEndDrag = true;
  Ref<Object> GO_movingSpriteObject;
  Ref<Object> GO_stationaryParent;
  Ref<Object> hints;
  Ref<GamePlayManager> GO_gameplayManager;
  float endingRotation = 0;
  Vec3 stationaryPosition{0, 0, 0};
  Ref<ScaleTween> thisGameobjectTweenScale;
  bool isMovingBack = false;
  bool finished_ = false;
  /// The return under way follows a drop away from any spot: a finger may take the tool again.
  bool dropped_ = false;

  friend class MoveTool_Controller_2;
};

/// A tool that stays in the tray while a picture of it is dragged.
class MoveTool_Controller_2 : public MoveTool_Controller {
 public:
  void Describe(Fields& fields) override;
  // Its working angle comes from the scene, not from where it lies in the tray.
  void Start() override { ShowLock(); }

 protected:
  Object& follower() override;
  Collider* drag_collider() override;
  void Relax() override {}
};

}  // namespace sw::foot
