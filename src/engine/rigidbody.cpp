/*
 * Ties a body to the physics world from enabling to disabling, and lets scene data fill its
 * settings. Velocity is not among the described fields; it comes from code.
 */
#include "engine/rigidbody.h"

#include "engine/engine.h"
#include "engine/physics.h"

namespace sw {

void Rigidbody::Describe(Fields& fields) {
  fields.Optional("type", type);
  fields.Optional("mass", mass);
  fields.Optional("gravityScale", gravity_scale);
  fields.Optional("drag", drag);
  fields.Optional("angularDrag", angular_drag);
  fields.Optional("freezeRotation", freeze_rotation);
}

void Rigidbody::OnEnable() { engine().physics().Add(*this); }

void Rigidbody::OnDisable() { engine().physics().Remove(*this); }

void Rigidbody::set_velocity(Vec2 velocity) {
  velocity_ = velocity;
  // Raised even when the value is unchanged, so writing the current velocity still counts.
  velocity_changed_ = true;
}

void Rigidbody::set_angular_velocity(float degrees_per_second) {
  angular_velocity_ = degrees_per_second;
  velocity_changed_ = true;
}

}  // namespace sw
