/*
 * Changes positions, angles, scales, colours and plain numbers over time. A TweenTrack knows what
 * is changed, a TweenCore turns elapsed seconds into progress for its track, and Tweens steps the
 * cores on each Update. The named-argument functions and the fluent ones both register through
 * Tweens::Add, but only named tweens compete for an object, one running tween for each kind except
 * values. A tween reads its start value when it begins, after its delay, not when it is made. A
 * sequence is itself a tween, whose track seeks the tweens nested in it, and Update leaves those
 * alone.
 */
#include "engine/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/tinted.h"

namespace sw {
namespace {

constexpr float kPi = 3.14159265358979f;

// ---- transform properties ----

enum class Channel { kPosition, kLocalPosition, kRotation, kLocalRotation, kLocalScale };
using Axes = std::array<bool, 3>;
constexpr Axes kAllAxes{true, true, true};

Vec3 Read(const Object& object, Channel channel) {
  switch (channel) {
    case Channel::kPosition:
      return object.position();
    case Channel::kLocalPosition:
      return object.local_position;
    case Channel::kRotation:
      return object.rotation();
    case Channel::kLocalRotation:
      return object.local_rotation;
    case Channel::kLocalScale:
      return object.local_scale;
  }
  return {};
}

// Writes the given axes and leaves the others as they are now, so that a tween of one axis
// leaves the rest to whatever else moves them.
void Write(Object& object, Channel channel, Vec3 value, Axes axes = kAllAxes) {
  Vec3 now = Read(object, channel);
  for (int i = 0; i < 3; ++i)
    if (axes[i]) now[i] = value[i];
  switch (channel) {
    case Channel::kPosition:
      object.set_position(now);
      break;
    case Channel::kLocalPosition:
      object.local_position = now;
      break;
    case Channel::kRotation:
      object.set_rotation(now);
      break;
    case Channel::kLocalRotation:
      object.local_rotation = now;
      break;
    case Channel::kLocalScale:
      object.local_scale = now;
      break;
  }
}

// The turn from one angle to another the short way, in -180..180 degrees.
float ShortTurn(float degrees) {
  // fmod keeps the sign, so one correction is enough: 353 becomes -7, and -190 becomes 170.
  float turn = std::fmod(degrees, 360.f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

// At e = 1 the target is returned itself, free of rounding. Nothing is clamped, so an e outside
// 0..1 goes past the ends.
float Lerp(float a, float b, float e) { return e == 1 ? b : a + (b - a) * e; }
Vec3 Lerp(Vec3 a, Vec3 b, float e) { return e == 1 ? b : a + (b - a) * e; }
Color Lerp(Color a, Color b, float e) {
  return {Lerp(a.r, b.r, e), Lerp(a.g, b.g, e), Lerp(a.b, b.b, e), Lerp(a.a, b.a, e)};
}

// How the given value relates to the one found at the beginning: it is the end, it is the start
// (and the found value the end), it is added, or it is a factor.
enum class Op { kTo, kFrom, kBy, kTimes };

/// Position, angles or scale, on some axes, to, from or by a value.
class VectorTrack : public TweenTrack {
 public:
  VectorTrack(Object& object, Channel channel, Op op, Vec3 value, Axes axes)
      : object_(&object), channel_(channel), op_(op), value_(value), axes_(axes) {}

  // Fixes both ends from the object's present value and returns the distance between them, from
  // which TweenCore::Begin works out a duration if a speed was given.
  float Begin(TweenCore&) override {
    Object* object = object_.get();
    if (!object) return 0;
    const Vec3 now = Read(*object, channel_);
    // Axes that were not chosen keep the present value. From 2, a value of 3 ends at 5 with kBy
    // and at 6 with kTimes.
    Vec3 given = now;
    for (int i = 0; i < 3; ++i) {
      if (!axes_[i]) continue;
      given[i] = op_ == Op::kBy      ? now[i] + value_[i]
                 : op_ == Op::kTimes ? now[i] * value_[i]
                                     : value_[i];
    }
    if (op_ == Op::kFrom) {
      start_ = given;
      final_ = now;
    } else {
      // A value set by StartFrom takes the place of the one found.
      start_ = from_.value_or(now);
      final_ = given;
    }
    end_ = final_;
    // Turns to or from an angle go the short way: from 350 to 10 the track runs to 370, a distance
    // of 20 and not 340. Turning by an amount is left out, so that 720 still makes two full
    // rounds.
    const bool turn =
        op_ != Op::kBy && (channel_ == Channel::kRotation || channel_ == Channel::kLocalRotation);
    if (turn)
      for (int i = 0; i < 3; ++i) end_[i] = start_[i] + ShortTurn(final_[i] - start_[i]);
    // After StartFrom the start may differ on axes that are not moved; they must not add to the
    // distance.
    Vec3 covered = end_ - start_;
    for (int i = 0; i < 3; ++i)
      if (!axes_[i]) covered[i] = 0;
    return std::sqrt(covered.x * covered.x + covered.y * covered.y + covered.z * covered.z);
  }

  void Apply(const TweenProgress& progress) override {
    // The end value is written as asked (353, not -7, after a turn the short way).
    if (Object* object = object_.get())
      Write(*object, channel_, progress.eased == 1 ? final_ : Lerp(start_, end_, progress.eased),
            axes_);
  }

  // Writes the value at once, so that it already shows during a delay, and keeps it for Begin.
  void StartFrom(Vec3 value) override {
    from_ = value;
    if (Object* object = object_.get()) Write(*object, channel_, value, axes_);
  }

 private:
  Ref<Object> object_;
  Channel channel_;
  Op op_;
  Vec3 value_;
  Axes axes_;
  std::optional<Vec3> from_;
  // end_ is what the track heads for and may lie outside the asked angle after a short turn;
  // final_ is the value as asked.
  Vec3 start_{}, end_{}, final_{};
};

// ---- colours ----

/// The colour, or only the alpha, of everything tinted on an object (and its children).
class ColorTrack : public TweenTrack {
 public:
  ColorTrack(Object& object, bool alpha_only, Color target, bool from, bool include_children)
      : object_(&object),
        alpha_only_(alpha_only),
        target_(target),
        from_(from),
        include_children_(include_children) {}

  float Begin(TweenCore&) override {
    // The parts are collected once, here or already in StartFrom; components added later are not
    // included.
    if (parts_.empty()) Collect();
    float covered = 0;
    for (Part& part : parts_) {
      if (!part.owner) continue;
      const Color now = part.tinted->color();
      // A fade keeps each part's own red, green and blue, so differently coloured children stay
      // so.
      Color given = alpha_only_ ? Color{now.r, now.g, now.b, target_.a} : target_;
      if (from_) {
        part.start = given;
        part.end = now;
      } else {
        part.start = start_alpha_ ? Color{now.r, now.g, now.b, *start_alpha_} : now;
        part.end = given;
      }
      // The distance is the largest change of alpha among the parts: with one going from 1 to 0.25
      // and another from 0.5 to 0.25 it is 0.75.
      covered = std::max(covered, std::abs(part.end.a - part.start.a));
    }
    return covered;
  }

  void Apply(const TweenProgress& progress) override {
    for (Part& part : parts_)
      if (part.owner) part.tinted->set_color(Lerp(part.start, part.end, progress.eased));
  }

  // Only x is used, as the alpha. It is shown at once and becomes each part's start when the tween
  // begins.
  void StartFrom(Vec3 value) override {
    start_alpha_ = value.x;
    if (parts_.empty()) Collect();
    for (Part& part : parts_) {
      if (!part.owner) continue;
      Color c = part.tinted->color();
      c.a = value.x;
      part.tinted->set_color(c);
    }
  }

 private:
  // `tinted` points into the component that `owner` refers to, so it may be used only after
  // `owner` has been checked.
  struct Part {
    Ref<Component> owner;
    Tinted* tinted;
    Color start, end;
  };

  void Collect() {
    if (Object* object = object_.get()) Collect(*object);
  }
  // The dynamic_cast finds components that are also Tinted, whatever their type. With children
  // included it goes down through all descendants.
  void Collect(Object& object) {
    for (const auto& component : object.components())
      if (auto* tinted = dynamic_cast<Tinted*>(component.get()); tinted && component->alive())
        parts_.push_back({Ref<Component>(component.get()), tinted, {}, {}});
    if (include_children_)
      for (const auto& child : object.children()) Collect(*child);
  }

  Ref<Object> object_;
  bool alpha_only_;
  Color target_;
  bool from_;
  bool include_children_;
  std::optional<float> start_alpha_;
  std::vector<Part> parts_;
};

// ---- any float ----

class FloatTrack : public TweenTrack {
 public:
  // `set` is called without a check and must hold a function; `get` may be empty.
  FloatTrack(std::function<float()> get, std::function<void(float)> set, float to,
             std::optional<float> from = {})
      : get_(std::move(get)), set_(std::move(set)), from_(from), end_(to) {}

  float Begin(TweenCore&) override {
    // A given start goes first, then the getter's value, then 0.
    start_ = from_ ? *from_ : get_ ? get_() : 0.f;
    return std::abs(end_ - start_);
  }
  void Apply(const TweenProgress& progress) override { set_(Lerp(start_, end_, progress.eased)); }
  void StartFrom(Vec3 value) override {
    from_ = value.x;
    set_(value.x);
  }

 private:
  std::function<float()> get_;
  std::function<void(float)> set_;
  std::optional<float> from_;
  float start_ = 0, end_;
};

// ---- shakes and punches ----

/// Jitters around the start value by up to `amount`, less and less, and ends on the start.
class ShakeTrack : public TweenTrack {
 public:
  ShakeTrack(Object& object, Channel channel, Vec3 amount)
      : object_(&object), channel_(channel), amount_(amount) {}

  // The distance is 0, since a shake ends where it started; its length has to come from a duration
  // and not from a speed.
  float Begin(TweenCore&) override {
    if (Object* object = object_.get()) start_ = Read(*object, channel_);
    return 0;
  }
  void Apply(const TweenProgress& progress) override {
    Object* object = object_.get();
    if (!object) return;
    // The last step writes the start itself, so no jitter is left behind.
    if (progress.t >= 1) return Write(*object, channel_, start_);
    // The reach shrinks evenly with time: an amount of 10 jitters by up to 2.5 at t = 0.75. The
    // ease has no part in this, as t is used and not the eased value.
    const float left = 1 - progress.t;
    const Vec3 jitter{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    Write(*object, channel_, start_ + amount_ * jitter * left);
  }

 private:
  Ref<Object> object_;
  Channel channel_;
  Vec3 amount_;
  Vec3 start_{};
};

// A swing out and back that dies away, exactly 0 at both ends.
float Punch(float t) {
  // One swing takes 0.3 of the time, and the first reaches about 0.59 at t = 0.075. At t = 1 the
  // formula alone would still give about 0.0008, hence the explicit 0.
  if (t <= 0 || t >= 1) return 0;
  return std::exp2(-10 * t) * std::sin(2 * kPi * t / 0.3f);
}

/// Swings out by `amount` and settles back on the start value; in its own space, a push
/// follows the object's own angle.
class PunchTrack : public TweenTrack {
 public:
  PunchTrack(Object& object, Channel channel, Vec3 amount, bool own_axes)
      : object_(&object), channel_(channel), amount_(amount), own_axes_(own_axes) {}

  float Begin(TweenCore&) override {
    if (Object* object = object_.get()) start_ = Read(*object, channel_);
    return 0;
  }
  void Apply(const TweenProgress& progress) override {
    Object* object = object_.get();
    if (!object) return;
    Vec3 push = amount_ * Punch(progress.t);
    if (own_axes_) {
      // The start is in the parent's space, so the push is turned by the object's angle before it
      // is added: at 90 degrees a push along x goes along y. The angle is read on each step, so
      // the push follows an object that is turning.
      const float angle = object->local_rotation.z * kPi / 180;
      const float c = std::cos(angle), s = std::sin(angle);
      push = {c * push.x - s * push.y, s * push.x + c * push.y, push.z};
    }
    Write(*object, channel_, start_ + push);
  }

 private:
  Ref<Object> object_;
  Channel channel_;
  Vec3 amount_;
  bool own_axes_;
  Vec3 start_{};
};

// ---- sequences ----

/// The timeline of a sequence: each tween at its place, moved along as the sequence's time goes.
class SequenceTrack : public TweenTrack {
 public:
  // A time before every tween, so that rewinding there also re-arms the calls at 0.
  static constexpr float kBeforeStart = -1;

  // A nested tween and the second of the timeline at which its own time is 0, its delay included.
  struct Item {
    std::shared_ptr<TweenCore> tween;
    float at;
  };

  // Copies the timing that the sequence was built up to.
  float Begin(TweenCore& sequence) override {
    duration_ = sequence.timing.duration;
    loop_ = sequence.timing.loop;
    return 0;
  }

  void Apply(const TweenProgress& progress) override {
    // If a ping-pong of 2 seconds goes from 1.9 to 2.3, the timeline first runs on to 2 and then
    // back to 1.7, so tweens and calls near the turning point are not skipped.
    if (progress.leg != leg_) {
      // Finish the leg that has ended before the next one; a restart rewinds everything.
      const bool was_forward = loop_ != Loop::kPingPong || leg_ % 2 == 0;
      MoveTo(was_forward ? duration_ : 0);
      if (loop_ == Loop::kRestart) MoveTo(kBeforeStart);
      leg_ = progress.leg;
    }
    // An ease may go past 0..1, but the timeline has nothing beyond its ends.
    MoveTo(std::clamp(progress.eased, 0.f, 1.f) * duration_);
  }

  // One nested tween that has lost its object ends the whole sequence, because TweenCore::alive
  // asks this.
  bool holds() const override {
    return std::none_of(items.begin(), items.end(),
                        [](const Item& i) { return i.tween->orphaned(); });
  }

  // In the order they were added, which need not be the order of their times.
  std::vector<Item> items;
  float end = 0;      // where the next append goes
  float last_at = 0;  // where the last appended or joined tween sits

 private:
  // Moves each tween whose span meets the way from the last time to `time`: in order going
  // forward, in reverse order going back, so that where two overlap the later one shows.
  void MoveTo(float time) {
    // Both ends count, so a call with no length is met even when a step lands exactly on it. The
    // next step meets it again, but its tween is then done and does not call twice. A tween passed
    // over in one step is sought beyond its end, where Seek holds it at its length and completes
    // it.
    const float low = std::min(time_, time), high = std::max(time_, time);
    auto visit = [&](Item& item) {
      if (item.at <= high && item.at + item.tween->length() >= low)
        item.tween->Seek(time - item.at);
    };
    if (time >= time_) {
      for (Item& item : items) visit(item);
    } else {
      for (std::size_t i = items.size(); i-- > 0;) visit(items[i]);
    }
    time_ = time;
  }

  float duration_ = 0;
  Loop loop_ = Loop::kNone;
  float time_ = 0;
  int leg_ = 0;
};

}  // namespace

// ---- the core ----

TweenCore::TweenCore(Tweens& tweens, std::unique_ptr<TweenTrack> track, TweenKind kind, Face face,
                     Object* object)
    : tweens_(tweens),
      track_(std::move(track)),
      kind_(kind),
      face_(face),
      born_frame_(tweens.engine().time().frame) {
  if (object) object_ = {Ref<Object>(object), true};
}

void TweenCore::Link(Object& owner) { link_ = {Ref<Object>(&owner), true}; }

// A tween without a track, such as a sequence's callback marker, depends only on its own state.
bool TweenCore::alive() const { return !killed_ && !orphaned() && (!track_ || track_->holds()); }

// The delay counts once, not for each leg: a delay of 0.5 and 3 legs of 2 seconds make 6.5. A loop
// without duration is not endless but ends with its delay.
float TweenCore::length() const {
  if (timing.duration <= 0) return timing.delay;
  if (timing.loop != Loop::kNone && timing.loops < 0) return std::numeric_limits<float>::infinity();
  const int legs = timing.loop == Loop::kNone ? 1 : timing.loops;
  return timing.delay + timing.duration * static_cast<float>(legs);
}

// For a ping-pong of two legs of 1 second, position 1.25 is leg 1 at t = 0.75 on the way back, and
// position 2 is its end at t = 0.
TweenProgress TweenCore::ProgressAt(float position) const {
  const float into = position - timing.delay;
  const bool ping_pong = timing.loop == Loop::kPingPong;
  TweenProgress progress;
  if (position >= length()) {
    progress.leg = timing.duration <= 0 || timing.loop == Loop::kNone ? 0 : timing.loops - 1;
    progress.t = ping_pong && progress.leg % 2 == 1 ? 0.f : 1.f;
  } else if (into > 0) {
    // The duration is above 0 here: without one, the length equals the delay and the branch above
    // has taken the position.
    progress.leg = static_cast<int>(std::floor(into / timing.duration));
    progress.t = (into - static_cast<float>(progress.leg) * timing.duration) / timing.duration;
    if (ping_pong && progress.leg % 2 == 1) progress.t = 1 - progress.t;
  }
  // Eased after the leg is mirrored, so the way back retraces the same curve.
  progress.eased = Evaluate(timing.ease, progress.t);
  return progress;
}

void TweenCore::Step(float seconds) {
  if (!alive() || done_ || paused) return;
  // A named tween waits while its object is inactive; the other faces run on.
  if (face_ == Face::kNamed && object() && !object()->active()) return;
  if (!reversed_) return Seek(position_ + seconds);
  float position = position_ - seconds;
  // Adding two legs keeps the parity. With legs of 1 second, going 0.5 back from 0.2 gives -0.3
  // and then 1.7, which a ping-pong shows as t = 0.3 on leg 1.
  if (std::isinf(length())) {
    // Endless and backwards: stay past the delay, keeping the direction of a ping-pong leg.
    while (timing.duration > 0 && position < timing.delay) position += 2 * timing.duration;
  } else {
    position = std::max(position, timing.delay);
  }
  Seek(position);
}

// Moves the tween to a position in seconds, delay included. Both Step and a sequence's timeline
// come through here, so beginning, applying and completing follow the same order in both.
void TweenCore::Seek(float position) {
  if (!alive()) return;
  if (!begun_) {
    // During the delay only the position is kept; the track has not read its start yet.
    if (position < timing.delay && !reversed_) {
      position_ = position;
      return;
    }
    if (!Begin()) return;
  }
  position_ = std::min(position, length());
  if (track_) track_->Apply(ProgressAt(position_));
  // The tween is checked again after each outside call, since applying a value or running a
  // callback may kill it or destroy its object.
  if (alive() && callbacks.on_update) callbacks.on_update();
  if (!alive()) return;
  const bool at_end =
      reversed_ ? timing.loop == Loop::kNone && position_ <= timing.delay : position_ >= length();
  // Completion is reported on arriving, not while resting at the end. Moving back off the end
  // clears done_, so a later arrival reports again.
  const bool arrived = at_end && !done_;
  // Set before the callback, so that a Play called inside it is not overwritten.
  done_ = at_end;
  if (arrived && callbacks.on_complete) callbacks.on_complete();
}

bool TweenCore::Begin() {
  // The slot comes before the track's Begin: rivals are stopped first, and the start is then read
  // from where they left the object. A refused tween never touches it.
  if (face_ == Face::kNamed && !tweens_.TakeSlot(*this)) {
    killed_ = true;
    return false;
  }
  begun_ = true;
  const float distance = track_ ? track_->Begin(*this) : 0.f;
  // The distance is known only now: 6 units at a speed of 3 take 2 seconds.
  if (timing.speed > 0) timing.duration = distance / timing.speed;
  if (callbacks.on_start) callbacks.on_start();
  return alive();
}

// Without `complete` the value stays where it is. With it, the tween first jumps to its end and
// reports completion, unless it is endless. The core stays in the list until the next Update
// removes it.
void TweenCore::Kill(bool complete) {
  if (complete && alive() && !done_ && !std::isinf(length())) Seek(length());
  killed_ = true;
}

void TweenCore::Play(bool reversed) {
  reversed_ = reversed;
  done_ = false;
}

// From here on a timeline drives the tween; Update skips it and drops it from the list, and the
// timeline's shared_ptr keeps it in being.
void TweenCore::Nest() {
  nested_ = true;
  position_ = 0;
}

// ---- the module ----

Tweens::Tweens(Engine& engine) : engine_(engine) {}
Tweens::~Tweens() = default;

std::shared_ptr<TweenCore> Tweens::Add(std::unique_ptr<TweenTrack> track, TweenKind kind,
                                       TweenCore::Face face, Object* object) {
  tweens_.push_back(std::make_shared<TweenCore>(*this, std::move(track), kind, face, object));
  return tweens_.back();
}

void Tweens::Update() {
  const Time& time = engine_.time();
  // Tweens made during the loop are stepped from the next frame on.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Holds its own shared_ptr, because a callback may add tweens and so move the vector's
    // storage.
    const std::shared_ptr<TweenCore> tween = tweens_[i];
    if (tween->nested()) continue;
    // A tween made in this frame is stepped by 0, so it shows its start instead of skipping time
    // that passed before it was made.
    const float seconds = tween->born_frame() == time.frame ? 0.f
                          : tween->timing.real_time         ? time.unscaled_delta
                                                            : time.delta;
    tween->Step(seconds);
  }
  // Removal waits until the loop is over, so the indices stay valid. Finished kWidget tweens are
  // kept, which lets Play run them again.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
    return t->nested() || !t->alive() || (t->done() && t->face() != TweenCore::Face::kWidget);
  });
}

// Decides whether a beginning named tween may run. Value tweens do not compete. Otherwise an
// identical request already running wins and the newcomer is refused, so asking for the same move
// on each frame does not restart it; any different request replaces the running one.
bool Tweens::TakeSlot(const TweenCore& starting) {
  if (starting.kind() == TweenKind::kValue) return true;
  // Only tweens that have begun are rivals, so one still in its delay is left to compete when its
  // own turn comes.
  auto rivals = [&](const TweenCore& other) {
    return &other != &starting && other.face() == TweenCore::Face::kNamed &&
           other.kind() == starting.kind() && other.object() == starting.object() &&
           other.begun() && other.alive() && !other.done();
  };
  // This pass has to finish before the next one kills anything.
  for (const auto& other : tweens_)
    if (rivals(*other) && !starting.request.empty() && other->request == starting.request)
      return false;
  for (const auto& other : tweens_)
    if (rivals(*other)) other->Kill();
  return true;
}

// Marks the tweens and removes nothing, so it can be called from a callback while Update is
// looping.
void Tweens::Kill(const Object& object, TweenCore::Face face, std::optional<TweenKind> kind) {
  for (const auto& tween : tweens_)
    if (tween->face() == face && tween->object() == &object && (!kind || tween->kind() == *kind))
      tween->Kill();
}

int Tweens::count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
    return !t->nested() && t->alive() && !t->done();
  }));
}

