#pragma once
// The game's own ads: posters of its levels shown as banner, interstitial, rewarded and app-open
// ads. The module answers the ad manager's show requests; each unit loads, shows its poster over
// the game and reports back to the manager's hub.

#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/image.h"
#include "engine/text.h"
#include "services/publisher/ads.h"

namespace sw {

class HouseAdView;

/// One house ad unit of one format.
class HouseAdUnit : public RAReviderirAdAbstract {
 public:
  static constexpr const char* kFullScreenPrefab = "shared/house_ad";
  static constexpr const char* kBannerPrefab = "shared/house_banner";

  void Load() override;
  bool IsReady() const override;
  void ShowBanner(const std::string& placement_name);
  void HideBanner();

  // What the poster on screen reports.
  void ViewClosed();
  void RewardEarned() { OnRewardEarned(); }

 protected:
  void Display() override;

 private:
  Routine Loading();
  void Open();
  void OpenBanner();

  bool pending_ = false;  // asked to show while still loading
  Ref<Object> view_;
};

/// Answers the ad manager's requests with house ad units made from the ad settings.
class HouseAdsModule : public OBModuleTemplate<HouseAdsModule, OBModuleCallbacks> {
 public:
  static constexpr const char* kFullName = "Ombrix.Mediation.HouseAdsModule";
  std::string ModuleName() const override { return "HouseAdsModule"; }

 protected:
  void InitializeModule() override;

 private:
  void ShowFormat(OBAdType type, AdCallback callback, const std::string& placement);
  HouseAdUnit* Banner() const;
};

/// A full-screen house ad: a poster, its close button and, on a rewarded ad, the time left.
class HouseAdView : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Shows a poster; the close button appears after `close_delay` real seconds; with
  /// `reward_seconds` above 0 the reward is earned once the ad has been open that long.
  void Open(HouseAdUnit& unit, float close_delay, float reward_seconds);
  void Close();

 private:
  Routine ShowClose(float delay);
  Routine CountDown(float seconds);

  std::vector<Sprite> posters;
  Ref<Image> poster;
  Ref<Object> closeButton;
  Ref<Text> countdown;
  Ref<Object> earned;
  Ref<HouseAdUnit> unit_;
  bool closed_ = false;
};

/// A house banner: keeps to a spot along the top or bottom edge that covers no tool, target or
/// button, and stays out of sight while there is none.
class HouseBannerView : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  /// Places the banner now.
  void Place();

 private:
  std::vector<Sprite> posters;
  Ref<Image> strip;
  float next_check_ = 0;
};

/// Where a banner of `size` canvas units may go: a position from the view's centre in canvas
/// units along the bottom or top edge, clear of every tool, target and button outside `ignore`.
std::optional<Vec2> ClearBannerSpot(Engine& engine, Vec2 size, const Object* ignore);

}  // namespace sw
