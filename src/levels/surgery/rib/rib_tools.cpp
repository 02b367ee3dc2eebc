/*
 * Carries the rib operation from folding the tissue away to the closing bandage. The tools share a
 * pattern: a trigger contact is matched against named or tagged spots, the spot is used up, a
 * routine or delayed call plays the action, and the tool is then handed back or armed for its next
 * spot. Progress lives in small counters and flags on the tools, and object tags decide whether a
 * press or contact counts. Waits are matched by hand to the tween times beside them, so a changed
 * duration usually needs its wait changed too.
 */
#include "levels/surgery/rib/rib_tools.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "engine/view.h"
#include "levels/surgery/tools/forceps.h"
#include "levels/surgery/tools/tool_parts.h"
#include "levels/surgery/tray_manager.h"
#include "levels/surgery/zoom_manager.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

using tool_parts::SetImage;
using tool_parts::SetTween;

// The stick's trigger sits on its working end.
void SetBox(Object& object, bool enabled) {
  // Without a child named Tip the object's own box is switched, and an object that has no box is
  // left as it is.
  Object* tip = object.FindChild("Tip");
  if (auto* box = (tip ? tip : &object)->Get<BoxCollider>()) box->set_enabled(enabled);
}

// The two tags work as a switch: StickDrag and StartMachine return at once on an untagged object.
// G2_D_Tweezer::following() in the header compares with the same text written out, so the two must
// change together.
constexpr const char* kArmed = "MoveToolTag";
const std::string kLocked(Object::kUntagged);
// Degrees the pouring bottle's picture turns beyond the bottle's landing angle.
constexpr float kPourTilt = 75;

}  // namespace

// ---- tissue stick ----

void G2_D_Stick::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("stick_inpos", stick_inpos);
  fields.Required("hint_1", hint_1);
  fields.Required("hint_top", hint_top);
  fields.Required("hint_bottom", hint_bottom);
  // dragHint may be absent, so its uses are guarded by a test; the four required references are
  // used without one.
  fields.Optional("dragHint", dragHint);
  fields.Method("StickBack", &G2_D_Stick::StickBack);
}

void G2_D_Stick::OnLifted() {
  // Taken again while it still shows its landed picture: it is the plain stick in the hand.
  OnImagesBack();
  // tissueRemoved picks the hints: before both flaps are off only hint_1 shows, and afterwards
  // only the top and bottom pair.
  hint_top->SetActive(tissueRemoved);
  hint_bottom->SetActive(tissueRemoved);
  hint_1->SetActive(!tissueRemoved);
  if (dragHint) dragHint->SetActive(false);
}

void G2_D_Stick::OnPutBack() {
  hint_1->SetActive(false);
  hint_top->SetActive(false);
  hint_bottom->SetActive(false);
}

// Brings back the plain stick picture. The scale is reset because a landing on a mirrored spot
// leaves it at -1 in x, and the stick would otherwise stay flipped in the hand.
void G2_D_Stick::OnImagesBack() {
  stick_inpos->SetActive(false);
  SetImage(moving_tool.get(), true);
  moving_tool->local_scale = {1, 1, 1};
}

void G2_D_Stick::OnTriggerEnter(Collider& other) {
  struct Spot {
    const char* name;
    Vec3 pose;
    bool mirrored;
  };
  // The pose is the landing position on the spot. Mirrored spots flip the picture in x, so one
  // drawing serves pulls to either side: tissueColl_top is later pulled towards negative x and
  // stays as drawn, while tissueColl_bottom goes the other way and is flipped.
  static constexpr Spot kSpots[] = {{"tissueColl_top", {-40, 170, 0}, false},
                                    {"tissueColl_bottom", {25, 170, 0}, true},
                                    {"tissueBack_top", {45, 170, 0}, true},
                                    {"tissueBack_bottom", {-60, 170, 0}, false}};
  // One contact uses one spot: the first match ends the method, and a collider that matches none
  // of the four names changes nothing.
  for (const Spot& spot : kSpots) {
    if (!Touches(other, spot.name)) continue;
    other.set_enabled(false);
    SetOwnCollider(false);
    LandOn(other.object(), {.position = spot.pose, .time = 0.2f});
    if (spot.mirrored) moving_tool->local_scale = {-1, 1, 1};
    stick_inpos->SetActive(true);
    SetImage(moving_tool.get(), false);
    // StickDrag takes the tag off with each pull, so the landed picture has to be armed again at
    // every landing.
    stick_inpos->set_tag(kArmed);
    OnPutBack();
    // Only the two tissueBack spots have their child picture hidden here; the tissueColl spots
    // keep theirs.
    if (std::string_view(spot.name).starts_with("tissueBack"))
      SetImage(other.object().child(0), false);
    SoundController::Do(Sound::PlayCollisionSound);
    if (dragHint) dragHint->SetActive(true);
    return;
  }
}

