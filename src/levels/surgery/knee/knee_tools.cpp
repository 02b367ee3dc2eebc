/*
 * Plays the knee steps around the bone work, the sewing and the bandage: a touch on a matching
 * collider lands a tool, and presses, pulls or timed routines then animate it and mark the target
 * with Finish. Tags are the shared lock: an untagged picture or tool ignores the press or drag
 * until it is armed again. The dropper and the injection visit two spots and call HandBack once
 * their landing count is two. Some steps open others: the injection arms the stick, whose second
 * pull starts the forceps, and both needles switch on the bandage colliders.
 */
#include "levels/surgery/knee/knee_tools.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "engine/view.h"
#include "levels/surgery/tools/forceps.h"
#include "levels/surgery/tools/tool_parts.h"
#include "levels/surgery/tray_manager.h"
#include "shell/hints.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

using tool_parts::SetImage;
using tool_parts::SetTween;
using tool_parts::Show;

// An object without a BoxCollider is left as it is.
void SetBox(Object& object, bool enabled) {
  if (auto* box = object.Get<BoxCollider>()) box->set_enabled(enabled);
}

// The position is in the parent's space, so a tool that changes parent must do so before the tween
// starts, or the numbers would refer to the old parent.
TweenArgs Local(Vec3 position, float time, Ease ease = Ease::kOutExpo) {
  return {.position = position, .time = time, .ease = ease, .local = true};
}

TweenArgs Turn(float z, float time, Ease ease = Ease::kOutExpo) {
  return {.z = z, .time = time, .ease = ease, .local = true};
}

// The press and drag guards below ask untagged(), so it is the missing tag that blocks them, not a
// comparison with this name.
constexpr const char* kArmed = "MoveToolTag";
const std::string kLocked(Object::kUntagged);

}  // namespace

// ---- tissue stick ----

void G1_D_Stick::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("tissue", tissue);
  fields.Optional("pressHint", pressHint);
  fields.Method("JhilriDrag", &G1_D_Stick::JhilriDrag);
}

// The landed stick is the first child of the moving picture. Without a moving picture the
// reference stays empty, which JhilriDrag checks for.
void G1_D_Stick::Start() {
  CanvasTool::Start();
  if (moving_tool) stick_inpos.Reset(moving_tool->child(0));
}

void G1_D_Stick::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "StickCollider")) return;
  SetOwnCollider(false);
  // With the spot's collider off, the same spot cannot start a second landing.
  other.set_enabled(false);
  LandOn(other.object(), {.position = {-30, 130, 0}, .time = 0.2f});
  SetImage(moving_tool.get(), false);
  stick_inpos->SetActive(true);
  // JhilriDrag looks at this child's tag, so the pull is accepted only from here on.
  stick_inpos->set_tag(kArmed);
  SetImage(other.object().child(0), false);
  SoundController::Do(Sound::PlayForcepAttach);
  Show(pressHint, true);
}

// Serves both pulls, with isTissueRemoved choosing the direction. The first moves the stick from x
// -30 to -165 and the tissue to -130; the second brings them back to -30 and 0. The tag is cleared
// first, so a drag that keeps calling counts as one pull, and the second has to wait until the
// injection arms the stick again.
void G1_D_Stick::JhilriDrag() {
  if (!stick_inpos || stick_inpos->untagged()) return;
  stick_inpos->set_tag(kLocked);
  if (!isTissueRemoved) {
    // The tissue is held aside and the stick stays on the wound while the bone is mended.
    isTissueRemoved = true;
    MoveTo(object(), Local({-165, 130, 0}, 0.2f, Ease::kLinear));
    MoveTo(*tissue, Local({-130, 0, 0}, 0.2f, Ease::kLinear));
    HandBack(0);
  } else {
    // The pulse must be off before the scale is reset, or it would go on changing the scale.
    if (auto* pulse = stick_inpos->Get<ScaleTween>()) pulse->set_enabled(false);
    stick_inpos->local_scale = {1, 1, 1};
    // This move takes 0.2 seconds and the next one is delayed by 0.5, so the stick rests for about
    // 0.3 seconds before it leaves.
    MoveTo(object(), Local({-30, 130, 0}, 0.2f, Ease::kLinear));
    MoveTo(*tissue, Local({0, 0, 0}, 0.2f, Ease::kLinear));
    // Off the wound once the tissue lies back.
    MoveTo(object(), {.x = 500, .time = 0.2f, .delay = 0.5f, .ease = Ease::kLinear, .local = true});
    // The forceps are looked up only when they are needed; if none is found, the tissue still goes
    // back and nothing is closed.
    _forceps.Reset(engine().FindObjectOfType<G1_D_ForcepCollision>());
    if (_forceps) _forceps->Run(&G1_D_ForcepCollision::StrecherBack);
  }
  SoundController::Do(Sound::PlayRemoveVeins);
  Show(pressHint, false);
}

