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

/// Drags the syringe onto a tonsil and taps it there; returns when the tap went down.
float Inject(Player& p, const char* spot) {
  p.Drag("Syringe", spot);
  Ref<Object> picture(&p.Need("SyringePicture"));
  ExpectAlpha(p, "Full", 1);  // full again for the second tonsil
  p.Wait(1.2f);               // a hand asks for the tap
  p.Step(std::string("syringe-") + spot);
  return TapWhenArmed(p, "SyringePicture", [&] { return picture && !picture->untagged(); });
}

/// Drags the dropper onto a spotted tonsil and gives it two drops; returns when the second tap
/// went down.
float TwoDrops(Player& p, const char* spot, const char* spots_picture) {
  p.Drag("Dropper", spot);
  Ref<Object> dropper(&p.Need("DropperPicture"));
  auto armed = [&] { return dropper && !dropper->untagged(); };
  const float first = TapWhenArmed(p, "DropperPicture", armed);
  p.Tap("DropperPicture");  // too soon: the drop is still falling
  p.Until(armed, 3, "the dropper to be armed again");
  ExpectClose(p, "a drop", p.now() - first, 1.16f);
  p.Wait(1);  // the spots fade for a second after the drop
  ExpectAlpha(p, spots_picture, 0.5f);
  p.Step(std::string("drops-") + spot);
  return TapWhenArmed(p, "DropperPicture", armed);
}

}  // namespace

void WalkThroat(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  p.Tap("DressedPatient");
  p.Wait(1.2f);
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

  p.Until([&] { return p.Find("WellDonePanel/Panel") != nullptr; }, 6, "the well-done panel");
  p.Wait(1);
  p.Step("well-done");
  p.ExpectPref("throat_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  p.Wait(0.8f);
  p.Step("loading");
  p.ExpectPref("gameplay_no", 8);
  // The knee level comes next in the chain; until it is on the build list, the level list.
  const bool knee = p.engine().build_list().IndexOf("Knee") >= 0;
  p.UntilScene(knee ? "Knee" : "SelectionScreen", 5);
}

}  // namespace sw
