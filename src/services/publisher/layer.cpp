/*
 * Starts the service managers when a PublisherLayer component starts. Modules are attached
 * according to the settings first, the managers are then initialised in a fixed order, and the
 * dependency check follows one frame later. A settings section that is absent counts as switched
 * off, because the pointer is tested before its flags are read. ResetServicesState clears what a
 * run leaves in static objects, and RegisterServicesComponents ties the component types to their
 * names.
 */
#include "services/publisher/layer.h"

#include "engine/registry.h"
#include "services/cross_promotion.h"
#include "services/offline_panel.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/publisher/analytics_modules.h"
#include "services/publisher/consent.h"
#include "services/publisher/debug_glue.h"
#include "services/publisher/house_ads.h"
#include "services/publisher/readiness.h"
#include "services/publisher/reminders.h"
#include "services/publisher/settings.h"
#include "services/remote_config.h"

namespace sw {

void PublisherLayer::Start() {
  engine().KeepOnLoad(object());
  // Only the services the settings switch on get a module; the managers wait for those alone.
  OBGDPRManager& consent = *OBGDPRManager::Instance();
  // Added without a settings test, so this manager has a child to wait for. Children must be added
  // before Initialize, which counts and starts those present at that moment.
  consent.AddModule(*ConsentDialogModule::Instance());
  RAReviderirManager& ads = *RAReviderirManager::Instance();
  if (const auto* settings = OBAdsSettings::settings(); settings && settings->enabled)
    ads.AddModule(*HouseAdsModule::Instance());
  DUReduvavodManager& analytics = *DUReduvavodManager::Instance();
  if (const auto* settings = OBAnalyticsSettings::settings()) {
    if (settings->appAnalytics) analytics.AddModule(*AppAnalyticsModule::Instance());
    if (settings->gameAnalytics) analytics.AddModule(*GameAnalyticsModule::Instance());
    if (settings->publisherAnalytics) analytics.AddModule(*PublisherAnalyticsModule::Instance());
  }
  // Analytics first, so that it hears the other modules report their start.
  analytics.Initialize();
  // The consent manager runs without the watchdog, so it stays uninitialised until its child
  // reports.
  consent.Initialize();
  ads.Initialize();
  // Initialised directly, not as a manager's child, so no manager waits for it.
  if (const auto* settings = OBAttributionSettings::settings(); settings && settings->enabled)
    AttributionModule::Instance()->Initialize();
  Run(CheckDependencies());
}

Routine PublisherLayer::CheckDependencies() {
  // One frame later, so that every holder of the first scene has subscribed.
  co_await NextFrame();
  OBDependencyChecker::Instance().StartChecking();
}

void ResetServicesState() {
  OBDependencyChecker::Reset();
  OBMainSettings::Forget();
  OBAttributionSettings::Forget();
  ExampleRemoteConfigABtests::OnRemoteConfigsUpdatedEvent.Clear();
  ServiceLinks::set_remote_config(std::make_unique<OfflineRemoteConfig>());
  // An empty function makes SendMilestone skip the sending, since it tests `send` first.
  AttributionEvents::send = {};
  // The push service is a function static that outlives the game's components; handlers of the
  // last run would otherwise pile up beside the new ones.
  PushMessaging::service().TokenReceived.Clear();
  PushMessaging::service().MessageReceived.Clear();
  PushMessaging::service().token_registration_on_init = false;
}

void RegisterServicesComponents(Registry& registry) {
  registry.Add<PublisherLayer>("PublisherLayer");
  registry.Add<ExampleRemoteConfigABtests>("ExampleRemoteConfigABtests");
  registry.Add<InterBehaviour>("InterBehaviour");
  registry.Add<CrossPromotion>("CrossPromotion");
  registry.Add<CrossPromoScript>("CrossPromoScript");
  registry.Add<PanelAppOffline>("PanelAppOffline");
  registry.Add<ConsentScript>("ConsentScript");
  registry.Add<TextLinks>("TextLinks");
  registry.Add<HouseAdView>("HouseAdView");
  registry.Add<HouseBannerView>("HouseBannerView");
  registry.Add<LOcalNotification>("LOcalNotification");
  registry.Add<OmbrixPush>("OmbrixPush");
  registry.Add<AdDebugger>("AdDebugger");
  registry.Add<AppstoreTestScene>("AppstoreTestScene");
  registry.Add<HideBannerAd>("HideBannerAd");
}

}  // namespace sw
