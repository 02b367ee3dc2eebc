#pragma once
// Ads as the game sees them: the facade `RAReviderir`, the mediation manager and its hub, and
// the rules by which an ad unit shows an ad and calls back. Concrete ad modules register units.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "services/publisher/module.h"

namespace sw {

// Names as the ad settings and the publisher's callers use them.
// NOLINTBEGIN(readability-identifier-naming)
enum class OBAdType { Interstitial = 0, Rewarded = 1, Banner = 2, MREC = 3, AppOpen = 4 };
enum class OBPlatform { IOS = 0, Android = 1 };
// NOLINTEND(readability-identifier-naming)
const char* AdTypeName(OBAdType type);

template <>
struct EnumNames<OBAdType> {
  static constexpr std::pair<std::string_view, OBAdType> kNames[] = {
      {"Interstitial", OBAdType::Interstitial},
      {"Rewarded", OBAdType::Rewarded},
      {"Banner", OBAdType::Banner},
      {"MREC", OBAdType::MREC},
      {"AppOpen", OBAdType::AppOpen}};
};
template <>
struct EnumNames<OBPlatform> {
  static constexpr std::pair<std::string_view, OBPlatform> kNames[] = {
      {"IOS", OBPlatform::IOS}, {"Android", OBPlatform::Android}};
};

struct OBAdInfo {
  std::string Placement, AdUnitIdentifier, AdFormat, NetworkName, NetworkPlacement,
      CreativeIdentifier;
  double Revenue = 0;
  std::string RevenuePrecision;
  void Set(const OBAdInfo& other) { *this = other; }
};

using AdCallback = std::function<void(bool)>;

/// What an ad unit of one format tells the hub.
struct AdFormatEvents {
  Event<const OBAdInfo&> Loaded, Displayed, Dismissed, Clicked, FailedToDisplay;
  Event<const std::string&, const OBAdInfo&> Impression;
  Event<> FailedToLoad;
};

struct RAReviderirCallbacks : OBModuleCallbacks {
  // Names as the ad modules use them.
  // NOLINTBEGIN(bugprone-reserved-identifier)
  // Requests, answered by the ad module.
  std::function<void(const std::string&)> _ShowBanner;
  std::function<void()> _HideBanner;
  std::function<void(AdCallback, const std::string&)> _ShowInter;
  std::function<void(AdCallback, const std::string&)> _ShowRV;
  std::function<void(AdCallback, const std::string&)> _ShowAppOpen;
  // Events, raised by the ad units.
  Event<const OBAdInfo&> _OnAppOpenAdDismissed;
  // NOLINTEND(bugprone-reserved-identifier)
  Event<const OBAdInfo&> OnRewardedEarned;
  AdFormatEvents& Events(OBAdType type) { return formats_[static_cast<int>(type)]; }

  void OnAppOpenAdClosed(std::function<void(const OBAdInfo&)> handler) {
    _OnAppOpenAdDismissed += std::move(handler);
  }

 private:
  std::array<AdFormatEvents, 5> formats_;
};

/// One ad unit.
class IRAReviderirAd {
 public:
  virtual ~IRAReviderirAd() = default;
  virtual const std::string& AdUnitId() const = 0;
  // NOLINTNEXTLINE(readability-identifier-naming): the ad layer's name
  virtual OBAdType adType() const = 0;
  virtual void Load() = 0;
  virtual void Show(const std::string& placement_name, AdCallback callback) = 0;
  virtual bool IsReady() const = 0;
  virtual bool IsShowing() const = 0;
};

/// What every ad unit shares: the show rules, the stored callback and the log lines. A concrete
/// unit displays its ad and reports back through the On... steps.
class RAReviderirAdAbstract : public Component, public IRAReviderirAd {
 public:
  const std::string& AdUnitId() const override { return _adId; }
  OBAdType adType() const override { return type_; }
  bool IsShowing() const override { return _isShowing; }
  void Show(const std::string& placement_name, AdCallback callback) override;
  void Setup(std::string unit_id, OBAdType type);

