// The heart operation, from the end of the check-up that chose it to the scene that follows: the
// injection tapped in calmly, the line, the cut, the gauze, the pliers at eleven points, the rib
// cage onto the nurse's tray, the lifter and the spreader; in the heart-block variant the close-up
// of the artery (suction, laser, dropper); then lungs, rib cage, clips and sheet back, the
// spreader closed, seven stitches, the medicine and seven strips of bandage.

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "levels/heart/surgery/rib_tools.h"
#include "playtest/walkthroughs.h"
#include "playtest/walkthroughs/played_count.h"
#include "playtest/walkthroughs/tray_steps.h"
#include "shell/fades.h"

namespace sw {
namespace {

bool Open(Player& p, const std::string& target) {
  const Object* spot = p.Find(target);
  const Collider* box = spot ? spot->Get<Collider>() : nullptr;
  return box && box->enabled();
}

/// The first of `count` numbered targets ("Cut1", "Cut2" ...) that still takes its tool.
std::string NextOpen(Player& p, const std::string& stem, int count) {
  for (int i = 1; i <= count; ++i) {
    std::string name = stem + std::to_string(i);
    if (Open(p, name)) return name;
  }
  throw PlayFailure("no " + stem + " is left open");
}

bool Untagged(Player& p, const std::string& name) {
  const Object* o = p.Find(name);
  return o && o->untagged();
}

float Fill(Player& p, const std::string& name) {
  const Object* o = p.Find(name);
  const Image* image = o ? o->Get<Image>() : nullptr;
  return image ? image->fill_amount() : 0;
}

/// Waits until `armed` holds and the object lies still where the player can press it: a player
/// takes a tool once it has slid in, and taps a tool once it has settled, not while it moves.
void Still(Player& p, const std::string& name, const std::function<bool(const Object&)>& armed) {
  Vec3 last{1e9f, 0, 0};
  int still = 0;
  p.Until(
      [&] {
        const Object* o = p.Find(name);
        if (!o || !armed(*o) || !p.Pressable(*o)) return false;
        const Vec3 at = o->position();
        still = glm::length(at - last) < 1e-4f ? still + 1 : 0;
        last = at;
        return still >= 3;
      },
      15, name + " to lie still");
}

void Ready(Player& p, const std::string& tool) {
  Still(p, tool, [](const Object& o) { return !o.untagged(); });
}

/// Taps an object once it has settled.
void TapStill(Player& p, const std::string& name) {
  Still(p, name, [](const Object&) { return true; });
  p.Tap(name);
}

/// Drags a tool from the tray once it lies ready there.
void Use(Player& p, const char* tool, const std::string& target) {
  Ready(p, tool);
  p.Drag(tool, target);
}

/// Taps the landed syringe calmly, more than 0.3 s apart, until it is done; a tap that came too
/// quick (a clumsy double tap) starts the count again, as the game says. Returns when it was done.
float Inject(Player& p) {
  const std::string plunger = "SyringeInHand";
  const float end = p.now() + 30;
  for (;;) {
    if (p.now() > end) throw PlayFailure("the injection did not finish");
    TapStill(p, plunger);
    if (Untagged(p, plunger)) return p.now();
    p.Wait(0.4f);
  }
}

/// Strokes a landed tool's picture downwards until its line is full.
void StrokeDown(Player& p, const std::string& picture, const std::string& line) {
  const float reach = p.options().size.y * 0.08f;
  const float end = p.now() + 60;
  while (Fill(p, line) < 1) {
    if (p.now() > end) throw PlayFailure(fmt::format("stroking {} did not fill {}", picture, line));
    p.Swipe(picture, {0, reach});
  }
}

/// One side of the lifter's turn: onto the side, then a tap folds or lifts it.
void Lift(Player& p, const std::string& side) {
  Use(p, "Lifter", side);
  p.Step("lifter on " + side);
  TapStill(p, "InPlace");
}

/// Both sides of a turn ("JhilriCollider" ...), left first; the lifter takes whichever side it
/// meets on its way, so the second goes to the side still open.
void LiftBoth(Player& p, const std::string& stem) {
  Lift(p, stem + "_left");
  Lift(p, Open(p, stem + "_right") ? stem + "_right" : stem + "_left");
}

/// Taps the spreader's crank until it has gone the whole way (open or closed).
void Crank(Player& p, const std::function<bool()>& done) {
  const std::string crank = "Crank";
  const float end = p.now() + 20;
  while (!done()) {
    if (p.now() > end) throw PlayFailure("cranking the spreader did not finish");
    if (const Object* handle = p.Find(crank); handle && !handle->untagged()) TapStill(p, crank);
    p.Frame();
  }
}

/// Whether any of `count` numbered targets still takes its tool.
bool AnyOpen(Player& p, const std::string& stem, int count) {
  for (int i = 1; i <= count; ++i)
    if (Open(p, stem + std::to_string(i))) return true;
  return false;
}

/// Holds a tool from the tray on each spot of a group that is still open, until none is.
void HoldOn(Player& p, const char* tool, const std::string& group, const char* stem, int count) {
  const std::string spots = group + "/" + stem;
  while (AnyOpen(p, spots, count)) {
    const std::string spot = NextOpen(p, spots, count);
    Ready(p, tool);
    p.DragAndHold(
        tool, spot, [&] { return !Open(p, spot); }, 8);
    const std::string name(tool);
    p.Step(name.substr(name.rfind('/') + 1) + " on " + spot.substr(spot.rfind('/') + 1));
  }
}

void OpenChest(Player& p) {
  Use(p, "Injection", "InjectionCollider");
  Still(p, "SyringeInHand", [](const Object&) { return true; });
  p.Step("injection");
  const float injected = Inject(p);
  Ref<Object> marker(&p.Need("Marker"));
  p.Until([&] { return marker && !marker->untagged(); }, 3, "the marker");
  ExpectClose(p, "the marker's unlock after the last tap", p.now() - injected, 1);

  Use(p, "Marker", "MarkerCollider");
  StrokeDown(p, "MarkerInHand", "MarkerLine");
  p.Step("line drawn");
  Use(p, "Knife", "KnifeCollider");
  StrokeDown(p, "KnifeInHand", "knife_blood");
  p.Step("cut");
  Ready(p, "Gauze");
  p.RubWith(
      "Gauze", "knife_blood", [&] { return Untagged(p, "Gauze"); }, 40);
  p.Step("dabbed");

  Use(p, "Pliers", NextOpen(p, "Cut", 11));
  for (int cut = 2; cut <= 11; ++cut) p.Drag("PliersInHand", NextOpen(p, "Cut", 11));
  p.Step("ribs snipped");
  Use(p, "RibCage", "Handtray");
  p.Step("rib cage on the tray");

  LiftBoth(p, "JhilriCollider");
  Use(p, "Spreader", "StrecherCollider");
  p.Step("spreader-laid");
  Ref<HS_Strecher> spreader(p.Need("Spreader").Get<HS_Strecher>());
  Crank(p, [&] { return spreader && spreader->open(); });
  p.Step("chest open");
  LiftBoth(p, "LungCollider");
}

/// A player looks at a close-up once the blackout that brings it in has cleared.
void AfterBlackout(Player& p) {
  p.Until(
      [] {
        const Fade* fade = Fade::_Fade.get();
        const Image* image = fade ? fade->object().Get<Image>() : nullptr;
        return !image || !image->enabled() || image->cross_fade_alpha() < 0.02f;
      },
      2, "the blackout to clear");
}

void ClearArtery(Player& p) {
  const float lungs_aside = p.now();
  p.Await("HeartBlockPopup/Stage/Arteries/HeartView/Artery1", 5);
  ExpectClose(p, "the close-up's opening after the lungs", p.now() - lungs_aside, 2.7f);
  AfterBlackout(p);
  p.Step("the tired heart");
  p.Tap("Artery1");
  const std::string closeup = "HeartBlockPopup/Stage/CloseUp1";
  const std::string tray = "HeartBlockPopup/Stage/BlockTray/";
  HoldOn(p, (tray + "Slot0/Suction").c_str(), closeup + "/Clots", "Clot", 2);
  HoldOn(p, (tray + "Slot1/Laser").c_str(), closeup + "/Plaques", "Plaque", 2);
  // The dropper takes the first open spot it meets on its way.
  for (int drop = 1; drop <= 2; ++drop) {
    const std::string spot = NextOpen(p, closeup + "/Spots/Spot", 2);
    Use(p, (tray + "Slot2/Dropper").c_str(), spot);
    TapStill(p, "DropperInHand");
    p.Step("drop on " + spot.substr(spot.rfind('/') + 1));
  }
  // The dropper's second hand-back starts 0.61 s after its press; the lifter is back for the
  // lungs 0.5 + 1.7 s after that.
  const float last_drop = p.now();
  Ref<Object> lifter(&p.Need("Lifter"));
  p.Until([&] { return lifter && !lifter->untagged(); }, 6, "the lifter for the lungs");
  ExpectClose(p, "the lifter's return after the last drop", p.now() - last_drop, 0.61f + 2.2f);
  p.Step("heart mended");
}

bool Tagged(Player& p, const std::string& name, const char* tag) {
  const Object* o = p.Find(name);
  return o && o->tag() == tag;
}

void ReplaceValve(Player& p) {
  const float lungs_aside = p.now();
  p.Await("ValvePopup/Stage/damagedValve", 5);
  ExpectClose(p, "the close-up's opening after the lungs", p.now() - lungs_aside, 2.7f);
  AfterBlackout(p);
  p.Step("the worn valve");
  Use(p, "bottomSpray", "damagedValve");
  p.Step("sprayed");
  Ready(p, "bottomClip");
  p.DragAndHold(
      "bottomClip", "damagedValve", [&] { return Untagged(p, "bottomClip"); }, 4);
  p.Step("clipped");
  Use(p, "bottomScissor", "damagedValve");
  Use(p, "bottomScissor", "damagedValve");
  p.Step("cut free");
  Ready(p, "bottomTweezer");
  p.DragAndHold(
      "bottomTweezer", "tweezerCollider", [&] { return Tagged(p, "bottomTweezer", "Respawn"); }, 3);
  p.Drag("bottomTweezer", "sideTray");
  p.Step("old valve out");
  Use(p, "bottomNewPipe", "damagedValve");
  p.Step("new valve in");
  Use(p, "needle", NextOpen(p, "stitch", 5));
  for (int stitch = 2; stitch <= 5; ++stitch) Use(p, "needle", NextOpen(p, "stitch", 5));
  p.Step("valve stitched");
  Use(p, "dropper", "damagedValve");
  // Timed from the press: a clumsy finger may tap twice.
  Still(p, "dropper", [](const Object&) { return true; });
  const float dropped = p.now();
  p.Tap("dropper");
  // The close-up closes 1 + 2 s after the dropper is back, 1.56 s after the press; the lifter is
  // back for the lungs 1.7 s after that.
  Ref<Object> lifter(&p.Need("Lifter"));
  p.Until([&] { return lifter && !lifter->untagged(); }, 10, "the lifter for the lungs");
  ExpectClose(p, "the lifter's return after the drop", p.now() - dropped, 1.56f + 3 + 1.7f);
  p.Step("valve mended");
}

/// The heart exchange: four snips, the old heart to the nurse's tray, the four machine pipes on,
/// (the repair's three cards), the new heart into the chest, the pipes tapped off, four stitches on
/// the vessels and a squeeze of the tongs that starts the new heart.
void ExchangeHeart(Player& p, bool repair) {
  const std::string vessels = "UI/Stage/Chest/HeartParent/Vessels/Vessel";
  Use(p, "Scissors", NextOpen(p, vessels, 4));
  while (AnyOpen(p, vessels, 4)) p.Drag("ScissorsInHand", NextOpen(p, vessels, 4));
  p.Step("vessels cut");
  Use(p, "Tongs", "TongCollider");
  Ready(p, "TongsInHand");
  p.Drag("TongsInHand", "Handtray");
  p.Step("old heart out");
  for (int pipe = 1; pipe <= 4; ++pipe) {
    const std::string name = "UI/Stage/HeartMachine/" + std::to_string(pipe);
    Ready(p, name);
    p.Drag(name, NextOpen(p, "UI/Stage/Chest/Connectors/C", 4));
    p.Step("pipe " + std::to_string(pipe));
  }
  // The machine's screen lights with its first beat, half a second after the last pipe.
  p.Wait(0.6f);
  p.Step("machine on");
  if (repair) {
    const float fourth_pipe = p.now() - 0.6f;
    p.Await("Repair3/Stage/Spot", 5);
    ExpectClose(p, "the repair cards after the fourth pipe", p.now() - fourth_pipe, 1.7f);
    AfterBlackout(p);
    for (const char* card : {"Repair3/Stage/Spot", "Repair2/Stage/Spot", "Repair1/Stage/Spot"}) {
      TapStill(p, card);
      p.Step(std::string("repair card ") + card[6]);
    }
  }
  Ready(p, "Heart");
  p.Drag("Heart", "HeartParent");
  p.Step("new heart in");
  // The pipes hang close together: the player taps whichever one a finger reaches.
  const float end = p.now() + 20;
  auto tappable = [&](int pipe) {
    const Object* o = p.Find(std::to_string(pipe));
    return o && o->tag() == "ClickToolTag" && p.Pressable(*o);
  };
  for (;;) {
    int next = 0;
    for (int pipe = 1; pipe <= 4 && !next; ++pipe)
      if (tappable(pipe)) next = pipe;
    const Object* first = p.Find("1");
    if (!next && first && first->tag() != "ClickToolTag" && !tappable(2) && !tappable(3) &&
        !tappable(4) && p.Find("VesselSew") && !p.Find("VesselSew")->untagged())
      break;
    if (p.now() > end) throw PlayFailure("the machine's pipes did not come off");
    if (next) {
      TapStill(p, std::to_string(next));
    } else {
      p.Frame();
    }
  }
  p.Step("machine off");
  const std::string veins = "UI/Stage/Chest/HeartParent/VeinStitches/Vein";
  Use(p, "VesselSew", NextOpen(p, veins, 4));
  p.Step("first vessel stitch");
  while (AnyOpen(p, veins, 4)) {
    Use(p, "moving_sew", NextOpen(p, veins, 4));
    p.Step("vessel stitch");
  }
  p.Step("vessels sewn");
  Use(p, "Tongs", "TongMassageCollider");
  Ref<Object> lifter(&p.Need("Lifter"));
  p.Until([&] { return lifter && !lifter->untagged(); }, 10, "the lifter for the lungs");
  p.Step("new heart beating");
}

void RepairHeart(Player& p) { ExchangeHeart(p, true); }
void NewHeart(Player& p) { ExchangeHeart(p, false); }

void CloseChest(Player& p) {
  LiftBoth(p, "LungBack");
  Use(p, "RibCage", "SkeletonCut");
  p.Step("rib cage back");
  HoldOn(p, "Clips", "UI/Stage/Chest/ClipPlaces", "Clip", 11);
  p.Step("clips");
  LiftBoth(p, "JhilriBack");
  Ref<Object> skin_needle(&p.Need("SkinSew"));
  Crank(p, [&] { return skin_needle && !skin_needle->untagged(); });
  p.Step("chest closed");
  Use(p, "SkinSew", NextOpen(p, "Stitch", 7));
  for (int stitch = 2; stitch <= 7; ++stitch) p.Drag("moving_stitchsew", NextOpen(p, "Stitch", 7));
  p.Step("sewn");
  Use(p, "Medicine", "MedicineCollider");
  p.Wait(0.75f);  // the bottle has tipped and its first drops are falling
  p.Step("medicine");
  p.Until([&] { return AnyOpen(p, "Strip", 7); }, 5, "the places for the bandage");
  for (int strip = 1; strip <= 7; ++strip) Use(p, "Bandage", NextOpen(p, "Strip", 7));
  p.Step("bandaged");
}

/// Enters the operation from the last step of the check-up that chose it (a small scene).
void EnterFrom(Player& p, const char* entry) {
  p.StartFile(p.options().assets + "/scenes/levels/heart/fixtures/" + entry);
  p.Tap("Operate");
  p.UntilScene("5_HeartTransplant", 5);
}

/// From the operation's opening to its well-done panel.
void Operate(Player& p, void (*mend)(Player&)) {
  p.Wait(1.1f);  // the operation opens from black
  p.Step("asleep");
  OpenChest(p);
  mend(p);
  CloseChest(p);
  p.Until([&] { return p.Find("WellDonePanel/Panel") != nullptr; }, 6, "the well-done panel");
  p.Wait(1);
  p.Step("well-done");
}

/// The well-done panel's first finish: the gift, then on through the loading screen.
void TakeGift(Player& p, const char* unlock_key) {
  p.Tap("WellDonePanel/Panel/Next");
  p.Await("WellDonePanel/Panel/Gift/Box", 2);
  p.Step("gift");
  p.ExpectPref(unlock_key, 1);
  p.Tap("WellDonePanel/Panel/Gift/Box");
  p.UntilScene("CharacterSelection", 5);
  p.ExpectPref("char_unlock_2", 1);
  p.Wait(0.8f);
  p.Step("loading");
}

}  // namespace

void OperateHeartBlock(Player& p) {
  const PlayedCount count(p);
  Operate(p, ClearArtery);
  p.ExpectPref("heart_block_played", 1);
  p.ExpectPref("LevelsPlayed", count.after());
  TakeGift(p, "level_3_unlock");
  // The foot level comes next in the chain; until it is on the build list, the level list.
  const bool foot = p.engine().build_list().IndexOf("FootBoneBreak") >= 0;
  p.UntilScene(foot ? "FootBoneBreak" : "SelectionScreen", 5);
}

void OperateHeartValve(Player& p) {
  const PlayedCount count(p);
  Operate(p, ReplaceValve);
  p.ExpectPref("heart_aorta_played", 1);
  p.ExpectPref("all_gp_played", 1);
  p.ExpectPref("LevelsPlayed", count.before);  // the last of the chain adds nothing
  TakeGift(p, "level_4_unlock");
  p.UntilScene("Asthma", 5);
}

void OperateHeartRepair(Player& p) {
  Operate(p, RepairHeart);
  TakeGift(p, "level_5_unlock");
  p.UntilScene("SelectionScreen", 5);
}

void OperateHeartExchange(Player& p) {
  Operate(p, NewHeart);
  p.Tap("WellDonePanel/Panel/Next");  // no gift: straight on
  p.UntilScene("CharacterSelection", 5);
  p.ExpectPref("char_unlock_2", 1);
  p.Wait(0.8f);
  p.Step("loading");
  p.UntilScene("SelectionScreen", 5);
}

void WalkHeartBlock(Player& p) {
  EnterFrom(p, "surgery_entry_block.yaml");
  OperateHeartBlock(p);
}

void WalkHeartValve(Player& p) {
  EnterFrom(p, "surgery_entry_aorta.yaml");
  OperateHeartValve(p);
}

// The repair and the exchange start in their check-ups, whose thermometer names the operation.
void WalkHeartRepair(Player& p) {
  WalkRepairCheckUp(p);
  OperateHeartRepair(p);
}

void WalkHeartExchange(Player& p) {
  WalkExchangeCheckUp(p);
  OperateHeartExchange(p);
}

}  // namespace sw