void G2_D_Stick::StickBack() {
  // After a landing the spot is the stick's parent, so it has to be read before the stick is moved
  // under the tray.
  if (Object* spot = object().parent()) Finish(*spot, {0, 0, 0});
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  // The delay equals the 0.25 s slide, so the pictures change as the stick arrives and not on the
  // way.
  After(0.25f, &CanvasTool::ChangeImages);
}

void G2_D_StickAnimation::Describe(Fields& fields) {
  fields.Required("tissue_upper", tissue_upper);
  fields.Required("tissue_lower", tissue_lower);
  fields.Required("stick_parent", stick_parent);
  fields.Required("tissueBackColls", tissueBackColls);
  fields.Required("hint", hint);
  fields.Method("StickDrag", &G2_D_StickAnimation::StickDrag);
  fields.Method("CheckTissueRemove", &G2_D_StickAnimation::CheckTissueRemove);
  fields.Method("CheckTissueBack", &G2_D_StickAnimation::CheckTissueBack);
}

void G2_D_StickAnimation::Start() {
  // All three references come from lookups that may find nothing. StickDrag tests the stick
  // script, and CheckTissueBack tests the forceps and the manager before using them.
  _stickScript.Reset(stick_parent->Get<G2_D_Stick>());
  _forcep.Reset(engine().FindObjectOfType<G2_D_ForcepCollision>());
  _surgeryManager.Reset(engine().FindObjectOfType<RibSugery_Manager>());
}

// Turns one pull on the landed stick into a flap movement. The spot is known from the name of the
// stick's parent, which the landing set, so a stick that has no parent or lies elsewhere, such as
// in the tray, moves nothing.
void G2_D_StickAnimation::StickDrag() {
  if (object().untagged() || !_stickScript) return;
  Object* coll = stick_parent->parent();
  if (!coll) return;
  if (_stickScript->dragHint) _stickScript->dragHint->SetActive(false);
  struct Pull {
    const char* name;
    float time;
    bool G2_D_StickAnimation::*flag;
    Vec3 stick_to;
    bool upper;
    float flap_x;
    void (G2_D_StickAnimation::*check)();
  };
  // Each row holds all that differs between the four pulls. With tissueColl_top, for example, the
  // stick slides to x -220 and the upper flap to x -265, both in 0.3 s; isTopRemoved is set at
  // once, and CheckTissueRemove runs after 0.5 s.
  static constexpr Pull kPulls[] = {{"tissueColl_top",
                                     0.3f,
                                     &G2_D_StickAnimation::isTopRemoved,
                                     {-220, 170, 0},
                                     true,
                                     -265,
                                     &G2_D_StickAnimation::CheckTissueRemove},
                                    {"tissueColl_bottom",
                                     0.5f,
                                     &G2_D_StickAnimation::isBottomRemoved,
                                     {225, 170, 0},
                                     false,
                                     325,
                                     &G2_D_StickAnimation::CheckTissueRemove},
                                    {"tissueBack_bottom",
                                     0.5f,
                                     &G2_D_StickAnimation::isBottomBack,
                                     {-270, 170, 0},
                                     false,
                                     98,
                                     &G2_D_StickAnimation::CheckTissueBack},
                                    {"tissueBack_top",
                                     0.5f,
                                     &G2_D_StickAnimation::isTopBack,
                                     {270, 170, 0},
                                     true,
                                     -33,
                                     &G2_D_StickAnimation::CheckTissueBack}};
  for (const Pull& pull : kPulls) {
    if (coll->name() != pull.name) continue;
    // Locked before anything moves, so further drag events from the same pull stop at the untagged
    // test and the flap is moved once.
    object().set_tag(kLocked);
    this->*pull.flag = true;
    Object& flap = pull.upper ? *tissue_upper : *tissue_lower;
    MoveTo(*stick_parent, {.position = pull.stick_to, .time = pull.time, .local = true});
    // The table gives only x. The flap keeps its own height, and its depth is set to 0.
    Vec3 to = flap.local_position;
    to.x = pull.flap_x;
    to.z = 0;
    MoveTo(flap, {.position = to, .time = pull.time, .local = true});
    // The check and the stick's return both wait 0.5 s, the longest pull time in the table, so
    // neither comes before a slide has ended.
    After(0.5f, pull.check);
    _stickScript->After(0.5f, &G2_D_Stick::StickBack);
    SoundController::Do(Sound::PlayRemoveVeins);
    return;
  }
}

