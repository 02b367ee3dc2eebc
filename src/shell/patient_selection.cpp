/*
 * Runs the patient selection screen, from the ambulance's arrival to the loading of a level.
 * SelectionAnimation either brings the ambulance at once or counts down first, and shows the side
 * bar meanwhile. A tap on the patient or a side bar entry ends in SelectionPopupClicked::Open,
 * which opens a popup held by SelectionManager and records itself in spc so that ClosePopup can
 * stop its pulse. The stored patient number links the parts: the stretcher and the tap both take
 * it through ArrivingPatient, so they agree on the patient.
 */
#include "shell/patient_selection.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/level_flow.h"
#include "shell/pulse.h"
#include "shell/rate_popup.h"
#include "shell/sound_controller.h"

namespace sw {

// ---- the arrival ----

void SelectionAnimation::Describe(Fields& fields) {
  fields.Required("ambulance", ambulance);
  fields.Required("doors", doors);
  fields.Required("ambulance_open", ambulance_open);
  fields.Required("strecher", strecher);
  fields.Optional("toatalTime", toatalTime);
  fields.Required("timerText", timerText);
  fields.Required("sideBar", sideBar);
  fields.Required("sideBarItems", sideBarItems);
  fields.Required("light1", light1);
  fields.Required("light2", light2);
  fields.Method("StrecherAnimation", &SelectionAnimation::StrecherAnimation);
  fields.Method("LoadSideBarItems", &SelectionAnimation::LoadSideBarItems);
}

// Drawn before any start step, so that the patient tap reads the patient on the stretcher.
void SelectionAnimation::Awake() {
  // The draw goes into the stored setting, not a field, because the other components read the
  // number from there in their own start steps.
  if (MyUtils::GetBool(MyConstants::IS_PLAYED_ONCE) && MyUtils::GetBool(MyConstants::ALL_GP_PLAYED))
    MyUtils::SetInt(MyConstants::GAMEPLAY_NO, Random::Range(0, kSideBarSize));
}

void SelectionAnimation::Start() {
  // Needed before LoadSideBarItems, which asks the manager which levels exist.
  manager_.Reset(engine().FindObjectOfType<SelectionManager>());
  GPNo = SelectionManager::StoredPatient();
  // Three cases: before a first level the ambulance comes at once, with no countdown or side bar;
  // with all patients played the countdown runs and the whole bar is offered; in between only the
  // patients before the stored one are, so a stored 3 offers entries 0, 1 and 2.
  if (!MyUtils::GetBool(MyConstants::IS_PLAYED_ONCE)) {
    Run(&SelectionAnimation::AmbulanceAnimation);
  } else if (MyUtils::GetBool(MyConstants::ALL_GP_PLAYED)) {
    startTimer = true;
    LoadSideBarItems(kSideBarSize);
    Run(&SelectionAnimation::MoveBarIn);
  } else {
    startTimer = true;
    LoadSideBarItems(GPNo);
  }
  if (Object* light = ambulance->child(2)) amb_light.Reset(light->Get<SpriteRenderer>());
  Run(&SelectionAnimation::AmbulanceLightAnimation);
  Run(&SelectionAnimation::DoorLightAnimation);
  timerText->set_text(startTimer ? SecToString(static_cast<int>(std::ceil(toatalTime)))
                                 : "NEXT PATIENT");
}

// target is exclusive and may exceed the list. Entries whose level is not in the game are switched
// off, so the bar offers nothing that cannot be started.
void SelectionAnimation::LoadSideBarItems(int target) {
  for (int i = 0; i < target && i < static_cast<int>(sideBarItems.size()); ++i)
    if (sideBarItems[i]) sideBarItems[i]->SetActive(manager_->HasLevel(i));
  Run(&SelectionAnimation::MoveBarIn);
}

Routine SelectionAnimation::MoveBarIn() {
  co_await Seconds(1);
  sideBar->PlayForward();
}

// The buttons are disabled before the wait, so an entry cannot be pressed while the bar leaves.
Routine SelectionAnimation::MoveBarOut() {
  for (const Ref<Object>& item : sideBarItems)
    if (item)
      if (auto* button = item->Get<Button>()) button->set_enabled(false);
  co_await Seconds(0.2f);
  sideBar->PlayReverse();
}

void SelectionAnimation::Update() {
  if (!startTimer) return;
  toatalTime -= engine().time().delta;
  if (toatalTime <= 0) {
    // Clearing the flag makes this branch run once; otherwise each later frame would start another
    // arrival.
    startTimer = false;
    Run(&SelectionAnimation::MoveBarOut);
    Run(&SelectionAnimation::AmbulanceAnimation);
  }
  // Rounded up, so the text does not reach 0S while time is left: 0.4 s shows as 1S.
  timerText->set_text(startTimer ? SecToString(static_cast<int>(std::ceil(toatalTime)))
                                 : "NEXT PATIENT");
}

// Shows the two largest units and drops the rest: 3725 s is 1 h, 2 min and 5 s and gives "1H 2M".
// A zero second unit is left out but its space stays, so 60 gives "1M ".
std::string SelectionAnimation::SecToString(int sec) {
  const int d = sec / 86400, r = sec % 86400;
  const int h = r / 3600, m = (r % 3600) / 60, s = r % 60;
  auto part = [](int value, const char* unit) {
    return value != 0 ? std::to_string(value) + unit : std::string();
  };
  if (sec >= 86400) return std::to_string(d) + "D " + part(h, "H");
  if (r >= 3600) return std::to_string(h) + "H " + part(m, "M");
  if (r >= 60) return std::to_string(m) + "M " + part(s, "S");
  return std::to_string(s) + "S";
}

// The waits run slightly longer than the moves they cover: 1.3 s for the 1 s doors, 0.6 s for the
// 0.5 s drive. The stretcher therefore appears 2.4 s after the start, once the ambulance stands
// still.
Routine SelectionAnimation::AmbulanceAnimation() {
  co_await Seconds(0.5f);
  MoveTo(*doors->child(0), {.x = -3, .time = 1, .ease = Ease::kLinear, .local = true});
  MoveTo(*doors->child(1), {.x = 3, .time = 1, .ease = Ease::kLinear, .local = true});
  co_await Seconds(1.3f);
  SoundController::Do(Sound::PlayAmbulanceSound);
  MoveTo(*ambulance, {.x = 0, .time = 0.5f, .ease = Ease::kOutBack, .local = true});
  co_await Seconds(0.6f);
  // Only the renderer is switched off, not the object, so the blinking light among its children
  // keeps working.
  if (auto* closed = ambulance->Get<SpriteRenderer>()) closed->set_enabled(false);
  if (auto* open = ambulance_open->Get<SpriteRenderer>()) open->set_enabled(true);
  for (int wheel : {0, 1})
    if (Object* w = ambulance->child(wheel))
      if (auto* turning = w->Get<RotationTween>()) turning->set_enabled(false);
  StrecherAnimation();
}

// The stretcher's children must stand in patient order, since the patient number is the child
// index.
void SelectionAnimation::StrecherAnimation() {
  if (Object* patient = strecher->child(manager_->ArrivingPatient())) patient->SetActive(true);
  SoundController::Do(Sound::PlayPopupWooshSound);
  ScaleTo(*strecher, {.scale = Vec3{1, 1, 1}, .time = 0.3f, .ease = Ease::kOutBack, .local = true});
}

// amb_light stays empty when Start finds no renderer on the ambulance's child 2, hence the tests.
Routine SelectionAnimation::AmbulanceLightAnimation() {
  co_await Seconds(0.3f);
  while (true) {
    if (amb_light) amb_light->set_enabled(true);
    co_await Seconds(0.3f);
    if (amb_light) amb_light->set_enabled(false);
    co_await Seconds(0.3f);
  }
}

Routine SelectionAnimation::DoorLightAnimation() {
  // Light 2 is made transparent before it is enabled, so it does not flash at full strength; from
  // then on the two fade in opposite directions.
  FadeTo(light2->object(), {.alpha = 0, .time = 0, .local = true});
  light2->set_enabled(true);
  while (true) {
    FadeTo(light1->object(), {.alpha = 0, .time = 0.5f, .local = true});
    FadeTo(light2->object(), {.alpha = 1, .time = 0.5f, .local = true});
    co_await Seconds(0.4f);
    FadeTo(light1->object(), {.alpha = 1, .time = 0.5f, .local = true});
    FadeTo(light2->object(), {.alpha = 0, .time = 0.5f, .local = true});
    co_await Seconds(0.4f);
  }
}

// ---- the countdown's clock ----

void CountdownClock::Describe(Fields& fields) {
  fields.Required("fill", fill);
  fields.Required("hand", hand);
}

void CountdownClock::Start() { countdown_.Reset(engine().FindObjectOfType<SelectionAnimation>()); }

void CountdownClock::Update() {
  if (!countdown_) return;
  // The length is learned from the largest value seen, so the clock follows whatever toatalTime
  // the scene sets. With 60 s in all and 45 s left, done is 0.25 and the hand stands at -90
  // degrees. The total_ > 0 test keeps the division from a zero length.
  total_ = std::max(total_, countdown_->toatalTime);
  // Without a running countdown the patient is on the way: the clock is full.
  const float done = countdown_->startTimer && total_ > 0 ? 1 - countdown_->toatalTime / total_ : 1;
  fill->set_fill_amount(done);
  hand->local_rotation.z = -360 * done;
}

// ---- the popups ----

void SelectionManager::Describe(Fields& fields) {
  fields.Required("zoomPopups", zoomPopups);
  fields.Required("Scenes", Scenes);
  fields.Required("LoadingScreen", LoadingScreen);
  fields.Method("ShowRatePopup", &SelectionManager::ShowRatePopup);
  fields.Method("LoadSpecificGP", &SelectionManager::LoadSpecificGP);
  fields.Method("ClosePopup", &SelectionManager::ClosePopup);
  fields.Method("PlayClicked", &SelectionManager::PlayClicked);
}

void SelectionManager::Start() {
  _selectionPopup.Reset(engine().FindObjectOfType<SelectionPopupClicked>());
  if (SoundController* sc = SoundController::_SC.get()) sc->PlayMainMenuMusic();
  ShowRatePopup();
}

// Nobody is asked for a rating before a first level has been played.
void SelectionManager::ShowRatePopup() {
  if (!MyUtils::GetBool(MyConstants::IS_PLAYED_ONCE)) return;
  if (RatePopup* rate = RatePopup::_instance.get()) rate->Invoke("ShowRatePopup", 3);
}

// Keeps the number usable as an index below kPatients: a stored 12 is read as 0.
int SelectionManager::StoredPatient() {
  const int stored = MyUtils::GetInt(MyConstants::GAMEPLAY_NO);
  return stored >= 0 && stored < kPatients ? stored : 0;
}

// Requires a scene name, a popup and a place in the build list. Callers rely on this to index
// Scenes and zoomPopups without further checks.
bool SelectionManager::HasLevel(int i) const {
  return i >= 0 && i < static_cast<int>(Scenes.size()) && i < static_cast<int>(zoomPopups.size()) &&
         engine().build_list().IndexOf(Scenes[i]) >= 0;
}

int SelectionManager::ArrivingPatient() const {
  const int stored = StoredPatient();
  if (HasLevel(stored)) return stored;
  for (int i = 0; i < kPatients; ++i)
    if (HasLevel(i)) return i;
  // Reached when no patient has a level; PlayClicked then refuses to start one.
  return 0;
}

void SelectionManager::LoadSpecificGP(int i) {
  if (_selectionPopup && HasLevel(i)) _selectionPopup->BarImageClik(i);
}

void SelectionManager::ClosePopup(int i) {
  if (i < 0 || i >= static_cast<int>(zoomPopups.size())) return;
  SoundController::Do(Sound::PlayButtonTap);
  gpNo = StoredPatient();
  ScaleTo(*zoomPopups[i],
          {.scale = Vec3{0, 0, 0}, .time = 0.5f, .ease = Ease::kInBack, .local = true});
  // Stops the repeating pulse and the one in progress; left running, they would add to those of
  // the next popup. Clearing isClickable lets the patient be tapped again.
  if (spc) {
    spc->CancelAll();
    spc->StopAll();
    spc->isClickable = false;
  }
}

void SelectionManager::PlayClicked(int i) {
  // leaving_ is set only after HasLevel agrees, so a refused press does not block a later one.
  if (leaving_ || !HasLevel(i)) return;  // one press starts the level once
  leaving_ = true;
  Run(&SelectionManager::PlayClicked_E, i);
}

// The level loads 7 s after the press: 0.5 s of fade, 6 s of loading screen and 0.5 s into a
// second fade that covers the change.
Routine SelectionManager::PlayClicked_E(int i) {
  Exit::stopAtLoading = true;
  SoundController::Do(Sound::PlayButtonTap);
  gpNo = StoredPatient();
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);
  LoadingScreen->SetActive(true);
  co_await Seconds(2);
  co_await Seconds(4);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  co_await Seconds(0.5f);
  engine().LoadScene(Scenes[i]);
}

