#include "services/publisher/ads.h"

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
  for (const auto& condition : _appOpenConditions) all = condition() && all;
  return all;
}

void RAReviderirManager::OnApplicationPause(bool paused) {
  // Coming back from the background asks for an app-open ad, under the same conditions.
  if (!paused) ShowAppOpen({}, DEFAULT_PLACEMENT_NAME);
}

}  // namespace sw
