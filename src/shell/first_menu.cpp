/*
 * Runs the main menu from its opening animation to the load of the selection scene. Start plays
 * the menu music and, after three seconds, hands the Play button from its opening tween to a
 * repeating pulse. PlayClicked latches `leaving_`, blocks the back key and runs ChangeScene, which
 * times the blackout, the loading screen and the scene load one after another.
 */
#include "shell/first_menu.h"

#include "engine/engine.h"
#include "engine/tween_components.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/pulse.h"
#include "shell/sound_controller.h"

namespace sw {

void MainMenuScript::Describe(Fields& fields) {
  fields.Required("play", play);
  fields.Required("LoadingScreen", LoadingScreen);
  fields.Method("PlayClicked", &MainMenuScript::PlayClicked);
  fields.Method("RateClicked", &MainMenuScript::RateClicked);
  fields.Method("MoreClicked", &MainMenuScript::MoreClicked);
  fields.Method("PlayScalingPingPongStart", &MainMenuScript::PlayScalingPingPongStart);
}

void MainMenuScript::Start() {
  Run(&MainMenuScript::DestroyPlayTween);
  if (SoundController* sc = SoundController::_SC.get()) sc->PlayMainMenuMusic();
}

Routine MainMenuScript::DestroyPlayTween() {
  co_await Seconds(3);
  // The opening pop ends where it stands; the regular pulse takes over.
  if (auto* opening = play->Get<ScaleTween>()) engine().Destroy(*opening);
  // The first pulse comes 3.2 s after Start, then one every 2 s. The opening tween has to go
  // first, or both would drive the same scale.
  Every(0.2f, 2.f, &MainMenuScript::PlayScalingPingPongStart);
}

void MainMenuScript::PlayScalingPingPongStart() { Run(&MainMenuScript::PlayScalingPingPong, play); }

Routine MainMenuScript::PlayScalingPingPong(Ref<Object> image) { co_await ScalePulse(image, 1.1f); }

// One press leads on: a second would black the screen out again and clear it just before the
// level list comes.
void MainMenuScript::PlayClicked() {
  if (leaving_) return;
  leaving_ = true;
  Exit::stopAtLoading = true;
  SoundController::Do(Sound::PlayButtonTapSound);
  Run(&MainMenuScript::ChangeScene);
}

Routine MainMenuScript::ChangeScene() {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);
  LoadingScreen->SetActive(true);
  co_await Seconds(2);
  co_await Seconds(4);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeIn();
  co_await Seconds(1);
  engine().LoadScene("SelectionScreen");
}

void MainMenuScript::RateClicked(const Ref<Object>& /*image*/) {
  SoundController::Do(Sound::PlayButtonTapSound);
}

void MainMenuScript::MoreClicked(const Ref<Object>& /*image*/) {
  SoundController::Do(Sound::PlayButtonTapSound);
}

}  // namespace sw
