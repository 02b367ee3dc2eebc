/*
 * Keeps the patient moving by swapping sprites: the heart and the eyes each set a repeating call
 * in Start, and that call runs a coroutine that plays one cycle and ends. The beat and the still
 * picture are chosen by the numbers in Constans; the blink has one set of frames. A number without
 * an entry, or a missing image, leaves the picture as the scene has it.
 */
#include "levels/heart/patient_animations.h"

#include "levels/heart/constans.h"

namespace sw {

void HeartBeat_Animationn::Describe(Fields& fields) {
  fields.Optional("chest_loc1", chest_loc1);
  fields.Optional("chest_loc2", chest_loc2);
  fields.Required("chestAnims", chestAnims);
  fields.Method("ChestAnimation", &HeartBeat_Animationn::ChestAnimation);
}

void HeartBeat_Animationn::Start() {
  chest_img.Reset(object().Get<Image>());
  Every(0.3f, 1.5f, &HeartBeat_Animationn::ChestAnimation);
}

void HeartBeat_Animationn::ChestAnimation() { Run(&HeartBeat_Animationn::ChestAnimation_New); }

// Five pictures up to the fullest beat, a moment held, and the same five back down.
Routine HeartBeat_Animationn::ChestAnimation_New() {
  // CHAR_NO counts from 1, so patient 1 takes chestAnims[0], and 0 gives -1 and ends the routine.
  const int entry = Constans::CHAR_NO - 1;
  if (!chest_img || entry < 0 || entry >= static_cast<int>(chestAnims.size())) co_return;
  const std::vector<Sprite>& frames = chestAnims[entry].heartbeats;
  if (frames.size() < 5) co_return;
  for (int i = 0; i < 5; ++i) {
    chest_img->sprite = frames[i];
    chest_img->set_enabled(true);
    co_await Seconds(0.1f);
  }
  co_await Seconds(0.3f);
  // Frame 4 is shown again, so the fullest beat stands for about 0.5 s; the whole beat takes 1.3 s
  // and is over before the next call at 1.5 s.
  for (int i = 4; i >= 0; --i) {
    chest_img->sprite = frames[i];
    chest_img->set_enabled(true);
    co_await Seconds(0.1f);
  }
}

void EyeCloseAnim::Describe(Fields& fields) {
  fields.Optional("StopAnim", StopAnim);
  fields.Required("eyeClose", eyeClose);
  fields.Required("eyes", eyes);
  fields.Method("eyeCloseAnimation", &EyeCloseAnim::eyeCloseAnimation);
}

void EyeCloseAnim::Start() {
  eyeCloseImg.Reset(eyeClose->Get<Image>());
  Every(0.5f, 3, &EyeCloseAnim::eyeCloseAnimation);
}

void EyeCloseAnim::eyeCloseAnimation() { Run(&EyeCloseAnim::EyesAnim); }

Routine EyeCloseAnim::EyesAnim() {
  if (!eyeCloseImg || eyes.size() < 2) co_return;
  eyeCloseImg->set_enabled(true);
  // Each entry lasts 0.05 s, so either picture stands for 0.1 s and the lids are hidden again
  // after 0.2 s.
  for (int frame : {0, 0, 1, 1}) {
    eyeCloseImg->sprite = eyes[frame];
    co_await Seconds(0.05f);
  }
  eyeCloseImg->set_enabled(false);
}

void PictureByVariant::Describe(Fields& fields) { fields.Required("pictures", pictures); }

void PictureByVariant::Start() {
  constexpr int kFirst = 2;
  // GP_NO 2 takes pictures[0] and 5 takes pictures[3]; 1 gives -1 and is refused below.
  const int entry = Constans::GP_NO - kFirst;
  if (auto* image = object().Get<Image>();
      image && entry >= 0 && entry < static_cast<int>(pictures.size()))
    image->sprite = pictures[entry];
}

}  // namespace sw
