/*
 * Gives two landing tools their effect on a spot: a sound, a picture that shrinks or fades, and a
 * burst at the end. Effect handles one spot, and OnLastSpot closes the tool's work through Finish.
 * Both tools take the spot's first child as the picture to remove.
 */
#include "foot/suction_tool.h"

#include "engine/graphic.h"
#include "engine/tween.h"
#include "foot/foot_sound_controller.h"
#include "foot/legs_swipe.h"

namespace sw::foot {

namespace {

// A spot without children yields null; the callers then skip the picture but keep the sounds, the
// waits and the burst.
Object* Picture(Object& spot) { return spot.child_count() > 0 ? spot.child(0) : nullptr; }

}  // namespace

Routine SucktionToolScript::Effect(Object& spot) {
  SoundControllerScript::Do(FootSound::Play_Suck);
  co_await Seconds(0.15f);
  co_await Seconds(0.15f);
  if (Object* picture = Picture(spot))
    ScaleTo(*picture, {.scale = Vec3{0, 0, 0}, .time = 1, .ease = Ease::kLinear});
  // This wait equals the shrink's time, so the burst comes just as the picture reaches nothing.
  // Change the two together.
  co_await Seconds(1);
  SoundControllerScript::Do(FootSound::Stop_Suck);
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  Burst(spot);
}

void SucktionToolScript::OnLastSpot() {
  // Its last spot rings twice: once when it is sucked clean, again as the tube leaves.
  if (Finish(0, true)) SoundControllerScript::Do(FootSound::Play_FinishParticle);
}

void IceBagToolScript::Describe(Fields& fields) {
  LandingTool::Describe(fields);
  fields.Optional("iceParticles", iceParticles);
  fields.Optional("hasToSetLevelPref", hasToSetLevelPref);
}

void IceBagToolScript::Start() {
  LandingTool::Start();
  if (ParticleSystem* ice = iceParticles.get()) {
    // The object may be saved inactive in the scene: it is switched on first, then stopped so that
    // no ice shows before Effect plays it.
    ice->object().SetActive(true);
    ice->Stop();
  }
}

Routine IceBagToolScript::Effect(Object& spot) {
  SoundControllerScript::Do(FootSound::Play_Ice);
  if (ParticleSystem* ice = iceParticles.get()) ice->Play();
  if (Object* picture = Picture(spot))
    if (auto* graphic = picture->Get<Graphic>()) graphic->CrossFadeAlpha(0, 2, false);
  // As long as the 2 s fade above, so the ice stops when the swelling is gone.
  co_await Seconds(2);
  if (ParticleSystem* ice = iceParticles.get()) ice->Stop();
  SoundControllerScript::Do(FootSound::Stop_Ice);
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  Burst(spot);
}

void IceBagToolScript::OnLastSpot() {
  // Finish stands first in the test so that it runs for each ice bag; the flag decides only
  // whether the level is completed too.
  if (Finish(0, true) && hasToSetLevelPref)
    if (ManagerLegsSwipe* level = ManagerLegsSwipe::_instance.get()) level->LevelComplete(true);
}

}  // namespace sw::foot
