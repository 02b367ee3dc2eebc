#include "engine/collider.h"

#include <cmath>

namespace sw {

bool BoxCollider::OverlapPoint(Vec2 world) const {
  const Vec2 local = object().local_to_world().Inverse().Apply(world) - offset;
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f &&
         object().local_to_world().determinant() != 0;
}

bool CircleCollider::OverlapPoint(Vec2 world) const {
  const Affine m = object().local_to_world();
  // The radius follows the larger of the two scales, as the contact shape does.
  const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  const Vec2 center = m.Apply(offset);
  return scale > 0 && std::hypot(world.x - center.x, world.y - center.y) <= radius * scale;
}

}  // namespace sw
