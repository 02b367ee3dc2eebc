/*
 * Draws a boil out through a chain of routines that share thisDirt and isSucking. A landing
 * records the spot and shows the hint, and StartSucking starts the draw. The spot's shrinking and
 * the barrel's filling then run side by side for two seconds, and the filling leads on to
 * DoneRemovingDirt, which sends the tool home and counts the spot.
 */
#include "foot/injection_tool.h"

#include "engine/tween.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"

namespace sw::foot {

void InjectionToolScript::Describe(Fields& fields) {
  FootTool::Describe(fields);
  fields.Required("GO_medicine", GO_medicine);
  fields.Optional("GO_InjectionStick", GO_InjectionStick);
  fields.Optional("injectionStickTweenPosition", injectionStickTweenPosition);
  fields.Required("injHint", injHint);
  fields.Method("StartSucking", &InjectionToolScript::StartSucking);
}

void InjectionToolScript::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  SoundControllerScript::Do(FootSound::Play_InjectionInsert);
  thisDirt.Reset(&other.object());
  // It could only be taken again once home from the last draw: a press on this new spot counts
  // even before the last draw's pause is over.
  isSucking = false;
  LandingTool::OnTriggerEnter(other);
}

// Sits on the boil; the hint to press it comes where the syringe is a moment later.
Routine InjectionToolScript::Effect(Object& /*spot*/) {
  co_await Seconds(0.2f);
  injHint->set_position(object().position());
  injHint->SetActive(true);
}

void InjectionToolScript::StartSucking() {
  // A second press during a draw, or one made away from a spot, is ignored, so no spot is drawn
  // twice at once.
  if (isSucking || !controller().isOnDirt || !thisDirt) return;
  isSucking = true;
  SoundControllerScript::Do(FootSound::Play_Suck);
  injHint->SetActive(false);
  if (GamePlayManager* patient = Patient()) patient->PlayInjection();
  Pain();
  Run(&InjectionToolScript::StartDirtAnimationRoutine);
}

Routine InjectionToolScript::StartDirtAnimationRoutine() {
  // A copy of its own, because a new landing may point thisDirt at another spot during the wait.
  Ref<Object> spot = thisDirt;
  if (spot->child_count() > 0)
    ScaleTo(*spot->child(0),
            {.scale = Vec3{0, 0, 0}, .time = 2, .ease = Ease::kLinear, .local = true});
  Run(&InjectionToolScript::AnimateSucktion);
  co_await Seconds(2);
  if (SoundControllerScript::SoundController()) {
    SoundControllerScript::Do(FootSound::Stop_Suck);
    SoundControllerScript::Do(FootSound::Play_FinishParticle);
    Normal();
  }
  if (spot) Burst(*spot);
}

Routine InjectionToolScript::AnimateSucktion() {
  Image& medicine = *GO_medicine;
  // Read before the tween moves the plunger, so that DoneRemovingDirt can put it back.
  defaultStickPosition = GO_InjectionStick ? GO_InjectionStick->local_position : Vec3{0, 0, 0};
  if (Object* stick = GO_InjectionStick.get())
    MoveTo(
        *stick,
        {.position = injectionStickTweenPosition, .time = 2, .ease = Ease::kLinear, .local = true});
  // From an empty barrel, ten steps of 0.1 every 0.2 s fill it in 2 s, in time with the plunger
  // and the shrinking boil.
  do {
    medicine.set_fill_amount(medicine.fill_amount() + 0.1f);
    co_await Seconds(0.2f);
  } while (medicine.fill_amount() < 1);
  Run(&InjectionToolScript::DoneRemovingDirt);
}

Routine InjectionToolScript::DoneRemovingDirt() {
  controller().isOnDirt = false;
  controller().MoveBack();
  CountSpot();
  // The flight home takes 0.5 s, so the barrel empties only once the tool is back.
  co_await Seconds(0.5f);
  GO_medicine->set_fill_amount(0);
  if (Object* stick = GO_InjectionStick.get()) {
    // A tween still running would overwrite the position set next.
    StopTweens(*stick);
    stick->local_position = defaultStickPosition;
  }
  co_await Seconds(1);
  isSucking = false;
  if (dirtCount() >= numberOfDirtsToRemove) Finish(0, true);
}

}  // namespace sw::foot
