#pragma once
// The blood-test level's own tools: the tap on the sore arm that brings it up close, the syringe
// that takes a little blood from the vein and fills as it does, and the counting machine that
// reads the sample and shows the result.

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/particles.h"
#include "engine/registry.h"
#include "engine/text.h"
#include "levels/tray/landing_tool.h"
#include "levels/tray/switch_scene.h"
#include "levels/tray/tools_manager.h"

namespace sw {

/// The patient's arm in the whole view: a tap brings it up close, and the first tool follows.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Blood_TapHand : public Component {
 public:
  void Start() override;
  void OnMouseDown() override;

 private:
  Ref<SwitchScene> _switchScene;
  Ref<ToolsManager> _toolsManager;
  /// The arm is already on its way up close: further taps change nothing.
  bool tapped_ = false;
};

/// The syringe that draws blood: laid on the vein it fills in two steps, goes home, and the whole
/// patient comes back into view.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Blood_Injection : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine InjectionAnimation(Ref<Object> spot);

  Ref<Object> inj1, inj2, inj3;
  Ref<ParticleSystem> blood1, blood2;
  Ref<SwitchScene> _swtichScene;
};

/// The counting machine: set down on its spot, it counts the blood up on its display, blinks the
/// result in red and goes home.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Blood_Machine : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine StartBloodCount(Ref<Object> spot);
  Routine ShowBlood();

  Ref<WorldText> count_text;
  Ref<Object> result;
  float count = 0;
};

void RegisterBloodComponents(Registry& registry);

}  // namespace sw
