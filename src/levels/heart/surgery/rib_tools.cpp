/*
 * Takes the chest from closed ribs to an open wound and back. Eleven cuts with the pliers release
 * the rib cage, which gets its drag tag from PlierBack; the cage then lands on the hand tray or
 * back in its place, and each landing enables a different slot. The spreader widens the opening in
 * five cranked steps and later undoes them; a second spreader class does the same on a timer. Tags
 * act as locks, taken away at the start of a step so that input cannot repeat it.
 */
#include "levels/heart/surgery/rib_tools.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/surgery/heart_props.h"
#include "levels/tray/move_tool.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

constexpr const char* kUntagged = "Untagged";

void SetImage(Object* object, bool on) {
  if (object)
    if (auto* image = object->Get<Image>()) image->set_enabled(on);
}

void SetCollider(Object* object, bool on) {
  if (object)
    if (auto* box = object->Get<Collider>()) box->set_enabled(on);
}

void Widen(Image* image, float by) {
  if (image) image->object().EnsureRect().size_delta.x += by;
}

}  // namespace

// ---- pliers ----

void HS_Pliers::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("plier1", plier1);
  fields.Required("plier2", plier2);
  fields.Required("skeleton", skeleton);
}

void HS_Pliers::Lift() {
  if (!object().untagged()) BeginDrag();
}

// Between cuts the pliers stay locked and their moving picture is what the finger holds.
void HS_Pliers::Carry() {
  if (!object().untagged() || (moving_tool && !moving_tool->untagged())) FollowPointer(object());
}

void HS_Pliers::Drop() {
  // Once the first cut has locked the pliers, letting go does nothing: they stay where they are
  // until the finger moves them on.
  if (!object().untagged()) EndDrag();
}

// Takes one cut point. The pliers must be free through one of two tags: their own before the first
// cut, the moving picture's between later ones. Both are then locked, and the tip and the point's
// collider are switched off, so a point counts a single time. PlierAnimation gives the picture's
// tag and the tip back.
void HS_Pliers::OnTriggerEnter(Collider& other) {
  if (cutting_ || collision >= 11 || other.object().tag() != "PlierColliderTag") return;
  if (object().untagged() && (!moving_tool || moving_tool->untagged())) return;
  cutting_ = true;
  ++collision;
  Lock();
  if (moving_tool) moving_tool->set_tag(kUntagged);
  SetTip(false);
  other.set_enabled(false);
  Settle(other.object(), object(), {.position = {0, -100, 0}, .time = 0.1f});
  Run(&HS_Pliers::PlierAnimation, Ref<Object>(&other.object()));
  SetImage(other.object().child(1), false);
}

// Makes two snips. The jaws swing 0.2 s each way, so a snip lasts 0.4 s and the second sound falls
// on the second snip. With the 0.3 s lead, which covers the 0.1 s landing, a cut takes 1.1 s.
Routine HS_Pliers::PlierAnimation(Ref<Object> point) {
  co_await Seconds(0.3f);
  if (point) point->SetAsLastSibling();
  SoundController_Portrait2D::Do(PortraitSound::PlayPlierCutSound);
  RotateTo(*plier1,
           {.z = -17, .time = 0.2f, .ease = Ease::kLinear, .loop = Loop::kPingPong, .local = true});
  RotateTo(*plier2,
           {.z = 17, .time = 0.2f, .ease = Ease::kLinear, .loop = Loop::kPingPong, .local = true});
  if (point && point->child(0)) point->child(0)->SetActive(true);
  co_await Seconds(0.4f);
  SoundController_Portrait2D::Do(PortraitSound::PlayPlierCutSound);
  co_await Seconds(0.4f);
  for (Object* jaw : {plier1.get(), plier2.get()}) {
    StopTweens(*jaw, TweenKind::kRotate);
    // Stopping a ping-pong turn can leave a jaw at an angle, so both are set straight for the next
    // cut.
    jaw->local_rotation = {0, 0, 0};
  }
  cutting_ = false;
  // Cuts 1 to 10 free the picture for the next point. After the eleventh it stays untagged, so the
  // finger cannot pull the pliers along on their way home.
  if (collision < 11) {
    if (moving_tool) moving_tool->set_tag("MovingToolsTag");
    SetTip(true);
    co_return;
  }
  pColliderParent.Reset(point ? point->parent() : nullptr);
  if (pColliderParent) Finish(*pColliderParent, {0, -100, -10});
  Run(&HS_Pliers::PlierBack);
}

