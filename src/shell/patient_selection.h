#pragma once
// The patient selection screen: an ambulance brings the next patient to the hospital doors;
// tapping the patient opens a popup whose Play button starts that patient's level. After the
// first level a countdown comes first, with a side bar for replaying earlier patients.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/sprite_renderer.h"
#include "engine/text.h"
#include "engine/tween_components.h"

namespace sw {

class SelectionManager;

/// The arrival: doors open, the ambulance drives in and opens, the stretcher brings the patient;
/// and the blinking lights, the countdown and the side bar of earlier patients.
class SelectionAnimation : public Component {
 public:
  static constexpr int kSideBarSize = 8;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  /// "1M 30S", "1H ", "59S": the countdown's text.
  static std::string SecToString(int sec);
  void LoadSideBarItems(int target);
  void StrecherAnimation();

  bool startTimer = false;
  float toatalTime = 60;

 private:
  Routine MoveBarIn();
  Routine MoveBarOut();
  Routine AmbulanceAnimation();
  Routine AmbulanceLightAnimation();
  Routine DoorLightAnimation();

  Ref<SpriteRenderer> amb_light;
  Ref<Object> ambulance;
  Ref<Object> doors;
  Ref<Object> ambulance_open;
  Ref<Object> strecher;
  Ref<Text> timerText;
  Ref<PositionTween> sideBar;
  std::vector<Ref<Object>> sideBarItems;
  Ref<SpriteRenderer> light1, light2;
  int GPNo = 0;
  Ref<SelectionManager> manager_;
};

/// The countdown's clock: its slice grows round and its hand sweeps once until the next patient
/// comes, so that the wait reads without numbers.
class CountdownClock : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  Ref<Image> fill;
  Ref<Object> hand;
  Ref<SelectionAnimation> countdown_;
  float total_ = 0;  // the longest wait seen: the countdown's length
};

class SelectionPopupClicked;

/// The screen's popups: one per patient, each with a Play button that starts the level.
class SelectionManager : public Component {
 public:
  static constexpr int kPatients = 9;

  void Describe(Fields& fields) override;
  void Start() override;
  void ShowRatePopup();
  void LoadSpecificGP(int i);
  void ClosePopup(int i);
  void PlayClicked(int i);

  /// The stored patient number, read as 0 when it lies outside 0 to 8.
  static int StoredPatient();
  /// Whether patient i's level is in the game.
  bool HasLevel(int i) const;
  /// The patient the ambulance brings: the stored one, or, while that patient's level is not
  /// in the game yet, the first patient whose level is.
  int ArrivingPatient() const;

  std::vector<Ref<Object>> zoomPopups;
  std::vector<std::string> Scenes;
  Ref<SelectionPopupClicked> spc;

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name the scripts use
  Routine PlayClicked_E(int i);

  Ref<SelectionPopupClicked> _selectionPopup;
  int gpNo = 0;
  Ref<Object> LoadingScreen;
  bool leaving_ = false;
};

/// The tap on the arrived patient, and the pulsing Play button of an open popup.
class SelectionPopupClicked : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnMouseUpAsButton() override;
  void BarImageClik(int i);
  void PlayScalingPingPongStart();

  bool isClickable = false;  // set: a popup opened by the patient tap is open

 private:
  void Open(int number);
  Routine PlayScalingPingPong(Ref<Object> image);

  int gpNo = 0;
  Ref<SelectionManager> sm;
  Ref<Object> play;
};

}  // namespace sw
