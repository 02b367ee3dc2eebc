/*
 * Drives the course the mini-games share: Start schedules StartGame, which runs a countdown that
 * hands each second to the game's AfterTick. A game that is won calls RecordWin, and the flag set
 * there decides which scene GameOverOk loads.
 */
#include "minigames/minigame_frame.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/particles.h"
#include "services/publisher/ads.h"
#include "shell/back_key.h"
#include "shell/level_flow.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {

void MiniGameFrame::Describe(Fields& fields) {
  fields.Optional("timeLeftTxt", timeLeftTxt);
  fields.Method("StartGame", &MiniGameFrame::StartGame);
  fields.Method("RestartLevel", &MiniGameFrame::RestartLevel);
  fields.Method("GameOverOk", &MiniGameFrame::GameOverOk);
}

void MiniGameFrame::Start() {
  // A game built with 0 seconds gets no scheduled StartGame here.
  if (timeLeft > 0) After(MyConstants::NURSE_ANIM_TIME, &MiniGameFrame::StartGame);
  if (SoundController* sound = SoundController::_SC.get()) sound->PlayBgMusic();
}

void MiniGameFrame::StartGame() { Run(&MiniGameFrame::CountDownE); }

// The clock shows the full time at its first pass and 0:01 at its last: the game ends with the
// check that follows.
Routine MiniGameFrame::CountDownE() {
  while (timeLeft > 0 && !ClockStopped()) {
    minute = timeLeft / 60;
    second = timeLeft % 60;
    // The seconds are padded to two digits: 65 left shows as 1:05. The count drops before the
    // wait, so AfterTick sees 0 once 0:01 has been shown for its second.
    if (Text* clock = timeLeftTxt.get()) clock->set_text(fmt::format("{}:{:02}", minute, second));
    --timeLeft;
    co_await Seconds(1);
    AfterTick();
  }
}

void MiniGameFrame::RecordWin(const char* key, const char* next_level) {
  MyUtils::SetBool(key, true);
  AddLevelPlayed();  // every win counts, replays too, up to the cap
  StaticVariables::NextLevel = next_level;
  successFlag = true;
  SoundController::Do(Sound::PlayGoodJobSound);
}

void MiniGameFrame::OfferInterstitial() {
  if (!RAReviderir::IsInterstitialReady()) return;
  // The advert may end after this game is gone, so the callback holds a Ref and tests it instead
  // of using a bare this.
  Ref<MiniGameFrame> self(this);
  RAReviderir::ShowInterstitial("default", [self](bool shown) {
    if (self) self->GoToNextLevel(shown);
  });
}

void MiniGameFrame::PopIn(Object& panel) {
  // The animation and the confetti are each optional; the sound plays either way.
  if (auto* animation = panel.Get<PanelAnimation>()) animation->AnimatePanel();
  if (Object* confetti = panel.FindChild("Confetti"))
    if (auto* particles = confetti->Get<ParticleSystem>()) particles->Play();
  SoundController::Do(Sound::PlayPopupWooshSound);
}

void MiniGameFrame::RestartLevel() {
  Exit::stopAtLoading = true;
  engine().LoadScene(engine().scene_name());
}

void MiniGameFrame::GameOverOk() {
  Exit::stopAtLoading = true;
  engine().LoadScene(successFlag ? "LoadingScene" : "SelectionScreen");
}

void MiniGameFrame::GoToNextLevel(bool /*shown*/) {}

}  // namespace sw
