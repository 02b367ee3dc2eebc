/*
 * Measures how long a tool is held on its spot and runs the tool's ending when the bar is full.
 * While contact lasts, OnTriggerStay starts CheckBar routines, each adding a hundredth through
 * SP_Bar; leaving early cancels them and empties the bar. The mask then goes home by its own timer
 * and unlocks slot 1. The stethoscope instead starts SP_ECG, whose last sweep calls StethBack to
 * bring it home and unlock slot 2.
 */
#include "levels/heart/hold_tools.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/heart/portrait_sound_controller.h"

namespace sw {

void SP_Bar::Describe(Fields& fields) {
  fields.Required("bar_load", bar_load);
  fields.Method("BringBar", &SP_Bar::BringBar);
  fields.Method("BarBack", &SP_Bar::BarBack);
  fields.Method("ClearBar", &SP_Bar::ClearBar);
  fields.Method("LoadBar", &SP_Bar::LoadBar);
}

void SP_Bar::BringBar() {
  ClearBar();
  MoveTo(object(),
         {.position = Vec3{76, 510, 0}, .time = 0.4f, .ease = Ease::kInOutBack, .local = true});
}

void SP_Bar::BarBack() {
  MoveTo(object(),
         {.position = Vec3{261, 510, 0}, .time = 0.4f, .ease = Ease::kInOutBack, .local = true});
}

void SP_Bar::ClearBar() { bar_load->set_fill_amount(0); }

float SP_Bar::GetFillAmount() const { return bar_load->fill_amount(); }

// Adds amt in steps of 0.01, one every 0.01 s. For 0.01f the quotient is just under 1, so the loop
// runs once.
Routine SP_Bar::LoadBar(float amt) {
  for (int i = 0; static_cast<double>(amt) / 0.01 > i; ++i) {
    co_await Seconds(0.01f);
    // The cap makes a full bar exactly 1, which the equality test in CheckBar relies on.
    bar_load->set_fill_amount(std::min(1.f, bar_load->fill_amount() + 0.01f));
  }
}

void HoldTool::Start() {
  TrayTool::Start();
  _bar.Reset(engine().FindObjectOfType<SP_Bar>());
  _manager.Reset(engine().FindObjectOfType<SP_Manager>());
}

// Every physics step on the spot adds one step to the bar, a moment later.
void HoldTool::OnTriggerStay(Collider& other) {
  if (BarLoaded || other.object().name() != target || !_bar) return;
  // Only the first step of a contact brings the bar and calls OnContact; leaving early clears the
  // flag, so the next try does both again.
  if (!hasCollided) {
    hasCollided = true;
    _bar->BringBar();
    OnContact();
  }
  Run(&HoldTool::CheckBar);
}

void HoldTool::OnTriggerExit(Collider& other) {
  if (BarLoaded || other.object().name() != target || !_bar) return;
  // A full bar is no longer taken back: CheckBar steps still waiting can finish the job although
  // the tool has left the spot.
  if (_bar->GetFillAmount() >= 1) return;
  _bar->BarBack();
  // Steps already on their way are called off too, so the bar really leaves empty.
  Stop(&HoldTool::CheckBar);
  _bar->Stop(&SP_Bar::LoadBar);
  _bar->ClearBar();
  hasCollided = false;
  OnContactLost();
}

Routine HoldTool::CheckBar() {
  co_await Seconds(0.31f);
  SP_Bar* b = _bar.get();
  if (!b) co_return;
  b->Run(&SP_Bar::LoadBar, 0.01f);
  // LoadBar waits before it adds, so this sees the fill left by earlier steps. Many CheckBar
  // routines overlap, and BarLoaded lets just one of them start Complete.
  if (b->GetFillAmount() == 1 && !BarLoaded) {
    BarLoaded = true;
    Lock();
    object().SetParent(spot_.get());
    Run(&HoldTool::Complete);
  }
}

// Callers await this and unlock the next tool afterwards. A settle time of at least the 0.3 s move
// keeps the tray picture from changing before the tool is home.
Routine HoldTool::GoHome(float settle) {
  if (SP_Manager* manager = _manager.get()) manager->PlayFinishParticles(*spot_);
  object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.3f, .local = true});
  co_await Seconds(settle);
  ChangeImages();
}

void SP_Oxygen::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Required("oxygen_collider", spot_);
  fields.Method("OxygenBack", &SP_Oxygen::OxygenBack);
}

