/*
 * Translates SDL events into calls on an EventSink, which hears of one pointer at a time, of keys
 * going down and up, and of each change between foreground and background. Poll drains SDL's queue
 * into Handle, which turns positions into drawable pixels and passes them through Press, Release
 * and Move. The pointer's holder and the list of held keys decide which events get through. Losing
 * focus clears both and tells the sink, so a release that arrives later finds nothing to end.
 * EngineEvents is a sink that forwards to the engine, and to the mixer for pauses.
 */
#include "platform/event_pump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/engine.h"
#include "platform/mixer.h"

namespace sw {
namespace {

// Letters by their place on the keyboard, so that W A S D lie where they should on any layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::kBack;
    case SDL_SCANCODE_LEFT:
      return Key::kLeft;
    case SDL_SCANCODE_RIGHT:
      return Key::kRight;
    case SDL_SCANCODE_UP:
      return Key::kUp;
    case SDL_SCANCODE_DOWN:
      return Key::kDown;
    case SDL_SCANCODE_SPACE:
      return Key::kSpace;
    // Both Enter keys give one Key, so HandleKey treats them as a single key: while one is held
    // the other's press is dropped, and the first release ends the hold.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::kEnter;
    case SDL_SCANCODE_A:
      return Key::kA;
    case SDL_SCANCODE_D:
      return Key::kD;
    case SDL_SCANCODE_S:
      return Key::kS;
    case SDL_SCANCODE_W:
      return Key::kW;
    case SDL_SCANCODE_R:
      return Key::kR;
    case SDL_SCANCODE_P:
      return Key::kP;
    default:
      return std::nullopt;
  }
}

}  // namespace

void EngineEvents::PointerDown(Vec2 at) { engine_.input().PointerDown(at); }
void EngineEvents::PointerMove(Vec2 at) { engine_.input().PointerMove(at); }
void EngineEvents::PointerUp(Vec2 at) { engine_.input().PointerUp(at); }
void EngineEvents::PointerCancel() { engine_.input().PointerCancel(); }
void EngineEvents::Wheel(float steps) { engine_.input().Wheel(steps); }
void EngineEvents::KeyDown(Key key) { engine_.input().KeyDown(key); }
void EngineEvents::KeyUp(Key key) { engine_.input().KeyUp(key); }
void EngineEvents::Quit() { engine_.Quit(); }

// The mixer is optional; without one only the engine is paused.
void EngineEvents::Pause(bool paused) {
  engine_.SetPaused(paused);
  if (mixer_) mixer_->Pause(paused);
}

void EventPump::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  // SDL also reports a touch as mouse events; the finger events below stand for it.
  const auto from_mouse = [](Uint32 which) { return which != SDL_TOUCH_MOUSEID; };
  // With a pixel scale of 2, a mouse at (100, 50) reaches the sink as (200, 100).
  const auto in_points = [this](int x, int y) {
    return Vec2(static_cast<float>(x), static_cast<float>(y)) * pixel_scale_;
  };
  // The flag keeps the mouse apart from a touch whose finger id also happens to be 0.
  const Holder mouse{true, 0};
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (from_mouse(event.button.which) && event.button.button == SDL_BUTTON_LEFT)
        Press(mouse, in_points(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (from_mouse(event.button.which) && event.button.button == SDL_BUTTON_LEFT)
        Release(mouse, in_points(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (from_mouse(event.motion.which)) Move(mouse, in_points(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(event);
      break;
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so it is negated to give the sink one
      // direction; preciseY keeps fractions of a step.
      if (from_mouse(event.wheel.which))
        sink_.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                    : event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // Losing focus lets go of what is held but does not pause; only the cases below do that.
        case SDL_WINDOWEVENT_FOCUS_LOST:
          LoseFocus();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetBackground(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          SetBackground(false);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetBackground(false);
      break;
    case SDL_QUIT:
      sink_.Quit();
      break;
    default:
      break;
  }
}

// With a drawable size of 1280 by 720, a touch at (0.5, 0.25) becomes (640, 180).
void EventPump::HandleFinger(const SDL_Event& event) {
  // With SDL_HINT_MOUSE_TOUCH_EVENTS the mouse also reports as a finger: the mouse events
  // above stand for it.
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  const Holder finger{false, touch.fingerId};
  // Touches come in fractions of the window.
  const Vec2 at = Vec2(touch.x, touch.y) * drawable_size_;
  if (event.type == SDL_FINGERDOWN) {
    Press(finger, at);
  } else if (event.type == SDL_FINGERUP) {
    Release(finger, at);
  } else if (holder_) {
    // Reached only while something holds the pointer; Move then drops the finger unless it is the
    // holder.
    Move(finger, at);
  }
}

void EventPump::Press(Holder holder, Vec2 at) {
  if (holder_) return;  // one pointer: a second finger or button does nothing
  holder_ = holder;
  sink_.PointerDown(at);
}

void EventPump::Release(Holder holder, Vec2 at) {
  // Only the holder's own release counts: if the first finger is down and a second one lifts, the
  // sink hears nothing.
  if (!holder_ || holder_->mouse != holder.mouse || holder_->finger != holder.finger) return;
  holder_.reset();
  sink_.PointerUp(at);
}

void EventPump::Move(Holder holder, Vec2 at) {
  // The mouse may hover with nothing held; a finger moves the pointer only while it holds it.
  if (holder_ && (holder_->mouse != holder.mouse || holder_->finger != holder.finger)) return;
  sink_.PointerMove(at);
}

void EventPump::HandleKey(const SDL_Event& event) {
  const std::optional<Key> key = KeyOf(event.key.keysym.scancode);
  if (!key) return;
  const auto held = std::find(keys_held_.begin(), keys_held_.end(), *key);
  if (event.type == SDL_KEYDOWN) {
    // A Key goes down once per hold, so auto-repeats stop here.
    if (event.key.repeat || held != keys_held_.end()) return;
    keys_held_.push_back(*key);
    sink_.KeyDown(*key);
  } else if (held != keys_held_.end()) {
    // A release is sent only for a Key whose press was sent, so one already let go by LoseFocus is
    // not reported twice.
    keys_held_.erase(held);
    sink_.KeyUp(*key);
  }
}

// A window without focus hears no release: whatever is held is let go now.
void EventPump::LoseFocus() {
  if (holder_) {
    holder_.reset();
    // A cancel instead of PointerUp lets the sink tell an interrupted press from a finished one.
    sink_.PointerCancel();
  }
  // The exchange empties the list before the first KeyUp goes out, and the loop runs over the old
  // contents.
  for (Key key : std::exchange(keys_held_, {})) sink_.KeyUp(key);
}

void EventPump::SetBackground(bool background) {
  // Minimising and hiding may both be reported for one trip to the background; a repeated state
  // stops here, so the sink gets a single Pause for each change.
  if (background == in_background_) return;
  in_background_ = background;
  // Held input is released first, so the sink hears the cancel and the key releases before the
  // pause.
  if (background) LoseFocus();
  sink_.Pause(background);
}

}  // namespace sw
