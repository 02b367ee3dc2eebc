/*
 * Carries a tray tool from press to hand-back. Two things gate the drag: the tag, which says
 * whether the tool may be used, and held_, which says it is in the hand. A release schedules a
 * glide and a picture swap, and both are called off when the tool is pressed again or lands. A
 * landed tool is locked and re-parented, then goes home and hands back through the tray manager.
 * FillDrag stands apart and advances a drawn line by pointer events.
 */
#include "levels/surgery/tools/canvas_tool.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/view.h"
#include "levels/surgery/tray_manager.h"

namespace sw {

void CanvasTool::Describe(Fields& fields) {
  fields.Required("returnPosition", returnPosition);
  fields.Optional("hints", hints);
  fields.Optional("colliderWhileHeld", colliderWhileHeld);
  fields.Optional("endsLevel", endsLevel);
  fields.Method("BeginDrag", &CanvasTool::BeginDrag);
  fields.Method("Drag", &CanvasTool::Drag);
  fields.Method("EndDrag", &CanvasTool::EndDrag);
  fields.Method("ChangeImages", &CanvasTool::ChangeImages);
}

void CanvasTool::Start() {
  bottom_tray.Reset(object().parent());
  tray_img.Reset(object().Get<Image>());
  moving_tool.Reset(object().child(0));
  _toolsmanager.Reset(engine().FindObjectOfType<SurgeryTrayManager>());
  if (colliderWhileHeld) SetOwnCollider(false);
}

void CanvasTool::BeginDrag() {
  if (!armed()) return;
  // Snatched again while gliding home: the glide and its picture swap are called off, so they
  // cannot pull the tool out of the hand.
  Unlink();
  if (SurgeryTrayManager* tray = manager()) tray->EndPulse(object());
  if (tray_img) tray_img->set_enabled(false);
  if (moving_tool) moving_tool->SetActive(true);
  ShowHints(true);
  if (colliderWhileHeld) SetOwnCollider(true);
  held_ = true;
  OnLifted();
}

void CanvasTool::Drag() {
  if (!armed() || !held_) return;
  object().set_position(engine().view().ScreenToWorld(engine().input().pointer(), 10));
}

// The glide takes 0.25 s, so with the fallback of 0.21 s the pictures swap 0.04 s before the tool
// arrives. After a landing this returns at once, because LandOn has locked the tool and cleared
// held_; lifting the finger then cannot pull it off its target.
void CanvasTool::EndDrag() {
  if (!armed() || !held_) return;
  held_ = false;
  // A tool of its own pace (the knee clips) says so; the others follow their level's tray.
  GlideHome(release_image_delay_ >= 0 ? release_image_delay_
            : manager()               ? manager()->rules().release_swap
                                      : 0.21f);
  ShowHints(false);
  if (colliderWhileHeld) SetOwnCollider(false);
  OnPutBack();
}

void CanvasTool::ChangeImages() {
  if (tray_img) tray_img->set_enabled(true);
  if (moving_tool) moving_tool->SetActive(false);
  OnImagesBack();
}

bool CanvasTool::Touches(const Collider& other, std::string_view target) const {
  return other.object().name() == target && armed() && held_;
}

bool CanvasTool::TouchesTag(const Collider& other, std::string_view tag) const {
  return other.object().CompareTag(tag) && armed() && held_;
}

void CanvasTool::DropHold() {
  held_ = false;
  Unlink();
}

void CanvasTool::Rearm() {
  object().set_tag("MoveToolTag");
  held_ = engine().input().pointer_held();
}

// The new parent is set before any position, since `from` and `position` are both local to the
// target. Hints are hidden here because EndDrag ignores the release that follows a landing.
void CanvasTool::LandOn(Object& target, const CanvasPose& pose) {
  object().set_tag(std::string(Object::kUntagged));
  held_ = false;
  Unlink();
  object().SetParent(&target);
  if (pose.from) {
    object().local_position.x = pose.from->x;
    object().local_position.y = pose.from->y;
  }
  MoveTo(object(), {.position = pose.position,
                    .time = pose.time,
                    .delay = pose.delay,
                    .ease = pose.ease,
                    .local = true});
  if (pose.angle)
    RotateTo(object(),
             {.z = *pose.angle, .time = pose.time, .ease = pose.ease, .local = !pose.world_angle});
  if (!pose.keep_hints) ShowHints(false);
}

// returnPosition is local to the tray, so the tool must be under it again before the glide starts.
void CanvasTool::GoHome(float hand_back, bool turn) {
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  if (turn) RotateTo(object(), {.z = 0, .time = 0.25f, .local = true});
  After(0.25f, &CanvasTool::ChangeImages);
  HandBack(hand_back);
}

// The tray's tool_no is the key: at tool_no 3 the first call stores 3 and schedules, a second call
// returns, and when the tool is brought again as number 7 it passes once more. The timer is set on
// the tray, not on the tool.
void CanvasTool::HandBack(float delay) {
  SurgeryTrayManager* tray = manager();
  if (!tray) return;
  // A tool that the tray brings twice hands back once for each time; never twice for one.
  if (tray->tool_no == handed_back_at_) return;
  handed_back_at_ = tray->tool_no;
  if (endsLevel) {
    tray->After(delay, &SurgeryTrayManager::GameplayEnd);
  } else {
    tray->After(delay, &SurgeryTrayManager::TrayBack);
  }
}

void CanvasTool::ShowHints(bool shown) {
  for (auto& hint : hints)
    if (hint) hint->SetActive(shown);
}

Collider* CanvasTool::trigger() const {
  if (auto* own = object().Get<BoxCollider>()) return own;
  Object* tip = object().FindChild("Tip");
  return tip ? tip->Get<BoxCollider>() : nullptr;
}

void CanvasTool::SetOwnCollider(bool enabled) {
  if (Collider* own = trigger()) own->set_enabled(enabled);
}

void CanvasTool::Finish(Object& target, Vec3 pos) {
  if (SurgeryTrayManager* tray = manager()) tray->PlayFinishParticles(target, pos);
}

void CanvasTool::GlideHome(float image_delay) {
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  After(image_delay, &CanvasTool::ChangeImages);
}

void CanvasTool::Unlink() {
  Cancel(&CanvasTool::ChangeImages);
  StopTweens(object());
}

bool FillDrag::Step(const FillStroke& stroke, Vec2 pointer, bool armed, Object& tool, Image& line) {
  const bool forward = stroke.way == FillStroke::Way::kRight ? pointer.x > LastPosition.x
                                                             : pointer.y < LastPosition.y;
  LastPosition = pointer;
  if (!armed || !forward || line.fill_amount() >= 1) return false;
  Vec3 at = tool.local_position;
  if (stroke.way == FillStroke::Way::kRight) {
    at.x += stroke.tool_step;
  } else {
    at.y -= stroke.tool_step;
  }
  at.z = 0;
  tool.local_position = at;
  line.set_fill_amount(line.fill_amount() + stroke.fill_step);
  return line.fill_amount() >= stroke.done_at;
}

}  // namespace sw
