#include "services/publisher/analytics_modules.h"

#include <nlohmann/json.hpp>

#include "services/publisher/ads.h"
#include "services/publisher/event_journal.h"
#include "services/publisher/settings.h"

namespace sw {
namespace {
using nlohmann::json;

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

std::string AppAnalyticsModule::Progression(LevelStatus status, const std::string& level,
                                            const std::string& subLevel, int score) const {
  return json{{"service", "app"},
              {"event", Replace(LevelStatusName(status), ":-", '_')},
              {"params", {{"level_name", level + ";" + subLevel + ";" + std::to_string(score)}}}}
      .dump();
}
std::string AppAnalyticsModule::Design(const std::string& eventId, float value) const {
  return json{
      {"service", "app"}, {"event", Replace(eventId, ":-", '_')}, {"params", {{"value", value}}}}
      .dump();
}

std::string GameAnalyticsModule::Progression(LevelStatus status, const std::string& level,
                                             const std::string& subLevel, int score) const {
  json line{{"service", "game"},
            {"type", "progression"},
            {"status", static_cast<int>(status)},
            {"parts", {Part(level), Part(subLevel)}}};
  if (score != -1) line["score"] = score;
  return line.dump();
}
std::string GameAnalyticsModule::Design(const std::string& eventId, float value) const {
  return json{{"service", "game"}, {"type", "design"}, {"id", eventId}, {"value", value}}.dump();
}

std::string PublisherAnalyticsModule::Progression(LevelStatus status, const std::string& level,
                                                  const std::string& subLevel, int score) const {
  return json{{"service", "publisher"},
              {"event", LevelStatusName(status)},
              {"value", level + subLevel + std::to_string(score)}}
      .dump();
}
std::string PublisherAnalyticsModule::Design(const std::string& eventId, float value) const {
  return json{{"service", "publisher"}, {"event", eventId}, {"value", value}}.dump();
}

template class JournalAnalyticsModule<AppAnalyticsModule>;
template class JournalAnalyticsModule<GameAnalyticsModule>;
template class JournalAnalyticsModule<PublisherAnalyticsModule>;

void AttributionModule::InitializeModule() {
  AttributionEvents::send = [](const std::string& token) {
    // The token names the event for the attribution service; it is no secret of the app.
    if (OBGDPRManager::ConsentGiven() && !token.empty())
      EventJournal::Append(json{{"service", "attribution"}, {"event", token}}.dump());
  };
  Ref<AttributionModule> self(this);
  RAReviderirManager::Instance()->Callbacks().OnRewardedEarned += [self](const OBAdInfo&) {
    auto* settings = OBAttributionSettings::settings();
    if (self && settings && OBGDPRManager::ConsentGiven()) settings->NewRewardedView();
  };
  InitializationComplete(true);
}

void AttributionModule::OnDestroy() { AttributionEvents::send = {}; }

}  // namespace sw