// Readies the stick for the other flap when only one of a pair is done. The box has to come back
// on because the landing switched the stick's collider off.
void G2_D_StickAnimation::RearmStick() {
  stick_parent->set_tag(kArmed);
  SetBox(*stick_parent, true);
}

// Runs after each outward pull. The two flags are never cleared, so the flaps may be folded in
// either order; the second one hands the stick back, shows the return spots and sets
// tissueRemoved, which changes the hints on the next lift.
void G2_D_StickAnimation::CheckTissueRemove() {
  if (!isTopRemoved || !isBottomRemoved) return RearmStick();
  _stickScript->HandBack(0.8f);
  tissueBackColls->SetActive(true);
  SetImage(hint.get(), false);
  _stickScript->tissueRemoved = true;
}

// The counterpart for folding back, with its own pair of flags. When both flaps lie in place the
// manager is told to switch, the stick is handed back, and the forceps start their own return
// routine.
void G2_D_StickAnimation::CheckTissueBack() {
  if (!isTopBack || !isBottomBack) return RearmStick();
  if (_surgeryManager) _surgeryManager->SwitchToCharScene();
  _stickScript->HandBack(0.8f);
  if (_forcep) _forcep->Run(&G2_D_ForcepCollision::StrecherBack);
}

// ---- bone grinder ----

void G2_D_Grinder::Describe(Fields& fields) {
  BoneGrinder::Describe(fields);
  fields.Method("GrinderBack", &G2_D_Grinder::GrinderBack);
}

void G2_D_Grinder::OnTriggerEnter(Collider& other) {
  const bool left = Touches(other, "grinderColl_left");
  if (!left && !Touches(other, "grinderColl_right")) return;
  other.set_enabled(false);
  // Past the test above, a contact that is not left can only be the right spot, so the second
  // position needs no check of its own.
  LandOn(other.object(), {.position = left ? Vec3{-75, -25, 0} : Vec3{-48, -30, 0},
                          .time = 0.2f,
                          .ease = Ease::kLinear});
  StartSpinning();
  Run(&G2_D_Grinder::GrinderAnimation);
  boneParticles->Play();
  // Counted at contact and not at the end of the cut, so GrinderBack already sees the current cut
  // in the number.
  ++collision_no;
  SetImage(other.object().child(0), false);
}

Routine G2_D_Grinder::GrinderAnimation() {
  co_await Seconds(1);
  SoundController::Do(Sound::PlaySawCutting);
  // Read after the one-second wait, when the 0.2 s landing is over; read earlier, it would give a
  // point on the way. The cut then runs 115 units down, so a local y of -25 would end at -140.
  const Vec3 at = object().local_position;
  MoveTo(
      object(),
      {.position = Vec3{at.x, at.y - 115, 0}, .time = 0.6f, .ease = Ease::kLinear, .local = true});
  // A hundredth of a second longer than the 0.6 s movement, so the spinning and the particles stop
  // only once the cut has reached its end.
  co_await Seconds(0.61f);
  StopSpinning();
  boneParticles->Stop();
  SoundController::Do(Sound::StopSawCutting);
  After(0.5f, &G2_D_Grinder::GrinderBack);
}

void G2_D_Grinder::GrinderBack() {
  // The parent is kept first because the next step puts the grinder under the tray, and Finish at
  // the end still needs the spot.
  Object* place = object().parent();
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  RotateTo(object(), {.z = 0, .time = 0.25f, .local = true});
  After(0.25f, &CanvasTool::ChangeImages);
  if (collision_no >= 2) {
    HandBack(0.3f);
  } else {
    // The second cut follows at once, with no trip of the tray.
    object().set_tag(kArmed);
  }
  if (place) Finish(*place, {0, 0, 0});
}

