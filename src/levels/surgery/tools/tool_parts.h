#pragma once
// Small switches on the parts of a canvas tool and its targets, for the tools of both levels.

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
