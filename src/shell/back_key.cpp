/*
 * Runs the exit popup, the pause popup and the settings gear. Both popups freeze the game by
 * setting the time scale to 0 after a short delay, and each keeps an open_ flag so that a freeze
 * arriving after the popup has closed is dropped. They share two flags: Exit::stopExitPopUp is set
 * while the pause popup is up and tells Exit to leave the game frozen, and Exit::stopAtLoading
 * makes the back key do nothing around a scene change.
 */
#include "shell/back_key.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "services/publisher/ads.h"
#include "services/store_pages.h"
#include "shell/level_flow.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {

// ---- back key ----

void Exit::Describe(Fields& fields) {
  // Both are required because the methods below use them unchecked; the optional exit button is
  // tested before use.
  fields.Required("exitPopupParent", exitPopupParent);
  fields.Required("popup", popup);
  fields.Optional("exitButtonGO", exitButtonGO);
  fields.Optional("isMainMenu", isMainMenu);
  fields.Method("ExitClicked", &Exit::ExitClicked);
  fields.Method("YesClick", &Exit::YesClick);
  fields.Method("NoClick", &Exit::NoClick);
  fields.Method("ExitPopupCloseDelay", &Exit::ExitPopupCloseDelay);
}

void Exit::Start() {
  // No scene starts frozen, whatever froze the one before; a speed-up goes on.
  if (engine().time().scale == 0) engine().time().scale = 1;
  stopExitPopUp = false;
  if (exitButtonGO) exitButtonGO->SetActive(isMainMenu);
  Run(&Exit::EnableExitClick);
}

Routine Exit::EnableExitClick() {
  co_await Seconds(3);
  // Ends the block that Pause::Home sets before it loads a scene, so the back key works again 3 s
  // after the new scene's Exit starts.
  stopAtLoading = false;
}

void Exit::Update() {
  // Only the key is held back by stopAtLoading; a button wired to ExitClicked is not.
  if (engine().input().GetKeyDown(Key::kBack) && !stopAtLoading) ExitClicked();
}

void Exit::ExitClicked() {
  object().SetAsLastSibling();
  exitPopupParent->SetActive(true);
  // Runs on real time, because the popup can open over a paused game whose time scale is 0.
  ScaleTo(*popup, {.scale = Vec3{1, 1, 1},
                   .time = 0.2f,
                   .ease = Ease::kLinear,
                   .local = true,
                   .real_time = true});
  open_ = true;
  // A second press while the popup is up restarts the wait, so a single AnimStopE is pending at a
  // time.
  Stop(&Exit::AnimStopE);
  Run(&Exit::AnimStopE);
  SoundController::Do(Sound::PlayClosingSound);
}

Routine Exit::AnimStopE() {
  co_await Seconds(0.2f);
  // The freeze waits for this callback. It may come after the scene has gone, hence the Ref, or
  // after No, which Stop cannot call back; open_ covers that case.
  RAReviderir::ShowInterstitialOrContinue([self = Ref<Exit>(this)](bool shown) {
    if (self) self->GoToNextLevel(shown);
  });
}

// Freezes only while the popup is still up: a freeze that arrives after No is dropped.
void Exit::GoToNextLevel(bool /*shown*/) {
  // No level is loaded here, and the freeze applies whether or not an ad was shown.
  if (open_) engine().time().scale = 0;
}

void Exit::YesClick() { engine().Quit(); }

void Exit::NoClick() {
  open_ = false;
  Stop(&Exit::AnimStopE);
  ScaleTo(*popup, {.scale = Vec3{0, 0, 0},
                   .time = 0.2f,
                   .ease = Ease::kLinear,
                   .local = true,
                   .real_time = true});
  // Set while the pause popup is up underneath: the time scale then stays as it is, and the popup
  // is hidden by a wait that runs on real time. Otherwise the game resumes at once.
  if (stopExitPopUp) {
    Run(&Exit::wait5sec);
  } else {
    engine().time().scale = 1;
    // Just longer than the 0.2 s shrink, so the popup is not hidden halfway through it.
    After(0.21f, &Exit::ExitPopupCloseDelay);
  }
}

