// The foot clinic from its front door: Play, the first level button, five seconds of loading,
// the germ level and its next-patient panel back to the level buttons; then home through the
// sliding settings bar to the front door, and through the fanned-out settings to the ward's
// level list, and from there back to the front door.

#include "engine/engine.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {

void WalkFootClinic(Player& p) {
  p.Wait(2.1f);  // the scene opens from black, in two seconds
  p.Step("front door");
  p.Tap("UI/Play");
  p.UntilScene("_MainSelection", 3);
  p.Wait(1);
  p.Step("level buttons");
  p.Tap("UI/Levels/Level1");
  const float tapped = p.now();
  p.Wait(0.5f);
  p.Step("loading");
  p.UntilScene("1-GermsGameplay", 7);
  ExpectClose(p, "the loading", p.now() - tapped, 5);
  WalkFootGerms(p);
  if (p.engine().build_list().IndexOf("2-FingerBreakGameplay") >= 0) return;
  // Home from the level buttons, then home from the front door.
  p.Tap("UI/Settings/Gear");
  p.Wait(0.6f);
  p.Step("settings bar");
  p.Tap("UI/Settings/Bar/Home");
  p.UntilScene("_Main", 3);
  p.Wait(1);
  p.Tap("UI/Settings/Gear");
  p.Wait(0.3f);
  p.Step("settings fan");
  p.Tap("UI/Settings/Home");
  p.UntilScene("SelectionScreen", 3);
  // And back into the clinic from the ward's level list.
  p.Wait(1);
  p.Step("ward's level list");
  p.Tap("SelectionCanvas/FootClinic");
  p.UntilScene("_Main", 3);
}

}  // namespace sw
