// The throat level: the scarf comes off; the syringe goes to each swollen tonsil and is tapped
// there; the dropper gives each spotted tonsil two drops; the torch lights the healed throat.
// Each injection, drop and hand-back is timed from its tap or landing.

#include <fmt/format.h>

#include <cmath>

#include "engine/engine.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

void ExpectShrunk(Player& p, std::string_view name) {
  Object* swelling = p.engine().Find(name);
  if (swelling && swelling->local_scale.x > 1e-3f)
    throw PlayFailure(fmt::format("'{}' is still there after its injection", name));
}

}  // namespace

void WalkThroat(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  p.Tap("DressedPatient");
  p.Wait(2.0f);  // the scarf has faded: 0.92 s of frames, then a fade of 1 s
  p.Step("scarf-off");
  // The tray comes in with the syringe on it.
  p.Until([&] { return p.Find("Syringe") && !p.Need("Syringe").untagged(); }, 4,
          "the syringe on its tray");
  p.Step("tray");

  // The nearer tonsil first: on the way to the farther one a tool would touch the nearer.
  Inject(p, "2");
  Ref<Object> syringe(&p.Need("Syringe"));
  // Back on the tray, armed for the other tonsil, the first one no longer swollen.
  p.Until([&] { return syringe && !syringe->untagged(); }, 4, "the syringe to come back");
  ExpectShrunk(p, "SwollenRight");
  const float second = Inject(p, "1");
  ExpectHandBack(p, "the syringe", second, 2.16f);
  ExpectShrunk(p, "SwollenLeft");

  TwoDrops(p, "SpotsRight", "SpotsRightPicture");
  const float last = TwoDrops(p, "SpotsLeft", "SpotsLeftPicture");
  ExpectHandBack(p, "the dropper", last, 3.41f);
  ExpectAlpha(p, "SpotsLeftPicture", 0);
  ExpectAlpha(p, "SpotsRightPicture", 0);

  // The torch is the last tool: lit a second after landing, home 1.5 s later, then the level ends.
  p.Drag("Torch", "TorchCollider");
  const float landed = p.landed_at();
  p.Wait(1.3f);
  p.Step("torch");
  if (!p.Find("WellFace")) throw PlayFailure("the torch did not light up a healthy throat");
  ExpectHandBack(p, "the torch", landed, 3.0f);

  // The knee level comes next in the chain.
  FinishLevel(p, "throat_played", count.after(), 8, "Knee");
}

}  // namespace sw
