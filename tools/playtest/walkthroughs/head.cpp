// The head level: tap the magnifying glass; in the close-up wash the graze, ring the scraped patch
// with the light pen, lift it off with the tweezers, lay the skin patch, glue it and put ten
// stitches round it; seen whole again, bandage the forehead. The well-done panel leads on through
// the loading scene.

#include <fmt/format.h>

#include <algorithm>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

bool Open(const Object& spot) {
  const Collider* box = spot.Get<Collider>();
  return box && box->enabled();
}

void ExpectShown(Player& p, const char* name, const char* what) {
  if (!p.Find(name)) throw PlayFailure(fmt::format("{}: '{}' is not shown", what, name));
}

/// Drags a tool onto its target and checks its hand-back, taking a picture while it works.
void UseHeadTool(Player& p, const char* tool, const char* target, float hand_back,
                 const char* step) {
  p.Drag(tool, target);
  const float landed = p.landed_at();
  p.Wait(std::min(0.2f, hand_back / 2));
  p.Step(step);
  ExpectToolHandBack(p, tool, landed, hand_back);
}

/// Ten stitches, each on a dot still open (the needle may sew one it passes on its way). After
/// each of the first nine the needle can be taken again 0.92 s after its landing; the tenth hands
/// back 0.98 s after it.
void Stitch(Player& p) {
  Ref<Object> needle(&p.Await("Needle", 5));
  Object& stitches = p.Need("Stitches");
  auto open_spot = [&]() -> const Object* {
    for (int i = 0; i < stitches.child_count(); ++i)
      if (Open(*stitches.child(i))) return stitches.child(i);
    return nullptr;
  };
  for (const Object* spot = open_spot(); spot; spot = open_spot()) {
    p.Drag("Needle", spot->name());
    const float landed = p.landed_at();
    if (!open_spot()) {
      p.Step("stitched");
      ExpectToolHandBack(p, "Needle", landed, 0.98f);
      return;
    }
    p.Until([&] { return needle && !needle->untagged(); }, 2, "the needle to be taken again");
    ExpectClose(p, "the needle's re-arming", p.now() - landed, 0.92f);
  }
}

}  // namespace

void WalkHead(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  ExpectShown(p, "FaceWorried", "at first");
  p.Tap("ZoomButton");
  p.Until([&] { return p.Find("ZoomView") != nullptr; }, 2, "the close-up");
  const float opened = p.now();
  p.Await("Cotton", 3);
  ExpectClose(p, "the cotton's arrival after the close-up", p.now() - opened, 1);
  p.Step("close-up");

  Ref<Object> cotton(&p.Need("Cotton"));
  Ref<Image> foam(p.Need("CottonCollider").Get<Image>());
  // Half the wash, a rest, then the rest of it: the step bar stays down between the two.
  bool shown = false;
  p.RubWith("Cotton", "CottonCollider", [&] {
    const float a = foam ? foam->color().a : 1;
    if (!shown && a >= 0.45f) {
      shown = true;
      p.Step("rubbing");  // the hand over the graze shows the rub
    }
    return a >= 0.5f;
  });
  p.Step("half-washed");
  ExpectShown(p, "ProgressBar/Bar", "between two rubs");
  float washed = -1;
  p.RubWith("Cotton", "CottonCollider", [&] {
    if (washed < 0 && cotton && cotton->untagged()) washed = p.now();
    return washed >= 0;
  });
  p.Step("washing");
  ExpectToolHandBack(p, "Cotton", washed, 1.61f);
  if (p.Find("Dirt")) throw PlayFailure("the dirt is still in the graze");
  ExpectShown(p, "Clean", "after the washing");

  p.Drag("LightPen", "LaserCollider");
  const float ringed = p.landed_at();
  p.Wait(2);
  p.Step("light-pen");
  ExpectToolHandBack(p, "LightPen", ringed, 4.32f);
  if (p.Need("LaserCollider").Get<Image>()->fill_amount() < 1)
    throw PlayFailure("the light ring is not closed");

  UseHeadTool(p, "Tweezer", "TweezerCollider", 1.61f, "patch-lifted");
  ExpectShown(p, "FreshSkin", "after the tweezers");
  // Laid as soon as it is armed, while the tray is still arriving: its hand-back still counts.
  UseHeadTool(p, "SkinPatch", "SkinCollider", 0.25f, "patched");
  ExpectShown(p, "Patch", "after the skin patch");
  UseHeadTool(p, "Glue", "GlueCollider", 1.52f, "glued");
  Stitch(p);

  p.Until([&] { return p.Find("CharView") != nullptr; }, 2, "the whole patient again");
  ExpectShown(p, "NewSkin", "after the stitches");
  p.Drag("Bandage", "BandageCollider");
  const float wrapped = p.landed_at();
  p.Wait(1.5f);
  p.Step("bandaging");
  ExpectHandBack(p, "the bandage to the end of the level", wrapped, 2.86f);
  const float leaving = p.now();
  p.Step("smiling");
  ExpectShown(p, "FaceHappy", "at the end");
  if (p.Need("Wrap").Get<Image>()->fill_amount() < 1)
    throw PlayFailure("the bandage is not all the way round");
  // The panel's overlay comes a second after the tray starts to leave; its card pops 0.4 s later.
  p.Until([&] { return p.Find("WellDonePanel/Overlay") != nullptr; }, 3, "the well-done panel");
  ExpectClose(p, "the well-done panel", p.now() - leaving, 1);
  p.Until([&] { return p.Find("WellDonePanel/Panel") != nullptr; }, 2, "the well-done card");
  p.Wait(1);
  p.Step("well-done");
  p.ExpectPref("head_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  LeaveByNext(p, 0.2f, false);
  p.ExpectPref("gameplay_no", 3);
  // The stomach level comes next in the chain; until it is on the build list, the level list.
  UntilNextLevel(p, "Stomach");
}

}  // namespace sw
