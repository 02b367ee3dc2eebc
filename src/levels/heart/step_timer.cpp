/*
 * Counts the operation's time down once a second and opens a panel at zero. BringBar slides the
 * bar in and leads to Timer, which sets TimerStart repeating, and BarBack calls both off. From the
 * time-up panel the player either gets a fresh clock through Unlock_E and UpgradeTimer, or
 * declines through ClickCancel, which has Gameover show its own panel with the way home or a
 * restart.
 */
#include "levels/heart/step_timer.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/heart/portrait_sound_controller.h"
#include "shell/back_key.h"
#include "shell/fades.h"

namespace sw {

void Gameover::Describe(Fields& fields) {
  fields.Required("pop", pop);
  fields.Required("home", home);
  fields.Method("ShowPopup", &Gameover::ShowPopup);
  fields.Method("HomeClick", &Gameover::HomeClick);
  fields.Method("Restart", &Gameover::Restart);
  fields.Method("ClosePopup", &Gameover::ClosePopup);
}

void Gameover::Awake() {
  bg_img.Reset(object().Get<Image>());
  if (bg_img) bg_img->CrossFadeAlpha(0, 0, true);
}

void Gameover::Start() { _sc.Reset(engine().FindObjectOfType<SoundController_Portrait2D>()); }

void Gameover::ShowPopup() {
  if (_sc) _sc->Run(PortraitSound::PlayAlarm);
  home->SetActive(true);
  Run(&Gameover::Blink);
  ScaleTo(*pop, {.scale = Vec3{1, 1, 1}, .time = 0.3f, .ease = Ease::kOutBack, .local = true});
}

// The alarm light blinks until the player leaves the panel.
Routine Gameover::Blink() {
  if (!bg_img) co_return;
  bg_img->set_enabled(true);
  // The loop has no end of its own; StopAll in HomeClick ends it before the way home begins.
  for (;;) {
    co_await Seconds(0.2f);
    bg_img->CrossFadeAlpha(1, 0.15f, true);
    co_await Seconds(0.2f);
    bg_img->CrossFadeAlpha(0, 0.15f, true);
  }
}

void Gameover::HomeClick() {
  // A second tap starts the fade again, and the level list follows the last one.
  StopAll();
  Run(&Gameover::GoHome);
}

Routine Gameover::GoHome() {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  // The scene stays for 0.7 s while the fade runs, and a tap within that time starts the wait
  // anew.
  co_await Seconds(0.7f);
  Exit::stopAtLoading = true;
  engine().LoadScene("SelectionScreen");
}

void Gameover::Restart() {
  Exit::stopAtLoading = true;
  engine().LoadScene(std::string(engine().scene_name()));
}

void Gameover::ClosePopup() {
  ScaleTo(*pop, {.scale = Vec3{0, 0, 0}, .time = 0.3f, .ease = Ease::kInBack, .local = true});
}

void GpTimer::Describe(Fields& fields) {
  fields.Required("GameOverPanel", GameOverPanel);
  fields.Required("_gameover", _gameover);
  fields.Method("BringBar", &GpTimer::BringBar);
  fields.Method("BarBack", &GpTimer::BarBack);
  fields.Method("Timer", &GpTimer::Timer);
  fields.Method("TimerStart", &GpTimer::TimerStart);
  fields.Method("ClickCancel", &GpTimer::ClickCancel);
  fields.Method("RewardCallBackTimeIncrease", &GpTimer::RewardCallBackTimeIncrease);
  fields.Method("RewardedVideoComplete", &GpTimer::RewardedVideoComplete);
  fields.Method("SetTotalTime", &GpTimer::SetTotalTime);
}

void GpTimer::Awake() {
  upgradeValue = 60;
  // The order of the children matters: the first carries the bar's image and the second the text.
  if (Object* fill = object().child(0)) bar.Reset(fill->Get<Image>());
  if (Object* text = object().child(1)) timerText.Reset(text->Get<Text>());
  DisplayTime(static_cast<float>(totalTime));
  totalTime = 200;
  timer = 200;
}

void GpTimer::BringBar() {
  MoveTo(object(),
         {.position = Vec3{0, 0, 0}, .time = 0.2f, .ease = Ease::kOutBack, .local = true});
  // The first second is taken about 2.1 s after the bar sets off: 2 s here and 0.1 s in Timer.
  After(2, &GpTimer::Timer);
}

// One clock at a time, however often it is started.
void GpTimer::Timer() {
  Cancel(&GpTimer::TimerStart);
  Every(0.1f, 1, &GpTimer::TimerStart);
}

void GpTimer::TimerStart() {
  // The tick that brings timer to 0 still shows it, and the next one opens the panel, so 00 : 00
  // stands for a second.
  if (timer >= 1) {
    timer -= 1;
    DisplayTime(static_cast<float>(timer));
    // Each second takes an equal share of the bar: with totalTime 200 a tick takes 0.005, and a
    // full bar is empty after 200 ticks. totalTime must not be 0 while the clock runs.
    if (bar) bar->set_fill_amount(bar->fill_amount() - 1.f / static_cast<float>(totalTime));
    return;
  }
  // The repeating call ends itself here, so the panel is opened once and not every second.
  Cancel(&GpTimer::TimerStart);
  ScaleTo(*GameOverPanel,
          {.scale = Vec3{1, 1, 1}, .time = 0.2f, .ease = Ease::kOutBack, .local = true});
}

void GpTimer::BarBack() {
  // A clock still about to start is called off too, so a won scene never shows the time-up panel.
  Cancel(&GpTimer::Timer);
  Cancel(&GpTimer::TimerStart);
  MoveTo(object(), {.position = Vec3{0, 200, 0},
                    .time = 0.2f,
                    .delay = 0.5f,
                    .ease = Ease::kInBack,
                    .local = true});
}

void GpTimer::RewardCallBackTimeIncrease() { Run(&GpTimer::Unlock_E); }
void GpTimer::RewardedVideoComplete() { Run(&GpTimer::Unlock_E); }

// Both reward callbacks end here; the clock is renewed first and the panel shrinks while it waits
// to start.
Routine GpTimer::Unlock_E() {
  co_await Seconds(0.5f);
  UpgradeTimer();
  ScaleTo(*GameOverPanel,
          {.scale = Vec3{0, 0, 0}, .time = 0.2f, .ease = Ease::kInBack, .local = true});
}

// The time granted replaces the old time and is not added to it: with 60 the text shows 01 : 00,
// the bar is full and a tick takes 1/60 of it. Calling off both pending calls first keeps a second
// reward from leaving an older clock running.
void GpTimer::UpgradeTimer() {
  Cancel(&GpTimer::Timer);
  Cancel(&GpTimer::TimerStart);
  totalTime = upgradeValue;
  DisplayTime(static_cast<float>(totalTime));
  timer = totalTime;
  if (bar) bar->set_fill_amount(1);
  After(1, &GpTimer::Timer);
}

void GpTimer::ClickCancel() {
  ScaleTo(*GameOverPanel,
          {.scale = Vec3{0, 0, 0}, .time = 0.2f, .ease = Ease::kInBack, .local = true});
  if (Gameover* over = _gameover.get()) {
    // Two quick taps still show the game-over panel once.
    over->Cancel(&Gameover::ShowPopup);
    // The delay matches the 0.2 s in which the time-up panel shrinks, so one panel follows the
    // other.
    over->After(0.2f, &Gameover::ShowPopup);
  }
}

// Whole hours are dropped: 200 shows 03 : 20, and 3600 would show 00 : 00.
void GpTimer::DisplayTime(float seconds) {
  const int whole = static_cast<int>(seconds);
  const int minutes = (whole % 3600) / 60;
  if (timerText) timerText->set_text(fmt::format("{:02} : {:02}", minutes, whole % 60));
}

// Sets the numbers alone; the text follows at the next tick.
void GpTimer::SetTotalTime() {
  totalTime = 200;
  timer = 200;
}

}  // namespace sw
