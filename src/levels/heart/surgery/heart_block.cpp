/*
 * Runs the heart block close-up: a tap on an artery slides in its popup, and the vacuum, laser and
 * dropper treat the spots on it. Vacuum and laser time a hold, with Update counting down and
 * OnTriggerStay acting once the timer has run out; the dropper lands on a spot and waits for a
 * tap. The vacuum and laser read how many spots they must clear from the HB_PopupInfo on the
 * panel, so they depend on the object tree. HB_Manager opens the tools in turn, and the dropper's
 * second spot closes the popup.
 */
#include "levels/heart/surgery/heart_block.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/surgery/popup_manager.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

// Null objects and objects without an Image are passed over, so the results of child() can go in
// directly.
void SetImage(Object* object, bool on) {
  if (object)
    if (auto* image = object->Get<Image>()) image->set_enabled(on);
}

void SetWobble(Object& clot, bool on) {
  if (auto* wobble = clot.Get<RotationTween>()) wobble->set_enabled(on);
}

}  // namespace

// ---- the close-up's tray ----

void HB_Manager::Describe(Fields& fields) {
  HeartTray::Describe(fields);
  fields.Method("EnableNext", &HB_Manager::EnableNext);
  fields.Method("ToolBack", &HB_Manager::ToolBack);
}

// Enables the tool at tool_no and then steps the number on: starting from 1, two calls enable 1
// and 2. An extra call would therefore open a tool too early.
void HB_Manager::EnableNext() { EnableTool(tool_no++); }

void HB_Manager::ToolBack(const Ref<Object>& curr_tool) {
  if (!curr_tool) return;
  // Time, delay and ease come from the tray's family, and the tool ends at y 0 whatever its height
  // was.
  const TrayGlide& leave = family().leave;
  MoveTo(*curr_tool, {.position = Vec3{leave.x, 0, 0},
                      .time = leave.time,
                      .delay = leave.delay,
                      .ease = leave.ease,
                      .local = true});
}

void HB_PopupInfo::Describe(Fields& fields) {
  fields.Required("sucker_coll", sucker_coll);
  fields.Required("laser_coll", laser_coll);
  fields.Optional("dropper_coll", dropper_coll);
}

// ---- arteries ----

void HB_Artery::Describe(Fields& fields) {
  fields.Required("popups", popups);
  fields.Optional("hints", hints);
  fields.Method("TapArtery", &HB_Artery::TapArtery);
  // The dropper starts this method through Invoke with the same string, so the two names must
  // change together.
  fields.Method("PopupBack", &HB_Artery::PopupBack);
}

void HB_Artery::Start() {
  _toolManager.Reset(engine().FindObjectOfType<HB_Manager>());
  _popupManager.Reset(engine().FindObjectOfType<HS_PopupManager>());
}

// One artery a popup: once a close-up is open the other arteries take no taps.
void HB_Artery::TapArtery(int index) {
  // popup is also the latch: PopupBack does not clear it, so a second tap is refused even after
  // the close-up has gone.
  if (popup || index < 0 || index >= static_cast<int>(popups.size()) || !popups[index]) return;
  popup = popups[index];
  // hints is optional and may be shorter than popups, so it needs its own range test.
  if (index < static_cast<int>(hints.size()) && hints[index]) hints[index]->SetActive(false);
  MoveTo(*popup, {.position = Vec3{0, 0, 0}, .time = 0.4f, .ease = Ease::kOutBack, .local = true});
  // The slide takes 0.4 s, so the tool is offered 0.1 s after the popup is in place.
  if (_toolManager) _toolManager->After(0.5f, &HB_Manager::EnableNext);
  if (Object* arteries = object().child(0)) arteries->SetActive(false);
  SoundController_Portrait2D::Do(PortraitSound::PlayPopupWooshSound);
}

