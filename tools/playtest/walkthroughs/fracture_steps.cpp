/*
 * Drives a fracture level by dragging tools between scene paths and comparing the moments objects
 * appear or vanish with fixed delays. Progress is read from objects looked up by path, so a
 * renamed scene object breaks the steps. XRay runs before PlateAndScrews, because it waits for the
 * BreakPanel whose tray holds the plate and screws. ExpectLevelSaved comes last and reads the
 * prefs once the done panel is up.
 */
#include "playtest/walkthroughs/fracture_steps.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {

void XRay(Player& p, const FractureLevel& level, int points) {
  p.Drag(level.Path("LegTools/Tray/XRay"), level.Path("Leg/Sore"));
  const float landed = p.landed_at();
  p.Wait(3.2f);
  p.Step("x-ray");
  // For 2 points this is 6 s: the close-up is due 7.5 s after the drop, a span that includes the
  // 3.2 s pause above.
  const float scan = 3.f * static_cast<float>(points);
  p.Until([&] { return p.Find(level.Path("BreakPanel")) != nullptr; }, scan + 4,
          "the close-up of the break");
  ExpectClose(p, "the x-ray scan", p.now() - landed, scan + 1.5f);
  p.Wait(0.6f);
  p.Step("break");
}

void PlateAndScrews(Player& p, const FractureLevel& level, int screws) {
  p.Drag(level.Path("BreakPanel/Tray/Plate"), level.Path("BreakPanel/Window/PlateSpot"));
  p.Until([&] { return p.Find(level.Path("BreakPanel/Window/Plate")) != nullptr; }, 1,
          "the plate on the bone");
  p.Wait(0.5f);
  p.Step("plate");
  // Ends up holding the last screw's drop, the start of the screwdriver's 2.5 s, so screws must be
  // at least 1.
  float last_drop = 0;
  for (int i = 1; i <= screws; ++i) {
    p.Drag(level.Path(fmt::format("BreakPanel/Tray/Screws/Screw{}", i)),
           level.Path(fmt::format("BreakPanel/Window/Holes/Hole{}", i)));
    last_drop = p.landed_at();
    if (!p.Find(level.Path(fmt::format("BreakPanel/Window/Holes/Hole{}/Placed", i))))
      throw PlayFailure(fmt::format("screw {} is not in its hole", i));
  }
  p.Step("screws");
  // The last screw is counted 1.5 s after its drop and the screwdriver comes a second later.
  const std::string driver = level.Path("BreakPanel/Tray/Screwdriver");
  p.Until([&] { return p.Find(driver) != nullptr; }, 4, "the screwdriver");
  ExpectClose(p, "the screwdriver's arrival", p.now() - last_drop, 2.5f);
  float last_turn = 0;
  for (int i = 1; i <= screws; ++i) {
    const std::string placed = level.Path(fmt::format("BreakPanel/Window/Holes/Hole{}/Placed", i));
    p.Drag(driver, placed);
    last_turn = p.landed_at();
    // Seeing the turn begin first keeps the later wait for its absence from passing before the
    // screw has moved.
    p.Until([&] { return p.Find(placed + "/Turning") != nullptr; }, 0.2f, "the screw to turn");
    if (i == 2) {
      p.Wait(0.2f);  // the screwdriver settles on the screw's head
      p.Step("screwdriver");
    }
    p.Until([&] { return p.Find(placed + "/Turning") == nullptr; }, 1.5f, "the turn to end");
    ExpectClose(p, "a screw's turn", p.now() - last_turn, 1);
  }
  // A second after the last turn the foot is bandaged; the close-up closes 1.5 s later.
  const std::string panel = level.Path("BreakPanel");
  p.Until([&] { return p.Find(level.Path("LegBandage")) != nullptr; }, 3, "the bandage");
  // One second of turning plus one of pause.
  ExpectClose(p, "the bandage", p.now() - last_turn, 2);
  p.Until([&] { return p.Need(panel).local_scale.x == 0; }, 3, "the close-up to close");
  ExpectClose(p, "the close-up's closing", p.now() - last_turn, 3.5f);
  p.Wait(0.3f);
  p.Step("mended");
}

void ExpectLevelSaved(Player& p, const std::string& panel, const std::string& flag,
                      const PlayedCount& count) {
  p.Until([&] { return p.Find(panel + "/Panel") != nullptr; }, 3, "the done panel");
  p.Wait(1);
  p.Step("done");
  p.ExpectPref(flag, 1);
  // The caller must build count before playing the level.
  p.ExpectPref("LevelsPlayed", count.after());
}

}  // namespace sw
