/*
 * Runs the rib cage's two stroke tools, each in two phases. A trigger contact lands the tool and,
 * half a second later, opens the stroke. From then on the drag handler does nothing until
 * StrokeDone accepts the line being drawn, and only then is the tool sent back.
 */
#include "levels/surgery/rib/rib_line_tools.h"

#include "engine/engine.h"
#include "levels/surgery/tools/line_strokes.h"
#include "shell/sound_controller.h"

namespace sw {

// ---- knife ----

void G2_D_Knife::Describe(Fields& fields) {
  CanvasKnife::Describe(fields);
  fields.Required("marker_line", marker_line);
  fields.Required("_eye", _eye);
  fields.Method("KnifeDrag", &G2_D_Knife::KnifeDrag);
  // The bound name differs from the method: ChangeTag leads to the inherited OpenStroke, and this
  // class has no ChangeTag of its own.
  fields.Method("ChangeTag", &G2_D_Knife::OpenStroke);
}

void G2_D_Knife::Start() {
  CanvasKnife::Start();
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
  After(0.5f, &CanvasStrokeTool::OpenStroke);
  if (Object* blade = moving_tool->child(0)) blade->SetActive(true);
}

void G2_D_Knife::KnifeDrag() {
  if (!StrokeDone(kRibKnifeStroke, *cut_image)) return;
  if (Object* cut = cut_image->object().parent()) {
    Finish(*cut, {0, 0, 0});
    cut->SetAsFirstSibling();
  }
  // KnifeBack waits inside a routine, so the marker line starts to fade in this same call and not
  // after the knife has gone.
  Run(&G2_D_Knife::KnifeBack);
  marker_line->CrossFadeAlpha(0, 1, false);
}

Routine G2_D_Knife::KnifeBack() {
  if (Object* blade = moving_tool->child(0)) blade->SetActive(false);
  StopCuttingSound();
  co_await Seconds(0.2f);
  GoHome(0.3f);
}

// ---- marker ----

void G2_D_Marker::Describe(Fields& fields) {
  CanvasStrokeTool::Describe(fields);
  fields.Required("markerline_img", markerline_img);
  fields.Method("Marker_Drag", &G2_D_Marker::Marker_Drag);
  fields.Method("ChangeTag", &G2_D_Marker::OpenStroke);
}

void G2_D_Marker::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "MarkerCollider")) return;
  SetOwnCollider(false);
  LandOn(other.object(), {.position = {-148, 70, 0},
                          .time = 0.5f,
                          .angle = 140,
                          .ease = Ease::kInOutSine,
                          .world_angle = true});
  After(0.5f, &CanvasStrokeTool::OpenStroke);
  SoundController::Do(Sound::PlayInjectionInsertSound);
}

void G2_D_Marker::Marker_Drag() {
  // Drag events that come before the seam is complete end here, so the sound and the return follow
  // a finished stroke only.
  if (!StrokeDone(kRibMarkerStroke, *markerline_img)) return;
  SoundController::Do(Sound::particlesEffect);
  Run(&G2_D_Marker::StrokeBack);
}

}  // namespace sw
