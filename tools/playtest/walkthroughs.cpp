#include "playtest/walkthroughs.h"

#include "engine/log.h"

namespace sw {

const std::vector<Walkthrough>& AllWalkthroughs() {
  static const std::vector<Walkthrough> all = {
      {"Splash", "Splash", WalkStartUp},
      {"Asthma", "Asthma", WalkAsthma},
      {"SecondMenu", "Splash", WalkSecondMenu, "settings/second.yaml"},
  };
  return all;
}

const Walkthrough* FindWalkthrough(const std::string& name) {
  for (const Walkthrough& w : AllWalkthroughs())
    if (w.name == name) return &w;
  return nullptr;
}

std::string RunWalkthrough(const Walkthrough& walkthrough, const PlayOptions& options) {
  const int errors = log::ErrorCount();
  try {
    PlayOptions chosen = options;
    if (chosen.settings.empty() && !walkthrough.settings.empty())
      chosen.settings = chosen.assets + "/" + walkthrough.settings;
    Player player(chosen);
    player.Start(walkthrough.start);
    walkthrough.play(player);
  } catch (const std::exception& e) {
    return e.what();
  }
  if (log::ErrorCount() != errors)
    return std::to_string(log::ErrorCount() - errors) + " errors were logged";
  return "";
}

}  // namespace sw
