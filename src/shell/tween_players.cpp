/*
 * Plays tweens that are set up as data. UIAnimation pops a list of objects in when it is enabled
 * and pulses a second list on a timer. TweenPlayer drives one tween on its own object: Awake
 * records the starting pose, SchedulePlay leads to PlayTween, and PlayTweenReverse uses the
 * recorded pose as its value. Tween settings pass through TweenArgs, and the event callbacks are
 * attached there.
 */
#include "shell/tween_players.h"

#include "shell/level_flow.h"

namespace sw {

// ---- pop-ins and pulses ----

void UIAnimation::ScaleAnim::Describe(Fields& fields) {
  fields.Optional("name", name);
  fields.Required("objectToAnimate", objectToAnimate);
  fields.Optional("endval", endval);
  fields.Optional("initval", initval);
  fields.Optional("anim", anim);
  fields.Optional("wait", wait);
  fields.Optional("duration", duration);
  fields.Optional("sound", sound);
}

void UIAnimation::Describe(Fields& fields) {
  fields.Optional("scaleAnim", scaleAnim);
  fields.Optional("scaleAnimRepeat", scaleAnimRepeat);
  fields.Method("AnimationTweenRepeat", &UIAnimation::AnimationTweenRepeat);
}

void UIAnimation::OnEnable() {
  // The pop-ins run again at each enabling, while the pulses are left to the repeating timer
  // below.
  for (const ScaleAnim& entry : scaleAnim) AnimationTween(entry, entry.wait);
  Every(3.f, 1.5f, &UIAnimation::AnimationTweenRepeat);
}

// Stops the timer that OnEnable starts; without this, each new enabling would add another one.
void UIAnimation::OnDisable() { Cancel(&UIAnimation::AnimationTweenRepeat); }

void UIAnimation::AnimationTween(const ScaleAnim& obj, float waittime) {
  if (!obj.objectToAnimate) return;
  Object& target = *obj.objectToAnimate;
  // The part waits at its starting size, so that it does not flash at its full size first.
  target.local_scale = Vec3{obj.initval, obj.initval, obj.initval};
  // The sequence runs in real time, so a frozen game does not hold it up, and it is linked to the
  // target it scales.
  NewSequence()
      .AppendInterval(waittime)
      .Append(DoScale(target, obj.endval, obj.duration).SetEase(obj.anim).From(obj.initval))
      .SetRealTime()
      .SetLink(target);
  // The sound gets the same wait as the sequence, so that it comes with the growth and not with
  // the enabling.
  if (obj.sound) Run(&UIAnimation::PlaySound, obj.sound, waittime);
}

// The source is taken by value: a coroutine keeps its own copy of such a parameter, while a
// reference could outlive what it points to.
Routine UIAnimation::PlaySound(Ref<AudioSource> audio, float wait_time) {
  co_await Seconds(wait_time);
  // Both tests come after the wait, because the source may be gone or the effects switched off by
  // then.
  if (audio && MyUtils::GetBool(MyConstants::SFX_KEY_SOUND)) audio->Play();
}

void UIAnimation::AnimationTweenRepeat() {
  for (const ScaleAnimRepeat& entry : scaleAnimRepeat) AnimTweenRepeatFunc(entry, entry.wait);
}

// Unlike AnimationTween, this leaves the target's size alone during the wait, as the part is
// already on screen. Both steps run from initval to endval: with 0.9 and 1, the size grows from
// 0.9 to 1, jumps back to 0.9 and grows to 1 again.
void UIAnimation::AnimTweenRepeatFunc(const ScaleAnimRepeat& obj, float waitime) {
  if (!obj.objectToAnimate) return;
  Object& target = *obj.objectToAnimate;
  NewSequence()
      .AppendInterval(waitime)
      .Append(DoScale(target, obj.endval, obj.duration).SetEase(obj.anim).From(obj.initval))
      .Append(DoScale(target, obj.endval, obj.duration).SetEase(obj.anim).From(obj.initval))
      .SetRealTime()
      .SetLink(target);
}

// ---- one tween per object ----

void TweenPlayer::Describe(Fields& fields) {
  fields.Optional("callType", callType);
  fields.Optional("useCallDelay", useCallDelay);
  fields.Optional("callDelayTime", callDelayTime);
  fields.Optional("playFromInitialValues", playFromInitialValues);
  fields.Optional("tweenType", tweenType);
  fields.Optional("tweenValue", tweenValue);
  fields.Optional("durationType", durationType);
  fields.Optional("duration", duration);
  fields.Optional("delay", delay);
  fields.Optional("easeType", easeType);
  fields.Optional("loopType", loopType);
  fields.Optional("isLocal", isLocal);
  fields.Optional("ignoreTimeScale", ignoreTimeScale);
  fields.Optional("callbackTrigger", callbackTrigger);
  fields.Optional("eventCallbacks", eventCallbacks);
  fields.Method("PlayTween", &TweenPlayer::PlayTween);
  fields.Method("PlayTweenReverse", &TweenPlayer::PlayTweenReverse);
  fields.Method("InvokeEventCallback", &TweenPlayer::InvokeEventCallback);
}

void TweenPlayer::Awake() {
  Object& o = object();
  // The pose is taken before SchedulePlay, so it is the one from before this player's own tween.
  initialPositionLocal = o.local_position;
  initialRotationLocal = o.local_rotation;
  initialScaleLocal = o.local_scale;
  initialPositionWorld = o.position();
  initialRotationWorld = o.rotation();
  // The world set keeps the local scale too; OnEnable writes it back to local_scale, so the two
  // match.
  initialScaleWorld = o.local_scale;
  if (callType == CallType::kOnCreate) SchedulePlay();
}

void TweenPlayer::OnEnable() {
  if (callType != CallType::kOnEnable) return;
  // Without this reset, an object enabled again would start from wherever its last tween left it.
  if (playFromInitialValues) {
    Object& o = object();
    if (isLocal) {
      o.local_position = initialPositionLocal;
      o.local_rotation = initialRotationLocal;
      o.local_scale = initialScaleLocal;
    } else {
      o.set_position(initialPositionWorld);
      o.set_rotation(initialRotationWorld);
      o.local_scale = initialScaleWorld;
    }
  }
  SchedulePlay();
}

void TweenPlayer::SchedulePlay() {
  // callDelayTime is the wait before PlayTween is called; the tween's own delay is a separate
  // field and comes on top of it. With 0.5 and 0.2, motion starts about 0.7 seconds after
  // scheduling.
  After(useCallDelay ? callDelayTime : 0.f, &TweenPlayer::PlayTween);
}

void TweenPlayer::SetCallback(TweenArgs& args, bool always) {
  // The list is tested when the tween is built, so a listener added to an empty list later is not
  // called by a tween already under way.
  if (!always && eventCallbacks.empty()) return;
  Ref<TweenPlayer> self(this);
  // The tween may call this after the player is gone, hence the Ref and its test.
  auto call = [self] {
    if (self) self->InvokeEventCallback();
  };
  switch (callbackTrigger) {
    case CallbackTrigger::onstart:
      args.on_start = call;
      break;
    case CallbackTrigger::onupdate:
      args.on_update = call;
      break;
    case CallbackTrigger::oncomplete:
      args.on_complete = call;
      break;
  }
}

// Builds the settings shared by the move, rotate and scale tweens; the value goes into the one
// field that suits the type.
TweenArgs TweenPlayer::TransformArgs(Vec3 value, bool with_callback) {
  TweenArgs args;
  switch (tweenType) {
    case TweenType::MoveTo:
    case TweenType::MoveFrom:
      args.position = value;
      break;
    case TweenType::RotateTo:
    case TweenType::RotateFrom:
      args.rotation = value;
      break;
    // Only ScaleTo and ScaleFrom get here: shakes and punches build their settings themselves.
    default:
      args.scale = value;
      break;
  }
  // The one number, duration, is read as a speed or as a time, and only the matching field is set.
  if (durationType == DurationType::speed)
    args.speed = duration;
  else
    args.time = duration;
  args.delay = delay;
  args.ease = easeType;
  args.loop = loopType;
  args.local = isLocal;
  args.real_time = ignoreTimeScale;
  if (with_callback) SetCallback(args, false);
  return args;
}

void TweenPlayer::PlayTween() {
  Object& o = object();
  TweenArgs args;
  switch (tweenType) {
    case TweenType::MoveTo:
      return MoveTo(o, TransformArgs(tweenValue, true));
    case TweenType::MoveFrom:
      return MoveFrom(o, TransformArgs(tweenValue, true));
    case TweenType::RotateTo:
      return RotateTo(o, TransformArgs(tweenValue, true));
    case TweenType::RotateFrom:
      return RotateFrom(o, TransformArgs(tweenValue, true));
    case TweenType::ScaleTo:
      return ScaleTo(o, TransformArgs(tweenValue, true));
    case TweenType::ScaleFrom:
      return ScaleFrom(o, TransformArgs(tweenValue, true));
    case TweenType::ShakePosition:
    case TweenType::ShakeRotation:
    case TweenType::ShakeScale:
      // Shakes always name their event call, whether or not anything listens.
      args.amount = tweenValue;
      // Shakes and punches take duration as a time, whatever durationType says.
      args.time = duration;
      args.delay = delay;
      SetCallback(args, true);
      if (tweenType == TweenType::ShakePosition) return ShakePosition(o, args);
      if (tweenType == TweenType::ShakeRotation) return ShakeRotation(o, args);
      return ShakeScale(o, args);
    case TweenType::PunchPosition:
    case TweenType::PunchRotation:
    case TweenType::PunchScale:
      args.amount = tweenValue;
      args.time = duration;
      args.delay = delay;
      args.ease = easeType;
      args.loop = loopType;
      // A punch is given its frame of reference as a space, where the other tweens use the local
      // flag.
      args.space = isLocal ? Space::kSelf : Space::kWorld;
      args.real_time = ignoreTimeScale;
      SetCallback(args, false);
      if (tweenType == TweenType::PunchPosition) return PunchPosition(o, args);
      if (tweenType == TweenType::PunchRotation) return PunchRotation(o, args);
      return PunchScale(o, args);
  }
}

// Plays the same type of tween with the recorded pose as its value. A MoveTo that went from x 0 to
// x 5 goes back to 0, and isLocal picks which recorded pose is used.
void TweenPlayer::PlayTweenReverse() {
  Object& o = object();
  switch (tweenType) {
    case TweenType::MoveTo:
    case TweenType::MoveFrom:
      reverseTweenValue = isLocal ? initialPositionLocal : initialPositionWorld;
      break;
    case TweenType::RotateTo:
    case TweenType::RotateFrom:
      reverseTweenValue = isLocal ? initialRotationLocal : initialRotationWorld;
      break;
    case TweenType::ScaleTo:
    case TweenType::ScaleFrom:
      reverseTweenValue = isLocal ? initialScaleLocal : initialScaleWorld;
      break;
    case TweenType::ShakePosition:
    case TweenType::ShakeRotation:
    case TweenType::ShakeScale: {
      // A reversed shake gets only its strength and time: no delay and no event callback.
      TweenArgs args;
      args.amount = tweenValue;
      args.time = duration;
      if (tweenType == TweenType::ShakePosition) return ShakePosition(o, args);
      if (tweenType == TweenType::ShakeRotation) return ShakeRotation(o, args);
      return ShakeScale(o, args);
    }
    default:
      // Going through PlayTween, a punch keeps its delay and its event callback here too.
      return PlayTween();  // punches play the same way back
  }
  // No callback is attached on the way back, so listeners hear only the forward play of these
  // types. Delay, ease and loop still apply.
  const TweenArgs args = TransformArgs(reverseTweenValue, false);
  switch (tweenType) {
    case TweenType::MoveTo:
      return MoveTo(o, args);
    case TweenType::MoveFrom:
      return MoveFrom(o, args);
    case TweenType::RotateTo:
      return RotateTo(o, args);
    case TweenType::RotateFrom:
      return RotateFrom(o, args);
    case TweenType::ScaleTo:
      return ScaleTo(o, args);
    // Only ScaleFrom is left here, as shakes and punches have already returned in the switch
    // above.
    default:
      return ScaleFrom(o, args);
  }
}

void TweenPlayer::InvokeEventCallback() { eventCallbacks.Invoke(); }

}  // namespace sw
