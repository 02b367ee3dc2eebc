/*
 * Runs the mending of a break from trigger contacts. BoneTweezerToolScript works in two phases
 * split by isPickingDirts: chips go into the dish until numberOfDirtsToRemove is reached, then
 * clean pieces go into the gaps until numberOfDirtsToAttach is. Pieces and dish also react to
 * touches themselves, so settling and counting are written to ignore a repeat.
 * BoneTweezerToolScript_2 and BonePlateScript rest on FootTool instead, and switch off the
 * colliders on both sides at an accepted touch.
 */
#include "foot/fracture_set.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/tween_components.h"
#include "foot/foot_sound_controller.h"
#include "foot/legs_swipe.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"

namespace sw::foot {

namespace {

bool Holds(const std::vector<Ref<Object>>& list, const Object& o) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<Object>& r) { return r.get() == &o; });
}

void ShowAll(const std::vector<Ref<Object>>& list, bool on) {
  for (const Ref<Object>& o : list)
    if (o) o->SetActive(on);
}

void Pulse(Object& piece) {
  if (auto* pulse = piece.Get<ScaleTween>()) pulse->set_enabled(true);
}

}  // namespace

void BoneBreakPanelScript::Describe(Fields& fields) {
  fields.Optional("GO_DonePopUp", GO_DonePopUp);
  fields.Method("EnableBoneBreakPanel", &BoneBreakPanelScript::EnableBoneBreakPanel);
  fields.Method("DisableBoneBreakPanel", &BoneBreakPanelScript::DisableBoneBreakPanel);
}

void BoneBreakPanelScript::DisableBoneBreakPanel(int /*lvl*/) { Run(&BoneBreakPanelScript::Close); }

// Two seconds pass from the call to the level's end: 0.5 before the smile, 1 for it to be seen,
// and 0.5 after the panel vanishes.
Routine BoneBreakPanelScript::Close() {
  co_await Seconds(0.5f);
  if (auto* manager = engine().FindObjectOfType<GamePlayManager>()) {
    // The patient thanks the doctor with a smile as the mended bone is put away.
    manager->CharacterIsHappy();
    manager->PlayLevelComplete();
  }
  co_await Seconds(1);
  // Scaled to zero, the panel disappears while its object stays active; this routine still has a
  // wait and the level's end ahead of it.
  object().local_scale = {0, 0, 0};
  co_await Seconds(0.5f);
  if (ManagerLegsSwipe* level = ManagerLegsSwipe::_instance.get()) level->LevelComplete(true);
}

void BrokenBoneScript::Describe(Fields& fields) {
  fields.Required("thisGameObjectCollider", thisGameObjectCollider);
  fields.Required("tagtoCheck", tagtoCheck);
  fields.Optional("positionAfterTrigger", positionAfterTrigger);
  fields.Optional("rotationAfterTrigger", rotationAfterTrigger);
  fields.Optional("isDirtToMoveIn", isDirtToMoveIn);
}

void BrokenBoneScript::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag(tagtoCheck)) return;
  Object& place = other.object();
  // The dish counts what settles in it; whichever of the two hears the touch first tells the
  // other, since each switches the piece's collider off.
  auto* dish = place.Get<HandPlateScript>();
  SettleOn(place);
  if (dish) dish->Collect(*thisGameObjectCollider);
}

