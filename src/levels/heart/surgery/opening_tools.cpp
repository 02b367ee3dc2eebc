/*
 * Runs the first four tools: needle, marker, knife and tissue. Each counts taps, strokes or passes
 * until its step is complete, then locks itself by tag, calls Finish on the collider it kept and
 * runs a routine that sends it home and enables the next tray slot, 1 to 4 in turn. An untagged
 * moving picture takes no taps or strokes. Marker and knife share StrokeTool, which drags a tool
 * until it lands and then turns pointer movement into strokes.
 */
#include "levels/heart/surgery/opening_tools.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "levels/heart/constans.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/slowdown_warning.h"
#include "levels/heart/step_timer.h"

namespace sw {
namespace {

void SetTag(Object* object, const char* tag) {
  if (object) object->set_tag(tag);
}

constexpr const char* kUntagged = "Untagged";
constexpr const char* kMoveTag = "MoveToolTag";

}  // namespace

// ---- injection ----

void HS_Injection::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("piston", piston);
  fields.Optional("tapHint", tapHint);
  fields.Method("InjectionClick", &HS_Injection::InjectionClick);
}

void HS_Injection::Start() {
  SurgeryTool::Start();
  _slowdown.Reset(engine().FindObjectOfType<SP_Slowdown>());
  _timer.Reset(engine().FindObjectOfType<GpTimer>());
}

// The drop hint stays up after a miss, to show where the syringe goes.
void HS_Injection::Drop() {
  if (object().untagged()) return;
  EndDrag();
  ShowHints();
}

void HS_Injection::OnLanded(Collider& target) {
  // Needle down into the arm, the barrel leaning up over the chest.
  Settle(target.object(), object(),
         {.position = {41, 133, 0}, .time = 0.1f, .angle = 150.f, .turn_time = 0.1f});
  injection_collider.Reset(&target.object());
  SoundController_Portrait2D::Do(PortraitSound::PlayNeedleInLvl2);
  SetTag(moving_tool.get(), kMoveTag);
  if (tapHint) tapHint->SetActive(true);
}

// Judges a tap by its gap from the last one and by the running count. Taps 1 to 4 push the piston
// if more than 0.3 s apart; a sooner one shows the warning and starts over. A calm fifth tap
// pushes nothing and ends the injection, while a hasty fifth is one more push and leaves the
// ending to the next calm tap.
void HS_Injection::InjectionClick() {
  if (tapHint) tapHint->SetActive(false);
  if (!moving_tool || moving_tool->untagged()) return;
  ++clicks;
  currentTime = engine().time().time;
  const float gap = currentTime - previousTime;
  if (gap <= 0.3f && clicks >= 1 && clicks <= 4) {
    if (_slowdown) _slowdown->ShowPopup();
    Run(&HS_Injection::Reset);
  } else if (gap > 0.3f && clicks >= 5 && !done) {
    SetTag(moving_tool.get(), kUntagged);
    done = true;
    Run(&HS_Injection::InjectionBack);
  } else {
    // The target is 15 up from the piston's present height: from the -127 that Reset uses, four
    // finished pushes lead to -67.
    MoveTo(*piston,
           {.position = Vec3{0, piston->local_position.y + 15, 0}, .time = 1, .local = true});
    SoundController_Portrait2D::Do(PortraitSound::PlayInjectionInsertSound);
    Run(&HS_Injection::hintReEnable);
  }
  previousTime = currentTime;
}

Routine HS_Injection::Reset() {
  clicks = 0;
  MoveTo(*piston,
         {.position = Vec3{0, -127, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.3f);
  if (!done) SetTag(moving_tool.get(), kMoveTag);
}

Routine HS_Injection::hintReEnable() {
  co_await Seconds(0.4f);
  if (tapHint && !done) tapHint->SetActive(true);
}

Routine HS_Injection::InjectionBack() {
  // A calm tap may come 0.35 s after the last push, before that push's hint is due at 0.4 s, so
  // the waiting routine is stopped here.
  Stop(&HS_Injection::hintReEnable);
  if (tapHint) tapHint->SetActive(false);
  if (injection_collider) Finish(*injection_collider, {0, 0, -10});
  co_await Seconds(1);
  ReturnToSlot(0.25f);
  After(0.26f, &TrayTool::ChangeImages);
  LeaveTray();
  tray().EnableTool(1);
  if (Constans::GP_NO != 2 && _timer) _timer->Invoke("BringBar", 1);
}

// ---- the stroke tools ----

void StrokeTool::Carry() {
  if (!landed()) {
    Drag();
    return;
  }
  const Vec2 p = engine().input().pointer();
  // A smaller y is lower on the screen. LastPosition starts at 0, so the first step after landing
  // counts as down only if its y is negative.
  Stroke(p.y < LastPosition.y);
  LastPosition = p;
}

void StrokeTool::StepDown() { object().local_position.y -= 3.5f; }

void StrokeTool::DrawOverBlanket() {
  if (bottom_tray) object().SetParent(bottom_tray.get());
}

void HS_Marker::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("markerline_img", markerline_img);
  fields.Method("Marker_Drag", &HS_Marker::Marker_Drag);
}

void HS_Marker::OnLanded(Collider& target) {
  Settle(target.object(), object(),
         {.position = {60, -92, 0}, .time = 0.1f, .angle = 30.f, .turn_time = 0.1f});
  SetTag(moving_tool.get(), kMoveTag);
  After(0.2f, &HS_Marker::DrawOverBlanket);
  ShowGesture(true);
  marker_collder.Reset(&target.object());
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
}

// Only downward steps count. At 0.007 a step an empty line is full after 143 steps, by which time
// the marker has gone down 143 x 3.5 = 500.5.
void HS_Marker::Stroke(bool down) {
  if (!moving_tool || moving_tool->untagged() || !down || markerline_img->fill_amount() >= 1)
    return;
  ShowGesture(false);
  // A landing glide still under way would go on setting the position and undo the step. Only moves
  // are stopped, so the landing turn may finish.
  StopTweens(object(), TweenKind::kMove);
  StepDown();
  markerline_img->set_fill_amount(markerline_img->fill_amount() + 0.007f);
  if (markerline_img->fill_amount() < 1) return;
  SetTag(moving_tool.get(), kUntagged);
  Run(&HS_Marker::MarkerMoveBack);
  PopSelf();
  if (marker_collder) Finish(*marker_collder, {0, -250, -10});
}

Routine HS_Marker::MarkerMoveBack() {
  co_await Seconds(1);
  ReturnToSlot(0.25f);
  After(0.25f, &TrayTool::ChangeImages);
  LeaveTray();
  tray().EnableTool(2);
}

void HS_Knife::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("blood_image", blood_image);
  fields.Required("cut_image", cut_image);
  fields.Method("EnableKnife", &HS_Knife::EnableKnife);
  fields.Method("KnifeDrag", &HS_Knife::KnifeDrag);
}

