/*
 * Drives the level selection screen from the scrolling list to the load of the chosen level. An
 * unlocked LevelSelect entry asks SelectManager to open its popup, while a locked one may show the
 * reward panel instead. SelectManager remembers the popup's index, and that index later picks both
 * the level number and the scene name. LevelsRef scrolls to the entry that matches the stored
 * progress and shows its hint, and LevelIndicateVorla pulses a ring on a repeating timer.
 */
#include "shell/level_list.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/level_flow.h"
#include "shell/sound_controller.h"

namespace sw {

// ---- the screen ----

void SelectManager::Describe(Fields& fields) {
  fields.Required("bg", bg);
  fields.Required("popups", popups);
  fields.Required("sceneNames", sceneNames);
  fields.Required("LoadingScreen", LoadingScreen);
  fields.Method("PlayBgSound", &SelectManager::PlayBgSound);
  fields.Method("OpenPopup", &SelectManager::OpenPopup);
  fields.Method("ClosePopup", &SelectManager::ClosePopup);
  fields.Method("ChangeScene", &SelectManager::ChangeScene);
  fields.Method("GoToNextLevel", &SelectManager::GoToNextLevel);
}

void SelectManager::Start() { Every(1.f, 1.3f, &SelectManager::PlayBgSound); }

void SelectManager::PlayBgSound() {
  SoundController::Do(Sound::PlayAmbulanceSelectionScreenOneShot);
}

void SelectManager::OpenPopup(int pop_no) {
  // An index outside the list is ignored, so `currentPopup` is set here only to a popup that
  // exists.
  if (pop_no < 0 || pop_no >= static_cast<int>(popups.size())) return;
  SoundController::Do(Sound::PlayPlayBtnPopUp);
  currentPopup = pop_no;
  // Toggle flips the state, so without the check a second popup would close the background.
  if (!bg->is_open()) bg->Toggle();
  ScaleTo(*popups[pop_no], {.scale = Vec3{0.6f, 0.6f, 0.6f}, .time = 0.5f, .local = true});
}

void SelectManager::ClosePopup() {
  Run(&SelectManager::ClosePopup_E);
  SoundController::Do(Sound::PlayClosingSound);
}

Routine SelectManager::ClosePopup_E() {
  if (bg->is_open()) bg->Toggle();
  // `currentPopup` keeps its value after closing; the next OpenPopup replaces it.
  ScaleTo(*popups[currentPopup], {.scale = Vec3{0, 0, 0}, .time = 0.5f, .local = true});
  co_await Seconds(0.51f);
}

void SelectManager::ChangeScene() {
  if (leaving_) return;  // one press starts the level once
  leaving_ = true;
  // As the menus' Play steps do: frozen by the exit popup half way, the change would stop on a
  // black screen that hides the popup.
  Exit::stopAtLoading = true;
  // Stops the repeating timer, or the ambulance sound would start again during the loading screen.
  Cancel(&SelectManager::PlayBgSound);
  if (SoundController::_SC) {
    SoundController::Do(Sound::StopAmbulanceSelectionScreen);
    SoundController::Do(Sound::PlayMainPlayBtnPush);
  }
  Run(&SelectManager::ChangeScene_E);
}

// The blackout starts at 0.1 s and is dark at 0.6 s, when the loading screen appears beneath it.
// GoToNextLevel follows at 2.1 s, after the blackout has switched its image off at 1.7 s. With a
// wait shorter by more than 0.4 s, that switch-off would hit the new FadeIn.
Routine SelectManager::ChangeScene_E() {
  // Popups count from 0 and level numbers from 1, so popup 0 gives level 1.
  StaticVariables::LevelNumber = currentPopup + 1;
  co_await Seconds(0.1f);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);
  SoundController::Do(Sound::PlayLoadingHeartbeatSound);
  LoadingScreen->SetActive(true);
  co_await Seconds(1.5f);
  GoToNextLevel(false);
}

void SelectManager::GoToNextLevel(bool /*shown*/) {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeIn();
  SoundController::Do(Sound::StopLoadingHeartbeatSound);
  // `sceneNames` runs parallel to `popups` and needs a name at each popup's index.
  engine().LoadScene(sceneNames.at(currentPopup));
}

// ---- the list ----

void LevelsRef::Levels::Describe(Fields& fields) {
  fields.Required("level", level);
  fields.Optional("levelLock", levelLock);
  fields.Optional("levelSelectScript", levelSelectScript);
  fields.Required("HintToClick", HintToClick);
  fields.Required("ScrollerPosition", ScrollerPosition);
}

