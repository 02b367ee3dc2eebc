/*
 * Passes the game's ad requests to the handlers in the hub, chooses among ad units, and carries
 * each unit through loading, showing and closing. Show applies the rules, stores the callback and
 * calls the concrete unit's Display. The unit then reports through the On... steps, which update
 * its flags, raise hub events and settle the callback. OnClosed starts the next load, which closes
 * the circle.
 */
#include "services/publisher/ads.h"

#include "engine/log.h"
#include "services/publisher/analytics.h"

namespace sw {

const char* AdTypeName(OBAdType type) {
  switch (type) {
    case OBAdType::Interstitial:
      return "Interstitial";
    case OBAdType::Rewarded:
      return "Rewarded";
    case OBAdType::Banner:
      return "Banner";
    case OBAdType::MREC:
      return "MREC";
    case OBAdType::AppOpen:
      return "AppOpen";
  }
  // Reached only by a value outside the enum, such as a bad cast.
  return "";
}

bool RAReviderirManager::IsAdReady(OBAdType type) const {
  for (const IRAReviderirAd* unit : AllAdUnits)
    if (unit->adType() == type && unit->IsReady()) return true;
  return false;
}

bool RAReviderirManager::IsAdShowing(OBAdType type) const {
  for (const IRAReviderirAd* unit : AllAdUnits)
    if (unit->adType() == type && unit->IsShowing()) return true;
  return false;
}

// Readiness outranks the default id. With default A not ready and B of the same format ready, B is
// returned; with neither ready it is A, and if no unit has the default id, the first of the
// format. nullptr means the format has no units.
IRAReviderirAd* RAReviderirManager::UnitFor(OBAdType type,
                                            const std::string& default_unit_id) const {
  IRAReviderirAd* preferred = nullptr;
  for (IRAReviderirAd* unit : AllAdUnits)
    if (unit->adType() == type && unit->AdUnitId() == default_unit_id) preferred = unit;
  if (preferred && preferred->IsReady()) return preferred;
  for (IRAReviderirAd* unit : AllAdUnits)
    if (unit->adType() == type && unit->IsReady()) return unit;
  if (preferred) return preferred;
  for (IRAReviderirAd* unit : AllAdUnits)
    if (unit->adType() == type) return unit;
  return nullptr;
}

// With no handler set, the request ends here and the callback is not called. The other requests
// below work the same way.
void RAReviderirManager::ShowInterstitial(AdCallback callback, const std::string& placement) {
  if (_callbacks._ShowInter) _callbacks._ShowInter(std::move(callback), placement);
}
void RAReviderirManager::ShowRewarded(AdCallback callback, const std::string& placement) {
  if (_callbacks._ShowRV) _callbacks._ShowRV(std::move(callback), placement);
}
void RAReviderirManager::ShowAppOpen(AdCallback callback, const std::string& placement) {
  if (_callbacks._ShowAppOpen) _callbacks._ShowAppOpen(std::move(callback), placement);
}
void RAReviderirManager::ShowBanner(const std::string& placement) {
  if (_callbacks._ShowBanner) _callbacks._ShowBanner(placement);
}
void RAReviderirManager::HideBanner() {
  if (_callbacks._HideBanner) _callbacks._HideBanner();
}

void RAReviderirManager::AddAppOpenCondition(std::function<bool()> condition) {
  _appOpenConditions.push_back(std::move(condition));
}

bool RAReviderirManager::AppOpenConditionsHold() const {
  bool all = true;
  // The call stands left of && so that each condition runs even after one has failed.
  for (const auto& condition : _appOpenConditions) all = condition() && all;
  return all;
}

void RAReviderirManager::OnApplicationPause(bool paused) {
  // Coming back from the background asks for an app-open ad, under the same conditions.
  if (!paused) ShowAppOpen({}, DEFAULT_PLACEMENT_NAME);
}

}  // namespace sw

