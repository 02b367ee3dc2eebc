/*
 * Holds the eye level's tools, each of which checks its target, lands or locks, and then plays its
 * steps on timers. The ice pack, magnifying glass, torch and patch are LandingTools that work
 * through drag(); the tweezer and syringe are MoveTools themselves. The dropper's press script
 * builds on DropperPress. A tool finishes either through ToolBack, which returns it, or by calling
 * ToolsManager::ToolOut directly when it leaves in its own way. The syringe and dropper also wait
 * for taps after they are laid.
 */
#include "levels/tray/eye/eye_tools.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

// Sets only the alpha and keeps the tint; an object without a sprite is left alone.
void SetAlpha(Object& object, float alpha) {
  if (auto* sprite = object.Get<SpriteRenderer>()) {
    Color c = sprite->color();
    c.a = alpha;
    sprite->set_color(c);
  }
}

}  // namespace

// ---- ice pack ----

void Eye_Ice::Describe(Fields& fields) {
  fields.Required("hint", hint);
  fields.Method("playParticles", &Eye_Ice::playParticles);
}

// The ice pack is on the tray when the level opens: it brings itself in.
void Eye_Ice::Start() {
  if (ToolsManager* m = manager()) m->FirstTool();
}

void Eye_Ice::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "IceCollider")) return;
  drag().Land(other, object(),
              {.position = {0, 0, 0},
               .time = 0.5f,
               .angle = -20,
               .turn_time = 0.5f,
               .turn_ease = Ease::kInOutBack});
  drag().Run(&MoveTool::ToolBack, 3.f);
  hint->SetActive(false);
  SoundController::Do(Sound::PlayEyePuff);
  // The particles come 3 s after landing, the same delay that ToolBack is given, so both mark the
  // end of the cooling.
  After(3.f, &Eye_Ice::playParticles);
}

void Eye_Ice::playParticles() { FinishOn("IceCollider", {0, 0, 0}); }

// ---- magnifying glass ----

void Eye_MagnifyingGlass::Describe(Fields& fields) {
  fields.Required("red_eye", red_eye);
  fields.Required("hint", hint);
}

void Eye_MagnifyingGlass::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "MagnifyingCollider")) return;
  drag().Land(other, object(),
              {.position = {0.45f, 0.15f, 0},
               .time = 0.5f,
               .angle = 57,
               .turn_time = 0.5f,
               .ease = Ease::kOutBack,
               .turn_ease = Ease::kInOutBack});
  Run(&Eye_MagnifyingGlass::SwithMagnifyingParent);
  hint->SetActive(false);
  SoundController::Do(Sound::PlayEyeMagnifer);
}

Routine Eye_MagnifyingGlass::SwithMagnifyingParent() {
  // The landing takes 0.5 s, so the glass is at rest when its parent changes.
  co_await Seconds(0.7f);
  // It stays where it is on screen, and leaves with the tray.
  object().SetParent(drag().tray());
  if (auto* switcher = engine().FindObjectOfType<SwitchScene>())
    switcher->Run(&SwitchScene::SwitchToZoomScene, 0.2f);
  co_await Seconds(1.1f);
  // At about 1.8 s the glass and the red eye vanish together, after the zoom has been started;
  // ToolOut follows at about 3 s. ToolBack is not used here.
  if (auto* picture = drag().moving_tool->Get<SpriteRenderer>()) picture->set_enabled(false);
  red_eye->SetActive(false);
  co_await Seconds(1.2f);
  if (ToolsManager* m = manager()) m->ToolOut();
}

// ---- tweezer ----

void Eye_Tweezer::Describe(Fields& fields) {
  MoveTool::Describe(fields);
  fields.Required("tweezer_closed", tweezer_closed);
  fields.Required("tissue1", tissue1);
  fields.Required("tissue2", tissue2);
}

void Eye_Tweezer::OnTriggerEnter(Collider& other) {
  if (other.object().name() != "TweezerCollider" || locked() || !held()) return;
  Land(other, object(), {.position = {-0.04f, -1.2f, 0}, .time = 0.1f});
  // The two tissue sprites and the open and closed tweezers are swapped in the same call, so the
  // grip shows as one change.
  tissue1->set_enabled(false);
  tissue2->set_enabled(true);
  if (auto* open = moving_tool->Get<SpriteRenderer>()) open->set_enabled(false);
  tweezer_closed->SetActive(true);
  if (Object* marker = other.object().child(1)) marker->SetActive(false);
  SoundController::Do(Sound::PlayBoneCollision);
  SoundController::Do(Sound::PlayLensRemove);
  Run(&Eye_Tweezer::TweezerAnimation2);
}

