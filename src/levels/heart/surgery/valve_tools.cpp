/*
 * Plays the valve close-up as a chain of steps. A tool that reaches its target locks itself,
 * usually by losing its tag or its collider, moves into place and runs a timed routine; the end of
 * its work calls EnableTool with the next number, from 1 after the spray to 6 after the needle.
 * The dropper ends the chain through ChangeScene. The object's tag carries the state between the
 * drag handlers, the triggers and the routines, so a routine that allows another use has to
 * restore both tag and collider.
 */
#include "levels/heart/surgery/valve_tools.h"

#include <string>

#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/tween.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/surgery/popup_manager.h"
#include "levels/tray/move_tool.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

// An untagged tool counts as locked: the trigger handlers here return at once, and so do the
// needle's and the dropper's drag handlers. kMove makes it usable again.
constexpr const char* kUntagged = "Untagged";
constexpr const char* kMove = "Move";

// This helper and the two after it accept a null object and a missing component, so callers can
// pass child(0) or an unset optional field directly.
void SetImage(Object* object, bool on) {
  if (object)
    if (auto* image = object->Get<Image>()) image->set_enabled(on);
}

void SetCollider(Object* object, bool on) {
  if (object)
    if (auto* box = object->Get<Collider>()) box->set_enabled(on);
}

void Breathe(Object* object, bool on) {
  if (object)
    if (auto* pulse = object->Get<ScaleTween>()) pulse->set_enabled(on);
}

}  // namespace

// ---- the close-up's tray ----

void VALVE_Tools::Describe(Fields& fields) {
  HeartTray::Describe(fields);
  fields.Method("ChangeScene", &VALVE_Tools::ChangeScene);
}

void VALVE_Tools::Start() {
  HeartTray::Start();
  _popupManager.Reset(engine().FindObjectOfType<HS_PopupManager>());
}

Object* VALVE_Tools::UsedTool(int tool_no) const {
  return tool_no == 5 ? nullptr : HeartTray::UsedTool(tool_no);
}

void VALVE_Tools::EnableTool(int tool_no) {
  HeartTray::EnableTool(tool_no);
  // Slot 5 gets its pulse half a second later, on the needle inside the slot.
  if (tool_no == 5) After(0.5f, &VALVE_Tools::PulseNeedle);
}

void VALVE_Tools::PulseNeedle() {
  if (Object* slot = ToolOf(5))
    if (Object* needle = slot->child(0))
      if (auto* pulse = needle->Get<ScaleTween>()) pulse->PlayForward();
}

void VALVE_Tools::PlayFinishParticles(Object& target) {
  HeartTray::PlayFinishParticles(target, target.local_position);
}

void VALVE_Tools::ChangeScene() {
  // The closing routine runs on the popup manager rather than on this tray. If Start found no
  // manager, the call does nothing.
  if (_popupManager) _popupManager->Run(&HS_PopupManager::CloseHeartAorta);
}

// ---- what the valve tools share ----

bool ValveTool::IsTarget(const Collider& other) const {
  // The tool object's name must equal own_name as well, so renaming it in the scene without
  // changing the constructor keeps it from landing.
  return object().name() == own_name && TrayTool::IsTarget(other);
}

// Null when the tool's manager is another kind of tray, which is why callers test the result.
VALVE_Tools* ValveTool::valve() const { return dynamic_cast<VALVE_Tools*>(manager()); }

void ValveTool::Place(Object& parent, Vec3 at, float angle) {
  // Running tweens are stopped first so that none pulls against the new move. The parent changes
  // before MoveTo because `at` is local to the new parent.
  StopTweens(object());
  object().SetParent(&parent);
  MoveTo(object(), {.position = at, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  RotateTo(object(), {.z = angle, .time = 0.2f, .ease = Ease::kLinear, .local = true});
}

Routine ValveTool::GoBack(float pause, int next) {
  // returnPosition is local to the slot, so the tool goes back under the slot before it moves.
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.3f, .local = true});
  // `pause` counts from the start of the 0.3 s move. The spray passes 0.31, so the picture swaps
  // and the next slot opens just after the tool is home.
  co_await Seconds(pause);
  ChangeImages();
  if (VALVE_Tools* tray = valve()) tray->EnableTool(next);
}

// ---- spray ----

void VALVE_Spray::Describe(Fields& fields) {
  ValveTool::Describe(fields);
  fields.Required("movingSprayLoc", movingSprayLoc);
}

