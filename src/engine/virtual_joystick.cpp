/*
 * Turns a held pointer into a stick deflection no longer than 1. A press sets held_, Update then
 * reads the pointer again on each call, and release or disabling clears the flag and returns the
 * stick to zero. Set alone writes value_, the two axes and the handle, which keeps them in step.
 */
#include "engine/virtual_joystick.h"

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/view.h"

namespace sw {

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
  held_ = true;
  Follow(event.position);
}

void VirtualJoystick::OnPointerUp(const PointerEvent&) {
  held_ = false;
  Set({0, 0});
}

// The stick follows every movement, not only drag steps past the threshold.
void VirtualJoystick::Update() {
  if (held_) Follow(engine().input().pointer());
}

void VirtualJoystick::OnDisable() {
  held_ = false;
  Set({0, 0});
}

float VirtualJoystick::reach() const { return range > 0 ? range : object().rect_size().x * 0.5f; }

void VirtualJoystick::Follow(Vec2 screen_px) {
  const Vec3 world = engine().view().ScreenToWorld(screen_px);
  const Vec2 local = object().local_to_world().Inverse().Apply({world.x, world.y});
  const float reach = this->reach();
  // Leaves the stick as it was when there is no positive reach to divide by.
  if (reach <= 0) return;
  Vec2 deflection = (local - object().local_rect().center()) / reach;
  // With a reach of 100, an offset of (120, 160) gives (1.2, 1.6), of length 2, and becomes (0.6,
  // 0.8).
  if (const float length = glm::length(deflection); length > 1) deflection /= length;
  Set(deflection);
}

void VirtualJoystick::Set(Vec2 value) {
  value_ = value;
  engine().input().SetVirtualAxis("Horizontal", value.x);
  engine().input().SetVirtualAxis("Vertical", value.y);
  if (Object* knob = handle.get())
    knob->local_position = {value.x * reach(), value.y * reach(), knob->local_position.z};
}

}  // namespace sw
