#pragma once
// Bodies: what makes an object fall, slide and stop against solid colliders. The colliders of the
// object and of its children (down to the next body) make up the body's shape.

#include <string_view>
#include <utility>

#include "engine/component.h"
#include "engine/math.h"

namespace sw {

enum class BodyType {
  /// Moved by gravity, velocity and what it hits; its object follows it.
  kDynamic,
  /// Follows its object (moved by code or tweens) and pushes dynamic bodies out of the way.
  kKinematic,
  /// Stands where its object is.
  kStatic,
};

template <>
struct EnumNames<BodyType> {
  static constexpr std::pair<std::string_view, BodyType> kNames[] = {
      {"dynamic", BodyType::kDynamic},
      {"kinematic", BodyType::kKinematic},
      {"static", BodyType::kStatic},
  };
};

/// A solid thing in the world: a falling item, the pill in the maze, a bucket.
class Rigidbody : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// World units per second; kinematic bodies report how fast their object moved.
  Vec2 velocity() const { return velocity_; }
  void set_velocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float angular_velocity() const { return angular_velocity_; }
  void set_angular_velocity(float degrees_per_second);
  /// Pushes for the next physics step (units of mass times units per second squared).
  void AddForce(Vec2 force) { force_ += force; }
  /// Changes the velocity at once by impulse / mass.
  void AddImpulse(Vec2 impulse) { impulse_ += impulse; }

  BodyType type = BodyType::kDynamic;
  float mass = 1;
  /// Multiplies the world's gravity; 0 floats.
  float gravity_scale = 1;
  /// Loss of speed per second.
  float drag = 0;
  float angular_drag = 0.05f;
  bool freeze_rotation = false;

 private:
  friend class Physics;
  Vec2 velocity_{0, 0};
  float angular_velocity_ = 0;
  bool velocity_changed_ = false;  // set by code since the last step
  Vec2 force_{0, 0};
  Vec2 impulse_{0, 0};
};

}  // namespace sw
