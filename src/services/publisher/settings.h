#pragma once
// Settings of the publisher layer's modules, each a section of the settings file named by its
// resource path ("Ombrix/OBMainSettings"), loaded once per run. The shipped file sets no address,
// id or token; a settings file given with --settings can switch services on.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "services/publisher/ads.h"

namespace sw {

class ServiceSettings {
 public:
  /// Chooses the settings file (read at the first use of a section).
  static void Use(std::string file);
  static const std::string& file();
  /// Checks the whole file at once (start-up), so that a fault stops the game before it plays.
  /// Throws DataError naming the file and line.
  static void Check();
  /// Reads the section at `path` into `describe`'s fields; false when the section is absent.
  /// Throws DataError for a faulty file.
  static bool ReadSection(const std::string& path, const std::function<void(Fields&)>& describe);
  /// Calls `forget` when another file is chosen, so that its sections are read anew.
  static void OnUse(std::function<void()> forget);
};

/// The user's data folder, where the services keep their journal and the pending reminder;
/// empty keeps nothing on disk.
struct UserData {
  static void Use(std::string folder);
  static const std::string& folder();
  /// The path of a file in the folder ("" when there is no folder).
  static std::string File(const std::string& name);
};

/// A settings section of type T, loaded once through its `LoadResources` (T::PATH).
template <class T>
class OBModuleSettingsAbstract {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): the name the settings layer gives it
  static constexpr int ORDER = 10;
  virtual ~OBModuleSettingsAbstract() = default;

  /// The settings, or nullptr when the file has no such section (the next call tries again).
  static T* settings() {
    if (!_instance) {
      auto loaded = std::make_unique<T>();
      if (ServiceSettings::ReadSection(T::PATH, [&](Fields& f) { loaded->Describe(f); })) {
        _instance = std::move(loaded);
        ServiceSettings::OnUse(&Forget);
      }
    }
    return _instance.get();
  }
  static void Forget() { _instance.reset(); }

  std::string version;

 private:
  // The name the settings layer gives it.
  // NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
  static inline std::unique_ptr<T> _instance;
};

struct OBMainSettings : OBModuleSettingsAbstract<OBMainSettings> {
  // NOLINTNEXTLINE(readability-identifier-naming): the name every settings section has
  static constexpr const char* PATH = "Ombrix/OBMainSettings";
  void Describe(Fields& f) {
    f.Optional("GameName", GameName);
    f.Optional("ApiKey", ApiKey);
  }
  std::string GameName;
  std::string ApiKey;
};

/// Ads: the units the house ad module offers.
struct OBAdUnit {
  std::string unitId;
  OBAdType adType = OBAdType::Interstitial;
  OBPlatform platform = OBPlatform::Android;
  void Describe(Fields& f) {
    f.Required("unitId", unitId);
    f.Required("adType", adType);
    f.Optional("platform", platform);
  }
};

struct OBAdsSettings : OBModuleSettingsAbstract<OBAdsSettings> {
  // NOLINTNEXTLINE(readability-identifier-naming): the name every settings section has
  static constexpr const char* PATH = "Ombrix/OBAdsSettings";
  void Describe(Fields& f) {
    f.Optional("enabled", enabled);
    f.Optional("adUnits", adUnits);
    f.Optional("loadSeconds", loadSeconds);
    f.Optional("rewardedSeconds", rewardedSeconds);
    f.Optional("closeDelaySeconds", closeDelaySeconds);
  }
  /// The first unit of a format, the one a show request prefers ("" for none).
  std::string DefaultUnit(OBAdType type) const;

  bool enabled = false;
  std::vector<OBAdUnit> adUnits;
  float loadSeconds = 1;        // a house ad "loads" this long, so readiness is not instant
  float rewardedSeconds = 5;    // how long a rewarded ad must stay open to earn its reward
  float closeDelaySeconds = 1;  // interstitials and app-open ads show their close button after this
};

/// Analytics: which of the three forms are sent, and how large the journal may grow.
struct OBAnalyticsSettings : OBModuleSettingsAbstract<OBAnalyticsSettings> {
  // NOLINTNEXTLINE(readability-identifier-naming): the name every settings section has
  static constexpr const char* PATH = "Ombrix/OBAnalyticsSettings";
  void Describe(Fields& f) {
    f.Optional("appAnalytics", appAnalytics);
    f.Optional("gameAnalytics", gameAnalytics);
    f.Optional("publisherAnalytics", publisherAnalytics);
    f.Optional("gameKey", gameKey);
    f.Optional("secretKey", secretKey);
    f.Optional("maxJournalKiB", maxJournalKiB);
  }
  bool any() const { return appAnalytics || gameAnalytics || publisherAnalytics; }

  bool appAnalytics = false;
  bool gameAnalytics = false;
  bool publisherAnalytics = false;
  std::string gameKey, secretKey;  // secrets: never logged
  int maxJournalKiB = 256;
};

struct OBNotificationSettings : OBModuleSettingsAbstract<OBNotificationSettings> {
  // NOLINTNEXTLINE(readability-identifier-naming): the name every settings section has
  static constexpr const char* PATH = "Ombrix/OBNotificationSettings";
  void Describe(Fields& f) { f.Optional("enabled", enabled); }
  bool enabled = false;
};

struct OBPushSettings : OBModuleSettingsAbstract<OBPushSettings> {
  // NOLINTNEXTLINE(readability-identifier-naming): the name every settings section has
  static constexpr const char* PATH = "Ombrix/OBPushSettings";
  void Describe(Fields& f) {
    f.Optional("enabled", enabled);
    f.Optional("senderId", senderId);
  }
  bool enabled = false;
  std::string senderId;
};

/// Attribution: counts completed levels and reports the configured milestones.
struct OBAttributionSettings : OBModuleSettingsAbstract<OBAttributionSettings> {
  // NOLINTNEXTLINE(readability-identifier-naming): the name every settings section has
  static constexpr const char* PATH = "Ombrix/OBAttributionSettings";
  void Describe(Fields& f);
  /// One more completed level; reports the first milestone it meets.
  void NewLevel();

  /// One more rewarded ad watched to the end; reports the first milestone it meets.
  void NewRewardedView();

  bool enabled = false;
  std::string appToken;  // secret: never logged
  std::string logLevel = "info";
  bool sandbox = false, eventBuffering = false;
  std::string interstitialViewToken, rewardedViewToken, bannerViewToken;
  std::string retentionD1Token, retentionD3Token, retentionD5Token, retentionD7Token;
  int nbRV1 = 0, nbRV2 = 0, nbRV3 = 0, nbRV4 = 0, nbRV5 = 0;
  std::string nbRV1Token, nbRV2Token, nbRV3Token, nbRV4Token, nbRV5Token;
  int CurrentLevel = 0;
  int nbLV1 = 0, nbLV2 = 0, nbLV3 = 0, nbLV4 = 0, nbLV5 = 0;
  std::string nbLV1Token, nbLV2Token, nbLV3Token, nbLV4Token, nbLV5Token;
};

/// Where attribution events go (the attribution module sets it; none in the shipped settings).
struct AttributionEvents {
  static inline std::function<void(const std::string& token)> send;
};

}  // namespace sw

namespace sw {
/// Whether any service that needs the player's consent (ads, analytics, attribution) is on.
bool ConsentNeeded();
}  // namespace sw
