// The heart course's check-ups and its angina level. Each check-up: the oxygen mask and the
// stethoscope held until the bar fills, the cuff with calm squeezes of the bulb, the thermometer,
// in the longer check-ups a calm injection and the cool cloth, then the sugar test; it ends by
// going on to the operation it chose. The angina level: the mask, the stethoscope, the
// thermometer, the cuff and its report, the capsule with its clock and report, and the balloon
// rod; the well-done panel leads on through the loading scene.

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "levels/heart/blood_pressure.h"
#include "levels/heart/constans.h"
#include "levels/heart/measuring_tools.h"
#include "levels/heart/syringe_and_cloth.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

bool Armed(Player& p, const char* tool) {
  const Object* found = p.Find(tool);
  return found && found->tag() == "MoveToolTag";
}

/// Waits until `tool` is armed after a step ended at `from`, and checks that it took `seconds`.
void ExpectArmed(Player& p, const char* tool, float from, float seconds, std::string_view what) {
  p.Until([&] { return Armed(p, tool); }, seconds + 3, fmt::format("'{}' to be armed", tool));
  ExpectClose(p, what, p.now() - from, seconds);
}

void ExpectReading(const char* what, int reading, int low, int high) {
  if (reading < low || reading > high)
    throw PlayFailure(fmt::format("the {} reads {}, not {} to {}", what, reading, low, high));
}

/// The two held tools: each settles once the bar has filled under it.
void MaskAndStethoscope(Player& p, const char* next) {
  p.Drag("OxygenMask", "OxygenCollider");
  const float mask = p.landed_at();
  p.Wait(0.8f);
  p.Step("mask");
  // The mask rests on the face for 3.5 s, and goes home.
  ExpectArmed(p, "Stethoscope", mask, 3.81f, "the mask's rest");

  p.Drag("Stethoscope", "StethCollider");
  const float steth = p.landed_at();
  p.Wait(2.5f);
  p.Step("monitor");
  // Three sweeps of the heart monitor while the stethoscope listens.
  ExpectArmed(p, next, steth, 5.65f, "the stethoscope's listening");
}

/// The slow-down warning is up: a player who has read it taps with care for the rest of the step.
bool Warned(Player& p) {
  const Object* words = p.Find("CheckUp/Warning/SlowDown/Words");
  return words && words->local_scale.x > 0.5f;
}

/// Squeezes the bulb, calmly, until the gauge has read the pressure; returns the moment of the
/// squeeze that finished it. A squeeze too soon brings the slow-down warning and starts it again.
float SqueezeBulb(Player& p) {
  p.Drag("Cuff", "BPCollider");
  p.Wait(0.6f);
  p.Step("cuff");
  Ref<SP_BPMachine> machine(p.Need("Gauge").Get<SP_BPMachine>());
  Ref<Object> bulb(&p.Need("CuffOnArm"));
  float squeezed = 0;
  bool warned = false;
  for (int i = 0; machine && !machine->done; ++i) {
    if (i > 40) throw PlayFailure("the gauge never read the pressure");
    p.Wait(0.4f);
    warned = warned || Warned(p);
    squeezed = TapWhenArmed(
        p, "CuffOnArm", [&] { return bulb && !bulb->untagged(); }, warned);
    p.Frame();
    if (i == 2) p.Step("gauge");
  }
  return squeezed;
}

void Thermometer(Player& p, const char* next, float handover) {
  p.Drag("Thermometer", "ThermCollider");
  const float landed = p.landed_at();
  p.Wait(2.5f);
  p.Step("thermometer");
  p.Until([&] { return Armed(p, next); }, 12, fmt::format("'{}' to be armed", next));
  // The count runs from 50 up a degree each tenth of a second, then blinks.
  const int reading = p.Need("Thermometer").Get<SP_Therm>()->upper_reading;
  ExpectReading("thermometer", reading, 90, 103);
  ExpectClose(p, "the thermometer's reading", p.now() - landed,
              handover + 0.1f * static_cast<float>(reading - 50));
}

/// The calm injection of the longer check-ups, then the cool cloth on the forehead.
void SyringeAndCloth(Player& p) {
  p.Drag("Syringe", "InjectionCollider");
  p.Wait(0.6f);
  p.Step("syringe");
  Ref<SP_Injection> syringe(p.Need("Syringe").Get<SP_Injection>());
  Ref<Object> picture(&p.Need("SyringeInArm"));
  float pushed = 0;
  bool warned = false;
  for (int i = 0; syringe && !syringe->done; ++i) {
    if (i > 40) throw PlayFailure("the injection never finished");
    p.Wait(0.45f);
    warned = warned || Warned(p);
    pushed = TapWhenArmed(
        p, "Barrel", [&] { return picture && !picture->untagged(); }, warned);
    p.Frame();
    if (i == 2) p.Step("pushing");
  }
  ExpectArmed(p, "Cloth", pushed, 0.8f, "the syringe's way home");

  p.Drag("Cloth", "ClothCollider");
  const float laid = p.landed_at();
  p.Wait(0.5f);
  p.Step("cloth");
  if (!p.Find("FaceCalm")) throw PlayFailure("the cloth did not calm the patient");
  ExpectArmed(p, "SugarTester", laid, 2, "the cloth's rest");
}

