/*
 * Turns hub events into JSON lines, one form per service, and hands them to the event journal. The
 * handlers that the template subscribes call Progression, Design or Named of the concrete module
 * and pass the result to Write, which drops empty lines. The attribution module works apart from
 * the hub: it fills the shared function AttributionEvents::send, and ad views and retention days
 * go through that as tokens.
 */
#include "services/publisher/analytics_modules.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/prefs.h"
#include "services/publisher/ads.h"
#include "services/publisher/event_journal.h"
#include "services/publisher/settings.h"

namespace sw {
namespace {
using nlohmann::json;

// `from` is a set of characters, not a substring: with ":-" and '_', "a:b-c" becomes "a_b_c".
std::string Replace(std::string text, const std::string& from, char to) {
  for (char& c : text)
    if (from.find(c) != std::string::npos) c = to;
  return text;
}
// A missing part of a progression becomes "ND"; spaces are not allowed in parts.
std::string Part(const std::string& part) { return part.empty() ? "ND" : Replace(part, " ", '_'); }
}  // namespace

template <class T>
void JournalAnalyticsModule<T>::Write(const std::string& line) {
  if (!line.empty()) EventJournal::Append(line);
}

template <class T>
std::string JournalAnalyticsModule<T>::WithFields(
    const std::string& line, const std::map<std::string, std::string>& fields) {
  // The fields are added to the finished line, so this works for each service's form. The line
  // must be valid JSON, since json::parse throws on anything else, "" included.
  json event = json::parse(line);
  event["fields"] = fields;
  return event.dump();
}

std::string AppAnalyticsModule::Progression(LevelStatus status, const std::string& level,
                                            const std::string& sub_level, int score) const {
  // An empty sub-level keeps its place between the separators: level "3", no sub-level and score 5
  // give "3;;5".
  return json{{"service", "app"},
              {"event", Replace(LevelStatusName(status), ":-", '_')},
              {"params", {{"level_name", level + ";" + sub_level + ";" + std::to_string(score)}}}}
      .dump();
}
std::string AppAnalyticsModule::Design(const std::string& event_id, float value) const {
  return json{
      {"service", "app"}, {"event", Replace(event_id, ":-", '_')}, {"params", {{"value", value}}}}
      .dump();
}

std::string AppAnalyticsModule::Named(const std::string& name) const {
  return json{{"service", "app"}, {"event", name}}.dump();
}

std::string GameAnalyticsModule::Progression(LevelStatus status, const std::string& level,
                                             const std::string& sub_level, int score) const {
  json line{{"service", "game"},
            {"type", "progression"},
            {"status", static_cast<int>(status)},
            {"parts", {Part(level), Part(sub_level)}}};
  // A score of -1 stands for no score and leaves the key out; 0 is a real score and is written.
  if (score != -1) line["score"] = score;
  return line.dump();
}
std::string GameAnalyticsModule::Design(const std::string& event_id, float value) const {
  return json{{"service", "game"}, {"type", "design"}, {"id", event_id}, {"value", value}}.dump();
}

std::string PublisherAnalyticsModule::Progression(LevelStatus status, const std::string& level,
                                                  const std::string& sub_level, int score) const {
  // The value is joined without separators: level "1", sub-level "2" and score 30 give "1230".
  return json{{"service", "publisher"},
              {"event", LevelStatusName(status)},
              {"value", level + sub_level + std::to_string(score)}}
      .dump();
}
std::string PublisherAnalyticsModule::Design(const std::string& event_id, float value) const {
  return json{{"service", "publisher"}, {"event", event_id}, {"value", value}}.dump();
}

// Write and WithFields are defined in this source file alone, so each concrete module needs its
// instantiation here to link; a new module needs a line of its own.
template class JournalAnalyticsModule<AppAnalyticsModule>;
template class JournalAnalyticsModule<GameAnalyticsModule>;
template class JournalAnalyticsModule<PublisherAnalyticsModule>;

void AttributionModule::InitializeModule() {
  // Consent is checked on each call, not once at set-up, so a later change of the answer takes
  // effect at once.
  AttributionEvents::send = [](const std::string& token) {
    // The token names the event for the attribution service; it is no secret of the app.
    if (OBGDPRManager::ConsentGiven() && !token.empty())
      EventJournal::Append(json{{"service", "attribution"}, {"event", token}}.dump());
  };
  // Nothing here unsubscribes the handlers below, so each tests this reference before it acts.
  Ref<AttributionModule> self(this);
  RAReviderirCallbacks& ads = RAReviderirManager::Instance()->Callbacks();
  ads.OnRewardedEarned += [self](const OBAdInfo&) {
    auto* settings = OBAttributionSettings::settings();
    if (self && settings && OBGDPRManager::ConsentGiven()) settings->NewRewardedView();
  };
  // Each ad seen is reported by the token of its format.
  const std::pair<OBAdType, std::string OBAttributionSettings::*> views[] = {
      {OBAdType::Interstitial, &OBAttributionSettings::interstitialViewToken},
      {OBAdType::Rewarded, &OBAttributionSettings::rewardedViewToken},
      {OBAdType::Banner, &OBAttributionSettings::bannerViewToken}};
  for (const auto& [type, member] : views) {
    // The member pointer is resolved when the ad shows, so the token comes from the settings of
    // that moment. `send` is tested because OnDestroy empties it, and calling an empty
    // std::function throws.
    ads.Events(type).Displayed += [self, token = member](const OBAdInfo&) {
      auto* settings = OBAttributionSettings::settings();
      if (self && settings && AttributionEvents::send) AttributionEvents::send(settings->*token);
    };
  }
  // Must come after `send` is set, since ReportRetention calls it without a test.
  ReportRetention();
  InitializationComplete(true);
}

void AttributionModule::ReportRetention() {
  auto* settings = OBAttributionSettings::settings();
  if (!settings) return;
  Prefs& prefs = engine().prefs();
  // Whole days since the clock's epoch, so the day changes at midnight UTC, not 24 hours after the
  // first launch: a first launch at 23:00 UTC and another at 01:00 are one day apart.
  const int today = static_cast<int>(std::chrono::duration_cast<std::chrono::days>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count());
  if (!prefs.HasKey("FirstLaunchDay")) prefs.SetInt("FirstLaunchDay", today);
  const int day = today - prefs.GetInt("FirstLaunchDay", today);
  const std::pair<int, const std::string*> retention[] = {{1, &settings->retentionD1Token},
                                                          {3, &settings->retentionD3Token},
                                                          {5, &settings->retentionD5Token},
                                                          {7, &settings->retentionD7Token}};
  for (const auto& [at, token] : retention) {
    // Each day's return is reported once, however often the game starts that day.
    const std::string sent = "RetentionSent" + std::to_string(at);
    // The day must match exactly: a player who returns on day 4 but not on day 3 sends no day-3
    // event. Without consent the mark is not set, so a later launch on the same day can still
    // report.
    if (day != at || prefs.GetInt(sent, 0) == 1 || !OBGDPRManager::ConsentGiven()) continue;
    prefs.SetInt(sent, 1);
    AttributionEvents::send(*token);
  }
}

void AttributionModule::OnDestroy() { AttributionEvents::send = {}; }

}  // namespace sw
