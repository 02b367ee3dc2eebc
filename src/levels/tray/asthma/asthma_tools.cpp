/*
 * Plays out the asthma tools: a tool that lands on its own collider starts its sound and motion,
 * and is later sent home through MoveTool::ToolBack. The spray is split in two, with Asthma_Spray
 * landing and arming it and Asthma_SprayPress counting three presses before it goes back. Effects
 * run side by side as separately timed routines and tweens, so a change to one duration usually
 * has to be matched in the others.
 */
#include "levels/tray/asthma/asthma_tools.h"

#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "shell/sound_controller.h"

namespace sw {

// ---- dryer ----

void Asthma_Dryer::Describe(Fields& fields) {
  fields.Required("dryerParticle", dryerParticle);
  fields.Required("hint", hint);
  fields.Optional("chill", chill);
}

void Asthma_Dryer::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "DryerCollider")) return;
  drag().Land(other, object(),
              {.position = {0, -2.34f, 0}, .time = 0.5f, .angle = 0, .turn_time = 0.1f});
  dryerParticle->Play();
  // The 4 s here, in the fade below and in Finish belong together: the chill has faded out as the
  // sound stops and the sparkle plays.
  drag().Run(&MoveTool::ToolBack, 4.f);
  SoundController::Do(Sound::PlayDryerSound);
  hint->SetActive(false);
  if (chill) FadeTo(*chill, {.alpha = 0, .time = 4, .ease = Ease::kInOutSine, .local = true});
  Run(&Asthma_Dryer::Finish, Ref<Object>(&other.object()));
}

Routine Asthma_Dryer::Finish(Ref<Object> target) {
  co_await Seconds(4);
  // Manager and target are looked up after the wait, as either may be gone by then; the sound is
  // stopped in any case.
  if (ToolsManager* m = manager(); m && target) m->PlayFinishParticles(*target, {0, -0.15f, 0});
  SoundController::Do(Sound::StopDryerSound);
}

// ---- inhaler ----

void Asthma_Inhaler::Describe(Fields& fields) { fields.Required("medicine", medicine); }

void Asthma_Inhaler::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "AsthmaCollider")) return;
  drag().Land(other, object(), {.position = {-0.09f, 0.21f, 0}, .time = 0.25f});
  Run(&Asthma_Inhaler::Puffs);
  if (Object* marker = other.object().child(0)) marker->SetActive(false);
  SoundController::Do(Sound::PlayCollisionSound);
}

// Counted from the landing, the puffs start at 1.3 s and 1.85 s. Each presses the medicine down
// for 0.25 s and then lets it rise; the 0.3 s pause after the first outlasts that rise by 0.05 s.
// ToolBack is started at 2.1 s with 1.2 s to go, and the finish follows at 3.1 s, just before that
// time is up.
Routine Asthma_Inhaler::Puffs() {
  co_await Seconds(1);
  co_await Seconds(0.3f);
  for (int puff = 0; puff < 2; ++puff) {
    SoundController::Do(Sound::PlaySpraySound);
    MoveTo(*medicine, {.y = 0.68f, .time = 0.25f, .local = true});
    co_await Seconds(0.25f);
    MoveTo(*medicine, {.y = 0.82f, .time = 0.25f, .local = true});
    if (puff == 0) co_await Seconds(0.3f);
  }
  drag().Run(&MoveTool::ToolBack, 1.2f);
  co_await Seconds(1);
  FinishOn("AsthmaCollider", {0, 0, 0});
}

// ---- oxygen mask ----

void Asthma_Oxygen::Describe(Fields& fields) {
  fields.Required("_eyeAnim", _eyeAnim);
  fields.Required("oxygenParticles", oxygenParticles);
  fields.Required("angryExpression", angryExpression);
  fields.Required("normalExpression", normalExpression);
  fields.Method("StopOxygenSound", &Asthma_Oxygen::StopOxygenSound);
}

void Asthma_Oxygen::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "OxygenCollider")) return;
  drag().Land(other, object(), {.position = {-0.06f, -0.2f, 0}, .time = 0.25f});
  SoundController::Do(Sound::PlayOxygenMaskSound);
  drag().Run(&MoveTool::ToolBack, 3.f);
  if (Object* marker = other.object().child(0)) marker->SetActive(false);
  oxygenParticles->Play();
  After(3.f, &Asthma_Oxygen::StopOxygenSound);
}

