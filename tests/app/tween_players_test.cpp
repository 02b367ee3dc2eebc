// The scene-data animators and the ambulance decorations: when their tweens start and end, what
// plays their sounds, and the small utilities.

#include "shell/tween_players.h"

#include "engine/image.h"
#include "engine/prefs.h"
#include "game_fixture.h"
#include "shell/ambulance_lights.h"
#include "shell/level_flow.h"

namespace sw {
namespace {

// Drives tween components through small scenes written as text, stepping time with Run and reading
// back scale, position, image alpha and sound state. Run calls add up, so an expected value
// depends on the total time since the scene was loaded or the tween was started by hand. Sample
// times sit a little before or after a start or an end, and running tweens are checked with a
// tolerance. The last test needs no scene and checks plain helper functions.
constexpr const char* kPopIn = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - name: Panel
    active: false
    components:
      - AudioSource: {clip: effects/sparkle}
      - UIAnimation:
          scaleAnim:
            - {name: pop, objectToAnimate: Badge, initval: 0, endval: 1, anim: linear, wait: 0.5, duration: 0.3, sound: Panel}
          scaleAnimRepeat:
            - {name: nudge, objectToAnimate: Star, initval: 1, endval: 1.2, anim: linear, wait: 0, duration: 1}
  - name: Badge
  - name: Star
)";

class TweenPlayersTest : public testing::GameTest {
 protected:
  void SetUp() override { MakeGame(); }
  // Dereferences the result of Find at once, so the name must exist in the loaded scene. Checks
  // that an object is absent call Find directly instead.
  Object& Need(const char* name) { return *engine().Find(name); }
  // Panel is loaded inactive, so its animations get their start here. Both tests call this
  // straight after loading, which makes it time zero for the figures they check.
  void ShowPanel() {
    for (Object* root : engine().roots())
      if (root->name() == "Panel") root->SetActive(true);
  }
};

TEST_F(TweenPlayersTest, APopInWaitsAtItsStartSizeThenGrowsAndSoundsOnlyWithEffectsOn) {
  for (bool effects : {true, false}) {
    engine().prefs().SetInt(MyConstants::SFX_KEY_SOUND, effects ? 1 : 0);
    LoadScene(kPopIn);
    ShowPanel();
    Object& badge = Need("Badge");
    EXPECT_EQ(badge.local_scale.x, 0);
    // 0.45 s is still inside the 0.5 s wait, so the badge must hold its initval of 0 and the sound
    // must not have begun.
    Run(0.45f);
    EXPECT_EQ(badge.local_scale.x, 0);
    EXPECT_FALSE(Need("Panel").Get<AudioSource>()->is_playing());
    // At 0.65 s the pop is 0.15 s into its 0.3 s, about half size. The wide bounds leave room for
    // frame steps.
    Run(0.2f);
    EXPECT_GT(badge.local_scale.x, 0.2f);
    EXPECT_LT(badge.local_scale.x, 0.8f);
    EXPECT_EQ(Need("Panel").Get<AudioSource>()->is_playing(), effects) << effects;
    Run(0.2f);
    EXPECT_FLOAT_EQ(badge.local_scale.x, 1);
  }
}

TEST_F(TweenPlayersTest, PulsesStartAtThreeSecondsEveryOneAndAHalfOverlapAndStopWhenHidden) {
  LoadScene(kPopIn);
  ShowPanel();
  Object& star = Need("Star");
  Run(2.95f);
  EXPECT_FLOAT_EQ(star.local_scale.x, 1);
  // 3.5 s in total. Half of the linear way from 1 to 1.2 is 1.1.
  Run(0.55f);  // half way through the first of its two 1 s pulses
  EXPECT_NEAR(star.local_scale.x, 1.1f, 0.02f);
  // The new pulse began at 4.5 s, so 0.05 s of it gives 1 + 0.2 * 0.05 = 1.01. The value shows
  // that the newer tween wins while the older one is still on its way back.
  Run(1.05f);  // 4.55 s: the next pulse has started over the first one
  EXPECT_NEAR(star.local_scale.x, 1.01f, 0.02f);

  LoadScene(kPopIn);
  ShowPanel();
  // Fetched again because star refers to the object of the scene loaded before.
  Object& again = Need("Star");
  Run(3.2f);
  Need("Panel").SetActive(false);
  // A fresh pulse would have pulled the scale down to about 1.01, so a value near 1.11 tells the
  // two outcomes apart.
  Run(1.35f);  // 4.55 s: no new pulse, the running one goes on into its second second
  EXPECT_NEAR(again.local_scale.x, 1.11f, 0.02f);
}

// Covers different ways to start: Mover and Shaker wait for a call from the test, Follower is
// called by Mover's oncomplete event, and Late starts by itself after its delay. Shaker has no
// eventCallbacks, so its end has nobody to tell.
constexpr const char* kPlayers = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - name: Mover
    position: [1, 0]
    components:
      - TweenPlayer:
          callType: manual
          tweenType: moveTo
          tweenValue: [3, 0, 0]
          duration: 1
          easeType: linear
          callbackTrigger: oncomplete
          eventCallbacks: [{target: Follower, call: TweenPlayer.PlayTween}]
  - name: Follower
    components:
      - TweenPlayer: {callType: manual, tweenType: scaleTo, tweenValue: [2, 2, 1], duration: 0.5, easeType: linear}
  - name: Late
    components:
      - TweenPlayer: {useCallDelay: true, callDelayTime: 0.5, tweenType: moveTo, tweenValue: [0, 2, 0], duration: 0.2}
  - name: Shaker
    components:
      - TweenPlayer: {callType: manual, tweenType: shakeScale, tweenValue: [0.2, 0.2, 0], duration: 0.3}
)";

