// The check-up's tapping tools and the angina treatment in the real scenes: calm squeezes of the
// bulb and calm pushes of the syringe, with the slow-down warning for hurried ones; the operation
// each scene chooses; the readings' ranges; the happy face at the end; the balloon pump and the
// level's end.

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "game_fixture.h"
#include "levels/heart/angina_tools.h"
#include "levels/heart/blood_pressure.h"
#include "levels/heart/constans.h"
#include "levels/heart/measuring_tools.h"
#include "levels/heart/portrait_sound_controller.h"
#include "levels/heart/syringe_and_cloth.h"

namespace sw {
namespace {

class HeartToolsTest : public testing::GameTest {
 protected:
  void Load(const char* scene) {
    MakeGame();
    engine().prefs().SetInt("SfxKeySound", 1);
    engine().prefs().SetInt("keysound", 1);
    engine().LoadSceneNow(scene);
    Run(2);  // the tray is in and the mask armed
  }
  Object& Find(const char* name) { return *engine().Find(name); }
  SP_Manager& Manager() { return *Find("Level").Get<SP_Manager>(); }
  /// Arms slot `slot` as the tool before it would, and drops its tool onto `spot`.
  void Land(int slot, const char* tool, const char* spot) {
    Manager().EnableTool(slot);
    Run(1);
    Object& t = Find(tool);
    t.Get<TrayTool>()->BeginDrag();
    Object& s = Find(spot);
    const Vec2 offset = s.Get<BoxCollider>()->offset;
    t.set_position(s.TransformPoint({offset.x, offset.y, 0}));
    Run(0.1f);
    ASSERT_TRUE(t.untagged()) << tool << " did not land";
  }
  /// Whether the slow-down words are showing.
  bool Warned() { return Find("Words").local_scale.x > 0.01f; }
  float Needle() { return Find("Needle").local_rotation.z; }
};

// Gaps between squeezes of the bulb, and what the gauge does with them.
TEST_F(HeartToolsTest, TheBulbWantsCalmSqueezes) {
  struct Case {
    const char* what;
    std::vector<float> gaps;  // seconds before each squeeze
    bool warned;
    bool done;
  } cases[] = {
      {"six calm squeezes", {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, false, true},
      {"five calm squeezes", {1, 0.5f, 0.5f, 0.5f, 0.5f}, false, false},
      {"a hurried third", {1, 0.5f, 0.15f}, true, false},
      // Past the fifth, a hurried squeeze only pumps; the next calm one reads the pressure.
      {"hurried after five", {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0.5f}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load("SurgeryPreperation_5");
    Land(2, "Cuff", "BPCollider");
    Run(0.6f);  // the gauge has come in
    auto* gauge = Find("Gauge").Get<SP_BPMachine>();
    bool warned = false;
    for (float gap : c.gaps) {
      Run(gap);
      gauge->Press();
      gauge->Unpress();
      Run(0.02f);
      warned = warned || Warned();
    }
    EXPECT_EQ(warned, c.warned);
    EXPECT_EQ(gauge->done, c.done);
  }
}

TEST_F(HeartToolsTest, AHurriedSqueezeStartsTheGaugeAgain) {
  Load("SurgeryPreperation_5");
  Land(2, "Cuff", "BPCollider");
  Run(0.6f);
  auto* gauge = Find("Gauge").Get<SP_BPMachine>();
  for (int i = 0; i < 2; ++i) {
    Run(0.5f);
    gauge->Press();
  }
  Run(0.5f);
  EXPECT_NEAR(Needle(), 180 - 2 * 36, 0.5f);
  gauge->Press();
  Run(0.2f);
  gauge->Press();                             // hurried
  EXPECT_TRUE(Find("CuffOnArm").untagged());  // the bulb rests a moment
  Run(0.3f);
  EXPECT_NEAR(Needle(), 180, 0.5f);
  EXPECT_EQ(gauge->clicks, 0);
  EXPECT_FALSE(Find("CuffOnArm").untagged());
  // Counted from the hurried squeeze: six calm ones read the pressure, and the thermometer comes.
  for (int i = 0; i < 6; ++i) {
    Run(0.4f);
    gauge->Press();
  }
  EXPECT_TRUE(gauge->done);
  Run(0.85f);
  EXPECT_EQ(Find("Thermometer").tag(), "MoveToolTag");
}

TEST_F(HeartToolsTest, TheSyringeWantsCalmPushes) {
  Load("CheckUp_Repair");
  Land(4, "Syringe", "InjectionCollider");
  auto* syringe = Find("Syringe").Get<SP_Injection>();
  Run(0.5f);
  syringe->InjectionClick();
  Run(0.5f);
  syringe->InjectionClick();
  Run(0.25f);
  EXPECT_NEAR(Find("Plunger").local_position.y, -157 + 40, 0.5f);
  syringe->InjectionClick();  // hurried: the plunger goes back up
  Run(0.3f);
  EXPECT_TRUE(Warned());
  EXPECT_NEAR(Find("Plunger").local_position.y, -157, 0.5f);
  EXPECT_NEAR(Find("Medicine").local_scale.y, 0.8f, 1e-3);
  // Four calm pushes and a fifth calm tap: done, and the cloth comes after the syringe's way home.
  for (int i = 0; i < 5; ++i) {
    Run(0.4f);
    syringe->InjectionClick();
  }
  EXPECT_TRUE(syringe->done);
  EXPECT_NEAR(Find("Plunger").local_position.y, -157 + 80, 0.5f);
  Run(0.85f);
  EXPECT_EQ(Find("Cloth").tag(), "MoveToolTag");
  // The cloth calms the patient, and two seconds later the sugar tester comes.
  Run(0.5f);
  Land(5, "Cloth", "ClothCollider");
  EXPECT_TRUE(Find("FaceCalm").active());
  EXPECT_FALSE(Find("FaceWorried").Get<Image>()->enabled());
  Run(2);
  EXPECT_EQ(Find("SugarTester").tag(), "MoveToolTag");
}

// Which operation each scene leads to, also where the thermometer names it.
TEST_F(HeartToolsTest, EachSceneChoosesItsOperation) {
  const std::pair<const char*, int> cases[] = {{"Angina_Char1", 1},
                                               {"SurgeryPreperation_5", 2},
                                               {"SurgeryPreperation_4", 3},
                                               {"CheckUp_Repair", 4},
                                               {"CheckUp_Exchange", 5}};
  for (const auto& [scene, variant] : cases) {
    Constans::GP_NO = 0;
    Load(scene);
    EXPECT_EQ(Constans::GP_NO, variant) << scene;
  }
}

TEST_F(HeartToolsTest, ReadingsStayInTheirRanges) {
  Load("SurgeryPreperation_5");
  auto* therm = Find("Thermometer").Get<SP_Therm>();
  auto* sugar = Find("SugarTester").Get<SP_Sugar>();
  int therm_low = 200, therm_high = 0, sugar_low = 300, sugar_high = 0;
  for (int i = 0; i < 400; ++i) {
    therm->ThermTextAnimationStart();
    sugar->SugarReadingStart();
    therm_low = std::min(therm_low, therm->randomNo);
    therm_high = std::max(therm_high, therm->randomNo);
    sugar_low = std::min(sugar_low, sugar->random_reading);
    sugar_high = std::max(sugar_high, sugar->random_reading);
  }
  EXPECT_EQ(therm_low, 90);
  EXPECT_EQ(therm_high, 103);
  EXPECT_EQ(sugar_low, 160);
  EXPECT_EQ(sugar_high, 199);
}

TEST_F(HeartToolsTest, TheThermometerCountsUpThenHandsOver) {
  for (const auto& [scene, next] :
       {std::pair{"SurgeryPreperation_5", "SugarTester"}, std::pair{"Angina_Char1", "Cuff"}}) {
    SCOPED_TRACE(scene);
    Load(scene);
    const int slot = Constans::GP_NO == 1 ? 2 : 3;
    Land(slot, "Thermometer", "ThermCollider");
    auto* therm = Find("Thermometer").Get<SP_Therm>();
    EXPECT_EQ(therm->upper_reading, 50);
    Run(0.25f);  // the count has begun
    Run(0.1f * static_cast<float>(therm->randomNo - 50) + 1.9f);
    EXPECT_EQ(therm->upper_reading, therm->randomNo);
    EXPECT_TRUE(Find(next).untagged());
    Run(0.3f);
    EXPECT_EQ(Find(next).tag(), "MoveToolTag");
  }
}

// The patients of the short check-ups, who have no cloth to calm them, stay worried through the
// checks and look happy once the last one is done.
TEST_F(HeartToolsTest, ThePatientIsHappyOnceTheSugarTestIsDone) {
  for (const char* scene : {"SurgeryPreperation_5", "SurgeryPreperation_4"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    Land(4, "SugarTester", "sugarCollider");
    auto* sugar = Find("SugarTester").Get<SP_Sugar>();
    Object& happy = *Find("Patient").FindChild("FaceHappy");
    Object& worried = *Find("Patient").FindChild("FaceWorried");
    float waited = 0;
    for (; !happy.active() && waited < 20; waited += 0.05f) {
      EXPECT_TRUE(worried.active());
      Run(0.05f);
    }
    ASSERT_TRUE(happy.active());
    EXPECT_FALSE(worried.active());
    // Drop, count, blink, and the tester's rest on the finger: then the faces change.
    EXPECT_EQ(sugar->initial_sugarlevel, sugar->random_reading);
    EXPECT_NEAR(waited, 6.75f + 0.1f * static_cast<float>(sugar->random_reading - 130), 0.1f);
  }
}

// The patient lives: a beat of five pictures up and back every 1.5 s from 0.3 s on, and a blink of
// 0.2 s every 3 s from 0.5 s on, with the eyelids off in between.
TEST_F(HeartToolsTest, TheHeartBeatsAndThePatientBlinks) {
  MakeGame();
  engine().LoadSceneNow("SurgeryPreperation_5");
  const float start = engine().time().time;
  const Image& heart = *Find("Heart").Get<Image>();
  const Image& lids = *Find("Eyelids").Get<Image>();
  auto beat_frame = [](float t) {
    const float u = t < 0.3f ? 1.5f : std::fmod(t - 0.3f, 1.5f);
    if (u < 0.5f) return static_cast<int>(u / 0.1f);
    if (u < 0.8f) return 4;
    if (u < 1.3f) return 4 - static_cast<int>((u - 0.8f) / 0.1f);
    return 0;
  };
  for (int step = 0; step < 42; ++step) {
    Run(step == 0 ? 0.05f : 0.1f);
    const float t = engine().time().time - start;
    SCOPED_TRACE(t);
    const std::string frame = fmt::format("heart_beat_{}", beat_frame(t) + 1);
    EXPECT_NE(heart.sprite->path.find(frame), std::string::npos) << heart.sprite->path;
    const float blink = t < 0.5f ? 1 : std::fmod(t - 0.5f, 3.f);
    EXPECT_EQ(lids.enabled(), blink < 0.2f);
    if (blink < 0.2f) {
      const char* lid = blink < 0.1f ? "eyelids_2" : "eyelids_4";
      EXPECT_NE(lids.sprite->path.find(lid), std::string::npos) << lids.sprite->path;
    }
  }
}

class AnginaTest : public HeartToolsTest {
 protected:
  void SetUp() override {
    Load("Angina_Char1");
    Land(4, "Capsule", "CapsuleCollider");
  }
  ANG_rod& Rod() { return *Find("Rod").Get<ANG_rod>(); }
  void LandRod() {
    Run(17.3f);
    Object& rod = Find("Rod");
    rod.Get<TrayTool>()->BeginDrag();
    Object& spot = Find("RodCollider");
    const Vec2 offset = spot.Get<BoxCollider>()->offset;
    rod.set_position(spot.TransformPoint({offset.x, offset.y, 0}));
    Run(4);  // the artery, the rod inside it and the pump
  }
};

TEST_F(AnginaTest, TheCapsuleWorksTenSecondsThenTheReportFiveThenTheRodComes) {
  auto* sc = SoundController_Portrait2D::_sc.get();
  engine().prefs().SetInt("keysound", 1);
  Run(1.1f);
  EXPECT_TRUE(sc->source("_clockTick")->is_playing());
  EXPECT_GT(Find("Clock").local_position.y, 280);  // in view
  Run(10);
  EXPECT_FALSE(sc->source("_clockTick")->is_playing());
  Run(1);
  EXPECT_NEAR(Find("HeartReport").local_scale.x, 0.85, 1e-3);  // grown to its size
  EXPECT_TRUE(Find("Rod").untagged());
  Run(5.2f);
  EXPECT_EQ(Find("Rod").tag(), "MoveToolTag");
  Run(0.6f);
  EXPECT_NEAR(Find("CapsuleSlot").local_position.x, 500, 1);  // the capsule's slot has gone
}

TEST_F(AnginaTest, TenPumpsOpenTheArteryAndTheEleventhEndsThePumping) {
  LandRod();
  for (int i = 0; i < 10; ++i) Rod().StrechGandagi();
  EXPECT_GE(Find("Stent").local_scale.x, 1);
  EXPECT_LE(Find("Plaque1").local_scale.y, 1e-5f);
  EXPECT_LE(Find("Plaque2").local_scale.y, 1e-5f);
  EXPECT_TRUE(Find("PumpButton").Get<Button>()->interactable());
  Rod().StrechGandagi();
  EXPECT_FALSE(Find("PumpButton").Get<Button>()->interactable());
  const float mesh = Find("Stent").local_scale.x;
  Rod().StrechGandagi();  // too late: nothing changes
  EXPECT_EQ(Find("Stent").local_scale.x, mesh);
  Run(0.75f);
  EXPECT_TRUE(Find("OkButton").Get<Image>()->enabled());
}

TEST_F(AnginaTest, TheLevelEndsWithTheBloodFlowingAndCountsOnceUpToTwelve) {
  for (int before : {3, 12}) {
    SCOPED_TRACE(before);
    if (before != 3) SetUp();
    engine().prefs().SetInt("LevelsPlayed", before);
    engine().prefs().SetInt("heart_angina_played", 0);
    LandRod();
    for (int i = 0; i < 11; ++i) Rod().StrechGandagi();
    Run(0.8f);
    Rod().CompressGandagi();
    Run(1.5f);
    Object& mesh = Find("Stent");
    EXPECT_EQ(mesh.parent(), &Find("ArteryInside"));  // it stays as the rod withdraws
    EXPECT_TRUE(Find("FaceHappy").active());
    EXPECT_EQ(engine().prefs().GetInt("heart_angina_played", 0), 0);
    Run(5);
    EXPECT_EQ(engine().prefs().GetInt("heart_angina_played", 0), 1);
    EXPECT_EQ(engine().prefs().GetInt("LevelsPlayed", 0), std::min(before + 1, 12));
    EXPECT_TRUE(Find("WellDonePanel/Overlay").active());
  }
}

// A done panel bound to the rod takes one press and leads to the loading screen after the fade.
TEST_F(AnginaTest, TheDoneButtonLeadsToTheLoadingScreen) {
  Object& done = Find("PumpButton");
  Rod().DoneClick(Ref<Object>(&done));
  EXPECT_FALSE(done.Get<Button>()->interactable());
  Run(0.65f);
  EXPECT_EQ(engine().scene_name(), "Angina_Char1");
  Run(0.1f);
  EXPECT_EQ(engine().scene_name(), "CharacterSelection");
}

}  // namespace
}  // namespace sw
