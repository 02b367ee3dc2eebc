/*
 * Moves the bottle's cap between bottle and tray, and counts cotton contacts until the stain goes.
 * The cap is re-parented at the press and at the return, so it stays behind while the bottle is
 * dragged. The cotton's last contact locks it and starts a routine that fades the stain, sends the
 * cotton home and hands back.
 */
#include "levels/surgery/tools/disinfectant.h"

#include "engine/image.h"
#include "engine/tween.h"
#include "levels/surgery/tools/tool_parts.h"
#include "shell/sound_controller.h"

namespace sw {

using tool_parts::SetImage;

// ---- bottle ----

void CappedBottle::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("medicinePartices", medicinePartices);
}

void CappedBottle::Start() {
  CanvasTool::Start();
  cap.Reset(object().child(1));
}

void CappedBottle::OnLifted() {
  if (!cap) return;
  // The cap waits on the tray while the bottle is away.
  cap->SetParent(bottom_tray.get());
  SetImage(cap.get(), true);
  MoveTo(*cap, {.position = Vec3{-170, -10, 0}, .time = 0.25f, .local = true});
}

void CappedBottle::OnPutBack() { PutCap(false); }

void CappedBottle::OnImagesBack() { SetImage(cap.get(), false); }

void CappedBottle::PutCap(bool turn) {
  if (!cap) return;
  cap->SetParent(&object());
  MoveTo(*cap, {.position = Vec3{0, 115, 0}, .time = 0.25f, .local = true});
  if (turn) RotateTo(*cap, {.z = 0, .time = 0.25f, .local = true});
}

// ---- cotton ----

void SurgeryCotton::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "medicine")) return;
  ++collision_no;
  SoundController::Do(Sound::PlayCottonBudrubbingSound);
  // The test is for exactly 15, so the finish starts once; the count is kept between drags.
  if (collision_no != 15) return;
  // It stops under the finger and the stain lifts away.
  object().set_tag(std::string(Object::kUntagged));
  DropHold();
  other.set_enabled(false);
  SetOwnCollider(false);
  ScaleTo(other.object(),
          {.scale = Vec3{1.2f, 1.2f, 1.2f}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  ShowHints(false);
  Run(&SurgeryCotton::CottonBack, Ref<Object>(&other.object()));
}

// The cotton leaves 0.3 s after the last rub and hands back 0.3 s later, while the stain's 2 s
// fade is still running.
Routine SurgeryCotton::CottonBack(Ref<Object> stain) {
  co_await Seconds(0.2f);
  if (stain) {
    Finish(*stain, {0, 0, -100});
    if (auto* image = stain->Get<Image>()) image->CrossFadeAlpha(0, 2, false);
  }
  co_await Seconds(0.1f);
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  After(0.25f, &CanvasTool::ChangeImages);
  HandBack(0.3f);
}

}  // namespace sw