Routine HS_Pliers::PlierBack() {
  co_await Seconds(0.5f);
  Home(0.25f, 0.25f);
  // This tag is what lets HS_Skeleton::BeginDrag pick the cage up.
  skeleton->set_tag("MoveToolTag");
  if (pColliderParent) skeleton->SetParent(pColliderParent.get());
  if (Object* shine = skeleton->child(0)) shine->SetActive(true);
  if (auto* tray = engine().FindObjectOfType<HS_Handtray>())
    tray->Run(&HS_Handtray::BringTray, 0.5f);
  co_await Seconds(0.26f);
  MoveTo(object(),
         {.position = Vec3{500, 0, 0}, .time = 0.3f, .ease = Ease::kInBack, .local = true});
}

// The jaws' tip meets the cut points: on the moving picture when there is one.
void HS_Pliers::SetTip(bool on) {
  Object* tip = moving_tool && moving_tool->Get<Collider>() ? moving_tool.get() : &object();
  SetCollider(tip, on);
}

// ---- rib cage ----

void HS_Skeleton::Describe(Fields& fields) {
  fields.Optional("plier_colliders", plier_colliders);
  fields.Optional("dragHint", dragHint);
  fields.Optional("plateHint", plateHint);
  fields.Method("HideSkeletonOnTray", &HS_Skeleton::HideSkeletonOnTray);
}

void HS_Skeleton::Start() {
  _tray.Reset(engine().FindObjectOfType<HS_Handtray>());
  _manager.Reset(engine().FindObjectOfType<HS_Tools>());
}

// Remembers the cage's place and turn so that EndDrag can restore them after a miss, then turns it
// upright. myCount stays 0 until the cage has landed on the tray; the plate hint and the snipped
// ends are handled only on that first trip.
void HS_Skeleton::BeginDrag() {
  if (!object().untagged()) {
    StopTweens(object());
    returnPosition = object().local_position;
    returnRotation = object().local_rotation.z;
    RotateTo(object(), {.z = 0, .time = 0.25f, .local = true});
    canMove = true;
    held_ = true;
    // The snipped ends go with the cage: lifted off its place, they leave the chest.
    if (myCount == 0) {
      // A drop shows the ends again after 0.25 s. If the cage is picked up sooner, that pending
      // call would show them in mid-drag, so it is cancelled first.
      Cancel(&HS_Skeleton::ShowCuts);
      ShowCuts(false);
    }
  }
  if (dragHint) dragHint->SetActive(false);
  if (plateHint && myCount == 0) plateHint->SetActive(true);
}

void HS_Skeleton::Drag() {
  if (!object().untagged() && canMove) FollowPointer(object());
}

void HS_Skeleton::EndDrag() {
  held_ = false;
  // A landing has already removed the tag, and its own glide must not be replaced by the way back.
  if (object().untagged()) return;
  RotateTo(object(), {.z = returnRotation, .time = 0.25f, .local = true});
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  if (plateHint) plateHint->SetActive(false);
  if (myCount == 0) After(0.25f, &HS_Skeleton::ShowCuts, true);
}

// Only the rib cage in the player's hand lands: the tray that brings it back over the chest does
// not put it in place by itself. A rib cage taken up where it already touches its place lands
// there too.
void HS_Skeleton::OnTriggerStay(Collider& other) { OnTriggerEnter(other); }