// ---- tweezers ----

void G1_D_Tweezer::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("knee_cap", knee_cap);
  fields.Required("hand_tray", hand_tray);
}

void G1_D_Tweezer::Start() {
  CanvasTool::Start();
  if (moving_tool) tweezer_closed.Reset(moving_tool->child(0));
}

// Lands without LandOn: the lock, the end of the hold, the new parent and the position are all set
// here, and the tool keeps its own z.
void G1_D_Tweezer::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "TweezerCollider")) return;
  object().set_tag(kLocked);
  DropHold();
  other.set_enabled(false);
  SetImage(moving_tool.get(), false);
  tweezer_closed->SetActive(true);
  object().SetParent(&other.object());
  object().local_position = {-9, -70, object().local_position.z};
  // As a child of the closed tweezers, the chip travels with them to the dish without a tween of
  // its own.
  knee_cap->SetParent(tweezer_closed.get());
  knee_cap->local_position.z = 0;
  SetTween<PositionTween>(hand_tray.get(), true);
  // Dips 13 units, from y -70 to -83. It ends 0.3 seconds after the touch, well before
  // TweezerAnimation changes the parent at 0.8 seconds.
  MoveTo(object(), {.position = Vec3{-9, -83, 0},
                    .time = 0.1f,
                    .delay = 0.2f,
                    .ease = Ease::kLinear,
                    .local = true});
  Run(&G1_D_Tweezer::TweezerAnimation);
  ShowHints(false);
  SoundController::Do(Sound::PlayBoneCollision);
}

Routine G1_D_Tweezer::TweezerAnimation() {
  co_await Seconds(0.8f);
  // The spot is remembered before the parent changes, because afterwards parent() gives the dish
  // and Finish needs the spot.
  Ref<Object> place(object().parent());
  object().SetParent(hand_tray.get());
  // Laid across the dish with its tips, and the chip they hold, in the middle of it.
  MoveTo(object(), Local({64, 74, 0}, 0.3f, Ease::kInOutSine));
  RotateTo(object(), Turn(315, 0.3f, Ease::kInOutSine));
  // The two waits of 0.2 seconds put the metal sound inside the 0.3 second move, and Finish and
  // the dish's return after it.
  co_await Seconds(0.2f);
  SoundController::Do(Sound::PlayMetalSound);
  co_await Seconds(0.2f);
  if (place) Finish(*place, {0, 0, 0});
  // Plays back the slide that was switched on at the touch. The tweezers are now children of the
  // dish, so they go with it.
  if (auto* slide = hand_tray->Get<PositionTween>()) slide->PlayReverse();
  HandBack(0);
}

// ---- bone grinder ----

void G1_D_Grinder::Describe(Fields& fields) {
  BoneGrinder::Describe(fields);
  fields.Required("lower_bonepiece", lower_bonepiece);
  fields.Required("upper_bonepiece", upper_bonepiece);
  fields.Required("upper_bonecut", upper_bonecut);
  fields.Required("coll_upper", coll_upper);
  fields.Required("hint_lower", hint_lower);
  fields.Required("hint_upper", hint_upper);
}

// Before the first landing the flag is false and the lower hint shows; once the lower bone has
// been touched, each lift shows the upper one.
void G1_D_Grinder::OnLifted() { (isLowerCollided ? hint_upper : hint_lower)->SetActive(true); }

// Clears both hints without asking which one is on, so OnTriggerEnter can call it on landing too.
void G1_D_Grinder::OnPutBack() {
  hint_lower->SetActive(false);
  hint_upper->SetActive(false);
}

