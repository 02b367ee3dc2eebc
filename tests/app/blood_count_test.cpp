// The blood test's tools in small scenes, played through the real pointer: the tweezer carries
// one thing at a time to the hand tray, the tap on the arm counts once, the scalpel is laid on
// the arm at its own pose, and the counter counts, blinks and hands over on time.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/sprite_renderer.h"
#include "engine/text.h"
#include "engine/tween_components.h"
#include "engine/view.h"
#include "levels/tray/tools_manager.h"
#include "levels/tray/tweezer.h"
#include "tray_pointer_scene.h"

namespace sw {
namespace {

using testing::kLevelKit;

class BloodCountTest : public testing::TrayPointerTest {};

// Two things to lift (named for the level), a hand tray out of view and the tweezer on the tray.
std::string TweezerScene(const char* first, const char* other, const char* held_first,
                         const char* held_other) {
  return fmt::format(R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {{size: 5}}]
  - name: {0}
    tag: TweezerCollideTag
    position: [3, 2, 1]
    components:
      - SpriteRenderer: {{sprite: levels/tray/blood/germ_round}}
      - BoxCollider: {{size: [0.8, 0.8]}}
    children: [{{name: FirstMark}}]
  - name: {1}
    tag: TweezerCollideTag
    position: [0, 2, 1]
    components:
      - SpriteRenderer: {{sprite: levels/tray/blood/germ_spiky}}
      - BoxCollider: {{size: [0.8, 0.8]}}
    children: [{{name: OtherMark}}]
  - name: DishHolder
    position: [0, -3]
    children:
      - name: Dish
        position: [5, 0]
        components:
          - SpriteRenderer: {{sprite: levels/tray/blood/kidney_dish}}
          - BoxCollider: {{size: [2.6, 1.4], enabled: false}}
          - Rigidbody: {{type: kinematic}}
          - Stomach_HandTray: {{tweezer: Tray/Tool, marker: DishHolder/Dish/DishMark}}
        children:
          - name: DishFirst
            active: false
            components: [SpriteRenderer: {{sprite: levels/tray/blood/germ_round}}]
          - name: DishOther
            active: false
            components: [SpriteRenderer: {{sprite: levels/tray/blood/germ_spiky}}]
          - name: DishMark
            active: false
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-4, 0]
        components:
          - SpriteRenderer: {{sprite: levels/tray/eye/tweezer}}
          - BoxCollider: {{size: [1.5, 2.5]}}
          - Rigidbody: {{type: kinematic}}
          - MoveTool: {{returnPosition: [-4, 0, 0], movingCollider: [Tray/Tool/Open]}}
          - Stomach_Tweezer: {{tweezer_open: Tray/Tool/Open}}
        children:
          - name: Open
            active: false
            components:
              - SpriteRenderer: {{sprite: levels/tray/eye/tweezer}}
              - BoxCollider: {{size: [0.6, 0.6]}}
            children:
              - name: {2}
                active: false
                components: &closed
                  - SpriteRenderer: {{sprite: levels/tray/eye/tweezer_closed}}
                  - BoxCollider: {{size: [0.7, 0.7]}}
              - name: {3}
                active: false
                components: *closed
      - name: Next
        active: false
        components: [SpriteRenderer: {{sprite: levels/tray/eye/drop}}]
)",
                     first, other, held_first, held_other);
}