// Lands the cage on the tray or in the chest, told apart by the name of the object touched.
// Clearing the tag and held_ makes the landing happen once, although OnTriggerStay calls here too.
// The cage becomes a child of what it touched, so its target is local to that object: 0.75 size at
// 295 degrees on the tray, full size and upright in the chest.
void HS_Skeleton::OnTriggerEnter(Collider& other) {
  if (object().untagged() || !held_) return;
  const std::string& name = other.object().name();
  const bool to_tray = name == "Handtray";
  if (!to_tray && name != "SkeletonCut") return;
  object().set_tag(kUntagged);
  held_ = false;
  SetCollider(&object(), false);
  StopTweens(object());
  object().SetParent(&other.object());
  const Vec3 place = to_tray ? Vec3{-45, 164, 0} : Vec3{-3, -5, 0};
  const float size = to_tray ? 0.75f : 1.f;
  ScaleTo(object(), {.scale = Vec3{size, size, size}, .time = 0.6f, .local = true});
  MoveTo(object(), {.position = place, .time = 0.6f, .local = true});
  RotateTo(object(), {.z = to_tray ? 295.f : 0.f, .time = 0.6f, .local = true});
  if (to_tray) {
    if (plateHint) plateHint->SetActive(false);
    ++myCount;
    if (auto* tray = other.object().Get<HS_Handtray>()) _tray.Reset(tray);
    if (_tray) _tray->Run(&HS_Handtray::TrayBack, 0.7f);
    After(5, &HS_Skeleton::HideSkeletonOnTray);
    Cancel(&HS_Skeleton::ShowCuts);
    ShowCuts(false);
    SoundController_Portrait2D::Do(PortraitSound::PlayMetalSound);
    // Slot 5 follows the cage's removal and slot 10 its return, each after the 0.8 s wait in
    // NextTool, which outlasts the 0.6 s landing.
    Run(&HS_Skeleton::NextTool, 5);
  } else {
    other.set_enabled(false);
    if (_tray) _tray->Run(&HS_Handtray::TrayBack, 0.5f);
    Run(&HS_Skeleton::NextTool, 10);
    After(0.6f, &HS_Skeleton::ShowCuts, true);
  }
}

void HS_Skeleton::HideSkeletonOnTray() { object().SetActive(false); }

// The snipped ends show only where the cage lies in place. Once snipped, the cage itself hangs
// under the cut points: only the points are hidden.
void HS_Skeleton::ShowCuts(bool on) {
  if (!plier_colliders) return;
  for (const auto& cut : plier_colliders->children())
    if (cut->tag() == "PlierColliderTag") cut->SetActive(on);
}

Routine HS_Skeleton::NextTool(int slot) {
  co_await Seconds(0.8f);
  if (_manager) _manager->EnableTool(slot);
}

// ---- rib spreader ----

void HS_Strecher::Describe(Fields& fields) {
  SurgeryTool::Describe(fields);
  fields.Required("yellowheart_img", yellowheart_img);
  fields.Required("openwound_img", openwound_img);
  fields.Optional("handle_hint", handle_hint);
  fields.Optional("skin", skin);
  fields.Method("OpenStrecher", &HS_Strecher::OpenStrecher);
}

void HS_Strecher::Awake() {
  SurgeryTool::Awake();
  // The parts are found by order: the picture needs two children, and the first of them needs the
  // handle as its own first child.
  body.Reset(moving_tool->child(0));
  side.Reset(moving_tool->child(1));
  handle.Reset(body->child(0));
}

void HS_Strecher::OnLanded(Collider& target) {
  target.set_enabled(false);
  Settle(target.object(), object(), {.position = {-120, 86, 0}, .time = 0.2f});
  ArmHandle();
}

void HS_Strecher::ArmHandle() {
  handle->set_tag("ClickToolTag");
  if (handle_hint) handle_hint->SetActive(true);
}

// One tap is one step: the handle is locked here, and the routine unlocks it after 0.2 s unless
// this was the fifth tap. isStrecherOpen chooses the direction.
void HS_Strecher::OpenStrecher() {
  if (handle->untagged()) return;
  ++strecher_click;
  handle->set_tag(kUntagged);
  if (isStrecherOpen)
    Run(&HS_Strecher::StrecherCloseAnimation);
  else
    Run(&HS_Strecher::StrecherAnimation);
}

// Moves the arms 31 each in opposite directions and resizes both pictures. Five steps give 155 an
// arm, 603 for the wound and 384 for the yellow heart; five with -1 take that away again. Targets
// start from the present position, so the callers' 0.2 s wait must outlast the 0.1 s glide.
void HS_Strecher::Crank(float way) {
  MoveTo(*body,
         {.position = body->local_position + Vec3{31 * way, 0, 0}, .time = 0.1f, .local = true});
  MoveTo(*side,
         {.position = side->local_position - Vec3{31 * way, 0, 0}, .time = 0.1f, .local = true});
  Widen(openwound_img.get(), 120.6f * way);
  Widen(yellowheart_img.get(), 76.8f * way);
}

