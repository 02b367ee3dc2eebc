#pragma once
// Game time (scaled) and real time (not scaled) of the running frame.

namespace sw {

struct Time {
  /// Physics and contacts run at this fixed step.
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame than this counts as this long, so a stall never jumps the game far ahead.
  static constexpr float kMaxFrame = 0.1f;

  float delta = 0;           // scaled seconds of this frame
  float unscaled_delta = 0;  // real seconds of this frame, capped
  float time = 0;            // scaled seconds since start-up
  float real_time = 0;       // real seconds since start-up
  float scale = 1;           // 0 freezes the game; popups and fades on real time go on
  long frame = 0;
  float fixed_accumulator = 0;
};

}  // namespace sw
