#pragma once
// Hands that show a gesture, with a ring that grows under the finger, once a second while the
// hint is shown: a drag (press, then slide sideways) or a tap (move up, then press).

#include "engine/component.h"
#include "engine/image.h"
#include "engine/sprite_renderer.h"

namespace sw {

/// The common loop: a gesture, a ring growth and a ring fade every second.
class HintLoop : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;
  virtual void AnimationTap() = 0;
  void ScaleCircle();
  void FadeOutCircle();

 protected:
  /// Starts the three repeating calls; the ring calls come `ring_delay` after the gesture.
  void StartLoop(float ring_delay);
  void CancelLoop();
  /// The ring's alpha (sprite or image).
  void SetRingAlpha(float alpha);
  virtual void FadeRing() = 0;

  Ref<Object> hand;
  Ref<Object> circle;
  Vec3 ring_size{2.2f, 2.2f, 2.2f};
};

class DragHint : public HintLoop {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void AnimStart();
  void AnimationTap() override;
  void Reset();
  bool isRightToLeft = true;

 private:
  void FadeRing() override;
  Ref<SpriteRenderer> circleImage;
  Vec3 globalScale{1, 1, 1};
  float handFrom = 0, handToRight = 0, handToLeft = 0;
};

class DragHintRect : public HintLoop {
 public:
  void Awake() override;
  void OnEnable() override;
  void AnimStart();
  void AnimationTap() override;
  void Reset();
  bool isRightToLeft = true;

 private:
  void FadeRing() override;
  Ref<Image> circleImage;
};

class TapHintScript : public HintLoop {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartAnimation();
  void AnimationTap() override;
  void Reset();

 private:
  void FadeRing() override;
  Ref<SpriteRenderer> circleSprite;
};

class TapHintScriptRect : public HintLoop {
 public:
  void OnEnable() override;
  void AnimationTap() override;

 private:
  void FadeRing() override;
};

}  // namespace sw