void HS_Knife::Start() {
  SurgeryTool::Start();
  _slowdown.Reset(engine().FindObjectOfType<SP_Slowdown>());
}

void HS_Knife::OnLanded(Collider& target) {
  Settle(target.object(), object(), {.position = {44, -30, 0}, .time = 0.1f});
  After(0.2f, &HS_Knife::DrawOverBlanket);
  blood_image->set_enabled(true);
  cut_image->set_enabled(true);
  knife_collider.Reset(&target.object());
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
  SetTag(moving_tool.get(), kMoveTag);
  ShowGesture(true);
}

void HS_Knife::EnableKnife() { SetTag(moving_tool.get(), kMoveTag); }

// The marker's stroke with a speed check added. The blood picture decides the end: at 0.0061 a
// step it fills from empty in 164 steps, when the cut picture stands at about 0.90.
void HS_Knife::Stroke(bool down) {
  blood_image->set_enabled(true);
  const float now = engine().time().time;
  const float since = now - previousTime;
  // Taken before the early return, so upward and locked steps also move the time mark and the
  // check compares neighbouring drag steps.
  previousTime = now;
  if (!moving_tool || moving_tool->untagged() || !down || blood_image->fill_amount() >= 1) return;
  currentTime = now;
  if (since < 0.005f) {
    // Steps less than 5 ms apart lock the knife for 2 s. No stroke counts meanwhile, so the cut
    // cannot be completed before EnableKnife returns the tag.
    SetTag(moving_tool.get(), kUntagged);
    if (_slowdown) _slowdown->ShowPopup();
    After(2, &HS_Knife::EnableKnife);
    return;
  }
  ShowGesture(false);
  StopTweens(object(), TweenKind::kMove);
  StepDown();
  blood_image->set_fill_amount(blood_image->fill_amount() + 0.0061f);
  cut_image->set_fill_amount(cut_image->fill_amount() + 0.0055f);
  if (blood_image->fill_amount() < 1) return;
  // The moving picture is locked too, so that a stroke during the way home moves nothing.
  SetTag(moving_tool.get(), kUntagged);
  if (knife_collider) Finish(*knife_collider, {0, -250, -10});
  PopSelf();
  Run(&HS_Knife::KnifeMoveBack);
}

Routine HS_Knife::KnifeMoveBack() {
  co_await Seconds(0.5f);
  ReturnToSlot(0.25f);
  After(0.25f, &TrayTool::ChangeImages);
  tray().EnableTool(3);
  LeaveTray();
}

// ---- tissue ----

void HS_Tissue::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("blood_img", blood_img);
  fields.Required("bloodytissue_img", bloodytissue_img);
  fields.Optional("skin", skin);
}

// Keeps copies of both colours for the passes to edit. The stained picture is at zero alpha before
// it is enabled, so it does not show too early.
void HS_Tissue::Awake() {
  SurgeryTool::Awake();
  blood_color = blood_img->color();
  tissue_color = bloodytissue_img->color();
  tissue_color.a = 0;
  bloodytissue_img->set_color(tissue_color);
  bloodytissue_img->set_enabled(true);
}

// Each entry into the object named knife_blood is one pass and shifts 0.05 of alpha from the blood
// to the tissue. Blood at alpha 1 is gone after about twenty passes; resting on the spot adds
// nothing.
void HS_Tissue::OnTriggerEnter(Collider& other) {
  if (other.object().name() != "knife_blood") return;
  tissue_collider.Reset(&other.object());
  ShowGesture(false);
  if (auto* sc = SoundController_Portrait2D::_sc.get()) {
    AudioSource* rub = sc->source("_cottonBudRubbingSound");
    if (!rub || !rub->is_playing()) sc->Run(PortraitSound::PlayCottonBudrubbingSound);
  }
  blood_color.a -= 0.05f;
  blood_img->set_color(blood_color);
  tissue_color.a += 0.05f;
  bloodytissue_img->set_color(tissue_color);
  // wiped lets the closing steps run once, even if the tissue touches the blood again on its way
  // home.
  if (blood_color.a > 0 || wiped) return;
  HideHints();
  wiped = true;
  object().set_tag(kUntagged);
  PopSelf();
  Finish(*tissue_collider, {0, 0, -10});
  if (skin) skin->SetActive(false);
  Run(&HS_Tissue::TissueBack);
}

Routine HS_Tissue::TissueBack() {
  co_await Seconds(0.5f);
  Home(0.25f, 0.25f);
  tray().EnableTool(4);
  LeaveTray();
}

}  // namespace sw
