// The pins in the sole: the tweezer plucks three pins, the suction pump sucks away the three dots
// they leave, the ice bag cools the sole and the spray ends the level; then the clinic's done
// panel and the scene that follows.

#include <fmt/format.h>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/prefs.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/fracture_steps.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {

void WalkPins(Player& p) {
  const PlayedCount count(p);
  p.Wait(2);  // the level opens from black
  p.Step("patient");
  // The pins lie close together: the tweezer plucks whichever it touches first.
  auto pins_in = [&] {
    int in = 0;
    for (int i = 1; i <= 3; ++i) in += p.Find(fmt::format("UI/Leg/Pin{}/Pin", i)) != nullptr;
    return in;
  };
  for (int plucked = 1; plucked <= 3; ++plucked) {
    int next = 1;
    while (!p.Find(fmt::format("UI/Leg/Pin{}/Pin", next))) ++next;
    p.Drag("UI/LegTools/Tray/Tweezer", fmt::format("UI/Leg/Pin{}", next));
    if (pins_in() != 3 - plucked) throw PlayFailure("a pin was not plucked");
    if (plucked == 1) p.Step("tweezer");
  }
  for (int i = 1; i <= 3; ++i)
    if (!p.Find(fmt::format("UI/Leg/Mark{}", i))) throw PlayFailure("a pin left no dot");
  // The tweezer's last pin: it flies out, and 1.6 s later the pump comes.
  p.Until([&] { return p.Find("UI/LegTools/Tray/Suction") != nullptr; }, 4, "the suction pump");
  ExpectClose(p, "the tweezer's hand-over", p.now() - p.landed_at(), 1.9f);
  float last = 0;
  for (int sucked = 1; sucked <= 3; ++sucked) {
    int next = 1;
    while (!p.Find(fmt::format("UI/Leg/Mark{}", next))->Get<Collider>()->enabled()) ++next;
    Ref<Object> pump(&p.Await("UI/LegTools/Tray/Suction", 5));
    p.Drag("UI/LegTools/Tray/Suction", fmt::format("UI/Leg/Mark{}", next));
    last = p.landed_at();
    if (sucked == 2) {
      p.Wait(0.2f);  // the pump settles on the dot
      p.Step("suction");
    }
    // The pump may have met another dot on its way: the one it sits on is sucked away.
    Object* on = pump ? pump->parent() : nullptr;
    Ref<Object> dot(on && on->child_count() > 0 ? on->child(0) : nullptr);
    p.Until([&] { return dot && dot->local_scale.x <= 0; }, 2, "the dot to be sucked away");
    ExpectClose(p, "the suction", p.now() - last, 1.3f);
  }
  p.Until([&] { return p.Find("UI/LegTools/Tray/IceBag") != nullptr; }, 4, "the ice bag");
  ExpectClose(p, "the pump's hand-over", p.now() - last, 2.6f);
  p.Drag("UI/LegTools/Tray/IceBag", "UI/Leg/Sore");
  const float iced = p.landed_at();
  p.Wait(1);
  p.Step("ice");
  // The ice bag rests 2 s and hands over 1.3 s after it is done.
  p.Until([&] { return p.Find("UI/LegTools/Tray/Spray") != nullptr; }, 5, "the spray");
  ExpectClose(p, "the ice bag", p.now() - iced, 3.3f);
  if (p.Need("UI/Leg/Sore/Redness").Get<Graphic>()->cross_fade_alpha() > 0.01f)
    throw PlayFailure("the sole is still red");
  // The spray mists for 1.4 s; the level ends 3.5 s after that.
  p.Drag("UI/LegTools/Tray/Spray", "UI/Leg/Mist");
  const float sprayed = p.landed_at();
  p.Wait(0.5f);
  p.Step("spray");
  p.Until([&] { return p.engine().prefs().GetInt("pin_played") == 1; }, 7, "the level's end");
  // The spray's work is a chain of eight waits, each of which ends on the first frame after its
  // time: at a low frame rate the end comes up to a frame per wait late, never early.
  const float took = p.now() - sprayed;
  if (took < 4.9f - FrameTime(p) || took > 4.9f + 8 * FrameTime(p) + 0.021f)
    throw PlayFailure(fmt::format("the spray took {:.3f} s, not 4.9 s", took));
  ExpectLevelSaved(p, "DonePanel", "pin_played", count);
  p.ExpectPref("LevelSelection", 7);
  if (p.engine().build_list().IndexOf("_MainSelection") < 0) return;
  p.Tap("DonePanel/Panel/Next");
  p.UntilScene("_MainSelection", 3);
  if (p.engine().prefs().GetString("SELECTED") != "8-BoneBreakGameplay")
    throw PlayFailure("the next level is not the broken foot bone");
}

}  // namespace sw
