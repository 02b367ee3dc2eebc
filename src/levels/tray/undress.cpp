/*
 * Plays the undressing once per tap and then calls for the first tool. Both entry points pass
 * through TakeTap and run the same sequence: step through the pixelated frames, fade the last one
 * and the dressed patient out, fade the gowned patient in. The sprite routine fades by tweens and
 * ends in ToolsManager; the canvas routine fades images and ends in SurgeryTrayManager.
 */
#include "levels/tray/undress.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/tinted.h"
#include "engine/tween.h"
#include "levels/surgery/tray_manager.h"
#include "levels/tray/tools_manager.h"

namespace sw {
namespace {

// Sets the alpha on everything tinted in the whole subtree and leaves the colours as they are.
void SetAlpha(Object& object, float alpha) {
  for (auto* tinted : object.GetAll<Tinted>()) {
    Color c = tinted->color();
    c.a = alpha;
    tinted->set_color(c);
  }
  for (const auto& child : object.children()) SetAlpha(*child, alpha);
}

}  // namespace

void CharacterGetNaked::Describe(Fields& fields) {
  fields.Required("pixelated", pixelated);
  fields.Required("naked", naked);
  fields.Optional("hand_hint", hand_hint);
  fields.Method("PointerClick", &CharacterGetNaked::PointerClick);
}

void CharacterGetNaked::Awake() {
  _toolsManager.Reset(engine().FindObjectOfType<ToolsManager>());
  _toolsManager_2.Reset(engine().FindObjectOfType<SurgeryTrayManager>());
}

// The tag works as a one-time permit: the first tap removes it, so further taps during the
// animation start nothing.
bool CharacterGetNaked::TakeTap() {
  if (object().untagged()) return false;
  object().set_tag(std::string(Object::kUntagged));
  return true;
}

void CharacterGetNaked::OnMouseDown() {
  if (TakeTap()) Run(&CharacterGetNaked::PixelatedAnimation);
}

Routine CharacterGetNaked::PixelatedAnimation() {
  if (hand_hint) hand_hint->SetActive(false);
  // The list needs at least one frame, as the first and the last are used without a test. With
  // three frames the stepping takes 0.3 + 0.31 + 0.31 s.
  pixelated[0]->SetActive(true);
  co_await Seconds(0.3f);
  for (std::size_t i = 1; i < pixelated.size(); ++i) {
    pixelated[i - 1]->SetActive(false);
    pixelated[i]->SetActive(true);
    co_await Seconds(0.31f);
  }
  FadeTo(*pixelated.back(), {.alpha = 0, .time = 1, .local = true});
  // Set at once: a fade of no time would land only after the fade in had taken its start.
  SetAlpha(*naked, 0);
  naked->SetActive(true);
  // Only the patient's own picture fades here; with children included, whatever hangs below it
  // would fade out too.
  FadeTo(object(), {.alpha = 0, .time = 1, .local = true, .include_children = false});
  FadeTo(*naked, {.alpha = 1, .time = 1, .local = true});
  // A little longer than the 1 s fades, so the tool comes after they have finished.
  co_await Seconds(1.1f);
  if (ToolsManager* manager = _toolsManager.get()) manager->FirstTool();
}

void CharacterGetNaked::PointerClick() {
  if (TakeTap()) Run(&CharacterGetNaked::PixelatedAnimation_2);
}

namespace {

// Touches only the object's own image, not its children, and does nothing when there is none.
void CrossFade(Object& object, float alpha, float seconds) {
  if (auto* image = object.Get<Image>()) image->CrossFadeAlpha(alpha, seconds, false);
}

}  // namespace

Routine CharacterGetNaked::PixelatedAnimation_2() {
  if (hand_hint) hand_hint->SetActive(false);
  pixelated[0]->SetActive(true);
  co_await Seconds(0.3f);
  for (std::size_t i = 1; i < pixelated.size(); ++i) {
    pixelated[i - 1]->SetActive(false);
    pixelated[i]->SetActive(true);
    co_await Seconds(0.3f);
  }
  CrossFade(*pixelated.back(), 0, 1);
  // Made transparent before it is shown, so that the fade to 1 below starts from nothing.
  CrossFade(*naked, 0, 0);
  naked->SetActive(true);
  CrossFade(object(), 0, 1);
  CrossFade(*naked, 1, 1);
  co_await Seconds(1.1f);
  if (SurgeryTrayManager* manager = _toolsManager_2.get()) manager->BringTray();
}

}  // namespace sw