namespace sw {

// Needed before the unit is used: until then the id is empty and the format reads as Interstitial,
// which would steer lookups and events wrongly.
void RAReviderirAdAbstract::Setup(std::string unit_id, OBAdType type) {
  _adId = std::move(unit_id);
  type_ = type;
  LoadedAdInfo.AdUnitIdentifier = _adId;
  LoadedAdInfo.AdFormat = AdTypeName(type);
}

// Uses the placement of the last request that passed the checks in Show, giving for example
// "Rewarded (default-unit1)".
std::string RAReviderirAdAbstract::Where() const {
  return fmt::format("{} ({}-{})", AdTypeName(type_), ShowingAdInfo.Placement, _adId);
}

void RAReviderirAdAbstract::Show(const std::string& placement_name, AdCallback callback) {
  if (_interrupted) return;
  _isShowRequested = true;
  RAReviderirManager& manager = *RAReviderirManager::Instance();
  const std::string type = AdTypeName(type_);
  // A unit that is still loading passes this test and can go on to Display; only one neither ready
  // nor loading is turned away.
  if (!IsReady() && !_isLoading) {
    if (type_ == OBAdType::Rewarded)
      DUReduvavod::NewDesignEvent("RewardedNoAd" + placement_name + ":NoAdReady", 0);
    log::Info("Ad is not ready : {}", type);
    return;
  }
  // Asks about the format, not this unit: another unit's ad on screen blocks this one as well.
  if (manager.IsAdShowing(type_)) {
    log::Info("Ad is already showing : {}", type);
    return;
  }
  if (type_ == OBAdType::AppOpen && !manager.AppOpenConditionsHold()) {
    log::Info("Conditions not matching for AppOpen add to show");
    return;
  }
  // Stored only after all the checks, so a refused request cannot replace the callback of an ad
  // already on screen. The refused callback itself is dropped uncalled.
  CurrentCallback = std::move(callback);
  // Set copies the whole record, placement included, so the placement and id must be written after
  // it.
  ShowingAdInfo.Set(LoadedAdInfo);
  ShowingAdInfo.Placement = placement_name;
  ShowingAdInfo.AdUnitIdentifier = _adId;
  log::Info("Show Ad requested : {} : {}", type, placement_name);
  // A throw is logged as a design event for interstitial and rewarded ads, then passed on to the
  // caller, which also skips the "succeeded" event below.
  try {
    Display();
  } catch (...) {
    if (type_ == OBAdType::Interstitial)
      DUReduvavod::NewDesignEvent("Error:UserQuitBeforeEndingAd", 0);
    if (type_ == OBAdType::Rewarded)
      DUReduvavod::NewDesignEvent("RewardedError" + placement_name + ":UserQuitBeforeEndingAd", 0);
    throw;
  }
  // Means that Display returned, not that a reward was earned. Placement "default" gives
  // "Rewardeddefault:succeeded".
  if (type_ == OBAdType::Rewarded)
    DUReduvavod::NewDesignEvent("Rewarded" + placement_name + ":succeeded", 0);
}

void RAReviderirAdAbstract::ForwardCallback(bool value) {
  // Taken out first: a callback may ask for the next ad at once.
  AdCallback callback = std::move(CurrentCallback);
  // A moved-from std::function has an unspecified state; clearing it ensures a second report finds
  // nothing to call.
  CurrentCallback = {};
  if (callback) callback(value);
}

void RAReviderirAdAbstract::OnLoaded() {
  _isLoading = false;
  _isLoaded = true;
  _loadRetryAttempt = 0;
  RAReviderirManager::Instance()->Callbacks().Events(type_).Loaded.Raise(LoadedAdInfo);
}

// Counts failures in a row, since OnLoaded sets the counter back to 0. No new load is started
// here.
void RAReviderirAdAbstract::OnLoadFailed() {
  _isLoading = false;
  ++_loadRetryAttempt;
  RAReviderirManager::Instance()->Callbacks().Events(type_).FailedToLoad.Raise();
}

void RAReviderirAdAbstract::OnDisplayed() {
  _isShowing = true;
  _isShowRequested = false;
  ++_adIteration;
  RAReviderirCallbacks& hub = RAReviderirManager::Instance()->Callbacks();
  hub.Events(type_).Displayed.Raise(ShowingAdInfo);
  hub.Events(type_).Impression.Raise(ShowingAdInfo.Placement, ShowingAdInfo);
  // A rewarded ad answers only when its reward is earned.
  if (type_ != OBAdType::Rewarded) ForwardCallback(true);
}

void RAReviderirAdAbstract::OnDisplayFailed() {
  _isShowing = false;
  _isShowRequested = false;
  log::Info("Ad Failed to display: {}", Where());
  RAReviderirManager::Instance()->Callbacks().Events(type_).FailedToDisplay.Raise(ShowingAdInfo);
  ForwardCallback(false);
}

// Must come before OnClosed, which discards the callback. Hub listeners hear of the reward before
// the requester does.
void RAReviderirAdAbstract::OnRewardEarned() {
  RAReviderirManager::Instance()->Callbacks().OnRewardedEarned.Raise(ShowingAdInfo);
  ForwardCallback(true);
}

void RAReviderirAdAbstract::OnClosed() {
  _isShowing = false;
  _isLoaded = false;
  // A rewarded ad closed without its reward ends here with its callback uncalled; for other
  // formats it was already settled by OnDisplayed.
  CurrentCallback = {};
  log::Info("Ad Closed: {}", Where());
  RAReviderirCallbacks& hub = RAReviderirManager::Instance()->Callbacks();
  hub.Events(type_).Dismissed.Raise(ShowingAdInfo);
  if (type_ == OBAdType::AppOpen) hub._OnAppOpenAdDismissed.Raise(ShowingAdInfo);
  // Comes last, so listeners hear of the dismissal, with the details of the ad just shown, before
  // the next load begins.
  Load();
}

}  // namespace sw
