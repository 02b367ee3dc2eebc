/*
 * Plays the cutting, carrying and squeezing steps of the heart exchange, and the tap-to-mend cards
 * of the repair variant. Scissors and tongs are driven by trigger contacts: a contact takes the
 * tool from the finger, and a coroutine or a delayed call plays the timed step that follows. Two
 * tags decide whether the finger moves a tool, the one on the tool object and the one on its
 * moving_tool picture, so the places that set and clear them have to agree. The cards keep no
 * shared counter and find one another through the engine.
 */
#include "levels/heart/surgery/exchange_tools.h"

#include <string>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/surgery/heart_machine.h"
#include "levels/heart/surgery/heart_props.h"
#include "levels/heart/surgery/popup_manager.h"
#include "levels/tray/move_tool.h"

namespace sw {
namespace {

constexpr const char* kUntagged = "Untagged";

// A null object, or one without an Image, is passed over, so callers can hand in pointers
// unchecked.
void SetImage(Object* object, bool on) {
  if (object)
    if (auto* image = object->Get<Image>()) image->set_enabled(on);
}

void SetCollider(Object* object, bool on) {
  if (object)
    if (auto* box = object->Get<Collider>()) box->set_enabled(on);
}

}  // namespace

// ---- scissors ----

void HS_Scissor::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("scissor1", scissor1);
  fields.Required("scissor2", scissor2);
  fields.Required("heartParent", heartParent);
}

void HS_Scissor::Start() {
  SurgeryTool::Start();
  _heart.Reset(engine().FindObjectOfType<Heart_Animation>());
}

void HS_Scissor::Lift() {
  if (!object().untagged()) BeginDrag();
}

// Between cuts the scissors stay on the heart, and their moving picture is what the finger holds.
void HS_Scissor::Carry() {
  if (!object().untagged() || (moving_tool && !moving_tool->untagged())) FollowPointer(object());
}

void HS_Scissor::Drop() {
  if (!object().untagged()) EndDrag();
}

// The collider that cuts is the moving picture's if it has one, otherwise the tool's own.
// Switching off at contact and on again after a snip both go through this choice, so they act on
// the same collider.
void HS_Scissor::SetTip(bool on) {
  Object* tip = moving_tool && moving_tool->Get<Collider>() ? moving_tool.get() : &object();
  SetCollider(tip, on);
}

void HS_Scissor::OnTriggerEnter(Collider& other) {
  // cutting_ spans the whole snip, so a second vessel touched meanwhile is not counted.
  if (cutting_ || cut >= 4 || other.object().tag() != "ScissorColliderTag") return;
  if (object().untagged() && (!moving_tool || moving_tool->untagged())) return;
  cutting_ = true;
  ++cut;
  Lock();
  if (moving_tool) moving_tool->set_tag(kUntagged);
  SetTip(false);
  other.object().SetAsLastSibling();
  other.set_enabled(false);
  // The slide on to the vessel takes 0.1 s, well before the blades start to move in Cut at 0.5 s.
  Settle(other.object(), object(), {.position = {30, -100, 0}, .time = 0.1f});
  Run(&HS_Scissor::Cut, Ref<Object>(&other.object()));
  SetImage(other.object().child(1), false);
}

Routine HS_Scissor::Cut(Ref<Object> vessel) {
  co_await Seconds(0.5f);
  SoundController_Portrait2D::Do(PortraitSound::PlayScissorCuttingSound);
  // A swing takes 0.2 s each way, so the 0.8 s until the blades are stopped hold two openings and
  // closings, with a snip sound at the start of each.
  RotateTo(*scissor1,
           {.z = -15, .time = 0.2f, .ease = Ease::kLinear, .loop = Loop::kPingPong, .local = true});
  RotateTo(*scissor2,
           {.z = 15, .time = 0.2f, .ease = Ease::kLinear, .loop = Loop::kPingPong, .local = true});
  if (vessel) SetImage(vessel->child(0), true);
  co_await Seconds(0.4f);
  SoundController_Portrait2D::Do(PortraitSound::PlayScissorCuttingSound);
  co_await Seconds(0.4f);
  // A ping-pong loop does not end by itself and may be stopped half way, so the blades are also
  // set straight by hand.
  for (Object* blade : {scissor1.get(), scissor2.get()}) {
    StopTweens(*blade, TweenKind::kRotate);
    blade->local_rotation = {0, 0, 0};
  }
  cutting_ = false;
  // cut was raised at contact: it reads 1, 2 and 3 after the first snips, which give the scissors
  // back to the finger, and 4 after the last, which goes on below.
  if (cut < 4) {
    SetTip(true);
    if (moving_tool) moving_tool->set_tag("MoveToolTag");
    co_return;
  }
  Object* vessels = vessel ? vessel->parent() : nullptr;
  if (vessels) Finish(*vessels, {0, -50, -10});
  Run(&HS_Scissor::ScissorBack);
  if (_heart) _heart->StopHeartBeat();
  if (vessels) vessels->SetParent(heartParent.get());
  PopSelf();
}

