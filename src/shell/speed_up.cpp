/*
 * Speeds the game up after a rewarded ad and counts the time down until normal speed returns.
 * GetSpeedUp shows the ad, its callback leads to GoToNextLevel, and Update ends the speed-up.
 * CanvasSpeedUp wires a level's button to the one SpeedUp kept across scenes, and both sides show
 * or hide that button.
 */
#include "shell/speed_up.h"

#include "engine/engine.h"
#include "services/publisher/ads.h"
#include "services/remote_config.h"

namespace sw {

void SpeedUp::Describe(Fields& fields) {
  fields.Optional("Speed", Speed);
  fields.Optional("SpeedTime", SpeedTime);
  fields.Method("GetSpeedUp", &SpeedUp::GetSpeedUp);
  fields.Method("SetSpeed", &SpeedUp::SetSpeed);
}

void SpeedUp::Awake() {
  if (Instance && Instance.get() != this) {
    engine().Destroy(object());
    return;
  }
  Instance.Reset(this);
  engine().KeepOnLoad(object());
}

void SpeedUp::GetSpeedUp() {
  if (!RAReviderir::IsRewardedReady()) return;
  Ref<SpeedUp> self(this);
  // The ad may end after this component is gone, so the callback holds a Ref and tests it first.
  RAReviderir::ShowRewarded(
      [self](bool reward) {
        if (self) self->GoToNextLevel(reward);
      },
      "default");
}

void SpeedUp::GoToNextLevel(bool reward) {
  if (!reward) return;
  engine().time().scale = static_cast<float>(Speed);
  Use = true;
  // The time is set, not added: a second reward with 10 seconds left gives SpeedTime again, not
  // SpeedTime plus 10.
  Count = SpeedTime;
  ShowButton(false);
}

void SpeedUp::Update() {
  if (!Use) return;
  if (Count > 0) {
    Count -= engine().time().delta;
    return;
  }
  ShowButton(true);
  Use = false;
  // A game frozen by a popup stays frozen: its popup gives the time back when it closes.
  if (engine().time().scale != 0) engine().time().scale = 1;
}

void SpeedUp::SetSpeed(int value) { engine().time().scale = static_cast<float>(value); }

void SpeedUp::ShowButton(bool shown) {
  // The button belongs to the current scene, so it is looked up at each call; a scene without one
  // is left alone.
  if (auto* canvas = Engine::current().FindObjectOfType<CanvasSpeedUp>())
    if (canvas->SpeedBtn) canvas->SpeedBtn->object().SetActive(shown);
}

void CanvasSpeedUp::Describe(Fields& fields) { fields.Required("SpeedBtn", SpeedBtn); }

void CanvasSpeedUp::Start() {
  const ExampleRemoteConfigABtests* rc = ExampleRemoteConfigABtests::_instance.get();
  SpeedUp* holder = SpeedUp::Instance.get();
  if (!rc || !rc->UseSpeed || !holder) {
    SpeedBtn->object().SetActive(false);
    return;
  }
  Ref<SpeedUp> speed_up(holder);
  SpeedBtn->AddListener([speed_up] {
    if (speed_up) speed_up->GetSpeedUp();
  });
  // In a scene entered during a speed-up the button starts hidden, and SpeedUp::Update shows it
  // when the count ends.
  SpeedBtn->object().SetActive(!holder->Use);
}

void PowerUpManager::Add(const Ref<Object>& power_up) {
  powerUps.push_back(power_up);
  powerUpsLogs.push_back(power_up);
  // Only the log is trimmed, oldest first: with a limit of 3, a fourth entry pushes out the first.
  // powerUps keeps them all.
  while (powerUpsLogs.size() > powerUpLogLimit) {
    const Ref<Object> oldest = powerUpsLogs.front();
    powerUpsLogs.pop_front();
    if (!oldest) break;
  }
}

}  // namespace sw
