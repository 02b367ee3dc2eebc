/*
 * Carries a tool from the first touch to its landing, or back to its slot after a miss. BeginDrag,
 * Drag and EndDrag follow the pointer, OnTriggerEnter looks for the target, and derived tools add
 * their work in OnLifted, OnDroppedShort and OnLanded. The object's tag is the common gate: while
 * it is untagged, drags and contacts are ignored, and Lock removes the tag on landing. Times and
 * variations come from family().
 */
#include "levels/heart/tray_tool.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/tween_components.h"

namespace sw {

void TrayTool::Describe(Fields& fields) {
  fields.Required("returnPosition", returnPosition);
  fields.Optional("target", target);
  fields.Optional("hint", hint);
  fields.Optional("hints", hints);
  fields.Method("BeginDrag", &TrayTool::BeginDrag);
  fields.Method("Drag", &TrayTool::Drag);
  fields.Method("EndDrag", &TrayTool::EndDrag);
  fields.Method("ChangeImages", &TrayTool::ChangeImages);
}

void TrayTool::Awake() {
  // Taken before a landing can reparent the tool, so ReturnToSlot still knows the slot.
  bottom_tray.Reset(object().parent());
  tray_img.Reset(object().Get<Image>());
  moving_tool.Reset(object().child(0));
}

// Several trays can share a scene (an operation and its popups): the tool's is the one that holds
// its slot.
void TrayTool::Start() {
  for (HeartTray* tray : engine().FindObjectsOfType<HeartTray>()) {
    // Both the tool and its parent are tried, because in a family with slot_is_tool the slot is
    // the tool itself.
    if (tray->Holds(object()) || (bottom_tray && tray->Holds(*bottom_tray))) {
      _manager.Reset(tray);
      break;
    }
  }
}

const TrayFamily& TrayTool::family() const { return _manager ? _manager->family() : kCheckUpTray; }

void TrayTool::SetPulse(bool on) {
  if (auto* pulse = object().Get<ScaleTween>()) pulse->set_enabled(on);
}

void TrayTool::ShowHints() {
  for (auto& h : hints)
    if (h) h->SetActive(true);
  if (hint >= 0 && _manager) _manager->ShowHint(hint);
}

void TrayTool::HideHints() {
  for (auto& h : hints)
    if (h) h->SetActive(false);
  if (hint >= 0 && _manager) _manager->DisbaleHint(hint);
}

void TrayTool::BeginDrag() {
  if (object().untagged()) return;
  // Caught again on its way home: it stays in the hand.
  Cancel(&TrayTool::ChangeImages);
  StopTweens(object(), TweenKind::kMove);
  SetPulse(false);
  if (family().unit_scale_on_lift) object().local_scale = {1, 1, 1};
  if (moving_tool) {
    if (tray_img) tray_img->set_enabled(false);
    moving_tool->SetActive(true);
  }
  canMove = true;
  ShowHints();
  OnLifted();
}

void TrayTool::Drag() {
  if (object().untagged() || (family().needs_begun_drag && !canMove)) return;
  FollowPointer(object());
}

void TrayTool::EndDrag() {
  // A release after a landing stops here; otherwise the glide home would pull the tool off its
  // target.
  if (object().untagged()) return;
  SetPulse(true);
  HideHints();
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  Cancel(&TrayTool::ChangeImages);
  // Timed against the 0.25 s glide: 0.26 s swaps the picture just after it ends, 0.21 s just
  // before.
  After(family().change_images_delay, &TrayTool::ChangeImages);
  OnDroppedShort();
}

void TrayTool::ChangeImages() {
  if (tray_img) tray_img->set_enabled(true);
  if (moving_tool) moving_tool->SetActive(false);
}

bool TrayTool::IsTarget(const Collider& other) const {
  if (target.empty()) return false;
  return family().target_by_tag ? other.object().tag() == target : other.object().name() == target;
}

void TrayTool::OnTriggerEnter(Collider& other) {
  if (landed_ || object().untagged() || !IsTarget(other)) return;
  // Lock must come before OnLanded: it stops move tweens, and would also stop those that OnLanded
  // starts.
  Lock();
  OnLanded(other);
}

void TrayTool::Lock() {
  landed_ = true;
  object().set_tag(std::string(Object::kUntagged));
  // A landing ends the way home of an earlier miss, and its picture swap.
  Cancel(&TrayTool::ChangeImages);
  StopTweens(object(), TweenKind::kMove);
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(false);
  HideHints();
}

void TrayTool::Settle(Object& spot, Object& moving, const LandingPose& pose) {
  moving.SetParent(&spot);
  // Old tweens of any kind end before the pose starts its own.
  StopTweens(moving);
  MoveIntoPose(moving, pose);
}

void TrayTool::ReturnToSlot(float time) {
  // returnPosition is local to the slot, so the parent is restored before the move starts.
  if (bottom_tray && object().parent() != bottom_tray.get()) object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = time, .local = true});
  RotateTo(object(), {.z = 0, .time = time, .local = true});
}

void TrayTool::LeaveTray() {
  const TrayGlide& leave = family().leave;
  MoveTo(object(), {.position = Vec3{leave.x, 0, 0},
                    .time = leave.time,
                    .delay = leave.delay,
                    .ease = leave.ease,
                    .local = true});
}

}  // namespace sw