// Tool 8 is enabled 0.75 s after the last snip ends, when the scissors have already been told to
// leave the tray.
Routine HS_Scissor::ScissorBack() {
  co_await Seconds(0.5f);
  Home(0.25f, 0.25f);
  co_await Seconds(0.25f);
  LeaveTray();
  tray().EnableTool(8);
}

// ---- tongs ----

void HS_Tongs::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("bad_heart", bad_heart);
  fields.Required("TongMassgeHeartCollider", TongMassgeHeartCollider);
  fields.Method("AfterCollision", &HS_Tongs::AfterCollision);
}

void HS_Tongs::Awake() {
  SurgeryTool::Awake();
  if (moving_tool) tong_inpos.Reset(moving_tool->child(0));
}

void HS_Tongs::Start() {
  SurgeryTool::Start();
  _tray.Reset(engine().FindObjectOfType<HS_Handtray>());
  _heartmachine.Reset(engine().FindObjectOfType<HS_HeartMachine>());
  _heartani.Reset(bad_heart->Get<Heart_Animation>());
}

// Open and closed tongs are two pictures, the moving tool's own and that of its child 0, and one
// is switched off as the other comes on.
void HS_Tongs::Grip(bool closed) {
  SetImage(moving_tool.get(), !closed);
  SetImage(tong_inpos.get(), closed);
}

void HS_Tongs::Lift() {
  if (object().untagged()) return;
  BeginDrag();
  object().local_scale = {-1, 1, 1};  // drawn the other way round
}

// Carrying the heart, the tongs follow the finger through their moving picture.
void HS_Tongs::Carry() {
  if (!object().untagged() || (moving_tool && !moving_tool->untagged())) FollowPointer(object());
}

void HS_Tongs::Drop() {
  if (!object().untagged()) EndDrag();
}

