#pragma once
// The membrane tool, used four times: it folds the membrane aside, lifts the lungs aside, puts the
// lungs back and folds the membrane back, each time on the left and the right side.

#include <array>

#include "engine/image.h"
#include "levels/heart/surgery/surgery_tools.h"

namespace sw {

class HS_Handtray;
class HS_PopupManager;

class HS_Jhilri : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  void MoveOut();
  Routine JhilriBack();
  Routine WaitForSec();
  /// The moving hand that asks for the tap on the tool in place.
  void ShowTapHint(bool on);

  int turn = 0;

 protected:
  void Lift() override;
  void Drop() override;

 private:
  /// The tool as it lies in the tray, ready for the next side.
  void TrayLook();
  void ShowTurnHints(bool on);
  void SetImages(bool in_hand, bool in_place);

  std::array<Ref<Object>, 8> turn_hints;
  Ref<Object> jhilri_inpos;
  Ref<Object> tapHint;
  bool toolMove = true;
};

/// The tool in place on a side: a tap folds or lifts that side.
class HS_JhilriAnimation : public Component,  // NOLINT(readability-identifier-naming)
                           public PointerClickHandler {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnPointerClick(const PointerEvent& /*event*/) override { JhilriClick(); }

  void JhilriClick();
  void NextTool(int slot);

 private:
  /// Both sides of a turn are done: the scene moves on.
  void PairDone(int turn);

  Ref<Object> tray_jhilri;
  Ref<Object> jhilri_left, jhilri_right, lung_left, lung_right;
  Ref<Object> jhilri_coll, lung_coll, lungback_coll, jhilriback_coll;
  std::array<bool, 8> side_done{};
  Ref<Object> parent;
  Ref<HS_Jhilri> _jhilriScript;
  Ref<HS_Handtray> _tray;
  Ref<HS_Tools> _manager;
  Ref<HS_PopupManager> _popupManager;
};

}  // namespace sw
