/*
 * Declares two components configured by scene data, and the tables that pair their enums with
 * scene strings. UIAnimation holds two lists of one entry type, for pop-ins and for repeated
 * pulses; AnimationTween and AnimTweenRepeatFunc each take one entry plus a wait. TweenPlayer
 * keeps its settings in public fields, while the starting pose and the value for playing back stay
 * private.
 */
#pragma once
// Scene-data animators: pop-ins with attention pulses, and one configurable tween per object.

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/ease.h"
#include "engine/events.h"
#include "engine/tween.h"

namespace sw {

/// Pops interface parts in whenever their panel shows, then nudges them now and again.
class UIAnimation : public Component {
 public:
  struct ScaleAnim {
    std::string name;  // for whoever edits the scene
    Ref<Object> objectToAnimate;
    float endval = 1;
    float initval = 0;
    // An out-back curve runs past its end value and then settles, so with the defaults the object
    // grows from 0 to slightly over 1 before it rests at 1.
    Ease anim = Ease::kOutBack;
    float wait = 0;
    float duration = 0.3f;
    Ref<AudioSource> sound;  // pop-ins only
    void Describe(Fields& fields);
  };
  using ScaleAnimRepeat = ScaleAnim;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  // The entry comes by reference, so work that runs after the call returns needs its own copy, or
  // a vector that is not resized meanwhile.
  void AnimationTween(const ScaleAnim& obj, float waittime);
  void AnimationTweenRepeat();
  void AnimTweenRepeatFunc(const ScaleAnimRepeat& obj, float waitime);

 private:
  // A coroutine keeps by-value parameters in its own frame, so `audio` stays valid across a wait
  // where a reference parameter could dangle.
  Routine PlaySound(Ref<AudioSource> audio, float wait_time);

  std::vector<ScaleAnim> scaleAnim;
  std::vector<ScaleAnimRepeat> scaleAnimRepeat;
};

/// Plays one move, turn, scale, shake or punch on its object, and can play it back again.
class TweenPlayer : public Component {
 public:
  enum class CallType { kOnCreate, kOnEnable, kManual };
  // Names as the scene data uses them.
  // NOLINTBEGIN(readability-identifier-naming)
  enum class TweenType {
    MoveTo,
    MoveFrom,
    RotateTo,
    RotateFrom,
    ScaleTo,
    ScaleFrom,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
    PunchPosition,
    PunchRotation,
    PunchScale
  };
  enum class DurationType { time, speed };
  enum class CallbackTrigger { onstart, onupdate, oncomplete };
  // NOLINTEND(readability-identifier-naming)

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void PlayTween();
  void PlayTweenReverse();
  void InvokeEventCallback();

  // Scene data.
  CallType callType = CallType::kOnCreate;
  bool useCallDelay = false;
  float callDelayTime = 0;
  bool playFromInitialValues = false;
  TweenType tweenType = TweenType::MoveTo;
  // The one value field for moves, turns, scales, shakes and punches alike, so what its three
  // numbers measure follows from tweenType.
  Vec3 tweenValue{0, 0, 0};
  DurationType durationType = DurationType::time;
  float duration = 0;
  float delay = 0;
  Ease easeType = Ease::kInQuad;
  Loop loopType = Loop::kNone;
  bool isLocal = true;
  bool ignoreTimeScale = false;
  CallbackTrigger callbackTrigger = CallbackTrigger::onstart;
  EventList eventCallbacks;

 private:
  void SchedulePlay();
  /// The shared arguments of the move, turn and scale tweens, aimed at `value`.
  TweenArgs TransformArgs(Vec3 value, bool with_callback);
  void SetCallback(TweenArgs& args, bool always);

  // Scale starts at one, its neutral value, as zero is for position and rotation.
  Vec3 initialPositionLocal{}, initialRotationLocal{}, initialScaleLocal{1, 1, 1};
  Vec3 initialPositionWorld{}, initialRotationWorld{}, initialScaleWorld{1, 1, 1};
  // Held apart from tweenValue, so playing back need not overwrite the scene's own setting.
  Vec3 reverseTweenValue{};
};

// A specialization must be declared before its first use, so these follow the class in the header;
// their constexpr arrays are implicitly inline and may be included by many sources.
template <>
struct EnumNames<TweenPlayer::CallType> {
  static constexpr std::pair<std::string_view, TweenPlayer::CallType> kNames[] = {
      {"onCreate", TweenPlayer::CallType::kOnCreate},
      {"onEnable", TweenPlayer::CallType::kOnEnable},
      {"manual", TweenPlayer::CallType::kManual}};
};
template <>
struct EnumNames<TweenPlayer::TweenType> {
  using T = TweenPlayer::TweenType;
  // Nothing ties this list to the enum at compile time: a new TweenType needs its own pair here,
  // and renaming an enumerator leaves the scene string as it is.
  static constexpr std::pair<std::string_view, T> kNames[] = {{"moveTo", T::MoveTo},
                                                              {"moveFrom", T::MoveFrom},
                                                              {"rotateTo", T::RotateTo},
                                                              {"rotateFrom", T::RotateFrom},
                                                              {"scaleTo", T::ScaleTo},
                                                              {"scaleFrom", T::ScaleFrom},
                                                              {"shakePosition", T::ShakePosition},
                                                              {"shakeRotation", T::ShakeRotation},
                                                              {"shakeScale", T::ShakeScale},
                                                              {"punchPosition", T::PunchPosition},
                                                              {"punchRotation", T::PunchRotation},
                                                              {"punchScale", T::PunchScale}};
};
template <>
struct EnumNames<TweenPlayer::DurationType> {
  static constexpr std::pair<std::string_view, TweenPlayer::DurationType> kNames[] = {
      {"time", TweenPlayer::DurationType::time}, {"speed", TweenPlayer::DurationType::speed}};
};
template <>
struct EnumNames<TweenPlayer::CallbackTrigger> {
  using T = TweenPlayer::CallbackTrigger;
  static constexpr std::pair<std::string_view, T> kNames[] = {
      {"onstart", T::onstart}, {"onupdate", T::onupdate}, {"oncomplete", T::oncomplete}};
};

}  // namespace sw