// One handler serves both bones. The collider's name picks the landing point, the quarter turn and
// the routine, and a touch that matches neither changes nothing.
void G1_D_Grinder::OnTriggerEnter(Collider& other) {
  const bool lower = Touches(other, "GrinderCollider_lower");
  if (!lower && !Touches(other, "GrinderCollider_upper")) return;
  other.set_enabled(false);
  LandOn(other.object(), {.position = lower ? Vec3{40, -55, 0} : Vec3{-48, -30, 0},
                          .time = 0.2f,
                          .ease = Ease::kLinear});
  if (lower) RotateTo(object(), Turn(90, 0.2f, Ease::kInOutSine));
  OnPutBack();
  StartSpinning();
  if (lower) {
    Run(&G1_D_Grinder::GrinderAnimation_1);
    // From now on OnLifted shows the upper hint.
    isLowerCollided = true;
  } else {
    Run(&G1_D_Grinder::GrinderAnimation_2);
  }
  SetImage(other.object().child(0), false);
}

void G1_D_Grinder::StopCutting() {
  SoundController::Do(Sound::StopSawCutting);
  StopSpinning();
}

Routine G1_D_Grinder::GrinderAnimation_1() {
  boneParticles->Play();
  SoundController::Do(Sound::PlaySawCutting);
  co_await Seconds(1);
  MoveTo(object(), Local({210, -50, 0}, 0.6f, Ease::kLinear));
  // Slightly longer than the move, so the saw stops only after the grinder has reached the end of
  // the edge.
  co_await Seconds(0.61f);
  StopCutting();
  Object& piece = *lower_bonepiece;
  // Only the height changes in the piece's plane: x is read from the piece itself, so it lifts
  // straight up.
  MoveTo(piece, Local({piece.local_position.x, 5, 0}, 0.2f, Ease::kInOutBack));
  co_await Seconds(0.3f);
  // The parent is read before the piece goes to the root, since Finish at the end needs the place
  // the piece came from.
  Ref<Object> place(piece.parent());
  // Under the root, the x that ToBowl moves to is measured from the same origin for both pieces.
  piece.SetParent(&piece.root());
  co_await Seconds(0.5f);
  ToBowl(*lower_bonepiece);
  co_await Seconds(0.2f);
  // Opens the second pass only when the lower piece has flown off, just before the grinder goes
  // home.
  coll_upper->set_enabled(true);
  GrinderBack();
  boneParticles->Stop();
  if (place) Finish(*place, {0, 0, 0});
}

// From the landing point (-48, -30) the grinder goes to (-48, -110), across to (195, -110) and up
// to (195, -25). Each wait is at least as long as the tween before it, so the legs do not overlap.
// With the first second in place, the saw runs for about 3.4 seconds.
Routine G1_D_Grinder::GrinderAnimation_2() {
  // Round three sides of the cracked piece.
  boneParticles->Play();
  SoundController::Do(Sound::PlaySawCutting);
  co_await Seconds(1);
  MoveTo(object(), Local({-48, -110, 0}, 0.6f, Ease::kLinear));
  co_await Seconds(0.6f);
  // The quarter turn shares its 0.2 seconds with the short move to x 0, so the grinder rounds the
  // corner while turning.
  RotateTo(object(), Turn(90, 0.2f, Ease::kInOutSine));
  MoveTo(object(), Local({0, -110, 0}, 0.2f, Ease::kLinear));
  co_await Seconds(0.21f);
  MoveTo(object(), Local({150, -110, 0}, 0.8f, Ease::kLinear));
  co_await Seconds(0.81f);
  RotateTo(object(), Turn(0, 0.2f, Ease::kInOutSine));
  MoveTo(object(), Local({195, -110, 0}, 0.2f, Ease::kLinear));
  const Vec3 s = object().local_scale;
  // Negating x mirrors the grinder for the last side without changing its size.
  object().local_scale = {-s.x, s.y, s.z};
  co_await Seconds(0.21f);
  MoveTo(object(), Local({195, -25, 0}, 0.6f, Ease::kLinear));
  co_await Seconds(0.6f);
  StopCutting();
  boneParticles->Stop();
  SetImage(upper_bonecut.get(), true);
  SetImage(upper_bonecut->parent(), false);
  co_await Seconds(0.2f);
  MoveTo(*upper_bonepiece, {.y = -20, .time = 0.2f, .local = true});
  co_await Seconds(0.5f);
  // As with the lower piece, the old parent is saved for Finish before the piece moves to the
  // root.
  Ref<Object> place(upper_bonepiece->parent());
  upper_bonepiece->SetParent(&upper_bonepiece->root());
  ToBowl(*upper_bonepiece);
  co_await Seconds(0.3f);
  if (place) Finish(*place, {0, 0, 0});
  GrinderBack();
}

