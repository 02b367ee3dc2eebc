/*
 * Lets a tool be picked up, follow the pointer and glide back to its place. MoveTool_Foot moves
 * whenever its drag methods are called, while ToolsEventController waits for canMove and marks a
 * drag in progress with isBegin. Both can swap the tool's resting image for a separate moving
 * picture during the drag, and swap back half a second into the way home. Move_Tool only opens its
 * gate and starts its pulse here.
 */
#include "foot/simple_drag_tools.h"

#include "engine/image.h"
#include "engine/tween.h"
#include "foot/move_tool_controller.h"

namespace sw::foot {
namespace {

void Pulse(ScaleTween* pulse, bool on) {
  if (!pulse) return;
  // Back to the tween's start first; switched off alone, the tool would freeze at whatever size
  // the pulse had reached.
  if (!on) pulse->Sample(0);
  pulse->set_enabled(on);
}

void ShowOwnImage(Object& tool, bool on) {
  if (auto* image = tool.Get<Image>()) image->set_enabled(on);
}

// Linear, at a speed that covers the distance in `time`.
void GlideHome(Object& tool, Vec3 home, float time) {
  MoveTo(tool, {.position = home, .time = time, .ease = Ease::kLinear, .local = true});
}

}  // namespace

void Move_Tool::Describe(Fields& fields) {
  fields.Optional("isBegin", isBegin);
  fields.Optional("canMove", canMove);
  fields.Optional("hasMoveAbleSprite", hasMoveAbleSprite);
  fields.Optional("isOnDirt", isOnDirt);
  fields.Optional("hasToChangeImageOnEndDrag", hasToChangeImageOnEndDrag);
  fields.Optional("GO_movingSpriteObject", GO_movingSpriteObject);
  fields.Optional("GO_stationaryParent", GO_stationaryParent);
  fields.Optional("hints", hints);
  fields.Optional("startingRotation", startingRotation);
  fields.Optional("endingRotation", endingRotation);
  fields.Optional("stationaryPosition", stationaryPosition);
  fields.Optional("thisGameobjectTweenScale", thisGameobjectTweenScale);
  fields.Optional("returnPosition", returnPosition);
  fields.Method("CanInteract", &Move_Tool::CanInteract);
}

void Move_Tool::CanInteract() {
  Pulse(thisGameobjectTweenScale.get(), true);
  canMove = true;
}

void MoveTool_Foot::Describe(Fields& fields) {
  fields.Required("returnPosition", returnPosition);
  fields.Optional("beginRot", beginRot);
  fields.Optional("endRot", endRot);
  fields.Method("BeingDrag", &MoveTool_Foot::BeingDrag);
  fields.Method("Drag", &MoveTool_Foot::Drag);
  fields.Method("EndDrag", &MoveTool_Foot::EndDrag);
  fields.Method("ChangeImages", &MoveTool_Foot::ChangeImages);
}

void MoveTool_Foot::Start() {
  // The first child is the picture shown while dragging; a tool without children leaves this null
  // and the later checks skip it.
  movingTool.Reset(object().child_count() ? object().child(0) : nullptr);
}

void MoveTool_Foot::BeingDrag() {
  if (movingTool) movingTool->SetActive(true);
  ShowOwnImage(object(), false);
  RotateTo(object(), {.z = beginRot, .time = 0.5f, .ease = Ease::kOutBack});
  // The tray it sits in is drawn over the others while it is held.
  if (Object* tray = object().parent()) tray->SetAsLastSibling();
}

void MoveTool_Foot::Drag() { FollowPointer(object()); }

void MoveTool_Foot::EndDrag() {
  GlideHome(object(), returnPosition, 0.8f);
  RotateTo(object(), {.z = endRot, .time = 0.5f, .ease = Ease::kOutBack, .local = true});
  // The glide takes 0.8 s and the swap comes at 0.5 s, so the resting image covers the last 0.3 s
  // of the way.
  After(0.5f, &MoveTool_Foot::ChangeImages);
}

void MoveTool_Foot::ChangeImages() {
  if (movingTool) movingTool->SetActive(false);
  ShowOwnImage(object(), true);
}

void ToolsEventController::Describe(Fields& fields) {
  fields.Optional("canMove", canMove);
  fields.Optional("isBegin", isBegin);
  fields.Optional("hasMoveAbleSprite", hasMoveAbleSprite);
  fields.Optional("moveableSpriteObject", moveableSpriteObject);
  fields.Optional("stationarySprite", stationarySprite);
  fields.Optional("toolCollider", toolCollider);
  fields.Optional("thisTweenScale", thisTweenScale);
  fields.Optional("startingAngle", startingAngle);
  fields.Optional("endingAgnle", endingAgnle);
  fields.Required("stationaryPosition", stationaryPosition);
  fields.Method("EnableTool", &ToolsEventController::EnableTool);
  fields.Method("ObjectBeginDrag", &ToolsEventController::ObjectBeginDrag);
  fields.Method("ObjectDrag", &ToolsEventController::ObjectDrag);
  fields.Method("ObjectPointerup", &ToolsEventController::ObjectPointerup);
  fields.Method("MoveToolBack", &ToolsEventController::MoveToolBack);
}

void ToolsEventController::EnableTool() {
  Pulse(thisTweenScale.get(), true);
  canMove = true;
}

void ToolsEventController::ObjectBeginDrag() {
  if (Collider* c = toolCollider.get()) c->set_enabled(true);
  if (!canMove) return;
  // Both the flag and the object are needed; otherwise the tool is dragged with its own image
  // showing.
  if (hasMoveAbleSprite && moveableSpriteObject) {
    moveableSpriteObject->SetActive(true);
    ShowOwnImage(object(), false);
  }
  // ObjectDrag follows the pointer only once this is set, so drag events that come without a
  // begin, or before the tool is enabled, move nothing.
  isBegin = true;
  Pulse(thisTweenScale.get(), false);
  FollowPointer(object());
  RotateTo(object(), {.z = startingAngle, .time = 0.5f, .ease = Ease::kOutBack});
}

void ToolsEventController::ObjectDrag() {
  if (canMove && isBegin) FollowPointer(object());
}

void ToolsEventController::ObjectPointerup() {
  // The drag mark is not asked for, so letting go after a plain press sends the tool home too.
  if (canMove) MoveToolBack();
}

void ToolsEventController::MoveToolBack() { Run(&ToolsEventController::ReturnRoutine); }

Routine ToolsEventController::ReturnRoutine() {
  // Off before the glide starts, so this collider touches nothing on the way home.
  if (Collider* c = toolCollider.get()) c->set_enabled(false);
  GlideHome(object(), stationaryPosition, 0.9f);
  if (moveableSpriteObject) {
    // This wait also delays the turn and the clearing of isBegin: with a moving picture they come
    // after 0.5 s, without one at once, in both cases before the 0.9 s glide has ended.
    co_await Seconds(0.5f);
    if (auto* image = object().Get<Image>(); image && stationarySprite)
      image->sprite = stationarySprite;
    moveableSpriteObject->SetActive(false);
    ShowOwnImage(object(), true);
  }
  RotateTo(object(), {.z = endingAgnle, .time = 0.5f, .ease = Ease::kOutBack});
  isBegin = false;
}

}  // namespace sw::foot
