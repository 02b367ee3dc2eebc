#pragma once
// Vector, colour and rectangle types shared by the whole game. Game arithmetic is single precision.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A colour with straight (not premultiplied) alpha; channels run 0..1 but are not clamped.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

/// An axis-aligned rectangle by its lower-left corner and its size.
struct Rect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

}  // namespace sw
