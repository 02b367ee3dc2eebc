#pragma once
// The two readings of the check-up: the thermometer under the arm counts the temperature up and
// blinks it; the sugar tester, with the hand seen close, takes a drop from a fingertip and counts
// the sugar up, and then the patient, relieved, goes on to the operation.

#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"
#include "levels/heart/checkup_manager.h"
#include "levels/heart/tray_tool.h"

namespace sw {

/// The thermometer; it also names the operation that this check-up leads to, when it has one.
class SP_Therm : public TrayTool {  // NOLINT(readability-identifier-naming)
 public:
  SP_Therm() { target = "ThermCollider"; }
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;

  void ThermTextAnimationStart();
  void ThermTextAnimation();

  int upper_reading = 50;
  int randomNo = 0;

 protected:
  void OnLanded(Collider& spot) override;

 private:
  Routine BlinkReading();
  Routine ThermBack();

  Ref<Text> ThermText;
  Ref<Object> therm_collider;
  int gameNumber = 0;
  Ref<SP_Manager> _manager;
};

/// The sugar tester, pressed to a fingertip of the hand seen close.
class SP_Sugar : public TrayTool {  // NOLINT(readability-identifier-naming)
 public:
  SP_Sugar() { target = "sugarCollider"; }
  void Describe(Fields& fields) override;
  void Start() override;

  void SugarReadingStart();
  void SugarReading();

  int initial_sugarlevel = 130;
  int random_reading = 0;

 protected:
  void OnLifted() override;
  void OnDroppedShort() override;
  void OnLanded(Collider& spot) override;

 private:
  // NOLINTBEGIN(readability-identifier-naming)
  Routine HandPopup_comein();
  Routine HandPopup_goback();
  // NOLINTEND(readability-identifier-naming)
  Routine ShowBlood();
  Routine BlinkReading();
  Routine moveback_movingsugar();

  Ref<Object> sugarPopup;
  Ref<Text> sugar_reading;
  Ref<Object> blood;
  Ref<Object> sugar_collider;
  Ref<SP_Manager> _manager;
  /// The patient's faces: the last check done, the worried one gives way to the happy one.
  Ref<Object> worriedFace;
  Ref<Object> happyFace;
};

}  // namespace sw