void HB_Artery::PopupBack() {
  if (popup)
    MoveTo(*popup,
           {.position = Vec3{0, 1000, 0}, .time = 0.4f, .ease = Ease::kInBack, .local = true});
  if (_popupManager) _popupManager->Run(&HS_PopupManager::CloseHeartBlockPopup);
  SoundController_Portrait2D::Do(PortraitSound::PlayPopupWooshSound);
}

// ---- the tools ----

HB_Manager* HeartBlockTool::block() const { return dynamic_cast<HB_Manager*>(manager()); }

// Looks two levels above the spot for the panel. The result is null if a level or the info is
// missing, and callers then keep the total they had.
const HB_PopupInfo* HeartBlockTool::InfoOf(const Object& target) {
  const Object* panel = target.parent() ? target.parent()->parent() : nullptr;
  return panel ? panel->Get<HB_PopupInfo>() : nullptr;
}

void HeartBlockTool::TrayLook() {
  ChangeImages();
  if (auto* pulse = object().Get<ScaleTween>()) pulse->PlayForward();
}

// Sends the tool to its place in 0.25 s and changes its look on arrival; the Cancel keeps an
// earlier pending change from running as well. With next false the tool leaves without opening
// another.
void HeartBlockTool::HandBack(bool next) {
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.25f, .local = true});
  Cancel(&HeartBlockTool::TrayLook);
  After(0.25f, &HeartBlockTool::TrayLook);
  if (HB_Manager* tray = block()) {
    tray->ToolBack(Ref<Object>(&object()));
    if (next) tray->After(0.1f, &HB_Manager::EnableNext);
  }
}

void HB_Vacumm::Awake() {
  HeartBlockTool::Awake();
  sucker_bulge.Reset(moving_tool->child(1));
}

// Only counts; the clot is taken at the first contact report after the timer has reached zero.
void HB_Vacumm::Update() {
  if (isStartTimer) timer -= engine().time().delta;
}

// Only the tool in the hand sucks: while it sucks a clot it is out of the player's hands.
void HB_Vacumm::OnTriggerStay(Collider& other) {
  if (object().untagged() || other.object().tag() != "VaccumColliderTag") return;
  // The hold has begun: the hands that asked for it go.
  if (!isStartTimer) HideHints();
  isStartTimer = true;
  SetWobble(other.object(), true);
  if (!calledOnce) {
    calledOnce = true;
    SoundController::Do(Sound::PlaySuckSound);
  }
  if (timer > 0) return;
  Object& clot = other.object();
  // The total must be read while the clot still hangs in the panel: after SetParent below, InfoOf
  // would climb the tool's parents instead.
  if (const HB_PopupInfo* info = InfoOf(clot)) total_collisions = info->sucker_coll;
  isStartTimer = false;
  timer = Sucktimer;
  ++collision_no;
  other.set_enabled(false);
  SetWobble(clot, false);
  clot.SetParent(&object());
  clot.SetAsFirstSibling();
  // Without its tag the tool ignores other clots until Suck gives the tag back.
  object().set_tag("Untagged");
  SetImage(clot.child(0), false);
  Run(&HB_Vacumm::Suck, Ref<Object>(&clot));
  SoundController::Do(Sound::PlayTweezerHoldingGerms);
  SoundController::Do(Sound::stopSuckSound);
}

void HB_Vacumm::OnTriggerExit(Collider& other) {
  // A clot must be held without a break: if Sucktimer were 2, leaving after 1.5 s would put the
  // full 2 s back. A timer already at zero is left for OnTriggerStay to act on.
  if (other.object().tag() != "VaccumColliderTag" || timer <= 0) return;
  SetWobble(other.object(), false);
  isStartTimer = false;
  timer = Sucktimer;
  if (!object().untagged()) ShowHints();
}