// The flag lets the first caller win: piece, dish and tweezer can each ask for the same landing,
// and a second run would start the tweens and the click again.
void BrokenBoneScript::SettleOn(Object& place) {
  if (settled_) return;
  settled_ = true;
  thisGameObjectCollider->set_enabled(false);
  // The parent is set before the tweens because both targets are local to the place.
  object().SetParent(&place);
  RotateTo(object(),
           {.z = rotationAfterTrigger, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  MoveTo(object(),
         {.position = positionAfterTrigger, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  After(3, &BrokenBoneScript::Click);
}

void BrokenBoneScript::Click() { SoundControllerScript::Do(FootSound::Play_BoneTweezer); }

void HandPlateScript::Describe(Fields& fields) {
  fields.Required("tagtoCheck", tagtoCheck);
  fields.Required("totalDirtsToCollect", totalDirtsToCollect);
  fields.Optional("trayMoveInPosition", trayMoveInPosition);
  fields.Optional("hasToEnableCleanDirtOnMoveIn", hasToEnableCleanDirtOnMoveIn);
  fields.Optional("hasToDisableDirtOnMoveOut", hasToDisableDirtOnMoveOut);
  fields.Optional("dirtToMoveOut", dirtToMoveOut);
  fields.Optional("dirtToMoveIn", dirtToMoveIn);
  fields.Method("MoveIn", &HandPlateScript::MoveIn);
}

void HandPlateScript::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag(tagtoCheck)) return;
  auto* piece = other.object().Get<BrokenBoneScript>();
  Collect(other);
  // The dish lays the piece down only when it carries the tag the piece itself looks for;
  // otherwise the piece is counted and left where it is.
  if (piece && object().CompareTag(piece->place_tag())) piece->SettleOn(object());
}

// The list of colliders already taken, not the collider's enabled state, stops a double count: the
// tweezer brings chips whose collider Pick has already switched off.
void HandPlateScript::Collect(Collider& piece) {
  if (std::any_of(collected_.begin(), collected_.end(),
                  [&](const Ref<Collider>& c) { return c.get() == &piece; }))
    return;
  collected_.emplace_back(&piece);
  piece.set_enabled(false);
  // Equality starts the departure once: with totalDirtsToCollect at 3, the third piece starts the
  // half-second delay, while a fourth would raise the count to 4 and start nothing.
  if (++dirtCount == totalDirtsToCollect) After(0.5f, &HandPlateScript::MoveOut);
}

void HandPlateScript::MoveOut() {
  // It comes back once, with the clean pieces.
  MoveTo(object(), {.x = -500,
                    .time = 0.5f,
                    .ease = Ease::kLinear,
                    .local = true,
                    .on_complete = [self = Ref<HandPlateScript>(this)] {
                      if (self) self->MoveIn();
                    }});
  if (hasToDisableDirtOnMoveOut) ShowAll(dirtToMoveOut, false);
}

void HandPlateScript::MoveIn() {
  MoveTo(object(),
         {.position = trayMoveInPosition, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  if (hasToEnableCleanDirtOnMoveIn) ShowAll(dirtToMoveIn, true);
}

void BoneTweezerToolScript::Describe(Fields& fields) {
  fields.Required("thisGameObjectCollider", thisGameObjectCollider);
  fields.Required("thisGameObjectMoveTool_Controller", thisGameObjectMoveTool_Controller);
  fields.Required("dirtTag", dirtTag);
  fields.Required("plateTag", plateTag);
  fields.Required("cleanTag", cleanTag);
  fields.Required("attachTag", attachTag);
  fields.Required("GO_TweezerHandle", GO_TweezerHandle);
  fields.Required("handPlate", handPlate);
  fields.Optional("dirtToMoveOut", dirtToMoveOut);
  fields.Optional("dirtToMoveIn", dirtToMoveIn);
  fields.Required("movingBoneTweezer", movingBoneTweezer);
  fields.Required("numberOfDirtsToRemove", numberOfDirtsToRemove);
  fields.Required("numberOfDirtsToAttach", numberOfDirtsToAttach);
  fields.Optional("rotationToPickDirt", rotationToPickDirt);
  fields.Optional("rotationToLeaveDirt", rotationToLeaveDirt);
  fields.Optional("hasToEnableCleanDirtOnMoveIn", hasToEnableCleanDirtOnMoveIn);
  fields.Optional("hasToDisableDirtOnMoveOut", hasToDisableDirtOnMoveOut);
  fields.Optional("hasToEnableTweenOnTrigger", hasToEnableTweenOnTrigger);
  fields.Optional("trayMoveInPosition", trayMoveInPosition);
  fields.Optional("dirtPositionOnTool", dirtPositionOnTool);
}

void BoneTweezerToolScript::TurnHandle(float angle) {
  RotateTo(*GO_TweezerHandle, {.z = angle, .time = 0.1f, .ease = Ease::kLinear, .local = true});
}

// Serves chips and clean pieces alike, so hasDirt means a full tweezer of either kind; cleanBone,
// which the caller sets or clears afterwards, tells the two apart.
void BoneTweezerToolScript::Pick(Collider& piece) {
  if (auto* box = piece.object().Get<BoxCollider>()) {
    // The tweezer's trigger takes the shape of what it carries, since the piece's own collider
    // goes off and the tweezer has to meet the dish or the gap in its place.
    thisGameObjectCollider->size = box->size;
    thisGameObjectCollider->offset = box->offset;
  }
  // Carried, the piece meets nothing by itself: it goes into the dish or the gap only when the
  // tweezer puts it there, so a clean piece held over the gap too early is not lost in it.
  piece.set_enabled(false);
  TurnHandle(rotationToPickDirt);
  Object& bone = piece.object();
  bone.SetParent(movingBoneTweezer.get());
  bone.SetSiblingIndex(0);
  MoveTo(bone,
         {.position = dirtPositionOnTool, .time = 0.5f, .ease = Ease::kLinear, .local = true});
  carried_.Reset(&bone);
  hasDirt = true;
  controller().isOnDirt = true;
}

// One touch makes at most one move: take a chip, drop it in the dish, take a clean piece, or fill
// a gap. Contacts before isBegin or after done_ are ignored, and hasDirt keeps the tweezer to one
// piece at a time.
void BoneTweezerToolScript::OnTriggerEnter(Collider& other) {
  if (!controller().isBegin || done_) return;
  Object& what = other.object();
  if (what.CompareTag(dirtTag) && !hasDirt) {
    Pick(other);
    cleanBone.Reset();
    SoundControllerScript::Do(FootSound::Play_BoneTweezer);
    handPlate->SetActive(true);
    if (hasToEnableTweenOnTrigger) {
      Pulse(what);
      if (auto* support = what.Get<ToolDirtSupportScript>()) support->DisableHint();
    }
    return;
  }
  // Only a chip goes in the dish: a clean piece brought there stays in the tweezer.
  if (what.CompareTag(plateTag) && hasDirt && !cleanBone) {
    TurnHandle(rotationToLeaveDirt);
    thisGameObjectCollider->set_enabled(false);
    controller().Lock();
    controller().isOnDirt = false;
    hasDirt = false;
    // With its collider off the chip raises no touch of its own, so the tweezer makes both calls
    // that a touch would have made.
    if (Object* chip = carried_.get()) {
      if (auto* settles = chip->Get<BrokenBoneScript>()) settles->SettleOn(what);
      if (auto* dish = what.Get<HandPlateScript>())
        if (auto* chip_collider = chip->Get<Collider>()) dish->Collect(*chip_collider);
    }
    carried_.Reset();
    if (!isPickingDirts) Run(&BoneTweezerToolScript::RemoveDirt, Ref<Collider>(&other));
    return;
  }
  if (what.CompareTag(cleanTag) && !hasDirt) {
    Pick(other);
    cleanBone.Reset(&what);
    return;
  }
  // A gap accepts a piece once the chips are out. filled_ keeps it from taking a second one, since
  // nothing here switches the gap's collider off.
  if (what.CompareTag(attachTag) && hasDirt && cleanBone && isPickingDirts &&
      !Holds(filled_, what)) {
    filled_.emplace_back(&what);
    if (hasToEnableTweenOnTrigger) Pulse(*cleanBone);
    TurnHandle(rotationToLeaveDirt);
    hasDirt = false;
    if (auto* settles = cleanBone->Get<BrokenBoneScript>()) settles->SettleOn(what);
    carried_.Reset();
    cleanBone.Reset();
    Run(&BoneTweezerToolScript::AttachDirt);
  }
}

void BoneTweezerToolScript::HandOver() {
  if (auto* next = controller().object().Get<NextToolScript>()) next->EnableNextTool();
}

Routine BoneTweezerToolScript::RemoveDirt(Ref<Collider> plate) {
  controller().MoveBack();
  ++dirtstoRemoveCount;
  co_await Seconds(1);
  if (dirtstoRemoveCount < numberOfDirtsToRemove || isPickingDirts) co_return;
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  // Turns true when the chips are done, not while they are being taken; from here on the gaps
  // accept clean pieces.
  isPickingDirts = true;
  if (Collider* dish = plate.get()) dish->set_enabled(false);
}

// The piece is counted at once, but the count is checked a second later. Should two waits overlap,
// with 2 pieces needed and placed at 0 and 0.4 seconds, the first wakes at 1, already reads 2 and
// ends the job; the second wakes at 1.4 and stops on done_.
Routine BoneTweezerToolScript::AttachDirt() {
  TurnHandle(rotationToLeaveDirt);
  ++dirtstoAttachCount;
  co_await Seconds(1);
  if (dirtstoAttachCount < numberOfDirtsToAttach || done_) co_return;
  done_ = true;
  SoundControllerScript::Do(FootSound::Play_FinishParticle);
  controller().MoveBack();
  controller().ToolIsOver();
  co_await Seconds(1);
  controller().Run(&MoveTool_Controller::MoveOut);
  After(0.3f, &BoneTweezerToolScript::HandOver);
  MoveTo(*handPlate, {.x = -500, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  if (hasToDisableDirtOnMoveOut) ShowAll(dirtToMoveOut, false);
}

void BoneSupportScript::Describe(Fields& fields) {
  fields.Required("thisTweezerHandle", thisTweezerHandle);
  fields.Optional("boneRotation", boneRotation);
  fields.Optional("timeToTween", timeToTween);
  fields.Optional("thisTweezerHandlePosition", thisTweezerHandlePosition);
  fields.Optional("thisTweezerHandleRotation", thisTweezerHandleRotation);
}

// The clamp's pose is local, so its parent has to be right beforehand: SetBone puts its clamp
// under the bone before calling this.
void BoneSupportScript::Set() {
  if (Object* clamp = thisTweezerHandle.get()) {
    clamp->local_position = thisTweezerHandlePosition;
    clamp->local_rotation = thisTweezerHandleRotation;
  }
  RotateTo(object(),
           {.z = boneRotation, .time = timeToTween, .ease = Ease::kLinear, .local = true});
}

void BoneTweezerToolScript_2::Describe(Fields& fields) {
  FootTool::Describe(fields);
  fields.Optional("rotationToPickDirt", rotationToPickDirt);
  fields.Optional("rotationToLeaveDirt", rotationToLeaveDirt);
  fields.Optional("timeToSetTheBone", timeToSetTheBone);
}

void BoneTweezerToolScript_2::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  Object& bone = other.object();
  SoundControllerScript::Do(FootSound::Play_BoneTweezer);
  other.set_enabled(false);
  bone.SetAsLastSibling();
  object().SetParent(&bone);
  own_collider().set_enabled(false);
  if (auto* support = bone.Get<ToolDirtSupportScript>()) {
    support->DisableHint();
    support->SetToolPosition(object());
  }
  controller().Lock();
  // Has to be set before the routine starts, because SetBone dereferences it straight away.
  thisBone.Reset(&bone);
  Run(&BoneTweezerToolScript_2::SetBone);
}

// The clamp's pose on the tool is saved first because the support may give it another one on the
// bone, and it is put back on return. Going back to index 0 matters too: the next bone's run finds
// the clamp through child(0).
Routine BoneTweezerToolScript_2::SetBone() {
  Ref<Object> clamp(object().child_count() > 0 ? object().child(0) : nullptr);
  Object& bone = *thisBone;
  const Vec3 grip_at = clamp ? clamp->local_position : Vec3{0, 0, 0};
  const Vec3 grip_turn = clamp ? clamp->local_rotation : Vec3{0, 0, 0};
  if (clamp) {
    clamp->SetParent(&bone);
    clamp->SetSiblingIndex(0);
  }
  if (auto* support = bone.Get<BoneSupportScript>()) support->Set();
  // This hold is separate from the support's timeToTween: with the defaults of 1 and 0.5, the bone
  // is straight after half a second and held for another half. A hold shorter than the turn would
  // release the clamp before the bone is straight.
  co_await Seconds(timeToSetTheBone);
  if (clamp) {
    clamp->SetParent(&object());
    clamp->SetSiblingIndex(0);
    clamp->local_position = grip_at;
    clamp->local_rotation = grip_turn;
  }
  controller().MoveBack();
  if (!CountSpot()) co_return;
  // Finish returns false once the tool has left, which keeps the sound to a single play.
  if (Finish(0, true)) SoundControllerScript::Do(FootSound::Play_FinishParticle);
}

void BonePlateSupportScript::Describe(Fields& fields) {
  fields.Optional("hasPlate", hasPlate);
  fields.Optional("thisPlate", thisPlate);
}

void BonePlateSupportScript::ShowPlate() {
  if (!hasPlate || !thisPlate) return;
  SoundControllerScript::Do(FootSound::Play_BonePlate);
  thisPlate->SetActive(true);
}

// Nothing is counted here: one accepted touch ends the tool's work. The dragged object is hidden,
// and the plate seen afterwards is the spot's own.
void BonePlateScript::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  Object& spot = other.object();
  other.set_enabled(false);
  own_collider().set_enabled(false);
  controller().Lock();
  controller().ToolIsOver();
  object().SetActive(false);
  if (auto* support = spot.Get<BonePlateSupportScript>()) support->ShowPlate();
  if (auto* support = spot.Get<ToolDirtSupportScript>()) support->DisableHint();
  After(0.3f, &BonePlateScript::HandOver);
}

}  // namespace sw::foot
