/*
 * Takes the tool out of the player's hand on a spot and plays a fixed rub of 4.5 s, then sends it
 * home. When CountSpot reports the work done, the tool is retired, slides out and ends the level.
 */
#include "foot/massager_tool.h"

#include "engine/tween.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"

namespace sw::foot {

void MassagerToolScript::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  // With both colliders off, the rub cannot set off this spot again or touch another one on its
  // way.
  other.set_enabled(false);
  own_collider().set_enabled(false);
  // Lock clears canMove, so neither a drag nor letting go can disturb the rub; the return home
  // arms the tool again.
  controller().Lock();
  if (auto* support = other.object().Get<ToolDirtSupportScript>()) support->DisableHint();
  DoMassage(other.object());
}

void MassagerToolScript::DoMassage(Object& spot) {
  SoundControllerScript::Do(FootSound::Play_Machine);
  Run(&MassagerToolScript::Massage, Ref<Object>(&spot));
}

// The motion belongs to the holder, wherever the player let the tool meet the spot.
Routine MassagerToolScript::Massage(Ref<Object> spot) {
  Object& tool = object();
  Happy();
  MoveTo(tool, {.position = kTop, .time = 1.5f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(1.5f);
  MoveTo(tool, {.position = kBottom, .time = 1.5f, .ease = Ease::kLinear, .local = true});
  RotateTo(tool, {.z = -45, .time = 1.5f, .ease = Ease::kOutBack, .local = true});
  co_await Seconds(1.5f);
  MoveTo(tool, {.position = kTop, .time = 1.5f, .ease = Ease::kLinear, .local = true});
  RotateTo(tool, {.z = 0, .time = 1.5f, .ease = Ease::kOutBack, .local = true});
  co_await Seconds(1.5f);
  SoundControllerScript::Do(FootSound::Stop_Machine);
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  if (spot) Burst(*spot, {60, 120, 30});
  Run(&MassagerToolScript::DoneRemovingDirt);
  Normal();
}

Routine MassagerToolScript::DoneRemovingDirt() {
  SoundControllerScript::Do(FootSound::Stop_Machine);
  controller().MoveBack();
  // The ending runs once, even if a later call finds the count complete.
  if (!CountSpot() || ended_) co_return;
  ended_ = true;
  co_await Seconds(1);
  // Marked finished before MoveOut, which may complete a pending return and would otherwise arm
  // the tool again.
  controller().ToolIsOver();
  controller().Run(&MoveTool_Controller::MoveOut);
  // The tool is hidden 0.3 s into a slide of 0.5 s. No wait follows, so the level ends in the same
  // step.
  co_await Seconds(0.3f);
  object().SetActive(false);
  if (GamePlayManager* patient = Patient()) patient->PlayLevelComplete();
  SoundControllerScript::Do(FootSound::Play_GoodJob);
  EndLevel();
}

}  // namespace sw::foot
