/*
 * Names the ease curves, pairs each with its text spelling and declares the function that
 * evaluates them. The enum, the name table and the switch in Evaluate have to be kept in step: a
 * curve missing from the switch runs as linear.
 */
#pragma once
// Ease curves: how a tween spreads its change over its time.

#include <string_view>
#include <utility>

#include "engine/fields.h"

namespace sw {

// The prefix tells where a family's shape sits: in at the start, out at the end, in-out at half
// size at both. At t = 0.5, kInQuad gives 0.25, kOutQuad 0.75 and kInOutQuad 0.5.
enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInQuart,
  kOutQuart,
  kInOutQuart,
  kInQuint,
  kOutQuint,
  kInOutQuint,
  kInSine,
  kOutSine,
  kInOutSine,
  kInExpo,
  kOutExpo,
  kInOutExpo,
  kInCirc,
  kOutCirc,
  kInOutCirc,
  kInBack,
  kOutBack,
  kInOutBack,
  kInElastic,
  kOutElastic,
  kInOutElastic,
  kInBounce,
  kOutBounce,
  kInOutBounce,
  // Goes well past the end before settling: 1.36 at t = 0.4.
  kSpring,
};

// Each curve is listed once, spelled like its enumerator without the k and with a small first
// letter, so text and value match one to one.
template <>
struct EnumNames<Ease> {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"linear", Ease::kLinear},           {"inQuad", Ease::kInQuad},
      {"outQuad", Ease::kOutQuad},         {"inOutQuad", Ease::kInOutQuad},
      {"inCubic", Ease::kInCubic},         {"outCubic", Ease::kOutCubic},
      {"inOutCubic", Ease::kInOutCubic},   {"inQuart", Ease::kInQuart},
      {"outQuart", Ease::kOutQuart},       {"inOutQuart", Ease::kInOutQuart},
      {"inQuint", Ease::kInQuint},         {"outQuint", Ease::kOutQuint},
      {"inOutQuint", Ease::kInOutQuint},   {"inSine", Ease::kInSine},
      {"outSine", Ease::kOutSine},         {"inOutSine", Ease::kInOutSine},
      {"inExpo", Ease::kInExpo},           {"outExpo", Ease::kOutExpo},
      {"inOutExpo", Ease::kInOutExpo},     {"inCirc", Ease::kInCirc},
      {"outCirc", Ease::kOutCirc},         {"inOutCirc", Ease::kInOutCirc},
      {"inBack", Ease::kInBack},           {"outBack", Ease::kOutBack},
      {"inOutBack", Ease::kInOutBack},     {"inElastic", Ease::kInElastic},
      {"outElastic", Ease::kOutElastic},   {"inOutElastic", Ease::kInOutElastic},
      {"inBounce", Ease::kInBounce},       {"outBounce", Ease::kOutBounce},
      {"inOutBounce", Ease::kInOutBounce}, {"spring", Ease::kSpring},
  };
};

/// The eased progress at `t` (0..1, clamped): exactly 0 at the start and 1 at the end; back,
/// elastic and spring curves overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace sw
