#pragma once
// Widget tweens that scene data holds or code adds at run time: an object's scale, position or
// angle animated between two values, and the open and close animation of a popup panel.

#include <memory>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/tween.h"

namespace sw {

/// Animates a property of its object from one value to another while enabled, once, looping or
/// forth and back, and keeps the value it has reached when disabled or removed.
class PropertyTween : public Component {
 public:
  PropertyTween() = default;
  /// Copies the settings, not the running state.
  PropertyTween(const PropertyTween& other);

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Enables the tween and runs it towards `to` (or towards `from`), on from where it is.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Shows the value where the current direction starts, and waits out the delay again.
  void ResetToBeginning();
  bool forward() const { return forward_; }
  /// Shows the value at eased progress `eased` (0: from, 1: to).
  void Sample(float eased);

  // Settings, read when the tween starts or is reset.
  Vec3 from{0, 0, 0};
  Vec3 to{0, 0, 0};
  float duration = 1;
  float delay = 0;
  Loop style = Loop::kNone;
  Ease ease = Ease::kLinear;
  bool real_time = false;

 protected:
  virtual void Write(Vec3 value) = 0;

 private:
  void Play(bool forward);
  void Restart();

  std::shared_ptr<TweenCore> tween_;
  bool forward_ = true;
};

/// Grows and shrinks its object: a pulse, a pop.
class ScaleTween final : public PropertyTween {
 protected:
  void Write(Vec3 value) override;
};

/// Moves its object within its parent.
class PositionTween final : public PropertyTween {
 protected:
  void Write(Vec3 value) override;
};

/// Turns its object within its parent, from one angle to the other as given (not the short way:
/// the two ends are both named, so a full turn is possible).
class RotationTween final : public PropertyTween {
 protected:
  void Write(Vec3 value) override;
};

/// A popup element that opens and closes with its own animation: its scale pops, it slides in
/// from an offset, and/or it fades. It runs on real time, so panels open while the game is frozen.
/// Closed means hidden, once the closing animation is over.
class PanelTween : public Component {
 public:
  PanelTween() = default;
  /// Copies the settings, not the running state.
  PanelTween(const PanelTween& other);

  void Describe(Fields& fields) override;
  void OnDestroy() override;

  /// Shown and not closing.
  bool is_open() const;
  void Open();
  void Close();
  void Toggle();

  // Settings.
  bool pop = true;    // the scale grows from 0
  Vec2 slide{0, 0};   // where it slides in from, as an offset from its place; 0: no slide
  bool fade = false;  // tinted parts fade in from transparent
  float time = 0.3f;
  Ease open_ease = Ease::kOutBack;
  Ease close_ease = Ease::kInBack;

 private:
  struct Tint {
    Ref<Component> owner;
    float alpha;
  };
  void Animate(float to, Ease ease);
  void Remember();
  void Show(float shown);
  void Finish();

  Tween running_;
  bool closing_ = false;
  float shown_ = 1;  // 0: closed pose, 1: its place
  Vec3 rest_position_{0, 0, 0};
  Vec3 rest_scale_{1, 1, 1};
  std::vector<Tint> tints_;
};

}  // namespace sw
