#pragma once
// The eye level's tools: an ice pack on the sore eye, a magnifying glass that brings the eye up
// close, a tweezer that lifts a speck off it, a syringe that empties the boil, drops that melt
// what is left, a torch that checks the eye, and a patch over it.

#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/registry.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/dropper.h"
#include "levels/tray/landing_tool.h"
#include "levels/tray/move_tool.h"
#include "levels/tray/switch_scene.h"
#include "levels/tray/tools_manager.h"

namespace sw {

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Eye_Ice : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void playParticles();

 private:
  Ref<Object> hint;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Eye_MagnifyingGlass : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine SwithMagnifyingParent();

  Ref<Object> red_eye;
  Ref<Object> hint;
};

/// The tweezer: its picture turns, not the tool, and on its target it closes on the speck.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Eye_Tweezer : public MoveTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  Object& Turned() override { return *moving_tool; }

 private:
  Routine TweezerAnimation2();

  Ref<Object> tweezer_closed;
  Ref<SpriteRenderer> tissue1;
  Ref<SpriteRenderer> tissue2;
};

/// The syringe: dragged onto the boil, then a new tap empties it there.
class EyeInjection : public MoveTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnMouseDown() override;
  void OnMouseUpAsButton() override;
  void OnTriggerEnter(Collider& other) override;
  void InjectionBack();

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine InjectionAnimation_E();
  void ShowPressHint(bool shown);

  Ref<Object> pearl;
  Ref<Object> pressHint;
  Ref<Object> injection_1, injection_2, injection_3;
  Ref<Object> boil;
  /// A press that began on the laid syringe: the release that lays it is no tap.
  bool tapped_ = false;
  bool handed_back_ = false;
};

/// The laid dropper: each tap lets one drop fall on the pearl; after the second it goes home.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Eye_DropperClick : public DropperPress {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  Routine PutDrop() override;
  Routine DropperBack();

  Ref<SpriteRenderer> pearl;
  int drop_no = 0;
  Color pearl_color{1, 1, 1, 1};
  Ref<SwitchScene> _swtichScene;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Eye_Torch : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine TorchAnimation();

  Ref<SpriteRenderer> torch_off, torch_on;
  Ref<Object> hint;
  Ref<Object> colliders;
  Ref<Object> TorchCollider;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Eye_Bandage : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<Object> hint;
};

void RegisterEyeComponents(Registry& registry);

}  // namespace sw
