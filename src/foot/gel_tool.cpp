/*
 * Squeezes gel along a cut: after the landing, Effect starts the fill on the cut's own component,
 * waits, then has gel and cut fade, and DoneRemovingDirt sends the tube home and counts the cut.
 */
#include "foot/gel_tool.h"

#include "engine/tween.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"

namespace sw::foot {

void GelToolSupportScript::Describe(Fields& fields) {
  fields.Required("thisGel", thisGel);
  fields.Required("thisCut", thisCut);
  fields.Optional("thisTubeEndingPosition", thisTubeEndingPosition);
}

void GelToolSupportScript::ApplyGel(Object& tube) {
  Run(&GelToolSupportScript::GelRoutine, Ref<Object>(&tube));
}

Routine GelToolSupportScript::GelRoutine(Ref<Object> tube) {
  MoveTo(*tube,
         {.position = thisTubeEndingPosition, .time = 1.25f, .ease = Ease::kLinear, .local = true});
  Image& gel = *thisGel;
  // From empty, 0.05 every 0.05 seconds fills the picture in about a second, within the tube's
  // 1.25-second slide.
  do {
    gel.set_fill_amount(gel.fill_amount() + 0.05f);
    co_await Seconds(0.05f);
  } while (gel.fill_amount() < 1);
}

void GelToolSupportScript::HealCut() {
  for (Image* picture : {thisGel.get(), thisCut.get()})
    FadeTo(picture->object(), {.alpha = 0, .time = 1.5f, .include_children = false});
}

void GelToolScript::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  SoundControllerScript::Do(FootSound::Play_Gel);
  LandingTool::OnTriggerEnter(other);
}

// DoneRemovingDirt is not virtual, so Work is overridden to reach the gel tool's own version.
Routine GelToolScript::Work(Ref<Object> spot) {
  co_await Effect(*spot);
  co_await DoneRemovingDirt();
}

Routine GelToolScript::Effect(Object& spot) {
  Ref<Object> cut(&spot);
  co_await Seconds(0.15f);
  if (auto* support = cut ? cut->Get<GelToolSupportScript>() : nullptr) support->ApplyGel(object());
  // ApplyGel is not awaited; 1.5 seconds outlasts both the slide and the fill, so the fade starts
  // on finished gel.
  co_await Seconds(1.5f);
  if (auto* support = cut ? cut->Get<GelToolSupportScript>() : nullptr) support->HealCut();
}

Routine GelToolScript::DoneRemovingDirt() {
  co_await Seconds(0.1f);
  controller().MoveBack();
  controller().isNotMoving();
  if (!CountSpot()) co_return;
  co_await Seconds(1);
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  Finish(0, true);
}

}  // namespace sw::foot
