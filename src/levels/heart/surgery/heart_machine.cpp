/*
 * One class plays two roles here: the machine, which holds the list of pipes and the scene
 * references, and each pipe, whose own list is empty. BringMachine slides the machine in and
 * brings the first pipe; each of the first three to land brings the next, and the fourth starts
 * the monitor and swaps the heart. ChangePipeTags later makes the pipes tappable, and the fourth
 * tap sends the machine away. Object tags decide which gesture a pipe answers, and shared state is
 * reached through machine().
 */
#include "levels/heart/surgery/heart_machine.h"

#include <string>

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/heart/constans.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/surgery/heart_props.h"
#include "levels/heart/surgery/popup_manager.h"
#include "levels/heart/surgery/surgery_tools.h"
#include "levels/tray/move_tool.h"

namespace sw {

void HS_HeartMachine::Describe(Fields& fields) {
  fields.Optional("machine_img", machine_img);
  fields.Optional("tween", tween);
  fields.Optional("pipes", pipes);
  fields.Optional("monitor", monitor);
  fields.Optional("pipe_hints", pipe_hints);
  fields.Method("BringMachine", &HS_HeartMachine::BringMachine);
  fields.Method("MachineBack", &HS_HeartMachine::MachineBack);
  fields.Method("BringPipe", &HS_HeartMachine::BringPipe);
  fields.Method("PipeBeginDrag", &HS_HeartMachine::PipeBeginDrag);
  fields.Method("PipeDrag", &HS_HeartMachine::PipeDrag);
  fields.Method("PipeClick", &HS_HeartMachine::PipeClick);
  fields.Method("ChangePipeTags", &HS_HeartMachine::ChangePipeTags);
}

void HS_HeartMachine::Start() {
  _tray.Reset(engine().FindObjectOfType<HS_Handtray>());
  _manager.Reset(engine().FindObjectOfType<HS_Tools>());
  _pipe.Reset(engine().FindObjectOfType<HS_Pipes>());
  _popupManager.Reset(engine().FindObjectOfType<HS_PopupManager>());
  // A non-empty pipe list marks the machine's own instance; if several had one, the last found
  // would win.
  for (HS_HeartMachine* m : engine().FindObjectsOfType<HS_HeartMachine>())
    if (!m->pipes.empty()) machine_.Reset(m);
}

// Until Start has found the machine, a pipe falls back to itself, and its empty list makes
// BringPipe and ChangePipeTags do nothing.
HS_HeartMachine& HS_HeartMachine::machine() { return machine_ ? *machine_ : *this; }

bool HS_HeartMachine::is_pipe() const { return pipes.empty(); }

// A pipe on its vessel shows the hose that runs back to the machine; one pulled off drops it.
void HS_HeartMachine::ShowHose(Object& pipe, bool on) {
  if (Object* hose = pipe.FindChild("Hose")) hose->SetActive(on);
}

Routine HS_HeartMachine::BringMachine(float delay) {
  co_await Seconds(delay);
  if (tween) tween->PlayForward();
  co_await Seconds(0.3f);
  BringPipe(0);
}

Routine HS_HeartMachine::MachineBack(float delay) {
  co_await Seconds(delay);
  if (tween) tween->PlayReverse();
  if (_manager) _manager->EnableTool(9);
}

void HS_HeartMachine::BringPipe(int pipe_no) {
  HS_HeartMachine& m = machine();
  // Valid indices run from 0 to size - 1; others, and empty slots, are ignored.
  if (pipe_no < 0 || pipe_no >= static_cast<int>(m.pipes.size()) || !m.pipes[pipe_no]) return;
  Object& pipe = *m.pipes[pipe_no];
  if (auto* image = pipe.Get<Image>()) image->set_enabled(true);
  MoveTo(pipe, {.position = Vec3{300, 0, 0}, .time = 0.35f, .local = true});
  if (auto* pulse = pipe.Get<ScaleTween>()) pulse->PlayForward();
}

void HS_HeartMachine::PipeBeginDrag() {
  for (auto& hint : machine().pipe_hints)
    if (hint) hint->SetActive(true);
}

void HS_HeartMachine::PipeDrag(const Ref<Object>& pipe) {
  if (!pipe || pipe->tag() != "MoveToolTag") return;
  // The pulse begun in BringPipe goes off first, so that it cannot change the scale set next.
  if (auto* pulse = pipe->Get<ScaleTween>()) pulse->set_enabled(false);
  pipe->local_scale = {1, 1, 1};
  FollowPointer(*pipe);
}

// A pipe goes onto a vessel once; the fourth turns the heart on the tray into the new one.
void HS_HeartMachine::OnTriggerEnter(Collider& other) {
  if (!is_pipe() || isConnected || other.object().tag() != "PippeColliderTag") return;
  isConnected = true;
  Object& connector = other.object();
  object().SetParent(&connector);
  // Untagged, the pipe fails the check in PipeDrag and stays on the vessel until ChangePipeTags
  // gives it the tap tag.
  object().set_tag(std::string(Object::kUntagged));
  if (auto* own = object().Get<Collider>()) own->set_enabled(false);
  other.set_enabled(false);
  // The slide from BringPipe may still be running and would compete with this move. The target is
  // local to the connector, so the pipe must already be its child.
  StopTweens(object());
  MoveTo(object(), {.position = Vec3{-50, -167, 0}, .time = 0.1f, .local = true});
  HS_HeartMachine& m = machine();
  // Names count from 1 and the list from 0, so a pipe's own number is the index of the next one:
  // pipe "1" brings pipes[1], the second entry.
  const int k = std::atoi(object().name().c_str());
  if (k == 4) {
    m.Every(0.5f, 0.5f, &HS_HeartMachine::heartbeat_start);
    if (m._tray) m._tray->ChangeHeart();
    if (m._manager && connector.parent())
      m._manager->PlayFinishParticles(*connector.parent(), {0, -50, -10});
    // With GP_NO 4 the popup opens in place of the hand tray; the heart has been changed in either
    // case.
    if (Constans::GP_NO == 4) {
      if (m._popupManager) m._popupManager->OpenPopup();
    } else if (m._tray) {
      m._tray->Run(&HS_Handtray::BringTray, 0.2f);
    }
  } else {
    m.BringPipe(k);
  }
  if (Object* hint = connector.child(0))
    if (auto* image = hint->Get<Image>()) image->set_enabled(false);
  ShowHose(object(), true);
  if (m._manager) m._manager->Run(&HeartTray::Pop, Ref<Object>(&object()));
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
}

void HS_HeartMachine::ChangePipeTags() {
  for (auto& pipe : machine().pipes) {
    if (!pipe) continue;
    // PipeClick answers this tag and PipeDrag does not, so from here a pipe can be tapped but not
    // dragged.
    pipe->set_tag("ClickToolTag");
    if (Object* hint = pipe->child(0)) hint->SetActive(true);
  }
}

// A tapped pipe counts once: it is untagged as it flies back to the machine.
void HS_HeartMachine::PipeClick(const Ref<Object>& pipe) {
  if (!pipe || pipe->tag() != "ClickToolTag") return;
  HS_HeartMachine& m = machine();
  pipe->set_tag(std::string(Object::kUntagged));
  // Without an HS_Pipes the count stays 0, and the branch for the fourth tap is not reached.
  const int count = m._pipe ? ++m._pipe->pipe_no : 0;
  // Reparented before the moves below, whose targets are local to the machine.
  pipe->SetParent(&m.object());
  RotateTo(*pipe, {.z = -300, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  MoveTo(*pipe,
         {.position = Vec3{100, -800, 0}, .time = 0.2f, .ease = Ease::kLinear, .local = true});
  if (Object* hint = pipe->child(0)) hint->SetActive(false);
  ShowHose(*pipe, false);
  SoundController_Portrait2D::Do(PortraitSound::PlayCollisionSound);
  // The vessel needle is unlocked at once and again as the machine leaves.
  if (count == 4) {
    m.Run(&HS_HeartMachine::MachineBack, 0.2f);
    if (m._manager) m._manager->EnableTool(9);
  }
}

void HS_HeartMachine::heartbeat_start() { Run(&HS_HeartMachine::heartbeat); }

Routine HS_HeartMachine::heartbeat() {
  HS_HeartMachine& m = machine();
  if (!m.machine_img || m.monitor.size() < 2) co_return;
  // Here -1 holds the current picture. Frame 1 therefore stays up for three steps, 0.15 s, and the
  // whole run takes 0.25 s, so it ends before the 0.5 s repeat.
  for (int frame : {0, 1, -1, 1, 0}) {
    if (frame < 0) {
      co_await Seconds(0.05f);
      continue;
    }
    m.machine_img->sprite = m.monitor[frame];
    m.machine_img->set_enabled(true);
    co_await Seconds(0.05f);
  }
}

}  // namespace sw