// ---- tweezers ----

void G2_D_Tweezer::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("bone", bone);
  fields.Required("hand_tray", hand_tray);
  fields.Method("ChangeTag", &G2_D_Tweezer::ChangeTag);
  fields.Method("TweezerBack", &G2_D_Tweezer::TweezerBack);
}

void G2_D_Tweezer::Start() {
  CanvasTool::Start();
  if (moving_tool) tweezer_closed.Reset(moving_tool->child(0));
  // A stand-by value: the pick-up replaces it with the bone's former parent, so Finish at the dish
  // is given the place the piece came from.
  forParticles.Reset(&object());
}

void G2_D_Tweezer::OnTriggerEnter(Collider& other) {
  if (other.object().name() == "hand_tray" && following()) {
    // Taking the tag off makes following() false. Update then stops chasing the pointer and leaves
    // the tool to the tweens below, and a second contact with the dish no longer counts.
    moving_tool->set_tag(kLocked);
    SetOwnCollider(false);
    MoveTo(object(),
           {.position = Vec3{-90, 62, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
    RotateTo(object(), {.z = 312, .time = 0.2f, .ease = Ease::kLinear, .local = true});
    After(0.4f, &G2_D_Tweezer::TweezerBack);
    SoundController::Do(Sound::PlayMetalSound);
    if (forParticles) Finish(*forParticles, {0, 0, 0});
    return;
  }
  if (!Touches(other, "TweezerCollider")) return;
  other.set_enabled(false);
  SetImage(moving_tool.get(), false);
  tweezer_closed->SetActive(true);
  LandOn(other.object(), {.position = Vec3{-20, -100, 0},
                          .time = 0.1f,
                          .delay = 0.2f,
                          .ease = Ease::kLinear,
                          .from = Vec3{-20, -90, 0}});
  // Must come before the bone is moved to the tweezers, since afterwards its parent would be
  // tweezer_closed.
  forParticles.Reset(bone->parent());
  bone->SetParent(tweezer_closed.get());
  bone->local_position.z = 0;
  // The landing takes 0.2 s of delay and 0.1 s of movement, so after 0.5 s it is over and Update
  // can take the tool without a jump back.
  After(0.5f, &G2_D_Tweezer::ChangeTag);
  SoundController::Do(Sound::PlayBoneCollision);
}

// Begins the carrying phase: the tag makes following() true and the dish's tween is switched on.
// With the dish as parent, the local position used at the drop is measured from the dish.
void G2_D_Tweezer::ChangeTag() {
  moving_tool->set_tag(kArmed);
  SetTween<PositionTween>(hand_tray.get(), true);
  object().SetParent(hand_tray.get());
}

void G2_D_Tweezer::Update() {
  if (!following()) return;
  // It carries the piece wherever the pointer goes, with no press needed.
  Vec3 at = engine().view().ScreenToWorld(engine().input().pointer(), 10);
  object().set_position(at);
}

void G2_D_Tweezer::TweezerBack() {
  // The piece stays in the dish and slides away with it.
  if (bone) bone->SetParent(hand_tray.get());
  // Plays back the tween that ChangeTag switched on; a dish without one stays where it is.
  if (auto* slide = hand_tray->Get<PositionTween>()) slide->PlayReverse();
  HandBack(0.2f);
}

// ---- screws ----

void G2_D_Screw::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Method("ChangeTag", &G2_D_Screw::ChangeTag);
}

void G2_D_Screw::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "screwColl_left") && !Touches(other, "screwColl_right")) return;
  ++collision_no;
  other.set_enabled(false);
  // The carried screw never lands. A screw already lying under the spot as its first child is
  // shown instead, and the carried one jumps to its tray position.
  Object* placed = other.object().child(0);
  if (placed) {
    placed->SetActive(true);
    if (SurgeryTrayManager* tray = manager())
      tray->Run(&SurgeryTrayManager::Pop, Ref<Object>(placed));
  }
  object().set_tag(kLocked);
  DropHold();
  object().local_position = returnPosition;
  ChangeImages();
  ShowHints(false);
  SetImage(other.object().child(2), false);
  SoundController::Do(Sound::PlayScrewAttached);
  Finish(other.object(), {0, 0, -100});
  if (collision_no >= 2) {
    HandBack(0.2f);
  } else {
    // The lock set above lasts 0.2 s after the first screw. After the second this method does not
    // arm the tool again but hands it back.
    After(0.2f, &G2_D_Screw::ChangeTag);
  }
}

