/*
 * Unlocks tray tools one at a time and moves them in and out. EnableTool tags the new tool, sends
 * the used one away and schedules Enable, which slides the tool in with sparkle and sound. Both
 * work through tool_, which Update also watches to show or fade the bar. Delays, glides, tags and
 * sounds come from the tray's family record, so one code path serves the different scenes.
 */
#include "levels/heart/heart_tray.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/heart/portrait_sound_controller.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

void Glide(Object& piece, const TrayGlide& glide) {
  const float y = glide.keep_y ? piece.local_position.y : 0.f;
  MoveTo(piece, {.position = Vec3{glide.x, y, 0},
                 .time = glide.time,
                 .delay = glide.delay,
                 .ease = glide.ease,
                 .local = true});
}

}  // namespace

void HeartTray::Describe(Fields& fields) {
  fields.Optional("family", family_);
  fields.Required("tools", tools);
  fields.Optional("ToolEnableParticle", ToolEnableParticle);
  fields.Optional("FinishParticles", FinishParticles);
  fields.Optional("hints", hints);
  fields.Optional("trayBar", trayBar);
  fields.Method("EnableTool", &HeartTray::EnableTool);
  fields.Method("Enable", &HeartTray::Enable);
  fields.Method("Pop", &HeartTray::Pop);
  fields.Method("ShowHint", &HeartTray::ShowHint);
  fields.Method("DisbaleHint", &HeartTray::DisbaleHint);
}

// The heart-block tray waits for the artery that the player picks.
void HeartTray::Start() {
  // SP_Manager replaces this Start and unlocks slot 0 itself, after its slots have slid in.
  if (family_ != TrayFamilyName::kHeartBlock) EnableTool(0);
}

void HeartTray::Update() {
  if (!trayBar) return;
  const Object* tool = tool_.get();
  // A tool that has done its work and come home waits in its slot: the bar shows under it, also
  // while a report or a clock keeps the next tool back.
  if (tool && tool->active() && tool->untagged() && tool->parent() && Holds(*tool->parent()))
    bar_fade_.Show(*trayBar);
  else
    bar_fade_.Follow(tool, *trayBar);
}

// Gives nullptr for a slot out of range or empty. Where a slot only holds its tool, the tool is
// the slot's first child, so UsedTool finds the previous tool only once it is back under its slot.
Object* HeartTray::ToolOf(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(tools.size()) || !tools[slot]) return nullptr;
  return family().slot_is_tool ? tools[slot].get() : tools[slot]->child(0);
}

Object* HeartTray::UsedTool(int tool_no) const {
  return tool_no > 0 ? ToolOf(tool_no - 1) : nullptr;
}

bool HeartTray::Holds(const Object& slot) const {
  return std::any_of(tools.begin(), tools.end(),
                     [&](const Ref<Object>& s) { return s.get() == &slot; });
}

void HeartTray::EnableTool(int tool_no) {
  Object* next = ToolOf(tool_no);
  // An unknown slot changes nothing: the current tool stays and a pending Enable still runs.
  if (!next) return;
  tools[tool_no]->SetAsLastSibling();
  tool_.Reset(next);
  next->set_tag(family().unlock_tag);
  if (trayBar) {
    bar_fade_.Show(*trayBar);
    bar_fade_.Offer();
  }
  // Unlocking slot 3 normally sends off the tool of slot 2, and slot 0 has none before it. A
  // manager can choose another piece by overriding UsedTool.
  if (family().manager_moves_out)
    if (Object* used = UsedTool(tool_no)) Glide(*used, family().leave);
  // Enable reads tool_ only when it fires, so with two quick unlocks the older timer must go, or
  // the newer tool would slide in twice.
  Cancel(&HeartTray::Enable);
  After(family().slide_delay, &HeartTray::Enable);
}

void HeartTray::Enable() {
  Object* next = tool_.get();
  if (!next) return;
  Glide(*next, family().slide_in);
  if (ParticleSystem* sparkle = ToolEnableParticle.get()) {
    // One particle system serves the whole tray and moves under whichever tool arrives.
    sparkle->object().SetParent(next);
    sparkle->object().local_position = {0, 0, -10};
    sparkle->Play();
  }
  switch (family().arrival) {
    case ArrivalSound::kNone:
      break;
    case ArrivalSound::kMain:
      SoundController::Do(Sound::PlayToolBeginSound);
      break;
    case ArrivalSound::kPortrait:
      SoundController_Portrait2D::Do(PortraitSound::PlayToolBeginSound);
      break;
  }
  if (auto* pulse = next->Get<ScaleTween>()) pulse->PlayForward();
  if (auto* image = next->Get<Image>()) image->set_color({1, 1, 1, 1});
}

Routine HeartTray::Pop(Ref<Object> target) {
  if (!target || !family().pop_growth) co_return;
  // The growth is added to the scale, not multiplied: a scale of 1 with a growth of 0.1 swells to
  // 1.1 and then returns to the stored 1.
  const Vec3 s = target->local_scale;
  const Vec3 grow = *family().pop_growth;
  ScaleTo(*target, {.scale = Vec3{s.x + grow.x, s.y + grow.y, s.z + grow.z},
                    .time = 0.15f,
                    .ease = Ease::kLinear,
                    .local = true});
  co_await Seconds(family().pop_hold);
  // The target can disappear during the hold, so it is tested again before shrinking.
  if (!target) co_return;
  ScaleTo(*target, {.scale = s, .time = 0.15f, .ease = Ease::kLinear, .local = true});
}

void HeartTray::PlayFinishParticles(Object& target, Vec3 pos) {
  ParticleSystem* burst = FinishParticles.get();
  if (!burst) return;
  burst->object().SetParent(&target);
  burst->object().local_position = pos;
  burst->Play();
  if (family().finish_sound) SoundController::Do(Sound::particlesEffect);
}

void HeartTray::ShowHint(int index) {
  if (index >= 0 && index < static_cast<int>(hints.size()) && hints[index])
    hints[index]->SetActive(true);
}

void HeartTray::DisbaleHint(int index) {
  if (index >= 0 && index < static_cast<int>(hints.size()) && hints[index])
    hints[index]->SetActive(false);
}

}  // namespace sw
