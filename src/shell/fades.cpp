/*
 * Covers scene changes by fading a full-screen image to black and back. The first Fade to wake
 * becomes the shared instance, and its Start clears the screen through ScreenLoad. Sequences that
 * end clear also switch the image off, so FadeIn and FadeInFadeOut enable it before they fade.
 * FadeSP works on a sprite with two tweens instead and leaves it enabled at zero alpha.
 */
#include "shell/fades.h"

#include "engine/engine.h"
#include "engine/tween.h"

namespace sw {

void Fade::Describe(Fields& fields) {
  fields.Optional("delayFadeInStart", delayFadeInStart);
  fields.Method("ScreenLoad", &Fade::ScreenLoad);
  fields.Method("FadeIn", &Fade::FadeIn);
  fields.Method("FadeOut", &Fade::FadeOut);
  fields.Method("FadeInFadeOut", &Fade::FadeInFadeOut);
}

void Fade::Awake() {
  if (!_Fade) {
    // Only a Fade without a parent is marked to survive scene loads.
    if (!object().parent()) engine().KeepOnLoad(object());
    _Fade.Reset(this);
  } else if (_Fade.get() != this) {
    engine().DestroyImmediate(object());
  }
}

void Fade::Start() {
  imgOfFade.Reset(object().Get<Image>());
  imgOfFade->set_enabled(true);
  if (delayFadeInStart) {
    After(1.f, &Fade::ScreenLoad);
  } else {
    ScreenLoad();
  }
}

// The cross-fades run on real time, so they work while the game is frozen; the waits do not.
void Fade::Show(float from, float to, float seconds) {
  imgOfFade->CrossFadeAlpha(from, 0, true);
  imgOfFade->CrossFadeAlpha(to, seconds, true);
}

void Fade::SwitchOff() { imgOfFade->set_enabled(false); }

void Fade::ScreenLoad() {
  Show(1, 0, 2);
  After(2.f, &Fade::SwitchOff);
}

void Fade::FadeIn() {
  imgOfFade->set_enabled(true);
  Show(0, 1, 1);
}

void Fade::FadeOut() {
  Show(1, 0, 1);
  After(1.f, &Fade::SwitchOff);
}

void Fade::FadeInFadeOut() {
  imgOfFade->set_enabled(true);
  Run(&Fade::Blackout);
}

// Black is reached at 0.5 s, the way back runs from 0.6 to 1.1 s, and the image goes off at 1.6 s.
// A FadeIn started before that would be cut short by the SwitchOff.
Routine Fade::Blackout() {
  Show(0, 1, 0.5f);
  co_await Seconds(0.6f);
  imgOfFade->CrossFadeAlpha(0, 0.5f, true);
  co_await Seconds(1);
  SwitchOff();
}

void FadeSP::Start() {
  _fade.Reset(this);
  imgOfFade.Reset(object().Get<SpriteRenderer>());
  imgOfFade->set_enabled(true);
  FadeTo(object(), {.alpha = 0, .time = 1, .local = true});
}

void FadeSP::FadeInFadeOut() {
  imgOfFade->set_enabled(true);
  FadeTo(object(), {.alpha = 1, .time = 1, .local = true});
  FadeTo(object(), {.alpha = 0, .time = 1, .delay = 1.2f, .local = true});
}

}  // namespace sw
