/*
 * Takes the syringe through two rounds of landing, tap and return. Entering a spot's trigger lands
 * the picture, remembers what is treated and turns the press area on; the tap then runs Inject,
 * which fades through three stage pictures, and InjectionBack, which hangs the syringe under its
 * tray tool again. Thorat_Injection handles the landing and Thorat_InjectionClick the tap; they
 * share inj_obj, pressHint and the tag on the laid syringe. The count of injections decides
 * whether the tool is rearmed or leaves with the tray.
 */
#include "levels/tray/throat/throat_tools.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/tray/tools_manager.h"
#include "shell/sound_controller.h"

namespace sw {

void Thorat_Injection::Describe(Fields& fields) {
  MoveTool::Describe(fields);
  fields.Optional("pressHint", pressHint);
}

void Thorat_Injection::Awake() {
  MoveTool::Awake();
  if (auto* press_area = moving_tool->Get<BoxCollider>()) press_area->set_enabled(false);
}

void Thorat_Injection::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != "InjectionColliderTag" || locked() || !held()) return;
  Object& spot = other.object();
  // The first spot takes the syringe nearly upright, the other leaning in from the side.
  const bool first = spot.name() == "1";
  Land(other, *moving_tool,
       {.position = first ? Vec3{0.7f, -2.25f, 0} : Vec3{-1, -2, 0},
        .time = 0.1f,
        .angle = first ? -13.f : -60.f,
        .turn_time = 0.1f});
  ShowHints(false);
  // Child 0 of a spot is the thing to treat and child 1, if there is one, its marker; the scene
  // has to keep that order.
  inj_obj.Reset(spot.child(0));
  if (auto* press_area = moving_tool->Get<BoxCollider>()) press_area->set_enabled(true);
  // The tap handler ignores an untagged object and removes the tag on each tap it accepts, so
  // every landing has to set it again.
  moving_tool->set_tag("MoveToolTag");
  object().local_position = returnPosition;
  if (Object* marker = spot.child(1)) marker->SetActive(false);
  if (pressHint) pressHint->SetActive(true);
}

void Thorat_InjectionClick::Describe(Fields& fields) {
  fields.Required("injection_1", injection_1);
  fields.Required("injection_2", injection_2);
  fields.Required("injection_3", injection_3);
}

void Thorat_InjectionClick::Awake() {
  _injection.Reset(object().GetInParent<Thorat_Injection>());
  // Read at Awake, from the parent the syringe starts under. InjectionBack uses this renderer's
  // object as the parent to return to.
  if (Object* tray_tool = object().parent()) tray_injection.Reset(tray_tool->Get<SpriteRenderer>());
}

void Thorat_InjectionClick::Start() { ShowStages(1, 0, 0); }

void Thorat_InjectionClick::ShowStages(float first, float second, float third) {
  const std::pair<Object*, float> stages[] = {
      {injection_1.get(), first}, {injection_2.get(), second}, {injection_3.get(), third}};
  for (auto [stage, alpha] : stages)
    if (auto* sprite = stage->Get<SpriteRenderer>()) {
      Color c = sprite->color();
      c.a = alpha;
      sprite->set_color(c);
    }
}

void Thorat_InjectionClick::OnMouseDown() {
  if (object().untagged()) return;
  // Cleared before Inject starts, so a second tap during the animation cannot count the same spot
  // twice.
  object().set_tag(std::string(Object::kUntagged));
  Run(&Thorat_InjectionClick::Inject);
  if (_injection && _injection->pressHint) _injection->pressHint->SetActive(false);
}

Routine Thorat_InjectionClick::Inject() {
  current_collision += 1;
  // Held locally across the waits, because inj_obj belongs to the tool and is replaced at the next
  // landing.
  Ref<Object> treated(_injection ? _injection->inj_obj.get() : nullptr);
  SoundController::Do(Sound::PlayInjectionInsertSound);
  co_await Seconds(0.1f);
  const TweenArgs fade{.time = 0.5f, .ease = Ease::kLinear, .local = true};
  auto fade_to = [&](Object& o, float alpha) {
    TweenArgs args = fade;
    args.alpha = alpha;
    FadeTo(o, args);
  };
  fade_to(*injection_1, 0);
  fade_to(*injection_2, 1);
  // Slightly longer than the 0.5 s fade, so the second picture is fully in before it starts to
  // fade out.
  co_await Seconds(0.51f);
  fade_to(*injection_2, 0);
  fade_to(*injection_3, 1);
  co_await Seconds(0.3f);
  if (treated) {
    // The treated thing shrinks to nothing, so the sparkle is hung on its parent, the spot, whose
    // scale stays as it is.
    ScaleTo(*treated, {.scale = Vec3{0, 0, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
    if (treated->parent() && ToolsManager::instance)
      ToolsManager::instance->PlayFinishParticles(*treated->parent(), {0, 0, 0});
  }
  Run(&Thorat_InjectionClick::InjectionBack);
}

Routine Thorat_InjectionClick::InjectionBack() {
  co_await Seconds(1);
  Object& tray_tool = tray_injection->object();
  // The parent changes first, because the two tweens below run in local space: zero then means the
  // tray tool's own place and angle.
  object().SetParent(&tray_tool);
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.25f, .local = true});
  RotateTo(object(), {.z = 0, .time = 0.25f, .local = true});
  // Only the tip lands on the next spot; this press area waits for the syringe to be laid.
  if (auto* press_area = object().Get<BoxCollider>()) press_area->set_enabled(false);
  co_await Seconds(0.25f);
  tray_injection->set_enabled(true);
  if (current_collision == 2) {
    if (ToolsManager::instance) ToolsManager::instance->ToolOut();
  } else {
    if (_injection) _injection->Rearm();
    // A fade still running would write over the alphas that ShowStages sets, so the tweens are
    // stopped first.
    StopTweens(*injection_1);
    StopTweens(*injection_2);
    StopTweens(*injection_3);
    ShowStages(1, 0, 0);
  }
  object().SetActive(false);
}

void RegisterThroatComponents(Registry& registry) {
  registry.Add<Thorat_Injection>("Thorat_Injection");
  registry.Add<Thorat_InjectionClick>("Thorat_InjectionClick");
}

}  // namespace sw
