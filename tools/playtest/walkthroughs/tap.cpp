// The tap game: watches the holes and taps each germ that peeps out, never the teddy, until the
// win; the win leads on through the loading scene. Also the way to lose it: tapping nothing.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

/// Waits out the nurse's story; the first germs rise 1 s after the clock starts.
float AwaitTheHoles(Player& p) {
  const float opened = p.now();
  p.Wait(2.1f);  // the game opens from black, in two seconds
  p.Step("story");
  p.Until(
      [&] {
        return !p.engine().FindAllWithTag("Mini3_Target").empty() ||
               !p.engine().FindAllWithTag("Mini3_NotTarget").empty();
      },
      8, "the first pop-up");
  const float took = p.now() - opened;
  if (std::abs(took - 6.f) > 0.06f)
    throw PlayFailure(fmt::format("the first pop-up rose after {:.3f} s, not 6 s", took));
  return opened;
}

}  // namespace

void WalkTap(Player& p) {
  const PlayedCount count(p);
  AwaitTheHoles(p);
  std::vector<Ref<Object>> tapped;
  bool shot = false;
  p.Until(
      [&] {
        if (p.Find("WellDonePanel/Panel")) return true;
        if (p.Find("GameOverPopup/Overlay")) throw PlayFailure("the game was lost");
        for (Object* germ : p.engine().FindAllWithTag("Mini3_Target")) {
          // Still down in its hole, or behind the one that rose after it.
          if (germ->local_position.y < -60 || !p.Pressable(*germ)) continue;
          if (std::find(tapped.begin(), tapped.end(), Ref<Object>(germ)) != tapped.end()) continue;
          if (!shot) {
            shot = true;
            p.Step("a germ");
          }
          tapped.emplace_back(germ);
          p.Tap(*germ);
          break;
        }
        return false;
      },
      62, "the win");
  p.Wait(1);
  p.Step("won");
  p.ExpectPref("MiniGame3", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  // The blood-count level follows; until it is on the build list, the level list.
  UntilNextLevel(p, "BloodCount");
}

void LoseTap(Player& p) {
  const float opened = AwaitTheHoles(p);
  p.Until([&] { return p.Find("GameOverPopup/Overlay") != nullptr; }, 62, "the time-out");
  // The clock starts 5 s in and runs a minute.
  const float took = p.now() - opened;
  if (std::abs(took - 65.f) > 0.06f)
    throw PlayFailure(fmt::format("the time ran out after {:.3f} s, not 65 s", took));
}

}  // namespace sw