void VALVE_Spray::OnLanded(Collider& target) {
  Place(target.object(), {234, 83, 0}, 33);
  spray_Collider.Reset(&target.object());
  Run(&VALVE_Spray::SprayAnimation);
}

void VALVE_Spray::Puff(int sprite, bool particles) {
  if (!moving_tool) return;
  // Sprite 1 is shown during a puff and sprite 0 between puffs. If the list is too short the
  // picture stays as it is, but the particles still play.
  if (auto* image = moving_tool->Get<Image>();
      image && sprite < static_cast<int>(movingSprayLoc.size()))
    image->sprite = movingSprayLoc[sprite];
  if (particles)
    if (Object* mist = moving_tool->child(0))
      if (auto* burst = mist->Get<ParticleSystem>()) burst->Play();
}

// Three puffs, each sprite held 0.2 s; the sound comes with the first puff and as the others end.
Routine VALVE_Spray::SprayAnimation() {
  // Place needs 0.2 s, so the spray is at rest before the first puff. Counted from the landing,
  // puffs start at 0.5, 0.9 and 1.3 s, sounds at 0.5, 1.1 and 1.5 s, and the finishing sparkles at
  // 2.7 s.
  co_await Seconds(0.5f);
  Puff(1, true);
  SoundController::Do(Sound::PlaySpraySound);
  for (int puff = 0; puff < 2; ++puff) {
    co_await Seconds(0.2f);
    if (puff == 1) SoundController::Do(Sound::PlaySpraySound);
    Puff(0, false);
    co_await Seconds(0.2f);
    Puff(1, true);
  }
  co_await Seconds(0.2f);
  SoundController::Do(Sound::PlaySpraySound);
  Puff(0, false);
  co_await Seconds(0.2f);
  RotateTo(object(), {.z = 0, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(1);
  SoundController::Do(Sound::particlesEffect);
  if (spray_Collider && valve()) valve()->PlayFinishParticles(*spray_Collider);
  Run(GoBack(0.31f, 1));
}

// ---- clip ----

void VALVE_Clip::Describe(Fields& fields) {
  ValveTool::Describe(fields);
  fields.Optional("clip_a", attachedClips[0]);
  fields.Optional("clip_b", attachedClips[1]);
}

// The clip is put on by touching the valve; the second one ends the step.
void VALVE_Clip::OnTriggerEnter(Collider& other) {
  if (object().untagged() || !IsTarget(other)) return;
  // The dragged clip vanishes as the attached one appears, which looks like one clip changing
  // places. With its collider off, the same touch cannot also set the second clip.
  SetImage(&object(), false);
  SetCollider(&object(), false);
  // The flag turns true once the first clip is on, so false here means the first landing.
  if (!isFirstTime) {
    isFirstTime = true;
    SetImage(attachedClips[0].get(), true);
    Run(&VALVE_Clip::EnableClip);
  } else {
    // The second clip locks the tool for good: EnableClip is not run again, and a ChangeImages
    // still scheduled on it is dropped.
    object().set_tag(kUntagged);
    Cancel(&TrayTool::ChangeImages);
    SetImage(attachedClips[1].get(), true);
    if (VALVE_Tools* tray = valve()) tray->EnableTool(2);
  }
  clip_Collider.Reset(&other.object());
  HideHints();
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
}

Routine VALVE_Clip::EnableClip() {
  co_await Seconds(0.5f);
  SetImage(&object(), true);
  SetCollider(&object(), true);
}

// ---- scissors ----

void VALVE_Scissor::Describe(Fields& fields) {
  ValveTool::Describe(fields);
  fields.Optional("cutLoc", cutLoc);
}

void VALVE_Scissor::Blades(bool on) {
  if (!moving_tool) return;
  for (int i = 0; i < 2; ++i)
    if (Object* blade = moving_tool->child(i)) {
      if (auto* snap = blade->Get<RotationTween>()) snap->set_enabled(on);
      // The tween may stop in the middle of a snap, so the blades are set back to angle 0.
      if (!on) blade->local_rotation = {0, 0, 0};
    }
}

void VALVE_Scissor::OnTriggerEnter(Collider& other) {
  if (object().untagged() || !IsTarget(other)) return;
  Cancel(&TrayTool::ChangeImages);
  object().set_tag(kUntagged);
  SetCollider(&object(), false);
  // The flag is still false at the first landing, giving cut 1, and true at the next, giving cut
  // 2. Each cut has its own place and angle on the valve.
  const int cut = isFirstTime ? 2 : 1;
  isFirstTime = true;
  if (cut == 1)
    Place(other.object(), {185, 69, 0}, 66);
  else
    Place(other.object(), {-147, -32, 0}, 229);
  // scissor_Collider is set only after this call. The routine first reads it after its 0.5 s wait,
  // so that wait has to stay ahead of the read.
  Run(&VALVE_Scissor::ScissorAnimation, cut);
  scissor_Collider.Reset(&other.object());
  HideHints();
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
}

Routine VALVE_Scissor::ScissorAnimation(int num) {
  co_await Seconds(0.5f);
  Blades(true);
  // The blades' first snap opens the cut along the valve's rim.
  if (num <= static_cast<int>(cutLoc.size()) && scissor_Collider)
    if (auto* image = scissor_Collider->Get<Image>()) image->sprite = cutLoc[num - 1];
  // Four snips with waits of 0.3, 0.3, 0.3 and 0.1 s keep the blades moving for 1 s.
  for (int snip = 0; snip < 4; ++snip) {
    SoundController::Do(Sound::PlayScissorCuttingSound);
    co_await Seconds(snip < 3 ? 0.3f : 0.1f);
  }
  Blades(false);
  RotateTo(object(), {.z = 0, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.5f);
  SoundController::Do(Sound::particlesEffect);
  if (scissor_Collider && valve()) valve()->PlayFinishParticles(*scissor_Collider);
  // The way home is written out here instead of using GoBack, because the first cut must return
  // without opening the next slot.
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.3f, .local = true});
  co_await Seconds(0.31f);
  ChangeImages();
  if (num == 1) {
    // The tool is unlocked only once it is back in the slot, so it cannot touch the valve on its
    // way home and start the second cut by itself. After cut 2 it stays locked.
    object().set_tag(kMove);
    SetCollider(&object(), true);
  } else if (VALVE_Tools* tray = valve()) {
    tray->EnableTool(3);
  }
}

// ---- tweezer ----

void VALVE_Tweezer::Describe(Fields& fields) {
  ValveTool::Describe(fields);
  fields.Required("tweezerLoc", tweezerLoc);
  fields.Required("sideTray", sideTray);
  fields.Required("emptyValve", emptyValve);
}

void VALVE_Tweezer::Lift() {
  // Once the tweezer holds the valve, a new lift skips BeginDrag. Carry is not overridden, so the
  // inherited Drag still moves it.
  if (!carrying()) BeginDrag();
}

// A tweezer let go while it carries the valve waits by the side tray's place.
void VALVE_Tweezer::Drop() {
  if (!carrying()) {
    EndDrag();
    return;
  }
  MoveTo(object(), {.position = Vec3{113, 718, 0}, .time = 0.25f, .local = true});
}

void VALVE_Tweezer::OnTriggerEnter(Collider& other) {
  // The name is checked here without IsTarget because this tool has two targets, taken in order:
  // first the cut valve, then the side tray.
  if (object().untagged() || object().name() != own_name) return;
  const std::string& name = other.object().name();
  if (name == "tweezerCollider" && !carrying()) {
    // This tag is what carrying() tests. It differs from the untagged state, so the trigger for
    // the side tray still gets through.
    object().set_tag("Respawn");
    other.set_enabled(false);
    if (tray_img) tray_img->sprite = tweezerLoc;
    // The damaged valve's picture goes off here and the empty seat's comes on below, in the same
    // call, so the valve seems to move into the tweezer.
    SetImage(other.object().parent(), false);
    if (auto* slide = sideTray->Get<PositionTween>()) slide->PlayForward();
    tweezer_Collider.Reset(&other.object());
    SetImage(emptyValve.get(), true);
    HideHints();
    SoundController_Portrait2D::Do(PortraitSound::PlayTweezerPick);
  } else if (name == "sideTray" && carrying()) {
    // Only a tweezer that carries the valve has something to lay down.
    object().set_tag(kUntagged);
    SoundController_Portrait2D::Do(PortraitSound::PlayMetalSound);
    SetCollider(&object(), false);
    SetImage(sideTray->child(0), false);
    // The tweezer becomes a child of the side tray, so it leaves together with the tray when
    // MoveOutTray slides it back.
    Place(*sideTray, {-56, 92, 0}, 234);
    Run(&VALVE_Tweezer::MoveOutTray);
    SoundController_Portrait2D::Do(PortraitSound::PlayMetalSound);
  }
}

Routine VALVE_Tweezer::MoveOutTray() {
  // Place takes 0.2 s of this wait; for the other 0.6 s the valve is seen lying on the tray.
  co_await Seconds(0.8f);
  if (auto* slide = sideTray->Get<PositionTween>()) slide->PlayReverse();
  if (VALVE_Tools* tray = valve()) tray->EnableTool(4);
}

// ---- new valve ----

void VALVE_Patti::Describe(Fields& fields) {
  ValveTool::Describe(fields);
  fields.Required("emptyValve", emptyValve);
  fields.Optional("clip_a", attachedClips[0]);
  fields.Optional("clip_b", attachedClips[1]);
}

void VALVE_Patti::OnLanded(Collider& target) {
  SetCollider(moving_tool.get(), false);
  // The parent is the empty seat, not the collider that was touched, so the offset is measured
  // from the seat.
  Place(*emptyValve, {3.1f, 1.6f, 0}, 357);
  // It fills the seat, whatever size it had in the tray.
  ScaleTo(object(), {.scale = Vec3{1, 1, 1}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  valve_Collider.Reset(&target.object());
  // The needle's slot opens at once: the new valve stays where it is and has no way home to wait
  // for.
  if (VALVE_Tools* tray = valve()) tray->EnableTool(5);
  for (auto& clip : attachedClips) SetImage(clip.get(), false);
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
}

// ---- needle ----

void VALVE_Stitch::Describe(Fields& fields) {
  ValveTool::Describe(fields);
  fields.Optional("stitchHints", stitchHints);
}

void VALVE_Stitch::ShowStitchHints(bool on) {
  for (auto& hint : stitchHints)
    if (hint) hint->SetActive(on);
}

void VALVE_Stitch::Lift() {
  if (object().untagged()) return;
  // Only move tweens are stopped, so that the return started by an earlier Drop does not pull the
  // needle away from the pointer.
  StopTweens(object(), TweenKind::kMove);
  Breathe(&object(), false);
  if (tray_img) tray_img->set_enabled(true);
  ShowStitchHints(true);
}

// The needle and the dropper sit in their slots and are drawn out of them: no tray picture swaps.
void VALVE_Stitch::Carry() {
  if (!object().untagged()) FollowPointer(object());
}

void VALVE_Stitch::Drop() {
  // Touching a stitch untags the needle while the player may still be holding it. Without this
  // check, letting go would send it home in the middle of the sewing.
  if (object().untagged()) return;
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  Breathe(&object(), true);
  ShowStitchHints(false);
}

void VALVE_Stitch::OnTriggerEnter(Collider& other) {
  // Accepts stitch1 to stitch5 and nothing else: stitch6 fails the range and stitch12 the length.
  // The length is tested before name[6] is read.
  const std::string& name = other.object().name();
  if (object().untagged() || object().name() != own_name || !name.starts_with("stitch") ||
      name.size() != 7 || name[6] < '1' || name[6] > '5')
    return;
  // A stitch that has been touched is switched off, so it cannot be counted twice.
  other.set_enabled(false);
  SetCollider(&object(), false);
  object().set_tag(kUntagged);
  SetImage(other.object().child(0), false);
  StopTweens(object());
  object().SetParent(&other.object());
  MoveTo(object(),
         {.position = Vec3{59, 31, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  Run(&VALVE_Stitch::SewAnimation, Ref<Object>(&other.object()));
  SoundController::Do(Sound::PlayStitchesSound);
}

Routine VALVE_Stitch::SewAnimation(Ref<Object> coll) {
  // Waits for the 0.2 s move onto the stitch, so the needle rocks only once it is in place.
  co_await Seconds(0.2f);
  ++sewCount;
  if (auto* rock = object().Get<RotationTween>()) rock->set_enabled(true);
  co_await Seconds(0.3f);
  if (auto* rock = object().Get<RotationTween>()) rock->set_enabled(false);
  object().local_rotation = {0, 0, 0};
  SetImage(coll.get(), true);
  co_await Seconds(0.2f);
  // After stitches 1 to 4 the needle is unlocked where it stands, ready to be dragged to the next.
  // At 5 it stays locked and goes back to the slot.
  if (sewCount < 5) {
    object().set_tag(kMove);
    SetCollider(&object(), true);
    co_return;
  }
  co_await Seconds(0.5f);
  SoundController::Do(Sound::particlesEffect);
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  co_await Seconds(0.26f);
  // Drop returns early for the locked needle, so the hints from the last lift have to be hidden
  // here.
  ShowStitchHints(false);
  if (VALVE_Tools* tray = valve()) tray->EnableTool(6);
}

// ---- dropper ----

void VALVE_Dropper::Describe(Fields& fields) {
  ValveTool::Describe(fields);
  fields.Required("dropperTrayImgLoc1", dropperTrayImgLoc1);
  fields.Required("dropperTrayImgLoc2", dropperTrayImgLoc2);
  fields.Optional("tapHint", tapHint);
  fields.Method("PointerDown", &VALVE_Dropper::PointerDown);
  fields.Method("SlotImage", &VALVE_Dropper::SlotImage);
}

void VALVE_Dropper::SetSlot(const Sprite& sprite, bool pulse) {
  if (!bottom_tray) return;
  if (auto* image = bottom_tray->Get<Image>()) image->sprite = sprite;
  Breathe(bottom_tray.get(), pulse);
}

void VALVE_Dropper::Lift() {
  if (object().untagged()) return;
  // If the dropper is picked up again within 0.26 s of a drop, the pending SlotImage would change
  // the slot's picture while the dropper is in the player's hand.
  Cancel(&VALVE_Dropper::SlotImage);
  StopTweens(object(), TweenKind::kMove);
  if (tray_img) tray_img->set_enabled(true);
  SetSlot(dropperTrayImgLoc1, false);
  if (VALVE_Tools* tray = valve()) tray->ShowHint(0);
}

void VALVE_Dropper::Carry() {
  if (!object().untagged()) FollowPointer(object());
}

void VALVE_Dropper::Drop() {
  if (object().untagged()) return;
  MoveTo(object(),
         {.position = returnPosition, .time = 0.25f, .ease = Ease::kLinear, .local = true});
  // Leaves one pending swap, due just after the 0.25 s move home has ended.
  Cancel(&VALVE_Dropper::SlotImage);
  After(0.26f, &VALVE_Dropper::SlotImage);
  if (VALVE_Tools* tray = valve()) tray->DisbaleHint(0);
}

void VALVE_Dropper::SlotImage() { SetSlot(dropperTrayImgLoc2, true); }

void VALVE_Dropper::OnLanded(Collider& target) {
  Cancel(&VALVE_Dropper::SlotImage);
  // Lets PointerDown through from now on. A press before the landing, such as the one that begins
  // the drag, releases no drop.
  isReady = true;
  Place(target.object(), {151, 198, 0}, 286);
  if (VALVE_Tools* tray = valve()) tray->DisbaleHint(0);
  if (tapHint) tapHint->SetActive(true);
}

void VALVE_Dropper::PointerDown(const Ref<Object>& image) {
  // isPressed is never reset, so one press is taken however often the player taps. The call can
  // come from OnPointerDown, with this object, or through the method named in Describe.
  if (!isReady || isPressed || !image) return;
  isPressed = true;
  if (tapHint) tapHint->SetActive(false);
  if (Object* drop = image->child(0)) {
    drop->SetActive(true);
    SetImage(drop, true);
    if (auto* fall = drop->Get<PositionTween>()) fall->PlayForward();
  }
  Run(&VALVE_Dropper::HideDrop, image);
}

Routine VALVE_Dropper::HideDrop(Ref<Object> image) {
  // The drop stays visible for 0.8 s while it falls, then its picture is hidden and the dropper
  // turns upright.
  co_await Seconds(0.8f);
  if (image) SetImage(image->child(0), false);
  RotateTo(object(), {.z = 0, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  SoundController::Do(Sound::particlesEffect);
  co_await Seconds(0.5f);
  if (bottom_tray) object().SetParent(bottom_tray.get());
  MoveTo(object(), {.position = returnPosition, .time = 0.25f, .local = true});
  co_await Seconds(0.26f);
  // The last step has no slot to open. Once the dropper is home, 1.56 s after the press, the
  // close-up is told to close.
  if (VALVE_Tools* tray = valve()) tray->ChangeScene();
}

}  // namespace sw
