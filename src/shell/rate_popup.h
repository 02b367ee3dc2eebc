#pragma once
// The panel that asks the player to rate the game, until the player has chosen to.

#include "engine/component.h"

namespace sw {

/// Slides up to ask for a rating; once the player rates, it never asks again.
class RatePopup : public Component {
 public:
  // The name its callers use.
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline Ref<RatePopup> _instance;

  void Describe(Fields& fields) override;
  void Awake() override;
  void ShowRatePopup();
  void RateNow();
  void RateLater();

 private:
  void SlideOut();
};

}  // namespace sw
