#include "shell/pulse.h"

#include "engine/engine.h"
#include "engine/tween_components.h"

namespace sw {

Routine ScalePulse(Ref<Object> image, float peak) {
  co_await Seconds(0.01f);
  if (!image) co_return;
  auto& pulse = image->Add<ScaleTween>();
  pulse.from = Vec3{1, 1, 1};
  pulse.to = Vec3{peak, peak, 1};
  pulse.duration = 0.1f;
  pulse.style = Loop::kPingPong;
  Ref<ScaleTween> added(&pulse);
  co_await Seconds(0.4f);
  if (!added) co_return;
  added->set_enabled(false);
  image->engine().Destroy(*added);
  // Stopped between two frames, the swell would stay a little big until the next pulse.
  image->local_scale = Vec3{1, 1, 1};
}

}  // namespace sw
