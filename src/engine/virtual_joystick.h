#pragma once
// The on-screen joystick.

#include "engine/component.h"
#include "engine/pointer_events.h"

namespace sw {

/// A stick on a canvas: held and pushed, it sets the input axes "Horizontal" and "Vertical"
/// (-1..1, its deflection over its range) and moves its handle; released, both go back to 0.
class VirtualJoystick : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("handle", handle);
    fields.Optional("range", range);
  }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Update() override;
  void OnDisable() override;

  /// The knob that follows the pointer, a child of the joystick's object.
  Ref<Object> handle;
  /// The deflection, in canvas units, that gives a full axis; 0 means half the rectangle's width.
  float range = 0;

  Vec2 value() const { return value_; }

 private:
  float reach() const;
  void Follow(Vec2 screen_px);
  void Set(Vec2 value);

  bool held_ = false;
  Vec2 value_{0, 0};
};

}  // namespace sw