// Does more than stop the sound: it is the whole end of the treatment, with the finish on the
// target, the eye animation, the change of face and the particles. It is scheduled with the same 3
// s that ToolBack is given, so the two waits should change together.
void Asthma_Oxygen::StopOxygenSound() {
  FinishOn("OxygenCollider", {0, 0, 0});
  SoundController::Do(Sound::StopOxygenMaskSound);
  if (_eyeAnim) _eyeAnim->StopEyeAnim();
  angryExpression->SetActive(false);
  normalExpression->SetActive(true);
  oxygenParticles->Stop();
}

// ---- spray ----

void Asthma_Spray::Describe(Fields& fields) {
  fields.Required("hint", hint);
  fields.Optional("pressHint", pressHint);
}

void Asthma_Spray::Awake() {
  // The part that lands and takes the presses is the first child of the first child, not this
  // object itself.
  if (Object* picture = object().child(0)) moving_tool.Reset(picture->child(0));
}

void Asthma_Spray::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "SprayCollider")) return;
  drag().Land(other, *moving_tool, {.position = {0.8f, -1.6f, 0}, .time = 0.25f});
  object().local_position = {0, 1.4f, 0};
  moving_tool->set_tag("MoveToolTag");
  // Only the laid spray takes presses: in the hand, its press area would catch a snatch.
  if (auto* press_area = moving_tool->Get<BoxCollider>()) press_area->set_enabled(true);
  hint->SetActive(false);
  if (pressHint) pressHint->SetActive(true);
}

void Asthma_SprayPress::Describe(Fields& fields) {
  fields.Required("SprayParticle", SprayParticle);
  fields.Optional("pressHint", pressHint);
  fields.Optional("countMarks", countMarks);
  fields.Method("EnableSprayAgain", &Asthma_SprayPress::EnableSprayAgain);
  fields.Method("SprayBack", &Asthma_SprayPress::SprayBack);
}

void Asthma_SprayPress::Awake() {
  pressed_spray.Reset(object().child(0));
  // Parent and MoveTool are looked up now, while the spray still hangs in the tray; SprayBack
  // needs both after the landing may have moved it elsewhere.
  tray_spray.Reset(object().parent());
  _moveTool.Reset(object().GetInParent<MoveTool>());
  _switchScene.Reset(engine().FindObjectOfType<SwitchScene>());
}

void Asthma_SprayPress::ShowPressHint(bool shown) {
  if (pressHint) pressHint->SetActive(shown);
}

// Each press removes the tag, so further presses are ignored until EnableSprayAgain puts it back
// 0.5 s later. That happens after presses 1 and 2; press 3 leaves the spray untagged, plays the
// finish and schedules SprayBack. The "Asthma" scene shows a press by swapping two pictures, other
// scenes by sliding the pressed part down.
void Asthma_SprayPress::OnMouseDown() {
  if (object().untagged()) return;
  ShowPressHint(false);
  if (engine().scene_name() == "Asthma") {
    pressed_spray->SetActive(true);
    object().Get<SpriteRenderer>()->set_enabled(false);
  } else {
    MoveTo(*pressed_spray, {.y = 0.85f, .time = 0.2f, .local = true});
  }
  SprayParticle->Play();
  object().set_tag(std::string(Object::kUntagged));
  clicks += 1;
  // Press 1 lights countMarks[0]; a list shorter than the number of presses, or an empty entry,
  // simply lights nothing.
  if (clicks <= static_cast<int>(countMarks.size()) && countMarks[clicks - 1])
    countMarks[clicks - 1]->SetActive(true);
  SoundController::Do(Sound::PlaySpraySound);
  if (clicks <= 2) {
    After(0.5f, &Asthma_SprayPress::EnableSprayAgain);
  } else {
    if (Object* spot = engine().Find("SprayCollider"); spot && ToolsManager::instance)
      ToolsManager::instance->PlayFinishParticles(*spot, {0, -0.15f, 0});
    After(1.f, &Asthma_SprayPress::SprayBack);
  }
}

// Does not look at the tag: the press has just removed it, and the released look must still come
// back.
void Asthma_SprayPress::OnMouseUp() {
  if (engine().scene_name() == "Asthma") {
    pressed_spray->SetActive(false);
    object().Get<SpriteRenderer>()->set_enabled(true);
  } else {
    MoveTo(*pressed_spray, {.y = 0.97f, .time = 0.2f, .local = true});
  }
}

void Asthma_SprayPress::EnableSprayAgain() {
  object().set_tag("MoveToolTag");
  ShowPressHint(true);
}