// The clot shrinks over the first 0.2 s, the bulge grows from 0.1 to 0.4 s and slides away from
// 0.4 to 0.9 s. At 1.0 s its tweens are over, so it can be hidden and put back for the next clot.
Routine HB_Vacumm::Suck(Ref<Object> clot) {
  if (clot) {
    ScaleTo(*clot, {.scale = Vec3{0, 0, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
    MoveTo(*clot,
           {.position = Vec3{-100, 250, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  }
  co_await Seconds(0.1f);
  ScaleTo(*sucker_bulge,
          {.scale = Vec3{1, 1, 1}, .time = 0.3f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.3f);
  MoveTo(*sucker_bulge,
         {.position = Vec3{-8, -800, 0}, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.6f);
  sucker_bulge->local_scale = {0, 0, 0};
  sucker_bulge->local_position = {-8, -100, 0};
  // With a sucker_coll of 3, the first two clots give the tool back to the finger, and the third
  // sends it home and opens the next tool.
  if (collision_no == total_collisions) {
    HandBack(true);
  } else {
    object().set_tag("MoveToolTag");
    ShowHints();
  }
}

void HB_Laser::Awake() {
  HeartBlockTool::Awake();
  if (Object* light = moving_tool->child(0)) beam.Reset(light->Get<Image>());
}

void HB_Laser::Lift() {
  if (object().untagged()) return;
  BeginDrag();
  object().local_scale = {1.4f, 1.4f, 1.4f};
  RotateTo(object(), {.z = 90, .time = 0.25f, .local = true});
}

void HB_Laser::Drop() {
  if (object().untagged()) return;
  EndDrag();
  RotateTo(object(), {.z = 0, .time = 0.25f, .local = true});
}

void HB_Laser::Update() {
  // isCollided switches this countdown and is also the loop condition of Blink, so clearing it
  // ends both.
  if (isCollided) timer -= engine().time().delta;
}

void HB_Laser::OnTriggerStay(Collider& other) {
  if (object().untagged() || other.object().tag() != "LaserColliderTag") return;
  // True only for the first report of a contact, so the blinking and the sound are not started
  // again on every later one.
  if (!isCollided) {
    HideHints();
    isCollided = true;
    Run(&HB_Laser::Blink);
    SoundController::Do(Sound::PlayLaserSound);
  }
  if (timer > 0) return;
  SoundController::Do(Sound::StopLaserSound);
  SoundController::Do(Sound::particlesEffect);
  ++collision_no;
  if (const HB_PopupInfo* info = InfoOf(other.object())) total_collisions = info->laser_coll;
  other.set_enabled(false);
  ScaleTo(other.object(),
          {.scale = Vec3{0, 0, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  isCollided = false;
  // The next plaque needs a full 3 s again.
  timer = 3;
  SetImage(other.object().child(0), false);
  if (total_collisions == collision_no) {
    object().set_tag("Untagged");
    // The plaque shrinks for 0.2 s, so it is gone before LaserBack runs.
    After(0.3f, &HB_Laser::LaserBack);
  } else {
    ShowHints();
  }
}

// The count pauses while the light is off the plaque.
void HB_Laser::OnTriggerExit(Collider& other) {
  if (other.object().tag() != "LaserColliderTag") return;
  // The timer is left as it stands: after 2 of 3 s on the plaque, the next contact needs only 1 s
  // more.
  isCollided = false;
  SoundController::Do(Sound::StopLaserSound);
  if (!object().untagged()) ShowHints();
}

// isCollided is looked at once per 0.2 s round, so the blinking may outlast the contact a little.
// The beam is tested again after each wait because it may have gone meanwhile, and it is left lit
// at the end.
Routine HB_Laser::Blink() {
  while (isCollided && beam) {
    beam->set_enabled(false);
    co_await Seconds(0.1f);
    if (beam) beam->set_enabled(true);
    co_await Seconds(0.1f);
  }
  if (beam) beam->set_enabled(true);
}

void HB_Dropper::Describe(Fields& fields) {
  HeartBlockTool::Describe(fields);
  fields.Optional("tapHint", tapHint);
}

void HB_Dropper::Awake() {
  HeartBlockTool::Awake();
  dropper_pressed.Reset(moving_tool->child(0));
  drop.Reset(moving_tool->child(1));
}

void HB_Dropper::Start() {
  HeartBlockTool::Start();
  _artery.Reset(engine().FindObjectOfType<HB_Artery>());
}

// Only the dropper in the hand lands: sitting on the first spot it cannot take the second.
void HB_Dropper::OnTriggerEnter(Collider& other) {
  if (object().untagged() || other.object().tag() != "DropperColliderTag") return;
  Lock();
  other.set_enabled(false);
  object().SetParent(&other.object());
  MoveTo(object(),
         {.position = Vec3{60, 150, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  // DropperPress asks for this tag on the picture, so landing is what makes the dropper ready for
  // a tap.
  moving_tool->set_tag("MoveToolTag");
  this_collider.Reset(other.object().Get<Image>());
  ++collision_no;
  SetImage(other.object().child(0), false);
  if (tapHint) tapHint->SetActive(true);
}

void HB_Dropper::DropperPress() {
  if (!moving_tool || moving_tool->untagged()) return;
  // Cleared at once, so one landing gives one drop however often the dropper is tapped.
  moving_tool->set_tag("Untagged");
  if (tapHint) tapHint->SetActive(false);
  SetImage(dropper_pressed.get(), true);
  SetImage(moving_tool.get(), false);
  Run(&HB_Dropper::Drip);
  SoundController::Do(Sound::PlayDropperSound);
}

// Only swaps the pictures back; a drip already running goes on.
void HB_Dropper::DropperUnpress() {
  SetImage(dropper_pressed.get(), false);
  SetImage(moving_tool.get(), true);
}

// The drop grows for 0.2 s, falls for 0.2 s and starts to fade at 0.41 s. At 0.61 s the spot
// begins to fade and the dropper goes home, while the drop's own fade still has 0.3 s to run.
Routine HB_Dropper::Drip() {
  ScaleTo(*drop, {.scale = Vec3{1, 1, 1}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.2f);
  MoveTo(*drop, {.y = -150, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.21f);
  FadeTo(*drop, {.alpha = 0, .time = 0.5f, .ease = Ease::kLinear, .include_children = false});
  co_await Seconds(0.2f);
  // The spot's own picture only: the dropper lying on it must not fade with it.
  if (this_collider)
    FadeTo(this_collider->object(),
           {.alpha = 0, .time = 0.5f, .ease = Ease::kLinear, .include_children = false});
  DropperBack();
}

void HB_Dropper::DropperBack() {
  SoundController::Do(Sound::particlesEffect);
  // The dropper hangs on the spot until here; the zero position below is meant in the tray's
  // coordinates, so the parent changes first.
  object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = Vec3{0, 0, 0}, .time = 0.25f, .local = true});
  Cancel(&HB_Dropper::TrayLook);
  After(0.25f, &HB_Dropper::TrayLook);
  // Ready for the next spot: small, in place, and visible again.
  StopTweens(*drop);
  drop->local_scale = {0, 0, 0};
  drop->local_position = {-54, -74, 0};
  if (auto* picture = drop->Get<Image>()) {
    // The fade was stopped part way, so full alpha is put back by hand; a fade still running would
    // lower it again.
    Color c = picture->color();
    c.a = 1;
    picture->set_color(c);
  }
  // The number of spots is fixed at two here, not read from HB_PopupInfo. After the first,
  // collision_no is 1 and the dropper can be dragged again; after the second it leaves the tray
  // and the popup closes 0.5 s later.
  if (collision_no != 2) {
    object().set_tag("MoveToolTag");
    if (auto* box = object().Get<Collider>()) box->set_enabled(true);
    return;
  }
  if (HB_Manager* tray = block()) tray->ToolBack(Ref<Object>(&object()));
  if (_artery) _artery->Invoke("PopupBack", 0.5f);
}

}  // namespace sw
