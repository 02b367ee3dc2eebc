#include "foot/move_tool_controller.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/view.h"
#include "foot/patient.h"

namespace sw::foot {

void FollowPointer(Object& object) {
  const Vec3 finger = object.engine().view().ScreenToWorld(object.engine().input().pointer(), 10);
  object.set_position({finger.x, finger.y, object.position().z});
}

void MoveTool_Controller::DescribeCommon(Fields& fields) {
  fields.Optional("canMove", canMove);
  fields.Optional("hasMoveAbleSprite", hasMoveAbleSprite);
  fields.Optional("hasToChangeImageOnEndDrag", hasToChangeImageOnEndDrag);
  fields.Optional("GO_movingSpriteObject", GO_movingSpriteObject);
  fields.Required("GO_stationaryParent", GO_stationaryParent);
  fields.Optional("hints", hints);
  fields.Optional("endingRotation", endingRotation);
  fields.Required("stationaryPosition", stationaryPosition);
  fields.Optional("thisGameobjectTweenScale", thisGameobjectTweenScale);
  fields.Method("CanInteract", &MoveTool_Controller::CanInteract);
  fields.Method("ObjectBeginDrag", &MoveTool_Controller::ObjectBeginDrag);
  fields.Method("ObjectDrag", &MoveTool_Controller::ObjectDrag);
  fields.Method("ObjectEndDrag", &MoveTool_Controller::ObjectEndDrag);
}

void MoveTool_Controller::Describe(Fields& fields) {
  DescribeCommon(fields);
  fields.Optional("GO_gameplayManager", GO_gameplayManager);
}

void MoveTool_Controller::Start() {
  startingRotation = object().rotation().z;
  ShowLock();
}

// The tag tells the player's eye, and the tools' own checks, whether the tool may be taken now.
void MoveTool_Controller::ShowLock() {
  // A tool let go on its way home may be snatched back; one sent home by its script may not.
  const bool takeable = canMove && !finished_ && (!isMovingBack || dropped_);
  object().set_tag(takeable ? std::string(kArmedTag) : std::string(Object::kUntagged));
}

void MoveTool_Controller::Lock() {
  canMove = false;
  ShowLock();
}

void MoveTool_Controller::Pulse(bool on) {
  ScaleTween* pulse = thisGameobjectTweenScale.get();
  if (!pulse) return;
  if (!on) pulse->Sample(0);
  pulse->set_enabled(on);
}

void MoveTool_Controller::ShowHints(bool on) {
  if (Object* h = hints.get()) h->SetActive(on);
}

void MoveTool_Controller::CanInteract() {
  if (finished_) return;
  Pulse(true);
  canMove = true;
  ShowLock();
}

void MoveTool_Controller::ObjectBeginDrag() {
  if (isMovingBack && dropped_ && canMove && !finished_) {
    // A child who let go too soon snatches the tool back on its way home.
    Stop(&MoveTool_Controller::ReturnHome);
    StopTweens(follower());
    isMovingBack = false;
    isBegin = false;
    ShowLock();
  }
  dropped_ = false;
  if (isMovingBack || !canMove || isBegin) return;
  // A tool taken while it still flies in from off the tray follows the finger, not its glide.
  StopTweens(follower(), TweenKind::kMove);
  isBegin = true;
  ShowHints(true);
  Pulse(false);
  if (Collider* c = drag_collider()) c->set_enabled(true);
  if (hasMoveAbleSprite && GO_movingSpriteObject) {
    GO_movingSpriteObject->SetActive(true);
    if (auto* image = object().Get<Image>()) image->set_enabled(false);
  }
  ObjectDrag();
  SetStartingRotation();
}

void MoveTool_Controller::ObjectDrag() {
  if (isMovingBack || !isBegin || !canMove) return;
  FollowPointer(follower());
}

void MoveTool_Controller::ObjectEndDrag() {
  if (isMovingBack || !isBegin || !canMove || isOnDirt) return;
  if (Collider* c = drag_collider()) c->set_enabled(false);
  Relax();
  dropped_ = true;
  MoveBack();
}

void MoveTool_Controller::Relax() {
  if (GamePlayManager* manager = GO_gameplayManager.get()) manager->CharacterIsNormal();
}

void MoveTool_Controller::MoveBack() {
  if (isMovingBack) return;
  isMovingBack = true;
  ShowLock();
  Run(&MoveTool_Controller::ReturnHome);
}

Routine MoveTool_Controller::ReturnHome() {
  Object& moving = follower();
  moving.SetParent(GO_stationaryParent.get());
  MoveTo(moving,
         {.position = stationaryPosition, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  RotateTo(moving, {.z = endingRotation, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.5f);
  ArriveHome();
}

// Home for certain: the glide's last step may fall after the wait, and a moving picture hidden
// now would keep the glide paused short of the holder.
void MoveTool_Controller::ArriveHome() {
  Object& moving = follower();
  StopTweens(moving);
  moving.local_position = stationaryPosition;
  moving.local_rotation.z = endingRotation;
  ShowHints(false);
  if (!finished_) Pulse(true);
  isNotMoving();
  if (hasToChangeImageOnEndDrag) ChangeImages();
  isOnDirt = false;
  isMovingBack = false;
  dropped_ = false;
  ShowLock();
}

void MoveTool_Controller::ChangeImages() {
  if (!hasMoveAbleSprite || !GO_movingSpriteObject) return;
  GO_movingSpriteObject->SetActive(false);
  if (auto* image = object().Get<Image>()) image->set_enabled(true);
}

// A finished tool stays finished: a script that clears the drag state after the last spot does
// not hand it back to the player.
void MoveTool_Controller::isNotMoving() {
  isBegin = false;
  canMove = !finished_;
  ShowLock();
}

void MoveTool_Controller::SetStartingRotation() {
  RotateTo(object(), {.z = startingRotation, .time = 0.5f, .ease = Ease::kOutBack});
}

void MoveTool_Controller::SetEndingRotation() {
  RotateTo(object(), {.z = endingRotation, .time = 0.5f, .ease = Ease::kOutBack});
}

Routine MoveTool_Controller::MoveOut() {
  // Leaving wins over a return still under way, which would end by putting the tool home.
  if (isMovingBack) {
    Stop(&MoveTool_Controller::ReturnHome);
    ArriveHome();
  }
  MoveTo(object(),
         {.position = Vec3{-500, 35, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.55f);
}

Routine MoveTool_Controller::MoveIn() {
  MoveTo(object(),
         {.position = stationaryPosition, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  Pulse(true);
  co_await Seconds(0.55f);
}

void MoveTool_Controller::ToolIsOver() {
  Pulse(false);
  finished_ = true;
  Lock();
}

void MoveTool_Controller_2::Describe(Fields& fields) {
  DescribeCommon(fields);
  fields.Optional("startingRotation", startingRotation);
}

Object& MoveTool_Controller_2::follower() {
  return GO_movingSpriteObject ? *GO_movingSpriteObject : object();
}

Collider* MoveTool_Controller_2::drag_collider() { return follower().Get<Collider>(); }

}  // namespace sw::foot
