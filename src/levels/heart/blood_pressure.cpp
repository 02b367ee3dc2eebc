/*
 * Puts the cuff on the arm and passes control between it and the pressure machine. When the cuff
 * lands, SP_BP calls BringMachine; Press then judges each squeeze by the time since the one
 * before, and the last calm one runs MachineBack, which starts BPBack on the cuff. BPBack takes
 * the cuff home and unlocks the next tool, in variant 1 after the report. The tag on the bulb's
 * object decides whether Press listens.
 */
#include "levels/heart/blood_pressure.h"

#include <optional>

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/heart/constans.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/slowdown_warning.h"

namespace sw {
namespace {

constexpr const char* kClickToolTag = "ClickToolTag";

/// Where the cuff sits on the arm of each patient (none for an unknown one).
std::optional<Vec3> CuffPlace(int patient) {
  switch (patient) {
    case 1:
      return Vec3{151, 80, 0};
    case 2:
      return Vec3{142, 162, 0};
    case 3:
    case 4:
    case 5:
      return Vec3{147, 54, 0};
    default:
      return std::nullopt;
  }
}

}  // namespace

void SP_BP::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Optional("report", report);
  fields.Required("bp_collider", bp_collider);
  fields.Method("BPBack", &SP_BP::BPBack);
}

void SP_BP::Start() {
  TrayTool::Start();
  _manager.Reset(engine().FindObjectOfType<SP_Manager>());
  _bpmachine.Reset(engine().FindObjectOfType<SP_BPMachine>());
  // The hint follows the tool order: variant 1 has the thermometer in slot 2 and the cuff in slot
  // 3, the other variants the reverse.
  set_hint(Constans::GP_NO == 1 ? 3 : 2);
}

void SP_BP::OnLanded(Collider& spot) {
  if (const auto place = CuffPlace(Constans::CHAR_NO)) {
    Settle(spot.object(), object(), {.position = *place, .time = 0.2f});
  } else {
    object().SetParent(&spot.object());
  }
  if (moving_tool) moving_tool->set_tag(kClickToolTag);
  if (SP_BPMachine* machine = _bpmachine.get()) machine->BringMachine();
  if (SP_Manager* manager = _manager.get()) manager->Run(&HeartTray::Pop, Ref<Object>(&object()));
}

// The first wait covers the machine's 0.5 s slide out and the second equals the return time, so
// the picture changes once the cuff is home.
Routine SP_BP::BPBack() {
  co_await Seconds(0.5f);
  if (SP_Manager* manager = _manager.get(); manager && bp_collider)
    manager->PlayFinishParticles(*bp_collider);
  ReturnToSlot(0.3f);
  co_await Seconds(0.3f);
  ChangeImages();
  if (Constans::GP_NO == 1) {
    Run(&SP_BP::EnablePopup);
  } else if (SP_Manager* manager = _manager.get()) {
    manager->EnableTool(3);
  }
}

// In the angina check-up the doctor reads the pressure on a card before the medicine comes.
Routine SP_BP::EnablePopup() {
  // The waits run even without a card, so tool 4 comes after the same 6 seconds.
  co_await Seconds(0.5f);
  SoundController_Portrait2D::Do(PortraitSound::PlayPopupDown);
  ScaleTween* card = report ? report->Get<ScaleTween>() : nullptr;
  if (card) card->PlayForward();
  co_await Seconds(5);
  if (card) card->PlayReverse();
  co_await Seconds(0.5f);
  if (SP_Manager* manager = _manager.get()) manager->EnableTool(4);
}

void SP_BPMachine::Describe(Fields& fields) {
  fields.Required("bp_arrow", bp_arrow);
  fields.Required("moving_bp", moving_bp);
  fields.Required("comp_bp", comp_bp);
  fields.Optional("tapHint", tapHint);
  fields.Method("BringMachine", &SP_BPMachine::BringMachine);
  fields.Method("MachineBack", &SP_BPMachine::MachineBack);
  fields.Method("Press", &SP_BPMachine::Press);
  fields.Method("Unpress", &SP_BPMachine::Unpress);
}

void SP_BPMachine::Start() {
  _bp.Reset(engine().FindObjectOfType<SP_BP>());
  _slowdown.Reset(engine().FindObjectOfType<SP_Slowdown>());
}

void SP_BPMachine::BringMachine() {
  MoveTo(object(),
         {.position = Vec3{0, 0, 0}, .time = 0.5f, .ease = Ease::kInOutBack, .local = true});
  if (tapHint) tapHint->SetActive(true);
}

void SP_BPMachine::MachineBack() {
  MoveTo(object(),
         {.position = Vec3{300, 0, 0}, .time = 0.5f, .ease = Ease::kInOutBack, .local = true});
  if (SP_BP* bp = _bp.get()) bp->Run(&SP_BP::BPBack);
}

// An empty moving_bp also counts as not armed, which lets Press use the reference unchecked after
// this test.
bool SP_BPMachine::Armed() const { return moving_bp && !moving_bp->object().untagged(); }

void SP_BPMachine::Press() {
  if (!Armed()) return;
  if (tapHint) tapHint->SetActive(false);
  ++clicks;
  currentTime = engine().time().time;
  const float gap = currentTime - previousTime;
  previousTime = currentTime;
  // With one squeeze a second, clicks 1 to 5 take the last branch and move the needle, and click 6
  // finishes. A gap of 0.2 s at click 3 brings the warning; at click 6 it is only counted, and a
  // later calm squeeze finishes.
  if (gap <= 0.3f && clicks <= 5) {
    if (SP_Slowdown* slowdown = _slowdown.get()) slowdown->ShowPopup();
    moving_bp->object().set_tag(std::string(Object::kUntagged));
    Run(&SP_BPMachine::Reset);
  } else if (gap > 0.3f && clicks >= 6 && !done) {
    SoundController_Portrait2D::Do(PortraitSound::PlayBPMax);
    moving_bp->object().set_tag(std::string(Object::kUntagged));
    MachineBack();
    done = true;
  } else {
    SoundController_Portrait2D::Do(PortraitSound::ClickBP);
    comp_bp->set_enabled(true);
    moving_bp->set_enabled(false);
    Run(&SP_BPMachine::MoveBpArrow);
  }
}

void SP_BPMachine::Unpress() {
  comp_bp->set_enabled(false);
  moving_bp->set_enabled(true);
}

Routine SP_BPMachine::MoveBpArrow() {
  co_await Seconds(0.1f);
  if (!bp_arrow) co_return;
  // From 180 the needle goes to 144, then 108, and reaches 0 after five squeezes. The 0.1 s wait
  // and the 0.2 s turn fit within the 0.3 s gap, so a calm squeeze starts from a resting needle.
  const float z = bp_arrow->local_rotation.z;
  RotateTo(*bp_arrow, {.z = z - 36, .time = 0.2f, .ease = Ease::kLinear, .local = true});
}

Routine SP_BPMachine::Reset() {
  clicks = 0;
  RotateTo(*bp_arrow, {.z = 180, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  // Slightly longer than the 0.2 s turn, so the bulb is armed again only when the needle has
  // settled.
  co_await Seconds(0.25f);
  moving_bp->object().set_tag(kClickToolTag);
  if (tapHint) tapHint->SetActive(true);
}

}  // namespace sw
