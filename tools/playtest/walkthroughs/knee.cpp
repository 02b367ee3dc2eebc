// The knee level: a tap on the sore knee opens the close-up; the knife cuts down the line, the
// forceps hold the knee open, the stick pushes the tissue aside, the tweezers pick out the loose
// chip, the grinder smooths the shin bone and grinds round the thigh bone's crack, two clips hold
// them, drops and an injection on both bones, the stick lays the tissue back and the forceps
// close; then the seam, seven stitches, disinfectant, cotton and the bandage. The well-done panel
// leads on through the loading scene.

#include <fmt/format.h>

#include <cmath>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/prefs.h"
#include "levels/surgery/tray_manager.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

/// Fails unless `seconds` passed since some moment between `earliest` and `latest` (a press
/// lands somewhere within a tap), within two frames.
void ExpectTookSince(Player& p, float earliest, float latest, float seconds,
                     const std::string& what) {
  const float slack = 2 * FrameTime(p) + 0.021f;
  const float most = p.now() - earliest, least = p.now() - latest;
  if (seconds < least - slack || seconds > most + slack)
    throw PlayFailure(
        fmt::format("{} took {:.3f} to {:.3f} s, not {:.3f} s", what, least, most, seconds));
}

/// Waits for the tool's hand-back (the tray's count passing `served`, the count while the tool
/// was at work) and checks that it came `seconds` after `from`. Some tools hand back the moment
/// they act, so the count is read before the gesture.
void ExpectServedHandBack(Player& p, int served, float from, float seconds, const char* tool) {
  p.Until([&] { return CanvasToolNo(p) > served; }, seconds + 3,
          std::string(tool) + " to hand back");
  ExpectClose(p, std::string(tool) + "'s hand-back", p.now() - from, seconds);
}

/// Drags a tool onto its target and checks the hand-back that follows the landing.
void UseCanvasTool(Player& p, const char* tool, const char* target, float hand_back) {
  const int served = CanvasToolNo(p);
  p.Drag(tool, target);
  const float landed = p.landed_at();
  ExpectServedHandBack(p, served, landed, hand_back, tool);
  p.Step(tool);
}

/// Strokes the landed tool's picture down the knee until it is done with its line (its picture
/// locks); returns when it was.
float StrokeDown(Player& p, const char* picture) {
  Ref<Object> moving(&p.Need(picture));
  float done = -1;
  p.Pull(picture, {0, p.options().size.y * 0.12f}, [&] {
    if (done < 0 && moving && moving->untagged()) done = p.now();
    return done >= 0;
  });
  return done;
}

/// Pulls the landed stick's picture until the tissue under it moves; returns when it did.
float PullStick(Player& p) { return RubUntilLocked(p, "StickInPlace"); }

/// When the last of several taps began and ended.
struct TapTime {
  float began = -1;
  float ended = -1;
};

/// Presses a landed tool's picture each time it is ready, `presses` times.
TapTime PressTimes(Player& p, const char* picture, int presses) {
  Ref<Object> moving(&p.Need(picture));
  TapTime last;
  for (int i = 0; i < presses; ++i) {
    p.Until([&] { return moving && !moving->untagged(); }, 3,
            std::string(picture) + " to be ready");
    last.began = p.now();
    p.Tap(picture);
    last.ended = p.now();
  }
  return last;
}

/// Waits for a hand-back that follows a tap by `seconds`.
void ExpectHandBackAfterTap(Player& p, int served, TapTime tap, float seconds, const char* tool) {
  p.Until([&] { return CanvasToolNo(p) > served; }, seconds + 3,
          std::string(tool) + " to hand back");
  ExpectTookSince(p, tap.began, tap.ended, seconds, std::string(tool) + "'s hand-back");
}

}  // namespace