void G1_D_Grinder::GrinderBack() { GoHome(0.3f); }

// The bit flies into the bowl beside the knee (where the scene puts it, close enough to the
// middle to stay in a narrow window), shrinking on the way to a crumb that fits in it.
void G1_D_Grinder::ToBowl(Object& piece) {
  // Only x is given. Callers move the piece to the root first, so 380 is a distance from there and
  // not from the bone.
  MoveTo(piece, {.x = 380, .time = 0.2f, .local = true});
  ScaleBy(piece, {.amount = Vec3{0.45f, 0.45f, 1}, .time = 0.2f});
}

// ---- bone clips ----

namespace {
// Each entry gives the collider name to match, the resting point on the bone and the offset passed
// to Finish. KneeClip keeps only a reference to its entry, so the entries must outlive the clips.
const KneeClip::Fit kLowerClip{"LowerBone", {0, 119}, {0, 125, -100}};
const KneeClip::Fit kUpperClip{"UpperBone", {0, -142}, {0, -200, -100}};
}  // namespace

G1_D_LowerClip::G1_D_LowerClip() : KneeClip(kLowerClip) {}
G1_D_UpperClip::G1_D_UpperClip() : KneeClip(kUpperClip) {}

// The clip becomes a child of the bone and is never sent home: it follows the bone from here on,
// and HandBack comes at once instead of after a return.
void KneeClip::OnTriggerEnter(Collider& other) {
  if (!Touches(other, fit_.bone)) return;
  object().set_tag(kLocked);
  DropHold();
  object().SetParent(&other.object());
  other.set_enabled(false);
  object().local_position = {fit_.anchored.x, fit_.anchored.y, 0};
  HandBack(0);
  ShowHints(false);
  SoundController::Do(Sound::PlayBoneCollision);
  Finish(other.object(), fit_.sparkle);
}

// ---- dropper ----

void G1_D_Dropper::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("drop", drop);
  fields.Optional("pressHint", pressHint);
  fields.Optional("wet_lower", wet_lower);
  fields.Optional("wet_upper", wet_upper);
  fields.Method("DropperPress", &G1_D_Dropper::DropperPress);
  fields.Method("DropperUnpress", &G1_D_Dropper::DropperUnpress);
}

void G1_D_Dropper::OnImagesBack() {
  // Home again, ready for the other spot.
  object().set_tag(kArmed);
}

void G1_D_Dropper::OnTriggerEnter(Collider& other) {
  const bool lower = Touches(other, "DropperCollider_lower");
  if (!lower && !Touches(other, "DropperCollider_upper")) return;
  other.set_enabled(false);
  LandOn(other.object(),
         {.position = {40, 100, 0}, .time = 0.2f, .ease = Ease::kLinear, .keep_hints = true});
  // DropperPress checks the picture's tag, so arming it here is what lets the landed dropper be
  // squeezed.
  moving_tool->set_tag(kArmed);
  // Counts spots and is not reset here, while drop_no counts the drops on the current spot and
  // starts again at 0 for the next.
  ++collision_no;
  SetImage(other.object().child(0), false);
  this_collider.Reset(&other.object());
  // DropAnimation shows whichever shine is chosen here, so it need not know which bone it is on.
  wet = lower ? wet_lower : wet_upper;
  Show(pressHint, true);
}

