#pragma once
// The analytics modules under the analytics manager, each writing the manager's events to the
// event journal in the form its service takes, and the attribution module. None of them writes
// anything until the player has given consent.

#include <string>

#include "services/publisher/analytics.h"
#include "services/publisher/readiness.h"

namespace sw {

/// Reports level starts and ends, and design events, in one service's form.
template <class T>
class JournalAnalyticsModule : public OBModuleTemplate<T, OBModuleCallbacks> {
 public:
  /// The journal line of a progression event, or "" to send nothing.
  virtual std::string Progression(LevelStatus status, const std::string& level,
                                  const std::string& sub_level, int score) const = 0;
  virtual std::string Design(const std::string& event_id, float value) const = 0;
  /// The journal line of a named event, or "" when the service takes none.
  virtual std::string Named(const std::string& /*name*/) const { return ""; }

 protected:
  void InitializeModule() override {
    Ref<T> self(static_cast<T*>(this));
    DUReduvavodCallbacks& hub = DUReduvavodManager::Instance()->Callbacks();
    hub._ProgressionEvent += [self](LevelStatus status, const std::string& level,
                                    const std::string& sub_level, int score) {
      if (self && OBGDPRManager::ConsentGiven())
        Write(self->Progression(status, level, sub_level, score));
    };
    hub._DesignEventSimple += [self](const std::string& event_id, float value) {
      if (self && OBGDPRManager::ConsentGiven()) Write(self->Design(event_id, value));
    };
    hub._DesignEventDictio +=
        [self](const std::string& event_id, const std::map<std::string, std::string>& fields,
               float value) {
          if (self && OBGDPRManager::ConsentGiven())
            Write(WithFields(self->Design(event_id, value), fields));
        };
    hub._NamedEvent += [self](const std::string& name) {
      if (self && OBGDPRManager::ConsentGiven()) Write(self->Named(name));
    };
    this->InitializationComplete(true);
  }

 private:
  static void Write(const std::string& line);
  /// A design event's line with its custom fields added.
  static std::string WithFields(const std::string& line,
                                const std::map<std::string, std::string>& fields);
};

/// The app platform's analytics: an event named after the status, with the level's name.
class AppAnalyticsModule : public JournalAnalyticsModule<AppAnalyticsModule> {
 public:
  static constexpr const char* kFullName = "Ombrix.Analytics.AppAnalyticsModule";
  std::string ModuleName() const override { return "AppAnalyticsModule"; }
  std::string Progression(LevelStatus status, const std::string& level,
                          const std::string& sub_level, int score) const override;
  std::string Design(const std::string& event_id, float value) const override;
  std::string Named(const std::string& name) const override;
};

/// The game-analytics service: progression events with their status number and parts.
class GameAnalyticsModule : public JournalAnalyticsModule<GameAnalyticsModule> {
 public:
  static constexpr const char* kFullName = "Ombrix.Analytics.GameAnalyticsModule";
  std::string ModuleName() const override { return "GameAnalyticsModule"; }
  std::string Progression(LevelStatus status, const std::string& level,
                          const std::string& sub_level, int score) const override;
  std::string Design(const std::string& event_id, float value) const override;
};

/// The publisher's own analytics: an event named after the status, its value all in one.
class PublisherAnalyticsModule : public JournalAnalyticsModule<PublisherAnalyticsModule> {
 public:
  static constexpr const char* kFullName = "Ombrix.Analytics.PublisherAnalyticsModule";
  std::string ModuleName() const override { return "PublisherAnalyticsModule"; }
  std::string Progression(LevelStatus status, const std::string& level,
                          const std::string& sub_level, int score) const override;
  std::string Design(const std::string& event_id, float value) const override;
};

/// Attribution: ads seen, days the player came back, and milestones of levels and rewarded ads,
/// written to the journal by their event tokens.
class AttributionModule : public OBModuleTemplate<AttributionModule, OBModuleCallbacks> {
 public:
  static constexpr const char* kFullName = "Ombrix.MMP.AttributionModule";
  std::string ModuleName() const override { return "AttributionModule"; }
  void OnDestroy() override;

 protected:
  void InitializeModule() override;

 private:
  /// The first launch after the 1st, 3rd, 5th and 7th day since the first one.
  void ReportRetention();
};

}  // namespace sw
