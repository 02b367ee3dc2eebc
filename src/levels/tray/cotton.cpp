/*
 * Cleans dirt spots by lowering a spot's alpha on each trigger entry while the swab is held. Once
 * a spot is faint enough it is counted and its collider is turned off; when the count reaches
 * total_collisions the swab loses its tag and is sent home. Cotton works on sprites and also
 * drives the progress bar, sounds and particles; Cotton_2 does the bare cleaning on canvas images.
 */
#include "levels/tray/cotton.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "levels/tray/tools_manager.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {

void Cotton::Describe(Fields& fields) {
  fields.Required("total_collisions", total_collisions);
  fields.Optional("cleaningAmount", cleaningAmount);
}

void Cotton::Awake() { _moveTool.Reset(object().Get<MoveTool>()); }

// Only the swab in the player's hand cleans: one gliding home touches nothing.
void Cotton::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != "CottonColliderTag" || object().untagged()) return;
  if (!_moveTool || !_moveTool->held()) return;
  auto* spot = other.object().Get<SpriteRenderer>();
  if (!spot) return;
  ProgressBar* bar = ProgressBar::instance.get();
  // The bar is called in on the first touch only; the flag is cleared when the last spot is done.
  if (!Once) {
    Once = true;
    if (bar) bar->BarArrive();
  }
  // The bar's share of one touch. With cleaningAmount 0.1 and 4 spots it is 0.025; multiplied by
  // the 4 again below, it takes 0.1 off the spot's alpha.
  progressAmount = cleaningAmount / static_cast<float>(total_collisions);
  if (bar) bar->FillingBar(progressAmount);
  SoundController::Do(Sound::PlayCottonBudrubbingSound);
  Color c = spot->color();
  // A spot at alpha 0.35 with cleaningAmount 0.1 goes to 0.25, 0.15 and 0.05; the fourth touch
  // finds it below 0.1 and finishes it.
  if (c.a >= cleaningAmount) {
    log::Info("alpha : {}", c.a);
    c.a -= progressAmount * static_cast<float>(total_collisions);
    spot->set_color(c);
    SoundController::Do(Sound::PlayCottonBudrubbingSound);
  } else {
    log::Info("end alpha : {}", c.a);
    current_collision += 1;
    AutoFill(*spot);
    // With its collider off, a finished spot cannot be counted twice while AutoFill is still
    // fading the rest of it.
    other.set_enabled(false);
    if (Object* mark = other.object().child(0))
      if (auto* picture = mark->Get<SpriteRenderer>()) picture->set_enabled(false);
    const Vec3 at = engine().scene_name() == "BloodCount" ? Vec3{0, -1.5f, 0} : Vec3{0, 0, 0};
    if (ToolsManager::instance) ToolsManager::instance->PlayFinishParticles(other.object(), at);
    if (current_collision == total_collisions) {
      log::Info("Dirt Cleaned!");
      // Untagged at once, so the check at the top turns away any contact made before the swab is
      // home.
      object().set_tag(std::string(Object::kUntagged));
      _moveTool->Run(&MoveTool::ToolBack, 0.2f);
      if (bar) bar->BarBack();
      Once = false;
      progressAmount = 0;
    }
  }
  log::Info("Current coll : {} total: {}", current_collision, total_collisions);
}

// NOLINTNEXTLINE(readability-identifier-naming)
void Cotton::AutoFill(SpriteRenderer& collisionSprite) {
  FadeTo(collisionSprite.object(), {.alpha = 0, .time = 0.5f, .ease = Ease::kOutSine});
}

void Cotton_2::Describe(Fields& fields) { fields.Required("total_collisions", total_collisions); }

void Cotton_2::Awake() { _moveTool.Reset(object().Get<MoveTool_2>()); }

// Only the swab in the player's hand cleans: one gliding home touches nothing.
void Cotton_2::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != "CottonColliderTag" || object().untagged()) return;
  if (!_moveTool || !_moveTool->held()) return;
  auto* spot = other.object().Get<Image>();
  if (!spot) return;
  Color c = spot->color();
  // Steps are fixed at 0.1 and run until alpha is below zero: 0.25 goes to 0.15, 0.05 and -0.05,
  // and the next touch counts the spot as clean.
  if (c.a >= 0) {
    c.a -= 0.1f;
    spot->set_color(c);
    return;
  }
  current_collision += 1;
  other.set_enabled(false);
  if (Object* mark = other.object().child(0))
    if (auto* picture = mark->Get<Image>()) picture->set_enabled(false);
  if (current_collision == total_collisions) {
    object().set_tag(std::string(Object::kUntagged));
    _moveTool->Run(&MoveTool::ToolBack, 0.1f);
  }
}

}  // namespace sw