/// The last check: a drop from the fingertip and the sugar reading; then the operation.
void SugarAndOn(Player& p, int variant) {
  p.Drag("SugarTester", "sugarCollider");
  const float landed = p.landed_at();
  p.Wait(1.2f);
  p.Step("drop");
  Ref<Object> hand(&p.Need("HandCloseUp"));
  p.Until([&] { return !hand || std::abs(hand->local_position.y) > 0.01f; }, 14,
          "the hand to go away");
  const int reading = p.Need("SugarTester").Get<SP_Sugar>()->initial_sugarlevel;
  ExpectReading("sugar tester", reading, 160, 199);
  // Drop, count, blink and the tester's way home: the hand leaves with it.
  ExpectClose(p, "the sugar test", p.now() - landed,
              7.6f + 0.1f * static_cast<float>(reading - 130));
  p.Step("checked");
  if (!p.Find("FaceHappy"))
    throw PlayFailure("the patient is not happy at the end of the check-up");
  // The close-up of the hand slides up out of view before the patient is looked at again.
  p.Until([&] { return !hand || hand->local_position.y >= 979.9f; }, 1,
          "the hand to be out of view");
  p.Step("relieved");
  const bool operation = p.engine().build_list().IndexOf("5_HeartTransplant") >= 0;
  p.UntilScene(operation ? "5_HeartTransplant" : "SelectionScreen", 4);
  if (Constans::GP_NO != variant)
    throw PlayFailure(
        fmt::format("the check-up chose operation {}, not {}", Constans::GP_NO, variant));
}

void WalkCheckUp(Player& p, int variant, bool longer) {
  p.Wait(1.8f);  // the tray comes in and brings the mask
  p.Step("patient");
  MaskAndStethoscope(p, "Cuff");
  const float measured = SqueezeBulb(p);
  ExpectArmed(p, "Thermometer", measured, 0.8f, "the cuff's way home");
  Thermometer(p, longer ? "Syringe" : "SugarTester", 2.4f);
  if (longer) SyringeAndCloth(p);
  SugarAndOn(p, variant);
}

}  // namespace

void WalkHeartBlockCheckUp(Player& p) { WalkCheckUp(p, 2, false); }
void WalkValveCheckUp(Player& p) { WalkCheckUp(p, 3, false); }
void WalkRepairCheckUp(Player& p) { WalkCheckUp(p, 4, true); }
void WalkExchangeCheckUp(Player& p) { WalkCheckUp(p, 5, true); }

void WalkAngina(Player& p) {
  const PlayedCount count(p);
  p.Wait(1.8f);
  p.Step("patient");
  MaskAndStethoscope(p, "Thermometer");
  Thermometer(p, "Cuff", 2.4f);
  const float measured = SqueezeBulb(p);
  p.Wait(2);
  p.Step("pressure-report");
  // Home, the report for five seconds, and the capsule.
  ExpectArmed(p, "Capsule", measured, 6.8f, "the pressure report");

  p.Drag("Capsule", "CapsuleCollider");
  const float swallowed = p.landed_at();
  p.Wait(4);
  p.Step("clock");
  p.Wait(9);
  p.Step("heart-report");
  // Ten seconds of clock, then five of report.
  ExpectArmed(p, "Rod", swallowed, 17.2f, "the capsule's work");

  p.Drag("Rod", "RodCollider");
  const float inserted = p.landed_at();
  // The artery opens, the rod slides into it, and the pump comes with a hand on its button.
  p.Until([&] { return p.Find("PumpHint") != nullptr; }, 5, "the pump to come");
  ExpectClose(p, "the rod's way into the artery", p.now() - inserted, 3.5f);
  p.Wait(0.6f);
  p.Step("artery");
  // Ten pumps widen the mesh; the eleventh sends the pump away and brings the OK.
  Ref<Button> pump(p.Need("PumpButton").Get<Button>());
  for (int i = 0; pump && pump->interactable(); ++i) {
    if (i > 30) throw PlayFailure("the pump never finished");
    p.Tap("PumpButton");
    p.Wait(0.2f);
    if (i == 5) p.Step("pumping");
  }
  p.Step("open");
  Ref<Image> ok_picture(p.Need("OkButton").Get<Image>());
  const float ok = TapWhenArmed(p, "OkButton", [&] { return ok_picture && ok_picture->enabled(); });
  p.Wait(3);
  p.Step("flowing");
  Ref<Object> artery(&p.Need("RodPopup"));
  p.Until([&] { return !artery || artery->local_position.y > 1000; }, 4, "the artery to go away");
  if (!p.Find("FaceHappy")) throw PlayFailure("the patient does not smile at the end");
  p.Step("relieved");
  p.Until([&] { return p.Find("WellDonePanel/Overlay") != nullptr; }, 8, "the well-done panel");
  // The OK is a click: it counts when the finger lifts, a frame after the press. The blood flows
  // for five seconds, and the panel's overlay comes; the panel follows it.
  ExpectClose(p, "the blood flow to the well-done panel", p.now() - ok, 6.4f + 2 * FrameTime(p));
  p.Wait(1);
  p.Step("well-done");
  p.ExpectPref("heart_angina_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel");
  p.UntilScene("LoadingScene", 5);
  p.ExpectPref("gameplay_no", 6);
  const bool next = p.engine().build_list().IndexOf("KanchGameplay") >= 0;
  p.UntilScene(next ? "KanchGameplay" : "SelectionScreen", 5);
}

}  // namespace sw