void LevelsRef::Describe(Fields& fields) {
  fields.Required("levels", levels);
  fields.Required("Scroller", Scroller);
  fields.Method("HintActive", &LevelsRef::HintActive);
}

// A stored count outside the list is brought back inside it.
int LevelsRef::CurrentEntry() const {
  // An empty list gives -1 here, and std::clamp needs an upper bound no lower than 0, hence the
  // std::max. With 10 entries a stored 12 gives index 9. The result for an empty list is 0, which
  // is no valid index, so callers test for empty first.
  const int last = static_cast<int>(levels.size()) - 1;
  return std::clamp(MyUtils::GetInt(MyConstants::kLevelsPlayed), 0, std::max(last, 0));
}

void LevelsRef::Start() {
  if (levels.empty()) return;
  // The target is set before the tween is enabled and played, so that it runs to this entry's
  // position.
  Scroller->to = {0, levels[CurrentEntry()].ScrollerPosition, 0};
  Scroller->set_enabled(true);
  Scroller->PlayForward();
  After(3.f, &LevelsRef::HintActive);
}

void LevelsRef::HintActive() {
  // The entry is worked out anew, so the hint follows the count stored at this moment.
  if (!levels.empty()) levels[CurrentEntry()].HintToClick->SetActive(true);
}

// ---- one entry ----

void LevelSelect::Describe(Fields& fields) {
  fields.Required("prefCheck", prefCheck);
  fields.Optional("canReward", canReward);
  fields.Optional("rewardPanel", rewardPanel);
  fields.Required("_selectManager", _selectManager);
  fields.Optional("lockImages", lockImages);
  fields.Method("selectLevel", &LevelSelect::selectLevel);
  fields.Method("RewardedVideoLevel", &LevelSelect::RewardedVideoLevel);
}

// A key that was never stored reads as 0, which means locked.
bool LevelSelect::unlocked() const { return MyUtils::GetInt(prefCheck) == 1; }

void LevelSelect::Start() {
  if (SoundController* sc = SoundController::_SC.get()) sc->PlayMainMenuMusic();
  if (!unlocked()) return;
  for (auto& image : lockImages)
    if (image) image->SetActive(false);
}

// `level` is the popup's index, counted from 0, because it goes to OpenPopup unchanged.
void LevelSelect::selectLevel(int level) {
  if (!unlocked()) {
    RewardedVideoLevel(level);
    return;
  }
  _selectManager->OpenPopup(level);
}

void LevelSelect::RewardedVideoLevel(int level) {
  // The lock is tested again because this method is also registered by name and can be called
  // without selectLevel.
  if (!canReward || unlocked()) return;
  levelForReward = level;
  if (rewardPanel) rewardPanel->SetActive(true);
}

// ---- pulsing circle ----

void LevelIndicateVorla::Describe(Fields& fields) {
  fields.Required("circle", circle);
  fields.Optional("startDelay", startDelay);
  fields.Optional("duration", duration);
  fields.Optional("repeatRate", repeatRate);
  fields.Method("ScaleCircle", &LevelIndicateVorla::ScaleCircle);
  fields.Method("FadeOutCircle", &LevelIndicateVorla::FadeOutCircle);
}

// The fade starts 0.1 s after the growth and runs 0.1 s shorter, so both end together. With a
// duration of 1 and no start delay, growth runs from 0.6 to 1.6 s and the fade from 0.7 to 1.6 s.
void LevelIndicateVorla::OnEnable() {
  Every(startDelay + 0.6f, repeatRate, &LevelIndicateVorla::ScaleCircle);
  Every(startDelay + 0.7f, repeatRate, &LevelIndicateVorla::FadeOutCircle);
}

// Without this, each new OnEnable would add another pair of timers to the ones still running.
void LevelIndicateVorla::OnDisable() {
  Cancel(&LevelIndicateVorla::ScaleCircle);
  Cancel(&LevelIndicateVorla::FadeOutCircle);
}

void LevelIndicateVorla::ScaleCircle() {
  Object& ring = circle->object();
  ring.local_scale = {0, 0, 0};
  NewSequence().Append(DoScale(ring, Vec3{2.2f, 2.2f, 2.2f}, duration).SetEase(Ease::kLinear));
}

void LevelIndicateVorla::FadeOutCircle() {
  Image* ring = circle.get();
  Color c = ring->color();
  // The previous fade ended at alpha 0, so the ring is made opaque before it fades again.
  c.a = 1;
  ring->set_color(c);
  NewSequence().Append(DoFade(ring->object(), 0.f, duration - 0.1f).SetEase(Ease::kLinear));
}

}  // namespace sw