void WalkKnee(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  // The knee takes the press: it came somewhere within the tap.
  const float before_tap = p.now();
  p.Tap("KneeSore");
  const float tapped = p.now();
  p.Until([&] { return p.Find("Knife") != nullptr; }, 4, "the knife to come");
  ExpectTookSince(p, before_tap, tapped, 2.1f, "the zoom onto the knee");
  p.Wait(1.5f);
  p.Step("close-up");

  int served = CanvasToolNo(p);
  p.Drag("Knife", "KnifeCollider");
  p.Wait(1.4f);  // the stroke is open at once; a hand shows which way a moment later
  p.Step("knife-on-line");
  const float cut = StrokeDown(p, "KnifePicture");
  p.Step("cut");
  ExpectServedHandBack(p, served, cut, 0.5f, "Knife");

  served = CanvasToolNo(p);
  p.Drag("Forceps", "forcepColl_right");
  p.Drag("Forceps", "forcepColl_left");
  p.Step("forceps");
  ExpectServedHandBack(p, served, p.landed_at(), 0.25f, "Forceps");

  served = CanvasToolNo(p);
  p.Drag("Stick", "StickCollider");
  const float aside = PullStick(p);
  ExpectServedHandBack(p, served, aside, 0, "Stick");
  p.Wait(0.3f);
  p.Step("tissue-aside");

  UseCanvasTool(p, "Tweezer", "TweezerCollider", 1.2f);
  p.Step("chip-out");
  UseCanvasTool(p, "Grinder", "GrinderCollider_lower", 2.91f);
  p.Step("shin-smooth");
  UseCanvasTool(p, "LowerClip", "LowerBone", 0);
  UseCanvasTool(p, "Grinder", "GrinderCollider_upper", 4.73f);
  p.Step("thigh-smooth");
  UseCanvasTool(p, "UpperClip", "UpperBone", 0);
  p.Step("clipped");

  // Two drops on each bone; the first spot may be either.
  served = CanvasToolNo(p);
  p.Drag("Dropper", "DropperCollider_lower");
  PressTimes(p, "DropperPicture", 2);
  p.Step("drops");
  p.Drag("Dropper", TargetOpen(p, "DropperCollider_upper") ? "DropperCollider_upper"
                                                           : "DropperCollider_lower");
  const TapTime dropped = PressTimes(p, "DropperPicture", 2);
  ExpectHandBackAfterTap(p, served, dropped, 1.46f, "Dropper");

  served = CanvasToolNo(p);
  p.Drag("Injection", "InjectionCollider_lower");
  PressTimes(p, "InjectionPicture", 1);
  p.Step("injection");
  p.Drag("Injection", TargetOpen(p, "InjectionCollider_upper") ? "InjectionCollider_upper"
                                                               : "InjectionCollider_lower");
  const TapTime injected = PressTimes(p, "InjectionPicture", 1);
  ExpectHandBackAfterTap(p, served, injected, 2.01f, "Injection");

  // The stick lays the tissue back; the forceps close and slide away, and bring the pen.
  const float back = PullStick(p);
  // The shot waits for the tissue's short glide back over the bone.
  p.Wait(0.25f);
  p.Step("tissue-back");
  p.Until([&] { return p.Find("SkinPen") != nullptr; }, 4, "the skin pen");
  ExpectClose(p, "the forceps' closing", p.now() - back, 1.35f);
  p.Wait(0.5f);
  p.Step("closed");

  served = CanvasToolNo(p);
  p.Drag("SkinPen", "MarkerCollider");
  const float drawn = StrokeDown(p, "SkinPenPicture");
  p.Step("seam");
  ExpectServedHandBack(p, served, drawn, 0.5f, "SkinPen");

  // Seven stitches, each on a spot still open (the needle may stitch one it passes on its way).
  const char* spots[] = {"Spot1", "Spot2", "Spot3", "Spot4", "Spot5", "Spot6", "Spot7"};
  auto open_spot = [&]() -> const char* {
    for (const char* spot : spots)
      if (TargetOpen(p, spot)) return spot;
    return nullptr;
  };
  served = CanvasToolNo(p);
  for (const char* spot = open_spot(); spot; spot = open_spot()) p.Drag("Needle", spot);
  p.Step("stitched");
  ExpectServedHandBack(p, served, p.landed_at(), 1.26f, "Needle");
  UseCanvasTool(p, "Medicine", "MedicineCollider", 1.75f);

  Ref<Object> cotton(&p.Await("Cotton", 5));
  served = CanvasToolNo(p);
  float wiped = -1;
  p.RubWith("Cotton", "medicine", [&] {
    if (wiped < 0 && cotton && cotton->untagged()) wiped = p.now();
    return wiped >= 0;
  });
  p.Step("wiped");
  ExpectServedHandBack(p, served, wiped, 0.6f, "Cotton");

  p.Drag("Bandage", "BandageCollider");
  const float wrapped = p.landed_at();
  p.Step("bandage");
  // The bandage rolls, comes home, and the level ends with the tray leaving for good.
  Ref<Object> tray(&p.Need("Tray"));
  Ref<Object> bandage(&p.Need("Bandage"));
  p.Until([&] { return bandage && bandage->parent() == tray.get(); }, 4, "the bandage to go home");
  ExpectClose(p, "the bandage's roll", p.now() - wrapped, 2.3f);
  p.Until([&] { return tray && std::abs(tray->local_position.x) > 0.01f; }, 2, "the tray to leave");
  ExpectClose(p, "the bandage to the end of the level", p.now() - wrapped, 2.6f);
  p.Until([&] { return !p.Find("Zoom"); }, 3, "the whole boy again");
  p.Wait(0.62f);  // the blackout lifts, just before the panel comes
  p.Step("smiling");
  if (!p.Find("FaceHappy") || !p.Find("KneeBandage"))
    throw PlayFailure("the boy is not smiling with his knee bandaged at the end");
  // The panel opens two seconds after the level's end and stores the level's number as it does.
  p.Until([&] { return p.engine().prefs().GetInt("gameplay_no", -1) == 4; }, 4,
          "\"gameplay_no\" to be 4");
  ExpectClose(p, "the bandage to the well-done panel", p.now() - wrapped, 4.6f);
  p.Until([&] { return p.Find("WellDonePanel/Panel") != nullptr; }, 3, "the well-done panel");
  p.Wait(1);
  p.Step("well-done");
  p.ExpectPref("knee_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  LeaveByNext(p, 0.7f, true);
  // The blood test comes next in the chain; until it is on the build list, the level list.
  UntilNextLevel(p, "BloodCount");
}

}  // namespace sw
