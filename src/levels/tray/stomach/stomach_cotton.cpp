#include "levels/tray/stomach/stomach_cotton.h"

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/tray/tools_manager.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {

// The bud leaves the jar and moves on its own; the jar picture stays on the tray.
void Stomach_Cotton::OnMouseDown() {
  MoveTool::OnMouseDown();
  if (!held()) return;
  tray_img->set_enabled(true);
  object().local_scale = {1, 1, 1};
  moving_tool->SetParent(tray());
  // The bud tilts to rub a moment after it is lifted.
  RotateTo(*moving_tool, {.z = -45, .time = 0.25f, .delay = 0.1f, .local = true});
}

void Stomach_Cotton::OnMouseUp() {
  if (!locked() && canMove) {
    moving_tool->SetParent(&object());
    // A tilt still waiting to start would outlast the turn back.
    StopTweens(*moving_tool, TweenKind::kRotate);
  }
  MoveTool::OnMouseUp();
}

void Stomach_Cotton::SwapPictures() {
  tray_img->set_enabled(true);
  moving_tool->local_scale = scale;
  canMove = false;
  if (auto* own = object().Get<BoxCollider>()) own->set_enabled(true);
}

void Stomach_CottonCollision::Describe(Fields& fields) {
  fields.Required("returnPosition", returnPosition);
  fields.Required("tray_cotton", tray_cotton);
  fields.Required("total_collisions", total_collisions);
}

// A spot at alpha 1 takes five counted rubs: four wipe it down to 0.2, the fifth cleans it.
void Stomach_CottonCollision::OnTriggerStay(Collider& other) {
  if (other.object().tag() != "CottonColliderTag" || tray_cotton->untagged()) return;
  auto* spot = other.object().Get<SpriteRenderer>();
  if (!spot) return;
  const Vec3 here = object().position();
  if (glm::distance(lastPosition, here) <= swipeDistance) return;
  lastPosition = here;
  ProgressBar* bar = ProgressBar::instance.get();
  if (!Once) {
    Once = true;
    if (bar) bar->BarArrive();
  }
  Color c = spot->color();
  progressAmount = 0.2f / static_cast<float>(total_collisions);
  if (bar) bar->FillingBar(progressAmount);
  if (c.a >= 0.4f) {
    c.a -= 0.2f;
    spot->set_color(c);
    SoundController::Do(Sound::PlayCottonBudrubbingSound);
    return;
  }
  current_collision += 1;
  AutoFill(*spot);
  other.set_enabled(false);
  if (Object* marker = other.object().child(0)) marker->SetActive(false);
  if (ToolsManager* m = ToolsManager::instance.get()) m->PlayFinishParticles(other.object(), {});
  if (current_collision != total_collisions) return;
  if (auto* cotton = tray_cotton->Get<MoveTool>()) cotton->Lock();
  Run(&Stomach_CottonCollision::CottonBack);
  if (bar) bar->BarBack();
  Once = false;
  progressAmount = 0;
}

void Stomach_CottonCollision::AutoFill(SpriteRenderer& spot) {
  DoFade(spot.object(), 0, 0.5f).SetEase(Ease::kOutSine);
}

Routine Stomach_CottonCollision::CottonBack() {
  object().SetParent(tray_cotton.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  RotateTo(object(), {.z = 0, .time = 0.25f, .local = true});
  co_await Seconds(0.5f);
  if (ToolsManager* m = ToolsManager::instance.get()) m->ToolOut();
}

}  // namespace sw
