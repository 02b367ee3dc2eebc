/*
 * Lays the stick on a flap and pulls that flap aside at a tap. Stomach_Stick lands the carried
 * picture and shows the laid stick; StickDrag then takes the tap, slides the flap and brings the
 * stick back. After the first flap it rearms the tray tool, after both it calls ToolOut.
 */
#include "levels/tray/stomach/tissue_stick.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/tray/tools_manager.h"
#include "shell/sound_controller.h"

namespace sw {

void Stomach_Stick::Describe(Fields& fields) {
  MoveTool::Describe(fields);
  fields.Required("stick_inpos", stick_inpos);
  fields.Required("colliders", colliders);
  fields.Required("dragHint", dragHint);
}

void Stomach_Stick::Awake() {
  MoveTool::Awake();
  // The flaps take no stick until ShowHints switches on the one whose turn it is.
  for (auto& flap : colliders)
    if (flap) flap->set_enabled(false);
}

void Stomach_Stick::ShowHints(bool shown) {
  const std::size_t i = side();
  if (i < hints.size() && hints[i]) hints[i]->SetActive(shown);
  if (colliders[i]) colliders[i]->set_enabled(shown);
}

void Stomach_Stick::OnTriggerEnter(Collider& other) {
  const std::string& name = other.object().name();
  const bool right = name == "tissue_right";
  if ((!right && name != "tissue_left") || locked() || !held()) return;
  Object& flap = other.object();
  Object& stick = *moving_tool;
  // This must run before leftDone is set: side() picks the hint and collider to switch off, and
  // would already name the second flap.
  ShowHints(false);
  Land(other, stick,
       {.position = right ? Vec3{-0.75f, 1.5f, 0} : Vec3{0.6f, 1.5f, 0}, .time = 0.5f});
  // A negative x scale mirrors the stick for the right flap.
  stick.local_scale = {right ? -1.f : 1.f, 1, 1};
  if (auto* carried = stick.Get<SpriteRenderer>()) carried->set_enabled(false);
  stick_inpos->set_enabled(true);
  leftDone = true;
  // StickDrag ignores taps while its object is untagged, so the tag is what opens the laid stick
  // to them.
  stick_inpos->object().set_tag("MoveToolTag");
  // Only the picture has landed; the tool itself goes straight back to its tray place.
  object().local_position = returnPosition;
  if (Object* marker = flap.child(0)) marker->SetActive(false);
  SoundController::Do(Sound::PlayCollisionSound);
  dragHint->SetActive(true);
}

// ---- the laid stick ----

void StickDrag::Describe(Fields& fields) {
  fields.Required("tray_stick", tray_stick);
  fields.Required("moving_tool", moving_tool);
}

void StickDrag::OnMouseDown() {
  if (object().untagged()) return;
  // Untagging at once makes a second tap during the slide do nothing.
  object().set_tag(std::string(Object::kUntagged));
  RemoveTissue();
  if (auto* stick = tray_stick->Get<Stomach_Stick>(); stick && stick->dragHint)
    stick->dragHint->SetActive(false);
}

void StickDrag::RemoveTissue() {
  // Land has put the carried stick under the flap, so the flap is two levels up.
  Object* holder = object().parent();
  Object* flap = holder ? holder->parent() : nullptr;
  if (!flap) return;
  const TweenArgs slide{.time = 0.5f, .ease = Ease::kLinear, .local = true};
  auto slide_to = [&](float x) {
    TweenArgs args = slide;
    args.position = Vec3{x, 0, 0};
    MoveTo(*flap, args);
    Run(&StickDrag::TissueBack);
  };
  if (flap->name() == "tissue_left") {
    isLeftRemoved = true;
    slide_to(-5);
  } else if (flap->name() == "tissue_right") {
    isRightRemoved = true;
    slide_to(6);
  }
  if (ToolsManager* m = ToolsManager::instance.get(); m && flap->parent())
    m->PlayFinishParticles(*flap->parent(), {});
}

// The stick lets go of the pulled flap and flies back into the tray.
Routine StickDrag::TissueBack() {
  SoundController::Do(Sound::PlayRemoveVeins);
  // The slide takes 0.5 s, so the stick lets go only after the flap has stopped.
  co_await Seconds(0.8f);
  moving_tool->SetParent(tray_stick.get());
  MoveTo(*moving_tool, {.position = Vec3{0, 1, 0}, .time = 0.25f, .local = true});
  co_await Seconds(0.26f);
  moving_tool->SetActive(false);
  // The landing switched this picture off; it must be on again for the next lift.
  if (auto* carried = moving_tool->Get<SpriteRenderer>()) carried->set_enabled(true);
  if (auto* tray_picture = tray_stick->Get<SpriteRenderer>()) tray_picture->set_enabled(true);
  if (auto* own = object().Get<SpriteRenderer>()) own->set_enabled(false);
  if (isLeftRemoved && isRightRemoved) {
    if (ToolsManager* m = ToolsManager::instance.get()) m->ToolOut();
    co_return;
  }
  object().set_tag("MoveToolTag");
  if (auto* stick = tray_stick->Get<Stomach_Stick>()) stick->Rearm();
}

}  // namespace sw
