/*
 * Drags two forceps halves from one tray object and animates the wound they hold. G1_D_Forcep
 * handles the pointer and picks the half to move from hasRightCollided, while each half watches
 * its own contacts and reports a landing back to it. The second landing starts StrecherAnimation,
 * which opens the wound and calls TrayBack; StrecherBack closes it again and ends with BringTray.
 * The knee and rib versions share the landing code and differ in their marks, axes and timings.
 */
#include "levels/surgery/tools/forceps.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/view.h"
#include "levels/surgery/tray_manager.h"
#include "levels/surgery/zoom_manager.h"
#include "shell/sound_controller.h"

namespace sw {

void G1_D_Forcep::Describe(Fields& fields) {
  fields.Required("forcep_right", forcep_right);
  fields.Required("forcep_left", forcep_left);
  fields.Required("returnPosition", returnPosition);
  fields.Required("hint_right", hint_right);
  fields.Required("hint_left", hint_left);
  fields.Optional("movingCollider", movingCollider);
  fields.Method("BeginDrag", &G1_D_Forcep::BeginDrag);
  fields.Method("Drag", &G1_D_Forcep::Drag);
  fields.Method("EndDrag", &G1_D_Forcep::EndDrag);
  fields.Method("ChangeImages", &G1_D_Forcep::ChangeImages);
}

void G1_D_Forcep::Start() {
  tray_img.Reset(object().Get<Image>());
  SetMovingColliders(false);
}

void G1_D_Forcep::SetMovingColliders(bool enabled) {
  for (auto& collider : movingCollider)
    if (collider) collider->set_enabled(enabled);
}

void G1_D_Forcep::BeginDrag() {
  if (object().untagged()) return;
  // A half snatched while gliding home stays in the hand.
  Cancel(&G1_D_Forcep::ChangeImages);
  Object& half = current();
  StopTweens(half);
  half.SetActive(true);
  (hasRightCollided ? hint_left : hint_right)->SetActive(true);
  SetMovingColliders(true);
  held_ = true;
}

void G1_D_Forcep::Drag() {
  if (object().untagged() || !held_) return;
  current().set_position(engine().view().ScreenToWorld(engine().input().pointer(), 10));
}

// Serves the release and is also called by OnTriggerEnter straight after a landing. After the
// first landing current() is already the half still on the tray, so that one is sent to
// returnPosition and hidden, and the landed half is left alone. The finger's own release then
// finds held_ false and does nothing.
void G1_D_Forcep::EndDrag() {
  if (object().untagged() || !held_) return;
  held_ = false;
  MoveTo(current(), {.position = returnPosition, .time = 0.25f, .local = true});
  After(0.21f, &G1_D_Forcep::ChangeImages);
  hint_right->SetActive(false);
  hint_left->SetActive(false);
  SetMovingColliders(false);
}

// Runs 0.21 s after the release, 0.04 s before the glide ends. current() is looked up at that
// moment, so it hides the half whose turn it is then.
void G1_D_Forcep::ChangeImages() {
  if (tray_img) tray_img->set_enabled(true);
  current().SetActive(false);
}

// The tray's picture shows what is left on it: after the first half the second alone, upright,
// and after the second nothing.
void G1_D_Forcep::HalfLanded(bool first) {
  if (!tray_img) return;
  if (!first) {
    tray_img->set_enabled(false);
    return;
  }
  if (const Image* half = current().Get<Image>()) {
    tray_img->sprite = half->sprite;
    tray_img->preserve_aspect = true;
  }
}

// ---- the halves ----

void CanvasForcepHalf::Describe(Fields& fields) {
  fields.Required("openwound_img", openwound_img);
  fields.Method("StrecherBack", &CanvasForcepHalf::StrecherBack);
}

// The parent is read now because a landing moves the half under its mark, after which its parent
// is no longer the tray object.
void CanvasForcepHalf::Start() {
  tray_forcep.Reset(object().parent());
  _forcep.Reset(engine().FindObjectOfType<G1_D_Forcep>());
  _toolsManager.Reset(engine().FindObjectOfType<SurgeryTrayManager>());
}

void CanvasForcepHalf::OnTriggerEnter(Collider& other) {
  const std::string& own = object().name();
  const std::string& target = other.object().name();
  const bool first = own == marks_.first_half && target == marks_.first_mark;
  const bool second = own == marks_.second_half && target == marks_.second_mark;
  // Only the half in the hand lands; one gliding home passes over the marks.
  if ((!first && !second) || !_forcep || !_forcep->held()) return;
  // The tag goes before EndDrag is called below: once the forceps' own object is untagged, EndDrag
  // returns early and cannot glide the second half, which is current() by now, back to
  // returnPosition.
  if (second) tray_forcep->set_tag(std::string(Object::kUntagged));
  // This must come before HalfLanded and EndDrag, which both work on current(). Set later, the
  // first half would lend its own sprite to the tray and then be pulled off its mark.
  _forcep->hasRightCollided = true;
  _forcep->HalfLanded(first);
  if (auto* own_box = object().Get<BoxCollider>()) own_box->set_enabled(false);
  other.set_enabled(false);
  StopTweens(object());
  object().SetParent(&other.object());
  MoveTo(
      object(),
      {.position = first ? marks_.first_pose : marks_.second_pose, .time = 0.25f, .local = true});
  if (Object* mark = other.object().child(0)) {
    if (marks_.hide_whole_mark)
      mark->SetActive(false);
    else if (auto* image = mark->Get<Image>())
      image->set_enabled(false);
  }
  SoundController::Do(Sound::PlayForcepAttach);
  if (second) Run(&CanvasForcepHalf::StrecherAnimation);
  _forcep->EndDrag();
}

// ---- knee halves ----

namespace {

// The halves keep a reference to this table, not a copy, so it has to live as long as they do.
// StrecherBack repeats 135 and -135 as the closed positions; change them together.
const CanvasForcepHalf::Marks kKneeMarks{.first_half = "forcep_right",
                                         .first_mark = "forcepColl_right",
                                         .first_pose = {135, 0, 0},
                                         .second_half = "forcep_left",
                                         .second_mark = "forcepColl_left",
                                         .second_pose = {-135, 0, 0},
                                         .hide_whole_mark = false};

// Widens (1) or narrows (0) a wound picture across the cut.
void SpanX(Object& wound, float x) {
  const Vec3 s = wound.local_scale;
  ScaleTo(wound, {.scale = Vec3{x, s.y, s.z}, .time = 0.25f, .ease = Ease::kLinear, .local = true});
}

}  // namespace

G1_D_ForcepCollision::G1_D_ForcepCollision() : CanvasForcepHalf(kKneeMarks) {}

void G1_D_ForcepCollision::Describe(Fields& fields) {
  CanvasForcepHalf::Describe(fields);
  fields.Required("f_left", f_left);
  fields.Required("f_right", f_right);
  fields.Required("mask_img", mask_img);
}

// The wait equals the 0.25 s landing glide, so the spread starts once the second half has settled.
// TrayBack is called as the spread begins, not when it ends.
Routine G1_D_ForcepCollision::StrecherAnimation() {
  co_await Seconds(0.25f);
  MoveTo(*f_left, {.x = -235, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  MoveTo(*f_right, {.x = 235, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  SpanX(openwound_img->object(), 1);
  SpanX(mask_img->object(), 1);
  if (SurgeryTrayManager* tray = tray_manager()) {
    tray->PlayFinishParticles(openwound_img->object(), {0, 0, 0});
    tray->TrayBack();
  }
}

// Closing starts at 0.8 s, the slide out at 1.1 s, and BringTray comes at 1.35 s. The 0.3 s wait
// covers the 0.25 s closing, so the halves finish it before they slide away.
Routine G1_D_ForcepCollision::StrecherBack() {
  co_await Seconds(0.8f);
  MoveTo(*f_left, {.x = -135, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  MoveTo(*f_right, {.x = 135, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  SpanX(openwound_img->object(), 0);
  SpanX(mask_img->object(), 0);
  co_await Seconds(0.3f);
  SoundController::Do(Sound::PlayPopupWooshSound);
  MoveTo(*f_left, {.x = -550, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  MoveTo(*f_right, {.x = 550, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.25f);
  if (SurgeryTrayManager* tray = tray_manager()) tray->BringTray();
}

// ---- rib halves ----

namespace {

const CanvasForcepHalf::Marks kRibMarks{.first_half = "forcep_top",
                                        .first_mark = "forcepColl_top",
                                        .first_pose = {0, 72, 0},
                                        .second_half = "forcep_bottom",
                                        .second_mark = "forcepColl_bottom",
                                        .second_pose = {0, -72, 0},
                                        .hide_whole_mark = true};

}  // namespace

G2_D_ForcepCollision::G2_D_ForcepCollision() : CanvasForcepHalf(kRibMarks) {}

void G2_D_ForcepCollision::Describe(Fields& fields) {
  CanvasForcepHalf::Describe(fields);
  fields.Required("f_top", f_top);
  fields.Required("f_bottom", f_bottom);
}

void G2_D_ForcepCollision::Start() {
  CanvasForcepHalf::Start();
  _surgeryManager.Reset(engine().FindObjectOfType<RibSugery_Manager>());
}

// Unlike the knee, this waits out the whole 1.2 s spread, so TrayBack and then ZoomRib come 1.5 s
// after the landing.
Routine G2_D_ForcepCollision::StrecherAnimation() {
  co_await Seconds(0.3f);
  MoveTo(*f_top, {.y = 83, .time = 1.2f, .local = true});
  MoveTo(*f_bottom, {.y = -83, .time = 1.2f, .local = true});
  Object& wound = openwound_img->object();
  const Vec3 s = wound.local_scale;
  ScaleTo(wound, {.scale = Vec3{s.x, 1, s.z}, .time = 1.2f, .local = true});
  if (SurgeryTrayManager* tray = tray_manager())
    if (Object* place = wound.parent()) tray->PlayFinishParticles(*place, {0, 0, 0});
  co_await Seconds(1.2f);
  if (SurgeryTrayManager* tray = tray_manager()) tray->TrayBack();
  if (RibSugery_Manager* zoom = _surgeryManager.get()) zoom->ZoomRib();
}

// Closing starts at 2.5 s, the slide out at 3.6 s, and BringTray comes at 4.6 s, halfway through
// the 2 s slide. The wound's y scale goes down to 0.2, not to 0, so it ends as a narrow slit.
Routine G2_D_ForcepCollision::StrecherBack() {
  co_await Seconds(2.5f);
  MoveTo(*f_top, {.position = Vec3{0, 72, 0}, .time = 1.1f, .local = true});
  MoveTo(*f_bottom, {.position = Vec3{0, -72, 0}, .time = 1.1f, .local = true});
  Object& wound = openwound_img->object();
  const Vec3 s = wound.local_scale;
  ScaleTo(wound, {.scale = Vec3{s.x, 0.2f, s.z}, .time = 1.1f, .local = true});
  co_await Seconds(1.1f);
  SoundController::Do(Sound::PlayPopupWooshSound);
  MoveTo(*f_top, {.y = 1100, .time = 2, .local = true});
  MoveTo(*f_bottom, {.y = -1100, .time = 2, .local = true});
  co_await Seconds(1);
  if (SurgeryTrayManager* tray = tray_manager()) tray->BringTray();
}

}  // namespace sw
