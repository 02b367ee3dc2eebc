#pragma once
// Small pieces of the clinic's screens: a lock that opens with a saved flag, a hopping title, a
// patient's blinking eyes, and the bar that fills as a spot is cleaned.

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/component.h"
#include "engine/image.h"

namespace sw::foot {

/// A lock on a button that is gone once its saved flag is set.
class KeyToCheck : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void KeyCheck();

 private:
  Routine Wait();

  Ref<Object> videoLockIcon;
  std::string keyToCheck;
  bool isRewarded = false;
  Ref<Button> thisButton;
  Ref<Object> notRewardedPopUp;
  Ref<Object> trans;
};

/// A title whose letters hop one after another, every 2.2 s.
class LettersAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void playAnimationStart();

 private:
  Routine Repeat();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine playAnimation();

  std::vector<Ref<Object>> letters;
  Ref<AudioSource> src;
};

/// A patient's eyes on the interface that close for a moment every second or two.
class EyeBlinkCanvas : public Component {
 public:
  void Start() override;
  void OnEnable() override;

 private:
  Routine Blink();

  Ref<Image> imgOfEyeBlink;
  int ran = 1;
  bool isFirstTimeRunningScript = true;
};

/// The bar that fills up as the player cleans a spot, gliding towards its target.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class ProgressBar_Foot : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  // NOLINTNEXTLINE(readability-identifier-naming)
  void UpdateBarFill(float newValue) { fillValue = newValue; }
  float target() const { return fillValue; }

 private:
  Ref<Image> progressBarFill;
  bool useScale = true;
  float fillValue = 0;
  Ref<Object> pbTransform;
};

/// Keeps a wait running until the secondary button is pressed; a leftover with nothing to show.
class Stop : public Component {
 public:
  void Start() override;

 private:
  Routine Idle();
};

/// A placeholder the scenes may carry; it does nothing.
class AjeebScript : public Component {};

}  // namespace sw::foot
