// The broken foot bone, in the clinic and on the hospital's chain: the x-ray, the bone tweezer
// that takes out two chips and puts in a clean piece, the plate, four screws and the
// screwdriver; then the level's own done panel and the scene that follows.

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "foot/foot_levels.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/fracture_steps.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

const FractureLevel kLevel{"BoneBreakLevel/UI/"};

/// Whether the tweezer's tip holds a piece.
bool Holding(Player& p) {
  Object* tip = p.Find(kLevel.Path("BreakPanel/Tray/BoneTweezer/Tip"));
  return tip && tip->child_count() > 0;
}

void MendTheBone(Player& p) {
  p.Wait(2);  // the level opens from black
  p.Step("patient");
  XRay(p, kLevel, 2);

  const std::string tweezer = kLevel.Path("BreakPanel/Tray/BoneTweezer");
  const std::string dish = kLevel.Path("BreakPanel/DishHolder/Dish");
  for (const char* chip : {"ChipA", "ChipB"}) {
    // Whichever chip the tip meets first comes out; the other waits for the next pass.
    const std::string at = kLevel.Path(std::string("BreakPanel/Window/") + chip);
    if (!p.Find(at)) continue;
    p.RubWith(tweezer, at, [&] { return Holding(p); });
    if (std::string(chip) == "ChipA") {
      p.Wait(0.5f);  // the chip comes into the tweezer's tips
      p.Step("chip");
    }
    p.Drag(tweezer, dish);
    if (Holding(p)) throw PlayFailure("the chip stayed in the tweezer");
  }
  const int in_dish = static_cast<int>(p.Need(dish).child_count());
  if (!p.Find(dish + "/ChipA") && !p.Find(dish + "/ChipB") && in_dish < 3)
    throw PlayFailure("the chips are not in the dish");
  // The dish leaves with the chips and comes back with a clean piece.
  const std::string clean = dish + "/Clean";
  p.Until([&] { return p.Find(clean) != nullptr; }, 3, "the clean piece");
  p.Wait(0.6f);
  p.Step("clean piece");
  p.RubWith(tweezer, clean, [&] { return Holding(p); });
  const std::string gap = kLevel.Path("BreakPanel/Window/Gap");
  p.RubWith(tweezer, gap, [&] { return p.Find(gap + "/Clean") != nullptr; });
  p.Wait(0.5f);  // the piece settles in the gap
  p.Step("filled");
  PlateAndScrews(p, kLevel, 4);
}

}  // namespace

void WalkBoneBreak(Player& p) {
  const PlayedCount count(p);
  MendTheBone(p);
  ExpectLevelSaved(p, "DonePanel", "bone_break_played", count);
  // The last level keeps every level open; its next patient waits at the clinic's menu.
  p.ExpectPref("LevelSelection", 7);
  const int next_patient = p.engine().prefs().GetInt("Character", -1);
  if (next_patient < 0 || next_patient > 3)
    throw PlayFailure(fmt::format("the next patient is {}", next_patient));
  // The level selection is the clinic's loading screen; until it is on the build list, the
  // level ends at its done panel.
  if (p.engine().build_list().IndexOf("_MainSelection") < 0) return;
  p.Tap("DonePanel/Panel/Next");
  p.UntilScene("_MainSelection", 3);
  p.UntilScene("_Main", 8);
}

void WalkFootBoneBreak(Player& p) {
  const PlayedCount count(p);
  MendTheBone(p);
  ExpectLevelSaved(p, "WellDonePanel", "foot_played", count);
  // The hospital's visit opens no clinic level.
  if (p.engine().prefs().HasKey("LevelSelection"))
    throw PlayFailure("the hospital's visit opened a clinic level");
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  p.Wait(0.8f);
  p.Step("loading");
  p.ExpectPref("gameplay_no", 6);
  UntilNextLevel(p, "SurgeryPreperation_4");
}

}  // namespace sw