Routine Exit::wait5sec() {
  // Half a second, whatever the name says. An ordinary wait would not end while the pause popup
  // holds the time scale at 0.
  co_await RealSeconds(0.5f);
  exitPopupParent->SetActive(false);
}

void Exit::ExitPopupCloseDelay() { exitPopupParent->SetActive(false); }

void Exit::CallOff() {
  // With no popup up there is nothing to undo, and the time scale set by others must stay.
  if (!exitPopupParent->active_self()) return;
  open_ = false;
  Stop(&Exit::AnimStopE);
  // Left running, it would hide a popup opened again within its half second.
  Stop(&Exit::wait5sec);
  // Set directly instead of by a tween, so the next ExitClicked grows the popup from nothing.
  popup->local_scale = {0, 0, 0};
  exitPopupParent->SetActive(false);
  engine().time().scale = 1;
}

// ---- pause ----

void Pause::Describe(Fields& fields) {
  fields.Required("pausePopupParent", pausePopupParent);
  fields.Optional("selectionSceneIndex", selectionSceneIndex);
  fields.Method("PauseClicked", &Pause::PauseClicked);
  fields.Method("ResumeClick", &Pause::ResumeClick);
  fields.Method("Home", &Pause::Home);
}

void Pause::PauseClicked() {
  object().SetAsLastSibling();
  Exit::stopExitPopUp = true;
  open_ = true;
  SoundController::Do(Sound::PlayClosingSound);
  Run(&Pause::PausePopupEnableDelay);
}

Routine Pause::PausePopupEnableDelay() {
  if (auto* panel = pausePopupParent->Get<PanelAnimation>()) panel->AnimatePanel();
  // The panel gets 0.2 s to animate before time stops.
  co_await Seconds(0.2f);
  GoToNextLevel(false);
}

void Pause::GoToNextLevel(bool /*shown*/) {
  if (open_) engine().time().scale = 0;
}

void Pause::ResumeClick() {
  open_ = false;
  // Cancels a freeze still pending when the player resumes within 0.2 s of pausing.
  Stop(&Pause::PausePopupEnableDelay);
  Exit::stopExitPopUp = false;
  engine().time().scale = 1;
  if (auto* panel = pausePopupParent->Get<PanelAnimation>()) panel->ClosePanel();
}

void Pause::CallOff() {
  // Either flag is enough to go on. With neither set, ResumeClick would reset the time scale and
  // close a panel that is not open.
  if (!open_ && !Exit::stopExitPopUp) return;
  ResumeClick();
}

void Pause::Home() {
  // Also disarms a pending freeze: with Home pressed 0.1 s after Pause, the routine still wakes at
  // 0.2 s but finds open_ false.
  open_ = false;
  Exit::stopExitPopUp = false;
  Exit::stopAtLoading = true;
  engine().time().scale = 1;
  engine().LoadScene(selectionSceneIndex);
}

// ---- settings gear ----

void SettingsButton::Describe(Fields& fields) {
  fields.Optional("setting", setting);
  fields.Optional("home", home);
  fields.Optional("music", music);
  fields.Optional("musicOnLocation", musicOnLocation);
  fields.Optional("musicOffLocation", musicOffLocation);
  fields.Optional("home_offset", home_offset);
  fields.Optional("music_offset", music_offset);
  fields.Method("SettingButtonClick", &SettingsButton::SettingButtonClick);
  fields.Method("EnableSettingsButton", &SettingsButton::EnableSettingsButton);
  fields.Method("MusicBtnClick", &SettingsButton::MusicBtnClick);
  fields.Method("HomeButtonClick", &SettingsButton::HomeButtonClick);
  fields.Method("Mainmenu", &SettingsButton::Mainmenu);
  fields.Method("RateButtonClick", &SettingsButton::RateButtonClick);
}