void G1_D_Dropper::DropperPress() {
  // Only a landed dropper is squeezed: a press on it at home picks it up. Its picture is armed
  // again as it glides home from the first spot, and the drop must not fall on the tray.
  if (!moving_tool || moving_tool->untagged() || armed()) return;
  // Counted before the routine starts, so DropAnimation already sees 2 on the second press.
  ++drop_no;
  // Stays locked until the drop has fallen and faded, about 0.96 seconds (0.25 + 0.21 + 0.5), so
  // fast presses cannot start two drops at once.
  moving_tool->set_tag(kLocked);
  SetImage(moving_tool.get(), false);
  if (Object* pressed = moving_tool->child(0)) pressed->SetActive(true);
  Run(&G1_D_Dropper::DropAnimation);
  SoundController::Do(Sound::PlayDropperSound);
  Show(pressHint, false);
}

// Does not look at the lock: the finger usually lifts while the drop is still falling, and the
// relaxed picture must come back then too.
void G1_D_Dropper::DropperUnpress() {
  if (!moving_tool) return;
  SetImage(moving_tool.get(), true);
  if (Object* pressed = moving_tool->child(0)) pressed->SetActive(false);
}

Routine G1_D_Dropper::DropAnimation() {
  ScaleTo(*drop, {.scale = Vec3{1, 1, 1}, .time = 0.25f, .local = true});
  co_await Seconds(0.25f);
  MoveTo(*drop, {.y = -130, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.21f);
  Show(wet, true);
  if (auto* image = drop->Get<Image>()) image->CrossFadeAlpha(0, 0.5f, false);
  co_await Seconds(0.5f);
  moving_tool->set_tag(kArmed);
  // The drop is shrunk to nothing before its alpha and position are restored, so its jump back to
  // the tip is not seen.
  drop->local_scale = {0, 0, 0};
  if (auto* image = drop->Get<Image>()) image->CrossFadeAlpha(1, 0, false);
  drop->local_position = {-54, -77, 0};
  // The first drop leaves the count at 1 and shows the hint again. The second makes it 2, which
  // sends the dropper home and finishes the spot.
  if (drop_no == 2) {
    DropperBack();
    if (this_collider) Finish(*this_collider, {0, 0, -100});
  } else {
    Show(pressHint, true);
  }
}

void G1_D_Dropper::DropperBack() {
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), Local(returnPosition, 0.25f));
  RotateTo(object(), Turn(0, 0.25f));
  // Timed to the 0.25 second glide, so the pictures change as the dropper arrives.
  After(0.25f, &CanvasTool::ChangeImages);
  drop_no = 0;
  // After the first spot the count is 1 and the dropper only goes home; the second spot also hands
  // back.
  if (collision_no == 2) HandBack(0.5f);
}

// ---- injection ----

void G1_D_Injection::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("injection_1", injection_1);
  fields.Required("injection_2", injection_2);
  fields.Required("injection_3", injection_3);
  fields.Optional("pressHint", pressHint);
  fields.Required("stickInPosition", stickInPosition);
  fields.Optional("stickHintRef", stickHintRef);
  fields.Method("InjectPatient", &G1_D_Injection::InjectPatient);
}

// A fade of zero length hides the two later pictures at once, so the first press starts with only
// injection_1 visible.
void G1_D_Injection::Start() {
  CanvasTool::Start();
  injection_2->CrossFadeAlpha(0, 0, false);
  injection_3->CrossFadeAlpha(0, 0, false);
}

void G1_D_Injection::Full() {
  injection_1->CrossFadeAlpha(1, 0, false);
  injection_2->CrossFadeAlpha(0, 0, false);
  injection_3->CrossFadeAlpha(0, 0, false);
}

// Arms the tool for the next spot and refills it, since a finished injection leaves only the third
// picture visible.
void G1_D_Injection::OnImagesBack() {
  object().set_tag(kArmed);
  Full();
}

void G1_D_Injection::OnTriggerEnter(Collider& other) {
  const bool lower = Touches(other, "InjectionCollider_lower");
  if (!lower && !Touches(other, "InjectionCollider_upper")) return;
  other.set_enabled(false);
  LandOn(other.object(), {.position = lower ? Vec3{-55, -140, 0} : Vec3{50, 132, 0},
                          .time = 0.4f,
                          .angle = lower ? -51.f : 130.f,
                          .ease = Ease::kInOutSine,
                          .keep_hints = true});
  moving_tool->set_tag(kArmed);
  ++collision_no;
  SetImage(other.object().child(0), false);
  this_collider.Reset(&other.object());
  Show(pressHint, true);
}

