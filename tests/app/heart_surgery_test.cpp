// The heart operation's scene as it ships: the check-up's patient, the sheet and the lungs inside
// the opening, used tools out of sight, what its well-done panel saves and where it leads in each
// variant, the injection's calm taps, and the spots that must be treated one at a time.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "game_fixture.h"
#include "levels/heart/constans.h"
#include "levels/heart/surgery/closing_tools.h"
#include "levels/heart/surgery/exchange_tools.h"
#include "levels/heart/surgery/heart_block.h"
#include "levels/heart/surgery/heart_machine.h"
#include "levels/heart/surgery/loose_tools.h"
#include "levels/heart/surgery/opening_tools.h"
#include "levels/heart/surgery/rib_tools.h"
#include "levels/heart/surgery/surgery_tools.h"
#include "levels/heart/surgery/valve_tools.h"
#include "shell/level_flow.h"
#include "shell/sound_controller.h"

namespace sw {
namespace {

class HeartSurgeryTest : public testing::GameTest {
 protected:
  void Load(int variant) {
    MakeGame();
    Constans::GP_NO = variant;
    engine().LoadSceneNow("5_HeartTransplant");
    Run(1.2f);
  }
  Object& Need(const char* path) {
    Object* o = engine().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  HS_Tools& Tools() { return *Need("Level").Get<HS_Tools>(); }
  Collider& Spot(const char* path) { return *Need(path).Get<Collider>(); }
  int Pref(const char* key) { return engine().prefs().GetInt(key); }
  void Click(const char* button) { Tools().DoneClick(Ref<Object>(&Need(button))); }
  bool Shown(const char* path) { return engine().Find(path) != nullptr; }
  Vec2 Window(Vec3 world) {
    const View& view = engine().view();
    return view.ScreenToWindow(view.WorldToScreen(world));
  }
  void Press(Vec2 at) {
    finger_ = at;
    engine().input().PointerDown(at);
    Run(1.f / 60);
  }
  /// Moves the pressed finger in a few frames to `to`.
  void Slide(Vec2 to) {
    const Vec2 from = finger_;
    for (int i = 1; i <= 10; ++i) {
      engine().input().PointerMove(from + (to - from) * (i / 10.f));
      Run(1.f / 60);
    }
    finger_ = to;
  }
  void Release() {
    engine().input().PointerUp(finger_);
    Run(1.f / 60);
  }
  Vec2 finger_{0, 0};
};

// Each variant's finish: its played flag and count, the next level of the chain, and the gift of
// a first finish; a finish with the gift already given leaves at once.
// The operation shows the patient of the check-up that chose it: head, hair, body and chest are
// all that patient's pictures.
TEST_F(HeartSurgeryTest, ThePatientIsTheOneOfTheCheckUp) {
  const std::pair<const char*, int> cases[] = {{"SurgeryPreperation_5", 2},
                                               {"SurgeryPreperation_4", 3},
                                               {"CheckUp_Repair", 4},
                                               {"CheckUp_Exchange", 5}};
  auto picture = [](Object* o) { return o->Get<Image>()->sprite->path; };
  for (const auto& [checkup, variant] : cases) {
    SCOPED_TRACE(checkup);
    MakeGame();
    engine().LoadSceneNow(checkup);
    const std::string head = picture(engine().Find("Patient")->FindChild("Head"));
    const std::string hair = picture(engine().Find("Patient")->FindChild("Hair"));
    const std::string patient = head.substr(0, head.rfind('/') + 1);
    Load(variant);
    EXPECT_EQ(picture(&Need("UI/Stage/Head/Face")), head);
    EXPECT_EQ(picture(&Need("UI/Stage/Head/Hair")), hair);
    EXPECT_EQ(picture(&Need("UI/Stage/Body")), patient + "lying_body");
    EXPECT_EQ(picture(&Need("UI/Stage/Chest/Skin")), patient + "lying_chest");
  }
}

// Where the lifter folds the sheet and slides the lungs, aside and back, each part stays on the
// chest and its middle within the opening as the spreader leaves it: nothing hangs over the arms.
TEST_F(HeartSurgeryTest, TheSheetAndTheLungsStayInTheOpening) {
  Load(2);
  auto span = [](const Object& o) {
    const Rect r = o.local_rect();
    const float a = o.TransformPoint({r.min.x, 0, 0}).x, b = o.TransformPoint({r.max().x, 0, 0}).x;
    return std::pair{std::min(a, b), std::max(a, b)};
  };
  Object& cavity = Need("UI/Stage/Chest/Opening/Cavity");
  cavity.EnsureRect().size_delta.x += 5 * 120.6f;
  const auto [rim_left, rim_right] = span(cavity);
  const auto [chest_left, chest_right] = span(Need("UI/Stage/Chest/Skin"));
  const std::pair<const char*, Vec3> cases[] = {
      {"UI/Stage/Chest/Sheet/MembraneLeft", {-320, 0, 0}},
      {"UI/Stage/Chest/Sheet/MembraneLeft", {-120, 50, 0}},
      {"UI/Stage/Chest/Sheet/MembraneRight", {320, 0, 0}},
      {"UI/Stage/Chest/Sheet/MembraneRight", {120, 50, 0}},
      {"UI/Stage/Chest/Lungs/LungLeft", {-300, 50, 0}},
      {"UI/Stage/Chest/Lungs/LungLeft", {-180, 50, 0}},
      {"UI/Stage/Chest/Lungs/LungRight", {300, 50, 0}},
      {"UI/Stage/Chest/Lungs/LungRight", {180, 50, 0}}};
  for (const auto& [path, at] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", path, at.x));
    Object& part = Need(path);
    part.local_position = at;
    const auto [left, right] = span(part);
    EXPECT_GE(left, chest_left);
    EXPECT_LE(right, chest_right);
    EXPECT_GT((left + right) / 2, rim_left);
    EXPECT_LT((left + right) / 2, rim_right);
  }
}

// A used tool leaves its slot to x 500: out of sight at every window shape, beyond the view's
// edge or the tray's mask, even at its full size.
TEST_F(HeartSurgeryTest, UsedToolsLeaveTheView) {
  for (const Vec2 window : {Vec2{720, 1280}, Vec2{1280, 720}, Vec2{1024, 1280}, Vec2{1080, 2400},
                            Vec2{1920, 1080}, Vec2{1000, 1000}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    Load(2);
    engine().view().SetWindowSize(window);
    Run(0.1f);
    const View& view = engine().view();
    auto screen_x = [&](const Object& o, float local_x) {
      return view.WorldToScreen(o.TransformPoint({local_x, 0, 0})).x;
    };
    Object& tray = Need("UI/Stage/Tray");
    float shown_to = view.screen_size().x;
    if (tray.Get<RectMask>())
      shown_to = std::min(shown_to, screen_x(tray, tray.local_rect().max().x));
    for (int i = 0; i < tray.child_count(); ++i) {
      Object& tool = *tray.child(i)->child(0);
      tool.local_position = {500, 0, 0};
      tool.local_scale = {1, 1, 1};
      EXPECT_GE(screen_x(tool, tool.local_rect().min.x), shown_to - 0.5f) << tool.name();
    }
  }
}

TEST_F(HeartSurgeryTest, TheWellDonePanelSavesTheVariantAndLeads) {
  struct Case {
    int variant;
    int played_before;
    const char* played_flag;  // nullptr: none
    int played_after;
    const char* next_level;
    const char* unlock_key;  // nullptr: the button leaves at once
  };
  const Case cases[] = {
      {2, 11, "heart_block_played", 12, "FootBoneBreak", "level_3_unlock"},
      {2, 12, "heart_block_played", 12, "FootBoneBreak", "level_3_unlock"},
      {3, 4, "heart_aorta_played", 4, "Asthma", "level_4_unlock"},
      {4, 4, nullptr, 4, "", "level_5_unlock"},
      {5, 4, nullptr, 4, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("variant " + std::to_string(c.variant));
    Load(c.variant);
    engine().prefs().DeleteAll();  // a first finish each time
    StaticVariables::NextLevel = "Stale";
    engine().prefs().SetInt("LevelsPlayed", c.played_before);
    Tools().ShowWellDonePopup();
    EXPECT_EQ(Pref("LevelsPlayed"), c.played_after);
    if (c.played_flag) {
      EXPECT_EQ(Pref(c.played_flag), 1);
    }
    EXPECT_EQ(Pref("all_gp_played"), c.variant == 3 ? 1 : 0);
    EXPECT_EQ(StaticVariables::NextLevel, c.next_level);
    Run(0.5f);

    Click("WellDonePanel/Panel/Next");
    Click("WellDonePanel/Panel/Next");  // the button works once
    Run(1);
    if (c.unlock_key) {
      EXPECT_EQ(Pref(c.unlock_key), 1);
      EXPECT_TRUE(Shown("WellDonePanel/Panel/Gift"));
      EXPECT_FALSE(Shown("WellDonePanel/Panel/Stars"));
      EXPECT_EQ(engine().scene_name(), "5_HeartTransplant");
      Click("WellDonePanel/Panel/Gift/Box");
      Run(1);
    }
    EXPECT_EQ(engine().scene_name(), "CharacterSelection");
    EXPECT_EQ(Pref("char_unlock_2"), 1);
  }
}

// Taps on the landed syringe count only when calm: a quick one among the first four warns and
// starts again from an empty plunger; the fifth calm tap sends it home and brings the marker.
TEST_F(HeartSurgeryTest, TheInjectionTakesCalmTapsOnly) {
  struct Case {
    const char* name;
    std::vector<float> gaps;  // seconds before each tap
    float plunger_y;          // where the plunger is after the taps
    bool done;
  };
  const Case cases[] = {
      {"five calm taps", {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, -67, true},
      {"a quick second tap", {0.4f, 0.2f}, -127, false},
      // Each push goes 15 up from where the plunger is, the one before it still under way.
      {"a quick tap after the reset counts anew", {0.4f, 0.2f, 0.4f, 0.4f}, -97.9f, false},
      {"a quick fifth tap pushes once more", {0.4f, 0.4f, 0.4f, 0.4f, 0.2f, 0.4f}, -52, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(2);
    Object& syringe = Need("Injection");
    auto* injection = syringe.Get<HS_Injection>();
    injection->BeginDrag();
    injection->OnTriggerEnter(Spot("UI/Stage/Chest/Outside/InjectionCollider"));
    Run(0.2f);
    for (float gap : c.gaps) {
      Run(gap);
      injection->InjectionClick();
    }
    Run(1.5f);
    if (!c.done) {
      EXPECT_NEAR(Need("Plunger").local_position.y, c.plunger_y, 0.5f);
    }
    EXPECT_EQ(!Need("Marker").untagged(), c.done);
  }
}

// The rib cage goes back only from the player's hand: the nurse's tray that carries it over the
// chest does not put it in place by itself.
TEST_F(HeartSurgeryTest, TheRibCageLandsOnlyFromTheHand) {
  Load(2);
  Object& ribs = Need("RibCage");
  auto* skeleton = ribs.Get<HS_Skeleton>();
  ribs.set_tag("MoveToolTag");
  Collider& place = Spot("UI/Stage/Chest/SkeletonCut");
  place.set_enabled(true);
  skeleton->OnTriggerEnter(place);
  EXPECT_NE(ribs.parent(), &place.object());
  skeleton->BeginDrag();
  skeleton->OnTriggerEnter(place);
  EXPECT_EQ(ribs.parent(), &place.object());
}

// The close-up of the blocked artery: one artery a popup, and the dropper treats its spots one at
// a time, with a drop that shows again for the second spot.
TEST_F(HeartSurgeryTest, TheArteryIsTreatedOneSpotAtATime) {
  Load(2);
  for (Object* root : engine().roots())
    if (root->name() == "HeartBlockPopup") root->SetActive(true);
  Run(0.1f);
  auto* arteries = Need("HeartBlockPopup/Stage/Arteries").Get<HB_Artery>();
  const float parked = Need("HeartBlockPopup/Stage/CloseUp2").local_position.y;
  arteries->TapArtery(0);
  arteries->TapArtery(1);
  Run(1.5f);
  EXPECT_NEAR(Need("HeartBlockPopup/Stage/CloseUp2").local_position.y, parked, 0.1f);
  EXPECT_FALSE(Need("HeartBlockPopup/Stage/BlockTray/Slot0/Suction").untagged());
  EXPECT_TRUE(Need("HeartBlockPopup/Stage/BlockTray/Slot1/Laser").untagged());

  Object& dropper = Need("HeartBlockPopup/Stage/BlockTray/Slot2/Dropper");
  dropper.set_tag("MoveToolTag");
  auto* tool = dropper.Get<HB_Dropper>();
  const char* first = "HeartBlockPopup/Stage/CloseUp1/Spots/Spot1";
  const char* second = "HeartBlockPopup/Stage/CloseUp1/Spots/Spot2";
  tool->OnTriggerEnter(Spot(first));
  tool->OnTriggerEnter(Spot(second));
  EXPECT_EQ(dropper.parent(), &Need(first));
  EXPECT_TRUE(Spot(second).enabled());
  Object* press_hand = dropper.FindChild("DropperInHand/PressHint");
  ASSERT_NE(press_hand, nullptr);
  EXPECT_TRUE(press_hand->active_self());
  tool->DropperPress();
  EXPECT_FALSE(press_hand->active_self());
  tool->DropperUnpress();
  Run(1);
  Object* drop = dropper.FindChild("DropperInHand/Drop");
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->Get<Image>()->color().a, 1);
  EXPECT_FALSE(dropper.untagged());
}

// The repair's three cards lie on one heart under one dim layer: each tap leaves its patch there,
// the hand moves on to the next card, and only the third patch heals the heart and sends it back.
TEST_F(HeartSurgeryTest, TheRepairPatchesStayOnTheHeart) {
  Load(4);
  int dims = 0;
  for (Object* root : engine().roots())
    if (root->name().starts_with("Repair")) {
      root->SetActive(true);
      if (root->FindChild("Dim")) ++dims;
    }
  EXPECT_EQ(dims, 1);
  Run(0.1f);
  std::vector<std::string> patches;
  for (const std::string card : {"Repair3", "Repair2", "Repair1"}) {
    EXPECT_TRUE(Shown((card + "/Stage/Spot/TapHint").c_str())) << card;
    Need((card + "/Stage").c_str()).Get<HS_RepairCard>()->Mend();
    patches.push_back(card + "/Stage/Spot/Patch");
    Run(1.5f);
    for (const std::string& patch : patches) EXPECT_TRUE(Shown(patch.c_str())) << patch;
    EXPECT_EQ(Shown("Repair1/Stage/HealedHeart"), patches.size() == 3);
  }
  Run(0.5f);
  EXPECT_FALSE(Shown("Repair1/Stage"));
}

// The valve's close-up: the clip needs two touches, and the side tray takes the tweezer only
// when it carries the old valve.
TEST_F(HeartSurgeryTest, TheValveIsMendedStepByStep) {
  Load(3);
  for (Object* root : engine().roots())
    if (root->name() == "ValvePopup") root->SetActive(true);
  Run(0.1f);
  Collider& valve = Spot("ValvePopup/Stage/damagedValve");
  Object& clip = Need("ValvePopup/Stage/ValveTray/bottomClip");
  clip.set_tag("Move");
  clip.Get<VALVE_Clip>()->OnTriggerEnter(valve);
  EXPECT_TRUE(Need("ValvePopup/Stage/ClipA").Get<Image>()->enabled());
  EXPECT_FALSE(clip.untagged());
  Run(0.6f);
  clip.Get<VALVE_Clip>()->OnTriggerEnter(valve);
  EXPECT_TRUE(clip.untagged());
  EXPECT_TRUE(Need("ValvePopup/Stage/ClipB").Get<Image>()->enabled());

  // Each snip opens its cut along the rim as the blades first close, and the second one stays.
  Object& scissors = Need("ValvePopup/Stage/ValveTray/bottomScissor");
  auto picture = [&] { return valve.object().Get<Image>()->sprite->path; };
  for (const char* cut : {"valve_damaged_cut1", "valve_damaged_cut2"}) {
    scissors.set_tag("Move");
    scissors.Get<VALVE_Scissor>()->OnTriggerEnter(valve);
    Run(0.4f);
    EXPECT_EQ(picture().find(cut), std::string::npos);
    Run(0.2f);
    EXPECT_NE(picture().find(cut), std::string::npos) << cut;
    Run(2.f);
  }

  Object& tweezer = Need("ValvePopup/Stage/ValveTray/bottomTweezer");
  tweezer.set_tag("Move");
  auto* tool = tweezer.Get<VALVE_Tweezer>();
  Collider& side_tray = Spot("ValvePopup/Stage/sideTray");
  tool->OnTriggerEnter(side_tray);  // empty-handed: nothing to lay down
  EXPECT_EQ(tweezer.tag(), "Move");
  tool->OnTriggerEnter(Spot("ValvePopup/Stage/damagedValve/tweezerCollider"));
  EXPECT_EQ(tweezer.tag(), "Respawn");
  EXPECT_FALSE(Need("ValvePopup/Stage/damagedValve").Get<Image>()->enabled());
  tool->OnTriggerEnter(side_tray);
  EXPECT_TRUE(tweezer.untagged());
  EXPECT_EQ(tweezer.parent(), &side_tray.object());
}

// The spray hisses with its first puff and again as the second and the third puffs end.
TEST_F(HeartSurgeryTest, TheSprayHissesThreeTimes) {
  Load(3);
  for (Object* root : engine().roots())
    if (root->name() == "ValvePopup") root->SetActive(true);
  Run(1.f);
  engine().prefs().SetInt("SfxKeySound", 1);
  if (!SoundController::_SC) engine().InstantiatePrefab("shell/sound_controller");
  ASSERT_NE(SoundController::_SC.get(), nullptr);
  AudioSource* hiss = SoundController::_SC->source("_spray");
  ASSERT_NE(hiss, nullptr);
  Object& spray = Need("ValvePopup/Stage/ValveTray/bottomSpray");
  spray.Get<VALVE_Spray>()->OnTriggerEnter(Spot("ValvePopup/Stage/damagedValve"));
  int hisses = 0;
  for (float t = 0; t < 1.7f; t += 1.f / 60) {
    hiss->Stop();
    Run(1.f / 60);
    hisses += hiss->is_playing();
  }
  EXPECT_EQ(hisses, 3);
}

// Each pipe of the heart machine comes off with one tap; a second tap on it while it flies back
// counts nothing, so the machine leaves only at the fourth pipe.
TEST_F(HeartSurgeryTest, APipeComesOffOnce) {
  Load(5);
  auto* machine = Need("UI/Stage/HeartMachine").Get<HS_HeartMachine>();
  machine->ChangePipeTags();
  for (int tap = 0; tap < 3; ++tap)
    machine->PipeClick(Ref<Object>(&Need("UI/Stage/HeartMachine/1")));
  EXPECT_EQ(Need("Level").Get<HS_Pipes>()->pipe_no, 1);
  for (const char* pipe : {"UI/Stage/HeartMachine/2", "UI/Stage/HeartMachine/3"})
    machine->PipeClick(Ref<Object>(&Need(pipe)));
  Run(1);
  EXPECT_TRUE(Need("VesselSew").untagged());
  machine->PipeClick(Ref<Object>(&Need("UI/Stage/HeartMachine/4")));
  Run(1);
  EXPECT_FALSE(Need("VesselSew").untagged());
}

// A needle let go short of the vessels glides back into its packet; a finger that catches it on
// the way takes it up again and can still sew with it.
TEST_F(HeartSurgeryTest, ANeedleCaughtOnItsWayBackStillSews) {
  Load(5);
  Tools().EnableTool(9);
  Run(1.5f);
  Object& packet = Need("VesselSew");
  Object& vein = Need("UI/Stage/Chest/HeartParent/VeinStitches/Vein1");
  Press(Window(packet.position()));
  Slide(Window((packet.position() + vein.position()) * 0.5f));
  Object& needle = Need("moving_sew");
  Release();
  Press(Window(needle.position()));
  // Where the finger must be for the needle's point to touch the vein.
  const Vec3 tip = needle.TransformPoint(Vec3(needle.Get<Collider>()->offset, 0));
  Slide(Window(vein.position() - (tip - needle.position())));
  Run(0.2f);
  EXPECT_EQ(needle.parent(), &vein);
  EXPECT_EQ(needle.Get<HS_SewCollision>()->stitches(), 1);
  Release();
  Run(1);
  EXPECT_TRUE(packet.untagged());
}

// Each gesture other than a plain drag has its moving hand, from the moment the tool asks for it
// until the gesture begins: the marker's stroke, and the needle taken on to the nearest open
// stitch (the hand points there).
TEST_F(HeartSurgeryTest, AMovingHandShowsEachGestureUntilItBegins) {
  Load(2);
  Tools().EnableTool(1);
  Run(1);
  Object& marker = Need("Marker");
  marker.Get<HS_Marker>()->BeginDrag();
  marker.Get<HS_Marker>()->OnTriggerEnter(Spot("UI/Stage/Chest/Skin/CutParent/MarkerCollider"));
  Run(0.3f);
  EXPECT_TRUE(Shown("UI/Stage/Chest/Skin/CutParent/StrokeHint"));
  Press(Window(marker.position()));
  Slide(Window(marker.position()) + Vec2{0, 120});
  EXPECT_GT(Need("MarkerLine").Get<Image>()->fill_amount(), 0);
  EXPECT_FALSE(Shown("UI/Stage/Chest/Skin/CutParent/StrokeHint"));
  Release();

  Object& packet = Need("SkinSew");
  packet.set_tag("MoveToolTag");
  packet.Get<HS_Sew>()->OnBeginDrag({});
  Object& needle = Need("moving_stitchsew");
  Object& last = Need("UI/Stage/Chest/Skin/SkinStitches/Stitch7");
  needle.Get<HS_SewCollision>()->OnTriggerEnter(*last.Get<Collider>());
  Run(1);
  const char* hand = "UI/Stage/Chest/Skin/SkinSewHint";
  ASSERT_TRUE(Shown(hand));
  EXPECT_NEAR(glm::length(Need(hand).position() - last.position()), 0, 1e-3f);
  // Its hand slides along its -x: up the cut, towards the sixth stitch.
  EXPECT_NEAR(Need(hand).rotation().z, 270, 0.01f);
  needle.Get<HS_SewCollision>()->OnBeginDrag({});
  EXPECT_FALSE(Shown(hand));
}

// The pieces no variant uses, in their small scene: the spreader that opens and closes by itself
// once laid in, and the pictures that only glide back when let go.
TEST_F(HeartSurgeryTest, TheLoosePiecesWork) {
  MakeGame();
  std::ifstream file(assets_ + "/scenes/levels/heart/fixtures/loose_tools.yaml");
  std::stringstream yaml;
  yaml << file.rdbuf();
  LoadScene(yaml.str(), "LooseTools");
  Run(0.2f);

  Object& spreader = Need("Canvas/Holder/tray_strecher");
  auto* opens = spreader.Get<HS_StrecherCollision>();
  opens->OnTriggerEnter(Spot("Canvas/StrecherCollider"));
  EXPECT_EQ(spreader.parent(), &Need("Canvas/StrecherCollider"));
  const float cavity = Need("Canvas/Opening/Cavity").rect_size().x;
  spreader.Get<HS_StrecherCollision>()->Run(&HS_StrecherCollision::StrecherAnimation);
  Run(3);
  EXPECT_NEAR(Need("Canvas/StrecherCollider/tray_strecher/ArmRight").local_position.x, 100 + 5 * 34,
              0.5f);
  EXPECT_NEAR(Need("Canvas/Opening/Cavity").rect_size().x, cavity + 5 * 120.6f, 0.5f);
  opens->Run(&HS_StrecherCollision::CloseStrecher);
  Run(4);
  EXPECT_NEAR(Need("Canvas/Opening/Cavity").rect_size().x, cavity, 0.5f);
  EXPECT_FALSE(Need("Canvas/Opening/Cavity").Get<Image>()->enabled());

  Object& valve = Need("Canvas/Valve");
  auto* pushed = valve.Get<VALVE_TouchTools2>();
  pushed->BeginDrag();
  EXPECT_TRUE(Need("Canvas/Valve/Held").Get<Image>()->enabled());
  valve.local_position = {0, 0, 0};
  pushed->EndDrag();
  Run(0.5f);
  EXPECT_NEAR(valve.local_position.x, 200, 0.5f);
  EXPECT_FALSE(Need("Canvas/Valve/Held").Get<Image>()->enabled());
  EXPECT_TRUE(valve.Get<Image>()->enabled());
}

}  // namespace
}  // namespace sw