// The name of the touched collider picks the step. Gripping and massaging need the tool's own tag,
// while the tray step needs carrying_, which AfterCollision sets.
void HS_Tongs::OnTriggerEnter(Collider& other) {
  const std::string& name = other.object().name();
  if (name == "TongCollider" && !object().untagged()) {
    // The tongs keep their own collider: they carry the heart on to the tray with it.
    object().set_tag(kUntagged);
    // A picture change or glide still pending from the tray would disturb the grip, so both are
    // stopped before the new pose is set.
    Cancel(&TrayTool::ChangeImages);
    StopTweens(object());
    HideHints();
    other.set_enabled(false);
    Grip(true);
    // The parent changes first because the angle and position below are local to the touched
    // collider.
    object().SetParent(&other.object());
    object().local_scale = {-1, 1, 1};
    RotateTo(object(), {.z = 255, .time = 0.2f, .ease = Ease::kLinear, .local = true});
    MoveTo(object(), {.position = Vec3{-93, 66, 0}, .time = 0.2f, .local = true});
    // The grip takes 0.2 s, so at 0.25 s the tongs lie still and can take the heart.
    After(0.25f, &HS_Tongs::AfterCollision);
    if (_tray) _tray->Run(&HS_Handtray::BringTray, 0.5f);
  } else if (name == "Handtray" && carrying_) {
    // Only tongs that carry the heart have something to lay on the tray.
    carrying_ = false;
    // The tool's own tag went at the grip, so clearing the picture's tag is what stops Carry here.
    moving_tool->set_tag(kUntagged);
    SetCollider(&object(), false);
    other.set_enabled(false);
    StopTweens(object());
    object().SetParent(&other.object());
    Run(&HS_Tongs::PutOnTray);
    SoundController_Portrait2D::Do(PortraitSound::PlayMetalSound);
  } else if (name == "TongMassageCollider" && !object().untagged()) {
    Lock();
    other.set_enabled(false);
    object().SetParent(&other.object());
    Grip(true);
    RotateTo(object(), {.z = 260, .time = 0.2f, .ease = Ease::kLinear, .local = true});
    MoveTo(object(),
           {.position = Vec3{-102, 97, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
    Run(&HS_Tongs::Massage, Ref<Object>(&other.object()));
  }
}

// Makes the heart a child of the tongs, so it moves with them. The tool itself stays untagged:
// Drop does nothing, and the picture's tag alone lets Carry follow the finger.
void HS_Tongs::AfterCollision() {
  bad_heart->SetParent(&object());
  bad_heart->SetAsFirstSibling();
  // These values undo the pose of the tongs, which are mirrored in x and turned by 255. The mirror
  // makes the heart's 75 count as -75, leaving 180, and the x and y mirrors together are another
  // half turn, so the heart stays upright.
  bad_heart->local_scale = {1, -1, 1};
  bad_heart->local_rotation = {0, 0, 75};
  moving_tool->set_tag("MoveToolTag");
  carrying_ = true;
}

// Counted from the touch, the tongs settle from 0.1 to 0.6 s, the heart is handed over at 3.1 s
// and the massage spot opens at 8.1 s.
Routine HS_Tongs::PutOnTray() {
  co_await Seconds(0.1f);
  RotateTo(object(), {.z = 340, .time = 0.5f, .local = true});
  MoveTo(object(), {.position = Vec3{-80, 70, 0}, .time = 0.5f, .local = true});
  ScaleTo(object(), {.scale = Vec3{-0.7f, 0.7f, 0.7f}, .time = 0.5f, .local = true});
  if (_tray) _tray->Run(&HS_Handtray::TrayBack, 0.3f);
  if (_heartmachine) _heartmachine->Run(&HS_HeartMachine::BringMachine, 1.f);
  co_await Seconds(3);
  // The heart must change parents before the tongs do, or it would travel to the bottom tray with
  // them.
  if (Object* tray = object().parent()) {
    bad_heart->SetParent(tray);
    bad_heart->SetAsFirstSibling();
  }
  StopTweens(object());
  object().SetParent(bottom_tray.get());
  object().local_position = {-500, 0, 0};
  object().local_scale = {1, 1, 1};
  object().local_rotation = {0, 0, 0};
  Grip(false);
  ChangeImages();
  co_await Seconds(5);
  if (TongMassgeHeartCollider) TongMassgeHeartCollider->set_enabled(true);
  SetCollider(&object(), true);
}

// Squeezes for 3 s, starts the beat and lets it run for 2 s before the spot is finished. Tool 5
// follows 1 s after TongBack starts, whose two slides are over by 0.31 + 0.3 = 0.61 s.
Routine HS_Tongs::Massage(Ref<Object> target) {
  if (tong_inpos)
    if (auto* squeeze = tong_inpos->Get<ScaleTween>()) squeeze->PlayForward();
  co_await Seconds(3);
  if (_heartani) _heartani->StartHeartBeat();
  SoundController_Portrait2D::Do(PortraitSound::PlayHeartBeat);
  if (tong_inpos)
    if (auto* squeeze = tong_inpos->Get<ScaleTween>()) squeeze->set_enabled(false);
  co_await Seconds(2);
  if (target) Finish(*target, {0, 0, -10});
  Run(&HS_Tongs::TongBack);
  co_await Seconds(1);
  tray().EnableTool(5);
}

// Nothing is awaited: the tweens are all queued at once, and co_return alone makes this a
// coroutine. The picture change and the slide out are held back 0.31 s to let the 0.3 s return
// finish.
Routine HS_Tongs::TongBack() {
  object().SetParent(bottom_tray.get());
  Grip(false);
  MoveTo(object(), {.position = returnPosition, .time = 0.3f, .local = true});
  RotateTo(object(), {.z = 0, .time = 0.3f, .local = true});
  MoveTo(*moving_tool, {.position = Vec3{0, 0, 0}, .time = 0.3f, .local = true});
  RotateTo(*moving_tool, {.z = 0, .time = 0.3f, .local = true});
  After(0.31f, &TrayTool::ChangeImages);
  MoveTo(object(), {.position = Vec3{500, 0, 0},
                    .time = 0.3f,
                    .delay = 0.31f,
                    .ease = Ease::kInBack,
                    .local = true});
  co_return;
}

// ---- the repair cards ----

void HS_RepairCard::Describe(Fields& fields) {
  fields.Required("mended", mended);
  fields.Optional("hint", hint);
  fields.Optional("healed", healed);
  fields.Method("Mend", &HS_RepairCard::Mend);
}

void HS_RepairCard::Mend() {
  if (tapped_) return;
  // Set before Next() runs, so this card is not found again and a second tap on it does nothing.
  tapped_ = true;
  if (hint) hint->SetActive(false);
  mended->SetActive(true);
  SoundController_Portrait2D::Do(PortraitSound::PlayStitchesSound);
  HS_RepairCard* next = Next();
  if (!next) {
    Run(&HS_RepairCard::Done);
  } else if (next->hint) {
    next->hint->SetActive(true);
  }
}

// The cards lie on one another in tree order, so the last found is the one on top.
HS_RepairCard* HS_RepairCard::Next() const {
  // With cards A, B and C found in that order the result is C, then B once C is tapped, and null
  // when none is left, which Mend takes as the end.
  HS_RepairCard* top = nullptr;
  for (HS_RepairCard* card : engine().FindObjectsOfType<HS_RepairCard>())
    if (!card->tapped_) top = card;
  return top;
}

// The heart smiles a moment with its three patches, then goes back to the operation.
Routine HS_RepairCard::Done() {
  for (HS_RepairCard* card : engine().FindObjectsOfType<HS_RepairCard>())
    if (card->healed) card->healed->SetActive(true);
  co_await Seconds(1.2f);
  if (auto* manager = engine().FindObjectOfType<HS_PopupManager>())
    manager->Run(&HS_PopupManager::CloseHeartRepair);
}

}  // namespace sw