// ---- named-argument tweens ----

namespace {

// Goes first into the request key, so that moving to and moving from the same place are different
// requests.
enum class Named {
  kMoveTo,
  kMoveFrom,
  kMoveBy,
  kRotateTo,
  kRotateFrom,
  kRotateBy,
  kScaleTo,
  kScaleFrom,
  kScaleBy,
  kFadeTo,
  kFadeFrom,
  kColorTo,
  kShakePosition,
  kShakeRotation,
  kShakeScale,
  kPunchPosition,
  kPunchRotation,
  kPunchScale,
  kValueTo,
};

void Put(std::vector<float>& key, float value) { key.push_back(value); }
void Put(std::vector<float>& key, Vec3 v) { key.insert(key.end(), {v.x, v.y, v.z}); }
void Put(std::vector<float>& key, Color c) { key.insert(key.end(), {c.r, c.g, c.b, c.a}); }
void Put(std::vector<float>& key, const std::function<void()>& call) {
  key.push_back(call ? 1.f : 0.f);
}
template <class E>
requires std::is_enum_v<E>
void Put(std::vector<float>& key, E value) { key.push_back(static_cast<float>(value)); }
// A flag goes ahead of the value, so that no value and a value of 0 differ: the first gives 0, the
// second 1, 0.
template <class T>
void Put(std::vector<float>& key, const std::optional<T>& value) {
  key.push_back(value ? 1.f : 0.f);
  if (value) Put(key, *value);
}

// Everything a request asks for, so that an identical one can be told apart. Callbacks count by
// whether they are given.
std::vector<float> RequestKey(Named what, const TweenArgs& a) {
  std::vector<float> key;
  auto put = [&key](const auto&... values) { (Put(key, values), ...); };
  put(what, a.position, a.x, a.y, a.z, a.rotation, a.scale, a.alpha, a.color, a.amount, a.time,
      a.speed, a.delay, a.ease, a.loop, a.local, a.real_time, a.include_children, a.space,
      a.on_start, a.on_update, a.on_complete);
  return key;
}

// The vector a request names: the whole one, or else its single axes.
std::optional<std::pair<Vec3, Axes>> Pick(const std::optional<Vec3>& whole, const TweenArgs& a) {
  // A whole vector wins over single axes. With only y = 2 the result is (0, 2, 0) with just the y
  // axis marked, and the zeros are not applied as targets.
  if (whole) return std::pair{*whole, kAllAxes};
  if (!a.x && !a.y && !a.z) return std::nullopt;
  return std::pair{Vec3{a.x.value_or(0), a.y.value_or(0), a.z.value_or(0)},
                   Axes{a.x.has_value(), a.y.has_value(), a.z.has_value()}};
}

void StartNamed(Object& object, Named what, TweenKind kind, std::unique_ptr<TweenTrack> track,
                const TweenArgs& a) {
  auto tween =
      object.engine().tweens().Add(std::move(track), kind, TweenCore::Face::kNamed, &object);
  // A speed of 0 leaves the duration at a.time. Loops of named tweens have no count and run until
  // stopped.
  tween->timing = {.delay = a.delay,
                   .duration = a.time,
                   .speed = a.speed.value_or(0),
                   .ease = a.ease,
                   .loop = a.loop,
                   .loops = a.loop == Loop::kNone ? 1 : -1,
                   .real_time = a.real_time};
  tween->callbacks = {a.on_start, a.on_update, a.on_complete};
  // Must be set before the first step, where TakeSlot compares it.
  tween->request = RequestKey(what, a);
  // With no delay its delay is over now: it reads its start and takes its slot at once.
  if (a.delay <= 0) tween->Step(0);
}

void StartVector(Object& object, Named what, TweenKind kind, Channel channel, Op op,
                 const std::optional<Vec3>& whole, const TweenArgs& a) {
  const auto picked = Pick(whole, a);
  // Nothing is started, so a tween already running on the object goes on.
  if (!picked) {
    log::Error("a tween of '{}' names no value to go to", object.name());
    return;
  }
  StartNamed(object, what, kind,
             std::make_unique<VectorTrack>(object, channel, op, picked->first, picked->second), a);
}

Channel Positions(const TweenArgs& a) {
  return a.local ? Channel::kLocalPosition : Channel::kPosition;
}
Channel Angles(const TweenArgs& a) {
  return a.local ? Channel::kLocalRotation : Channel::kRotation;
}

void StartColor(Object& object, Named what, bool alpha_only, const TweenArgs& a) {
  const bool given = alpha_only ? a.alpha.has_value() : a.color.has_value();
  if (!given) {
    log::Error("a fade of '{}' names no {}", object.name(), alpha_only ? "alpha" : "color");
    return;
  }
  // For a fade the white is only a filler: ColorTrack reads the alpha alone.
  const Color target = alpha_only ? Color{1, 1, 1, *a.alpha} : *a.color;
  StartNamed(object, what, TweenKind::kColor,
             std::make_unique<ColorTrack>(object, alpha_only, target, what == Named::kFadeFrom,
                                          a.include_children),
             a);
}

// Starts a shake or a punch; `extra` is passed on to the track's constructor. Unlike in
// StartVector the chosen axes are not handed over: an axis that is not named gets an amount of 0,
// yet is still written with its start value.
template <class TrackT, class... Extra>
void StartJolt(Object& object, Named what, TweenKind kind, Channel channel, const TweenArgs& a,
               Extra... extra) {
  const auto picked = Pick(a.amount, a);
  if (!picked) {
    log::Error("a shake or punch of '{}' names no amount", object.name());
    return;
  }
  StartNamed(object, what, kind, std::make_unique<TrackT>(object, channel, picked->first, extra...),
             a);
}

}  // namespace

