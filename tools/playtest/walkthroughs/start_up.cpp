// From a first launch: the studio's logo, the main menu, the level list, the asthma level, and on
// into the level that follows it, with the asthma level's flags saved.

#include "engine/engine.h"
#include "playtest/walkthroughs.h"

namespace sw {

void LaunchToFirstLevel(Player& p) {
  p.Wait(2.1f);
  p.Step("logo");
  p.UntilScene("MainMenu", 12);
  p.ExpectPref("isapplaunchedfirsttime", 1);
  p.ExpectPref("keysound", 1);
  p.ExpectPref("LevelsPlayed", 0);
  p.Wait(2);
  p.Step("menu");
  p.Tap("PlayButton");
  p.UntilScene("SelectionScreen", 5);
  p.Wait(3.2f);
  p.Step("level-list");
  p.Tap("Asthma");
  p.Wait(0.6f);
  p.Step("level-popup");
  p.Tap("SelectionCanvas/AsthmaPopup/PlayButton");
  p.UntilScene("Asthma", 5);
}

void WalkStartUp(Player& p) {
  LaunchToFirstLevel(p);
  WalkAsthma(p);
  p.ExpectPref("LevelsPlayed", 1);
  p.Wait(2.1f);  // the next level opens from black
  p.Step("next-level");
}

}  // namespace sw
