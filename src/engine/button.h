#pragma once
// Buttons: a canvas part that calls what scene data binds when it is tapped.

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/events.h"
#include "engine/graphic.h"
#include "engine/pointer_events.h"

namespace sw {

/// A tappable part: darkens while held and calls its click list when released over it.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("onClick", on_click);
    fields.Optional("interactable", interactable_);
    fields.Optional("target", target);
    fields.Optional("pressedColor", pressed_color);
    fields.Optional("disabledColor", disabled_color);
  }
  void Start() override { ShowState(); }
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable);
  /// Also calls `listener` on each click (after the bound calls).
  void AddListener(std::function<void()> listener) {
    listeners_.calls.push_back(std::move(listener));
  }

  EventList on_click;
  /// The part that shows the state; by default the one on the button's object.
  Ref<Graphic> target;
  Color pressed_color{0.78f, 0.78f, 0.78f, 1};
  Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};

 private:
  void ShowState();

  // Listeners added in code stay with their button: a copy starts without them.
  struct Listeners {
    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }
    std::vector<std::function<void()>> calls;
  };

  bool interactable_ = true;
  bool held_ = false;
  Listeners listeners_;
};

}  // namespace sw
