/*
 * Plays picture flip-books and keyed clips by turning elapsed time into a frame or pose on each
 * Update. Both players add up game or real time, fold it into a round according to the wrap mode
 * and write the result to their target. Clips start through Begin, which poses them at time zero
 * at once; Pose samples every track, blends it with the captured pose during a cross-fade, and
 * passes it to Apply. A clip that ends goes through Finish, which calls the listeners before it
 * looks at the queue.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sprite_holder.h"
#include "engine/tinted.h"

namespace sw {
namespace {

// Frame times summed frame by frame fall a hair short of whole frames; this lets them land.
constexpr float kSlack = 1e-4f;

// Unscaled time lets an animation keep its pace while game time is slowed or stopped.
float DeltaOf(const Component& component, bool real_time) {
  const Time& time = component.engine().time();
  return real_time ? time.unscaled_delta : time.delta;
}

}  // namespace

// ---- frame animation ----

void FrameAnimation::Describe(Fields& fields) {
  fields.Required("frames", frames);
  fields.Optional("fps", fps);
  fields.Optional("wrap", wrap);
  fields.Optional("playOnEnable", play_on_enable);
  fields.Optional("realTime", real_time);
  fields.Optional("target", target);
  fields.Optional("onEnd", on_end);
  fields.Method("Play", &FrameAnimation::Play);
  fields.Method("Stop", &FrameAnimation::Stop);
}

void FrameAnimation::Start() {
  if (!Holder())
    log::Error("the frame animation on '{}' has no picture to change", object().name());
}

void FrameAnimation::OnEnable() {
  playing_ = false;
  if (play_on_enable) Play();
}

void FrameAnimation::OnDisable() { playing_ = false; }

void FrameAnimation::Play() {
  // An empty list never starts, which keeps Update from dividing by a round of zero frames.
  // Setting shown_ to -1 makes Show(0) set the picture even if frame 0 was the last one shown.
  playing_ = !frames.empty();
  time_ = 0;
  rounds_ = 0;
  shown_ = -1;
  if (playing_) Show(0);
}

void FrameAnimation::Update() {
  // A rate that is zero, negative or not a number holds the current frame without ending the
  // animation.
  if (!playing_ || !(fps > 0)) return;
  time_ += DeltaOf(*this, real_time);
  const int count = static_cast<int>(frames.size());
  // The step comes from the total time, so a long frame skips pictures instead of falling behind:
  // at 10 fps, 0.35 s gives step 3.
  const int step = static_cast<int>(std::floor(time_ * fps + kSlack));
  // The last picture gets its full turn: three frames at 10 fps end at 0.3 s, not 0.2 s. playing_
  // is cleared before the listeners run, so one of them may call Play again.
  if (wrap == WrapMode::kOnce && step >= count) {
    Show(count - 1);
    playing_ = false;
    on_end.Invoke();
    return;
  }
  // Back and forth repeats neither end frame: 0 1 2 1 0 1 2 ...
  const int round = wrap == WrapMode::kPingPong && count > 1 ? 2 * count - 2 : count;
  // With three frames a round is 4 steps, and k = 3 shows frame 4 - 3 = 1. A single frame would
  // make that round 0, hence the count > 1 test above.
  const int k = step % round;
  Show(k < count ? k : round - k);
  // One long frame can complete several rounds, and each gets its own call: with a round of 4,
  // reaching step 9 brings the total to 2.
  for (const int rounds = step / round; rounds_ < rounds; ++rounds_) on_end.Invoke();
}

SpriteHolder* FrameAnimation::Holder() const {
  Object* shown = target ? target.get() : &object();
  return shown->Get<SpriteHolder>();
}

void FrameAnimation::Show(int frame) {
  if (frame == shown_) return;
  shown_ = frame;
  if (SpriteHolder* holder = Holder()) holder->ShowSprite(frames[frame]);
}

// ---- clips ----

void AnimationTrack::Describe(Fields& fields) {
  fields.Optional("path", path);
  fields.Required("property", property);
  fields.Optional("ease", ease);
  fields.Required("keys", keys);
}

void AnimationClip::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Optional("wrap", wrap);
  fields.Optional("length", length);
  fields.Required("tracks", tracks);
  fields.Optional("onEnd", on_end);
}

// Without a set length the longest track decides. Only each track's final key is looked at, so
// keys are taken to be in time order.
float AnimationClip::duration() const {
  if (length > 0) return length;
  float last = 0;
  for (const AnimationTrack& track : tracks)
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  return last;
}

void Animation::Describe(Fields& fields) {
  fields.Required("clips", clips);
  fields.Optional("play", play);
  fields.Optional("realTime", real_time);
  fields.Method("Play", &Animation::Play);
  fields.Method("CrossFade",
                static_cast<bool (Animation::*)(const std::string&)>(&Animation::CrossFade));
  fields.Method("Queue", &Animation::Queue);
  fields.Method("Stop", &Animation::Stop);
}

// Bad paths are reported once here; Current and Apply later pass over a missing target silently.
void Animation::Awake() {
  for (const AnimationClip& clip : clips)
    for (const AnimationTrack& track : clip.tracks)
      if (!TargetOf(track))
        log::Error("the clip '{}' on '{}' moves '{}', which is not there", clip.name,
                   object().name(), track.path);
}

// Enabling starts the chosen clip from its beginning; it does not resume where hiding interrupted
// it.
void Animation::OnEnable() {
  playing_ = false;
  if (!play.empty()) Play(play);
}

void Animation::OnDisable() {
  playing_ = false;
  queue_.clear();
}

// The first clip wins when two share a name. A failed search logs the error itself, so callers
// only pass the failure on.
int Animation::Find(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  log::Error("'{}' has no animation clip '{}'", object().name(), name);
  return -1;
}

bool Animation::Play(const std::string& name) {
  const int index = Find(name);
  if (index < 0) return false;
  queue_.clear();
  fade_length_ = 0;
  Begin(index);
  return true;
}

bool Animation::CrossFade(const std::string& name, float seconds) {
  const int index = Find(name);
  if (index < 0) return false;
  // The present pose must be captured before Begin, which poses the new clip straight away. Every
  // track gets an entry, even one without keys, so that Pose can match the two lists by index.
  fade_from_.clear();
  for (const AnimationTrack& track : clips[index].tracks) fade_from_.push_back(Current(track));
  queue_.clear();
  fade_time_ = 0;
  fade_length_ = seconds;
  Begin(index);
  return true;
}

bool Animation::Queue(const std::string& name) {
  if (!playing_) return Play(name);
  // An unknown name is refused now rather than when its turn comes.
  if (Find(name) < 0) return false;
  queue_.push_back(name);
  return true;
}

void Animation::Stop() {
  playing_ = false;
  queue_.clear();
}

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ && clip_ >= 0 && clips[clip_].name == name;
}

// The view points into the clip's own name, so it is valid only while the clips stay unchanged.
std::string_view Animation::clip() const {
  return clip_ >= 0 ? std::string_view(clips[clip_].name) : std::string_view();
}

// Begin leaves the fade alone, and its Pose(0) already reads it, so callers set fade_length_
// first.
void Animation::Begin(int clip) {
  clip_ = clip;
  time_ = 0;
  playing_ = true;
  Pose(0);
}

void Animation::Update() {
  if (!playing_ || clip_ < 0) return;
  const float delta = DeltaOf(*this, real_time);
  time_ += delta;
  fade_time_ += delta;
  const AnimationClip& clip = clips[clip_];
  const float length = clip.duration();
  const bool bounces = clip.wrap == WrapMode::kPingPong;
  const float round = bounces ? 2 * length : length;
  // The way back mirrors the time: for a 2 s clip the round is 4 s, and t = 3 poses the clip at 1
  // s.
  auto at = [&](float t) { return bounces && t > length ? round - t : t; };
  if (time_ < round) {
    Pose(at(time_));
    return;
  }
  // A waiting clip ends even a loop at the close of its round. A round of zero length also goes to
  // Finish, which avoids fmod by zero. The overshoot is kept, so 2.1 s in a 2 s loop continues at
  // 0.1 s; unlike FrameAnimation, several rounds in one step call the listeners once.
  if (clip.wrap != WrapMode::kOnce && round > 0 && queue_.empty()) {
    time_ = std::fmod(time_, round);
    Pose(at(time_));
    const EventList on_end = clip.on_end;  // a listener may change the clips
    on_end.Invoke();
    return;
  }
  // The time has passed the end by now, so the exact end pose is set; a back-and-forth clip ends
  // where it began.
  Pose(bounces ? 0 : length);
  Finish();
}

void Animation::Finish() {
  // Clearing this first lets the test after the listeners tell whether one of them started a clip,
  // which then takes precedence over the queue.
  playing_ = false;
  const EventList on_end = clips[clip_].on_end;
  on_end.Invoke();
  if (playing_ || queue_.empty()) return;
  // The name is copied because erasing the entry would leave a reference dangling. It is looked up
  // again since the clips may have changed after it was queued.
  const std::string next = queue_.front();
  queue_.erase(queue_.begin());
  if (const int index = Find(next); index >= 0) {
    fade_length_ = 0;
    Begin(index);
  }
}

void Animation::Pose(float time) {
  const AnimationClip& clip = clips[clip_];
  // The weight grows from 0 to 1 over the fade: 0.1 s into a 0.25 s fade gives 0.4, so 60% of the
  // old pose remains. Without a fade it is 1.
  const float weight = fade_length_ > 0 ? std::min(1.f, fade_time_ / fade_length_) : 1.f;
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    if (track.keys.empty()) continue;
    // Shown and hidden have nothing in between, so these tracks hold the value of their last key
    // and ignore both easing and fades.
    const bool steps = track.property == TrackProperty::kActive;
    const KeySpan span = FindSpan(track.keys, time);
    TrackValue value = track.keys[span.index].value;
    if (span.fraction > 0 && !steps)
      value = Lerp(value, track.keys[span.index + 1].value, Evaluate(track.ease, span.fraction));
    if (weight < 1 && !steps && i < fade_from_.size()) value = Lerp(fade_from_[i], value, weight);
    Apply(track, value);
  }
}

Object* Animation::TargetOf(const AnimationTrack& track) const {
  return track.path.empty() ? &object() : object().FindChild(track.path);
}

TrackValue Animation::Current(const AnimationTrack& track) const {
  Object* target = TargetOf(track);
  // Lerp keeps the size of its first value, which during a fade is this one. Taking it from the
  // track's keys means a two-number track still leaves z alone while fading.
  const int size = track.keys.empty() ? 1 : track.keys.front().value.size;
  if (!target) return {};
  switch (track.property) {
    case TrackProperty::kPosition:
      return {target->local_position, size};
    case TrackProperty::kScale:
      return {target->local_scale, size};
    case TrackProperty::kRotation:
      return {{target->local_rotation.z, 0, 0}, 1};
    case TrackProperty::kAlpha: {
      const Tinted* tinted = target->Get<Tinted>();
      return {{tinted ? tinted->color().a : 1.f, 0, 0}, 1};
    }
    case TrackProperty::kActive:
      return {{target->active_self() ? 1.f : 0.f, 0, 0}, 1};
  }
  return {};
}

void Animation::Apply(const AnimationTrack& track, TrackValue value) {
  Object* target = TargetOf(track);
  if (!target) return;
  const Vec3 v = value.value;
  // A single number goes to both x and y, so 1.5 on a scale track gives 1.5 by 1.5; z is written
  // only for three numbers.
  auto place = [&](Vec3& into) {
    into.x = v.x;
    into.y = value.size == 1 ? v.x : v.y;
    if (value.size == 3) into.z = v.z;
  };
  switch (track.property) {
    case TrackProperty::kPosition:
      place(target->local_position);
      return;
    case TrackProperty::kScale:
      place(target->local_scale);
      return;
    case TrackProperty::kRotation:
      target->local_rotation.z = v.x;
      return;
    case TrackProperty::kAlpha:
      if (auto* tinted = target->Get<Tinted>()) {
        Color color = tinted->color();
        color.a = v.x;
        tinted->set_color(color);
      }
      return;
    case TrackProperty::kActive:
      target->SetActive(v.x > 0.5f);
      return;
  }
}

namespace data {

// True and false become 1 and 0, which Apply splits at 0.5. The stored size records how many
// numbers were written, so [0, 0.2] has size 2; a list of one is refused.
void ReadTrackValue(const DataNode& node, TrackValue& value) {
  if (node.IsScalar()) {
    const std::string& s = node.scalar();
    value = {{s == "true" || s == "false" ? (ReadBool(node) ? 1.f : 0.f) : ReadFloat(node), 0, 0},
             1};
    return;
  }
  if (!node.IsList() || node.size() < 2 || node.size() > 3)
    node.Fail("expected a number, true or false, [x, y] or [x, y, z]");
  value = {ReadVec3(node), static_cast<int>(node.size())};
}

}  // namespace data
}  // namespace sw
