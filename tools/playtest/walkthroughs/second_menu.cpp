// The second designs of the menus, from a first launch: the first main menu, the ambulance that
// brings the first patient, the asthma level, the next level's pause popup home to the selection
// screen, where the rate popup asks once, the side bar offers the first patient again and the
// next ambulance brings the next level's patient after the countdown.

#include <fmt/format.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/tween_components.h"
#include "playtest/walkthroughs.h"

namespace sw {
namespace {

/// Fails unless `seconds` went by between `from` and now, give or take a few frames.
void ExpectTook(Player& p, float from, float seconds, const char* what) {
  const float took = p.now() - from;
  const float frame = 1.f / static_cast<float>(p.options().fps);
  if (std::abs(took - seconds) > 3 * frame + 0.021f)
    throw PlayFailure(fmt::format("{} took {:.3f} s, not {:.3f} s", what, took, seconds));
}

/// Taps and returns when the first release landed, two frames into the tap (a clumsy tap may
/// come twice).
float TapAt(Player& p, const char* target) {
  p.Await(target, 15);
  const float before = p.now();
  p.Tap(target);
  return before + 2.f / static_cast<float>(p.options().fps);
}

bool Grown(Player& p, const char* name) {
  const Object* o = p.Find(name);
  return o && o->local_scale.x > 0.999f;
}

}  // namespace

void WalkSecondMenu(Player& p) {
  p.UntilScene("MainMenu", 12);
  const float menu_start = p.now();
  p.Wait(2.1f);  // the menu opens from black, in two seconds
  p.Step("menu-opening");
  // The Play button pops in, then from 3.2 s pulses to 1.1 every 2 s.
  p.Wait(menu_start + 3.05f - p.now());
  auto pulsing = [&] { return p.Need("PlayButton").Get<ScaleTween>() != nullptr; };
  if (pulsing()) throw PlayFailure("the opening pop of Play is still on after 3 s");
  p.Until(pulsing, 3, "the first pulse");
  ExpectTook(p, menu_start, 3.21f, "the first pulse of Play");
  p.Wait(0.1f);
  p.Step("menu");
  const float pressed = TapAt(p, "PlayButton");
  p.Wait(1.5f);
  p.Step("menu-loading");
  p.UntilScene("SelectionScreen", 9);
  ExpectTook(p, pressed, 7.5f, "Play to the selection screen");

  // A first visit: no countdown, the ambulance comes at once with patient 0.
  const float screen_start = p.now();
  p.Wait(2.1f);  // the screen opens from black, in two seconds; the ambulance is driving in
  p.Step("doors-open");
  p.Until([&] { return p.Find("Stretcher/Patient0") != nullptr; }, 5, "patient 0 on the stretcher");
  ExpectTook(p, screen_start, 2.4f, "the arrival");
  p.Wait(0.3f + 2.f / static_cast<float>(p.options().fps));
  if (std::abs(p.Need("Stretcher").local_scale.x - 1) > 0.01f)
    throw PlayFailure("the stretcher is not at full size 0.3 s after the patient shows");
  p.Step("patient-arrived");
  p.Tap("Stretcher");
  p.Until([&] { return p.Need("SelectionCanvas/Popup0").local_scale.x > 0.82f; }, 2,
          "the patient's popup");
  p.Step("patient-popup");
  const float play = TapAt(p, "SelectionCanvas/Popup0/PlayButton");
  p.UntilScene("Asthma", 9);
  ExpectTook(p, play, 7.f, "Play to the level");

  WalkAsthma(p);

  // The rib-cage level follows in the chain; its pause popup leads home to the selection screen.
  p.Wait(2.1f);  // the level opens from black
  p.Tap("PauseButton");
  p.Wait(0.6f);
  p.Tap("LevelHud/PausePopup/Popup/HomeButton");
  p.UntilScene("SelectionScreen", 3);

  // Back after the first level: the countdown runs, the side bar offers patient 0 again and the
  // rate popup asks 3 s after the screen opens.
  p.Wait(2.1f);  // the screen opens from black, in two seconds
  p.Need("SelectionCanvas/SideBar/Patient0");
  if (p.Find("SelectionCanvas/SideBar/Patient1"))
    throw PlayFailure("the side bar offers the patient who is still to come");
  p.Step("countdown");
  p.Until([&] { return p.Need("SelectionCanvas/RatePopup").local_position.y > -1.f; }, 4,
          "the rate popup");
  p.Wait(0.2f);
  p.Step("rate-popup");
  p.Tap("SelectionCanvas/RatePopup/LaterButton");
  p.Wait(0.8f);
  p.ExpectPref("RATE_CLICKED", -1);  // later stores nothing
  p.Tap("SelectionCanvas/SideBar/Patient0");
  p.Until([&] { return p.Need("SelectionCanvas/Popup0").local_scale.x > 0.82f; }, 2,
          "the replay popup");
  p.Step("replay-popup");
  p.Tap("SelectionCanvas/Popup0/CloseButton");
  p.Wait(0.6f);
  // The next in the chain: the girl of the rib-cage level.
  p.Until([&] { return Grown(p, "Stretcher"); }, 70, "the next patient");
  p.Need("Stretcher/Patient1");
  p.ExpectPref("gameplay_no", 1);
  p.Wait(0.3f);
  p.Step("next-patient");
}

}  // namespace sw
