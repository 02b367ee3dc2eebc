#include "services/publisher/layer.h"

#include "engine/registry.h"
#include "services/cross_promotion.h"
#include "services/offline_panel.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/publisher/readiness.h"
#include "services/publisher/settings.h"
#include "services/remote_config.h"

namespace sw {

void PublisherLayer::Start() {
  engine().KeepOnLoad(object());
  OBGDPRManager::Instance()->Initialize();
  RAReviderirManager::Instance()->Initialize();
  DUReduvavodManager::Instance()->Initialize();
  Run(CheckDependencies());
}

Routine PublisherLayer::CheckDependencies() {
  // One frame later, so that every holder of the first scene has subscribed.
  co_await NextFrame();
  OBDependencyChecker::Instance().StartChecking();
}

void ResetServicesState() {
  OBDependencyChecker::Reset();
  ModuleSwitches::Reset();
  OBMainSettings::Forget();
  OBAttributionSettings::Forget();
  ExampleRemoteConfigABtests::OnRemoteConfigsUpdatedEvent.Clear();
  ServiceLinks::set_remote_config(std::make_unique<OfflineRemoteConfig>());
}

void RegisterServicesComponents(Registry& registry) {
  registry.Add<PublisherLayer>("PublisherLayer");
  registry.Add<ExampleRemoteConfigABtests>("ExampleRemoteConfigABtests");
  registry.Add<InterBehaviour>("InterBehaviour");
  registry.Add<CrossPromotion>("CrossPromotion");
  registry.Add<CrossPromoScript>("CrossPromoScript");
  registry.Add<PanelAppOffline>("PanelAppOffline");
}

}  // namespace sw
