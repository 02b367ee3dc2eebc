/*
 * Shows and removes the close-up that matches Constans::GP_NO. OpenPopup picks one of three
 * routines, which starts a fade and switches the popup on 0.7 s into it; the closing routines
 * switch it off after the same 0.7 s. Two of the closings mend the heart and hand over to tool 5,
 * while the repair closing brings the hand tray instead.
 */
#include "levels/heart/surgery/popup_manager.h"

#include "engine/engine.h"
#include "levels/heart/constans.h"
#include "levels/heart/surgery/closing_tools.h"
#include "levels/heart/surgery/heart_props.h"
#include "levels/heart/surgery/surgery_tools.h"
#include "shell/fades.h"

namespace sw {

void HS_PopupManager::Describe(Fields& fields) {
  fields.Optional("heartblock_popup", heartblock_popup);
  fields.Optional("heartrepair_1", heartrepair_1);
  fields.Optional("heartrepair_2", heartrepair_2);
  fields.Optional("heartrepair_3", heartrepair_3);
  fields.Optional("heartAorta_popup", heartAorta_popup);
  fields.Method("OpenPopup", &HS_PopupManager::OpenPopup);
  fields.Method("CloseHeartBlockPopup", &HS_PopupManager::CloseHeartBlockPopup);
  fields.Method("CloseHeartAorta", &HS_PopupManager::CloseHeartAorta);
  fields.Method("CloseHeartRepair", &HS_PopupManager::CloseHeartRepair);
}

void HS_PopupManager::Start() {
  _toolManager.Reset(engine().FindObjectOfType<HS_Tools>());
  _heart.Reset(engine().FindObjectOfType<Heart_Animation>());
  _tray.Reset(engine().FindObjectOfType<HS_Handtray>());
}

void HS_PopupManager::FadeScreen() {
  if (Fade* fade = Fade::_Fade.get()) fade->FadeInFadeOut();
}

// One close-up a run: the lungs are lifted once and the machine's last pipe goes on once.
void HS_PopupManager::OpenPopup() {
  if (opened_) return;
  switch (Constans::GP_NO) {
    case 2:
      // Set before the routine starts, so a second call during its wait does nothing. With a
      // number other than 2, 3 or 4 the flag stays false and no popup opens.
      opened_ = true;
      Run(&HS_PopupManager::OpenHeartBlock);
      break;
    case 3:
      opened_ = true;
      Run(&HS_PopupManager::OpenHeartAorta);
      break;
    case 4:
      opened_ = true;
      Run(&HS_PopupManager::OpenHeartRepair);
      break;
    default:
      break;
  }
}

Routine HS_PopupManager::OpenHeartBlock() {
  co_await Seconds(2);
  FadeScreen();
  co_await Seconds(0.7f);
  if (heartblock_popup) heartblock_popup->SetActive(true);
}

Routine HS_PopupManager::OpenHeartAorta() {
  co_await Seconds(2);
  FadeScreen();
  co_await Seconds(0.7f);
  if (heartAorta_popup) heartAorta_popup->SetActive(true);
}

// Waits 1 s where the other two wait 2, so its parts appear 1.7 s after the start.
Routine HS_PopupManager::OpenHeartRepair() {
  co_await Seconds(1);
  FadeScreen();
  co_await Seconds(0.7f);
  for (auto* popup : {&heartrepair_1, &heartrepair_2, &heartrepair_3})
    if (*popup) (*popup)->SetActive(true);
}

// Every needle of the scene learns it: only the skin's is still to come.
void HS_PopupManager::MendHeart() {
  for (HS_Sew* sew : engine().FindObjectsOfType<HS_Sew>()) sew->turn = 1;
  if (_heart) _heart->ReplaceFreshHeart();
}

// The heart is mended before the fade starts. The popup goes at 0.7 s and tool 5 comes at 1.7 s.
Routine HS_PopupManager::CloseHeartBlockPopup() {
  MendHeart();
  FadeScreen();
  co_await Seconds(0.7f);
  if (heartblock_popup) heartblock_popup->SetActive(false);
  co_await Seconds(1);
  if (_toolManager) _toolManager->EnableTool(5);
}

// Mends 1 s in and starts the fade 2 s after that, so the popup goes at 3.7 s and tool 5 comes at
// 4.7 s.
Routine HS_PopupManager::CloseHeartAorta() {
  co_await Seconds(1);
  MendHeart();
  co_await Seconds(2);
  FadeScreen();
  co_await Seconds(0.7f);
  if (heartAorta_popup) heartAorta_popup->SetActive(false);
  co_await Seconds(1);
  if (_toolManager) _toolManager->EnableTool(5);
}

// Does not call MendHeart, so the needles' turn stays as it is here.
Routine HS_PopupManager::CloseHeartRepair() {
  FadeScreen();
  co_await Seconds(0.7f);
  for (auto* popup : {&heartrepair_1, &heartrepair_2, &heartrepair_3})
    if (*popup) (*popup)->SetActive(false);
  if (_tray) _tray->Run(&HS_Handtray::BringTray, 0.2f);
}

}  // namespace sw
