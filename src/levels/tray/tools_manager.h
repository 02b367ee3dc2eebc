#pragma once
// Runs a sprite level of the tools tray: brings each tool in turn on the tray, arms it, takes it
// back when its work is done, and at the end pops the well-done panel.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/particles.h"
#include "levels/tray/empty_tray_fade.h"

namespace sw {

/// The sparkle and cheer of a finished step: moves the burst onto `target` at `pos` and plays
/// it, with the particles sound and a word of praise.
void PlayFinishSparkle(ParticleSystem& burst, Object& target, Vec3 pos, bool reset_scale);

class ToolsManager : public Component {
 public:
  static inline Ref<ToolsManager> instance;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void FirstTool();
  void ToolIn();
  void ToolOut();
  void GameplayEnd();
  void ShowWellDone();
  void GoToNextLevel(bool shown);
  /// The tool is on its way home: its tray shows again to take it.
  void TrayForHandBack();
  /// Praise sound and sparkles on `target` at local position `pos`.
  void PlayFinishParticles(Object& target, Vec3 pos);
  /// The level's big sparkle, also played when a wound is opened.
  ParticleSystem* well_done_particles() const { return wellDoneParticles.get(); }

  int tool_no = 0;

 private:
  Routine EnableTool();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine showAd();
  void SlideTray(float x, Ease ease);

  std::vector<Ref<Object>> tools;
  Ref<Object> curr_tool;
  Ref<Object> bottom_tray;
  Ref<Object> WellDone;
  Ref<ParticleSystem> wellDoneParticles;
  Ref<ParticleSystem> FinishParticles;
  std::string nextGameplayPref;
  EmptyTrayFade tray_fade_;
};

}  // namespace sw
