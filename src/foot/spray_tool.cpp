/*
 * Plays the spray's whole visit to its spot as one chain: the effect, a pause, then the way out
 * and the level's end. Work awaits each part in turn, so nothing of the exit begins while the mist
 * is still playing.
 */
#include "foot/spray_tool.h"

#include "engine/image.h"
#include "foot/foot_sound_controller.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"

namespace sw::foot {

void SprayToolScript::Describe(Fields& fields) {
  FootTool::Describe(fields);
  fields.Optional("sprayParticles", sprayParticles);
  fields.Optional("sprayBottleCapTween", sprayBottleCapTween);
}

Routine SprayToolScript::Work(Ref<Object> spot) {
  // With particles set, the effect takes 1.4 s and the level ends about 4.9 s after Work begins:
  // 1.4 + 1.5 + 2.
  co_await Effect(*spot);
  co_await Seconds(1.5f);
  co_await Close();
}

Routine SprayToolScript::Effect(Object& spot) {
  SoundControllerScript::Do(FootSound::Play_Spray);
  Happy();
  // The spot is held by a Ref across the waits and checked again before the burst, which is left
  // out if the spot has gone.
  Ref<Object> at(&spot);
  // Without particles there is no wait at all, and the spray sound is stopped in the same step
  // that started it.
  if (ParticleSystem* mist = sprayParticles.get()) {
    co_await Seconds(0.1f);
    if (sprayBottleCapTween) sprayBottleCapTween->set_enabled(true);
    mist->Play();
    co_await Seconds(0.8f);
    mist->Play();
    co_await Seconds(0.5f);
    if (sprayBottleCapTween) sprayBottleCapTween->set_enabled(false);
  }
  SoundControllerScript::Do(FootSound::Stop_Spray);
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  Normal();
  if (at) Burst(*at, {60, 120, 30});
}

Routine SprayToolScript::Close() {
  controller().MoveBack();
  controller().ToolIsOver();
  controller().isNotMoving();
  // Only the picture is hidden; the object stays active, as this routine still has to end the
  // level.
  if (auto* picture = object().Get<Image>()) picture->set_enabled(false);
  // Out as its return ends: the return, begun first, puts it home in the same frame.
  co_await Seconds(0.5f);
  controller().Run(&MoveTool_Controller::MoveOut);
  co_await Seconds(0.5f);
  if (GamePlayManager* patient = Patient()) patient->PlayLevelComplete();
  co_await Seconds(1);
  EndLevel();
}

}  // namespace sw::foot
