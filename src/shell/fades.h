#pragma once
// Full-screen blackouts: `Fade` over the interface (one for the whole game) and `FadeSP` over
// the sprites of a level.

#include "engine/component.h"
#include "engine/image.h"
#include "engine/sprite_renderer.h"

namespace sw {

class Fade : public Component {
 public:
  // The name the level managers use.
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline Ref<Fade> _Fade;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;

  void ScreenLoad();
  /// To black in 1 s; stays black.
  void FadeIn();
  /// From black in 1 s, then the image is switched off.
  void FadeOut();
  /// 0.5 s to black, a short hold, 0.5 s back.
  void FadeInFadeOut();

 private:
  Routine Blackout();
  void SwitchOff();
  void Show(float from, float to, float seconds);

  Ref<Image> imgOfFade;
  bool delayFadeInStart = false;
};

class FadeSP : public Component {
 public:
  // The name the level managers use.
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline Ref<FadeSP> _fade;

  void Start() override;
  /// Black from about 1 s to 1.2 s after the call, clear at 2.2 s.
  void FadeInFadeOut();

 private:
  Ref<SpriteRenderer> imgOfFade;
};

}  // namespace sw