TEST_F(BloodCountTest, TweezerCarriesOneThingAtATimeToTheHandTrayAndGoesHomeAfterTwo) {
  struct Case {
    const char* scene;
    const char* first;  // the kind its level names first
    const char* other;
    const char* held_first;
    const char* held_other;
  } cases[] = {
      {"BloodCount", "purple1", "purple2", "tweezer_purple1", "tweezer_purple2"},
      {"Stomach", "fish", "shell", "fish_tweezer", "shell_tweezer"},
  };
  for (const Case& c : cases) {
    MakeGame();
    LoadScene(TweezerScene(c.first, c.other, c.held_first, c.held_other) + kLevelKit, c.scene);
    Run(0.1f);
    auto& tray = *engine().FindObjectOfType<Stomach_HandTray>();
    // The other kind first: the closed tweezer shows it, and the hand tray comes in.
    Press("Tool");
    MoveOnto(c.other);
    EXPECT_TRUE(Shown(c.held_other)) << c.scene;
    EXPECT_FALSE(Shown("OtherMark")) << c.scene;
    EXPECT_TRUE(Shown("DishMark")) << c.scene;
    Release();
    // It follows the finger without a press, and what it carries keeps it from taking more.
    MoveOnto(c.first);
    EXPECT_TRUE(Shown(c.first)) << c.scene;
    EXPECT_FALSE(Shown(c.held_first)) << c.scene;
    Run(0.5f);
    MoveOnto("Dish");
    EXPECT_TRUE(Shown("DishOther")) << c.scene;
    EXPECT_FALSE(Shown("DishMark")) << c.scene;
    EXPECT_FALSE(Shown(c.held_other)) << c.scene;
    EXPECT_EQ(tray.tweezed, 1) << c.scene;
    // Open again a second after it let go; the tray, gone meanwhile, comes back empty, and its
    // marker asks for the next thing.
    Run(1.f);
    MoveOnto(c.first);
    EXPECT_TRUE(Shown(c.held_first)) << c.scene;
    EXPECT_FALSE(Shown("DishOther")) << c.scene;
    EXPECT_TRUE(Shown("DishMark")) << c.scene;
    Run(0.6f);
    MoveOnto("Dish");
    EXPECT_TRUE(Shown("DishFirst")) << c.scene;
    EXPECT_FALSE(Shown("DishMark")) << c.scene;
    EXPECT_EQ(tray.tweezed, 2) << c.scene;
    EXPECT_EQ(ToolsManager::instance->tool_no, 0) << c.scene;
    // It goes home 1 s later and the next tool comes.
    Run(1.5f);
    EXPECT_EQ(ToolsManager::instance->tool_no, 1) << c.scene;
  }
}

TEST_F(BloodCountTest, TweezerTakesNothingInALevelThatNamesNoKinds) {
  MakeGame();
  LoadScene(TweezerScene("purple1", "purple2", "tweezer_purple1", "tweezer_purple2") + kLevelKit,
            "Eye");
  Run(0.1f);
  Press("Tool");
  MoveOnto("purple2");
  EXPECT_FALSE(Shown("tweezer_purple2"));
  EXPECT_FALSE(engine().Find("Tool")->untagged());
}

// The whole patient with his arm, the close-up, and a first tool that waits on the tray.
constexpr const char* kArmScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: Views
    components: [SwitchScene: {CharaterScene: CharaterScene, ZoomScene: ZoomScene}]
  - name: CharaterScene
    children:
      - name: Hand
        position: [-2, 0]
        components: [BoxCollider: {size: [1, 1]}, Blood_TapHand: {}]
        children: [{name: TapHint}]
  - name: ZoomScene
    active: false
  - name: Tray
    position: [8, 0]
    children:
      - name: Tool
        active: false
        components: [SpriteRenderer: {sprite: levels/tray/eye/drop}]
      - name: Next
        active: false
        components: [SpriteRenderer: {sprite: levels/tray/eye/drop}]
  - prefab: shared/sprite_fade
)";

TEST_F(BloodCountTest, SecondTapOnTheArmChangesNothing) {
  MakeGame();
  LoadScene(std::string(kArmScene) + kLevelKit, "BloodCount");
  Run(0.1f);
  Press("Hand");
  Release();
  EXPECT_FALSE(Shown("TapHint"));
  Run(0.4f);
  Press("Hand");  // the arm is still in view: the switch waits for full black
  Release();
  Run(0.8f);
  EXPECT_TRUE(Shown("ZoomScene"));
  EXPECT_FALSE(Shown("CharaterScene"));
  // One blackout, clear again 2.3 s after the first tap; a second would still darken the view.
  Run(1.f);
  auto* blackout = engine().Find("SpriteFade")->Get<SpriteRenderer>();
  EXPECT_TRUE(!blackout->enabled() || blackout->color().a < 0.01f);
  // The first tool came 2 s after the first tap and is armed once: no second arrival pulses it.
  Run(1.f);
  Object& tool = *engine().Find("Tool");
  EXPECT_FALSE(tool.untagged());
  EXPECT_EQ(tool.Get<ScaleTween>(), nullptr);
}

const std::string kKnifeScene = testing::KnifeScene(
    "Blood_Knife", "levels/tray/blood/scalpel",
    "children: [{name: Cut, scale: [0.2, 0, 1]}, {name: Sides}, {name: KnifeMark}]");