// The routine clears the picture's tag as its first step, so another press during the fades starts
// nothing.
void G1_D_Injection::InjectPatient() {
  Show(pressHint, false);
  if (moving_tool && !moving_tool->untagged()) Run(&G1_D_Injection::InjectionAnim_E);
}

Routine G1_D_Injection::InjectionAnim_E() {
  moving_tool->set_tag(kLocked);
  injection_1->CrossFadeAlpha(0, 0.5f, false);
  injection_2->CrossFadeAlpha(1, 0.5f, false);
  // Just over the 0.5 second fade, so the middle picture is fully in before it starts to fade out.
  co_await Seconds(0.51f);
  injection_2->CrossFadeAlpha(0, 0.5f, false);
  injection_3->CrossFadeAlpha(1, 0.5f, false);
  // Runs beside the second fade. Its opening wait of 1 second outlasts that fade, so the injection
  // is seen empty before it leaves.
  Run(&G1_D_Injection::InjectionBack);
  SoundController::Do(Sound::PlayEmptyInjection);
}

Routine G1_D_Injection::InjectionBack() {
  co_await Seconds(1);
  // Uses the saved spot, so the result does not depend on the change of parent below.
  if (this_collider) Finish(*this_collider, {0, 0, -100});
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), Local(returnPosition, 0.25f));
  RotateTo(object(), Turn(0, 0.25f));
  After(0.25f, &CanvasTool::ChangeImages);
  // Only the second spot releases the tray and the stick; after the first, the injection just
  // returns to be used again.
  if (collision_no == 2) {
    HandBack(0.5f);
    // The stick on the wound may now lay the tissue back.
    stickInPosition->set_tag(kArmed);
    if (stickHintRef) {
      // The second pull goes the other way, from x -165 to -30, so the hint's direction is set
      // before it is shown.
      stickHintRef->isRightToLeft = false;
      stickHintRef->object().SetActive(true);
    }
  }
}

// ---- needle ----

void G1_D_Needle::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Required("bandage_colliders", bandage_colliders);
}

// Also called from OnTriggerStay, so a spot may report again and again. Switching off both
// colliders makes each landing count once.
void G1_D_Needle::OnTriggerEnter(Collider& other) {
  if (!TouchesTag(other, "NeedleColliderTag")) return;
  // Counted on landing, so the check in NeedleAnimation already includes the current stitch.
  ++sewed;
  Object& spot = other.object();
  spot.SetAsLastSibling();
  other.set_enabled(false);
  SetOwnCollider(false);
  LandOn(spot, {.position = Vec3{0, 0, 0}, .time = 0.2f, .keep_hints = true});
  // The spot is passed as a Ref so that the routine can test it again after each wait.
  Run(&G1_D_Needle::NeedleAnimation, Ref<Object>(&spot));
  SetImage(spot.child(1), false);
}

// The thread appears 0.41 seconds after landing, near the end of the needle's dip, and the swing
// back starts at 0.46, just as the dip's 0.25 seconds are over.
Routine G1_D_Needle::NeedleAnimation(Ref<Object> stitch) {
  co_await Seconds(0.21f);
  SoundController::Do(Sound::PlayStitchesSound);
  MoveTo(object(), Local({0, 20, 0}, 0.25f, Ease::kInOutSine));
  RotateTo(object(), Turn(308, 0.25f, Ease::kInOutSine));
  co_await Seconds(0.2f);
  if (stitch)
    if (Object* thread = stitch->child(0)) thread->SetActive(true);
  co_await Seconds(0.05f);
  MoveTo(object(), Local({0, 25, 0}, 0.25f, Ease::kInOutSine));
  RotateTo(object(), Turn(0, 0.25f, Ease::kInOutSine));
  co_await Seconds(0.3f);
  if (stitch) Finish(*stitch, {0, 0, 0});
  // Leaves the spot before being armed again or sent home; returnPosition is meant in the tray's
  // space.
  if (bottom_tray) object().SetParent(bottom_tray.get());
  // Stitches 1 to 6 arm the needle again and stop here. The seventh falls through to the return
  // and opens the bandage step.
  if (sewed < 7) {
    Rearm();
    SetOwnCollider(true);
    co_return;
  }
  SoundController::Do(Sound::particlesEffect);
  MoveTo(object(), Local(returnPosition, 0.25f));
  After(0.25f, &CanvasTool::ChangeImages);
  HandBack(0.5f);
  bandage_colliders->SetActive(true);
}

