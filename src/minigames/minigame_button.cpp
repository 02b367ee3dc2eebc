/*
 * Blinks the lights of a mini-game's button while that game is open, and loads the chosen scene on
 * a press. Awake looks up the LevelSelect on the same object, and open() reads its saved flag;
 * OnEnable and OnDisable depend on that lookup to start and cancel the repeating blink.
 */
#include "minigames/minigame_button.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "shell/level_flow.h"
#include "shell/level_list.h"

namespace sw {

void MiniGameBtnAnimation::Describe(Fields& fields) {
  fields.Required("BoardImage", BoardImage);
  fields.Required("lightsOff", lightsOff);
  fields.Required("lightsOn", lightsOn);
  fields.Optional("startDelay", startDelay);
  fields.Optional("Delay", Delay);
  fields.Method("AnimateStart", &MiniGameBtnAnimation::AnimateStart);
}

void MiniGameBtnAnimation::Awake() {
  level.Reset(object().Get<LevelSelect>());
  // A locked game cannot be started: its button takes presses only once the game is open.
  if (auto* button = object().Get<Button>(); button && !open()) button->set_interactable(false);
}

// Without a LevelSelect the game counts as locked.
bool MiniGameBtnAnimation::open() const { return level && MyUtils::GetBool(level->prefCheck); }

void MiniGameBtnAnimation::OnEnable() {
  if (open()) StartAnimating();
}

void MiniGameBtnAnimation::OnDisable() {
  if (open()) StopAnimating();
}

void MiniGameBtnAnimation::StartAnimating() {
  Every(startDelay, 3.f, &MiniGameBtnAnimation::AnimateStart);
}

void MiniGameBtnAnimation::StopAnimating() { Cancel(&MiniGameBtnAnimation::AnimateStart); }

void MiniGameBtnAnimation::AnimateStart() { Run(&MiniGameBtnAnimation::AnimateBtn); }

Routine MiniGameBtnAnimation::AnimateBtn() {
  // With Delay at 0.5 the lights come on after 0.5 seconds and go off after 1. Twice Delay has to
  // stay under the 3-second repeat, or blinks would overlap.
  co_await Seconds(Delay);
  BoardImage->sprite = lightsOn;
  co_await Seconds(Delay);
  BoardImage->sprite = lightsOff;
}

void MiniGameSelectionManager::Describe(Fields& fields) {
  fields.Method("MiniGameSelected", &MiniGameSelectionManager::MiniGameSelected);
}

void MiniGameSelectionManager::MiniGameSelected(const std::string& scene) {
  engine().LoadScene(scene);
}

}  // namespace sw