TEST_F(BloodCountTest, ScalpelIsLaidOnTheArmAtItsOwnPoseAndItsTrayPartWaitsAside) {
  MakeGame();
  LoadScene(kKnifeScene + kLevelKit, "BloodCount");
  Run(0.1f);
  Press("Tool");
  MoveOnto("KnifeCollider");
  Object& blade = *engine().Find("Blade");
  EXPECT_EQ(blade.parent(), engine().Find("KnifeCollider"));
  EXPECT_EQ(blade.tag(), "MoveToolTag");
  const Vec3 tray_part = engine().Find("Tool")->local_position;
  EXPECT_NEAR(tray_part.x, -0.18f, 1e-4);
  EXPECT_NEAR(tray_part.y, 0.94f, 1e-4);
  // The spot's third child is its marker; the cut and the sides stay.
  EXPECT_FALSE(Shown("KnifeMark"));
  EXPECT_TRUE(Shown("Sides"));
  EXPECT_NEAR(blade.local_position.x, -0.33f, 1e-3);
  EXPECT_NEAR(blade.local_position.y, -1.55f, 1e-3);
  EXPECT_NEAR(blade.local_rotation.z, -5, 1e-2);
}

constexpr const char* kCounterScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {size: 5}]
  - name: MachineCollider
    position: [2, 0, 1]
    components: [BoxCollider: {size: [1, 1]}]
    children: [{name: CounterMark}]
  - name: Tray
    children:
      - name: Tool
        tag: MoveToolTag
        position: [-3, 0]
        components:
          - SpriteRenderer: {sprite: levels/tray/blood/counter}
          - BoxCollider: {size: [1.5, 2.5]}
          - Rigidbody: {type: kinematic}
          - MoveTool: {returnPosition: [-3, 0, 0], movingCollider: [Tray/Tool/Tip]}
          - Blood_Machine: {count_text: Tray/Tool/Counter/Count}
        children:
          - name: Counter
            active: false
            components: [SpriteRenderer: {sprite: levels/tray/blood/counter}]
            children:
              - name: blood
                components:
                  - SpriteRenderer: {sprite: levels/tray/blood/screen_drop, enabled: false}
              - name: Count
                components: [WorldText: {text: ""}]
          - name: Tip
            components: [BoxCollider: {size: [0.5, 0.5]}]
      - name: Next
        active: false
        components: [SpriteRenderer: {sprite: levels/tray/eye/drop}]
)";

TEST_F(BloodCountTest, CounterCountsInTenthsBlinksTheResultFourTimesAndHandsOver) {
  MakeGame();
  LoadScene(std::string(kCounterScene) + kLevelKit, "BloodCount");
  Run(0.1f);
  Press("Tool");
  // Times from the landing.
  const float frame = 1.f / 60;
  const Vec2 from = engine().input().pointer();
  const Vec2 to = Screen("MachineCollider");
  float t = -1;
  for (int i = 1; i <= 8 && t < 0; ++i) {
    engine().input().PointerMove(from + (to - from) * (i / 8.f));
    Run(frame);
    if (engine().Find("Tool")->untagged()) t = 0;
  }
  ASSERT_EQ(t, 0);
  EXPECT_FALSE(Shown("CounterMark"));
  Release();
  t += 2 * frame;
  auto* count = engine().Find("Count")->Get<WorldText>();
  auto* blood = engine().Find("blood")->Get<SpriteRenderer>();
  std::vector<std::string> shown;
  int blinks = 0;
  bool was_shown = true;
  float red_at = -1, handed_at = -1;
  while (t < 10 && handed_at < 0) {
    Run(frame);
    t += frame;
    if (shown.empty() || shown.back() != count->text()) shown.push_back(count->text());
    if (red_at < 0 && count->color().g < 0.5f) red_at = t;
    const bool now_shown = Shown("Count");
    if (!was_shown && now_shown) ++blinks;
    was_shown = now_shown;
    if (ToolsManager::instance->tool_no == 1) handed_at = t;
    if (t > 0.45f && t < 0.5f) {
      EXPECT_FALSE(blood->enabled());
    }
    if (t > 3.6f && t < 3.7f) {
      EXPECT_NEAR(blood->color().a, 1, 1e-3);
    }
  }
  ASSERT_EQ(shown.size(), 40u);  // blank, then 0.0 to 3.8
  EXPECT_EQ(shown[1], "0.0");
  EXPECT_EQ(shown[20], "1.9");
  EXPECT_EQ(shown.back(), "3.8");
  EXPECT_NEAR(red_at, 5.4f, 2 * frame);
  EXPECT_EQ(blinks, 4);
  EXPECT_NEAR(handed_at, 9.1f, 3 * frame);
}

}  // namespace
}  // namespace sw