Routine Eye_Tweezer::TweezerAnimation2() {
  co_await Seconds(0.2f);
  // The particles need the tissue's old parent, so they must be played before the tissue is hung
  // on the tweezer below.
  if (ToolsManager* m = manager(); m && tissue2->object().parent())
    m->PlayFinishParticles(*tissue2->object().parent(), {0, 0, 0});
  // As a child of the tweezer, the tissue is carried along when the tweezer moves away.
  tissue2->object().SetParent(&object());
  co_await Seconds(0.2f);
  MoveTo(object(), {.x = 8, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  // Shorter than the 0.5 s move, so ToolOut is called while the tweezer is still sliding out.
  co_await Seconds(0.2f);
  if (ToolsManager* m = manager()) m->ToolOut();
}

// ---- syringe ----

void EyeInjection::Describe(Fields& fields) {
  MoveTool::Describe(fields);
  fields.Required("pearl", pearl);
  fields.Optional("pressHint", pressHint);
  fields.Required("injection_1", injection_1);
  fields.Required("injection_2", injection_2);
  fields.Required("injection_3", injection_3);
  fields.Method("InjectionBack", &EyeInjection::InjectionBack);
}

// Only the first syringe picture shows at the start; the other two wait at alpha 0 for the
// cross-fades.
void EyeInjection::Start() {
  SetAlpha(*injection_2, 0);
  SetAlpha(*injection_3, 0);
}

void EyeInjection::ShowPressHint(bool shown) {
  if (pressHint) pressHint->SetActive(shown);
}

void EyeInjection::OnMouseDown() {
  // A free syringe is picked up as usual. Once it is locked on the boil, a press is the start of a
  // tap instead.
  if (!locked()) {
    MoveTool::OnMouseDown();
    return;
  }
  tapped_ = true;
  ShowPressHint(false);
}

void EyeInjection::OnMouseUpAsButton() {
  // The release that ends the drag also arrives here, and tapped_ keeps it from starting the
  // injection: it is set only by a press on the laid syringe. The tag check stops a second run,
  // since the animation removes the tag.
  if (!tapped_ || !locked() || moving_tool->untagged()) return;
  Run(&EyeInjection::InjectionAnimation_E);
  ShowPressHint(false);
}

void EyeInjection::OnTriggerEnter(Collider& other) {
  if (other.object().name() != "BoilParent" || locked() || !held()) return;
  Land(other, object(),
       {.position = {0.9f, 1.65f, 0}, .time = 0.1f, .angle = 120, .turn_time = 0.5f});
  // The release handler refuses an untagged picture, so the tag is set here to allow the tap.
  moving_tool->set_tag("MoveToolTag");
  boil.Reset(other.object().child(0));
  ShowHints(false);
  ShowPressHint(true);
  // The laid syringe is tapped where it lies.
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(true);
}

Routine EyeInjection::InjectionAnimation_E() {
  SoundController::Do(Sound::PlayInjectionInsertSound);
  moving_tool->set_tag(std::string(Object::kUntagged));
  const TweenArgs fade{.time = 0.5f, .ease = Ease::kLinear, .local = true};
  // Captures by reference are good across the waits, because the locals live in the routine's own
  // frame.
  auto fade_to = [&](Object& o, float alpha) {
    TweenArgs args = fade;
    args.alpha = alpha;
    FadeTo(o, args);
  };
  fade_to(*injection_1, 0);
  fade_to(*injection_2, 1);
  // A little longer than the 0.5 s fades, so injection_2 has finished coming up before it is faded
  // out again.
  co_await Seconds(0.51f);
  fade_to(*injection_2, 0);
  fade_to(*injection_3, 1);
  co_await Seconds(0.51f);
  SoundController::Do(Sound::PlayEmptyInjection);
  if (boil)
    ScaleTo(*boil, {.scale = Vec3{0, 0, 0}, .time = 1, .ease = Ease::kLinear, .local = true});
  // The boil takes 1 s to shrink and the pearl starts after 1.2 s, so the two are not seen
  // together. InjectionBack is timed for that same moment.
  ScaleTo(
      *pearl,
      {.scale = Vec3{1, 1, 1}, .time = 0.3f, .delay = 1.2f, .ease = Ease::kOutBack, .local = true});
  After(1.2f, &EyeInjection::InjectionBack);
}

void EyeInjection::InjectionBack() {
  // The method is also registered by name, so it may be called from outside the animation; the
  // flag keeps a second call from sending the next ToolOut.
  if (handed_back_) return;
  handed_back_ = true;
  // The parent is set before the move because returnPosition is applied as a local position, here
  // within the tray.
  object().SetParent(tray());
  MoveTo(object(),
         {.position = returnPosition, .time = 0.3f, .ease = Ease::kLinear, .local = true});
  RotateTo(object(), {.z = 0, .time = 0.3f, .ease = Ease::kLinear});
  After(0.23f, &MoveTool::ChangeImages);
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(false);
  if (ToolsManager* m = manager()) {
    if (Object* spot = engine().Find("BoilParent")) m->PlayFinishParticles(*spot, {0, 0, 0});
    m->After(0.5f, &ToolsManager::ToolOut);
  }
}

// ---- dropper ----

void Eye_DropperClick::Describe(Fields& fields) {
  DropperPress::Describe(fields);
  fields.Required("pearl", pearl);
}

void Eye_DropperClick::Awake() {
  DropperPress::Awake();
  // Kept in a member so that the fade carries on from drop to drop: five steps of 0.1 take a pearl
  // at alpha 1 to 0.5, and the second drop takes it to about 0.
  pearl_color = pearl->color();
  _swtichScene.Reset(engine().FindObjectOfType<SwitchScene>());
}

Routine Eye_DropperClick::PutDrop() {
  co_await FallDrop();
  for (int i = 0; i < 5; ++i) {
    pearl_color.a -= 0.1f;
    pearl->set_color(pearl_color);
    co_await Seconds(0.1f);
  }
  ResetDrop();
  drop_no += 1;
  // One more tap is allowed after the first drop; after the second the tag stays off and the
  // dropper goes home.
  if (drop_no == 1) {
    Arm();
    co_return;
  }
  co_await Seconds(0.5f);
  Run(&Eye_DropperClick::DropperBack);
  if (Object* spot = engine().Find("broken_boil"); spot && ToolsManager::instance)
    ToolsManager::instance->PlayFinishParticles(*spot, {0, 0, 0});
}

Routine Eye_DropperClick::DropperBack() {
  // The picture must be back in the tray before the view changes and the tool is sent out.
  co_await GoHome();
  if (_swtichScene) _swtichScene->Run(&SwitchScene::SwitchToCharScene, 0.5f);
  co_await Seconds(1);
  if (ToolsManager::instance) ToolsManager::instance->ToolOut();
}

// ---- torch ----

void Eye_Torch::Describe(Fields& fields) {
  fields.Required("torch_off", torch_off);
  fields.Required("torch_on", torch_on);
  fields.Required("hint", hint);
  fields.Optional("colliders", colliders);
}

void Eye_Torch::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "TorchCollider")) return;
  // Kept for the routine, which plays the finish particles on it a second later.
  TorchCollider.Reset(&other.object());
  drag().Land(other, object(),
              {.position = {-0.95f, 1.2f, 0},
               .time = 0.5f,
               .angle = -100,
               .turn_time = 0.5f,
               .turn_ease = Ease::kInOutBack});
  Run(&Eye_Torch::TorchAnimation);
  hint->SetActive(false);
}

