#pragma once
// Settings of the publisher layer's modules, each a section of the settings file named by its
// resource path ("Ombrix/OBMainSettings"), loaded once per run. The shipped file sets no address,
// id or token; a settings file given with --settings can switch services on.

#include <optional>
#include <string>

#include "engine/fields.h"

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
};

/// A settings section of type T, loaded once through its `LoadResources` (T::PATH).
template <class T>
class OBModuleSettingsAbstract {
 public:
  static constexpr int ORDER = 10;
  virtual ~OBModuleSettingsAbstract() = default;

  /// The settings, or nullptr when the file has no such section (the next call tries again).
  static T* settings() {
    if (!_instance) {
      auto loaded = std::make_unique<T>();
      if (ServiceSettings::ReadSection(T::PATH, [&](Fields& f) { loaded->Describe(f); }))
        _instance = std::move(loaded);
    }
    return _instance.get();
  }
  static void Forget() { _instance.reset(); }

  std::string version;

 private:
  static inline std::unique_ptr<T> _instance;  // NOLINT(bugprone-reserved-identifier)
};

struct OBMainSettings : OBModuleSettingsAbstract<OBMainSettings> {
  static constexpr const char* PATH = "Ombrix/OBMainSettings";
  void Describe(Fields& f) {
    f.Optional("GameName", GameName);
    f.Optional("ApiKey", ApiKey);
  }
  std::string GameName;
  std::string ApiKey;
};

/// Attribution: counts completed levels and reports the configured milestones.
struct OBAttributionSettings : OBModuleSettingsAbstract<OBAttributionSettings> {
  static constexpr const char* PATH = "Ombrix/OBAttributionSettings";
  void Describe(Fields& f);
  /// One more completed level; reports the first milestone it meets.
  void NewLevel();

  std::string appToken;
  int CurrentLevel = 0;
  int nbLV1 = 0, nbLV2 = 0, nbLV3 = 0, nbLV4 = 0, nbLV5 = 0;
  std::string nbLV1Token, nbLV2Token, nbLV3Token, nbLV4Token, nbLV5Token;
};

/// Where attribution events go (the attribution module sets it; none in the shipped settings).
struct AttributionEvents {
  static inline std::function<void(const std::string& token)> send;
};

}  // namespace sw
