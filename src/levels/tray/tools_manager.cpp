/*
 * Cycles the level's tools through one tray, with tool_no as the index of the current one.
 * FirstTool places the tray outside and calls ToolIn, which shows the tool and starts EnableTool;
 * once the pulse ends the tool is tagged for use. Finished work calls ToolOut, which advances the
 * index and schedules the next ToolIn. The ending is a separate path: GameplayEnd leads to
 * ShowWellDone, which records the level, celebrates and hands over to the interstitial.
 */
#include "levels/tray/tools_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/tray/move_tool.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/publisher/settings.h"
#include "services/remote_config.h"
#include "shell/level_flow.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {

void ToolsManager::Describe(Fields& fields) {
  fields.Required("tools", tools);
  fields.Required("bottom_tray", bottom_tray);
  fields.Required("WellDone", WellDone);
  fields.Required("wellDoneParticles", wellDoneParticles);
  fields.Required("FinishParticles", FinishParticles);
  fields.Required("nextGameplayPref", nextGameplayPref);
  fields.Method("FirstTool", &ToolsManager::FirstTool);
  fields.Method("ToolIn", &ToolsManager::ToolIn);
  fields.Method("ToolOut", &ToolsManager::ToolOut);
  fields.Method("GameplayEnd", &ToolsManager::GameplayEnd);
  fields.Method("ShowWellDone", &ToolsManager::ShowWellDone);
}

void ToolsManager::Awake() {
  // The first manager to wake takes the slot; another one leaves it alone while it is set. Tools
  // reach the manager through this reference and test it before use.
  if (!instance) instance.Reset(this);
}

void ToolsManager::Start() {
  if (SoundController* sc = SoundController::_SC.get()) sc->PlayBgMusic();
  DUReduvavod::NewProgressionEvent(LevelStatus::Start, std::to_string(StaticVariables::LevelNumber),
                                   "", -1);
}

void ToolsManager::Update() { tray_fade_.Follow(curr_tool.get(), *bottom_tray); }

void ToolsManager::TrayForHandBack() { tray_fade_.Show(*bottom_tray); }

void ToolsManager::SlideTray(float x, Ease ease) {
  MoveTo(*bottom_tray, {.x = x, .time = 0.7f, .ease = ease, .local = true});
}

void ToolsManager::FirstTool() {
  // The tray starts at x 8, the same place ToolOut sends it to, so the first tool slides in like
  // the later ones.
  bottom_tray->local_position = {8, 0, 0};
  if (auto* renderer = bottom_tray->Get<SpriteRenderer>()) renderer->set_enabled(true);
  ToolIn();
}

void ToolsManager::ToolIn() {
  tray_fade_.Show(*bottom_tray);
  if (tool_no < static_cast<int>(tools.size())) curr_tool = tools[tool_no];
  SoundController::Do(Sound::PlayToolArrivalSound);
  SlideTray(0, Ease::kOutBack);
  // The finished tool is hidden here and not in ToolOut, so it stays visible while the tray slides
  // away. With tool_no 1, tools[0] goes off and tools[1] comes on; with 0 there is nothing to
  // hide.
  if (tool_no > 0) tools[tool_no - 1]->SetActive(false);
  curr_tool->SetActive(true);
  Run(&ToolsManager::EnableTool);
}

Routine ToolsManager::EnableTool() {
  // Matches the 0.7 s of SlideTray, so the pulse begins when the tray has arrived.
  co_await Seconds(0.7f);
  Object& tool = *curr_tool;
  const Vec3 s = tool.local_scale;
  auto& pulse = tool.Add<ScaleTween>();
  pulse.from = s;
  pulse.to = {s.x + 0.2f, s.y + 0.2f, 0};
  pulse.duration = 0.15f;
  pulse.style = Loop::kPingPong;
  pulse.PlayForward();
  SoundController::Do(Sound::PlayToolIndicationSound);
  co_await Seconds(0.6f);
  // The local reference has lived through a wait, so curr_tool is tested before the tool is
  // touched again.
  if (!curr_tool) co_return;
  if (auto* renderer = tool.Get<SpriteRenderer>()) renderer->set_color({1, 1, 1, 1});
  // The scale stays where the pulse left it.
  pulse.set_enabled(false);
  engine().Destroy(pulse);
  // Tagged only after the slide and the pulse: tool code such as the tweezer's refuses to work
  // while its object is untagged.
  tool.set_tag("MoveToolTag");
  tray_fade_.Offer();
}

void ToolsManager::ToolOut() {
  TrayForHandBack();
  SoundController::Do(Sound::PlayToolArrivalSound);
  SlideTray(8, Ease::kInBack);
  tool_no += 1;
  // With three tools the index goes 1, 2, 3, and the third call stops here. The level's end has to
  // come through GameplayEnd.
  if (tool_no >= static_cast<int>(tools.size())) return;  // no next tool: nothing more to bring
  float delay = 1;
  // Both delays outlast the 0.7 s slide, so the tray is out before ToolIn brings it back. A next
  // tool flagged isSwitchScene gets the extra second.
  if (auto* next = tools[tool_no]->Get<MoveTool>(); next && next->isSwitchScene) delay = 2;
  After(delay, &ToolsManager::ToolIn);
}

void ToolsManager::GameplayEnd() {
  TrayForHandBack();
  SlideTray(8, Ease::kInBack);
  After(1.5f, &ToolsManager::ShowWellDone);
}

void ToolsManager::ShowWellDone() {
  MarkLevelPlayed(nextGameplayPref);
  if (auto* panel = WellDone->Get<PanelAnimation>()) panel->AnimatePanel();
  wellDoneParticles->Play();
  SoundController::Do(Sound::PlayGoodJobSound);
  DUReduvavod::NewProgressionEvent(LevelStatus::Complete,
                                   std::to_string(StaticVariables::LevelNumber), "", -1);
  if (auto* attribution = OBAttributionSettings::settings()) attribution->NewLevel();
  Run(&ToolsManager::showAd);
}

Routine ToolsManager::showAd() {
  co_await RealSeconds(0);
  // With HideInterUpdate set the routine ends here, and GoToNextLevel is not called either.
  if (InterBehaviour* inter = InterBehaviour::Instance.get(); inter && inter->HideInterUpdate)
    co_return;
  // The callback may run after the level is gone, so it holds a Ref and tests it instead of using
  // a bare this.
  RAReviderir::ShowInterstitialOrContinue([self = Ref<ToolsManager>(this)](bool shown) {
    if (self) self->GoToNextLevel(shown);
  });
}

void ToolsManager::GoToNextLevel(bool /*shown*/) { log::Info("Interstetial callback"); }

void PlayFinishSparkle(ParticleSystem& burst, Object& target, Vec3 pos, bool reset_scale) {
  if (SoundController* sc = SoundController::_SC.get()) {
    sc->Run(Sound::particlesEffect);
    sc->PlayAppreciateSound();
  }
  Object& sparkle = burst.object();
  // One burst serves every target by moving under it. The parent is set before the local values,
  // which are measured from the new parent; with reset_scale false the burst keeps its local
  // scale.
  sparkle.SetParent(&target);
  sparkle.local_position = pos;
  if (reset_scale) sparkle.local_scale = {1, 1, 1};
  sparkle.local_rotation = {0, 0, 0};
  burst.Play();
}

void ToolsManager::PlayFinishParticles(Object& target, Vec3 pos) {
  PlayFinishSparkle(*FinishParticles, target, pos, true);
}

}  // namespace sw