void SettingsButton::Start() {
  if (!musicOnLocation.empty()) musicOnSprite = engine().assets().LoadSprite(musicOnLocation);
  if (!musicOffLocation.empty()) musicOffSprite = engine().assets().LoadSprite(musicOffLocation);
  if (music) musicBtnImage.Reset(music->Get<Image>());
  // Comes after the sprites and the button image are loaded, since it assigns one to the other.
  ShowMusicState(MyUtils::GetBool(MyConstants::KEY_SOUND));
  if (setting) setting_size = {setting->local_scale.x, setting->local_scale.y, 1};
}

void SettingsButton::ShowMusicState(bool on) {
  if (musicBtnImage) musicBtnImage->sprite = on ? musicOnSprite : musicOffSprite;
}

void SettingsButton::SettingButtonClick() {
  if (!setting) return;  // a music button alone, as in the pause popup
  SoundController::Do(Sound::PlayClosingSound);
  if (auto* button = setting->Get<Button>()) button->set_interactable(false);
  // The resting size the bump starts from and returns to. Reading local_scale is sound only with
  // no bump under way, which the disabled button ensures.
  const Vec3 s = settingClick ? setting_size : setting->local_scale;
  ScaleTo(*setting, {.scale = Vec3{s.x + 0.1f, s.y + 0.1f, 1},
                     .time = 0.2f,
                     .ease = Ease::kOutBack,
                     .local = true});
  // Starts at 0.21 s, once the 0.2 s growth is over, so the two scale tweens do not overlap: from
  // 1 to 1.1, then back to 1 at 0.31 s.
  ScaleTo(*setting, {.scale = Vec3{s.x, s.y, 1},
                     .time = 0.1f,
                     .delay = 0.21f,
                     .ease = Ease::kLinear,
                     .local = true});
  settingClick = !settingClick;
  // settingClick already holds the new state here: true fans the buttons out to their offsets,
  // false brings them back to the gear.
  const std::pair<Object*, float> fan[] = {{home.get(), home_offset}, {music.get(), music_offset}};
  for (auto [button, offset] : fan) {
    if (!button) continue;
    if (settingClick) {
      MoveTo(*button,
             {.position = Vec3{0, offset, 0}, .time = 1, .ease = Ease::kOutElastic, .local = true});
    } else {
      MoveTo(*button,
             {.position = Vec3{0, 0, 0}, .time = 0.5f, .ease = Ease::kInBack, .local = true});
    }
  }
  // Later than the end of the bump at 0.31 s, so the next click finds the gear at its resting
  // size.
  After(0.5f, &SettingsButton::EnableSettingsButton);
}

void SettingsButton::EnableSettingsButton() {
  if (!setting) return;
  if (auto* button = setting->Get<Button>()) button->set_interactable(true);
}

void SettingsButton::MusicBtnClick() {
  SoundController::Do(Sound::PlayButtonTap);
  SoundController* sc = SoundController::_SC.get();
  // The stored value is the state before the click. Icon and setting change even without a sound
  // controller; only the music needs one.
  if (MyUtils::GetBool(MyConstants::KEY_SOUND)) {
    ShowMusicState(false);
    if (sc) sc->StopMusicSources();
    MyUtils::SetBool(MyConstants::KEY_SOUND, false);
    return;
  }
  ShowMusicState(true);
  MyUtils::SetBool(MyConstants::KEY_SOUND, true);
  if (!sc) return;
  const std::string& scene = engine().scene_name();
  // The two menu scenes share one tune; every other scene gets the background music.
  if (scene == "SelectionScreen" || scene == "MainMenu") {
    sc->PlayMainMenuMusic();
  } else {
    sc->PlayBgMusic();
  }
}

void SettingsButton::HomeButtonClick(const std::string& scene) {
  SoundController::Do(Sound::PlayButtonTap);
  engine().LoadScene(scene);
}

void SettingsButton::Mainmenu() { engine().LoadScene("MainMenu"); }

void SettingsButton::RateButtonClick() {
  SoundController::Do(Sound::PlayButtonTap);
  // Opens game_store_page, not rate_page; with no address set, nothing opens.
  StorePages::OpenGamePage();
}

}  // namespace sw
