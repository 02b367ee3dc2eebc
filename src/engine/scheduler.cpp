/*
 * Runs delayed calls and coroutines on the engine's clock. Both kinds of work are marked when
 * cancelled or stopped and removed later, because the code being run may itself schedule, cancel,
 * start or stop. While late work runs, `ideal_game_` holds the moment it was due, and new
 * game-time waits count from there. A routine may await others, forming a chain of which the
 * innermost one is resumed.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/object.h"

namespace sw {
namespace {

// Destroys the innermost frame first, so that a child's locals go while the frame of the routine
// awaiting it still exists.
void DestroyChain(Routine::Handle top) {
  std::vector<Routine::Handle> chain;
  for (Routine::Handle h = top; h; h = h.promise().child) chain.push_back(h);
  // Backwards by iterator: clang 14 cannot parse the reversing view the check proposes.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

}  // namespace

Scheduler::~Scheduler() {
  for (auto& r : routines_) DestroyChain(r->handle);
}

void Scheduler::Schedule(Component& owner, float delay, float period, MethodKey key,
                         std::function<void()> call) {
  // Work due at 1.00 but run at 1.02 that asks for a delay of 0.5 gets 1.50, not 1.52.
  Call entry{Ref<Component>(&owner), &owner, key, ideal_game_.value_or(clock_.time) + delay, period,
             std::move(call)};
  entry.frame = clock_.frame;
  calls_.push_back(std::move(entry));
}

// Marks without erasing, since FireCalls may be walking `calls_` by index.
void Scheduler::Cancel(const Component& owner, const MethodKey* key) {
  for (Call& c : calls_)
    if (c.owner_id == &owner && (!key || c.key == *key)) c.cancelled = true;
}

bool Scheduler::IsPending(const Component& owner, const MethodKey& key) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.owner_id == &owner && c.key == key && c.owner;
  });
}

void Scheduler::FireCalls(const Time& time) {
  now_game_ = time.time;
  frame_ = time.frame;
  // A call made in this frame waits at least for the next one, even with no delay.
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (!c.cancelled && c.frame < frame_ && c.due <= now_game_ + 1e-6f) due.push_back(i);
  }
  // Late calls run in the order they were due; equal times keep their order in the list.
  std::stable_sort(due.begin(), due.end(),
                   [&](std::size_t a, std::size_t b) { return calls_[a].due < calls_[b].due; });
  for (std::size_t index : due) {
    Call& c = calls_[index];
    // An earlier call of this pass may have cancelled this one or destroyed its owner.
    if (c.cancelled || !c.owner) continue;
    auto call = c.call;  // the call may schedule more and move the vector
    const float due = std::min(c.due, now_game_);
    if (c.period < 0) {
      // Marked before it runs, so IsPending no longer counts it from inside the call itself.
      c.cancelled = true;
    } else {
      const float period = std::max(c.period, 1e-3f);
      // Due at 1.0 with period 0.5, a call run at 1.2 is next due at 1.5. Run at 2.0, it moves
      // just past 2.0, so missed repeats are dropped, not replayed.
      c.due = std::max(c.due + period, now_game_ + 1e-6f);
    }
    // What the call starts counts from when it was due, not from the frame that ran it late.
    const auto outer = ideal_game_;
    ideal_game_ = due;
    call();
    ideal_game_ = outer;
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

Routine::Handle Scheduler::Leaf(Routine::Handle handle) {
  while (handle.promise().child) handle = handle.promise().child;
  return handle;
}

void Scheduler::Run(Component& owner, const MethodKey* key, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return;
  auto running = std::make_unique<Running>();
  running->owner = Ref<Component>(&owner);
  running->owner_id = &owner;
  running->keyed = key != nullptr;
  if (key) running->key = *key;
  running->handle = handle;
  // Stays valid if the routine starts others and `routines_` grows, as the entry lives on the
  // heap.
  Running& r = *running;
  routines_.push_back(std::move(running));
  if (!Advance(r, clock_)) r.stopped = true;
  if (resuming_ == 0) Sweep();
}

// Resumes the leaf until the chain reaches a real wait or ends. A finished child is unlinked and
// destroyed and its parent goes on in the same frame; a newly awaited child starts at once. The
// outermost frame is left for Sweep.
bool Scheduler::Advance(Running& running, const Time& time) {
  // While this is above zero, Stop, StopUnder and Run do not sweep, so a routine that stops itself
  // is not destroyed while running.
  ++resuming_;
  // Resumed late after a wait of game seconds, the routine goes on as at the moment it was due.
  const auto outer = ideal_game_;
  if (running.was_timed_game) ideal_game_ = std::min(running.game_due, time.time);
  bool more = false;
  while (true) {
    Routine::Handle leaf = Leaf(running.handle);
    leaf.resume();
    if (running.stopped) break;
    if (leaf.promise().done) {
      if (leaf == running.handle) break;
      Routine::Handle parent = leaf.promise().parent;
      parent.promise().child = {};
      leaf.destroy();
      continue;  // the awaiting routine goes on at once
    }
    if (leaf.promise().wait.kind == Wait::Kind::kChild) continue;  // start the child
    Arm(running, time);
    more = true;
    break;
  }
  ideal_game_ = outer;
  --resuming_;
  return more;
}

// Bases the next wait on when the last one was due: a wait due at 3.00 and resumed at 3.02,
// followed by Seconds(1), ends at 4.00. The bases are computed first because the flags they depend
// on are overwritten below.
void Scheduler::Arm(Running& running, const Time& time) {
  const float game_base = ideal_game_.value_or(time.time);
  const float real_base =
      running.was_timed_real ? std::min(running.real_due, time.real_time) : time.real_time;
  const Wait& wait = Leaf(running.handle).promise().wait;
  running.was_timed_game = wait.kind == Wait::Kind::kGameSeconds;
  running.was_timed_real = wait.kind == Wait::Kind::kRealSeconds;
  running.game_due = game_base + (running.was_timed_game ? wait.seconds : 0);
  running.real_due = real_base + (running.was_timed_real ? wait.seconds : 0);
  running.armed_frame = time.frame;
}

void Scheduler::ResumeRoutines(const Time& time) {
  now_game_ = time.time;
  now_real_ = time.real_time;
  frame_ = time.frame;
  ++resuming_;
  // Routines started during this pass have run their first part already.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& r = *routines_[i];
    if (r.stopped) continue;
    if (!r.owner || !r.owner->object().active()) {
      r.stopped = true;
      continue;
    }
    // A routine armed in this frame waits for a later one, even if its time is up.
    if (r.armed_frame >= time.frame) continue;
    const Wait& wait = Leaf(r.handle).promise().wait;
    bool ready = false;
    switch (wait.kind) {
      case Wait::Kind::kNextFrame:
        ready = true;
        break;
      case Wait::Kind::kGameSeconds:
        ready = time.time + 1e-6f >= r.game_due;
        break;
      case Wait::Kind::kRealSeconds:
        ready = time.real_time + 1e-6f >= r.real_due;
        break;
      case Wait::Kind::kCondition:
        ready = !wait.condition || wait.condition();
        break;
      case Wait::Kind::kChild:
        ready = true;
        break;
    }
    if (ready && !Advance(r, time)) r.stopped = true;
  }
  --resuming_;
  Sweep();
}

void Scheduler::Sweep() {
  for (auto& r : routines_)
    if (r->stopped) DestroyChain(r->handle);
  std::erase_if(routines_, [](const auto& r) { return r->stopped; });
}

// With a key, routines that were run without one are left alone.
void Scheduler::Stop(const Component& owner, const MethodKey* key) {
  for (auto& r : routines_)
    if (r->owner_id == &owner && (!key || (r->keyed && r->key == *key))) r->stopped = true;
  if (resuming_ == 0) Sweep();
}

void Scheduler::StopUnder(const Object& object) {
  for (auto& r : routines_) {
    Component* c = r->owner.get();
    // Routines whose owner is already gone are stopped as well, whatever object was given.
    if (!c || &c->object() == &object || c->object().IsChildOf(object)) r->stopped = true;
  }
  if (resuming_ == 0) Sweep();
}

}  // namespace sw
