#pragma once
// Turns the window's events into what the game hears: one pointer for mouse and touch, keys,
// the wheel, focus, going to the background and coming back, and closing.

#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

union SDL_Event;

namespace sw {

class Engine;
class Mixer;

/// What the window's events ask of the game.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void PointerDown(Vec2 window_px) = 0;
  virtual void PointerMove(Vec2 window_px) = 0;
  virtual void PointerUp(Vec2 window_px) = 0;
  virtual void PointerCancel() = 0;
  virtual void Wheel(float steps) = 0;
  virtual void KeyDown(Key key) = 0;
  virtual void KeyUp(Key key) = 0;
  /// The game went to the background (true) or came back (false).
  virtual void Pause(bool paused) = 0;
  virtual void Quit() = 0;
};

/// Hands the events to the engine's input and application steps, and holds the sound while
/// the game is in the background.
class EngineEvents : public EventSink {
 public:
  EngineEvents(Engine& engine, Mixer* mixer) : engine_(engine), mixer_(mixer) {}
  void PointerDown(Vec2 window_px) override;
  void PointerMove(Vec2 window_px) override;
  void PointerUp(Vec2 window_px) override;
  void PointerCancel() override;
  void Wheel(float steps) override;
  void KeyDown(Key key) override;
  void KeyUp(Key key) override;
  void Pause(bool paused) override;
  void Quit() override;

 private:
  Engine& engine_;
  Mixer* mixer_;
};

/// Reads the window's events and tells a sink what they mean for the game.
class EventPump {
 public:
  explicit EventPump(EventSink& sink) : sink_(sink) {}

  /// Drawable pixels per window point: mouse positions come in points, touches in fractions
  /// of the window, and the game reads both in drawable pixels.
  void set_pixel_scale(Vec2 scale) { pixel_scale_ = scale; }
  void set_drawable_size(Vec2 size) { drawable_size_ = size; }

  /// Handles every event waiting in SDL's queue.
  void Poll();
  void Handle(const SDL_Event& event);
  /// Minimised or hidden: nothing to draw, the game is paused.
  bool in_background() const { return in_background_; }

 private:
  // Which source holds the pointer: the mouse, or one finger (the first one down).
  struct Holder {
    bool mouse;
    long long finger;
  };
  void Press(Holder holder, Vec2 at);
  void Release(Holder holder, Vec2 at);
  void Move(Holder holder, Vec2 at);
  void LoseFocus();
  void SetBackground(bool background);
  void HandleKey(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);

  EventSink& sink_;
  Vec2 pixel_scale_{1, 1};
  Vec2 drawable_size_{1280, 720};
  std::optional<Holder> holder_;
  std::vector<Key> keys_held_;
  bool in_background_ = false;
};

}  // namespace sw
