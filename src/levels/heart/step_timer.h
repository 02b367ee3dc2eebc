#pragma once
// The operation's clock: a bar slides in, counts down, and at zero asks whether the player wants
// more time or gives up; giving up shows the game-over panel with home and play again.

#include <string>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"

namespace sw {

class SoundController_Portrait2D;

class Gameover : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;

  void ShowPopup();
  void HomeClick();
  void Restart();
  void ClosePopup();

 private:
  Routine Blink();
  Routine GoHome();

  Ref<Object> pop;
  Ref<Object> home;
  Ref<Image> bg_img;
  Ref<SoundController_Portrait2D> _sc;
};

class GpTimer : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

  void BringBar();
  void BarBack();
  void Timer();
  void TimerStart();
  void ClickCancel();
  void RewardCallBackTimeIncrease();
  void RewardedVideoComplete();
  void UpgradeTimer();
  void DisplayTime(float seconds);
  void SetTotalTime();

  int TotalTime() const { return totalTime; }
  void TotalTime(int seconds) { totalTime = seconds; }
  int UpgradeValue() const { return upgradeValue; }
  void UpgradeValue(int seconds) { upgradeValue = seconds; }
  int timer = 0;

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine Unlock_E();

  Ref<Image> bar;
  Ref<Text> timerText;
  Ref<Object> GameOverPanel;
  Ref<Gameover> _gameover;
  int totalTime = 0;
  int upgradeValue = 60;
};

}  // namespace sw