void MoveTo(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kMoveTo, TweenKind::kMove, Positions(a), Op::kTo, a.position, a);
}
void MoveFrom(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kMoveFrom, TweenKind::kMove, Positions(a), Op::kFrom, a.position, a);
}
void MoveBy(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kMoveBy, TweenKind::kMove, Positions(a), Op::kBy, a.amount, a);
}
void RotateTo(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kRotateTo, TweenKind::kRotate, Angles(a), Op::kTo, a.rotation, a);
}
void RotateFrom(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kRotateFrom, TweenKind::kRotate, Angles(a), Op::kFrom, a.rotation, a);
}
void RotateBy(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kRotateBy, TweenKind::kRotate, Angles(a), Op::kBy, a.amount, a);
}
void ScaleTo(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kScaleTo, TweenKind::kScale, Channel::kLocalScale, Op::kTo, a.scale, a);
}
void ScaleFrom(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kScaleFrom, TweenKind::kScale, Channel::kLocalScale, Op::kFrom, a.scale, a);
}
// The amount is a factor: 2 doubles the scale.
void ScaleBy(Object& o, const TweenArgs& a) {
  StartVector(o, Named::kScaleBy, TweenKind::kScale, Channel::kLocalScale, Op::kTimes, a.amount, a);
}
void FadeTo(Object& o, const TweenArgs& a) { StartColor(o, Named::kFadeTo, true, a); }
void FadeFrom(Object& o, const TweenArgs& a) { StartColor(o, Named::kFadeFrom, true, a); }
void ColorTo(Object& o, const TweenArgs& a) { StartColor(o, Named::kColorTo, false, a); }
void ShakePosition(Object& o, const TweenArgs& a) {
  StartJolt<ShakeTrack>(o, Named::kShakePosition, TweenKind::kShake, Positions(a), a);
}
// Works on the local angles whatever a.local says.
void ShakeRotation(Object& o, const TweenArgs& a) {
  StartJolt<ShakeTrack>(o, Named::kShakeRotation, TweenKind::kShake, Channel::kLocalRotation, a);
}
void ShakeScale(Object& o, const TweenArgs& a) {
  StartJolt<ShakeTrack>(o, Named::kShakeScale, TweenKind::kShake, Channel::kLocalScale, a);
}
// a.space decides here, not a.local. In its own space the push is turned with the object and added
// to the local position.
void PunchPosition(Object& o, const TweenArgs& a) {
  const bool own = a.space == Space::kSelf;
  StartJolt<PunchTrack>(o, Named::kPunchPosition, TweenKind::kPunch,
                        own ? Channel::kLocalPosition : Channel::kPosition, a, own);
}
void PunchRotation(Object& o, const TweenArgs& a) {
  StartJolt<PunchTrack>(o, Named::kPunchRotation, TweenKind::kPunch, Channel::kLocalRotation, a,
                        false);
}
void PunchScale(Object& o, const TweenArgs& a) {
  StartJolt<PunchTrack>(o, Named::kPunchScale, TweenKind::kPunch, Channel::kLocalScale, a, false);
}

