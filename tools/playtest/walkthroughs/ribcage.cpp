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

namespace sw {
namespace {

int ToolNo(Player& p) { return p.Need("Level").Get<SurgeryTrayManager>()->tool_no; }

/// Fails unless `seconds` passed between `from` and now, within two frames.
void ExpectTook(Player& p, float from, float seconds, const std::string& what) {
  const float took = p.now() - from;
  const float frame = 1.f / static_cast<float>(p.options().fps);
  if (std::abs(took - seconds) > 2 * frame + 0.021f)
    throw PlayFailure(fmt::format("{} took {:.3f} s, not {:.3f} s", what, took, seconds));
}

/// Waits for the tool's hand-back and checks that it came `seconds` after `from`.
void ExpectHandBack(Player& p, float from, float seconds, const char* tool) {
  const int before = ToolNo(p);
  p.Until([&] { return ToolNo(p) != before; }, seconds + 3, std::string(tool) + " to hand back");
  ExpectTook(p, from, seconds, std::string(tool) + "'s hand-back");
}

/// Drags a tool onto its target and checks the hand-back that follows the landing.
void UseTool(Player& p, const char* tool, const char* target, float hand_back) {
  p.Drag(tool, target);
  const float landed = p.landed_at();
  p.Step(tool);
  ExpectHandBack(p, landed, hand_back, tool);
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
float PullStick(Player& p) {
  Ref<Object> in_place(&p.Need("InPlace"));
  float pulled = -1;
  p.Rub("InPlace", [&] {
    if (pulled < 0 && in_place && in_place->untagged()) pulled = p.now();
    return pulled >= 0;
  });
  return pulled;
}

/// Waits until the stick is back under the tray; returns when it was.
float StickHome(Player& p) {
  Ref<Object> stick(&p.Need("Stick"));
  Ref<Object> tray(&p.Need("Tray"));
  p.Until([&] { return stick && stick->parent() == tray.get(); }, 2, "the stick to go home");
  return p.now();
}

bool Open(Player& p, const char* target) {
  const Collider* box = p.Need(target).Get<Collider>();
  return box && box->enabled();
}

/// A tool with two spots in either order: onto the first, then onto whichever is still open (a
/// tool swept over the second spot on its way may take that one first). `between` runs after the
/// first landing (the stick's pull); the second landing is left to the caller.
void DragToBoth(Player& p, const char* tool, const char* a, const char* b,
                float (*between)(Player&) = nullptr) {
  p.Drag(tool, a);
  if (between) between(p);
  p.Drag(tool, Open(p, a) ? a : b);
}

}  // namespace

void WalkRibcage(Player& p) {
  const PlayedCount count(p);
  p.Wait(2.1f);  // the level opens from black, in two seconds
  p.Step("patient");
  p.Tap("Jacket");
  const float tapped = p.now();
  p.Until([&] { return p.Find("Knife") != nullptr; }, 4, "the knife to come");
  ExpectTook(p, tapped, 2.6f, "the undressing");
  p.Step("undressed");

  p.Drag("Knife", "KnifeCollider");
  p.Wait(1.8f);  // the stroke opens half a second after the landing; a hand shows it
  p.Step("knife-on-line");
  const float cut = StrokeLine(p, "KnifePicture", "Cut");
  p.Step("cut");
  ExpectHandBack(p, cut, 0.5f, "Knife");

  p.Drag("Forceps", "forcepColl_top");
  p.Drag("Forceps", "forcepColl_bottom");
  const float opened = p.landed_at();
  p.Step("forceps");
  p.Until([&] { return p.Find("ZoomRib") != nullptr; }, 4, "the close-up");
  ExpectTook(p, opened, 2, "the zoom onto the ribs");
  p.Wait(1.2f);
  p.Step("ribs");

  DragToBoth(p, "Stick", "tissueColl_top", "tissueColl_bottom", PullStick);
  PullStick(p);
  p.Step("tissue-away");
  // Half a second after the pull the stick goes home; the tray takes it 0.8 s later.
  ExpectHandBack(p, StickHome(p), 0.8f, "Stick");

  DragToBoth(p, "Grinder", "grinderColl_left", "grinderColl_right");
  const float second_cut = p.landed_at();
  p.Step("grinder");
  ExpectHandBack(p, second_cut, 2.41f, "Grinder");

  p.Drag("Tweezer", "TweezerCollider");
  p.Wait(1.1f);  // it picks the piece, the dish slides in, and the tweezers follow the pointer
  p.Tap("Dish");
  p.Step("piece-out");
  p.Until([&] { return ToolNo(p) == 5; }, 3, "the tweezers to hand back");

  DragToBoth(p, "Screw", "screwColl_left", "screwColl_right");
  p.Step("screws");
  ExpectHandBack(p, p.landed_at(), 0.2f, "Screw");
  DragToBoth(p, "Drill", "drillColl_left", "drillColl_right");
  p.Step("drill");
  ExpectHandBack(p, p.landed_at(), 4.01f, "Drill");
  UseTool(p, "Clip", "ClipCollider", 0.2f);

  DragToBoth(p, "Stick", "tissueBack_top", "tissueBack_bottom", PullStick);
  PullStick(p);
  p.Step("tissue-back");
  // With the stick going home the forceps start closing; they slide away and bring the next tool.
  const float closing = StickHome(p);
  p.Until([&] { return p.Find("Tube") != nullptr; }, 8, "the suction tube");
  ExpectTook(p, closing, 4.6f, "the forceps' closing");
  p.Step("closed");

  p.Drag("Tube", "TubeCollider");
  p.Tap("OnButton");
  const float started = p.now();
  p.Step("machine");
  ExpectHandBack(p, started, 2.4f, "Tube");

  UseTool(p, "Shock", "ShockCollider", 5.8f);
  if (!p.Find("Beat")) throw PlayFailure("the monitor shows no steady beat");

  p.Drag("SkinPen", "MarkerCollider");
  p.Wait(0.6f);
  const float drawn = StrokeLine(p, "SkinPenPicture", "SeamLine");
  p.Step("seam");
  ExpectHandBack(p, drawn, 0.5f, "SkinPen");

  // Four stitches, each on a spot still open (the needle may stitch one it passes on its way).
  const char* spots[] = {"Spot1", "Spot2", "Spot3", "Spot4"};
  auto open_spot = [&]() -> const char* {
    for (const char* spot : spots)
      if (Open(p, spot)) return spot;
    return nullptr;
  };
  for (const char* spot = open_spot(); spot; spot = open_spot()) p.Drag("Needle", spot);
  p.Step("stitched");
  ExpectHandBack(p, p.landed_at(), 1.26f, "Needle");
  UseTool(p, "Medicine", "MedicineCollider", 1.75f);

  Ref<Object> cotton(&p.Await("Cotton", 5));
  float wiped = -1;
  p.RubWith("Cotton", "medicine", [&] {
    if (wiped < 0 && cotton && cotton->untagged()) wiped = p.now();
    return wiped >= 0;
  });
  p.Step("wiped");
  ExpectHandBack(p, wiped, 0.6f, "Cotton");

  p.Drag("Bandage", "BandageSpot");
  const float wrapped = p.landed_at();
  p.Step("bandage");
  // The bandage rolls, comes home, and the level ends with the tray leaving for good.
  Ref<Object> tray(&p.Need("Tray"));
  Ref<Object> bandage(&p.Need("Bandage"));
  p.Until([&] { return bandage && bandage->parent() == tray.get(); }, 4, "the bandage to go home");
  ExpectTook(p, wrapped, 2, "the bandage's roll");
  p.Step("smiling");
  p.Until([&] { return tray && std::abs(tray->local_position.x) > 0.01f; }, 2, "the tray to leave");
  ExpectTook(p, wrapped, 2.5f, "the bandage to the end of the level");
  p.Until([&] { return p.Find("WellDonePanel/Panel") != nullptr; }, 3, "the well-done panel");
  p.Wait(1);
  p.Step("well-done");
  if (!p.Find("FaceHappy")) throw PlayFailure("the patient does not smile at the end");
  p.ExpectPref("rib_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  p.Tap("WellDonePanel/Panel/Next");
  p.UntilScene("LoadingScene", 5);
  p.ExpectPref("gameplay_no", 5);
  // The eye level comes next in the chain; until it is on the build list, the level list.
  const bool eye = p.engine().build_list().IndexOf("Eye") >= 0;
  p.UntilScene(eye ? "Eye" : "SelectionScreen", 5);
}

}  // namespace sw
