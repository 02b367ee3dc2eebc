#pragma once
// Pointer and keys. One pointer (mouse or finger), clamped to the view; the platform (or the
// playtest tool) feeds events in window pixels, and Dispatch delivers them once a frame to the
// object that took the press.
//
// A press goes to the canvases first: the topmost part that takes hits decides, and the event goes
// to the nearest object from it up through its parents with a handler for it (see
// pointer_events.h); a part without any handler still swallows the press. Otherwise the topmost
// sprite collider (nearest the camera, then drawn last) takes it: its object's components get
// OnMouseDown, OnMouseDrag every following frame while held, then OnMouseUp and, when released
// over the same collider, OnMouseUpAsButton.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/pointer_events.h"
#include "engine/ref.h"

namespace sw {

class Collider;
class Component;
class Engine;
class Object;

enum class Key { kBack, kLeft, kRight, kUp, kDown, kSpace, kEnter, kA, kD, kS, kW, kR, kP };
inline constexpr int kKeyCount = static_cast<int>(Key::kP) + 1;

class Input {
 public:
  /// How far (in canvas units) the pointer must move after a press before a canvas drag begins.
  static constexpr float kDragThreshold = 10;
  /// Canvas drag steps come at most this often.
  static constexpr float kDragStepsPerSecond = 60;

  explicit Input(Engine& engine);
  ~Input();

  // ---- fed by the platform ----
  void PointerDown(Vec2 window_px);
  void PointerMove(Vec2 window_px);
  void PointerUp(Vec2 window_px);
  /// Focus was lost: the pointer is released where it is (no click comes of it).
  void PointerCancel();
  void Wheel(float steps);
  void KeyDown(Key key);
  void KeyUp(Key key);

  // ---- read by game code ----
  /// The pointer in screen pixels (y up).
  Vec2 pointer() const { return pointer_; }
  bool pointer_held() const { return held_; }
  bool GetKey(Key key) const;
  /// The key went down since the previous frame.
  bool GetKeyDown(Key key) const;
  /// "Horizontal" and "Vertical" in -1..1, from the arrow keys and any on-screen joystick.
  float Axis(std::string_view name) const;
  void SetVirtualAxis(std::string_view name, float value);

  /// The object a press at a window point would reach now: the canvas part's handler (or the part
  /// that swallows it), or the sprite collider's object; nullptr where nothing takes it.
  Object* PressTargetAt(Vec2 window_px) const;

  /// Delivers this frame's events to their handlers (called by the engine).
  void Dispatch();

 private:
  struct Queued {
    enum class Kind { kDown, kMove, kUp, kCancel } kind;
    Vec2 window_px;
  };
  enum class PressKind { kNone, kCanvas, kSprite };
  /// What the current press reached, kept until its release.
  struct PressState {
    PressKind kind = PressKind::kNone;
    Vec2 position{0, 0};
    Vec2 last_drag_position{0, 0};
    float last_drag_time = -1e9f;
    bool dragging = false;
    bool eligible_for_click = true;
    Ref<Object> press_target;  // canvas: takes press, release and click
    Ref<Object> drag_target;   // canvas: takes the drag
    Ref<Collider> collider;    // sprite: the collider pressed
    Ref<Object> sprite_target;
  };

  Vec2 ToScreen(Vec2 window_px) const;
  Vec2 WorldAt(Vec2 screen_px) const;
  void BeginPress();
  void Release(bool as_tap);
  void CanvasDragStep();
  PointerEvent MakeEvent() const;
  Collider* SpriteColliderAt(Vec2 world) const;

  Engine& engine_;
  std::vector<Queued> queue_;
  float wheel_ = 0;
  Vec2 pointer_{0, 0};
  bool held_ = false;
  bool pressed_this_frame_ = false;
  PressState press_;
  std::array<bool, kKeyCount> keys_held_{};
  std::array<bool, kKeyCount> keys_pending_{};  // went down since the last dispatch
  std::array<bool, kKeyCount> keys_down_{};     // went down before this frame's dispatch
  std::vector<std::pair<std::string, float>> virtual_axes_;
};

}  // namespace sw
