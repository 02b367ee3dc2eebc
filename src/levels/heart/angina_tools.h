#pragma once
// The angina treatment after its check-up: a capsule to swallow, with a clock and a report while
// it works, then a thin rod into the narrowed artery, where the player pumps a balloon that
// opens a small mesh tube and pushes the fatty lumps aside, until the blood flows freely again.

#include "engine/component.h"
#include "engine/image.h"
#include "levels/heart/checkup_manager.h"
#include "levels/heart/tray_tool.h"

namespace sw {

/// The capsule: swallowed, it works while the clock runs and the report shows.
class ANG_capsule : public TrayTool {  // NOLINT(readability-identifier-naming)
 public:
  ANG_capsule() { target = "CapsuleCollider"; }
  void Describe(Fields& fields) override;
  void Start() override;

 protected:
  void OnLanded(Collider& spot) override;

 private:
  Routine TimerMoveIn();
  Routine EnablePopup();

  Ref<Object> TimerObj;
  Ref<Object> report;
  Ref<Object> capsule_collider;
  Ref<SP_Manager> _manager;
};

/// The rod that carries the balloon into the narrowed artery.
class ANG_rod : public TrayTool {  // NOLINT(readability-identifier-naming)
 public:
  ANG_rod() { target = "RodCollider"; }
  void Describe(Fields& fields) override;
  void Start() override;

  /// One squeeze of the pump.
  void StrechGandagi();
  /// The OK: the balloon lets go and the mesh tube stays.
  void CompressGandagi();
  void MoveBackRod();
  /// The done panel's button, which passes itself: on through the loading screen.
  void DoneClick(const Ref<Object>& butt);

 protected:
  void OnLanded(Collider& spot) override;

 private:
  Routine EnablePopup();
  Routine PumpScaleDown();
  Routine MoveBackPopup();
  Routine ChangeScene();

  Ref<Object> rodPopup;
  Ref<Object> rod;
  Ref<Object> bloodParticle;
  Ref<Object> jaali;
  Ref<Object> baloon;
  Ref<Object> charbi1;
  Ref<Object> charbi2;
  Ref<Object> okButton;
  Ref<Object> pumpObj;
  Ref<Object> pumpCover;
  Ref<Object> donePopup;
  Ref<Object> pumpHint;
  Ref<Object> okHint;
  Ref<Object> worriedFace;
  Ref<Object> happyFace;
  Ref<Object> rod_collider;
  Ref<SP_Manager> _manager;
};

}  // namespace sw
