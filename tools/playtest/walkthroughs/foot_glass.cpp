// The glass-splinter visit: the tweezer plucks both shards, the cotton wipes the sore dots they
// leave, the gel goes on both small cuts (1.75 s each) and the second plaster ends the visit 4 s
// after it goes on. In the clinic its panel shows the next patient; on the hospital's chain the
// ward's well-done panel leads on through the loading scene.

#include "engine/engine.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/clinic_steps.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

/// Plays the visit up to its last plaster; returns when that plaster went on.
float TreatGlass(Player& p) {
  p.Wait(2.1f);  // the scene opens from black, in two seconds
  p.Step("patient");
  const std::string shards[] = {"UI/Leg/ShardA/", "UI/Leg/ShardB/"};
  for (const std::string& shard : shards) {
    p.Drag("UI/Tray/Tweezer", shard + "Shard");
    p.Wait(0.3f);
    p.Step("Tweezer");
  }
  for (const std::string& shard : shards) RubClean(p, "UI/Tray/Cotton", shard + "Dot");
  for (const std::string& shard : shards) UseClinicTool(p, "UI/Tray/Gel", shard + "Cut", 1.75f);
  for (const std::string& shard : shards) p.Drag("UI/Tray/Holder/Bandage", shard + "Wound");
  const float dressed = p.landed_at();
  p.Wait(1.2f);
  p.Step("plasters");
  return dressed;
}

}  // namespace

void WalkFootGlass(Player& p) {
  const PlayedCount count(p);
  LeaveClinicLevel(p, {.from = TreatGlass(p),
                       .seconds = 4,
                       .flag = "foot_kanch_played",
                       .levels_played = count.after(),
                       .opened = 4,
                       .next = "5-ThumbBreakGameplay"});
}

void WalkWardGlass(Player& p) {
  const PlayedCount count(p);
  const float dressed = TreatGlass(p);
  p.Until([&] { return p.Find("WellDonePanel/Overlay") != nullptr; }, 7, "the well-done panel");
  ExpectClose(p, "the visit's end", p.now() - dressed, 4);
  p.Await("WellDonePanel/Panel", 2);
  p.Wait(1);
  p.Step("well done");
  p.ExpectPref("kanch_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  UntilNextLevel(p, "SurgeryPreperation_5");
}

}  // namespace sw
