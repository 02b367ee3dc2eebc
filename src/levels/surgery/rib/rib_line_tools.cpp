#include "levels/surgery/rib/rib_line_tools.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "levels/surgery/tools/line_strokes.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

bool StrokeArmed(const Ref<Object>& picture) { return picture && !picture->untagged(); }

}  // namespace

// ---- knife ----

void G2_D_Knife::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("cut_image", cut_image);
  fields.Required("marker_line", marker_line);
  fields.Required("_eye", _eye);
  fields.Optional("strokeHint", strokeHint);
  fields.Method("KnifeDrag", &G2_D_Knife::KnifeDrag);
  fields.Method("ChangeTag", &G2_D_Knife::ChangeTag);
  fields.Method("PlayCuttingSound", &G2_D_Knife::PlayCuttingSound);
  fields.Method("StopCuttingSound", &G2_D_Knife::StopCuttingSound);
}

void G2_D_Knife::Start() {
  CanvasTool::Start();
  // The patient sleeps through the operation.
  if (engine().scene_name() == "Ribcage" && _eye) _eye->StopEyeAnim();
}

void G2_D_Knife::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "KnifeCollider")) return;
  SetOwnCollider(false);
  LandOn(other.object(), {.position = {15, -11, 0}, .time = 0.1f, .angle = 90});
  cut_image->set_enabled(true);
  SoundController::Do(Sound::PlayForcepAttach);
  // The stroke opens a moment after the landing, while the knife still turns.
  After(0.5f, &G2_D_Knife::ChangeTag);
  if (Object* blade = moving_tool->child(0)) blade->SetActive(true);
}

void G2_D_Knife::ChangeTag() {
  moving_tool->set_tag("MoveToolTag");
  if (strokeHint) strokeHint->SetActive(true);
}

void G2_D_Knife::KnifeDrag() {
  if (!stroke_.Step(kRibKnifeStroke, engine().input().pointer(), StrokeArmed(moving_tool), object(),
                    *cut_image))
    return;
  moving_tool->set_tag(std::string(Object::kUntagged));
  if (strokeHint) strokeHint->SetActive(false);
  if (Object* cut = cut_image->object().parent()) {
    Finish(*cut, {0, 0, 0});
    cut->SetAsFirstSibling();
  }
  Run(&G2_D_Knife::KnifeBack);
  marker_line->CrossFadeAlpha(0, 1, false);
}

void G2_D_Knife::PlayCuttingSound() {
  if (StrokeArmed(moving_tool)) SoundController::Do(Sound::PlayBodyCuttingSound);
}

void G2_D_Knife::StopCuttingSound() { SoundController::Do(Sound::StopBodyCuttingSound); }

Routine G2_D_Knife::KnifeBack() {
  if (Object* blade = moving_tool->child(0)) blade->SetActive(false);
  StopCuttingSound();
  co_await Seconds(0.2f);
  GoHome(0.3f);
}

// ---- marker ----

void G2_D_Marker::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("markerline_img", markerline_img);
  fields.Optional("strokeHint", strokeHint);
  fields.Method("Marker_Drag", &G2_D_Marker::Marker_Drag);
  fields.Method("ChangeTag", &G2_D_Marker::ChangeTag);
}

void G2_D_Marker::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "MarkerCollider")) return;
  SetOwnCollider(false);
  LandOn(other.object(), {.position = {-148, 70, 0},
                          .time = 0.5f,
                          .angle = 140,
                          .ease = Ease::kInOutSine,
                          .world_angle = true});
  After(0.5f, &G2_D_Marker::ChangeTag);
  SoundController::Do(Sound::PlayInjectionInsertSound);
}

void G2_D_Marker::ChangeTag() {
  moving_tool->set_tag("MoveToolTag");
  if (strokeHint) strokeHint->SetActive(true);
}

void G2_D_Marker::Marker_Drag() {
  if (!stroke_.Step(kRibMarkerStroke, engine().input().pointer(), StrokeArmed(moving_tool),
                    object(), *markerline_img))
    return;
  moving_tool->set_tag(std::string(Object::kUntagged));
  if (strokeHint) strokeHint->SetActive(false);
  SoundController::Do(Sound::particlesEffect);
  Run(&G2_D_Marker::MarkerBack);
}

Routine G2_D_Marker::MarkerBack() {
  co_await Seconds(0.2f);
  GoHome(0.3f);
}

}  // namespace sw
