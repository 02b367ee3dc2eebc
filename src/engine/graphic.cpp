/*
 * Works out a canvas part's cross-fade alpha on demand from a stored start, end and clock reading,
 * so a fade needs no update per frame, and tests points against the part's transformed rectangle.
 */
#include "engine/graphic.h"

#include <algorithm>

#include "engine/engine.h"

namespace sw {
namespace {

float Clock(const Engine& engine, bool real_time) {
  return real_time ? engine.time().real_time : engine.time().time;
}

}  // namespace

void Graphic::CrossFadeAlpha(float alpha, float duration, bool real_time) {
  // Must come first, since it is computed from the fields overwritten below: a fade from 1 to 0
  // interrupted halfway goes on from 0.5.
  fade_.from = cross_fade_alpha();
  fade_.to = alpha;
  fade_.real_time = real_time;
  fade_.start = Clock(engine(), real_time);
  fade_.duration = duration;
}

float Graphic::cross_fade_alpha() const {
  if (fade_.duration <= 0) return fade_.to;
  const float t =
      std::clamp((Clock(engine(), fade_.real_time) - fade_.start) / fade_.duration, 0.f, 1.f);
  return fade_.from + (fade_.to - fade_.from) * t;
}

Color Graphic::shown_color() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
          color_.a * tint_.a * cross_fade_alpha()};
}

bool Graphic::Covers(Vec2 world) const {
  const Affine to_world = object().local_to_world();
  // A zero scale flattens the rectangle and leaves no inverse, so nothing is covered.
  if (to_world.determinant() == 0) return false;
  return object().local_rect().Contains(to_world.Inverse().Apply(world));
}

}  // namespace sw
