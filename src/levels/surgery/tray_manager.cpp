/*
 * Runs the tool cycle shared by the three surgery trays, which differ only in the TrayRules each
 * hands to the base. BringTray shows the tool at tool_no and slides the tray in, Pulse draws the
 * eye to it, and TrayBack slides the tray out, counts tool_no up and either schedules the next
 * BringTray or leaves that to a tool step. GameplayEnd leads to ShowWellDone, and DoneClick goes
 * through ChangeScene and SceneChange to the loading scene. Pulse and EndPulse share the pulse
 * fields, so that a press can cut the swell short.
 */
#include "levels/surgery/tray_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/surgery/zoom_manager.h"
#include "levels/tray/tools_manager.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/remote_config.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/level_flow.h"
#include "shell/panels.h"
#include "shell/well_done.h"

namespace sw {
namespace {

// The tray sits at x 0 in view and waits at x 800, beyond the right edge at every width.
constexpr float kTrayIn = 0;
constexpr float kTrayOut = 800;

// Knee: the stick, the lower clip and the upper clip stay at work while the next tool comes; the
// injection re-arms the stick, whose pull brings the next tool.
const TrayRules kKneeRules{.keep_previous = {3, 6, 8},
                           .self_bringing = {9},
                           .clamp_index = true,
                           .first_pulse_wait = 0.8f,
                           .pulse_to_fixed = true,
                           .after_pulse = 0.3f,
                           .bring_delay = 0.8f,
                           .zoom_out_at_end = true,
                           .well_done_delay = 2,
                           .gameplay_no_at_panel = 4,
                           .ask_for_ad = false,
                           .sparkle_scale_reset = true,
                           .load_wait = 0.2f};

// Rib cage: the forceps zoom onto the ribs, and the stick putting the tissue back closes the
// forceps; each of those brings the next tool itself.
const TrayRules kRibRules{.keep_previous = {},
                          .self_bringing = {1, 8},
                          .clamp_index = false,
                          .first_pulse_wait = 0.7f,
                          .pulse_to_fixed = false,
                          .after_pulse = 0,
                          .bring_delay = 1,
                          .zoom_out_at_end = false,
                          .well_done_delay = 0,
                          .gameplay_no_at_panel = 0,
                          .ask_for_ad = true,
                          .sparkle_scale_reset = false,
                          .fade_wait = 0.2f};

// Head: one tool after another, a second after each hand-back; the panel opens with the praise a
// second after the tray has started to leave. The level reports nothing, asks for no ad, and its
// button leads on without a blackout.
const TrayRules kHeadRules{.keep_previous = {},
                           .self_bringing = {},
                           .clamp_index = false,
                           .first_pulse_wait = 0.7f,
                           .pulse_to_fixed = true,
                           .after_pulse = 0,
                           .bring_delay = 1,
                           .zoom_out_at_end = false,
                           .well_done_delay = 1,
                           .gameplay_no_at_panel = 0,
                           .ask_for_ad = false,
                           .sparkle_scale_reset = false,
                           .report_progress = false,
                           .end_slide_time = 0.7f,
                           .played_at_end = true,
                           .release_swap = 0.26f,
                           .voice_with_panel = true,
                           .pop_swell = 0.2f,
                           .pop_hold = 0.13f,
                           .fade = false,
                           .load_wait = 0.2f};

}  // namespace

// The base keeps a reference to its rules, not a copy, so the object passed here has to outlive
// the tray; the constants above last for the whole run.
ToolsManager_knee::ToolsManager_knee() : SurgeryTrayManager(kKneeRules) {}
ToolsManager_2::ToolsManager_2() : SurgeryTrayManager(kRibRules) {}
FE_FSurgery_Manager::FE_FSurgery_Manager() : SurgeryTrayManager(kHeadRules) {}

void SurgeryTrayManager::Describe(Fields& fields) {
  fields.Required("tray", tray);
  fields.Required("tools", tools);
  fields.Required("toolParticles", toolParticles);
  fields.Required("FinishParticles", FinishParticles);
  fields.Required("wellDoneParticles", wellDoneParticles);
  fields.Required("wellDone", wellDone);
  fields.Required("nextGameplayPref", nextGameplayPref);
  fields.Method("BringTray", &SurgeryTrayManager::BringTray);
  fields.Method("TrayBack", &SurgeryTrayManager::TrayBack);
  fields.Method("GameplayEnd", &SurgeryTrayManager::GameplayEnd);
  fields.Method("ShowWellDone", &SurgeryTrayManager::ShowWellDone);
  fields.Method("Pop", &SurgeryTrayManager::Pop);
  fields.Method("DoneClick", &SurgeryTrayManager::DoneClick);
}

void SurgeryTrayManager::Start() {
  if (SoundController* sc = SoundController::_SC.get()) sc->PlayBgMusic();
  _surgeryManager.Reset(engine().FindObjectOfType<SurgeryZoomManager>());
  if (rules_.report_progress)
    DUReduvavod::NewProgressionEvent(LevelStatus::Start,
                                     std::to_string(StaticVariables::LevelNumber), "", -1);
}

bool SurgeryTrayManager::Lists(const std::vector<int>& list, int n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

Object* SurgeryTrayManager::ToolAt(int index) const {
  const int count = static_cast<int>(tools.size());
  // With 10 tools and index 10, clamping gives tool 9 again; without it the result is null. An
  // empty list returns before the clamp, whose upper bound would be -1, below its lower one.
  if (count == 0) return nullptr;
  if (rules_.clamp_index) index = std::clamp(index, 0, count - 1);
  // Past the list there is no tool to bring; the level ends through its last tool instead.
  if (index < 0 || index >= count) return nullptr;
  return tools[index].get();
}

void SurgeryTrayManager::SlideTray(float x, float time, Ease ease) {
  MoveTo(*tray, {.x = x, .time = time, .ease = ease, .local = true});
}

void SurgeryTrayManager::PlaySound(Sound sound) { SoundController::Do(sound); }

void SurgeryTrayManager::BringTray() {
  // tool_no is the index of the arriving tool, so its predecessor is at tool_no - 1: on the knee,
  // the 3 in keep_previous leaves tools[2] on show when tools[3] arrives. The predecessor is
  // hidden before the check for a next tool, so stepping just past an unclamped list still hides
  // the last one.
  if (tool_no > 0 && !Lists(rules_.keep_previous, tool_no))
    if (Object* previous = ToolAt(tool_no - 1)) previous->SetActive(false);
  Object* tool = ToolAt(tool_no);
  if (!tool) {
    log::Warn("The tray has no tool {} to bring", tool_no);
    return;
  }
  curr_tool.Reset(tool);
  // Cleared before Pulse starts, or the flag left by the previous tool would cancel the swell of
  // this one.
  pulse_taken_ = false;
  tool->SetActive(true);
  // Armed at once: it can be taken while it is still arriving.
  tool->set_tag("MoveToolTag");
  SoundController::Do(Sound::PlayToolArrivalSound);
  SlideTray(kTrayIn, 0.7f, Ease::kOutBack);
  Run(&SurgeryTrayManager::Pulse);
}

// Swells the tool for 0.2 + 0.4 = 0.6 s, then lets EndPulse restore it. At 0.15 s a leg the
// ping-pong makes four legs, two swells out and back. The tool may vanish during a wait, so the
// reference is tested again before each later use.
Routine SurgeryTrayManager::Pulse() {
  co_await Seconds(rules_.first_pulse_wait);
  Ref<Object> tool = curr_tool;
  // A tool already taken is not pulsed: the swell would work on it in the hand or where it landed.
  if (!tool || pulse_taken_) co_return;
  toolParticles->Play();
  const Vec3 rest = tool->local_scale;
  auto& pulse = tool->Add<ScaleTween>();
  pulse.from = rest;
  // For a tool resting at 0.8, the fixed pulse goes to 1.2 and leaves it at 1, while the relative
  // one goes to 1.0 and returns it to 0.8.
  pulse.to = rules_.pulse_to_fixed ? Vec3{1.2f, 1.2f, 0} : Vec3{rest.x + 0.2f, rest.y + 0.2f, 0};
  pulse.duration = 0.15f;
  pulse.style = Loop::kPingPong;
  pulse.PlayForward();
  pulse_.Reset(&pulse);
  pulse_rest_ = rules_.pulse_to_fixed ? Vec3{1, 1, 1} : rest;
  SoundController::Do(Sound::PlayToolIndicationSound);
  co_await Seconds(0.2f);
  if (!tool) co_return;
  if (auto* image = tool->Get<Image>()) image->set_color({1, 1, 1, 1});
  co_await Seconds(0.4f);
  if (!tool) co_return;
  EndPulse(*tool);
  if (rules_.after_pulse > 0) co_await Seconds(rules_.after_pulse);
}

void SurgeryTrayManager::EndPulse(const Object& tool) {
  // Set even when no swell is running yet, so that a press during the first wait makes Pulse give
  // up.
  if (curr_tool.get() == &tool) pulse_taken_ = true;
  ScaleTween* pulse = pulse_.get();
  // Pulse also calls this when its time is up. If a press came first, pulse_ is empty or belongs
  // to another tool by then, and the scale is left alone.
  if (!pulse || &pulse->object() != &tool) return;
  pulse_ = {};
  pulse->set_enabled(false);
  engine().Destroy(*pulse);
  pulse->object().local_scale = pulse_rest_;
}

void SurgeryTrayManager::TrayBack() {
  SoundController::Do(Sound::PlayToolArrivalSound);
  SlideTray(kTrayOut, 0.7f, Ease::kInBack);
  // self_bringing is checked against the tool just handed back, keep_previous against the one
  // arriving. On the knee, handing back tools[9] moves tool_no to 10 but schedules nothing, so a
  // tool step has to call BringTray.
  const int n = tool_no;
  tool_no = n + 1;
  if (!Lists(rules_.self_bringing, n)) EnableTool();
}

void SurgeryTrayManager::EnableTool() { After(rules_.bring_delay, &SurgeryTrayManager::BringTray); }

void SurgeryTrayManager::GameplayEnd() {
  if (rules_.played_at_end) MarkLevelPlayed(nextGameplayPref);
  SlideTray(kTrayOut, rules_.end_slide_time, Ease::kInBack);
  // On the knee the views swap 0.8 + 0.5 = 1.3 s from here, so the panel, due after 2 s, opens
  // over the whole patient.
  if (rules_.zoom_out_at_end && _surgeryManager) _surgeryManager->SwitchToCharScene();
  if (rules_.well_done_delay > 0) {
    After(rules_.well_done_delay, &SurgeryTrayManager::ShowWellDone);
  } else {
    ShowWellDone();
  }
}

void SurgeryTrayManager::ShowWellDone() {
  if (auto* panel = wellDone->Get<PanelAnimation>()) panel->AnimatePanel();
  if (rules_.voice_with_panel) {
    SoundController::Do(Sound::PlayGoodJobSound);
  } else {
    After(1.5f, &SurgeryTrayManager::PlaySound, Sound::PlayPopupWooshSound);
    After(2.f, &SurgeryTrayManager::PlaySound, Sound::PlayGoodJobSound);
  }
  wellDoneParticles->Play();
  if (rules_.gameplay_no_at_panel > 0)
    MyUtils::SetInt(MyConstants::GAMEPLAY_NO, rules_.gameplay_no_at_panel);
  // played_at_end picks one place for this mark, here or at the start of GameplayEnd, where it is
  // stored even if the level is left before the panel opens.
  if (!rules_.played_at_end) MarkLevelPlayed(nextGameplayPref);
  if (rules_.ask_for_ad) Run(&SurgeryTrayManager::CallAd);
  if (rules_.report_progress)
    DUReduvavod::NewProgressionEvent(LevelStatus::Complete,
                                     std::to_string(StaticVariables::LevelNumber), "", -1);
}

Routine SurgeryTrayManager::CallAd() {
  co_await Seconds(0);
  if (InterBehaviour* inter = InterBehaviour::Instance.get(); inter && inter->HideInterUpdate)
    co_return;
  // The ad may end after this tray is gone, so the callback holds a reference it can test instead
  // of a bare pointer.
  RAReviderir::ShowInterstitialOrContinue([self = Ref<SurgeryTrayManager>(this)](bool shown) {
    if (self) self->GoToNextLevel(shown);
  });
}

// Only logs: the way to the next level is DoneClick, whether or not an ad was shown.
void SurgeryTrayManager::GoToNextLevel(bool /*shown*/) { log::Info("Interstetial callback"); }

void SurgeryTrayManager::DoneClick() {
  // One press leads on; a second during the wait would load the next scene twice.
  if (leaving_) return;
  leaving_ = true;
  SoundController::Do(Sound::PlayButtonTapSound);
  // The chain's own table names the next level and the patient number it stores.
  int gameplay_no = 0;
  // A scene with no entry in the table leaves the stored number and NextLevel as they were, and
  // the loading scene still opens. With an entry, its number replaces the one ShowWellDone may
  // have stored.
  if (const char* next = NextLevelAfter(engine().scene_name(), &gameplay_no)) {
    MyUtils::SetInt(MyConstants::GAMEPLAY_NO, gameplay_no);
    StaticVariables::NextLevel = next;
  }
  Run(&SurgeryTrayManager::ChangeScene);
}

// From press to load the knee takes 0 + 0.5 + 0.2 = 0.7 s, the rib cage 0.2 + 0.5 + 0 = 0.7 s, and
// the head, without a blackout, 0.2 s.
Routine SurgeryTrayManager::ChangeScene() {
  if (rules_.fade_wait > 0) co_await Seconds(rules_.fade_wait);
  if (rules_.fade)
    if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  Exit::stopAtLoading = true;
  if (rules_.fade) co_await Seconds(0.5f);
  Run(&SurgeryTrayManager::SceneChange);
}

Routine SurgeryTrayManager::SceneChange() {
  if (rules_.load_wait > 0) co_await Seconds(rules_.load_wait);
  engine().LoadScene("LoadingScene");
}

void SurgeryTrayManager::PlayFinishParticles(Object& target, Vec3 pos) {
  PlayFinishSparkle(*FinishParticles, target, pos, rules_.sparkle_scale_reset);
}

// The hold is counted from the start of the swell, which itself takes 0.15 s, so with the default
// pop_hold the return begins just as the swell ends. The resting scale is read before the swell,
// because the way back needs it.
Routine SurgeryTrayManager::Pop(Ref<Object> tool) {
  if (!tool) co_return;
  const Vec3 s = tool->local_scale;
  const float swell = rules_.pop_swell;
  ScaleTo(*tool, {.scale = Vec3{s.x + swell, s.y + swell, s.z + swell},
                  .time = 0.15f,
                  .ease = Ease::kLinear,
                  .local = true});
  co_await Seconds(rules_.pop_hold);
  if (tool) ScaleTo(*tool, {.scale = s, .time = 0.15f, .ease = Ease::kLinear, .local = true});
}

}  // namespace sw
