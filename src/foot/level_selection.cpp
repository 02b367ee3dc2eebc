/*
 * Opens the clinic's levels and carries the player from one to the next. LoadSceneScript picks a
 * new patient and stores the next scene's name under SELECTED before it loads the selection scene.
 * SelectionScreenManager takes that name on Start and goes straight to the loading panel; without
 * one it shows the buttons up to the saved level.
 */
#include "foot/level_selection.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "foot/foot_levels.h"
#include "foot/foot_prefs.h"
#include "foot/foot_sound_controller.h"
#include "foot/patient.h"
#include "services/publisher/analytics.h"
#include "shell/back_key.h"
#include "shell/fades.h"

namespace sw::foot {

void SelectionScreenManager::Describe(Fields& fields) {
  fields.Required("selectionParticles", selectionParticles);
  fields.Required("GO_Loading", GO_Loading);
  fields.Optional("adPopUp", adPopUp);
  fields.Optional("trans", trans);
  fields.Required("levelButtonArray", levelButtonArray);
  fields.Required("particlePosition", particlePosition);
  fields.Method("LoadScene", &SelectionScreenManager::LoadScene);
  fields.Method("AdPopUpCrossClicked", &SelectionScreenManager::AdPopUpCrossClicked);
  fields.Method("callAds", &SelectionScreenManager::callAds);
}

void SelectionScreenManager::Start() {
  if (Prefs::HasKey(Constants::SELECTED)) {
    const std::string next = Prefs::GetString(Constants::SELECTED);
    // Removed before use, so the name counts once and a later visit shows the buttons again.
    Prefs::DeleteKey(Constants::SELECTED);
    // A name that is no scene of the game would leave the player on the loading panel for good.
    if (engine().build_list().IndexOf(next) >= 0) {
      Run(&SelectionScreenManager::ChangeScene, next);
      return;
    }
  }
  // The shorter list sets the limit: with 8 buttons and 7 positions, a saved 7 becomes 6. Empty
  // lists give -1, which is raised to 0 because clamp needs its upper bound no lower than its
  // lower one.
  const int last = static_cast<int>(std::min(levelButtonArray.size(), particlePosition.size())) - 1;
  level = std::clamp(Prefs::GetInt(Constants::LEVEL), 0, std::max(last, 0));
  CheckUnlockLevels();
  EnableParticles();
}

void SelectionScreenManager::CheckUnlockLevels() {
  // The level itself is included, so a saved 0 opens the first button. Buttons beyond it keep the
  // state they had.
  for (int i = 0; i <= level && i < static_cast<int>(levelButtonArray.size()); ++i)
    if (Button* button = levelButtonArray[i].get()) button->set_interactable(true);
}

void SelectionScreenManager::EnableParticles() {
  // Still needed after the clamp: with an empty list level is 0, which is already out of range.
  if (level >= static_cast<int>(levelButtonArray.size()) ||
      level >= static_cast<int>(particlePosition.size()) || !levelButtonArray[level])
    return;
  // The parent comes first, since the position is meant relative to the button.
  selectionParticles->SetParent(&levelButtonArray[level]->object());
  selectionParticles->local_position = particlePosition[level];
}

void SelectionScreenManager::LoadScene(const std::string& index) {
  SoundControllerScript::Do(FootSound::Play_ButtonTap);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeIn();
  Exit::stopAtLoading = true;
  Run(&SelectionScreenManager::ChangeScene, index);
  try {
    DUReduvavod::NewProgressionEvent(LevelStatus::Start, index, "", -1);
  } catch (...) {  // analytics never stop the game
  }
}

// The name is taken by value because the routine outlives the call that started it. The panel
// shows for 4.5 s before the fade starts, and the scene loads 0.5 s later, 5 s in all.
Routine SelectionScreenManager::ChangeScene(std::string index) {
  GO_Loading->SetActive(true);
  co_await Seconds(1);
  co_await Seconds(1);
  co_await Seconds(2.5f);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeIn();
  co_await Seconds(0.5f);
  engine().LoadScene(index);
}

void SelectionScreenManager::AdPopUpCrossClicked() {
  if (trans) trans->SetActive(false);
  // The pop-up is only scaled to nothing, not switched off.
  if (adPopUp)
    ScaleTo(*adPopUp, {.scale = Vec3{0, 0, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
}

void LoadSceneScript::Describe(Fields& fields) {
  fields.Optional("sprites", sprites);
  fields.Required("mainImage", mainImage);
  fields.Method("LoadScene", &LoadSceneScript::LoadScene);
}

// The patient of the next level is never the one just treated.
void LoadSceneScript::Start() {
  const auto* manager = engine().FindObjectOfType<GamePlayManager>();
  // Without a manager -1 matches no patient, so the first draw stands.
  const int current = manager ? manager->ch_no : -1;
  do {
    ch_no = Random::Range(0, 4);
  } while (ch_no == current);
  Prefs::SetInt(Constants::Character, ch_no);
  // With too few sprites the image keeps its picture, but the number saved above still holds.
  if (ch_no < static_cast<int>(sprites.size())) mainImage->sprite = sprites[ch_no];
}

std::string LoadSceneScript::NextLevel(const std::string& index) {
  // A negative index means the scene is not a clinic level; it leads to the menu, as the last
  // level does.
  const int i = LevelIndex(index);
  if (i < 0 || i + 1 >= static_cast<int>(kLevelScenes.size())) return "_Main";
  return kLevelScenes[i + 1];
}

std::string LoadSceneScript::RandomSelection(const std::string& index) {
  std::vector<std::string> others;
  // The level just played is left out, so it cannot come up twice in a row; a name outside the
  // list leaves every level in the draw.
  for (const char* scene : kLevelScenes)
    if (index != scene) others.emplace_back(scene);
  return others[Random::Range(0, static_cast<int>(others.size()))];
}

void LoadSceneScript::LoadScene(const std::string& index) {
  const std::string next =
      Prefs::GetInt(Constants::LEVEL) < 8 ? NextLevel(index) : RandomSelection(index);
  // Must be stored before the scene loads, because SelectionScreenManager::Start looks for it
  // there.
  Prefs::SetString(Constants::SELECTED, next);
  engine().LoadScene("_MainSelection");
}

}  // namespace sw::foot
