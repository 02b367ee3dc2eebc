#pragma once
// The patient's blink: an eyelid overlay that closes and opens at a fixed interval, until a tool
// holds the eyes still.

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/sprite_renderer.h"

namespace sw {

/// The blink of a sprite level; its pictures come from the scene.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class CharEye_SP : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void eyeCloseAnimation();
  void EyeAnimStart();
  void StopEyeAnim();

 private:
  Routine EyesAnim();

  Ref<SpriteRenderer> eyeCloseImg;
  bool calledOnce = false;
  std::vector<Sprite> eyes;
};

/// The blink of a canvas level; its picture is loaded by resource path.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class CharEye_Can : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnDisable() override;
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void eyeCloseAnimation();
  void StopEyeAnim();

 private:
  Routine EyesAnim();
  Sprite ClosedPicture();

  std::string eyesLocation;
  Ref<Image> eyeCloseImg;
};

}  // namespace sw
