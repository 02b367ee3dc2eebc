#pragma once
// The throat level's syringe: dragged onto a swollen spot, then tapped to inject; it comes back
// for the second spot, and after that one it goes home.

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/registry.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/move_tool.h"

namespace sw {

/// The syringe on the tray: carried like any tool, it leaves its picture on the spot for the tap.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Thorat_Injection : public MoveTool {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  /// What the injection treats: the first child of the spot it stands on.
  Ref<Object> inj_obj;
  Ref<Object> pressHint;
};

/// The laid syringe: a tap injects; then it goes back to the tray.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Thorat_InjectionClick : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnMouseDown() override;

 private:
  Routine Inject();
  Routine InjectionBack();
  void ShowStages(float first, float second, float third);

  int current_collision = 0;
  Ref<Thorat_Injection> _injection;
  Ref<SpriteRenderer> tray_injection;
  Ref<Object> injection_1, injection_2, injection_3;
};

void RegisterThroatComponents(Registry& registry);

}  // namespace sw
