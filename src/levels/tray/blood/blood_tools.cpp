/*
 * Runs the blood test: a tap on the arm zooms in and calls for the first tool, the syringe plays
 * its filling, and the machine counts up a reading. Both tools follow one pattern: the trigger
 * handler checks the target, lands the tool and starts a routine that plays the timed steps and
 * schedules ToolBack itself. View changes go through SwitchScene and finish particles through
 * ToolsManager.
 */
#include "levels/tray/blood/blood_tools.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "levels/tray/knife.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

// A tween of zero time, so the picture takes its alpha at once.
void FadeNow(Object& object, float alpha) {
  FadeTo(object, {.alpha = alpha, .time = 0, .local = true});
}

void ShowPicture(Object& object) {
  if (auto* picture = object.Get<SpriteRenderer>()) picture->set_enabled(true);
}

}  // namespace

// ---- the arm ----

void Blood_TapHand::Start() {
  _switchScene.Reset(engine().FindObjectOfType<SwitchScene>());
  _toolsManager.Reset(engine().FindObjectOfType<ToolsManager>());
}

// A second tap would black the screen out again and bring the first tool twice.
void Blood_TapHand::OnMouseDown() {
  if (tapped_) return;
  tapped_ = true;
  if (Object* hint = object().child(0)) hint->SetActive(false);
  if (_switchScene) _switchScene->Run(&SwitchScene::SwitchToZoomScene, 0.1f);
  if (_toolsManager) _toolsManager->After(2.f, &ToolsManager::FirstTool);
}

// ---- the blood-drawing syringe ----

void Blood_Injection::Describe(Fields& fields) {
  fields.Required("inj1", inj1);
  fields.Required("inj2", inj2);
  fields.Required("inj3", inj3);
  fields.Required("blood1", blood1);
  fields.Required("blood2", blood2);
}

void Blood_Injection::Start() { _swtichScene.Reset(engine().FindObjectOfType<SwitchScene>()); }

void Blood_Injection::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "InjectionCollider")) return;
  drag().Land(other, object(), {.position = {0.5f, -1, 0}, .time = 0.25f});
  // The routine outlives this call, so it gets a Ref to the target object instead of the collider
  // reference, and tests it before the particles play.
  Run(&Blood_Injection::InjectionAnimation, Ref<Object>(&other.object()));
  if (Object* marker = other.object().child(0)) marker->SetActive(false);
}

// Full at 3 s, home from 4 s; the whole patient is back at 6 s.
Routine Blood_Injection::InjectionAnimation(Ref<Object> spot) {
  SoundController::Do(Sound::PlayEmptyInjection);
  // The two later pictures are made transparent first, so that ShowPicture can turn them on unseen
  // and the cross-fades bring them up.
  FadeNow(*inj2, 0);
  FadeNow(*inj3, 0);
  co_await Seconds(1);
  ShowPicture(*inj2);
  ShowPicture(*inj3);
  FadeTo(*inj1, {.alpha = 0, .time = 1, .local = true});
  FadeTo(*inj2, {.alpha = 1, .time = 1, .local = true});
  // This wait equals the fade time, so inj2 is fully up before its fade back to 0 starts.
  co_await Seconds(1);
  FadeTo(*inj2, {.alpha = 0, .time = 1, .local = true});
  FadeTo(*inj3, {.alpha = 1, .time = 1, .local = true});
  SoundController::Do(Sound::PlayBloodFlow);
  blood1->Play();
  blood2->Play();
  // Both delays count from 2 s into the routine: the tool leaves at 4 s and the view changes from
  // 5 s.
  drag().Run(&MoveTool::ToolBack, 2.f);
  if (_swtichScene) _swtichScene->Run(&SwitchScene::SwitchToCharScene_2, 3.f);
  SoundController::Do(Sound::particlesEffect);
  if (ToolsManager* m = manager(); m && spot) m->PlayFinishParticles(*spot, {0, 0, 0});
}

// ---- the counting machine ----

void Blood_Machine::Describe(Fields& fields) {
  fields.Required("count_text", count_text);
  fields.Optional("result", result);
}

void Blood_Machine::Start() { count = 0; }

void Blood_Machine::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "MachineCollider")) return;
  drag().Land(other, object(), {.position = {-0.03f, -1.53f, 0}, .time = 0.25f});
  if (Object* marker = other.object().child(0)) marker->SetActive(false);
  Run(&Blood_Machine::StartBloodCount, Ref<Object>(&other.object()));
  // Runs beside the count: the blood fades in between 0.5 s and 3.5 s, while the counting starts
  // after 1 s.
  Run(&Blood_Machine::ShowBlood);
  SoundController::Do(Sound::PlayAttachCounter);
}

Routine Blood_Machine::ShowBlood() {
  Ref<Object> blood(engine().Find("blood"));
  if (!blood) co_return;
  FadeNow(*blood, 0);
  co_await Seconds(0.5f);
  if (!blood) co_return;
  ShowPicture(*blood);
  FadeTo(*blood, {.alpha = 1, .time = 3, .local = true});
}

// The count runs 0.0 to 3.8 in tenths; summed in single precision it stops at 3.7999985, so 3.8
// is shown and the loop ends.
Routine Blood_Machine::StartBloodCount(Ref<Object> spot) {
  co_await Seconds(1);
  while (count < 3.8f) {
    co_await Seconds(0.1f);
    // The text is set before the step is added, so the first reading is 0.0. The 39 readings, 0.0
    // to 3.8, take about 3.9 s.
    count_text->set_text(fmt::format("{:.1f}", count));
    count += 0.1f;
    SoundController::Do(Sound::PlayOneShotBloodCounter);
  }
  co_await Seconds(0.5f);
  // The number means nothing to a child who cannot read: a picture says that all is well.
  if (result) {
    // Scaled to nothing before it is switched on, so the picture grows from zero instead of
    // flashing up at its old size.
    result->local_scale = {0, 0, 1};
    result->SetActive(true);
    ScaleTo(*result, {.x = 1, .y = 1, .time = 0.3f, .ease = Ease::kOutBack, .local = true});
  }
  count_text->set_color({1, 0, 0, 1});
  Object& display = count_text->object();
  // One blink is 0.3 s shown and 0.3 s hidden, and ends by showing the display again, so the
  // number stays visible after the four blinks, 2.4 s in all.
  for (int blink = 0; blink < 4; ++blink) {
    co_await Seconds(0.3f);
    display.SetActive(false);
    co_await Seconds(0.3f);
    display.SetActive(true);
    SoundController::Do(Sound::PlayRedNumBlinkCounter);
  }
  co_await Seconds(1);
  if (ToolsManager* m = manager(); m && spot) m->PlayFinishParticles(*spot, {0, 0, 0});
  drag().Run(&MoveTool::ToolBack, 0.1f);
}

void RegisterBloodComponents(Registry& registry) {
  registry.Add<Blood_TapHand>("Blood_TapHand");
  registry.Add<Blood_Knife>("Blood_Knife");
  registry.Add<Blood_Injection>("Blood_Injection");
  registry.Add<Blood_Machine>("Blood_Machine");
}

}  // namespace sw
