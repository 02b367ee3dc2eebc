#pragma once
// The speed-up power: a rewarded ad runs the game faster for a while; and the queue of
// collected power-ups.

#include <cstdint>
#include <deque>
#include <string>

#include "engine/button.h"
#include "engine/component.h"
#include "services/publisher/singletons.h"

namespace sw {

/// Runs the game at `Speed` for `SpeedTime` seconds of game time after a watched ad; it lives
/// for the whole run, so a speed-up carries on counting across scenes.
class SpeedUp : public Component {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): the name its callers use
  static inline Ref<SpeedUp> Instance;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  void GetSpeedUp();
  void GoToNextLevel(bool reward);
  void SetSpeed(int value);

  int Speed = 2;
  float SpeedTime = 30;
  float Count = 0;
  bool Use = false;

 private:
  static void ShowButton(bool shown);
};

/// The speed button on a level's screen, shown only when the offer is switched on and no
/// speed-up is running.
class CanvasSpeedUp : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  Ref<Button> SpeedBtn;
};

/// The power-ups collected in this run, with a short log of the latest ones.
class PowerUpManager : public Singleton<PowerUpManager> {
 public:
  void Add(const Ref<Object>& power_up);

  std::deque<Ref<Object>> powerUps;
  std::deque<Ref<Object>> powerUpsLogs;
  std::uint16_t powerUpLogLimit = 3;
};

}  // namespace sw