void G2_D_Screw::ChangeTag() { object().set_tag(kArmed); }

// ---- drill ----

void G2_D_Drill::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("clip_collider", clip_collider);
  fields.Required("mask", mask);
}

void G2_D_Drill::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "drillColl_left") && !Touches(other, "drillColl_right")) return;
  ++collision_no;
  other.set_enabled(false);
  LandOn(other.object(),
         {.position = Vec3{79, -201, 0}, .time = 0.2f, .angle = 333, .ease = Ease::kLinear});
  Object* spot = other.object().parent();
  // The screw to turn is the first child of the spot's parent. If the spot has no parent an empty
  // reference is passed on, and the routine then skips Finish.
  Run(&G2_D_Drill::DrillAnimation, Ref<Object>(spot ? spot->child(0) : nullptr));
  SetImage(other.object().child(0), false);
}

Routine G2_D_Drill::DrillAnimation(Ref<Object> screw) {
  // Just over the 0.2 s landing, so sound and shaking begin when the drill is in place.
  co_await Seconds(0.21f);
  SoundController::Do(Sound::PlayDrillSound);
  SetTween<ScaleTween>(moving_tool.get(), true);
  SetTween<RotationTween>(screw.get(), true);
  co_await Seconds(3);
  SoundController::Do(Sound::stopDrillSound);
  SoundController::Do(Sound::PlayScrewTightSound);
  SetTween<ScaleTween>(moving_tool.get(), false);
  SetTween<RotationTween>(screw.get(), false);
  if (bottom_tray) object().SetParent(bottom_tray.get());
  if (screw) Finish(*screw, {0, 0, -100});
  // The contact has already raised the count, so 1 means the first screw was just driven and 2 the
  // second. After the first, the drill only turns upright and is armed again once that 0.2 s turn
  // is over.
  if (collision_no >= 2) {
    co_await Seconds(0.3f);
    GoHome(0.5f);
    // The mended ribs now take the clip.
    clip_collider->SetParent(mask.get());
    clip_collider->SetSiblingIndex(1);
  } else {
    RotateTo(object(), {.z = 0, .time = 0.2f, .ease = Ease::kLinear, .local = true});
    co_await Seconds(0.21f);
    Rearm();
  }
}

// ---- clip ----

void G2_D_Clip::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "ClipCollider")) return;
  object().set_tag(kLocked);
  DropHold();
  other.set_enabled(false);
  if (Object* placed = other.object().child(0)) placed->SetActive(true);
  object().SetActive(false);
  // Moved while hidden, so the jump back to the tray is not seen; the spot's own child shows the
  // clip in place.
  object().local_position = returnPosition;
  ShowHints(false);
  HandBack(0.2f);
  SoundController::Do(Sound::PlayBoneCollision);
  Finish(other.object(), {0, 0, -100});
}

// ---- suction tube ----

void G2_D_Tube::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("pointer", pointer);
  fields.Required("on_button", on_button);
  fields.Required("bulb", bulb);
  fields.Required("blood", blood);
  fields.Required("hint_2", hint_2);
  fields.Method("StartMachine", &G2_D_Tube::StartMachine);
}

void G2_D_Tube::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "TubeCollider")) return;
  SetOwnCollider(false);
  other.set_enabled(false);
  SetImage(moving_tool.get(), false);
  if (Object* docked = moving_tool->child(0)) docked->SetActive(true);
  LandOn(other.object(), {.position = Vec3{-177, -171, 0}, .time = 0.25f});
  // StartMachine returns while this tag is missing, so docking the tube is what readies the
  // button.
  moving_tool->set_tag(kArmed);
  hint_2->SetActive(true);
}

void G2_D_Tube::StartMachine() {
  if (!moving_tool || moving_tool->untagged()) return;
  // One press is enough: the lock makes further presses return at the test above, so the routine
  // is not started twice.
  moving_tool->set_tag(kLocked);
  SetImage(on_button.get(), false);
  if (Object* lit = on_button->child(0)) lit->SetActive(true);
  Run(&G2_D_Tube::TubeAnimation);
  hint_2->SetActive(false);
}

