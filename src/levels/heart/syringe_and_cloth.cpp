/*
 * Runs two tray tools on top of TrayTool: a syringe that is worked by taps once it has landed, and
 * a cloth whose work is done the moment it lands. OnLanded sets the tag of moving_tool, and
 * InjectionClick counts taps only while that tag is there. A tap moves the plunger, runs Reset if
 * it came too soon, or clears the tag and runs InjectionBack, which ends by starting ToolsBack on
 * the manager. The cloth instead asks the manager for ShowWellDonePopup.
 */
#include "levels/heart/syringe_and_cloth.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/slowdown_warning.h"

namespace sw {
namespace {

// Reset brings the plunger back to this local position. A counted tap adds 20 to y, so four taps
// from here end at -77.
constexpr Vec3 kPistonRest{0, -157, 0};
constexpr Vec3 kMedicineRest{1, 0.8f, 1};

}  // namespace

void SP_Injection::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Required("injection_popup", injection_popup);
  fields.Required("piston", piston);
  fields.Required("medicine", medicine);
  fields.Optional("tapHint", tapHint);
  fields.Method("InjectionClick", &SP_Injection::InjectionClick);
}

void SP_Injection::Start() {
  TrayTool::Start();
  // This field is separate from TrayTool's private _manager, which TrayTool::Start sets to the
  // HeartTray that holds the slot.
  _manager.Reset(engine().FindObjectOfType<SP_Manager>());
  _slowdown.Reset(engine().FindObjectOfType<SP_Slowdown>());
  set_hint(4);
}

void SP_Injection::ShowTapHint(bool shown) {
  if (tapHint) tapHint->SetActive(shown);
}

// The arm comes close the first time the syringe is lifted, and stays.
void SP_Injection::OnLifted() {
  if (hasPopup) return;
  hasPopup = true;
  SoundController_Portrait2D::Do(PortraitSound::PlayPopupDown);
  MoveTo(*injection_popup,
         {.position = Vec3{0, 0, 0}, .time = 0.4f, .ease = Ease::kOutBack, .local = true});
}

void SP_Injection::OnLanded(Collider& spot) {
  injection_collider.Reset(&spot.object());
  Settle(spot.object(), object(),
         {.position = {-87, 184, 0},
          .time = 0.3f,
          .angle = 204,
          .turn_time = 0.3f,
          .ease = Ease::kLinear,
          .turn_ease = Ease::kLinear});
  if (Object* mark = spot.object().child(0))
    ScaleTo(*mark, {.scale = Vec3{1, 1, 1},
                    .time = 0.1f,
                    .delay = 0.3f,
                    .ease = Ease::kLinear,
                    .local = true});
  // Lock has already untagged the tool itself, so the taps are gated by the tag of its moving
  // picture instead.
  if (moving_tool) moving_tool->set_tag("MoveToolTag");
  ShowTapHint(true);
}

void SP_Injection::InjectionClick() {
  ShowTapHint(false);
  if (!moving_tool || moving_tool->untagged()) return;
  ++clicks;
  currentTime = engine().time().time;
  // Taps at 10.0, 10.5, 11.0 and 11.5 s each move the plunger; a fifth at 12.0 finds clicks at 5
  // and a gap of 0.5, and finishes without moving it. A second tap at 10.2 has a gap of 0.2 and
  // starts over. A fifth tap with a gap between 0.3 and 0.35 matches neither case, so it still
  // moves the plunger.
  const float gap = currentTime - previousTime;
  previousTime = currentTime;
  if (gap <= 0.3f && clicks >= 1 && clicks <= 5) {
    if (SP_Slowdown* slowdown = _slowdown.get()) slowdown->ShowPopup();
    Run(&SP_Injection::Reset);
  } else if (gap >= 0.35f && clicks >= 5 && !done) {
    moving_tool->set_tag(std::string(Object::kUntagged));
    done = true;
    Run(&SP_Injection::InjectionBack);
  } else {
    MoveTo(*piston,
           {.position = Vec3{0, piston->local_position.y + 20, 0}, .time = 0.2f, .local = true});
    const Vec3 s = medicine->local_scale;
    ScaleTo(*medicine, {.scale = Vec3{1, s.y - 0.08f, 0}, .time = 0.2f, .local = true});
    SoundController_Portrait2D::Do(PortraitSound::PlayInjectionInsertSound);
    // Restarting the wait brings the hint back 0.4 s after the latest tap rather than between
    // taps.
    Stop(&SP_Injection::hintReEnable);
    Run(&SP_Injection::hintReEnable);
  }
}

// The plunger and the medicine go back up and the count starts again.
Routine SP_Injection::Reset() {
  clicks = 0;
  Stop(&SP_Injection::hintReEnable);
  MoveTo(*piston, {.position = kPistonRest, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  ScaleTo(*medicine, {.scale = kMedicineRest, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.3f);
  if (!done && moving_tool) moving_tool->set_tag("MoveToolTag");
  ShowTapHint(!done);
}

Routine SP_Injection::hintReEnable() {
  co_await Seconds(0.4f);
  ShowTapHint(true);
}

Routine SP_Injection::InjectionBack() {
  Stop(&SP_Injection::hintReEnable);
  ShowTapHint(false);
  if (SP_Manager* manager = _manager.get(); manager && injection_collider)
    manager->PlayFinishParticles(*injection_collider);
  co_await Seconds(0.5f);
  // The wait after this equals the glide, so the popup leaves only when the syringe is back in its
  // slot.
  ReturnToSlot(0.3f);
  co_await Seconds(0.3f);
  MoveTo(*injection_popup,
         {.position = Vec3{0, 800, 0}, .time = 0.4f, .ease = Ease::kInBack, .local = true});
  SoundController_Portrait2D::Do(PortraitSound::PlayPopupWooshSound);
  ChangeImages();
  if (SP_Manager* manager = _manager.get()) manager->Run(&SP_Manager::ToolsBack);
}

void SP_Cloth::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Required("ch_img", ch_img);
}

void SP_Cloth::Start() {
  TrayTool::Start();
  _manager.Reset(engine().FindObjectOfType<SP_Manager>());
}

void SP_Cloth::OnLanded(Collider& spot) {
  object().SetActive(false);
  if (ch_img) ch_img->set_enabled(false);
  if (Object* clean = spot.object().child(0)) {
    clean->SetActive(true);
    if (Object* plaster = clean->child(0); plaster && _manager)
      _manager->Run(&HeartTray::Pop, Ref<Object>(plaster));
  }
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
  // The cloth's own object is hidden now, so the manager waits for it.
  if (SP_Manager* manager = _manager.get()) manager->After(2, &SP_Manager::ShowWellDonePopup);
}

}  // namespace sw