// Needs no getter, as the start is given. The owner only bounds the tween's life and pauses it
// while inactive; several can run on one owner, since values do not compete.
void ValueTo(Object& owner, float from, float to, std::function<void(float)> apply,
             const TweenArgs& args) {
  StartNamed(owner, Named::kValueTo, TweenKind::kValue,
             std::make_unique<FloatTrack>(nullptr, std::move(apply), to, from), args);
}

// Stops named tweens only; fluent ones are stopped by KillTweens.
void StopTweens(Object& object) { object.engine().tweens().Kill(object, TweenCore::Face::kNamed); }
void StopTweens(Object& object, TweenKind kind) {
  object.engine().tweens().Kill(object, TweenCore::Face::kNamed, kind);
}

// ---- fluent tweens ----

namespace {

// Does not step the tween, unlike StartNamed, so the caller can still chain settings or put it
// into a sequence before it begins.
Tween Fluent(Tweens& tweens, Object* object, TweenKind kind, std::unique_ptr<TweenTrack> track,
             float duration) {
  auto core = tweens.Add(std::move(track), kind, TweenCore::Face::kFluent, object);
  core->timing.duration = duration;
  return Tween(core);
}

Tween FluentVector(Object& object, TweenKind kind, Channel channel, Vec3 to, Axes axes,
                   float duration) {
  return Fluent(object.engine().tweens(), &object, kind,
                std::make_unique<VectorTrack>(object, channel, Op::kTo, to, axes), duration);
}

// The cast relies on the core having been made by NewSequence. It gives null once the sequence is
// gone, which the callers take as nothing to do.
SequenceTrack* TimelineOf(const std::shared_ptr<TweenCore>& sequence) {
  return sequence ? static_cast<SequenceTrack*>(sequence->track()) : nullptr;
}

}  // namespace

