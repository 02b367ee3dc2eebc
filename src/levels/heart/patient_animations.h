#pragma once
// What keeps the heart course's patient alive on screen: the heart that beats gently in the chest
// and the eyes that blink now and then; and the operation's patient, the one of the check-up
// before it.

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/image.h"

namespace sw {

/// The beating heart seen in the patient's chest; each patient has a beat of its own.
class HeartBeat_Animationn : public Component {  // NOLINT(readability-identifier-naming)
 public:
  /// One patient's beat, from rest to the fullest.
  struct ChestAnim {
    std::vector<Sprite> heartbeats;
    void Describe(Fields& fields) { fields.Required("heartbeats", heartbeats); }
  };

  void Describe(Fields& fields) override;
  void Start() override;

  void ChestAnimation();

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine ChestAnimation_New();

  Ref<Image> chest_img;
  std::string chest_loc1;
  std::string chest_loc2;
  std::vector<ChestAnim> chestAnims;
};

/// The patient's blink: half-closed, closed, open again, every three seconds.
class EyeCloseAnim : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void eyeCloseAnimation();

 private:
  Routine EyesAnim();

  bool StopAnim = false;
  Ref<Object> eyeClose;
  Ref<Image> eyeCloseImg;
  std::vector<Sprite> eyes;
};

/// A picture of the operation's patient, shown as the check-up before it showed them: one picture
/// for each operation, from the heart block (2) to the exchange (5). Any other variant keeps the
/// picture the scene gives.
class PictureByVariant : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  std::vector<Sprite> pictures;
};

}  // namespace sw