// ---- the needle's other build ----

void G1_D_NeedleCollision::Describe(Fields& fields) {
  fields.Required("returnPosition", returnPosition);
  fields.Required("bandage_colliders", bandage_colliders);
  fields.Method("Drag", &G1_D_NeedleCollision::Drag);
  fields.Method("ChangeImages", &G1_D_NeedleCollision::ChangeImages);
  fields.Method("NeedleBack", &G1_D_NeedleCollision::NeedleBack);
}

// The parent is read at the start, while it is still the tray slot; each stitch later puts the
// needle under a spot.
void G1_D_NeedleCollision::Start() {
  tray_sew.Reset(object().parent());
  _toolsmanager.Reset(engine().FindObjectOfType<SurgeryTrayManager>());
}

// An untagged needle ignores the pointer, so a drag cannot pull it away in the middle of a stitch.
void G1_D_NeedleCollision::Drag() {
  if (object().untagged()) return;
  object().set_position(engine().view().ScreenToWorld(engine().input().pointer(), 10));
}

void G1_D_NeedleCollision::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("NeedleColliderTag") || object().untagged()) return;
  ++sewed;
  if (tray_sew) tray_sew->set_tag(kLocked);
  object().set_tag(kLocked);
  Object& spot = other.object();
  spot.SetAsLastSibling();
  other.set_enabled(false);
  SetBox(object(), false);
  // Old tweens are stopped before the parent changes, or they would go on moving the needle inside
  // the new spot's space.
  StopTweens(object());
  object().SetParent(&spot);
  MoveTo(object(), Local({0, 0, 0}, 0.25f, Ease::kInOutSine));
  RotateTo(object(), Turn(353, 0.25f, Ease::kInOutSine));
  Run(&G1_D_NeedleCollision::NeedleAnimation, Ref<Object>(&spot));
}

Routine G1_D_NeedleCollision::NeedleAnimation(Ref<Object> stitch) {
  // A little longer than the 0.25 second landing, so the needle is settled before it swings.
  co_await Seconds(0.31f);
  MoveTo(object(), Local({-18, 24, 0}, 0.25f, Ease::kInOutSine));
  RotateTo(object(), Turn(297, 0.25f, Ease::kInOutSine));
  co_await Seconds(0.2f);
  if (stitch)
    if (Object* thread = stitch->child(0)) thread->SetActive(true);
  co_await Seconds(0.15f);
  MoveTo(object(), Local({25, -5, 0}, 0.2f, Ease::kInOutSine));
  RotateTo(object(), Turn(0, 0.2f, Ease::kInOutSine));
  co_await Seconds(0.3f);
  // Stitches 1 to 6 leave the needle under its spot, armed, with its collider on. The seventh
  // leaves it locked and starts the return instead.
  if (sewed == 7) {
    if (tray_sew) tray_sew->local_position = {-12, 62, 0};
    After(0.1f, &G1_D_NeedleCollision::NeedleBack);
  } else {
    object().set_tag(kArmed);
    SetBox(object(), true);
  }
}

// Three steps in order: the glide takes 0.25 seconds, the pictures change as it ends, and the tray
// is told to leave at 0.5, when the slot looks full again.
void G1_D_NeedleCollision::NeedleBack() {
  if (tray_sew) object().SetParent(tray_sew.get());
  MoveTo(object(), Local(returnPosition, 0.25f));
  RotateTo(object(), Turn(0, 0.25f));
  After(0.25f, &G1_D_NeedleCollision::ChangeImages);
  if (SurgeryTrayManager* tray = _toolsmanager.get())
    tray->After(0.5f, &SurgeryTrayManager::TrayBack);
  bandage_colliders->SetActive(true);
}

