/*
 * Tracks whether the button is held and recolours its graphic after each change; a click runs the
 * bound calls, then the listeners added in code.
 */
#include "engine/button.h"

namespace sw {

// Clearing the hold keeps a button disabled mid-press from coming back in its pressed colour.
void Button::OnDisable() {
  held_ = false;
  ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
  held_ = true;
  ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
  held_ = false;
  ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!interactable_ || !active_and_enabled()) return;
  on_click.Invoke();
  // Copied: a listener may add listeners.
  const auto listeners = listeners_.calls;
  for (const auto& listener : listeners) listener();
}

void Button::set_interactable(bool interactable) {
  interactable_ = interactable;
  ShowState();
}

void Button::ShowState() {
  Graphic* graphic = target ? target.get() : object().Get<Graphic>();
  if (!graphic) return;
  // The disabled colour wins even while the button is held.
  if (!interactable_) {
    graphic->set_tint(disabled_color);
  } else {
    graphic->set_tint(held_ ? pressed_color : Color{1, 1, 1, 1});
  }
}

}  // namespace sw
