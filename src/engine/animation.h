#pragma once
// Animations set in data: flip-books of pictures, and clips of keyed movements.
//
//   - FrameAnimation: {frames: [heart/beat1, heart/beat2, heart/beat3], fps: 10, wrap: pingPong}
//
//   - Animation:
//       play: Walk                       # played whenever the component is enabled
//       clips:
//         - name: Walk
//           wrap: loop
//           tracks:
//             - {path: Legs/Left, property: rotation, ease: inOutSine,
//                keys: [[0, -10], [0.5, 10], [1, -10]]}
//             - {property: position, keys: [[0, [0, 0]], [1, [0, 0.2]]]}
//         - name: Wave
//           onEnd: [{target: Nurse, call: NurseTalk.Next}]
//           tracks:
//             - {path: Hand, property: active, keys: [[0, true], [1.2, false]]}
//             - {path: Hand, property: alpha, keys: [[0, 0], [0.3, 1]]}
//
// Both run on game time unless `realTime` is set, and stop when their object is hidden.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ease.h"
#include "engine/events.h"
#include "engine/keyframes.h"

namespace sw {

class SpriteHolder;

enum class WrapMode { kOnce, kLoop, kPingPong };

template <>
struct EnumNames<WrapMode> {
  static constexpr std::pair<std::string_view, WrapMode> kNames[] = {
      {"once", WrapMode::kOnce},
      {"loop", WrapMode::kLoop},
      {"pingPong", WrapMode::kPingPong},
  };
};

/// Shows a list of pictures one after another on its target's picture (its own object's when no
/// target is given).
class FrameAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// From the first frame.
  void Play();
  /// Stays on the frame it shows.
  void Stop() { playing_ = false; }
  bool is_playing() const { return playing_; }
  /// The frame shown, or -1 before the first.
  int frame() const { return shown_; }

  std::vector<Sprite> frames;
  /// Frames per second.
  float fps = 12;
  WrapMode wrap = WrapMode::kLoop;
  bool play_on_enable = true;
  bool real_time = false;
  Ref<Object> target;
  /// Called each time the last frame has had its turn.
  EventList on_end;

 private:
  SpriteHolder* Holder() const;
  void Show(int frame);

  bool playing_ = false;
  float time_ = 0;
  int shown_ = -1;
  int rounds_ = 0;
};

enum class TrackProperty { kPosition, kRotation, kScale, kAlpha, kActive };

template <>
struct EnumNames<TrackProperty> {
  static constexpr std::pair<std::string_view, TrackProperty> kNames[] = {
      {"position", TrackProperty::kPosition}, {"rotation", TrackProperty::kRotation},
      {"scale", TrackProperty::kScale},       {"alpha", TrackProperty::kAlpha},
      {"active", TrackProperty::kActive},
  };
};

/// A key's value: a number or true/false, or [x, y] (z left as it is), or [x, y, z]. A single
/// number on a scale track scales x and y alike.
struct TrackValue {
  Vec3 value{0, 0, 0};
  int size = 1;
};
inline TrackValue Lerp(TrackValue a, TrackValue b, float t) {
  return {Lerp(a.value, b.value, t), a.size};
}

/// One property of the object or of a child, keyed over time (local position, rotation z, scale,
/// picture alpha, or shown and hidden).
struct AnimationTrack {
  /// A path of child names from the animation's object; empty for the object itself.
  std::string path;
  TrackProperty property = TrackProperty::kPosition;
  /// How each stretch between two keys is eased; active tracks switch at their keys.
  Ease ease = Ease::kLinear;
  std::vector<Keyed<TrackValue>> keys;
  void Describe(Fields& fields);
};

struct AnimationClip {
  std::string name;
  WrapMode wrap = WrapMode::kOnce;
  /// Seconds; 0 ends the clip at its last key.
  float length = 0;
  std::vector<AnimationTrack> tracks;
  /// Called each time the clip reaches its end (every round when it loops).
  EventList on_end;
  void Describe(Fields& fields);
  float duration() const;
};

/// Plays named clips on its object and the object's children, one at a time, with cross-fades
/// and a queue.
class Animation : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Starts a clip from its beginning, dropping the queue; false (and an error) for no such clip.
  bool Play(const std::string& name);
  /// Moves from the pose of the moment into the clip over `seconds`.
  bool CrossFade(const std::string& name, float seconds);
  bool CrossFade(const std::string& name) { return CrossFade(name, 0.25f); }
  /// Plays the clip once the current one reaches its end (at once when none plays).
  bool Queue(const std::string& name);
  /// Leaves everything where it stands.
  void Stop();
  bool is_playing() const { return playing_; }
  bool IsPlaying(std::string_view name) const;
  /// The clip playing or last played; empty before the first.
  std::string_view clip() const;

  std::vector<AnimationClip> clips;
  /// The clip played whenever the component is enabled; empty for none.
  std::string play;
  bool real_time = false;

 private:
  int Find(std::string_view name) const;
  Object* TargetOf(const AnimationTrack& track) const;
  TrackValue Current(const AnimationTrack& track) const;
  void Apply(const AnimationTrack& track, TrackValue value);
  void Pose(float time);
  void Begin(int clip);
  void Finish();

  int clip_ = -1;  // into clips
  bool playing_ = false;
  float time_ = 0;
  std::vector<TrackValue> fade_from_;
  float fade_time_ = 0, fade_length_ = 0;
  std::vector<std::string> queue_;
};

namespace data {
void ReadTrackValue(const DataNode& node, TrackValue& value);
}  // namespace data

template <>
struct FieldCodec<TrackValue> {
  static void Read(const DataNode& node, TrackValue& value, LoadContext&) {
    data::ReadTrackValue(node, value);
  }
  static void Remap(TrackValue&, const RefRemap&) {}
};

}  // namespace sw