Routine Eye_Torch::TorchAnimation() {
  // Covers the 0.5 s landing and turn, so the light comes on when the torch is already still.
  co_await Seconds(1);
  SoundController::Do(Sound::PlaySwitchOn);
  SoundController::Do(Sound::PlayTorch);
  torch_off->set_enabled(false);
  torch_on->set_enabled(true);
  // The extra colliders are switched on only in the Throat scene, and only once the torch is lit.
  if (engine().scene_name() == "Throat" && colliders) colliders->SetActive(true);
  if (ToolsManager* m = manager(); m && TorchCollider) m->PlayFinishParticles(*TorchCollider, {});
  drag().Run(&MoveTool::ToolBack, 1.5f);
}

// ---- patch ----

void Eye_Bandage::Describe(Fields& fields) { fields.Required("hint", hint); }

void Eye_Bandage::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "BandageCollider")) return;
  // Nothing is landed here, so the handler locks the tool and turns off the target's collider
  // itself. The patch seen on the eye is the target's own sprite, shown as the carried picture is
  // hidden.
  drag().Lock();
  drag().UseUp();
  other.set_enabled(false);
  if (auto* picture = drag().moving_tool->Get<SpriteRenderer>()) picture->set_enabled(false);
  if (auto* patch = other.object().Get<SpriteRenderer>()) patch->set_enabled(true);
  hint->SetActive(false);
  SoundController::Do(Sound::PlayEyeBand);
  drag().Run(&MoveTool::ToolBack, 1.f);
  FinishOn("BandageCollider", {0, 0, 0});
}

// The strings are the names the scene data uses, so renaming a class must leave them unchanged.
void RegisterEyeComponents(Registry& registry) {
  registry.Add<Eye_Ice>("Eye_Ice");
  registry.Add<Eye_MagnifyingGlass>("Eye_MagnifyingGlass");
  registry.Add<Eye_Tweezer>("Eye_Tweezer");
  registry.Add<EyeInjection>("EyeInjection");
  registry.Add<Eye_DropperClick>("Eye_DropperClick");
  registry.Add<Eye_Torch>("Eye_Torch");
  registry.Add<Eye_Bandage>("Eye_Bandage");
}

}  // namespace sw
