/*
 * Computes eased progress for each curve. Most families are written once as an in curve, and Out
 * and InOut derive the other forms by turning it round; bounce starts from its out curve, and
 * spring has a single form. Evaluate settles both ends itself, so rounding in the formulas cannot
 * move the start off 0 or the end off 1.
 */
#include "engine/ease.h"

#include <cmath>

namespace sw {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of the back curves (about 10%)
// InOut halves the height of the curve it is given. With this larger constant the in curve dips to
// about -0.2, which halves to the same 10% overshoot as the plain back curve.
constexpr float kBackInOut = kBack * 1.525f;

float Power(float t, int n) {
  float p = t;
  for (int i = 1; i < n; ++i) p *= t;
  return p;
}

// Builds the out and in-out curves of a family from its in curve.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// The first half is the in curve at double speed and half height, the second half the same turned
// round. With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) { return Power(t, 2); }
float InCubic(float t) { return Power(t, 3); }
float InQuart(float t) { return Power(t, 4); }
float InQuint(float t) { return Power(t, 5); }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power is still about 0.001 at t = 0, so zero needs its own case.
float InExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBackInOut(float t) { return (kBackInOut + 1) * t * t * t - kBackInOut * t * t; }
// The phase makes the swing end on 1: at t = 1 the angle is -0.75 * 2 * kPi / 3, a sine of -1.
float InElastic(float t) {
  if (t <= 0) return 0;
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
// Swings more slowly than InElastic, with the phase moved to match, so it too ends on 1 and the
// halves of InOut meet at 0.5.
float InElasticInOut(float t) {
  if (t <= 0) return 0;
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 11.125f) * (2 * kPi / 4.5f));
}
// Four parabolas with low points at 0, 0.75, 0.9375 and 0.984375. Neighbours meet at height 1, for
// example at t = 1 / kD, where kN / (kD * kD) is 1.
float OutBounce(float t) {
  constexpr float kN = 7.5625f, kD = 2.75f;
  if (t < 1 / kD) return kN * t * t;
  if (t < 2 / kD) return kN * (t - 1.5f / kD) * (t - 1.5f / kD) + 0.75f;
  if (t < 2.5f / kD) return kN * (t - 2.25f / kD) * (t - 2.25f / kD) + 0.9375f;
  return kN * (t - 2.625f / kD) * (t - 2.625f / kD) + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
// A damped swing past the end and back, settling exactly on 1.
float Spring(float t) { return 1 - (1 - t) * (1 - t) * std::cos(2.5f * kPi * t); }

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return InQuad(t);
    case Ease::kOutQuad:
      return Out(InQuad, t);
    case Ease::kInOutQuad:
      return InOut(InQuad, t);
    case Ease::kInCubic:
      return InCubic(t);
    case Ease::kOutCubic:
      return Out(InCubic, t);
    case Ease::kInOutCubic:
      return InOut(InCubic, t);
    case Ease::kInQuart:
      return InQuart(t);
    case Ease::kOutQuart:
      return Out(InQuart, t);
    case Ease::kInOutQuart:
      return InOut(InQuart, t);
    case Ease::kInQuint:
      return InQuint(t);
    case Ease::kOutQuint:
      return Out(InQuint, t);
    case Ease::kInOutQuint:
      return InOut(InQuint, t);
    case Ease::kInSine:
      return InSine(t);
    case Ease::kOutSine:
      return Out(InSine, t);
    case Ease::kInOutSine:
      return InOut(InSine, t);
    case Ease::kInExpo:
      return InExpo(t);
    case Ease::kOutExpo:
      return Out(InExpo, t);
    case Ease::kInOutExpo:
      return InOut(InExpo, t);
    case Ease::kInCirc:
      return InCirc(t);
    case Ease::kOutCirc:
      return Out(InCirc, t);
    case Ease::kInOutCirc:
      return InOut(InCirc, t);
    case Ease::kInBack:
      return InBack(t);
    case Ease::kOutBack:
      return Out(InBack, t);
    case Ease::kInOutBack:
      return InOut(InBackInOut, t);
    case Ease::kInElastic:
      return InElastic(t);
    case Ease::kOutElastic:
      return Out(InElastic, t);
    case Ease::kInOutElastic:
      return InOut(InElasticInOut, t);
    case Ease::kInBounce:
      return InBounce(t);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kInOutBounce:
      return InOut(InBounce, t);
    case Ease::kSpring:
      return Spring(t);
  }
  // Only a value outside the enum gets here; it is treated as linear.
  return t;
}

}  // namespace sw
