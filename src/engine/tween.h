#pragma once
// Tweens: a tween changes one property of one object over time (position, angle, scale, colour
// or any float), after a delay, along an ease, with loops and callbacks. One core serves three
// faces:
//
//   Named arguments: one slot per kind on the object, paused while the object is hidden.
//     MoveTo(tray, {.x = 0, .time = 0.7f, .ease = Ease::kOutBack, .local = true});
//   Fluent handles and sequences: they run on while the object is hidden.
//     DoScale(icon, 1.2f, 0.3f).SetLoops(-1, Loop::kPingPong).SetRealTime();
//     NewSequence().AppendInterval(0.5f).Append(DoFade(panel, 0, 1)).AppendCallback(done);
//   Widget components that scene data holds (tween_components.h).
//
// Every tween reads its start value when its delay ends, and ends, without callbacks, with its
// object. Turns to an angle take the short way.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ease.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace sw {

class Engine;
class Object;
class Tweens;
class TweenCore;

/// How a tween repeats: not at all, from the start again, or forth and back.
enum class Loop { kNone, kRestart, kPingPong };

template <>
struct EnumNames<Loop> {
  static constexpr std::pair<std::string_view, Loop> kNames[] = {
      {"none", Loop::kNone}, {"loop", Loop::kRestart}, {"pingPong", Loop::kPingPong}};
};

/// What a tween changes. A named tween replaces the running named tween of its kind on its object.
enum class TweenKind { kMove, kRotate, kScale, kColor, kShake, kPunch, kValue };

/// Punches push along the world axes or along the object's own, turned axes.
enum class Space { kWorld, kSelf };

/// How far a tween has got, as the property it changes sees it.
struct TweenProgress {
  float eased = 0;  // the ease applied to t; overshooting curves leave 0..1
  float t = 0;      // 0..1 through the current leg; runs back on the return legs of a ping-pong
  int leg = 0;      // which repetition
};

/// The property a tween changes.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// Reads the start values when the tween's delay ends. Returns the distance to cover, which
  /// gives a speed-based tween its time.
  virtual float Begin(TweenCore& tween) = 0;
  virtual void Apply(const TweenProgress& progress) = 0;
  /// Starts from `value` (a float track takes x) instead of the current value, shown at once.
  virtual void StartFrom(Vec3 /*value*/) {}
  /// False once something it drives has lost its object (a sequence ends with its tweens' objects).
  virtual bool holds() const { return true; }
};

/// When and how a tween runs.
struct TweenTiming {
  float delay = 0;
  float duration = 1;
  float speed = 0;  // above 0: the duration is the distance over this speed
  Ease ease = Ease::kOutQuad;
  Loop loop = Loop::kNone;
  int loops = 1;  // legs in all (a ping-pong forth and back is 2); below 0: endless
  bool real_time = false;
};

struct TweenCallbacks {
  std::function<void()> on_start{};
  std::function<void()> on_update{};
  std::function<void()> on_complete{};
};

/// One tween of any face: what it changes, its timing and callbacks, and how far it has got.
class TweenCore {
 public:
  enum class Face { kNamed, kFluent, kWidget };

  TweenCore(Tweens& tweens, std::unique_ptr<TweenTrack> track, TweenKind kind, Face face,
            Object* object);

  TweenTiming timing;
  TweenCallbacks callbacks;
  /// A paused tween stands still (widgets pause while disabled).
  bool paused = false;
  /// A named tween's arguments: an identical request is ignored while this one runs.
  std::vector<float> request;

  Tweens& tweens() const { return tweens_; }
  TweenKind kind() const { return kind_; }
  Face face() const { return face_; }
  Object* object() const { return object_.ref.get(); }
  TweenTrack* track() const { return track_.get(); }
  /// Ends the tween with `owner` too.
  void Link(Object& owner);
  /// Not killed, and the objects it belongs to are there.
  bool alive() const;
  /// Its own object or linked owner is gone.
  bool orphaned() const { return !object_.holds() || !link_.holds(); }
  bool begun() const { return begun_; }
  /// At its end (at its start, when running in reverse).
  bool done() const { return done_; }
  bool reversed() const { return reversed_; }
  /// Seconds from the start of the delay to the end of the last leg; infinite when endless.
  float length() const;

  /// Advances by `seconds` on its clock (backwards when reversed). Hidden named tweens wait.
  void Step(float seconds);
  /// Goes to `position` seconds from the start of the delay, beginning and completing on the way.
  void Seek(float position);
  /// Stops the tween where it is; with `complete`, first jumps to its end and completes.
  void Kill(bool complete = false);
  /// Runs the other way (widgets play in reverse); a done tween runs again.
  void Play(bool reversed);
  /// Takes the tween out of the frame loop: a sequence drives it from now on.
  void Nest();
  bool nested() const { return nested_; }
  long born_frame() const { return born_frame_; }