void Asthma_SprayPress::SprayBack() {
  // The parent is restored before the move, because the position below is local to it.
  object().SetParent(tray_spray.get());
  MoveTo(object(), {.position = Vec3{-0.01f, 0.06f, 0}, .time = 0.25f, .local = true});
  if (_moveTool) _moveTool->Run(&MoveTool::ToolBack, 0.2f);
  if (_switchScene) _switchScene->Run(&SwitchScene::SwitchToCharScene, 0.5f);
}

// ---- suction tube ----

void Asthma_Sucker::Describe(Fields& fields) {
  fields.Required("nerve1", nerve1);
  fields.Required("nerve2", nerve2);
  fields.Required("nerve3", nerve3);
  fields.Required("bulge", bulge);
  fields.Required("hint", hint);
  fields.Method("BulgeAnimationStart", &Asthma_Sucker::BulgeAnimationStart);
}

void Asthma_Sucker::Start() {
  // Made fully transparent here, so that ClearAirway can enable both pictures at once and fade
  // each in from nothing when its turn comes.
  for (auto* nerve : {nerve2.get(), nerve3.get()}) {
    Color c = nerve->color();
    c.a = 0;
    nerve->set_color(c);
  }
}

void Asthma_Sucker::SetWobble(bool on) {
  if (auto* wobble = object().Get<RotationTween>()) {
    wobble->set_enabled(on);
    if (on) wobble->PlayForward();
  }
}

void Asthma_Sucker::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other, "SuckerCollider")) return;
  drag().Land(other, object(), {.position = {-0.18f, -1.4f, 0}, .time = 0.25f});
  SetWobble(true);
  Every(0.1f, 1.5f, &Asthma_Sucker::BulgeAnimationStart);
  Run(&Asthma_Sucker::ClearAirway, Ref<Object>(&other.object()));
  hint->SetActive(false);
}

void Asthma_Sucker::BulgeAnimationStart() { Run(&Asthma_Sucker::Bulge); }

// One bulge lasts 0.3 + 0.7 = 1 s: it grows, starts to travel at 0.3 s and arrives at 0.8 s. It is
// then shrunk to nothing and put back at its starting place, ready for the next repeat.
Routine Asthma_Sucker::Bulge() {
  ScaleTo(*bulge, {.scale = Vec3{1, 1, 1}, .time = 0.5f, .local = true});
  co_await Seconds(0.3f);
  MoveTo(*bulge, {.position = Vec3{-0.39f, -0.6f, 0}, .time = 0.5f, .local = true});
  co_await Seconds(0.7f);
  bulge->local_scale = {0, 0, 0};
  bulge->local_position = {-0.02f, 2.72f, 0};
}

// The first picture gives way to the second from 1.5 s to 3.5 s, and the second to the third from
// 5 s to 7 s. Only then do the sound, the bulges and the wobble stop, so the suction runs until
// the last picture is fully shown.
Routine Asthma_Sucker::ClearAirway(Ref<Object> target) {
  SoundController::Do(Sound::PlaySuckSound);
  nerve2->set_enabled(true);
  nerve3->set_enabled(true);
  co_await Seconds(1.5f);
  FadeTo(nerve1->object(), {.alpha = 0, .time = 2, .include_children = false});
  FadeTo(nerve2->object(), {.alpha = 1, .time = 2, .include_children = false});
  co_await Seconds(3.5f);
  FadeTo(nerve2->object(), {.alpha = 0, .time = 2, .include_children = false});
  FadeTo(nerve3->object(), {.alpha = 1, .time = 2, .include_children = false});
  co_await Seconds(2);
  SoundController::Do(Sound::stopSuckSound);
  // Ends the repeats set up at the landing, which would otherwise go on after the tube has left.
  Cancel(&Asthma_Sucker::BulgeAnimationStart);
  SetWobble(false);
  drag().Run(&MoveTool::ToolBack, 0.5f);
  if (ToolsManager* m = manager(); m && target) m->PlayFinishParticles(*target, {0, -0.15f, 0});
}

void RegisterAsthmaComponents(Registry& registry) {
  registry.Add<Asthma_Dryer>("Asthma_Dryer");
  registry.Add<Asthma_Inhaler>("Asthma_Inhaler");
  registry.Add<Asthma_Oxygen>("Asthma_Oxygen");
  registry.Add<Asthma_Spray>("Asthma_Spray");
  registry.Add<Asthma_SprayPress>("Asthma_SprayPress");
  registry.Add<Asthma_Sucker>("Asthma_Sucker");
}

}  // namespace sw
