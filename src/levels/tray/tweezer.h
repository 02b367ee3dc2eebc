#pragma once
// The tweezer that lifts things out of a wound one at a time and carries each to a hand tray
// that slides in for it; after the second it goes home.

#include <string_view>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/landing_tool.h"

namespace sw {

class Stomach_HandTray;

/// The tweezer: dragged onto a thing, it closes on it and follows the finger until the hand tray
/// has it; then it can take the next one.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_Tweezer : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  Routine TweezerBack();

  /// It holds a thing, or is between two, and follows the finger without a press.
  bool isCollided = false;

 private:
  void PickUp(Collider& item, std::string_view first_kind);
  /// Its tips: off while it carries something, and for a moment after it let go.
  Collider* PickArea() const;

  Ref<SpriteRenderer> tweezer_open;
  Ref<Stomach_HandTray> _tray;
  Ref<Object> moving_tool;
  Ref<Object> forParticles;
};

/// The hand tray: slides in when the tweezer holds something, takes it, and slides away again.
class Stomach_HandTray : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  void BringTray();
  void TrayBack();
  void EnableTweezer();

  int tweezed = 0;

 private:
  Ref<Object> tweezer;
  Ref<Stomach_Tweezer> _tweezer;
  /// Shown while it waits for a thing, hidden once it has it.
  Ref<Object> marker;
};

}  // namespace sw