// The slot's picture comes back and the needle's own goes off, so just one of the two is seen.
void G1_D_NeedleCollision::ChangeImages() {
  if (tray_sew) SetImage(tray_sew.get(), true);
  SetImage(&object(), false);
}

// ---- disinfectant ----

void G1_D_Medicine::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "MedicineCollider")) return;
  SetOwnCollider(false);
  other.set_enabled(false);
  LandOn(other.object(), {.position = Vec3{81, 55, 0}, .time = 0.25f, .angle = 45});
  // The stain is the spot's first child. The routine gets only the stain and finds the spot again
  // through its parent.
  Run(&G1_D_Medicine::MedicineAnimation, Ref<Object>(other.object().child(0)));
  SoundController::Do(Sound::PlayCollisionSound);
}

Routine G1_D_Medicine::MedicineAnimation(Ref<Object> stain) {
  co_await Seconds(0.25f);
  medicinePartices->Play();
  SoundController::Do(Sound::PlayPyodineSound);
  // It pours as it rises along the seam.
  MoveTo(object(), Local({81, 280, 0}, 0.6f, Ease::kLinear));
  if (stain)
    ScaleTo(*stain, {.scale = Vec3{1, 1, 1}, .time = 0.8f, .ease = Ease::kLinear, .local = true});
  // Covers both the rise of 0.6 seconds and the stain's growth of 0.8 before the pouring stops.
  co_await Seconds(1.2f);
  if (stain)
    if (Object* target = stain->parent()) Finish(*target, {0, 50, -100});
  medicinePartices->Stop();
  GoHome(0.3f);
  PutCap(true);
}

// ---- bandage ----

void G1_D_Bandage::Describe(Fields& fields) {
  CanvasTool::Describe(fields);
  fields.Optional("bandage_onChar", bandage_onChar);
  fields.Optional("showWhenDone", showWhenDone);
  fields.Optional("hideWhenDone", hideWhenDone);
  fields.Method("EnableBandageDrag", &G1_D_Bandage::EnableBandageDrag);
}

// Registered by name so that it can be called from outside this class; it arms the picture, not
// the tool object.
void G1_D_Bandage::EnableBandageDrag() { moving_tool->set_tag(kArmed); }

// Turns the picture only, so the tool's own rotation stays free; OnPutBack undoes it in the same
// 0.25 seconds.
void G1_D_Bandage::OnLifted() { RotateTo(*moving_tool, Turn(-90, 0.25f)); }

void G1_D_Bandage::OnPutBack() { RotateTo(*moving_tool, Turn(0, 0.25f)); }

void G1_D_Bandage::OnTriggerEnter(Collider& other) {
  if (!Touches(other, "BandageCollider")) return;
  Object& spot = other.object();
  other.set_enabled(false);
  SetOwnCollider(false);
  LandOn(spot, {.position = Vec3{20, 150, 0}, .time = 0.25f, .keep_hints = true});
  // The strip is the spot's second child, kept for BandageAnimation to unroll.
  bandage.Reset(spot.child(1));
  SetImage(spot.child(0), false);
  Run(&G1_D_Bandage::BandageAnimation);
}

// After 1 second the roll goes from y 150 to -315 while the strip's height scale grows to 1. Both
// are linear and last 1.2 seconds, so the strip lengthens in step with the roll.
Routine G1_D_Bandage::BandageAnimation() {
  co_await Seconds(1);
  SoundController::Do(Sound::PlayBandageSound);
  MoveTo(object(), {.y = -315, .time = 1.2f, .ease = Ease::kLinear, .local = true});
  if (bandage) {
    // The strip's own x and z are read and passed back, so only its length changes.
    const Vec3 s = bandage->local_scale;
    ScaleTo(*bandage,
            {.scale = Vec3{s.x, 1, s.z}, .time = 1.2f, .ease = Ease::kLinear, .local = true});
  }
  co_await Seconds(1.3f);
  BandageBack();
}

void G1_D_Bandage::BandageBack() {
  // The parent is still the spot at this point, so Finish must come before GoHome.
  if (Object* spot = object().parent()) Finish(*spot, {0, 0, 0});
  tool_parts::ShowInstead(showWhenDone, hideWhenDone);
  Show(bandage_onChar, true);
  GoHome(0.3f);
}

}  // namespace sw