Tween DoMove(Object& o, Vec3 to, float d) {
  return FluentVector(o, TweenKind::kMove, Channel::kPosition, to, kAllAxes, d);
}
Tween DoLocalMove(Object& o, Vec3 to, float d) {
  return FluentVector(o, TweenKind::kMove, Channel::kLocalPosition, to, kAllAxes, d);
}
Tween DoLocalMoveX(Object& o, float to, float d) {
  return FluentVector(o, TweenKind::kMove, Channel::kLocalPosition, {to, 0, 0},
                      {true, false, false}, d);
}
Tween DoLocalMoveY(Object& o, float to, float d) {
  return FluentVector(o, TweenKind::kMove, Channel::kLocalPosition, {0, to, 0},
                      {false, true, false}, d);
}
Tween DoRotate(Object& o, float angle, float d) {
  return FluentVector(o, TweenKind::kRotate, Channel::kRotation, {0, 0, angle},
                      {false, false, true}, d);
}
Tween DoLocalRotate(Object& o, float angle, float d) {
  return FluentVector(o, TweenKind::kRotate, Channel::kLocalRotation, {0, 0, angle},
                      {false, false, true}, d);
}
Tween DoScale(Object& o, Vec3 to, float d) {
  return FluentVector(o, TweenKind::kScale, Channel::kLocalScale, to, kAllAxes, d);
}
Tween DoScale(Object& o, float to, float d) { return DoScale(o, Vec3{to, to, to}, d); }
Tween DoFade(Object& o, float alpha, float d, bool include_children) {
  return Fluent(
      o.engine().tweens(), &o, TweenKind::kColor,
      std::make_unique<ColorTrack>(o, true, Color{1, 1, 1, alpha}, false, include_children), d);
}
Tween DoColor(Object& o, Color color, float d, bool include_children) {
  return Fluent(o.engine().tweens(), &o, TweenKind::kColor,
                std::make_unique<ColorTrack>(o, false, color, false, include_children), d);
}
// No object is tied to it here, so whatever `get` and `set` use must last as long as the tween
// runs.
Tween DoFloat(std::function<float()> get, std::function<void(float)> set, float to, float d) {
  return Fluent(Engine::current().tweens(), nullptr, TweenKind::kValue,
                std::make_unique<FloatTrack>(std::move(get), std::move(set), to), d);
}

