/*
 * Opens and folds a settings menu and handles its music, home and rate buttons. The base class
 * owns the music switch and the scene change and asks its subclasses, through MutesAll and
 * HoldsBackKey, how far each reaches. Both subclasses keep their state in settingClick, true
 * meaning the next press opens, and switch the settings button off during the movement so that
 * presses do not pile up.
 */
#include "foot/settings_buttons.h"

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "foot/foot_prefs.h"
#include "foot/foot_sound_controller.h"
#include "services/store_pages.h"
#include "shell/back_key.h"

namespace sw::foot {

void SettingButtons::Describe(Fields& fields) {
  fields.Required("settingBtn", settingBtn);
  fields.Required("homeBtn", homeBtn);
  fields.Required("musicBtn", musicBtn);
  fields.Required("rateBtn", rateBtn);
  fields.Required("musicOnSprite", musicOnSprite);
  fields.Required("musicOffSprite", musicOffSprite);
  fields.Method("HomeButtonClick", &SettingButtons::HomeButtonClick);
  fields.Method("MusicBtnClick", &SettingButtons::MusicBtnClick);
}

void SettingButtons::Start() {
  imgMusicBtn.Reset(musicBtn->Get<Image>());
  ShowMusicFace();
}

void SettingButtons::ShowMusicFace() {
  if (Image* face = imgMusicBtn.get())
    face->sprite = SoundControllerScript::BG_Sound() ? musicOnSprite : musicOffSprite;
}

void SettingButtons::HomeButtonClick(const std::string& scene) {
  // Set before the load is requested, so the flag already stands while the scene changes.
  if (HoldsBackKey()) Exit::stopAtLoading = true;
  engine().LoadScene(scene);
}

void SettingButtons::MusicBtnClick() {
  // Tests the state before the press. Turning on stores the preference and restores the volume
  // ahead of the sound, which would be silent at volume 0; the face is redrawn last, from the new
  // state.
  if (SoundControllerScript::BG_Sound()) {
    SoundControllerScript::Do(FootSound::Stop_BG);
    if (MutesAll()) AudioSource::set_master_volume(0);
    Prefs::SetBool(Constants::KEY_BGSOUND, false);
  } else {
    Prefs::SetBool(Constants::KEY_BGSOUND, true);
    if (MutesAll()) AudioSource::set_master_volume(1);
    SoundControllerScript::Do(FootSound::Play_Laser_Tool);
  }
  ShowMusicFace();
}

void SettingButtonsScript2::Describe(Fields& fields) {
  SettingButtons::Describe(fields);
  fields.Method("settingBtnClick", &SettingButtonsScript2::settingBtnClick);
  fields.Method("RateButtonClick", &SettingButtonsScript2::RateButtonClick);
}

void SettingButtonsScript2::settingBtnClick() {
  settingBtn->set_interactable(false);
  int i = 0;
  // Records each target in call order, home, music, rate; settigAnimFinish walks the buttons in
  // the same order, so the two must change together.
  auto glide = [&](Object& button, Vec3 to) {
    MoveTo(button, {.position = to, .time = 0.2f, .ease = Ease::kLinear, .local = true});
    targets_[i++] = to;
  };
  if (settingClick) {
    settingClick = false;
    // Opening adds offsets to where each button stands: music at (10, 50) goes to (100, -42).
    const Vec3 home = homeBtn->local_position, music = musicBtn->local_position,
               rate = rateBtn->local_position;
    glide(*homeBtn, {home.x, home.y - 125, 0});
    glide(*musicBtn, {music.x + 90, music.y - 92, 0});
    glide(*rateBtn, {rate.x + 123, rate.y, 0});
  } else {
    settingClick = true;
    // Folding goes to places level with the settings button, not back by the same offsets, so
    // repeated presses do not make the buttons drift.
    const Vec3 at = settingBtn->object().local_position;
    glide(*homeBtn, {-6, at.y, 0});
    glide(*musicBtn, {at.x, at.y, 0});
    glide(*rateBtn, {at.x, at.y, 0});
  }
  After(0.2f, &SettingButtonsScript2::settigAnimFinish);
}

// The glides' time is up: each button stands where it was going, even if the last frame of its
// glide fell after this call.
void SettingButtonsScript2::settigAnimFinish() {
  settingBtn->set_interactable(true);
  int i = 0;
  for (Object* button : {homeBtn.get(), musicBtn.get(), rateBtn.get()}) {
    const Vec3 to = targets_[i++];
    if (!button) continue;
    // A move still running would overwrite the position set next.
    StopTweens(*button, TweenKind::kMove);
    button->local_position = to;
  }
}

void SettingButtonsScript2::RateButtonClick() { StorePages::Open(Constants::RATE_APP_URL); }

void SettingButtonsScript_New::Describe(Fields& fields) {
  SettingButtons::Describe(fields);
  fields.Required("bar", bar);
  fields.Required("barMoveInPosition", barMoveInPosition);
  fields.Required("barMoveOutPosition", barMoveOutPosition);
  fields.Method("SettingClicked", &SettingButtonsScript_New::SettingClicked);
  fields.Method("RateBtnClick", &SettingButtonsScript_New::RateBtnClick);
}

void SettingButtonsScript_New::SettingClicked() { Run(&SettingButtonsScript_New::SettingBtnClick); }

Routine SettingButtonsScript_New::SettingBtnClick() {
  settingBtn->set_interactable(false);
  if (settingClick) {
    settingClick = false;
    bar->SetActive(true);
    MoveTo(*bar,
           {.position = barMoveInPosition, .time = 0.5f, .ease = Ease::kLinear, .local = true});
    // The button wakes 0.1 s before the 0.5 s slide ends.
    co_await Seconds(0.4f);
  } else {
    settingClick = true;
    MoveTo(*bar,
           {.position = barMoveOutPosition, .time = 0.5f, .ease = Ease::kLinear, .local = true});
    // Waits out the whole slide, since hiding the bar sooner would cut it off in view.
    co_await Seconds(0.5f);
    bar->SetActive(false);
  }
  settingBtn->set_interactable(true);
}

void SettingButtonsScript_New::RateBtnClick() { StorePages::OpenGamePage(); }

}  // namespace sw::foot
