#pragma once
// Runs a canvas surgery level: one tray slides in from the right with the current tool, takes it
// back when the tool hands back, brings the next one, and at the end pops the well-done panel.
// The knee and rib-cage trays are one design; each level's class holds only its numbers.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/particles.h"
#include "shell/sound_controller.h"

namespace sw {

class ScaleTween;
class SurgeryZoomManager;

/// The numbers in which the levels' trays differ.
struct TrayRules {
  /// Bringing the tool at one of these counts leaves its predecessor on show (it stays at work).
  std::vector<int> keep_previous;
  /// Hand-backs after which a tool step, not the tray, brings the next tool.
  std::vector<int> self_bringing;
  /// An index past the list repeats the last tool.
  bool clamp_index = false;
  float first_pulse_wait = 0.7f;
  /// The pulse swells to 1.2 (and ends at 1) rather than by 0.2 over the tool's own scale.
  bool pulse_to_fixed = false;
  float after_pulse = 0;
  float bring_delay = 1;
  /// The level ends back in the whole-patient view and the panel waits for the zoom out.
  bool zoom_out_at_end = false;
  float well_done_delay = 0;
  /// Stored under "gameplay_no" as the panel opens (0: the panel's button stores it).
  int gameplay_no_at_panel = 0;
  bool ask_for_ad = false;
  bool sparkle_scale_reset = false;
  /// Sends the start and completion progression events.
  bool report_progress = true;
  float end_slide_time = 0.4f;
  /// The played flag is set as the level ends, before the wait for the panel.
  bool played_at_end = false;
  /// Seconds from a release away from the target to the tray picture's return.
  float release_swap = 0.21f;
  /// The good-job voice comes with the panel, with no woosh before it.
  bool voice_with_panel = false;
  /// `Pop` swells by this much and holds it this long before going back.
  float pop_swell = 0.15f;
  float pop_hold = 0.15f;
  /// The button's path to the loading scene: a wait, the blackout (or none), 0.5 s, a last wait.
  float fade_wait = 0;
  bool fade = true;
  float load_wait = 0;
};

class SurgeryTrayManager : public Component {
 public:
  explicit SurgeryTrayManager(const TrayRules& rules) : rules_(rules) {}

  void Describe(Fields& fields) override;
  void Start() override;

  void BringTray();
  /// The next tool arrives after the level's bring delay (the head level's close-up opening).
  void EnableTool();
  void TrayBack();
  void GameplayEnd();
  void ShowWellDone();
  /// The shared sparkle under `target` at local `pos`, with the praise sounds.
  void PlayFinishParticles(Object& target, Vec3 pos);
  /// A quick swell of `tool` and back.
  Routine Pop(Ref<Object> tool);
  void GoToNextLevel(bool shown);
  /// The well-done panel's button: on to the next level through the loading scene.
  void DoneClick();
  /// The arriving tool's swell ends at once, at its rest scale: a press has taken `tool`.
  void EndPulse(const Object& tool);

  const TrayRules& rules() const { return rules_; }

  int tool_no = 0;
  Ref<Object> curr_tool;

 private:
  Routine Pulse();
  Routine CallAd();
  Routine ChangeScene();
  Routine SceneChange();
  void SlideTray(float x, float time, Ease ease);
  void PlaySound(Sound sound);
  Object* ToolAt(int index) const;
  static bool Lists(const std::vector<int>& list, int n);

  const TrayRules& rules_;
  Ref<Object> tray;
  std::vector<Ref<Object>> tools;
  Ref<ParticleSystem> toolParticles;
  Ref<ParticleSystem> FinishParticles;
  Ref<ParticleSystem> wellDoneParticles;
  Ref<Object> wellDone;
  std::string nextGameplayPref;
  Ref<SurgeryZoomManager> _surgeryManager;
  Ref<ScaleTween> pulse_;
  Vec3 pulse_rest_{1, 1, 1};
  bool pulse_taken_ = false;
  bool leaving_ = false;
};

/// The knee level's tray.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class ToolsManager_knee : public SurgeryTrayManager {
 public:
  ToolsManager_knee();
};

/// The rib-cage level's tray.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class ToolsManager_2 : public SurgeryTrayManager {
 public:
  ToolsManager_2();
};

/// The head level's tray: its first tool comes once the close-up of the forehead has opened.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class FE_FSurgery_Manager : public SurgeryTrayManager {
 public:
  FE_FSurgery_Manager();
};

}  // namespace sw