TEST_F(TweenPlayersTest, ManualPlaysWaitForTheCallReverseGoesBackAndTheEndRaisesItsEvent) {
  LoadScene(kPlayers);
  Object& mover = Need("Mover");
  Object& follower = Need("Follower");
  // As long as Mover's whole tween: had it started by itself, x would already be 3.
  Run(1);
  EXPECT_FLOAT_EQ(mover.local_position.x, 1);
  mover.Get<TweenPlayer>()->PlayTween();
  Run(0.5f);
  EXPECT_NEAR(mover.local_position.x, 2, 0.05f);
  EXPECT_FLOAT_EQ(follower.local_scale.x, 1);
  // 1.1 s after the call Mover has arrived, and Follower has just begun its 0.5 s. The next 0.6 s
  // are enough to finish it.
  Run(0.6f);
  EXPECT_FLOAT_EQ(mover.local_position.x, 3);
  Run(0.6f);
  EXPECT_FLOAT_EQ(follower.local_scale.x, 2);  // started by the mover's end
  // Goes from 3 back to the 1 that Mover had before the forward play, not to 0.
  mover.Get<TweenPlayer>()->PlayTweenReverse();
  Run(1.1f);
  EXPECT_FLOAT_EQ(mover.local_position.x, 1);
}

TEST_F(TweenPlayersTest, ADelayedPlayOnCreationAndAShakeWithNoListenerRun) {
  LoadScene(kPlayers);
  Object& late = Need("Late");
  Run(0.45f);
  EXPECT_FLOAT_EQ(late.local_position.y, 0);
  // 0.85 s in total, past the 0.5 s delay plus the 0.2 s move. No easeType is given, so only the
  // resting values at both ends are checked.
  Run(0.4f);
  EXPECT_FLOAT_EQ(late.local_position.y, 2);
  Object& shaker = Need("Shaker");
  shaker.Get<TweenPlayer>()->PlayTween();
  Run(0.4f);
  EXPECT_FLOAT_EQ(shaker.local_scale.x, 1);  // a shake ends where it started
}

constexpr const char* kLights = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Lamp
        size: [40, 40]
        components: [Image: {}, AmbulanceLights: {delay: 2}]
      - name: Ambulance
        size: [100, 100]
        components: [Image: {}, AmbulanceScript: {}]
        children:
          - {name: Red, size: [20, 20], components: [Image: {}]}
          - {name: Blue, size: [20, 20], components: [Image: {}]}
      - name: Dim
        components: [Image: {color: [0, 0, 0, 0]}, DemoFade: {}]
)";

