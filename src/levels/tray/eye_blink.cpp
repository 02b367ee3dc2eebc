/*
 * Blinks an eyelid overlay by swapping its sprite, in one class on a SpriteRenderer and in the
 * other on an Image. A repeating timer calls eyeCloseAnimation, which runs the short EyesAnim
 * routine that shows the overlay and hides it again. StopEyeAnim ends both timer and routine, then
 * leaves the overlay showing.
 */
#include "levels/tray/eye_blink.h"

#include "engine/engine.h"

namespace sw {

void CharEye_SP::Describe(Fields& fields) {
  fields.Required("eyes", eyes);
  fields.Method("StopEyeAnim", &CharEye_SP::StopEyeAnim);
}

void CharEye_SP::Awake() {
  eyeCloseImg.Reset(object().Get<SpriteRenderer>());
  Every(0.5f, 2.f, &CharEye_SP::eyeCloseAnimation);
}

void CharEye_SP::OnEnable() {
  if (calledOnce) return;
  calledOnce = true;
  EyeAnimStart();
}

// A second registration at the same times fires in the same frames: the blink looks the same.
void CharEye_SP::EyeAnimStart() { Every(0.5f, 2.f, &CharEye_SP::eyeCloseAnimation); }

void CharEye_SP::OnDisable() {
  CancelAll();
  StopAll();
}

void CharEye_SP::eyeCloseAnimation() {
  Stop(&CharEye_SP::EyesAnim);  // both registrations fire together: one blink at a time
  Run(&CharEye_SP::EyesAnim);
}

Routine CharEye_SP::EyesAnim() {
  eyeCloseImg->set_enabled(true);
  const int n = static_cast<int>(eyes.size());
  for (int step = 0; step < 2 * n; ++step) {
    // The second half of the steps walks the pictures backwards. With three pictures the frames
    // are 0, 1, 2, 2, 1, 0: step 3 gives 6 - 1 - 3 = 2. At 0.05 s each, that blink lasts 0.3 s.
    const int frame = step < n ? step : 2 * n - 1 - step;
    eyeCloseImg->sprite = eyes[frame];
    co_await Seconds(0.05f);
  }
  eyeCloseImg->set_enabled(false);
}

void CharEye_SP::StopEyeAnim() {
  CancelAll();
  StopAll();
  // StopAll can break a blink off at any frame, even with the overlay hidden, so picture and
  // visibility are both set afresh.
  if (!eyes.empty()) eyeCloseImg->sprite = eyes.front();
  eyeCloseImg->set_enabled(true);
}

void CharEye_Can::Describe(Fields& fields) {
  fields.Required("eyesLocation", eyesLocation);
  fields.Method("StopEyeAnim", &CharEye_Can::StopEyeAnim);
}

void CharEye_Can::Awake() {
  eyeCloseImg.Reset(object().Get<Image>());
  Every(0.5f, 3.f, &CharEye_Can::eyeCloseAnimation);
}

void CharEye_Can::OnDisable() {
  CancelAll();
  StopAll();
}

Sprite CharEye_Can::ClosedPicture() { return engine().assets().LoadSprite(eyesLocation + "1"); }

void CharEye_Can::eyeCloseAnimation() { Run(&CharEye_Can::EyesAnim); }

Routine CharEye_Can::EyesAnim() {
  eyeCloseImg->sprite = ClosedPicture();
  eyeCloseImg->set_enabled(true);
  co_await Seconds(0.05f);
  eyeCloseImg->sprite = ClosedPicture();
  co_await Seconds(0.05f);
  eyeCloseImg->set_enabled(false);
}

void CharEye_Can::StopEyeAnim() {
  CancelAll();
  StopAll();
  eyeCloseImg->sprite = ClosedPicture();
  eyeCloseImg->set_enabled(true);
}

}  // namespace sw
