#pragma once
// Small switches on the parts of a canvas tool and its targets, for the tools of both levels.

#include <vector>

#include "engine/image.h"
#include "engine/object.h"

namespace sw::tool_parts {

/// Shows or hides the picture of `object`, keeping the object itself.
inline void SetImage(Object* object, bool enabled) {
  if (object)
    if (auto* image = object->Get<Image>()) image->set_enabled(enabled);
}

/// Shows or hides an optional object.
inline void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Shows the first objects and hides the second: the patient's faces once the last tool is done.
inline void ShowInstead(const std::vector<Ref<Object>>& shown,
                        const std::vector<Ref<Object>>& hidden) {
  for (const auto& object : shown) Show(object, true);
  for (const auto& object : hidden) Show(object, false);
}

/// Switches a tween component set up in the scene (a vibration, a turn, a slide), playing it on.
template <class T>
void SetTween(Object* object, bool on) {
  if (!object) return;
  if (auto* tween = object->Get<T>()) {
    tween->set_enabled(on);
    if (on) tween->PlayForward();
  }
}

}  // namespace sw::tool_parts
