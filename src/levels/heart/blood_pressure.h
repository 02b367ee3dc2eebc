#pragma once
// The blood-pressure check: the cuff goes round the patient's arm, the pressure machine comes in,
// and the player squeezes the bulb, calmly, while the needle on the gauge climbs. Squeezing too
// fast brings the slow-down warning and the needle starts again.

#include "engine/component.h"
#include "engine/image.h"
#include "levels/heart/checkup_manager.h"
#include "levels/heart/tray_tool.h"

namespace sw {

class SP_BPMachine;
class SP_Slowdown;

/// The cuff: put round the arm, it brings the pressure machine.
class SP_BP : public TrayTool {  // NOLINT(readability-identifier-naming)
 public:
  SP_BP() { target = "BPCollider"; }
  void Describe(Fields& fields) override;
  void Start() override;
  Routine BPBack();

 protected:
  void OnLanded(Collider& spot) override;

 private:
  Routine EnablePopup();

  Ref<Object> report;
  Ref<Object> bp_collider;
  Ref<SP_Manager> _manager;
  Ref<SP_BPMachine> _bpmachine;
};

/// The pressure machine whose bulb the player squeezes, one calm squeeze at a time.
class SP_BPMachine : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void BringMachine();
  void MachineBack();
  void Press();
  void Unpress();

  int clicks = 0;
  bool done = false;

 private:
  Routine MoveBpArrow();
  Routine Reset();
  bool Armed() const;

  Ref<Object> bp_arrow;
  Ref<Image> moving_bp;
  Ref<Image> comp_bp;
  Ref<Object> tapHint;
  float previousTime = 0;
  float currentTime = 0;
  Ref<SP_BP> _bp;
  Ref<SP_Slowdown> _slowdown;
};

}  // namespace sw
