/*
 * Blinks the siren lights with repeating timers that start one coroutine per blink, dims the
 * first-launch screen, and adds two small helpers. A blink lasts as long as its timer's interval,
 * so the durations in both places have to change together.
 */
#include "shell/ambulance_lights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/tween.h"
#include "shell/level_flow.h"

namespace sw {

void AmbulanceLights::Describe(Fields& fields) {
  fields.Optional("delay", delay);
  fields.Method("LightAnimation", &AmbulanceLights::LightAnimation);
}

void AmbulanceLights::Start() {
  lights.Reset(object().Get<Image>());
  // 0.6 s is the 0.3 s of dimming plus the 0.3 s of brightening in LightAnimation_E; a shorter
  // interval would start a blink before the last one ends.
  Every(delay, 0.6f, &AmbulanceLights::LightAnimation);
}

void AmbulanceLights::LightAnimation() { Run(&AmbulanceLights::LightAnimation_E); }

Routine AmbulanceLights::LightAnimation_E() {
  if (lights) lights->CrossFadeAlpha(0, 0.3f, false);
  co_await Seconds(0.3f);
  // Tested again because the image can go away during the wait.
  if (lights) lights->CrossFadeAlpha(1, 0.3f, false);
}

void AmbulanceScript::Describe(Fields& fields) {
  fields.Method("StartLights", &AmbulanceScript::StartLights);
}

void AmbulanceScript::Start() {
  if (Object* red = object().child(0)) RedLight.Reset(red->Get<Image>());
  if (Object* blue = object().child(1)) BlueLight.Reset(blue->Get<Image>());
  if (!RedLight || !BlueLight) return;  // a picture without its two lights stays dark
  FadeIn(*RedLight);
  FadeIn(*BlueLight);
  Every(0.1f, 1.f, &AmbulanceScript::StartLights);
}

void AmbulanceScript::StartLights() { Run(&AmbulanceScript::LightsBlink); }

void AmbulanceScript::FadeIn(Image& img) { img.CrossFadeAlpha(0, 0.25f, true); }
void AmbulanceScript::FadeOut(Image& img) { img.CrossFadeAlpha(1, 0.25f, true); }

Routine AmbulanceScript::LightsBlink() {
  // Two lights with two waits of 0.25 s each fill the 1 s interval set in Start: red on, red off,
  // blue on, blue off.
  for (Ref<Image>* light : {&RedLight, &BlueLight}) {
    if (*light) FadeOut(**light);
    co_await Seconds(0.25f);
    if (*light) FadeIn(**light);
    co_await Seconds(0.25f);
  }
}

void DemoFade::Start() {
  if (!StaticVariables::firstLaunch) {
    object().SetActive(false);
    return;
  }
  // Cleared at once, so the dimmer hides itself if the scene starts again in the same run.
  StaticVariables::firstLaunch = false;
  DoFade(object(), 0.76f, 0.5f).SetDelay(3).SetEase(Ease::kInOutSine);
}

Vec3 Vector3Utils::Add(std::span<const Vec3> vectors) {
  Vec3 sum{0, 0, 0};
  for (const Vec3& v : vectors) sum = Vec3{sum.x + v.x, sum.y + v.y, sum.z + v.z};
  return sum;
}

std::string ColorUtils::FromColor(Color color) {
  auto byte = [](float channel) {
    // Clamping keeps each channel to the two digits `text` has room for: 2.0 would give 510, which
    // is 1FE. {1, 0.5, 0} becomes "FF8000", as 127.5 rounds to 128.
    return static_cast<unsigned>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
  };
  char text[7];
  std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

}  // namespace sw
