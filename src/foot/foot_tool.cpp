/*
 * Holds what the clinic's tools share: the contact test, the work on a spot, the burst of
 * particles and the hand-over to the next tool. A landing tool that touches a matching spot locks
 * its controller, moves under the spot, runs its Effect, goes back and counts the spot. Once the
 * count is reached, OnLastSpot is called. Finish starts the departure, which ends by switching on
 * the object named in NextToolScript.
 */
#include "foot/foot_tool.h"

#include "engine/engine.h"
#include "engine/tween.h"
#include "foot/legs_swipe.h"
#include "foot/move_tool_controller.h"
#include "foot/patient.h"

namespace sw::foot {

void ToolDirtSupportScript::Describe(Fields& fields) {
  fields.Optional("toolPositionOnThisDirt", toolPositionOnThisDirt);
  fields.Optional("toolRotationOnThisDirt", toolRotationOnThisDirt);
  fields.Optional("thisHint", thisHint);
  fields.Optional("injHint", injHint);
  fields.Optional("thisToolHasToStay", thisToolHasToStay);
  fields.Optional("hasHint", hasHint);
}

void ToolDirtSupportScript::DisableHint() {
  if (hasHint && thisHint) thisHint->SetActive(false);
}

void ToolDirtSupportScript::EnableHint() {
  if (hasHint && thisHint) thisHint->SetActive(true);
}

// The tool is remembered in either case, but it is posed only when the spot asks it to stay.
void ToolDirtSupportScript::SetToolPosition(Object& tool) {
  thisTool.Reset(&tool);
  if (thisToolHasToStay) Run(&ToolDirtSupportScript::Pose);
}

// Needs thisTool, which SetToolPosition sets just before. Both moves are local, so the position
// and angle are relative to the tool's parent, and they run together over 0.1 seconds.
Routine ToolDirtSupportScript::Pose() {
  Object& tool = *thisTool;
  RotateTo(tool, {.z = toolRotationOnThisDirt, .time = 0.1f, .ease = Ease::kLinear, .local = true});
  MoveTo(tool,
         {.position = toolPositionOnThisDirt, .time = 0.1f, .ease = Ease::kLinear, .local = true});
  co_await Seconds(0.5f);
}

// Takes the registered controller, else one found in the scene, else a new one. The new one has no
// particle system, so its bursts show nothing, but callers always get a valid reference.
FinishParticleController& FinishParticleController::FinishParticle() {
  if (!_finishParticle)
    _finishParticle.Reset(Engine::current().FindObjectOfType<FinishParticleController>());
  if (!_finishParticle)
    _finishParticle.Reset(
        &Engine::current().Create("FinishParticle").Add<FinishParticleController>());
  return *_finishParticle;
}

void FinishParticleController::Describe(Fields& fields) {
  fields.Optional("thisParticle", thisParticle);
}

void FinishParticleController::Awake() {
  if (!_finishParticle) _finishParticle.Reset(this);
}

void FinishParticleController::Start() {
  if (thisParticle) defaultParticleScale = thisParticle->object().local_scale;
}

void FinishParticleController::EnableFinishParticle(Vec3 position, Object* parent, Vec3 scale) {
  object().SetParent(parent ? parent : &object().root());
  object().local_position = position;
  if (ParticleSystem* burst = thisParticle.get()) {
    burst->object().local_scale = scale;
    // Stopped first so that a burst still running from the last spot starts over.
    burst->Stop();
    burst->Play();
  }
}

void FinishParticleController::DisableFinishParticle() {
  if (thisParticle) thisParticle->Stop();
}

void NextToolScript::Describe(Fields& fields) {
  fields.Optional("nextTool", nextTool);
  fields.Optional("nextMethodToCall", nextMethodToCall);
  fields.Method("EnableNextTool", &NextToolScript::EnableNextTool);
}

// Without a next tool nothing changes, and this object stays active too.
void NextToolScript::EnableNextTool() {
  Object* next = nextTool.get();
  if (!next) return;
  object().SetActive(false);
  next->SetActive(true);
  if (!nextMethodToCall.empty()) next->SendMessage(nextMethodToCall);
}

// Kept apart from Describe so that a tool can declare the contact fields without
// numberOfDirtsToRemove.
void FootTool::DescribeContact(Fields& fields) {
  fields.Required("thisGameObjectCollider", thisGameObjectCollider);
  fields.Required("thisGameObjectMoveTool_Controller", thisGameObjectMoveTool_Controller);
  fields.Required("tagtoCheck", tagtoCheck);
  fields.Optional("GO_gameplayManager", GO_gameplayManager);
}

void FootTool::Describe(Fields& fields) {
  DescribeContact(fields);
  fields.Optional("numberOfDirtsToRemove", numberOfDirtsToRemove);
}

void FootTool::Start() { dirtCount_ = 0; }

bool FootTool::Touches(const Collider& other) const {
  return other.object().CompareTag(tagtoCheck) && controller().isBegin && !controller().finished();
}

// True only for the call that starts the departure; later calls return false and start nothing.
bool FootTool::Finish(float wait_before, bool delayed_call) {
  // Two spots done close together both reach the count; the tool leaves once.
  if (handedOver_) return false;
  handedOver_ = true;
  Run(&FootTool::Leave, wait_before, delayed_call);
  return true;
}

// With a wait of 1, the controller is told at 1 second and the hand-over comes at about 1.3. With
// delayed_call the tool's object is not switched off here; otherwise that happens just before the
// hand-over.
Routine FootTool::Leave(float wait_before, bool delayed_call) {
  if (wait_before > 0) co_await Seconds(wait_before);
  controller().ToolIsOver();
  controller().Run(&MoveTool_Controller::MoveOut);
  if (delayed_call) {
    After(0.3f, &FootTool::HandOver);
    co_return;
  }
  co_await Seconds(0.3f);
  object().SetActive(false);
  HandOver();
}

void FootTool::HandOver() {
  // A tool whose dragged picture does the work keeps its hand-over on the tray's tool.
  auto* next = object().Get<NextToolScript>();
  if (!next) next = controller().object().Get<NextToolScript>();
  if (next) next->EnableNextTool();
}

// The particles become a child of the spot, so a zero position puts them at its origin.
void FootTool::Burst(Object& spot) {
  FinishParticleController::FinishParticle().EnableFinishParticle({0, 0, 0}, &spot);
}
void FootTool::Burst(Object& spot, Vec3 scale) {
  FinishParticleController::FinishParticle().EnableFinishParticle({0, 0, 0}, &spot, scale);
}
void FootTool::Pain() {
  if (auto* m = GO_gameplayManager.get()) m->CharacterIsInPain();
}
void FootTool::Happy() {
  if (auto* m = GO_gameplayManager.get()) m->CharacterIsHappy();
}
void FootTool::Normal() {
  if (auto* m = GO_gameplayManager.get()) m->CharacterIsNormal();
}

// Searches for the manager instead of using GO_gameplayManager; the result may be null.
GamePlayManager* FootTool::Patient() const { return engine().FindObjectOfType<GamePlayManager>(); }

void FootTool::EndLevel() {
  if (ManagerLegsSwipe* legs = ManagerLegsSwipe::_instance.get()) legs->LevelComplete(true);
}

void LandingTool::OnTriggerEnter(Collider& other) {
  if (!Touches(other)) return;
  Object& spot = other.object();
  // Drawn over the other spots, with the tool that goes under it.
  spot.SetAsLastSibling();
  // Both colliders go off before the work starts, so this contact can't begin it twice.
  other.set_enabled(false);
  own_collider().set_enabled(false);
  controller().Lock();
  // Must come before SetToolPosition, whose pose is meant relative to the spot.
  object().SetParent(&spot);
  controller().isOnDirt = StaysOnDirt();
  if (auto* support = spot.Get<ToolDirtSupportScript>()) {
    support->DisableHint();
    support->SetToolPosition(object());
  }
  Run(&LandingTool::Work, Ref<Object>(&spot));
}

Routine LandingTool::Work(Ref<Object> spot) {
  co_await Effect(*spot);
  co_await DoneRemovingDirt();
}

Routine LandingTool::DoneRemovingDirt() {
  controller().MoveBack();
  CountSpot();
  // The count as it stands when this wait ends: a spot done meanwhile counts too.
  co_await Seconds(1);
  // If 2 are needed and the second is counted during the first one's wait, both waits end with 2,
  // so OnLastSpot can be called twice.
  if (dirtCount() >= numberOfDirtsToRemove) OnLastSpot();
}

}  // namespace sw::foot
