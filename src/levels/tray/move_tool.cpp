#include "levels/tray/move_tool.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/view.h"
#include "levels/tray/tools_manager.h"
#include "shell/level_flow.h"

namespace sw {

void MoveIntoPose(Object& moving, const LandingPose& pose) {
  MoveTo(moving, {.position = pose.position, .time = pose.time, .ease = pose.ease, .local = true});
  if (pose.angle)
    RotateTo(moving,
             {.z = *pose.angle, .time = pose.turn_time, .ease = pose.turn_ease, .local = true});
}

void FollowPointer(Object& tool) {
  Engine& engine = tool.engine();
  tool.set_position(engine.view().ScreenToWorld(engine.input().pointer(), 10));
}

void MoveTool::Describe(Fields& fields) {
  fields.Required("returnPosition", returnPosition);
  fields.Optional("begin_rot", begin_rot);
  fields.Optional("end_rot", end_rot);
  fields.Optional("hints", hints);
  fields.Optional("isLastTool", isLastTool);
  fields.Optional("isSwitchScene", isSwitchScene);
  fields.Optional("movingCollider", movingCollider);
  fields.Method("ToolBack", &MoveTool::ToolBack);
  fields.Method("ChangeImages", &MoveTool::ChangeImages);
}

// Set-up runs when the manager first shows the tool.
void MoveTool::Awake() {
  bottom_tray.Reset(object().parent());
  tray_img.Reset(object().Get<SpriteRenderer>());
  moving_tool.Reset(object().child(0));
  if (moving_tool) scale = moving_tool->local_scale;
  _toolManager.Reset(engine().FindObjectOfType<ToolsManager>());
  SetLiveColliders(false);
}

void MoveTool::SetLiveColliders(bool enabled) {
  for (auto& collider : movingCollider)
    if (collider) collider->set_enabled(enabled);
}

void MoveTool::OnMouseDown() {
  if (locked()) return;
  // A return still under way is called off: the picture swap, and the glide, whose last moments
  // outlast the swap (and which waits on a hidden part until it shows again).
  if (canMove) {
    Cancel(&MoveTool::ChangeImages);
    ChangeImages();
  }
  StopTweens(Follower());
  StopTweens(Turned());
  tray_img->set_enabled(false);
  Object& picture = Picture();
  picture.SetActive(true);
  picture.local_scale = {scale.x + MyConstants::RESIZE_DIFF, scale.y + MyConstants::RESIZE_DIFF, 0};
  RotateTo(Turned(), {.z = begin_rot, .time = 0.25f, .local = true});
  ShowHints(true);
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(false);
  SetLiveColliders(true);
  canMove = true;
  held_ = true;
}

void MoveTool::OnMouseDrag() {
  if (locked() || !canMove || !held_) return;
  FollowPointer(Follower());
}

void MoveTool::OnMouseUp() {
  held_ = false;
  if (locked() || !canMove) return;
  GlideHome();
  if (!HintsStayOnRelease()) ShowHints(false);
  SetLiveColliders(false);
  // It can be snatched again while it glides home (the press calls the glide off).
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(true);
}

// A marker stays hidden on a target that is done: its collider is off.
void MoveTool::ShowHints(bool shown) {
  for (auto& hint : hints) {
    if (!hint) continue;
    const Object* target = hint->parent();
    const Collider* spot = target ? target->Get<Collider>() : nullptr;
    hint->SetActive(shown && !(spot && !spot->enabled()));
  }
}

void MoveTool::GlideHome() {
  MoveTo(Follower(), {.position = returnPosition, .time = 0.25f, .local = true});
  RotateTo(Turned(), {.z = end_rot, .time = 0.25f, .local = true});
  After(0.23f, &MoveTool::ChangeImages);
}

void MoveTool::ChangeImages() { SwapPictures(); }

void MoveTool::SwapPictures() {
  tray_img->set_enabled(!used_up_);
  Object& picture = Picture();
  picture.SetActive(false);
  picture.local_scale = scale;
  canMove = false;
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(true);
}

// Out of the player's hand for good, it no longer points at targets: its release will not come
// to hide them.
void MoveTool::Lock() {
  Cancel(&MoveTool::ChangeImages);
  StopTweens(Follower());
  object().set_tag(std::string(Object::kUntagged));
  held_ = false;
  ShowHints(false);
}

// Its working end waits for the next lift: live, it would take the presses meant for the tool.
void MoveTool::Rearm() {
  object().set_tag("MoveToolTag");
  SetLiveColliders(false);
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(true);
}

// Once it lies on its target, the markers that showed the way go.
void MoveTool::Land(Collider& target, Object& moving, const LandingPose& pose) {
  Lock();
  ShowHints(false);
  moving.SetParent(&target.object());
  target.set_enabled(false);
  StopTweens(moving);
  MoveIntoPose(moving, pose);
}

// Its work is done: the markers and hands that asked for it go at once.
Routine MoveTool::ToolBack(float delay) {
  if (handed_back_) co_return;
  handed_back_ = true;
  ShowHints(false);
  co_await Seconds(delay);
  object().SetParent(bottom_tray.get());
  GlideHome();
  if (ToolsManager* manager = _toolManager.get()) manager->TrayForHandBack();
  co_await Seconds(0.2f);
  ToolsManager* manager = _toolManager.get();
  if (!manager) co_return;
  if (EndsLevel()) {
    manager->After(0.3f, &ToolsManager::GameplayEnd);
  } else {
    manager->ToolOut();
  }
}

// ---- UI variant ----

void MoveTool_2::Describe(Fields& fields) { MoveTool::Describe(fields); }

void MoveTool_2::Awake() {
  MoveTool::Awake();
  tray_img.Reset(object().Get<Image>());
}

// Its hints go with the swap, and it stays ready to be lifted again.
void MoveTool_2::SwapPictures() {
  MoveTool::SwapPictures();
  ShowHints(false);
  canMove = true;
}

}  // namespace sw
