// The rib-cage level: undress, cut along the line, open with the forceps; in the close-up fold the
// tissue away, cut and lift out the cracked piece, screw, drill and clip the rib, fold the tissue
// back; then the suction machine, the heart starter, the seam, four stitches, disinfectant, cotton
// and the bandage. The well-done panel leads on through the loading scene.

#include <fmt/format.h>

#include <cmath>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "levels/surgery/tray_manager.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"

namespace sw {
namespace {

/// Drags a tool onto its target and checks the hand-back that follows the landing.
void UseCanvasTool(Player& p, const char* tool, const char* target, float hand_back) {
  p.Drag(tool, target);
  const float landed = p.landed_at();
  p.Step(tool);
  ExpectToolHandBack(p, tool, landed, hand_back);
}

/// Strokes the landed tool's picture until its line is full; returns when it was.
float StrokeLine(Player& p, const char* picture, const char* line) {
  Ref<Image> fill(p.Need(line).Get<Image>());
  float full = -1;
  p.Rub(picture, [&] {
    if (full < 0 && fill && fill->fill_amount() >= 1) full = p.now();
    return full >= 0;
  });
  return full;
}

/// Pulls the landed stick's picture until the tissue under it moves; returns when it did.
float PullStick(Player& p) { return RubUntilLocked(p, "InPlace"); }

/// Waits until the stick is back under the tray; returns when it was.
float StickHome(Player& p) {
  Ref<Object> stick(&p.Need("Stick"));
  Ref<Object> tray(&p.Need("Tray"));
  p.Until([&] { return stick && stick->parent() == tray.get(); }, 2, "the stick to go home");
  return p.now();
}

/// A tool with two spots in either order: onto the first, then onto whichever is still open (a
/// tool swept over the second spot on its way may take that one first). `between` runs after the
/// first landing (the stick's pull); the second landing is left to the caller.
void DragToBoth(Player& p, const char* tool, const char* a, const char* b,
                float (*between)(Player&) = nullptr) {
  p.Drag(tool, a);
  if (between) between(p);
  p.Drag(tool, TargetOpen(p, a) ? a : b);
}

}  // namespace

void WalkRibcage(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  p.Tap("Jacket");
  const float tapped = p.now();
  p.Until([&] { return p.Find("Knife") != nullptr; }, 4, "the knife to come");
  ExpectClose(p, "the undressing", p.now() - tapped, 2.6f);
  p.Step("undressed");

  p.Drag("Knife", "KnifeCollider");
  p.Wait(1.8f);  // the stroke opens half a second after the landing; a hand shows it
  p.Step("knife-on-line");
  const float cut = StrokeLine(p, "KnifePicture", "Cut");
  p.Step("cut");
  ExpectToolHandBack(p, "Knife", cut, 0.5f);

  p.Drag("Forceps", "forcepColl_top");
  p.Drag("Forceps", "forcepColl_bottom");
  const float opened = p.landed_at();
  p.Step("forceps");
  p.Until([&] { return p.Find("ZoomRib") != nullptr; }, 4, "the close-up");
  ExpectClose(p, "the zoom onto the ribs", p.now() - opened, 2);
  p.Wait(1.2f);
  p.Step("ribs");

  DragToBoth(p, "Stick", "tissueColl_top", "tissueColl_bottom", PullStick);
  PullStick(p);
  p.Step("tissue-away");
  // Half a second after the pull the stick goes home; the tray takes it 0.8 s later.
  ExpectToolHandBack(p, "Stick", StickHome(p), 0.8f);

  DragToBoth(p, "Grinder", "grinderColl_left", "grinderColl_right");
  const float second_cut = p.landed_at();
  p.Step("grinder");
  ExpectToolHandBack(p, "Grinder", second_cut, 2.41f);

  p.Drag("Tweezer", "TweezerCollider");
  p.Wait(1.1f);  // it picks the piece, the dish slides in, and the tweezers follow the pointer
  p.Tap("Dish");
  p.Step("piece-out");
  p.Until([&] { return CanvasToolNo(p) == 5; }, 3, "the tweezers to hand back");

  DragToBoth(p, "Screw", "screwColl_left", "screwColl_right");
  p.Step("screws");
  ExpectToolHandBack(p, "Screw", p.landed_at(), 0.2f);
  DragToBoth(p, "Drill", "drillColl_left", "drillColl_right");
  p.Step("drill");
  ExpectToolHandBack(p, "Drill", p.landed_at(), 4.01f);
  UseCanvasTool(p, "Clip", "ClipCollider", 0.2f);

  DragToBoth(p, "Stick", "tissueBack_top", "tissueBack_bottom", PullStick);
  PullStick(p);
  p.Step("tissue-back");
  // With the stick going home the forceps start closing; they slide away and bring the next tool.
  const float closing = StickHome(p);
  p.Until([&] { return p.Find("Tube") != nullptr; }, 8, "the suction tube");
  ExpectClose(p, "the forceps' closing", p.now() - closing, 4.6f);
  p.Step("closed");

  p.Drag("Tube", "TubeCollider");
  p.Tap("OnButton");
  const float started = p.now();
  p.Step("machine");
  ExpectToolHandBack(p, "Tube", started, 2.4f);

  UseCanvasTool(p, "Shock", "ShockCollider", 5.8f);
  if (!p.Find("Beat")) throw PlayFailure("the monitor shows no steady beat");

  p.Drag("SkinPen", "MarkerCollider");
  p.Wait(0.6f);
  const float drawn = StrokeLine(p, "SkinPenPicture", "SeamLine");
  p.Step("seam");
  ExpectToolHandBack(p, "SkinPen", drawn, 0.5f);

  // Four stitches, each on a spot still open (the needle may stitch one it passes on its way).
  const char* spots[] = {"Spot1", "Spot2", "Spot3", "Spot4"};
  auto open_spot = [&]() -> const char* {
    for (const char* spot : spots)
      if (TargetOpen(p, spot)) return spot;
    return nullptr;
  };
  for (const char* spot = open_spot(); spot; spot = open_spot()) p.Drag("Needle", spot);
  p.Step("stitched");
  ExpectToolHandBack(p, "Needle", p.landed_at(), 1.26f);
  UseCanvasTool(p, "Medicine", "MedicineCollider", 1.75f);

  Ref<Object> cotton(&p.Await("Cotton", 5));
  float wiped = -1;
  p.RubWith("Cotton", "medicine", [&] {
    if (wiped < 0 && cotton && cotton->untagged()) wiped = p.now();
    return wiped >= 0;
  });
  p.Step("wiped");
  ExpectToolHandBack(p, "Cotton", wiped, 0.6f);

  p.Drag("Bandage", "BandageSpot");
  const float wrapped = p.landed_at();
  p.Step("bandage");
  // The bandage rolls, comes home, and the level ends with the tray leaving for good.
  Ref<Object> tray(&p.Need("Tray"));
  Ref<Object> bandage(&p.Need("Bandage"));
  p.Until([&] { return bandage && bandage->parent() == tray.get(); }, 4, "the bandage to go home");
  ExpectClose(p, "the bandage's roll", p.now() - wrapped, 2);
  p.Until([&] { return tray && std::abs(tray->local_position.x) > 0.01f; }, 2, "the tray to leave");
  ExpectClose(p, "the bandage to the end of the level", p.now() - wrapped, 2.5f);
  p.Wait(0.3f);
  p.Step("smiling");  // the roll leaves with the tray
  p.Until([&] { return p.Find("WellDonePanel/Panel") != nullptr; }, 3, "the well-done panel");
  p.Wait(1);
  p.Step("well-done");
  if (!p.Find("FaceHappy")) throw PlayFailure("the patient does not smile at the end");
  p.ExpectPref("rib_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  LeaveByNext(p, 0.7f, true);
  p.ExpectPref("gameplay_no", 5);
  // The eye level comes next in the chain; until it is on the build list, the level list.
  UntilNextLevel(p, "Eye");
}

}  // namespace sw
