/*
 * Sews one stitch at each spot the held needle enters. The trigger lands the needle and counts the
 * spot, then a coroutine rocks it and shows the stitch. It ends by rearming the drag for the next
 * spot or, after the last one, by sending the tool home.
 */
#include "levels/tray/needle.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "shell/sound_controller.h"

namespace sw {

void Needle::Describe(Fields& fields) { fields.Required("total_collisions", total_collisions); }

void Needle::Awake() {
  _forcep.Reset(engine().FindObjectOfType<ForcepCollision_Stomach>());
  if (_forcep) _forcep->Run(&ForcepCollision_Stomach::ForcepBack);
}

void Needle::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != "NeedleColliderTag" || object().untagged() || !drag().held()) return;
  // Land switches the spot's collider off and locks the tool, so one spot cannot be counted twice.
  drag().Land(other, object(), {.position = {-0.03f, 0.33f, 0}, .time = 0.25f});
  Run(&Needle::SewAnimation, Ref<Object>(&other.object()));
  current_collision += 1;
  if (Object* marker = other.object().child(1)) marker->SetActive(false);
  SoundController::Do(Sound::PlayStitchesSound);
}

Routine Needle::SewAnimation(Ref<Object> sew) {
  co_await Seconds(0.1f);
  SoundController::Do(Sound::PlayStitchesSound);
  RotateTo(object(), {.z = -40, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.21f);
  RotateTo(object(), {.z = 0, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.2f);
  // The spot is held through a Ref because it may be gone after 0.51 s of waiting.
  if (!sew) co_return;
  if (Object* stitch = sew->child(0)) stitch->SetActive(true);
  ToolsManager* m = manager();
  // With a total of 3, the first two landings pass here and the third goes home.
  if (current_collision < total_collisions) {
    co_await Seconds(0.1f);
    // It stays where it sewed, for the player to take on to the next spot.
    object().SetParent(drag().tray());
    // Undoes the lock that Land set.
    drag().Rearm();
    if (m && sew) m->PlayFinishParticles(*sew, {0, 0, 0});
    co_return;
  }
  if (!allSewed) {
    allSewed = true;
    drag().Run(&MoveTool::ToolBack, 0.2f);
    if (m && sew->parent()) m->PlayFinishParticles(*sew->parent(), {0, 0, 0});
  }
  if (m) m->PlayFinishParticles(*sew, {0, 0, 0});
}

}  // namespace sw