Routine HS_Strecher::StrecherAnimation() {
  Crank(1);
  co_await Seconds(0.2f);
  if (strecher_click == 5) {
    tray().EnableTool(5);
    // The count restarts for the five closing taps, and the handle stays locked until ArmHandle is
    // called again.
    strecher_click = 0;
    isStrecherOpen = true;
    if (handle_hint) handle_hint->SetActive(false);
  } else {
    handle->set_tag("ClickToolTag");
  }
}

Routine HS_Strecher::StrecherCloseAnimation() {
  Crank(-1);
  co_await Seconds(0.2f);
  if (strecher_click != 5) {
    handle->set_tag("ClickToolTag");
    co_return;
  }
  if (handle_hint) handle_hint->SetActive(false);
  if (skin) skin->SetActive(true);
  MoveTo(object(),
         {.y = object().local_position.y - 50, .time = 0.1f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.11f);
  MoveTo(object(), {.x = 800, .time = 0.3f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.3f);
  tray().EnableTool(11);
}

// ---- the spreader that works by itself ----

void HS_StrecherCollision::Describe(Fields& fields) {
  fields.Method("StrecherAnimation", &HS_StrecherCollision::StrecherAnimation);
  fields.Method("CloseStrecher", &HS_StrecherCollision::CloseStrecher);
  fields.Required("s_left", s_left);
  fields.Required("s_right", s_right);
  fields.Optional("yellowheart_img", yellowheart_img);
  fields.Optional("openwound_img", openwound_img);
}

// The parent has to be read here, because OnTriggerEnter later moves the object under another one.
void HS_StrecherCollision::Awake() { tray_strecher.Reset(object().parent()); }

void HS_StrecherCollision::Start() { _manager.Reset(engine().FindObjectOfType<HS_Tools>()); }

void HS_StrecherCollision::OnTriggerEnter(Collider& other) {
  if (other.object().name() != "StrecherCollider" || object().name() != "tray_strecher") return;
  if (object().untagged()) return;
  object().set_tag(kUntagged);
  object().SetParent(&other.object());
  SetCollider(&object(), false);
  other.set_enabled(false);
}

void HS_StrecherCollision::Widen(float way) {
  MoveTo(*s_left,
         {.position = s_left->local_position - Vec3{34 * way, 0, 0}, .time = 0.1f, .local = true});
  MoveTo(*s_right,
         {.position = s_right->local_position + Vec3{34 * way, 0, 0}, .time = 0.1f, .local = true});
  // The sw:: is needed: inside the class the plain name finds the member Widen, which takes one
  // argument.
  sw::Widen(openwound_img.get(), 120.6f * way);
  sw::Widen(yellowheart_img.get(), 76.8f * way);
}

// Five steps of 34 an arm, 0.5 s apart, reach 170 after 2.5 s. Each 0.1 s glide ends before the
// next step reads the position.
Routine HS_StrecherCollision::StrecherAnimation() {
  for (int step = 0; step < 5; ++step) {
    co_await Seconds(0.5f);
    Widen(1);
  }
  if (_manager) _manager->EnableTool(5);
  if (tray_strecher)
    MoveTo(*tray_strecher, {.position = Vec3{500, 0, 0},
                            .time = 0.25f,
                            .delay = 0.26f,
                            .ease = Ease::kInBack,
                            .local = true});
}

// Undoes the five steps after a 1 s pause, hides both pictures at 3.5 s and then sends the arms
// off to the sides. Slot 11 is enabled 0.25 s into their 0.5 s slide, before they have come to
// rest.
Routine HS_StrecherCollision::CloseStrecher() {
  co_await Seconds(1);
  for (int step = 0; step < 5; ++step) {
    co_await Seconds(0.5f);
    Widen(-1);
  }
  if (yellowheart_img) yellowheart_img->set_enabled(false);
  if (openwound_img) openwound_img->set_enabled(false);
  SoundController::Do(Sound::particlesEffect);
  co_await Seconds(0.5f);
  MoveTo(*s_left, {.x = -916, .time = 0.5f, .local = true});
  MoveTo(*s_right, {.x = 950, .time = 0.5f, .local = true});
  co_await Seconds(0.25f);
  if (_manager) _manager->EnableTool(11);
}

}  // namespace sw
