/*
 * Turns a tool's touch on its named collider into a landing, then waits for the stroke. In both
 * tools OnTriggerEnter switches off the tool's own collider, lands it and opens the stroke. The
 * drag methods, registered by name in Describe, return early until StrokeDone accepts the line
 * image, and then start StrokeBack.
 */
#include "levels/surgery/knee/knee_line_tools.h"

#include "engine/tween.h"
#include "levels/surgery/tools/line_strokes.h"
#include "shell/sound_controller.h"

namespace sw {

// ---- knife ----

void G1_D_Knife::Describe(Fields& fields) {
  CanvasKnife::Describe(fields);
  fields.Method("KnifeDrag", &G1_D_Knife::KnifeDrag);
}

void G1_D_Knife::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "KnifeCollider")) return;
  SetOwnCollider(false);
  LandOn(other.object(), {.position = {-18, 195, 0}, .time = 0.25f});
  cut_image->set_enabled(true);
  SoundController::Do(Sound::PlayForcepAttach);
  if (Object* blade = moving_tool->child(0)) blade->SetActive(true);
  // KnifeDrag gets no collider of its own, so the touched object is kept here for its Finish call.
  currentCollider.Reset(&other.object());
  // The knee's stroke opens at once.
  OpenStroke();
}

void G1_D_Knife::KnifeDrag() {
  if (!StrokeDone(kKneeKnifeStroke, *cut_image)) return;
  if (currentCollider) Finish(*currentCollider, {0, 0, 0});
  StopCuttingSound();
  Run(&G1_D_Knife::StrokeBack);
  if (Object* blade = moving_tool->child(0)) blade->SetActive(false);
}

// ---- marker ----

void G1_D_Marker::Describe(Fields& fields) {
  CanvasStrokeTool::Describe(fields);
  fields.Required("markerline_img", markerline_img);
  fields.Method("Marker_Drag", &G1_D_Marker::Marker_Drag);
}

void G1_D_Marker::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "MarkerCollider")) return;
  SetOwnCollider(false);
  LandOn(other.object(), {.position = {40, 135, 0}, .time = 0.25f});
  // The pen leans as it is held to draw.
  RotateTo(object(), {.z = 30, .time = 0.25f, .ease = Ease::kInOutSine});
  SoundController::Do(Sound::PlayInjectionInsertSound);
  OpenStroke();
}

void G1_D_Marker::Marker_Drag() {
  // The marker keeps no target: the end of its stroke plays a sound and starts StrokeBack, with no
  // Finish call here.
  if (!StrokeDone(kKneeMarkerStroke, *markerline_img)) return;
  SoundController::Do(Sound::particlesEffect);
  Run(&G1_D_Marker::StrokeBack);
}

}  // namespace sw