Routine G2_D_Tube::TubeAnimation() {
  // The alpha is brought to 0 before the picture is enabled; otherwise the blood could flash at
  // full strength before its two-second fade-in.
  blood->CrossFadeAlpha(0, 0, false);
  blood->set_enabled(true);
  SoundController::Do(Sound::PlaySuckSound);
  co_await Seconds(0.1f);
  ScaleTo(*bulb, {.scale = Vec3{1, 1, 1}, .time = 0.1f, .ease = Ease::kLinear, .local = true});
  if (auto* beat = bulb->Get<FrameAnimation>()) {
    beat->set_enabled(true);
    beat->Play();
  }
  blood->CrossFadeAlpha(1, 2, false);
  MoveTo(*pointer, {.x = 15, .time = 1.5f, .ease = Ease::kLinear, .local = true});
  // Covers the whole fade-in and the pointer's 1.5 s movement, so the machine stops when both are
  // done.
  co_await Seconds(2);
  SoundController::Do(Sound::stopSuckSound);
  SoundController::Do(Sound::particlesEffect);
  GoHome(0.3f);
  blood->CrossFadeAlpha(0, 2, false);
}

// ---- heart starter ----

void G2_D_Shock::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("rib_cage", rib_cage);
}

void G2_D_Shock::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "ShockCollider")) return;
  other.set_enabled(false);
  LandOn(other.object(), {.position = Vec3{0, -70, 0}, .time = 0.25f});
  SetTween<ScaleTween>(moving_tool.get(), true);
  // Kept in a field because ShockBack takes no argument and needs the spot for Finish at its very
  // end.
  shock_coll.Reset(&other.object());
  Run(&G2_D_Shock::ShockBack);
}

// Times the shock from the contact: the current sounds at 1.5 s, the shaking stops at 4.5 s, and
// at 5.5 s the tool leaves while the rib cage is armed and its first child is shown.
Routine G2_D_Shock::ShockBack() {
  co_await Seconds(1.5f);
  SoundController::Do(Sound::PlayCurrentSound);
  co_await Seconds(3);
  SetTween<ScaleTween>(moving_tool.get(), false);
  co_await Seconds(1);
  GoHome(0.3f);
  rib_cage->set_tag(kArmed);
  if (Object* beat = rib_cage->child(0)) beat->SetActive(true);
  if (shock_coll) Finish(*shock_coll, {0, 0, -100});
}

// ---- needle ----

void G2_D_Needle::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("bandage_colliders", bandage_colliders);
  fields.Optional("eye", eye);
}

void G2_D_Needle::Start() {
  CanvasTool::Start();
  // The patient's eyes come back from the blink they were stopped in.
  if (eye) {
    eye->SetActive(false);
    eye->SetActive(true);
  }
}

void G2_D_Needle::OnTriggerEnter(Collider& other) {
  // The stitch spots share one tag instead of having names, so they can be sewn in any order. Each
  // spot's collider is switched off on contact, which keeps it from being counted twice.
  if (!TouchesTag(other, "NeedleColliderTag")) return;
  ++sewed;
  Object& spot = other.object();
  spot.SetAsLastSibling();
  other.set_enabled(false);
  SetOwnCollider(false);
  LandOn(spot, {.position = Vec3{-15, 30, 0}, .time = 0.2f, .keep_hints = true});
  Run(&G2_D_Needle::NeedleAnimation, Ref<Object>(&spot));
  SetImage(spot.child(1), false);
}

