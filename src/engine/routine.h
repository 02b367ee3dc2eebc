#pragma once
// Routines: C++20 coroutines that the engine resumes frame by frame, so that a timed sequence of a
// tool reads top to bottom:
//
//   Routine Cool(Ref<Object> spot) {
//     co_await Seconds(3);
//     manager->PlayFinishParticles(spot, {});
//   }
//
// A routine runs at once up to its first wait. It belongs to the component that ran it and ends
// when that component's object is hidden or destroyed.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace sw {

class Routine;

/// What a suspended routine waits for; the scheduler reads it each frame.
struct Wait {
  enum class Kind { kNextFrame, kGameSeconds, kRealSeconds, kCondition, kChild };
  Kind kind = Kind::kNextFrame;
  float seconds = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): the name coroutines look for
  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> child;   // a routine this one awaits
    std::coroutine_handle<promise_type> parent;  // the routine awaiting this one
    bool done = false;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  /// Awaiting a routine runs it as a child: the awaiting routine resumes once the child is done.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(std::coroutine_handle<promise_type> awaiting) {
    Handle child = std::exchange(handle_, {});
    awaiting.promise().child = child;
    child.promise().parent = awaiting;
    awaiting.promise().wait.kind = Wait::Kind::kChild;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Awaitable that records a wait in the awaiting routine's promise.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

/// Waits the given seconds of game time (scaled; stands still while the game is frozen).
inline WaitAwaiter Seconds(float seconds) { return {{Wait::Kind::kGameSeconds, seconds, {}}}; }
/// Waits the given seconds of real time (runs on while the game is frozen).
inline WaitAwaiter RealSeconds(float seconds) { return {{Wait::Kind::kRealSeconds, seconds, {}}}; }
/// Resumes in the next frame.
inline WaitAwaiter NextFrame() { return {{Wait::Kind::kNextFrame, 0, {}}}; }
/// Resumes in the first frame in which `condition` holds.
inline WaitAwaiter Until(std::function<bool()> condition) {
  return {{Wait::Kind::kCondition, 0, std::move(condition)}};
}

}  // namespace sw
