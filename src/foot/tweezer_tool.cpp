/*
 * Plucks a spot on contact and carries the thing away, in a chain of routines: the touch swaps the
 * pictures and locks the tool, Pluck sends it out, and DoneRemovingDirt resets it and either
 * brings it back or finishes. The controller does the moving, while the waits here decide when the
 * next step comes.
 */
#include "foot/tweezer_tool.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"

namespace sw::foot {

void TweezerToolSupportScript::Describe(Fields& fields) {
  fields.Required("blood", blood);
  fields.Method("EnableBlood", &TweezerToolSupportScript::EnableBlood);
}

void TweezerToolSupportScript::EnableBlood() {
  if (Object* mark = blood.get()) mark->SetActive(true);
}

void TweezerToolScript::Describe(Fields& fields) {
  FootTool::Describe(fields);
  fields.Required("GO_spriteWithDirt", GO_spriteWithDirt);
  fields.Optional("dirtHasBloodToEnable", dirtHasBloodToEnable);
}

// The tool's own image and the picture with the thing in its grip are swapped together, so just
// one of them shows at a time.
void TweezerToolScript::Holding(bool on) {
  if (auto* image = object().Get<Image>()) image->set_enabled(!on);
  if (Object* held = GO_spriteWithDirt.get()) held->SetActive(on);
}

void TweezerToolScript::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  Object& spot = other.object();
  if (dirtHasBloodToEnable)
    if (auto* support = spot.Get<TweezerToolSupportScript>()) support->EnableBlood();
  // The spot's first child is the thing itself; it vanishes here as Holding shows it in the
  // tweezer's grip.
  if (spot.child_count() > 0) spot.child(0)->SetActive(false);
  SoundControllerScript::Do(FootSound::Play_Tweezer);
  if (auto* manager = engine().FindObjectOfType<GamePlayManager>()) manager->PlayTakingOutGerms();
  Pain();
  Burst(spot);
  // Both colliders go off at once, so the same touch can't pluck or count the spot twice.
  other.set_enabled(false);
  own_collider().set_enabled(false);
  if (auto* support = spot.Get<ToolDirtSupportScript>()) support->DisableHint();
  Holding(true);
  controller().Lock();
  Run(&TweezerToolScript::Pluck);
}

Routine TweezerToolScript::Pluck() {
  controller().Run(&MoveTool_Controller::MoveOut);
  // The tweezer gets 0.6 s to leave before its grip is emptied; a shorter wait would make the
  // thing vanish nearer to the spot.
  co_await Seconds(0.6f);
  Run(&TweezerToolScript::DoneRemovingDirt);
}

Routine TweezerToolScript::DoneRemovingDirt() {
  Normal();
  Holding(false);
  controller().isNotMoving();
  // While spots are left, the tool comes in again and the routine ends here; the closing steps
  // below run for the last spot alone.
  if (!CountSpot()) {
    controller().Run(&MoveTool_Controller::MoveIn);
    co_return;
  }
  co_await Seconds(1);
  if (Finish(0, false)) SoundControllerScript::Do(FootSound::Play_FinishParticle);
}

}  // namespace sw::foot
