#include "levels/heart/checkup_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween.h"
#include "levels/heart/constans.h"
#include "levels/heart/portrait_sound_controller.h"
#include "services/publisher/analytics.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/level_flow.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

constexpr const char* kOperation = "5_HeartTransplant";

}  // namespace

void SP_Manager::Describe(Fields& fields) {
  HeartTray::Describe(fields);
  fields.Optional("well_done", well_done);
  fields.Optional("stars", stars);
  fields.Required("levels", levels);
  fields.Method("ChangeScene", &SP_Manager::ChangeScene);
  fields.Method("ShowFinishPopUp", &SP_Manager::ShowFinishPopUp);
  fields.Method("ToolsBack", &SP_Manager::ToolsBack);
  fields.Method("ShowWellDonePopup", &SP_Manager::ShowWellDonePopup);
}

// The variant is written before any start step runs, so that a thermometer that names its own
// variant when it starts always has the last word.
void SP_Manager::Awake() { Constans::GP_NO = static_cast<int>(levels); }

void SP_Manager::Start() {
  if (SoundController* sc = SoundController::_SC.get()) sc->PlayBgMusic();
  Run(&SP_Manager::BringTools);
  DUReduvavod::NewProgressionEvent(LevelStatus::Start, "12", "", -1);
}

Routine SP_Manager::BringTools() {
  co_await Seconds(0.5f);
  const int slots = std::min<int>(5, static_cast<int>(tools.size()));
  for (int i = 0; i < slots; ++i) {
    Object& slot = *tools[i];
    MoveTo(slot, {.position = Vec3{0, slot.local_position.y, 0},
                  .time = 0.4f,
                  .ease = Ease::kInOutBack,
                  .local = true});
  }
  co_await Seconds(0.4f);
  EnableTool(0);
}

// In the angina order the capsule's whole slot leaves when the rod comes.
Object* SP_Manager::UsedTool(int tool_no) const {
  if (Constans::GP_NO == 1 && tool_no == 5 && tools.size() > 4) return tools[4].get();
  return HeartTray::UsedTool(tool_no);
}

void SP_Manager::PlayFinishParticles(Object& target) {
  HeartTray::PlayFinishParticles(target, {0, 0, -10});
}

void SP_Manager::ChangeScene() { Run(&SP_Manager::ChangeScene_E); }

Routine SP_Manager::ChangeScene_E() {
  co_await Seconds(0.2f);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeIn();
  co_await Seconds(1);
  Exit::stopAtLoading = true;
  // Without the operation on the build list the patient goes back to the level list.
  const bool known = engine().build_list().IndexOf(kOperation) >= 0;
  engine().LoadScene(known ? kOperation : "SelectionScreen");
}

// The syringe and the cloth come between the thermometer and the sugar tester of the longer
// check-ups: the syringe's slot is 4, the cloth's 5 and the tester's 6.
Routine SP_Manager::ToolsBack() {
  EnableTool(5);
  co_return;
}

void SP_Manager::ShowWellDonePopup() { EnableTool(6); }

void SP_Manager::ShowFinishPopUp() {
  if (well_done)
    if (auto* panel = well_done->Get<PanelAnimation>()) panel->AnimatePanel();
  StaticVariables::NextLevel = "SurgeryPreperation_4";
  SoundController_Portrait2D::Do(PortraitSound::PlayGoodJobSound);
  if (stars) stars->SetActive(true);
}

}  // namespace sw
