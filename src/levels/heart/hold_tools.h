#pragma once
// The first check-ups: the oxygen mask and the stethoscope are held on the patient while a bar
// fills; lifted too early, the bar goes away empty. The stethoscope's turn ends with a heart
// monitor drawing three sweeps of a heartbeat.

#include "engine/component.h"
#include "engine/image.h"
#include "engine/particles.h"
#include "levels/heart/checkup_manager.h"
#include "levels/heart/tray_tool.h"

namespace sw {

/// The progress bar that fills while a check-up tool is held on its spot.
class SP_Bar : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;

  void BringBar();
  void BarBack();
  void ClearBar();
  float GetFillAmount() const;
  Routine LoadBar(float amt);

 private:
  Ref<Image> bar_load;
};

/// A check-up tool that works while it is held on its spot, and settles there once the bar is full.
class HoldTool : public TrayTool {
 public:
  void Start() override;
  void OnTriggerEnter(Collider& /*other*/) override {}
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  virtual void OnContact() {}
  virtual void OnContactLost() {}
  /// The bar is full: the tool's own ending.
  virtual Routine Complete() = 0;

  /// The spot (scene data), which the tool settles under.
  Object& spot() const { return *spot_; }
  SP_Manager* checkup() const { return _manager.get(); }
  SP_Bar* bar() const { return _bar.get(); }
  /// Back from the spot into the slot; the tray picture returns after `settle` seconds.
  Routine GoHome(float settle);

  Ref<Object> spot_;

 private:
  Routine CheckBar();

  Ref<SP_Bar> _bar;
  Ref<SP_Manager> _manager;
  bool hasCollided = false;
  bool BarLoaded = false;
};

class SP_Oxygen : public HoldTool {  // NOLINT(readability-identifier-naming)
 public:
  SP_Oxygen() { target = "OxygenCollider"; }
  void Describe(Fields& fields) override;

 protected:
  void OnContact() override;
  void OnContactLost() override;
  Routine Complete() override;

 private:
  Routine OxygenBack();
  ParticleSystem* Flow() const;
};

class SP_ECG;

class SP_Steth : public HoldTool {  // NOLINT(readability-identifier-naming)
 public:
  SP_Steth() { target = "StethCollider"; }
  void Describe(Fields& fields) override;
  void Start() override;
  Routine StethBack();

 protected:
  Routine Complete() override;

 private:
  Ref<SP_ECG> _ecg;
};

/// The heart monitor that shows the heartbeat heard through the stethoscope.
class SP_ECG : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void BringECG();
  Routine StartHeatBeat();
  void ECGBack();

 private:
  Ref<Image> heart_beat;
  Ref<SP_Steth> _steth;
};

}  // namespace sw
