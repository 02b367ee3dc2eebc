// The asthma level: undress, dryer, suction tube, spray (three presses), then in the whole-patient
// view the inhaler and the oxygen mask; the well-done panel leads on through the loading scene.

#include <fmt/format.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"

namespace sw {
namespace {

/// Drags a tool onto its target and checks how long its work lasts before it starts home: the
/// moment it is back under the tray.
void UseTool(Player& p, const char* tool, const char* target, float work_seconds) {
  p.Drag(tool, target);
  const float landed = p.landed_at();
  p.Wait(0.6f);
  p.Step(tool);
  Object& tray = p.Need("Tray");
  Ref<Object> used(&p.Need(tool));
  p.Until([&] { return used && used->parent() == &tray; }, work_seconds + 3,
          std::string(tool) + " to start home");
  const float took = p.now() - landed;
  const float frame = 1.f / static_cast<float>(p.options().fps);
  if (std::abs(took - work_seconds) > 2 * frame + 0.021f)
    throw PlayFailure(fmt::format("{} worked {:.3f} s, not {:.3f} s", tool, took, work_seconds));
}

}  // namespace

void WalkAsthma(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  p.Tap("DressedPatient");
  p.Wait(0.9f);
  p.Step("undressing");
  Ref<Object> dryer(&p.Await("Dryer", 5));
  p.Until([&] { return dryer && !dryer->untagged(); }, 5, "the dryer to be offered");
  p.Step("dryer-on-tray");
  UseTool(p, "Dryer", "DryerCollider", 4);
  UseTool(p, "Sucker", "SuckerCollider", 7.5f);

  p.Drag("Spray", "SprayCollider");
  p.Wait(0.3f);  // laid at the mouth
  p.Step("Spray");
  Ref<Object> spray(&p.Need("SprayPicture"));
  float third_press = 0;
  for (int press = 0; press < 3; ++press) {
    p.Until([&] { return spray && !spray->untagged(); }, 3, "the spray to be pressed again");
    if (press == 2) {
      p.Wait(1.3f);  // two puffs counted; the hand asks for the third
      p.Step("spray-third");
    }
    p.Tap("SprayPicture");
    third_press = p.now();
  }
  // The laid spray lifted the tool 1.4 units up its tray; its return starts it down again.
  Ref<Object> spray_tool(&p.Need("Spray"));
  p.Until([&] { return spray_tool && spray_tool->local_position.y < 1.39f; }, 4,
          "the spray to go home");
  if (std::abs(p.now() - third_press - 1.2f) > 0.06f)
    throw PlayFailure(fmt::format("the spray went home {:.3f} s after its third press, not 1.2 s",
                                  p.now() - third_press));

  UseTool(p, "Inhaler", "AsthmaCollider", 3.3f);
  UseTool(p, "OxygenMask", "OxygenCollider", 3);
  p.Wait(1.2f);  // the praise sparkle has flown and the tray has gone
  p.Step("better");

  p.Until([&] { return p.Find("WellDonePanel/Panel") != nullptr; }, 6, "the well-done panel");
  p.Wait(1);
  p.Step("well-done");
  p.ExpectPref("asthma_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  p.Wait(1.8f);  // it too opens from black
  p.Step("loading");
  p.ExpectPref("gameplay_no", 1);
  p.ExpectPref("is_played_once", 1);
  // The rib-cage level comes next in the chain; until it is on the build list, the level list.
  const bool ribs = p.engine().build_list().IndexOf("Ribcage") >= 0;
  p.UntilScene(ribs ? "Ribcage" : "SelectionScreen", 5);
}

}  // namespace sw