Routine G2_D_Needle::NeedleAnimation(Ref<Object> stitch) {
  co_await Seconds(0.21f);
  SoundController::Do(Sound::PlayStitchesSound);
  RotateTo(object(), {.z = -40, .time = 0.25f, .ease = Ease::kInOutSine, .local = true});
  // This wait and the 0.05 s one below add up to the 0.25 s turn, so the thread appears just
  // before the needle reaches its full tilt.
  co_await Seconds(0.2f);
  if (stitch)
    if (Object* thread = stitch->child(0)) thread->SetActive(true);
  co_await Seconds(0.05f);
  RotateTo(object(), {.z = 0, .time = 0.25f, .ease = Ease::kInOutSine, .local = true});
  co_await Seconds(0.3f);
  if (bottom_tray) object().SetParent(bottom_tray.get());
  // The count includes the stitch just made: after 1, 2 or 3 the needle is armed and its collider,
  // off since the landing, comes back on. The fourth closes the seam, and allSewed keeps that
  // ending from running twice.
  if (sewed < 4) {
    Rearm();
    SetOwnCollider(true);
  } else if (!allSewed) {
    allSewed = true;
    MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
    SoundController::Do(Sound::particlesEffect);
    After(0.25f, &CanvasTool::ChangeImages);
    HandBack(0.5f);
    bandage_colliders->SetActive(true);
  }
  if (stitch) Finish(*stitch, {0, 0, 0});
}

// ---- disinfectant ----

void G2_D_Medicine::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "MedicineCollider")) return;
  SetOwnCollider(false);
  other.set_enabled(false);
  LandOn(other.object(),
         {.position = Vec3{83, 135, 0}, .time = 0.2f, .angle = 45, .ease = Ease::kLinear});
  Run(&G2_D_Medicine::MedicineAnimation, Ref<Object>(other.object().child(0)));
}

// Tips, pours and rights the bottle in turn. It landed at 45 degrees and the picture adds 75, so
// it pours at 120.
Routine G2_D_Medicine::MedicineAnimation(Ref<Object> stain) {
  SoundController::Do(Sound::PlayPyodineSound);
  // The bottle in the hand tips on over its landing angle until its mouth points at the cut.
  if (moving_tool) RotateTo(*moving_tool, {.z = kPourTilt, .time = 0.25f, .local = true});
  co_await Seconds(0.25f);
  medicinePartices->Play();
  if (stain)
    ScaleTo(*stain, {.scale = Vec3{1, 1, 1}, .time = 0.8f, .ease = Ease::kLinear, .local = true});
  // The stain needs 0.8 s to spread, so the pouring goes on a little after it has its full size.
  co_await Seconds(1);
  medicinePartices->Stop();
  if (moving_tool) RotateTo(*moving_tool, {.z = 0, .time = 0.2f, .local = true});
  co_await Seconds(0.2f);
  GoHome(0.3f);
  PutCap(true);
  if (stain) Finish(*stain, {0, 35, -100});
}

// ---- bandage ----

void G2_D_Bandage::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Optional("showWhenDone", showWhenDone);
  fields.Optional("hideWhenDone", hideWhenDone);
}

void G2_D_Bandage::OnTriggerEnter(Collider& other) {
  if (!TouchesTag(other, "BandageColliderTag")) return;
  Object& spot = other.object();
  other.set_enabled(false);
  SetOwnCollider(false);
  LandOn(spot, {.position = Vec3{70, 18, 0}, .time = 0.25f, .keep_hints = true});
  // The spot's first child is the strip to unroll. It and the spot are kept in fields because
  // BandageAnimation takes no argument.
  bandage.Reset(spot.child(0));
  spot.SetAsLastSibling();
  curr_collider.Reset(&spot);
  SetImage(spot.child(1), false);
  Run(&G2_D_Bandage::BandageAnimation);
}

Routine G2_D_Bandage::BandageAnimation() {
  co_await Seconds(0.5f);
  SoundController::Do(Sound::PlayBandageSound);
  MoveTo(object(), {.x = 226, .time = 1.2f, .ease = Ease::kLinear, .local = true});
  if (bandage) {
    // Only the y scale changes, growing to 1 while x and z stay as they are. It takes the same 1.2
    // s as the roll's movement, so the strip lengthens in step with the roll.
    const Vec3 s = bandage->local_scale;
    ScaleTo(*bandage,
            {.scale = Vec3{s.x, 1, s.z}, .time = 1.2f, .ease = Ease::kLinear, .local = true});
  }
  // Leaves 0.3 s between the end of the roll and the tool's return. Finish below does not wait for
  // either and comes as the roll starts.
  After(1.5f, &G2_D_Bandage::BandageBack);
  if (curr_collider) Finish(*curr_collider, {0, 0, 0});
}

void G2_D_Bandage::BandageBack() {
  SoundController::Do(Sound::particlesEffect);
  tool_parts::ShowInstead(showWhenDone, hideWhenDone);
  GoHome(0.5f);
}

}  // namespace sw