// ---- the patient tap ----

void SelectionPopupClicked::Describe(Fields& fields) {
  fields.Method("BarImageClik", &SelectionPopupClicked::BarImageClik);
  fields.Method("PlayScalingPingPongStart", &SelectionPopupClicked::PlayScalingPingPongStart);
}

void SelectionPopupClicked::Start() {
  sm.Reset(engine().FindObjectOfType<SelectionManager>());
  // Taken in the start step, after SelectionAnimation::Awake may have drawn a new number.
  gpNo = sm ? sm->ArrivingPatient() : SelectionManager::StoredPatient();
}

// isClickable works the other way round from its name: true means the tap is already used, and
// ClosePopup resets it.
void SelectionPopupClicked::OnMouseUpAsButton() {
  if (isClickable) return;
  isClickable = true;
  Open(gpNo);
}

void SelectionPopupClicked::BarImageClik(int i) { Open(i); }

// Common to the patient tap and the side bar. Without a manager, or with a number that has no
// popup, nothing opens.
void SelectionPopupClicked::Open(int number) {
  if (!sm || number < 0 || number >= static_cast<int>(sm->zoomPopups.size())) return;
  Object& target = *sm->zoomPopups[number];
  SoundController::Do(Sound::PlayButtonTap);
  sm->spc.Reset(this);
  // Shrunk before it is activated, so the popup never shows at its old size before growing.
  target.local_scale = Vec3{0, 0, 0};
  target.SetActive(true);
  ScaleTo(
      target,
      {.scale = Vec3{0.83f, 0.83f, 0.83f}, .time = 0.5f, .ease = Ease::kOutBack, .local = true});
  SoundController::Do(Sound::PlayPopupWooshSound);
  // The popup's child 1 has to be its Play button. Its scale is reset because ClosePopup may have
  // stopped a pulse halfway, and its own ScaleTween is removed so that it does not work against
  // the pulse started below.
  play.Reset(target.child(1));
  if (play) {
    play->local_scale = Vec3{1, 1, 1};
    if (auto* pulse = play->Get<ScaleTween>()) engine().Destroy(*pulse);
  }
  Every(2.f, 2.f, &SelectionPopupClicked::PlayScalingPingPongStart);
}

void SelectionPopupClicked::PlayScalingPingPongStart() {
  Run(&SelectionPopupClicked::PlayScalingPingPong, play);
}

// The routine keeps its own Ref, so opening another popup, which changes play, does not redirect a
// pulse already running.
Routine SelectionPopupClicked::PlayScalingPingPong(Ref<Object> image) {
  co_await ScalePulse(image, 1.2f);
}

}  // namespace sw
