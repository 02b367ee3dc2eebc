#pragma once
// Two more steps of the longer check-ups: the syringe, pressed in calm taps on the arm seen close
// (too fast brings the slow-down warning and the plunger starts again), and the cloth that wipes
// the spot afterwards and leaves a plaster.

#include "engine/component.h"
#include "engine/image.h"
#include "levels/heart/checkup_manager.h"
#include "levels/heart/tray_tool.h"

namespace sw {

class SP_Slowdown;

/// The check-up syringe; its plunger goes down one calm tap at a time.
class SP_Injection : public TrayTool {  // NOLINT(readability-identifier-naming)
 public:
  SP_Injection() { target = "InjectionCollider"; }
  void Describe(Fields& fields) override;
  void Start() override;

  void InjectionClick();

  int clicks = 0;
  bool done = false;

 protected:
  void OnLifted() override;
  void OnLanded(Collider& spot) override;

 private:
  Routine Reset();
  Routine InjectionBack();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine hintReEnable();
  void ShowTapHint(bool shown);

  Ref<Object> injection_popup;
  Ref<Object> piston;
  Ref<Object> medicine;
  Ref<Object> tapHint;
  Ref<Object> injection_collider;
  bool hasPopup = false;
  float previousTime = 0;
  float currentTime = 0;
  Ref<SP_Manager> _manager;
  Ref<SP_Slowdown> _slowdown;
};

/// The cloth: laid on the arm, it wipes the spot clean and a plaster shows.
class SP_Cloth : public TrayTool {  // NOLINT(readability-identifier-naming)
 public:
  SP_Cloth() { target = "ClothCollider"; }
  void Describe(Fields& fields) override;
  void Start() override;

 protected:
  void OnLanded(Collider& spot) override;

 private:
  Ref<Image> ch_img;
  Ref<SP_Manager> _manager;
};

}  // namespace sw