 protected:
  /// Puts the ad on screen; may throw when the ad cannot be shown.
  virtual void Display() = 0;
  void OnLoaded();
  void OnLoadFailed();
  void OnDisplayed();
  void OnDisplayFailed();
  void OnRewardEarned();
  void OnClosed();

  std::string _adId;
  OBAdInfo LoadedAdInfo;
  OBAdInfo ShowingAdInfo;
  AdCallback CurrentCallback;
  int _loadRetryAttempt = 0;
  int _adIteration = 0;
  float _timeToLoad = 0;
  bool _isLoading = false;
  bool _isShowing = false;
  bool _isShowRequested = false;
  bool _isFirstLoadRequested = false;
  bool _interrupted = false;
  bool _isLoaded = false;

 private:
  void ForwardCallback(bool value);
  std::string Where() const;
  OBAdType type_ = OBAdType::Interstitial;
};

class RAReviderirManager : public OBModuleParent<RAReviderirManager, RAReviderirCallbacks> {
 public:
  static constexpr const char* kFullName = "Ombrix.Mediation.RAReviderirManager";
  // Names as the publisher's callers use them.
  // NOLINTBEGIN(readability-identifier-naming)
  static constexpr const char* DEFAULT_PLACEMENT_NAME = "default";
  static constexpr const char* FAILED_LOAD_PLACEMENT_NAME = "fail_load";
  // NOLINTEND(readability-identifier-naming)

  std::string ModuleName() const override { return "RAReviderirManager"; }
  bool IsAdReady(OBAdType type) const;
  bool IsAdShowing(OBAdType type) const;
  bool IsAppOpenReady() const { return IsAdReady(OBAdType::AppOpen); }
  void ShowInterstitial(AdCallback callback, const std::string& placement);
  void ShowRewarded(AdCallback callback, const std::string& placement);
  void ShowAppOpen(AdCallback callback, const std::string& placement);
  void ShowBanner(const std::string& placement);
  void HideBanner();
  void AddAppOpenCondition(std::function<bool()> condition);
  /// Every condition, evaluated in order without a short cut; true when there are none.
  bool AppOpenConditionsHold() const;
  /// The unit that answers a show request of a format (see the ad rules), or nullptr.
  IRAReviderirAd* UnitFor(OBAdType type, const std::string& default_unit_id) const;
  void OnApplicationPause(bool paused) override;

  float _timeSinceLastInterstitial = -1.0f;
  std::vector<std::function<bool()>> _appOpenConditions;
  std::vector<IRAReviderirAd*> AllAdUnits;
  int CurrentLoadingAdIndex = 0;
  bool IsShowBannerRequested = false;
};

/// The game's static entry to ads; every call passes the placement "default".
struct RAReviderir {
  static RAReviderirCallbacks& Callbacks() { return RAReviderirManager::Instance()->Callbacks(); }
  static bool IsInterstitialReady() { return Manager().IsAdReady(OBAdType::Interstitial); }
  static bool IsRewardedReady() { return Manager().IsAdReady(OBAdType::Rewarded); }
  static void ShowInterstitial(const std::string& placement, AdCallback callback) {
    Manager().ShowInterstitial(std::move(callback), placement);
  }
  /// Shows an interstitial when one is ready; `then` hears true once it is on screen (not when
  /// it closes) and false if it fails to show. With none ready, calls `then(false)` at once.
  static void ShowInterstitialOrContinue(AdCallback then) {
    if (IsInterstitialReady())
      ShowInterstitial("default", std::move(then));
    else
      then(false);
  }
  static void ShowRewarded(AdCallback callback, const std::string& placement) {
    Manager().ShowRewarded(std::move(callback), placement);
  }
  static void ShowBanner(const std::string& placement) { Manager().ShowBanner(placement); }
  static void HideBanner() { Manager().HideBanner(); }

 private:
  static RAReviderirManager& Manager() { return *RAReviderirManager::Instance(); }
};

}  // namespace sw
