/*
 * Plays looping hand gestures with a ring that grows and fades under the finger. HintLoop
 * schedules three calls a second apart, and the subclasses supply the gesture and the ring fade.
 * The drag hints and TapHintScript first hide and reset their objects and show them a second
 * later, while TapHintScriptRect starts looping as soon as it is enabled. Each pass puts its
 * objects back to their starting values before it tweens them, since the previous pass left them
 * at the end values.
 */
#include "shell/hints.h"

#include "engine/tween.h"

namespace sw {

// ---- the loop ----

void HintLoop::Describe(Fields& fields) {
  fields.Required("hand", hand);
  fields.Required("circle", circle);
  fields.Method("ScaleCircle", &HintLoop::ScaleCircle);
  fields.Method("FadeOutCircle", &HintLoop::FadeOutCircle);
}

void HintLoop::StartLoop(float ring_delay) {
  Every(0.f, 1.f, &HintLoop::AnimationTap);
  Every(ring_delay, 1.f, &HintLoop::ScaleCircle);
  // The fade starts 0.1 s after the growth and lasts 0.4 s, so both end together 0.5 s after the
  // growth began: the ring vanishes just as it reaches full size.
  Every(ring_delay + 0.1f, 1.f, &HintLoop::FadeOutCircle);
}

void HintLoop::CancelLoop() { CancelAll(); }

void HintLoop::OnDisable() { CancelLoop(); }

void HintLoop::ScaleCircle() {
  circle->local_scale = {0, 0, 0};
  NewSequence().Append(DoScale(*circle, ring_size, 0.5f).SetEase(Ease::kLinear));
}

void HintLoop::FadeOutCircle() {
  // The last pass left the ring at alpha 0, so without this only the first ring would be seen.
  SetRingAlpha(1);
  FadeRing();
}

void HintLoop::SetRingAlpha(float alpha) {
  for (Tinted* t : circle->GetAll<Tinted>()) {
    Color c = t->color();
    c.a = alpha;
    t->set_color(c);
  }
}

// ---- drag on sprites ----

void DragHint::Describe(Fields& fields) {
  // The base call registers `hand` and `circle`, which the drag needs as well.
  HintLoop::Describe(fields);
  fields.Optional("isRightToLeft", isRightToLeft);
  fields.Required("handFrom", handFrom);
  fields.Required("handToRight", handToRight);
  fields.Required("handToLeft", handToLeft);
  fields.Method("AnimStart", &DragHint::AnimStart);
}

void DragHint::Awake() {
  circleImage.Reset(circle->Get<SpriteRenderer>());
  // Replaces the round default with a ring that is wider than it is high.
  ring_size = {3.96f, 2.2f, 0};
}

void DragHint::OnEnable() {
  Reset();
  After(1.f, &DragHint::AnimStart);
  // Must follow Reset, which gives the hand the local scale that amounts to 0.4 in the world.
  // Under a parent scaled by 2 this stores 0.2. Read earlier, it could pick up the pressed scale
  // of an interrupted gesture.
  globalScale = hand->local_scale;
}

void DragHint::Reset() {
  hand->local_position.x = handFrom;
  // World scale 0.4, whatever the parent's scale.
  Object* parent = hand->parent();
  // Without a parent the local scale is the world scale, so 0.4 can be set directly before the
  // hand goes back.
  hand->SetParent(nullptr);
  hand->local_scale = {0.4f, 0.4f, 0.4f};
  hand->SetParent(parent);
  circle->local_scale = {0, 0, 0};
  SetRingAlpha(1);
  hand->SetActive(false);
  circle->SetActive(false);
}

void DragHint::AnimStart() {
  hand->SetActive(true);
  circle->SetActive(true);
  // The press takes 0.2 s, so the ring starts when the finger is down.
  StartLoop(0.2f);
}

void DragHint::AnimationTap() {
  // Scales are built from the stored value and not from the current one, so the passes don't
  // shrink the hand further and further. With g.x and g.y at 0.2 the hand goes from 0.2 by 0.217
  // to about 0.154 by 0.167.
  const Vec3 g = globalScale;
  const Vec3 pressed_from{g.x, g.y * 1.085967f, 0};
  const Vec3 pressed_to{g.x / 1.3f, g.y * 1.085967f / 1.3f, 0};
  hand->local_scale = pressed_from;
  hand->local_position.x = handFrom;
  // Press, hold and slide take 0.2 + 0.3 + 0.4 = 0.9 s and must stay under the one-second repeat,
  // or two passes would move the hand at once.
  NewSequence()
      .Append(DoScale(*hand, pressed_to, 0.2f).SetEase(Ease::kInOutQuart))
      .AppendInterval(0.3f)
      .Append(DoLocalMoveX(*hand, isRightToLeft ? handToLeft : handToRight, 0.4f)
                  .SetEase(Ease::kLinear));
}

void DragHint::FadeRing() {
  NewSequence().Append(DoFade(circleImage->object(), 0.f, 0.4f).SetEase(Ease::kLinear));
}

// ---- drag on a canvas ----

void DragHintRect::Awake() { circleImage.Reset(circle->Get<Image>()); }

void DragHintRect::OnEnable() {
  Reset();
  After(1.f, &DragHintRect::AnimStart);
}

void DragHintRect::Reset() {
  hand->local_position.x = 8.5f;
  hand->local_scale = {0.4f, 0.4f, 0.4f};
  circle->local_scale = {0, 0, 0};
  SetRingAlpha(1);
  hand->SetActive(false);
  circle->SetActive(false);
}

void DragHintRect::AnimStart() {
  hand->SetActive(true);
  circle->SetActive(true);
  StartLoop(0.2f);
}

// Same timing as DragHint, but with fixed local positions and scales, so the parent's scale
// affects the result.
void DragHintRect::AnimationTap() {
  hand->local_scale = {0.4f, 0.4f, 0.4f};
  hand->local_position.x = 8.5f;
  NewSequence()
      .Append(DoScale(*hand, Vec3{0.35f, 0.35f, 0.35f}, 0.2f).SetEase(Ease::kInOutQuart))
      .AppendInterval(0.3f)
      .Append(DoLocalMoveX(*hand, isRightToLeft ? -80.f : 88.5f, 0.4f).SetEase(Ease::kLinear));
}

void DragHintRect::FadeRing() {
  NewSequence().Append(DoFade(circleImage->object(), 0.f, 0.4f).SetEase(Ease::kLinear));
}

// ---- tap on sprites ----

void TapHintScript::Awake() { circleSprite.Reset(circle->Get<SpriteRenderer>()); }

void TapHintScript::OnEnable() {
  Reset();
  After(1.f, &TapHintScript::StartAnimation);
}

// Besides stopping the loop, this hides the hand and ring and puts them back at their starting
// values.
void TapHintScript::OnDisable() {
  Reset();
  CancelLoop();
}

void TapHintScript::Reset() {
  hand->local_position.y = -2;
  hand->local_scale = {0.65f, 0.65f, 0.65f};
  circle->local_scale = {0, 0, 0};
  SetRingAlpha(1);
  hand->SetActive(false);
  circle->SetActive(false);
}

void TapHintScript::StartAnimation() {
  hand->SetActive(true);
  circle->SetActive(true);
  // The hand rises for 0.5 s and presses until 0.7 s, so the ring starts half way through the
  // press.
  StartLoop(0.6f);
}

void TapHintScript::AnimationTap() {
  hand->local_position.y = -2;
  hand->local_scale = {0.65f, 0.65f, 0.65f};
  NewSequence()
      .Append(DoLocalMoveY(*hand, -0.5f, 0.5f).SetEase(Ease::kLinear))
      .Append(DoScale(*hand, Vec3{0.5f, 0.5f, 0.5f}, 0.2f).SetEase(Ease::kInOutQuart));
}

void TapHintScript::FadeRing() {
  NewSequence().Append(DoFade(circleSprite->object(), 0.f, 0.4f).SetEase(Ease::kLinear));
}

// ---- tap on a canvas ----

void TapHintScriptRect::OnEnable() { StartLoop(0.6f); }

void TapHintScriptRect::AnimationTap() {
  hand->local_position.y = -100.7f;
  hand->local_scale = {0.4f, 0.4f, 0.4f};
  NewSequence()
      .Append(DoLocalMoveY(*hand, -32.31f, 0.5f).SetEase(Ease::kLinear))
      .Append(DoScale(*hand, Vec3{0.35f, 0.35f, 0.35f}, 0.2f).SetEase(Ease::kInOutQuart));
}

void TapHintScriptRect::FadeRing() {
  // The image is looked up on each pass, and a circle without one just isn't faded.
  if (circle->Get<Image>()) NewSequence().Append(DoFade(*circle, 0.f, 0.4f).SetEase(Ease::kLinear));
}

}  // namespace sw
