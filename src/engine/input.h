#pragma once
// Pointer and keys. One pointer (mouse or finger), clamped to the view; the platform (or the
// playtest tool) feeds events in window pixels, and Dispatch delivers them once a frame to the
// object that took the press.

#include <string_view>

#include "engine/math.h"

namespace sw {

class Engine;

enum class Key { kBack, kLeft, kRight, kUp, kDown, kSpace, kEnter, kA, kD, kS, kW, kR, kP };

class Input {
 public:
  explicit Input(Engine& engine);
  ~Input();

  // ---- fed by the platform ----
  void PointerDown(Vec2 window_px);
  void PointerMove(Vec2 window_px);
  void PointerUp(Vec2 window_px);
  /// Focus was lost: the pointer is released where it is.
  void PointerCancel();
  void Wheel(float steps);
  void KeyDown(Key key);
  void KeyUp(Key key);

  // ---- read by game code ----
  /// The pointer in screen pixels (y up).
  Vec2 pointer() const;
  bool pointer_held() const;
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  /// "Horizontal" and "Vertical" in -1..1, from the arrow keys and any on-screen joystick.
  float Axis(std::string_view name) const;
  void SetVirtualAxis(std::string_view name, float value);

  /// Delivers this frame's events to their handlers (called by the engine).
  void Dispatch();

 private:
  Engine& engine_;
};

}  // namespace sw
