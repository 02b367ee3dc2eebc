/*
 * Holds the story panel for NURSE_ANIM_TIME, slides the nurse away, then switches on the spawner,
 * tells the manager she is gone and hides its own object.
 */
#include "minigames/nurse_story.h"

#include "engine/tween.h"
#include "minigames/minigame_frame.h"
#include "shell/level_flow.h"

namespace sw {

void NurseStory::Describe(Fields& fields) {
  fields.Required("nurse", nurse);
  fields.Optional("ItemSpawner", ItemSpawner);
  fields.Optional("manager", manager);
}

void NurseStory::Start() { Run(&NurseStory::NurseGoingBackE); }

Routine NurseStory::NurseGoingBackE() {
  co_await Seconds(MyConstants::NURSE_ANIM_TIME);
  MoveTo(*nurse,
         {.position = Vec3{384, -363, 0}, .time = 0.4f, .ease = Ease::kLinear, .local = true});
  // Matches the slide's time, so nothing starts before she has left.
  co_await Seconds(0.4f);
  if (ItemSpawner) ItemSpawner->SetActive(true);
  if (manager) manager->isNurseGone = true;
  object().SetActive(false);
}

}  // namespace sw