// The particles are expected on the tool's second child; without them the mask works the same,
// only with no flow.
ParticleSystem* SP_Oxygen::Flow() const {
  Object* child = object().child(1);
  return child ? child->Get<ParticleSystem>() : nullptr;
}

void SP_Oxygen::OnContact() { SoundController_Portrait2D::Do(PortraitSound::PlayOxygenMaskSound); }

void SP_Oxygen::OnContactLost() {
  SoundController_Portrait2D::Do(PortraitSound::StopOxygenMaskSound);
}

Routine SP_Oxygen::Complete() {
  if (ParticleSystem* flow = Flow()) flow->Play();
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.2f, .local = true});
  if (SP_Manager* manager = checkup()) manager->Run(&HeartTray::Pop, Ref<Object>(&object()));
  // Runs beside this routine, so its 3.5 s count from the settling and not from the bar's
  // departure.
  Run(&SP_Oxygen::OxygenBack);
  co_await Seconds(0.5f);
  if (SP_Bar* b = bar()) b->BarBack();
}

// The mask rests on the face for a while before it goes back.
Routine SP_Oxygen::OxygenBack() {
  co_await Seconds(3.5f);
  if (ParticleSystem* flow = Flow()) flow->Stop();
  // Once the bar is loaded, OnTriggerExit returns early and never reaches OnContactLost, so the
  // sound begun on contact has to end here.
  SoundController_Portrait2D::Do(PortraitSound::StopOxygenMaskSound);
  co_await GoHome(0.31f);
  if (SP_Manager* manager = checkup()) manager->EnableTool(1);
}

void SP_Steth::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Required("steth_collider", spot_);
  fields.Method("StethBack", &SP_Steth::StethBack);
}

void SP_Steth::Start() {
  HoldTool::Start();
  _ecg.Reset(engine().FindObjectOfType<SP_ECG>());
}

// Ends without sending the stethoscope home. That is left to ECGBack, so the scene needs an SP_ECG
// for the check-up to go on.
Routine SP_Steth::Complete() {
  SoundController_Portrait2D::Do(PortraitSound::PlayStethoscopeFix);
  MoveTo(object(), {.position = Vec3{-83, -28, 0}, .time = 0.2f, .local = true});
  if (SP_Manager* manager = checkup()) manager->Run(&HeartTray::Pop, Ref<Object>(&object()));
  co_await Seconds(0.5f);
  if (SP_Bar* b = bar()) b->BarBack();
  co_await Seconds(0.5f);
  if (SP_ECG* ecg = _ecg.get()) ecg->BringECG();
}

Routine SP_Steth::StethBack() {
  co_await Seconds(0.6f);
  co_await GoHome(0.3f);
  if (SP_Manager* manager = checkup()) manager->EnableTool(2);
}

void SP_ECG::Describe(Fields& fields) {
  fields.Required("heart_beat", heart_beat);
  fields.Method("BringECG", &SP_ECG::BringECG);
  fields.Method("ECGBack", &SP_ECG::ECGBack);
}

void SP_ECG::Start() { _steth.Reset(engine().FindObjectOfType<SP_Steth>()); }

void SP_ECG::BringECG() {
  MoveTo(object(),
         {.position = Vec3{0, 0, 0}, .time = 0.5f, .ease = Ease::kInOutBack, .local = true});
  Run(&SP_ECG::StartHeatBeat);
}

Routine SP_ECG::StartHeatBeat() {
  // Outlasts the 0.5 s slide, so the trace starts on a monitor that stands still.
  co_await Seconds(0.6f);
  SoundController_Portrait2D::Do(PortraitSound::PlayHeartBeat);
  for (int sweep = 0; sweep < 3; ++sweep) {
    // Twenty steps of 0.05 fill the trace and one more passes before it is wiped. A sweep takes
    // about 1.05 s, the three together about 3.15 s.
    for (int i = 0; i < 21; ++i) {
      heart_beat->set_fill_amount(heart_beat->fill_amount() + 0.05f);
      co_await Seconds(0.05f);
    }
    heart_beat->set_fill_amount(0);
  }
  ECGBack();
}

void SP_ECG::ECGBack() {
  MoveTo(object(),
         {.position = Vec3{400, 0, 0}, .time = 0.5f, .ease = Ease::kInOutBack, .local = true});
  if (SP_Steth* steth = _steth.get()) steth->Run(&SP_Steth::StethBack);
}

}  // namespace sw