 private:
  bool Begin();
  TweenProgress ProgressAt(float position) const;

  /// A weak tie to an object that the tween ends with.
  struct Tie {
    Ref<Object> ref;
    bool set = false;
    bool holds() const { return !set || ref; }
  };

  Tweens& tweens_;
  std::unique_ptr<TweenTrack> track_;
  TweenKind kind_;
  Face face_;
  Tie object_;
  Tie link_;
  long born_frame_;
  float position_ = 0;
  bool begun_ = false;
  bool done_ = false;
  bool killed_ = false;
  bool reversed_ = false;
  bool nested_ = false;
};

/// The tweens module: steps every tween once a frame, after routines.
class Tweens {
 public:
  explicit Tweens(Engine& engine);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  Engine& engine() const { return engine_; }
  void Update();
  /// Adds a tween on `object` (nullptr: on no object). It begins at its first step, in this frame
  /// when made before the tweens' turn, and its time counts from the next frame.
  std::shared_ptr<TweenCore> Add(std::unique_ptr<TweenTrack> track, TweenKind kind,
                                 TweenCore::Face face, Object* object);
  /// Kills the tweens of one face on `object`, of one kind when given, also those in their delay.
  void Kill(const Object& object, TweenCore::Face face, std::optional<TweenKind> kind = {});
  /// Tweens that the frame still steps.
  int count() const;

 private:
  friend class TweenCore;
  /// Makes room for a named tween that begins; false when an identical one is running.
  bool TakeSlot(const TweenCore& starting);

  Engine& engine_;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

// ---- named-argument tweens ----

/// Arguments of the named tweens. A whole vector (position, rotation, scale, amount) wins over
/// single axes; a single axis (x, y or z) changes only that axis.
struct TweenArgs {
  std::optional<Vec3> position{};
  std::optional<float> x{}, y{}, z{};
  std::optional<Vec3> rotation{};  // degrees
  std::optional<Vec3> scale{};
  std::optional<float> alpha{};
  std::optional<Color> color{};
  /// What MoveBy, RotateBy (degrees) and ScaleBy (a factor) change by; the size of shakes and
  /// punches.
  std::optional<Vec3> amount{};
  float time = 1;
  /// Units (degrees for turns) a second, in place of the time.
  std::optional<float> speed{};
  float delay = 0;
  Ease ease = Ease::kOutExpo;
  /// Loops of named tweens run without end.
  Loop loop = Loop::kNone;
  /// Positions and angles in the parent's space, else in the world's.
  bool local = false;
  bool real_time = false;
  /// Fades and colours also change the object's children.
  bool include_children = true;
  Space space = Space::kWorld;
  std::function<void()> on_start{};
  std::function<void()> on_update{};
  std::function<void()> on_complete{};
};

void MoveTo(Object& object, const TweenArgs& args);
void MoveFrom(Object& object, const TweenArgs& args);
void MoveBy(Object& object, const TweenArgs& args);
void RotateTo(Object& object, const TweenArgs& args);
void RotateFrom(Object& object, const TweenArgs& args);
void RotateBy(Object& object, const TweenArgs& args);
void ScaleTo(Object& object, const TweenArgs& args);
void ScaleFrom(Object& object, const TweenArgs& args);
void ScaleBy(Object& object, const TweenArgs& args);
/// Alpha of everything tinted on the object (and its children unless told otherwise).
void FadeTo(Object& object, const TweenArgs& args);
void FadeFrom(Object& object, const TweenArgs& args);
void ColorTo(Object& object, const TweenArgs& args);
/// Shakes jitter around the start value, fading out, and end on it; they take no ease.
void ShakePosition(Object& object, const TweenArgs& args);
void ShakeRotation(Object& object, const TweenArgs& args);
void ShakeScale(Object& object, const TweenArgs& args);
/// Punches swing out by the amount and settle back on the start value; they take no ease.
void PunchPosition(Object& object, const TweenArgs& args);
void PunchRotation(Object& object, const TweenArgs& args);
void PunchScale(Object& object, const TweenArgs& args);
/// Runs `apply` with values from `from` to `to`; belongs to `owner`, pausing while it is hidden.
/// Value tweens take no slot: several run side by side.
void ValueTo(Object& owner, float from, float to, std::function<void(float)> apply,
             const TweenArgs& args);
/// Stops the named tweens on `object` (named so, not Stop, so as not to hide Component::Stop).
void StopTweens(Object& object);
void StopTweens(Object& object, TweenKind kind);

// ---- fluent tweens ----

/// A handle on a fluent tween or sequence; it reads as inactive once the tween is over.
template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;

