// The start-up road into the asthma level with every service of the example settings on: the
// player agrees at the consent question and closes the ads in the way, and the journal then
// holds the level's events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "playtest/walkthroughs.h"

namespace sw {
namespace {

TEST(EveryServiceOn, StartUpIntoTheLevelJournalsItsEvents) {
  const auto assets = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
  const auto profile =
      std::filesystem::temp_directory_path() / ("sw-services-" + std::to_string(::getpid()));
  std::filesystem::remove_all(profile);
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
  std::vector<std::string> progression, attribution;
  std::ifstream journal(profile / "events.jsonl");
  for (std::string line; std::getline(journal, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event["service"] == "publisher") progression.push_back(event["event"]);
    if (event["service"] == "attribution") attribution.push_back(event["event"]);
  }
  // The asthma level's start and completion, and the start of the rib-cage level that follows it.
  EXPECT_EQ(progression, (std::vector<std::string>{"Start", "Complete", "Start"}));
  // The banner of the menu, the interstitials on the way and the first level's milestone.
  EXPECT_NE(std::find(attribution.begin(), attribution.end(), "ev-banner-view"), attribution.end());
  EXPECT_NE(std::find(attribution.begin(), attribution.end(), "ev-inter-view"), attribution.end());
  EXPECT_NE(std::find(attribution.begin(), attribution.end(), "ev-level-1"), attribution.end());
  std::filesystem::remove_all(profile);
}

}  // namespace
}  // namespace sw
