#pragma once
// The blocked artery's close-up: the player picks an artery on the heart, its close-up slides in,
// and a small tray brings the suction tool for the clots, the laser for the plaque and the dropper
// for two drops of medicine.

#include <vector>

#include "engine/image.h"
#include "levels/heart/heart_tray.h"
#include "levels/heart/surgery/surgery_tools.h"

namespace sw {

class HS_PopupManager;

/// The close-up's own tray: its three tools one after the other, as the artery needs them.
class HB_Manager : public HeartTray {  // NOLINT(readability-identifier-naming)
 public:
  HB_Manager() { family_ = TrayFamilyName::kHeartBlock; }

  void Describe(Fields& fields) override;
  /// Unlocks the next tool of the close-up.
  void EnableNext();
  /// Slides a finished tool out of the tray.
  void ToolBack(const Ref<Object>& curr_tool);

 private:
  int tool_no = 0;
};

/// How many clots and how much plaque a close-up holds.
class HB_PopupInfo : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;

  int sucker_coll = 0;
  int laser_coll = 0;
  int dropper_coll = 0;
};

/// The arteries of the heart: a tap on one opens its close-up, which closes when it is clear.
class HB_Artery : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void TapArtery(int index);
  void PopupBack();

 private:
  std::vector<Ref<Object>> popups;
  std::vector<Ref<Object>> hints;
  Ref<HB_Manager> _toolManager;
  Ref<HS_PopupManager> _popupManager;
  Ref<Object> popup;
};

/// A tool of the close-up that works while it is held on its spot.
class HeartBlockTool : public SurgeryTool {
 protected:
  HB_Manager* block() const;
  /// The close-up's record of the spot `target`.
  static const HB_PopupInfo* InfoOf(const Object& target);
  /// Back into the slot and out of the tray; `next` then unlocks the close-up's next tool.
  void HandBack(bool next);
  /// The tray picture again, breathing in its slot.
  void TrayLook();
};

/// The suction tool: held still on a clot for three seconds, it sucks it up its hose.
class HB_Vacumm : public HeartBlockTool {  // NOLINT(readability-identifier-naming)
 public:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& /*other*/) override {}
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  int done() const { return collision_no; }

 private:
  Routine Suck(Ref<Object> clot);

  Ref<Object> sucker_bulge;
  bool isStartTimer = false;
  float timer = 3;
  float Sucktimer = 3;
  int collision_no = 0;
  int total_collisions = 0;
  bool calledOnce = false;
};

/// The laser: three seconds of light in all, on whatever plaque it touches, burns one away.
class HB_Laser : public HeartBlockTool {  // NOLINT(readability-identifier-naming)
 public:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& /*other*/) override {}
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void LaserBack() { HandBack(true); }
  int done() const { return collision_no; }

 protected:
  void Lift() override;
  void Drop() override;

 private:
  Routine Blink();

  bool isCollided = false;
  Ref<Image> beam;
  float timer = 3;
  int total_collisions = 0;
  int collision_no = 0;
};

/// The dropper: laid on a spot and squeezed, one drop for each of the two spots.
class HB_Dropper : public HeartBlockTool,  // NOLINT(readability-identifier-naming)
                   public PointerDownHandler,
                   public PointerUpHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnPointerDown(const PointerEvent& /*event*/) override { DropperPress(); }
  void OnPointerUp(const PointerEvent& /*event*/) override { DropperUnpress(); }

  void DropperPress();
  void DropperUnpress();

 private:
  Routine Drip();
  void DropperBack();

  Ref<Object> dropper_pressed;
  Ref<Object> drop;
  int collision_no = 0;
  Ref<HB_Artery> _artery;
  Ref<Image> this_collider;
  /// The hand that presses the landed dropper's bulb.
  Ref<Object> tapHint;
};

}  // namespace sw
