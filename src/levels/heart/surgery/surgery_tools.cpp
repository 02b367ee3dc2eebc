/*
 * Handles the end of the heart operation and gives its draggable tools their common base.
 * ShowWellDonePopup records the result for the current GP_NO and shows the panel; DoneClick then
 * leads to ChangeScene, either directly or through UnlockGameplay, which first shows a gift if the
 * next unlock is new. The tools take their steps through Lift, Carry and Drop and talk to
 * whichever tray holds them.
 */
#include "levels/heart/surgery/surgery_tools.h"

#include <string>

#include "engine/engine.h"
#include "levels/heart/constans.h"
#include "services/publisher/analytics.h"
#include "shell/back_key.h"
#include "shell/fades.h"
#include "shell/level_flow.h"
#include "shell/panels.h"
#include "shell/sound_controller.h"

namespace sw {

void HS_Tools::Describe(Fields& fields) {
  HeartTray::Describe(fields);
  fields.Required("well_done", well_done);
  fields.Optional("stars", stars);
  fields.Optional("characterBody", characterBody);
  fields.Optional("outsideColliders", outsideColliders);
  fields.Optional("cutParent", cutParent);
  fields.Optional("gift", gift);
  fields.Optional("worried", worried);
  fields.Optional("happy", happy);
  fields.Method("ShowWellDonePopup", &HS_Tools::ShowWellDonePopup);
  fields.Method("DoneClick", &HS_Tools::DoneClick);
  fields.Method("UnlockGameplay", &HS_Tools::UnlockGameplay);
  fields.Method("CharBody", &HS_Tools::CharBody);
}

void HS_Tools::Start() {
  HeartTray::Start();
  CharBody();
}

// Each patient's chest sits a little higher or lower in the picture.
void HS_Tools::CharBody() {
  // Only y differs between patients; x and z are overwritten with 0. Patient 2 gets -74 and -39,
  // patient 4 gets -54 and -19. A number outside 1 to 5 returns early and leaves both objects
  // where the scene put them.
  float outside = 0;
  float cut = 0;
  switch (Constans::CHAR_NO) {
    case 1:
    case 3:
      outside = -34, cut = 1;
      break;
    case 2:
      outside = -74, cut = -39;
      break;
    case 4:
    case 5:
      outside = -54, cut = -19;
      break;
    default:
      return;
  }
  if (outsideColliders) outsideColliders->local_position = {0, outside, 0};
  if (cutParent) cutParent->local_position = {0, cut, 0};
}

void HS_Tools::ShowWellDonePopup() {
  if (Constans::GP_NO == 2) {
    StaticVariables::NextLevel = "FootBoneBreak";
    MyUtils::SetBool(MyConstants::heart_block_played, true);
    AddLevelPlayed();
    DUReduvavod::NewProgressionEvent(LevelStatus::Complete, "11", "", -1);
  } else if (Constans::GP_NO == 3) {
    StaticVariables::NextLevel = "Asthma";
    MyUtils::SetBool(MyConstants::heart_aorta_played, true);
    MyUtils::SetBool(MyConstants::ALL_GP_PLAYED, true);
    DUReduvavod::NewProgressionEvent(LevelStatus::Complete, "13", "", -1);
  } else {
    // The repair and the exchange belong to no chain: their loading screen leads to the list.
    StaticVariables::NextLevel.clear();
  }
  if (auto* panel = well_done->Get<PanelAnimation>()) panel->AnimatePanel();
  SoundController::Do(Sound::PlayGoodJobSound);
  if (stars) stars->SetActive(true);
  if (worried) worried->SetActive(false);
  if (happy) happy->SetActive(true);
}

void HS_Tools::DoneClick(const Ref<Object>& butt) {
  if (butt)
    if (auto* button = butt->Get<Button>()) {
      // The first click disables the button, so a second one stops here and cannot start the scene
      // change twice. A call without a button skips this guard.
      if (!button->interactable()) return;
      button->set_interactable(false);
    }
  // Variant 5 has no key in UnlockGameplay, which would return without leaving the scene.
  if (Constans::GP_NO == 5) {
    Run(&HS_Tools::ChangeScene);
    return;
  }
  UnlockGameplay();
}

void HS_Tools::UnlockGameplay() {
  const char* key = nullptr;
  switch (Constans::GP_NO) {
    case 2:
      key = MyConstants::LEVEL_3_UNLOCK;
      break;
    case 3:
      key = MyConstants::LEVEL_4_UNLOCK;
      break;
    case 4:
      key = MyConstants::LEVEL_5_UNLOCK;
      break;
    default:
      return;
  }
  // The first call for a key stores 1 and shows the gift; a later call finds the 1 and moves on.
  if (MyUtils::GetInt(key) == 1) {
    Run(&HS_Tools::ChangeScene);
    return;
  }
  MyUtils::SetInt(key, 1);
  if (gift) gift->SetActive(true);
  if (stars) stars->SetActive(false);
}

Routine HS_Tools::ChangeScene() {
  // The number is that of the next patient: finishing with CHAR_NO 2 sets char_unlock_3.
  MyUtils::SetBool("char_unlock_" + std::to_string(Constans::CHAR_NO + 1), true);
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
  Exit::stopAtLoading = true;
  // Gives the fade time to run before the scene is replaced.
  co_await Seconds(0.7f);
  engine().LoadScene("CharacterSelection");
}

void SurgeryTool::Describe(Fields& fields) {
  TrayTool::Describe(fields);
  fields.Optional("gestureHint", gestureHint);
}

void SurgeryTool::ShowGesture(bool on) {
  if (gestureHint) gestureHint->SetActive(on);
}

void SurgeryTool::Start() {
  TrayTool::Start();
  _tools.Reset(engine().FindObjectOfType<HS_Tools>());
}

// Start must have run before the fallback is used, since _tools is filled there.
HeartTray& SurgeryTool::tray() const {
  if (HeartTray* own = manager()) return *own;
  return *_tools;
}

void SurgeryTool::Finish(Object& spot, Vec3 pos) { tray().PlayFinishParticles(spot, pos); }

void SurgeryTool::PopSelf() { tray().Run(&HeartTray::Pop, Ref<Object>(&object())); }

void SurgeryTool::Home(float time, float swap) {
  ReturnToSlot(time);
  // Drops a swap still pending from an earlier call, so one is left; `swap` counts from this call,
  // not from the arrival.
  Cancel(&TrayTool::ChangeImages);
  After(swap, &TrayTool::ChangeImages);
}

}  // namespace sw
