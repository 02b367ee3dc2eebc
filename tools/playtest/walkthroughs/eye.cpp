// The eye level: ice pack and magnifying glass on the whole patient; in the close-up the two
// forceps halves, the tweezer, the syringe (dragged, then tapped) and the dropper (two taps);
// whole again, the torch and the patch. Each tool's work is timed from its landing (or from its
// tap) to the moment the tray starts out with it.

#include "engine/engine.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {

void WalkEye(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  UseTool(p, "IcePack", "IceCollider", 3.2f);
  UseTool(p, "Magnifier", "MagnifyingCollider", 3.0f);

  // The close-up: first half on the upper lid, second on the lower; then the eye opens wide.
  p.Drag("Forceps", "ForcepColl_top");
  p.Step("forceps-top");
  p.Drag("Forceps", "ForcepColl_bottom");
  const float forceps = p.landed_at();
  p.Wait(1.4f);
  ExpectAlpha(p, "Speck", 0);  // the speck shows from 1.5 s on, a quarter at a time
  p.Wait(0.6f);
  p.Step("eye-open");
  ExpectHandBack(p, "the forceps", forceps, 2.4f);
  ExpectAlpha(p, "Speck", 1);

  UseTool(p, "Tweezer", "TweezerCollider", 0.6f);

  p.Drag("Syringe", "BoilParent");
  p.Wait(1.6f);               // a hand asks for the tap
  ExpectAlpha(p, "Full", 1);  // laying it was no tap
  p.Step("syringe");
  // The injection starts when the tap lifts, a frame after it went down.
  const float injected = TapWhenArmed(p, "Syringe", [] { return true; }) + FrameTime(p);
  ExpectHandBack(p, "the syringe", injected, 2.72f);

  p.Drag("Dropper", "pearl");
  p.Wait(1.6f);
  p.Step("dropper");
  Ref<Object> dropper(&p.Need("DropperPicture"));
  auto armed = [&] { return dropper && !dropper->untagged(); };
  const float first = TapWhenArmed(p, "DropperPicture", armed);
  p.Tap("DropperPicture");  // too soon: the first drop is still falling
  p.Until(armed, 3, "the dropper to be armed again");
  ExpectClose(p, "the first drop", p.now() - first, 1.66f);
  ExpectAlpha(p, "broken_boil", 0.5f);
  p.Step("first-drop");  // half of the bead has melted
  const float second = TapWhenArmed(p, "DropperPicture", armed);
  ExpectHandBack(p, "the dropper", second, 3.41f);
  ExpectAlpha(p, "broken_boil", 0);

  // The torch lights up a second after landing; the shot shows its light on the eye.
  p.Drag("Torch", "TorchCollider");
  const float torch = p.landed_at();
  p.Wait(1.3f);
  p.Step("Torch");
  ExpectHandBack(p, "Torch", torch, 2.7f);
  UseTool(p, "Patch", "BandageCollider", 1.5f);
  p.Wait(1.2f);  // the praise sparkle has flown and the tray has gone
  p.Step("better");

  // The throat level comes next in the chain.
  FinishLevel(p, "eye_played", count.after(), 2, "Throat");
}

}  // namespace sw
