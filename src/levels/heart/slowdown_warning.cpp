/*
 * ShowPopup sounds the alarm, pops the words in and runs BG_Blink, which flashes the background
 * and calls ClosePopup itself at the end, so a caller needs no second call. Awake makes the
 * background clear at once, so nothing shows before the first blink.
 */
#include "levels/heart/slowdown_warning.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/heart/portrait_sound_controller.h"

namespace sw {

void SP_Slowdown::Describe(Fields& fields) {
  fields.Method("ShowPopup", &SP_Slowdown::ShowPopup);
  fields.Method("ClosePopup", &SP_Slowdown::ClosePopup);
}

void SP_Slowdown::Awake() {
  bg_img.Reset(object().Get<Image>());
  text.Reset(object().child(0));
  if (bg_img) bg_img->CrossFadeAlpha(0, 0, true);
}

void SP_Slowdown::Start() { _sc.Reset(engine().FindObjectOfType<SoundController_Portrait2D>()); }

// Each fault gets its own blinking, even over one still running.
void SP_Slowdown::ShowPopup() {
  if (_sc) _sc->Run(PortraitSound::PlayAlarm);
  Run(&SP_Slowdown::BG_Blink);
  if (text)
    ScaleTo(*text, {.scale = Vec3{1, 1, 1}, .time = 0.3f, .ease = Ease::kOutBack, .local = true});
}

void SP_Slowdown::ClosePopup() {
  if (text)
    ScaleTo(*text, {.scale = Vec3{0, 0, 0}, .time = 0.3f, .ease = Ease::kInBack, .local = true});
}

Routine SP_Slowdown::BG_Blink() {
  if (!bg_img) co_return;
  bg_img->set_enabled(true);
  for (int blinks = 0; blinks < 4; ++blinks) {
    co_await Seconds(0.2f);
    bg_img->CrossFadeAlpha(1, 0.15f, true);
    co_await Seconds(0.2f);
    bg_img->CrossFadeAlpha(0, 0.15f, true);
  }
  // The last fade out takes 0.15 s, and switching the image off sooner would cut it short; with
  // four rounds of 0.4 s the warning lasts about 1.8 s.
  co_await Seconds(0.16f);
  bg_img->set_enabled(false);
  ClosePopup();
}

}  // namespace sw
