#pragma once
// The "slow down" warning that a tool shows when the player taps or strokes too fast: the screen
// blinks four times with an alarm while the words pop in, then all of it goes away.

#include "engine/component.h"
#include "engine/image.h"

namespace sw {

class SoundController_Portrait2D;

class SP_Slowdown : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;

  void ShowPopup();
  void ClosePopup();

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine BG_Blink();

  Ref<Image> bg_img;
  Ref<Object> text;
  Ref<SoundController_Portrait2D> _sc;
};

}  // namespace sw
