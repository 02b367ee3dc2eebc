#pragma once
// The asthma level's five tools: a dryer that warms the chest, an inhaler, an oxygen mask, a spray
// pressed three times, and a suction tube that clears the airway.

#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/particles.h"
#include "engine/registry.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/eye_blink.h"
#include "levels/tray/landing_tool.h"
#include "levels/tray/move_tool.h"
#include "levels/tray/switch_scene.h"
#include "levels/tray/tools_manager.h"

namespace sw {

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Asthma_Dryer : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Finish(Ref<Object> target);
  Ref<ParticleSystem> dryerParticle;
  Ref<Object> hint;
  Ref<Object> chill;  // the cold look of the chest, melted away while the dryer blows
};

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Asthma_Inhaler : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Puffs();
  Ref<Object> medicine;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Asthma_Oxygen : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void StopOxygenSound();

 private:
  Ref<CharEye_SP> _eyeAnim;
  Ref<ParticleSystem> oxygenParticles;
  Ref<Object> angryExpression;
  Ref<Object> normalExpression;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Asthma_Spray : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<Object> moving_tool;
  Ref<Object> hint;
  Ref<Object> pressHint;
};

/// The landed spray: each accepted press puffs; the third one ends its work.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Asthma_SprayPress : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void EnableSprayAgain();
  void SprayBack();

 private:
  void ShowPressHint(bool shown);

  Ref<Object> pressed_spray;
  Ref<ParticleSystem> SprayParticle;
  int clicks = 0;
  Ref<MoveTool> _moveTool;
  Ref<Object> tray_spray;
  Ref<SwitchScene> _switchScene;
  Ref<Object> pressHint;
  std::vector<Ref<Object>> countMarks;  // one lights up for each puff, so the child sees three
};

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Asthma_Sucker : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void BulgeAnimationStart();

 private:
  Routine Bulge();
  Routine ClearAirway(Ref<Object> target);
  void SetWobble(bool on);

  Ref<SpriteRenderer> nerve1, nerve2, nerve3;
  Ref<Object> bulge;
  Ref<Object> hint;
};

void RegisterAsthmaComponents(Registry& registry);

}  // namespace sw
