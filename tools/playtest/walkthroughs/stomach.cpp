// The stomach level: the gown comes off the tummy; the scalpel draws the cut and the forceps open
// it; inside, the stomach knife runs down the dotted line, the stick pulls both flaps aside, the
// laser zaps three germs, the tweezer lays a toy fish and a seashell on the dish, the tube sucks
// up the puddle and the cotton wipes three spots; glue closes the stomach, and outside the needle
// sews three stitches and the plaster rolls over them. Timings are checked from each landing.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/engine.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

bool Off(Player& p, std::string_view name) {
  Object* o = p.Find(name);
  auto* c = o ? o->Get<Collider>() : nullptr;
  return !c || !c->enabled();
}

/// Slides the tweezer, which follows the finger, so that its part `from` comes onto `to`; the
/// finger lifts as soon as `done` holds.
void Carry(Player& p, const char* from, const char* to, const std::function<bool()>& done) {
  if (std::string_view(to) == "HandTray") {
    Ref<Object> dish(&p.Need("HandTray"));
    p.Until([&] { return dish && dish->local_position.x < 0.05f; }, 3, "the dish to come in");
  }
  const Vec2 by = p.PointOf(p.Need(to)) - p.PointOf(p.Need(from));
  p.Swipe("Tweezer", by, done);
  p.Until(done, 2, std::string("the tweezer to get to ") + to);
}

bool TipsOpen(Player& p) {
  Object* tips = p.Find("TweezerPicture");
  auto* box = tips ? tips->Get<BoxCollider>() : nullptr;
  return box && box->enabled();
}

std::vector<std::string> Names(const char* stem, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(fmt::format("{}{}", stem, i));
  return names;
}

}  // namespace

void WalkStomach(Player& p) {
  const PlayedCount count(p);
  p.Wait(1.1f);  // the level opens from black
  p.Step("patient");
  p.Tap("DressedPatient");
  p.Wait(1.2f);
  p.Step("tummy");

  // The scalpel is laid at the top of the cut, then strokes down the screen draw it.
  p.Drag("Scalpel", "KnifeCollider");
  p.Wait(1.7f);  // a hand shows the stroke down
  p.Step("scalpel");
  Ref<Object> cut(&p.Need("Cut"));
  while (cut && cut->local_scale.y < 1) p.Swipe("Blade", {0, p.options().size.y * 0.05f});
  p.Step("cut");

  p.Drag("Forceps", "ForcepColl_right");
  p.Drag("Forceps", "ForcepColl_left");
  ExpectHandBack(p, "the forceps", p.landed_at(), 1.0f);
  // The view goes inside at full black, 1.1 s after the forceps have opened the cut.
  p.Until([&] { return p.Find("ZoomScene") != nullptr; }, 4, "the view inside the tummy");
  p.Wait(1.3f);
  p.Step("inside");

  p.DragThrough("StomachKnife", Names("Seg", 5));
  ExpectHandBack(p, "the stomach knife", p.landed_at(), 0.73f);
  p.Wait(0.6f);
  p.Step("stomach-open");

  for (const char* flap : {"tissue_left", "tissue_right"}) {
    p.Drag("Stick", flap);
    p.Wait(1.2f);  // a hand asks for the tap on the laid stick
    p.Step(std::string("stick-") + flap);
    Ref<Object> laid(&p.Need("StickInPlace"));
    const float tapped = TapWhenArmed(p, "StickInPlace", [&] { return laid && !laid->untagged(); });
    // The stick lets go of the flap and is back 1.06 s after the tap; after the second flap it
    // hands back then.
    if (std::string_view(flap) == "tissue_right") ExpectHandBack(p, "the stick", tapped, 1.06f);
    p.Wait(1.2f);
  }
  p.Step("flaps-aside");

  for (const std::string& germ : Names("Germ", 3)) {
    p.HoldWith("Laser", germ, [&] { return Off(p, germ); });
    p.Step("zapped-" + germ);
  }

  // Once it holds the fish, the tweezer follows the finger wherever it goes: the finger slides
  // it onto the dish, then on to the shell, and the dish again.
  p.Drag("Tweezer", "fish");
  p.Step("picked-fish");
  Carry(p, "fish_tweezer", "HandTray", [&] { return p.Find("LaidFish") != nullptr; });
  p.Step("laid-fish");
  p.Until([&] { return TipsOpen(p); }, 2, "the tweezer to open again");
  Carry(p, "TweezerPicture", "shell", [&] { return p.Find("shell_tweezer") != nullptr; });
  p.Step("picked-shell");
  float laid = -1;
  Carry(p, "shell_tweezer", "HandTray", [&] {
    if (laid < 0 && p.Find("LaidShell")) laid = p.now();
    return laid >= 0;
  });
  p.Step("laid-shell");
  // The second thing laid, the tweezer waits a second and goes home.
  ExpectHandBack(p, "the tweezer", laid, 1.3f);

  UseTool(p, "Sucker", "SuckerCollider", 3.23f);
  for (const std::string& spot : Names("Dirt", 3))
    p.RubWith("Cotton", spot, [&] { return Off(p, spot); });
  ExpectHandBack(p, "the cotton", p.now() - FrameTime(p), 0.5f);
  p.Step("clean");

  p.DragThrough("Glue", Names("Glue", 13));
  ExpectHandBack(p, "the glue", p.landed_at(), 0.4f);
  p.Until([&] { return p.Find("PatientClose") != nullptr; }, 4, "the view back on the patient");
  p.Wait(0.5f);
  p.Step("glued");

  // Any open spot takes the needle, and one brushed on the way is sewn too: each drag goes to
  // the first spot still open.
  auto open_stitch = [&]() -> std::string {
    for (const std::string& stitch : Names("Stitch", 3))
      if (const Object* spot = p.Find(stitch); spot && spot->tag() == "NeedleColliderTag")
        if (const auto* box = spot->Get<Collider>(); box && box->enabled()) return stitch;
    return "";
  };
  for (std::string stitch = open_stitch(); !stitch.empty(); stitch = open_stitch()) {
    p.Drag("Needle", stitch);
    if (!open_stitch().empty()) p.Wait(0.7f);
  }
  // The last stitch is sewn half a second after the landing; the needle then goes home.
  ExpectHandBack(p, "the needle", p.landed_at(), 0.91f);
  p.Step("stitched");

  // The plaster is the last tool: it rolls down and hands back 1.9 s after it lands, and the
  // level's end sends the tray away 0.3 s later.
  p.Drag("Plaster", "BandageCollider");
  const float landed = p.landed_at();
  p.Wait(1.7f);
  p.Step("plaster");
  ExpectHandBack(p, "the plaster", landed, 2.2f);
  if (!p.Find("FaceHappy")) throw PlayFailure("the girl does not smile at the end");

  // The heart course comes next.
  FinishLevel(p, "stomach_played", count.after(), 6, "Angina_Char1");
}

}  // namespace sw
