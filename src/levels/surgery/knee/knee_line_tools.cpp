#include "levels/surgery/knee/knee_line_tools.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "levels/surgery/tools/line_strokes.h"
#include "levels/surgery/tools/tool_parts.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

using tool_parts::Show;

bool StrokeArmed(const Ref<Object>& picture) { return picture && !picture->untagged(); }

}  // namespace

// ---- knife ----

void G1_D_Knife::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("cut_image", cut_image);
  fields.Optional("strokeHint", strokeHint);
  fields.Method("KnifeDrag", &G1_D_Knife::KnifeDrag);
  fields.Method("PlayCuttingSound", &G1_D_Knife::PlayCuttingSound);
  fields.Method("StopCuttingSound", &G1_D_Knife::StopCuttingSound);
}

void G1_D_Knife::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "KnifeCollider")) return;
  SetOwnCollider(false);
  LandOn(other.object(), {.position = {-18, 195, 0}, .time = 0.25f});
  cut_image->set_enabled(true);
  SoundController::Do(Sound::PlayForcepAttach);
  // The knee's stroke opens at once.
  moving_tool->set_tag("MoveToolTag");
  if (Object* blade = moving_tool->child(0)) blade->SetActive(true);
  currentCollider.Reset(&other.object());
  Show(strokeHint, true);
}

void G1_D_Knife::KnifeDrag() {
  if (!stroke_.Step(kKneeKnifeStroke, engine().input().pointer(), StrokeArmed(moving_tool),
                    object(), *cut_image))
    return;
  moving_tool->set_tag(std::string(Object::kUntagged));
  Show(strokeHint, false);
  if (currentCollider) Finish(*currentCollider, {0, 0, 0});
  StopCuttingSound();
  Run(&G1_D_Knife::KnifeBack);
  if (Object* blade = moving_tool->child(0)) blade->SetActive(false);
}

void G1_D_Knife::PlayCuttingSound() {
  if (StrokeArmed(moving_tool)) SoundController::Do(Sound::PlayBodyCuttingSound);
}

void G1_D_Knife::StopCuttingSound() { SoundController::Do(Sound::StopBodyCuttingSound); }

Routine G1_D_Knife::KnifeBack() {
  co_await Seconds(0.2f);
  GoHome(0.3f);
}

// ---- marker ----

void G1_D_Marker::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("markerline_img", markerline_img);
  fields.Optional("strokeHint", strokeHint);
  fields.Method("Marker_Drag", &G1_D_Marker::Marker_Drag);
}

void G1_D_Marker::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "MarkerCollider")) return;
  SetOwnCollider(false);
  LandOn(other.object(), {.position = {40, 135, 0}, .time = 0.25f});
  // The pen leans as it is held to draw.
  RotateTo(object(), {.z = 30, .time = 0.25f, .ease = Ease::kInOutSine});
  moving_tool->set_tag("MoveToolTag");
  SoundController::Do(Sound::PlayInjectionInsertSound);
  Show(strokeHint, true);
}

void G1_D_Marker::Marker_Drag() {
  if (!stroke_.Step(kKneeMarkerStroke, engine().input().pointer(), StrokeArmed(moving_tool),
                    object(), *markerline_img))
    return;
  moving_tool->set_tag(std::string(Object::kUntagged));
  Show(strokeHint, false);
  SoundController::Do(Sound::particlesEffect);
  Run(&G1_D_Marker::MarkerBack);
}

Routine G1_D_Marker::MarkerBack() {
  co_await Seconds(0.2f);
  GoHome(0.3f);
}

}  // namespace sw