// Starts empty with a duration of 0, which grows as tweens are added. The linear ease lets the
// timeline's time run evenly, while each nested tween applies its own ease.
Sequence NewSequence() {
  Tween timeline = Fluent(Engine::current().tweens(), nullptr, TweenKind::kValue,
                          std::make_unique<SequenceTrack>(), 0);
  auto core = timeline.core();
  core->timing.ease = Ease::kLinear;
  return Sequence(core);
}

void KillTweens(Object& object) { object.engine().tweens().Kill(object, TweenCore::Face::kFluent); }

void Sequence::Place(const std::shared_ptr<TweenCore>& tween, float at) {
  auto sequence = core_.lock();
  SequenceTrack* timeline = TimelineOf(sequence);
  if (!timeline || !tween) return;
  // A tween that has begun has already read its start, and a sequence that has begun has already
  // copied its duration.
  if (tween->begun() || sequence->begun()) {
    log::Error("a tween joins a sequence only before either has begun");
    return;
  }
  // An infinite length would put the sequence's end, and each later append, out of reach.
  if (std::isinf(tween->length())) {
    log::Warn("an endless tween in a sequence plays its first leg only");
    tween->timing.loops = 1;
  }
  tween->Nest();
  timeline->items.push_back({tween, at});
  // Insert and AppendCallback also come through here, so a Join after them starts where they were
  // placed.
  timeline->last_at = at;
  // Joining 3 seconds to an appended 2 moves the end from 2 to 3; an inserted tween that ends
  // earlier leaves it alone.
  timeline->end = std::max(timeline->end, at + tween->length());
  sequence->timing.duration = timeline->end;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (SequenceTrack* timeline = TimelineOf(core_.lock())) Place(tween.core(), timeline->end);
  return *this;
}
// The inner sequence's length is taken now, so it has to be filled before it is appended.
Sequence& Sequence::Append(const Sequence& sequence) {
  if (SequenceTrack* timeline = TimelineOf(core_.lock())) Place(sequence.core(), timeline->end);
  return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
  if (SequenceTrack* timeline = TimelineOf(core_.lock())) Place(tween.core(), timeline->last_at);
  return *this;
}
Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  Place(tween.core(), seconds);
  return *this;
}
// Moves only the end, so a following Join still starts with the tween before the interval.
Sequence& Sequence::AppendInterval(float seconds) {
  auto sequence = core_.lock();
  if (SequenceTrack* timeline = TimelineOf(sequence)) {
    timeline->end += seconds;
    sequence->timing.duration = timeline->end;
  }
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> call) {
  auto sequence = core_.lock();
  SequenceTrack* timeline = TimelineOf(sequence);
  if (!timeline) return *this;
  // A tween without track or length completes as soon as the timeline reaches it, and its
  // completion is the call.
  Tween marker = Fluent(sequence->tweens(), nullptr, TweenKind::kValue, nullptr, 0);
  marker.OnComplete(std::move(call));
  Place(marker.core(), timeline->end);
  return *this;
}

}  // namespace sw