  Self& SetEase(Ease ease) {
    return Set([&](TweenCore& t) { t.timing.ease = ease; });
  }
  Self& SetDelay(float seconds) {
    return Set([&](TweenCore& t) { t.timing.delay = seconds; });
  }
  /// `count` legs in all, or -1 for endless; a ping-pong forth and back is 2.
  Self& SetLoops(int count, Loop loop = Loop::kRestart) {
    return Set([&](TweenCore& t) {
      t.timing.loops = count == 0 ? 1 : count;
      t.timing.loop = loop;
    });
  }
  /// Runs on real time, on through a frozen game.
  Self& SetRealTime(bool real_time = true) {
    return Set([&](TweenCore& t) { t.timing.real_time = real_time; });
  }
  /// Reads the time given as a speed: units (or degrees) a second.
  Self& SetSpeedBased() {
    return Set([](TweenCore& t) { t.timing.speed = t.timing.duration; });
  }
  /// Ends the tween, silently, with `owner` too.
  Self& SetLink(Object& owner) {
    return Set([&](TweenCore& t) { t.Link(owner); });
  }
  Self& OnStart(std::function<void()> call) {
    return Set([&](TweenCore& t) { t.callbacks.on_start = std::move(call); });
  }
  Self& OnUpdate(std::function<void()> call) {
    return Set([&](TweenCore& t) { t.callbacks.on_update = std::move(call); });
  }
  Self& OnComplete(std::function<void()> call) {
    return Set([&](TweenCore& t) { t.callbacks.on_complete = std::move(call); });
  }
  /// Stops it where it is; with `complete`, first jumps to the end and completes.
  void Kill(bool complete = false) {
    if (auto core = core_.lock()) core->Kill(complete);
  }
  /// Waiting, running, or driven by a sequence that is.
  bool active() const {
    auto core = core_.lock();
    return core && core->alive() && !core->done();
  }
  std::shared_ptr<TweenCore> core() const { return core_.lock(); }

 protected:
  explicit TweenHandle(const std::shared_ptr<TweenCore>& core) : core_(core) {}
  template <class F>
  Self& Set(F&& change) {
    if (auto core = core_.lock()) change(*core);
    return static_cast<Self&>(*this);
  }

  std::weak_ptr<TweenCore> core_;
};

class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenCore>& core) : TweenHandle(core) {}
  /// Starts from this value instead of the current one, and shows it at once.
  Tween& From(Vec3 value) {
    return Set([&](TweenCore& t) { t.track()->StartFrom(value); });
  }
  Tween& From(float value) { return From(Vec3{value, value, value}); }
};

/// Tweens and calls on one timeline. A tween that joins a sequence is driven by it; the
/// sequence's own delay, loops and time base apply to all of it. The sequence ends with the
/// objects of its tweens (SetLink ties one of only calls and waits to an object).
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<TweenCore>& core) : TweenHandle(core) {}
  /// After everything so far.
  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  /// At the same time as the tween appended or joined last.
  Sequence& Join(const Tween& tween);
  /// At `seconds` from the sequence's start.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);

 private:
  void Place(const std::shared_ptr<TweenCore>& tween, float at);
};

Tween DoMove(Object& object, Vec3 to, float duration);
Tween DoLocalMove(Object& object, Vec3 to, float duration);
Tween DoLocalMoveX(Object& object, float to, float duration);
Tween DoLocalMoveY(Object& object, float to, float duration);
/// Turns to a z angle the short way.
Tween DoRotate(Object& object, float angle, float duration);
Tween DoLocalRotate(Object& object, float angle, float duration);
Tween DoScale(Object& object, Vec3 to, float duration);
Tween DoScale(Object& object, float to, float duration);
/// Alpha of everything tinted on the object, and on its children when asked.
Tween DoFade(Object& object, float alpha, float duration, bool include_children = false);
Tween DoColor(Object& object, Color color, float duration, bool include_children = false);
/// Any float, read when the tween begins and written each frame (fill amounts, volumes...). It
/// belongs to no object: SetLink it to the one whose parts the getter and setter reach.
Tween DoFloat(std::function<float()> get, std::function<void(float)> set, float to, float duration);
/// An empty sequence in the running engine.
Sequence NewSequence();
/// Kills the fluent tweens on `object`.
void KillTweens(Object& object);

}  // namespace sw
