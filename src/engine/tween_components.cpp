/*
 * Animates an object's scale, position or angle between two values, and opens and closes popup
 * panels. A property tween registers a PropertyTrack with the engine's tweens; the track passes
 * eased progress to Sample(), which blends the two ends and hands the result to the subclass's
 * Write(). A panel instead animates one float, shown_, and Show() derives scale, position and
 * alpha from it and from the rest pose that Remember() stored. That pose may be read only while
 * the panel stands in its place, which decides when Open() and Close() call Remember().
 */
#include "engine/tween_components.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tinted.h"

namespace sw {
namespace {

/// Hands a widget tween's progress to its component, which knows its own values.
class PropertyTrack : public TweenTrack {
 public:
  explicit PropertyTrack(PropertyTween& owner) : owner_(&owner) {}
  float Begin(TweenCore&) override { return 0; }
  void Apply(const TweenProgress& progress) override {
    if (PropertyTween* owner = owner_.get()) owner->Sample(progress.eased);
  }

 private:
  // Checked on each Apply(), so progress that arrives after the component is gone is dropped.
  Ref<PropertyTween> owner_;
};

// Walks the whole subtree, inactive children included, and pairs live tinted components with their
// present alpha.
void CollectTints(Object& object, std::vector<std::pair<Ref<Component>, float>>& out) {
  for (const auto& component : object.components())
    if (auto* tinted = dynamic_cast<Tinted*>(component.get()); tinted && component->alive())
      out.emplace_back(Ref<Component>(component.get()), tinted->color().a);
  for (const auto& child : object.children()) CollectTints(*child, out);
}

}  // namespace

// ---- property tweens ----

PropertyTween::PropertyTween(const PropertyTween& other)
    : Component(other),
      from(other.from),
      to(other.to),
      duration(other.duration),
      delay(other.delay),
      style(other.style),
      ease(other.ease),
      real_time(other.real_time) {}

void PropertyTween::Describe(Fields& fields) {
  fields.Required("from", from);
  fields.Required("to", to);
  fields.Optional("duration", duration);
  fields.Optional("delay", delay);
  fields.Optional("style", style);
  fields.Optional("ease", ease);
  fields.Optional("realTime", real_time);
  fields.Method("PlayForward", &PropertyTween::PlayForward);
  fields.Method("PlayReverse", &PropertyTween::PlayReverse);
  fields.Method("ResetToBeginning", &PropertyTween::ResetToBeginning);
}

// Started only now, so that code that adds the component at run time has set its values.
void PropertyTween::Start() { Restart(); }

void PropertyTween::OnEnable() {
  if (tween_) tween_->paused = false;
}

void PropertyTween::OnDisable() {
  if (tween_) tween_->paused = true;
}

void PropertyTween::OnDestroy() {
  if (tween_) tween_->Kill();
}

void PropertyTween::ResetToBeginning() {
  Restart();
  // Writes `from` at once, as the new tween may still have its delay to wait out.
  if (forward_) Sample(0);
}

// The end is written as it is, since from + (to - from) * 1 can miss `to` by a rounding error.
// Eased values past 1 extrapolate: from 0 to 10, 1.1 gives 11.
void PropertyTween::Sample(float eased) { Write(eased == 1 ? to : from + (to - from) * eased); }

// Before Start() there is no tween; the direction is then just kept in forward_ for Restart() to
// apply. TweenCore::Play takes the opposite sense: true runs backwards.
void PropertyTween::Play(bool forward) {
  forward_ = forward;
  if (tween_) tween_->Play(!forward);
  set_enabled(true);
}

void PropertyTween::Restart() {
  // The old tween goes first, or both would write the same property.
  if (tween_) tween_->Kill();
  tween_ = engine().tweens().Add(std::make_unique<PropertyTrack>(*this), TweenKind::kValue,
                                 TweenCore::Face::kWidget, &object());
  tween_->timing = {.delay = delay,
                    .duration = duration,
                    .ease = ease,
                    .loop = style,
                    .loops = style == Loop::kNone ? 1 : -1,
                    .real_time = real_time};
  tween_->paused = !active_and_enabled();
  // Running backwards begins at the far end: with delay 0.5 and duration 1 it seeks to 1.5.
  if (!forward_) {
    tween_->Play(true);
    tween_->Seek(delay + duration);
  }
}

void ScaleTween::Write(Vec3 value) { object().local_scale = value; }
void PositionTween::Write(Vec3 value) { object().local_position = value; }
void RotationTween::Write(Vec3 value) { object().local_rotation = value; }

// ---- panels ----

PanelTween::PanelTween(const PanelTween& other)
    : Component(other),
      pop(other.pop),
      slide(other.slide),
      fade(other.fade),
      time(other.time),
      open_ease(other.open_ease),
      close_ease(other.close_ease) {}

void PanelTween::Describe(Fields& fields) {
  fields.Optional("pop", pop);
  fields.Optional("slide", slide);
  fields.Optional("fade", fade);
  fields.Optional("time", time);
  fields.Optional("openEase", open_ease);
  fields.Optional("closeEase", close_ease);
  fields.Method("Open", &PanelTween::Open);
  fields.Method("Close", &PanelTween::Close);
  fields.Method("Toggle", &PanelTween::Toggle);
}

void PanelTween::OnDestroy() { running_.Kill(); }

// A panel still opening counts as open and one still closing does not, so Toggle() turns either
// around midway.
bool PanelTween::is_open() const { return object().active_self() && !closing_; }

void PanelTween::Toggle() { is_open() ? Close() : Open(); }

void PanelTween::Open() {
  if (is_open()) return;
  // Finish() leaves a hidden panel in its place, so its pose can be read here. Show(0) must
  // precede SetActive(true), or the panel could appear at full size first. A panel still closing
  // skips both and turns back from its present shown_.
  if (!object().active_self()) {
    Remember();
    Show(0);
  }
  // Cleared before Animate(), whose completion would otherwise hide the panel.
  closing_ = false;
  object().SetActive(true);
  Animate(1, open_ease);
}

void PanelTween::Close() {
  if (!is_open()) return;
  // While the opening still runs the object is in a partial pose, so the rest pose stored earlier
  // must stand.
  if (!running_.active()) Remember();
  closing_ = true;
  Animate(0, close_ease);
}

void PanelTween::Animate(float to, Ease ease) {
  running_.Kill();
  // With no effect chosen there is nothing to animate, and the end state is reached within this
  // call.
  if (!pop && !fade && slide == Vec2{0, 0}) {
    Show(to);
    if (closing_) Finish();
    return;
  }
  // From where it is now, so that a panel closed while opening turns back smoothly.
  running_ = DoFloat([this] { return shown_; }, [this](float shown) { Show(shown); }, to, time)
                 .SetEase(ease)
                 .SetRealTime()
                 .SetLink(object())
                 .OnComplete([this] {
                   if (closing_) Finish();
                 });
}

void PanelTween::Remember() {
  rest_position_ = object().local_position;
  rest_scale_ = object().local_scale;
  std::vector<std::pair<Ref<Component>, float>> found;
  CollectTints(object(), found);
  tints_.clear();
  for (auto& [owner, alpha] : found) tints_.push_back({owner, alpha});
  shown_ = 1;
}

// With slide {0, -200}, shown 0.25 offsets y by -150. An overshooting ease may pass 1.1: y is then
// offset by +20 and a popping scale is 1.1 times its rest value.
void PanelTween::Show(float shown) {
  shown_ = shown;
  if (pop) object().local_scale = {rest_scale_.x * shown, rest_scale_.y * shown, rest_scale_.z};
  if (slide != Vec2{0, 0})
    object().local_position =
        rest_position_ + Vec3{slide.x * (1 - shown), slide.y * (1 - shown), 0};
  if (!fade) return;
  // The fade itself stays within 0..1 even where the ease overshoots.
  const float alpha = std::clamp(shown, 0.f, 1.f);
  for (Tint& tint : tints_)
    if (Component* owner = tint.owner.get()) {
      auto* tinted = dynamic_cast<Tinted*>(owner);
      Color color = tinted->color();
      // Scales the remembered alpha, not the current one, which would shrink further at each step:
      // 0.8 at shown 0.5 gives 0.4.
      color.a = tint.alpha * alpha;
      tinted->set_color(color);
    }
}

// Hides before restoring the pose, so the full panel does not flash up. The restoring matters
// because the next Open() reads its rest pose from the object and would otherwise remember the
// closed one.
void PanelTween::Finish() {
  closing_ = false;
  object().SetActive(false);
  Show(1);  // hidden in its place, ready to open again
}

}  // namespace sw
