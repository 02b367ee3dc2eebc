/*
 * Fades the tray only when the tool's locked state changes, so calling Follow each frame does not
 * restart the tween.
 */
#include "levels/tray/empty_tray_fade.h"

#include "engine/tween.h"

namespace sw {

void EmptyTrayFade::Follow(const Object* tool, Object& tray) {
  if (!watching_ || !tool) return;
  const bool working = tool->untagged();
  if (working == faded_) return;
  faded_ = working;
  Fade(tray, working ? 0.f : 1.f);
}

void EmptyTrayFade::Show(Object& tray) {
  // Follow stays idle from here until the next Offer.
  watching_ = false;
  if (!faded_) return;
  faded_ = false;
  Fade(tray, 1);
}

void EmptyTrayFade::Fade(Object& tray, float alpha) {
  FadeTo(tray, {.alpha = alpha, .time = 0.2f, .local = true, .include_children = false});
}

}  // namespace sw
