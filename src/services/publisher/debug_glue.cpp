/*
 * Serves test panels and scenes: one component logs the state of the units registered with the ad
 * manager, the other opens a store page when its button is pressed.
 */
#include "services/publisher/debug_glue.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/publisher/ads.h"
#include "services/store_pages.h"

namespace sw {

void AdDebugger::Describe(Fields& fields) {
  fields.Method("LaunchDebugger", &AdDebugger::LaunchDebugger);
  fields.Method("PlayVideoCallback", &AdDebugger::PlayVideoCallback);
}

void AdDebugger::Awake() {
#ifdef NDEBUG
  // With NDEBUG defined the panel destroys its own object on waking, so its buttons are of use in
  // debug builds alone.
  engine().Destroy(object());
#endif
}

void AdDebugger::LaunchDebugger() {
  // The house ads have no screen of their own: the log lists every unit.
  for (const IRAReviderirAd* unit : RAReviderirManager::Instance()->AllAdUnits)
    log::Info("{} {}: {}", AdTypeName(unit->adType()), unit->AdUnitId(),
              unit->IsShowing() ? "showing"
              : unit->IsReady() ? "ready"
                                : "not ready");
}

void AdDebugger::PlayVideoCallback() { log::Info("Video Callback"); }

void AppstoreTestScene::Describe(Fields& fields) {
  fields.Optional("m_appID_IOS", m_appID_IOS);
  fields.Optional("m_appID_Android", m_appID_Android);
  fields.Method("OnButtonClick", &AppstoreTestScene::OnButtonClick);
}

void AppstoreTestScene::OnButtonClick(const std::string& button_name) {
  // Buttons are told apart by name, so the scene must pass exactly "ViewApp"; other names are
  // ignored.
  if (button_name != "ViewApp") return;
  AppstoreHandler& store = *AppstoreHandler::Instance();
  if (m_appID_Android.empty())
    store.openAppInStore();
  else
    store.openAppInStore(m_appID_Android);
}

}  // namespace sw
