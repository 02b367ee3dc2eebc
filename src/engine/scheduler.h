#pragma once
// Delayed calls and routines of all components, resumed by the engine once a frame.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace sw {

class Scheduler {
 public:
  /// Times every call and routine by the engine's clock.
  explicit Scheduler(const Time& clock) : clock_(clock) {}
  ~Scheduler();

  void Schedule(Component& owner, float delay, float period, MethodKey key,
                std::function<void()> call);
  void Cancel(const Component& owner, const MethodKey* key);  // nullptr: all of the owner's
  bool IsPending(const Component& owner, const MethodKey& key) const;
  /// Runs `routine` at once up to its first wait; keeps it if it has more to do.
  void Run(Component& owner, const MethodKey* key, Routine routine);
  void Stop(const Component& owner, const MethodKey* key);  // nullptr: all of the owner's
  /// Ends the routines of every component on `object` and below it.
  void StopUnder(const Object& object);

  /// Fires the delayed calls that are due.
  void FireCalls(const Time& time);
  /// Resumes the routines whose waits are over.
  void ResumeRoutines(const Time& time);
  int routine_count() const { return static_cast<int>(routines_.size()); }

 private:
  struct Call {
    Ref<Component> owner;
    const Component* owner_id;
    MethodKey key;
    float due;
    float period;  // < 0: once
    std::function<void()> call;
    bool cancelled = false;
    long frame = 0;
  };
  struct Running {
    Ref<Component> owner;
    const Component* owner_id;
    bool keyed;
    MethodKey key;
    Routine::Handle handle;  // the outermost routine
    float game_due = 0, real_due = 0;
    bool stopped = false;
    long armed_frame = 0;
    bool was_timed_game = false;  // the wait being armed follows a wait of game seconds
    bool was_timed_real = false;
  };
  static Routine::Handle Leaf(Routine::Handle handle);
  /// Resumes the innermost routine and unwinds finished children; false once all is done.
  bool Advance(Running& running, const Time& time);
  void Arm(Running& running, const Time& time);
  void Sweep();

  std::vector<Call> calls_;
  std::vector<std::unique_ptr<Running>> routines_;
  const Time& clock_;
  /// While a late call or routine runs: the game time at which it was due. What it starts counts
  /// from then, so that chains of delays keep their length at any frame rate.
  std::optional<float> ideal_game_;
  float now_game_ = 0, now_real_ = 0;
  long frame_ = 0;
  int resuming_ = 0;
};

}  // namespace sw