TEST_F(TweenPlayersTest, SirenLightsBlinkOnTime) {
  LoadScene(kLights);
  const Image& lamp = *Need("Lamp").Get<Image>();
  Run(1.95f);
  EXPECT_FLOAT_EQ(lamp.cross_fade_alpha(), 1);
  // 2.25 s in total, shortly after Lamp's delay of 2 s, when it must already be more than half
  // faded.
  Run(0.3f);
  EXPECT_LT(lamp.cross_fade_alpha(), 0.5f);
  const Image& red = *Need("Red").Get<Image>();
  const Image& blue = *Need("Blue").Get<Image>();
  // Each second from 0.1 s: red on for a quarter, off, then blue on, off.
  Run(3.1f - 2.25f + 0.25f);  // 3.35 s: red fully on
  EXPECT_GT(red.cross_fade_alpha(), 0.9f);
  EXPECT_LT(blue.cross_fade_alpha(), 0.1f);
  // Blue's turn begins half a second after red's, at 3.6 s, and takes a quarter second to reach
  // full.
  Run(0.5f);  // 3.85 s: blue fully on, red off
  EXPECT_LT(red.cross_fade_alpha(), 0.1f);
  EXPECT_GT(blue.cross_fade_alpha(), 0.9f);
}

TEST_F(TweenPlayersTest, TheFirstLaunchDimShowsOnceAndAmbulanceWithoutLightsStaysQuiet) {
  // The flag is static and outlives a scene, so it is set before the load. The test does not set
  // it again before the second load, which must come up without Dim.
  StaticVariables::firstLaunch = true;
  LoadScene(kLights);
  Run(3.6f);
  // An ASSERT, because the next line dereferences the object and must not run without it.
  ASSERT_NE(engine().Find("Dim"), nullptr);
  EXPECT_NEAR(Need("Dim").Get<Image>()->shown_color().a, 0.76f, 0.01f);
  LoadScene(kLights);  // the second scene, or the next launch
  Run(0.1f);
  EXPECT_EQ(engine().Find("Dim"), nullptr);

  // This Ambulance has no Red or Blue child, so after 2 s no StartLights call may be waiting.
  LoadScene(R"(
orientation: landscape
objects:
  - name: Canvas
    components: [Canvas: {}]
    children:
      - {name: Ambulance, size: [100, 100], components: [Image: {}, AmbulanceScript: {}]}
)");
  Run(2);
  EXPECT_FALSE(Need("Ambulance").Get<AmbulanceScript>()->IsPending(&AmbulanceScript::StartLights));
}

TEST(SmallUtilities, ColoursAsHexAndSumsOfVectors) {
  // Channels are rounded, not cut: 0.5 * 255 = 127.5 becomes 80, and 0.278 * 255 = 70.89 becomes
  // 47. The second row shows that alpha has no part in the text.
  const std::pair<Color, const char*> colours[] = {{{1, 0, 0, 1}, "FF0000"},
                                                   {{1, 0, 0, 0}, "FF0000"},
                                                   {{0, 0.5f, 1, 1}, "0080FF"},
                                                   {{0.278f, 0.204f, 0.361f, 1}, "47345C"}};
  for (const auto& [colour, hex] : colours) EXPECT_EQ(ColorUtils::FromColor(colour), hex);
  const Vec3 vectors[] = {{1, 2, 3}, {-1, 0.5f, 1}, {0, 0, -4}};
  const Vec3 sum = Vector3Utils::Add(vectors);
  EXPECT_FLOAT_EQ(sum.x, 0);
  EXPECT_FLOAT_EQ(sum.y, 2.5f);
  EXPECT_FLOAT_EQ(sum.z, 0);
  // An empty list must give the zero vector.
  const Vec3 none = Vector3Utils::Add({});
  EXPECT_EQ(none.x + none.y + none.z, 0);
}

}  // namespace
}  // namespace sw
