/*
 * Burns a spot with a beam that blinks for about two seconds. In germ mode the touch also kills
 * the germ on the spot, and the picture and the burst are left out.
 */
#include "foot/laser_tool.h"

#include "foot/foot_sound_controller.h"
#include "foot/germs.h"
#include "foot/patient.h"

namespace sw::foot {

void LaserToolScript::Describe(Fields& fields) {
  FootTool::Describe(fields);
  fields.Required("GO_laserBeam", GO_laserBeam);
  fields.Optional("isRemovingGerms", isRemovingGerms);
}

void LaserToolScript::OnTriggerEnter(Collider& other) {
  if (isRemovingGerms && Touches(other))
    if (auto* germ = other.object().Get<GermsKillController>()) germ->KillGerm();
  LandingTool::OnTriggerEnter(other);
}

Routine LaserToolScript::Effect(Object& spot) {
  // The spot may be gone after the waits, so it is held by a reference that is tested before the
  // burst.
  Ref<Object> at(&spot);
  // Stays empty for germs and for spots without a child; the beam then flashes with nothing to
  // shrink.
  Ref<Object> picture(!isRemovingGerms && spot.child_count() > 0 ? spot.child(0) : nullptr);
  SoundControllerScript::Do(FootSound::Play_Laser);
  if (GamePlayManager* patient = Patient()) patient->PlayLaser();
  Pain();
  // Ten flashes: the tenth step leaves the scale just below zero, which ends the burn.
  Vec3 scale{1, 1, 1};
  for (bool burning = true; burning;) {
    GO_laserBeam->SetActive(true);
    co_await Seconds(0.1f);
    GO_laserBeam->SetActive(false);
    co_await Seconds(0.1f);
    scale -= Vec3{0.1f, 0.1f, 0.1f};
    // The picture goes from 0.9 down to about 0.1; the tenth, negative scale is never applied, and
    // the picture is hidden below instead.
    if (scale.x < 0)
      burning = false;
    else if (picture)
      picture->local_scale = scale;
  }
  SoundControllerScript::Do(FootSound::Stop_Laser);
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  Normal();
  if (!isRemovingGerms && at) Burst(*at);
  if (picture) picture->SetActive(false);
}

}  // namespace sw::foot
