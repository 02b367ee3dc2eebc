// The game with every service of the example settings on: the player agrees at the consent
// question and closes the ads in the way. The start-up road into the asthma level leaves the
// level's events in the journal; with the remote switch served on, a rewarded ad watched to its
// end doubles the game's speed for a while.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "playtest/walkthroughs.h"
#include "support/loopback.h"

namespace sw {
namespace {

std::filesystem::path Assets() {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
}

std::filesystem::path FreshProfile(const std::string& name) {
  const auto profile =
      std::filesystem::temp_directory_path() / ("sw-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(profile);
  return profile;
}

/// Attribution events of the journal in a profile, in order.
std::vector<std::string> Attribution(const std::filesystem::path& profile) {
  std::vector<std::string> events;
  std::ifstream journal(profile / "events.jsonl");
  for (std::string line; std::getline(journal, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event["service"] == "attribution") events.push_back(event["event"]);
  }
  return events;
}

bool Has(const std::vector<std::string>& events, std::string_view event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

TEST(EveryServiceOn, StartUpIntoTheLevelJournalsItsEvents) {
  const auto assets = Assets();
  const auto profile = FreshProfile("services");
  PlayOptions options;
  options.assets = assets.string();
  options.profile = profile.string();
  options.settings = (assets / "settings/example.yaml").string();
  {
    Player player(options);
    player.Start("Splash");
    WalkStartUp(player);
    EXPECT_EQ(log::ErrorCount(), 0);
  }
  std::vector<std::string> progression;
  std::ifstream journal(profile / "events.jsonl");
  for (std::string line; std::getline(journal, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event["service"] == "publisher") progression.push_back(event["event"]);
  }
  const std::vector<std::string> attribution = Attribution(profile);
  // The asthma level's start and completion, and the start of the rib-cage level that follows it.
  EXPECT_EQ(progression, (std::vector<std::string>{"Start", "Complete", "Start"}));
  // The banner of the menu, the interstitials on the way and the first level's milestone.
  EXPECT_TRUE(Has(attribution, "ev-banner-view"));
  EXPECT_TRUE(Has(attribution, "ev-inter-view"));
  EXPECT_TRUE(Has(attribution, "ev-level-1"));
  std::filesystem::remove_all(profile);
}

TEST(EveryServiceOn, ARewardedAdWatchedToItsEndSpeedsTheLevelUp) {
  testing::Loopback server;
  server.routes().Get("/config", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"ShowSpeedRV": true})", "application/json");
  });
  server.Start();
  const auto assets = Assets();
  const auto profile = FreshProfile("speed-up");
  std::filesystem::create_directories(profile);
  // The example settings, with the remote configuration served from here.
  const auto settings = profile / "settings.yaml";
  {
    std::ifstream example(assets / "settings/example.yaml");
    std::ofstream out(settings);
    out << example.rdbuf() << "\nOmbrix/OBRemoteConfigSettings: {url: \"" << server.Url("/config")
        << "\"}\n";
  }
  PlayOptions options;
  options.assets = assets.string();
  options.profile = (profile / "player").string();
  options.settings = settings.string();
  {
    Player p(options);
    p.Start("Splash");
    p.UntilScene("MainMenu", 15);
    p.Wait(1);
    p.Tap("PlayButton");
    p.UntilScene("SelectionScreen", 8);
    p.Wait(3.2f);
    p.Tap("Asthma");
    p.Wait(0.6f);
    p.Tap("SelectionCanvas/AsthmaPopup/PlayButton");
    p.UntilScene("Asthma", 8);
    p.Wait(2.1f);
    EXPECT_EQ(p.engine().time().scale, 1);
    p.Tap("SpeedButton");  // the rewarded ad: the player waits for its close button and closes it
    p.Until([&] { return p.engine().time().scale == 2; }, 12, "the game to run at double speed");
    EXPECT_EQ(p.Find("SpeedButton"), nullptr);  // not offered again while it runs
    p.Until([&] { return p.engine().time().scale == 1; }, 40, "the speed to come back to normal");
    p.Await("SpeedButton", 1);
    EXPECT_EQ(log::ErrorCount(), 0);
  }
  EXPECT_TRUE(Has(Attribution(profile / "player"), "ev-rewarded-view"));
  std::filesystem::remove_all(profile);
}

}  // namespace
}  // namespace sw
