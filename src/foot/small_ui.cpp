/*
 * Runs small screen effects, each on its own component with no state shared between them. The lock
 * reads its saved flag as it starts, while the letters and the eyes run endless routines paced by
 * their waits. The bar works frame by frame instead: a caller sets the target, and each Update
 * closes part of the gap.
 */
#include "foot/small_ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "foot/foot_prefs.h"

namespace sw::foot {
namespace {
// The move is stopped before the position is set, or a late step of it could overwrite the final
// place.
void Arrive(Object& letter, Vec3 at) {
  StopTweens(letter, TweenKind::kMove);
  letter.local_position = at;
}
}  // namespace

void KeyToCheck::Describe(Fields& fields) {
  fields.Required("videoLockIcon", videoLockIcon);
  fields.Required("keyToCheck", keyToCheck);
  fields.Optional("isRewarded", isRewarded);
  fields.Optional("thisButton", thisButton);
  fields.Optional("notRewardedPopUp", notRewardedPopUp);
  fields.Optional("trans", trans);
  fields.Method("KeyCheck", &KeyToCheck::KeyCheck);
}

void KeyToCheck::Start() {
  // The icon is only switched off here, so the scene has to begin with it shown.
  if (Prefs::GetBool(keyToCheck)) videoLockIcon->SetActive(false);
}

void KeyToCheck::KeyCheck() {
  if (!Prefs::GetBool(keyToCheck)) Run(&KeyToCheck::Wait);
}

Routine KeyToCheck::Wait() { co_await Seconds(1); }

void LettersAnimation::Describe(Fields& fields) {
  fields.Required("letters", letters);
  fields.Method("playAnimationStart", &LettersAnimation::playAnimationStart);
}

void LettersAnimation::Start() {
  src.Reset(object().Get<AudioSource>());
  Run(&LettersAnimation::Repeat);
}

// The hops start after a second and then come every 2.2 s, whether or not the last one is over.
Routine LettersAnimation::Repeat() {
  co_await Seconds(1);
  for (;;) {
    playAnimationStart();
    co_await Seconds(2.2f);
  }
}

void LettersAnimation::playAnimationStart() { Run(&LettersAnimation::playAnimation); }

// A letter takes at least 0.05 + 0.01 + 0.05 = 0.11 s, so ten letters with the 0.1 s lead need
// about 1.2 s of the 2.2 s between rounds. An empty entry is skipped and takes no time.
Routine LettersAnimation::playAnimation() {
  co_await Seconds(0.1f);
  if (AudioSource* hop = src.get()) hop->Play();
  for (const Ref<Object>& ref : letters) {
    Object* letter = ref.get();
    if (!letter) continue;
    const Vec3 at = letter->local_position;
    const Vec3 up{at.x, at.y + 12, at.z};
    MoveTo(*letter, {.position = up, .time = 0.05f, .ease = Ease::kLinear, .local = true});
    co_await Seconds(0.05f);
    // Its time is up: the hop ends at its top even if the last frame fell after the wait.
    Arrive(*letter, up);
    co_await Seconds(0.01f);
    // The landing is at local y 0, not at the height read before the hop: a letter at y 3 rises to
    // 15 and comes down to 0.
    const Vec3 down{up.x, 0, up.z};
    MoveTo(*letter, {.position = down, .time = 0.05f, .ease = Ease::kLinear, .local = true});
    co_await Seconds(0.05f);
    Arrive(*letter, down);
  }
}

void EyeBlinkCanvas::Start() {
  imgOfEyeBlink.Reset(object().Get<Image>());
  Run(&EyeBlinkCanvas::Blink);
  isFirstTimeRunningScript = false;
}

void EyeBlinkCanvas::OnEnable() {
  // An enable that comes before Start is ignored, as Start begins the loop itself and two loops
  // would fight over the image.
  if (!isFirstTimeRunningScript) Run(&EyeBlinkCanvas::Blink);
}

Routine EyeBlinkCanvas::Blink() {
  for (;;) {
    ran = Random::Range(1, 3);
    if (Image* shut = imgOfEyeBlink.get()) shut->set_enabled(true);
    co_await Seconds(0.1f);
    if (Image* shut = imgOfEyeBlink.get()) shut->set_enabled(false);
    co_await Seconds(0.1f);
    // With ran at 1 the eyes are shut for 0.1 s, then open for 1.1 s.
    co_await Seconds(static_cast<float>(ran));
  }
}

void ProgressBar_Foot::Describe(Fields& fields) {
  fields.Required("progressBarFill", progressBarFill);
  fields.Optional("useScale", useScale);
}

void ProgressBar_Foot::Awake() { pbTransform.Reset(&progressBarFill->object()); }

void ProgressBar_Foot::Update() {
  // The share of the gap closed grows with the frame's length: 0.02 s gives 0.2, while 0.25 s
  // would give 2.5 and is capped at 1, so a slow frame lands on the target instead of passing it.
  const float t = std::min(10 * engine().time().delta, 1.f);
  if (useScale) {
    Object& fill = *pbTransform;
    fill.local_scale.y += (fillValue - fill.local_scale.y) * t;
  } else {
    Image& fill = *progressBarFill;
    fill.set_fill_amount(fill.fill_amount() + (fillValue - fill.fill_amount()) * t);
  }
}

void Stop::Start() { Run(&Stop::Idle); }

Routine Stop::Idle() {
  for (;;) co_await Seconds(3);
}

}  // namespace sw::foot
