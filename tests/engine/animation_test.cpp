// Animations: a flip-book shows frame k at time t in each wrap mode; clips move, turn, scale,
// fade and hide their targets, cross-fade, queue and call their end event.

#include "engine/animation.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sprite_holder.h"
#include "engine/tinted.h"
#include "engine_fixture.h"

namespace sw {
namespace {

/// A picture that remembers what it was given.
class Picture : public Component, public SpriteHolder, public Tinted {
 public:
  // Keeps the sprite it was handed last, so a test can ask which frame is on show.
  void ShowSprite(Sprite sprite) override { sprite_ = std::move(sprite); }
  Color color() const override { return color_; }
  void set_color(Color color) override { color_ = color; }
  // Empty until a first sprite arrives, which lets a test tell "never played" from "showing f0".
  std::string shown() const { return sprite_ ? sprite_->path : ""; }

 private:
  Sprite sprite_;
  Color color_;
};

/// Counts the calls that scene data makes.
class Counter : public Component {
 public:
  // Registers Bump by name, so that onEnd entries in scene data can reach it as Counter.Bump.
  void Describe(Fields& fields) override { fields.Method("Bump", &Counter::Bump); }
  void Bump() { ++count; }
  int count = 0;
};

class AnimationTest : public testing::EngineTest {
 protected:
  // Creates empty image files for the four frame names, then starts an engine with one scene,
  // Main. The text is placed right under "objects:", so its entries must be indented by two spaces
  // and begin with a dash.
  Engine& Load(const std::string& objects) {
    for (const char* art : {"f0", "f1", "f2", "f3"}) Write(std::string("art/") + art + ".png", "");
    return Start({{"Main", "objects:\n" + objects}}, [](Registry& r) {
      r.Add<Picture>("Picture");
      r.Add<Counter>("Counter");
    });
  }
  // The path must exist, since the result of Find is dereferenced unchecked.
  Object& Get(const std::string& path) { return *engine_->Find(path); }
};

TEST_F(AnimationTest, FrameAnimationShowsFrameKAtTimeT) {
  struct Case {
    const char* wrap;
    float time;
    const char* frame;
    bool playing;
    int ends;  // end events so far
  };
  // Four frames at 10 a second: each shows for 0.1 s; back and forth takes 0.6 s.
  const Case cases[] = {
      {"loop", 0.05f, "f0", true, 0},     {"loop", 0.15f, "f1", true, 0},
      {"loop", 0.35f, "f3", true, 0},     {"loop", 0.45f, "f0", true, 1},
      {"once", 0.35f, "f3", true, 0},     {"once", 0.45f, "f3", false, 1},
      {"pingPong", 0.45f, "f2", true, 0}, {"pingPong", 0.55f, "f1", true, 0},
      {"pingPong", 0.65f, "f0", true, 1}, {"pingPong", 0.75f, "f1", true, 1},
  };
  // Each case loads its own scene, so time and the end count start from zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wrap) + " at " + std::to_string(c.time));
    Load(std::string("  - name: Heart\n    components:\n      - Picture: {}\n"
                     "      - FrameAnimation: {frames: [f0, f1, f2, f3], fps: 10, wrap: ") +
         c.wrap + ", onEnd: [{target: Heart, call: Counter.Bump}]}\n      - Counter: {}\n");
    // Times fall in the middle of a frame, so small rounding in the 0.05 s steps cannot change the
    // picture. Back and forth runs f0 f1 f2 f3 f2 f1: 0.45 s is step 4, f2, and 0.65 s is step 6,
    // which is f0 again with one end counted.
    Run(c.time, 0.05f);
    EXPECT_EQ(Get("Heart").Get<Picture>()->shown(), c.frame);
    EXPECT_EQ(Get("Heart").Get<FrameAnimation>()->is_playing(), c.playing);
    EXPECT_EQ(Get("Heart").Get<Counter>()->count, c.ends);
  }
}

TEST_F(AnimationTest, FrameAnimationWaitsForCodeAndFollowsItsClock) {
  Load(R"(
  - name: Eyes
    components:
      - Picture: {}
      - FrameAnimation: {frames: [f0, f1], fps: 10, playOnEnable: false}
  - name: Menu
    components:
      - Picture: {}
      - FrameAnimation: {frames: [f0, f1], fps: 10, realTime: true}
)");
  Run(0.15f, 0.05f);
  EXPECT_EQ(Get("Eyes").Get<Picture>()->shown(), "") << "not played yet";
  // The first frame must appear within Play itself, as no time passes before the check.
  Get("Eyes").Get<FrameAnimation>()->Play();
  EXPECT_EQ(Get("Eyes").Get<Picture>()->shown(), "f0");
  // Stops game time only. Eyes would reach f1 in the 0.15 s that follow if its clock still ran,
  // while Menu uses realTime and goes on.
  engine_->time().scale = 0;
  Run(0.05f, 0.05f);
  Run(0.1f, 0.05f);
  EXPECT_EQ(Get("Eyes").Get<Picture>()->shown(), "f0") << "game time is frozen";
  EXPECT_EQ(Get("Menu").Get<Picture>()->shown(), "f1") << "real time is not";
}

// Track paths are relative to Ambulance, and the scale track without a path acts on Ambulance
// itself. Shut holds x at 4 throughout, a value Open never reaches, so the position tells which
// clip is in charge.
constexpr const char* kDoor = R"(
  - name: Ambulance
    components:
      - Counter: {}
      - Animation:
          clips:
            - name: Open
              onEnd: [{target: Ambulance, call: Counter.Bump}]
              tracks:
                - {path: Door, property: position, keys: [[0, [0, 0]], [1, [2, 1]]]}
                - {path: Door, property: alpha, keys: [[0, 1], [1, 0]]}
                - {path: Door, property: rotation, ease: inOutQuad, keys: [[0, 0], [1, 90]]}
                - {path: Door/Light, property: active, keys: [[0, true], [0.6, false]]}
                - {property: scale, keys: [[0, 1], [1, 2]]}
            - name: Shut
              tracks:
                - {path: Door, property: position, keys: [[0, [4, 0]], [1, [4, 0]]]}
    children:
      - name: Door
        position: [0, 0, 3]
        components: [Picture: {}]
        children: [{name: Light}]
)";

TEST_F(AnimationTest, ClipMovesTurnsScalesFadesAndHidesItsTargets) {
  Load(kDoor);
  Animation& animation = *Get("Ambulance").Get<Animation>();
  Object& door = *Get("Ambulance").FindChild("Door");
  ASSERT_TRUE(animation.Play("Open"));
  // A quarter of the way, linear alpha is 1 - 0.25 = 0.75, while inOutQuad gives 2 * 0.25 * 0.25 =
  // 0.125 of the 90 degrees.
  Run(0.25f, 0.05f);
  EXPECT_NEAR(door.Get<Picture>()->color().a, 0.75f, 1e-4f);
  EXPECT_NEAR(door.local_rotation.z, 90 * 0.125f, 1e-3f) << "eased in at the start";
  Run(0.25f, 0.05f);
  EXPECT_NEAR(door.local_position.x, 1.f, 1e-4f);
  EXPECT_NEAR(door.local_position.y, 0.5f, 1e-4f);
  EXPECT_EQ(door.local_position.z, 3) << "[x, y] keys leave the depth";
  EXPECT_NEAR(Get("Ambulance").local_scale.y, 1.5f, 1e-4f) << "one number scales x and y";
  EXPECT_TRUE(door.FindChild("Light")->active_self());
  // 0.65 s in total, just past the key at 0.6 s that hides the light. The clip itself still has
  // 0.35 s to go.
  Run(0.15f, 0.05f);
  EXPECT_FALSE(door.FindChild("Light")->active_self());
  EXPECT_TRUE(animation.IsPlaying("Open"));
  // 1.05 s in total, past the last keys at 1 s, so the clip has stopped and its onEnd has run
  // once.
  Run(0.4f, 0.05f);
  EXPECT_FALSE(animation.is_playing());
  EXPECT_NEAR(door.local_position.x, 2.f, 1e-5f) << "ends on its last key";
  EXPECT_EQ(Get("Ambulance").Get<Counter>()->count, 1);
}

TEST_F(AnimationTest, CrossFadeBlendsFromThePoseOfTheMomentAndQueueWaitsForTheEnd) {
  Load(kDoor);
  Animation& animation = *Get("Ambulance").Get<Animation>();
  Object& door = *Get("Ambulance").FindChild("Door");
  animation.Play("Open");
  Run(0.5f, 0.05f);
  // Open has brought the door to x = 1 here, and the fade starts from that pose. Halfway through
  // it x is 2.5; if Open kept moving underneath, it would be 2.75.
  animation.CrossFade("Shut", 0.5f);
  Run(0.25f, 0.05f);
  EXPECT_NEAR(door.local_position.x, 1 + (4 - 1) * 0.5f, 1e-3f);
  Run(0.3f, 0.05f);
  EXPECT_NEAR(door.local_position.x, 4.f, 1e-4f);

  // Play restarts Shut from its beginning. Shut had already run 0.55 s, so without a restart it
  // would end before the check at 0.95 s.
  animation.Play("Shut");
  EXPECT_TRUE(animation.Queue("Open"));
  Run(0.95f, 0.05f);
  EXPECT_TRUE(animation.IsPlaying("Shut"));
  // 1.05 s after the restart Shut is over, and the queued clip must have taken its place without
  // another call.
  Run(0.1f, 0.05f);
  EXPECT_TRUE(animation.IsPlaying("Open"));
}

TEST_F(AnimationTest, UnknownClipIsAnError) {
  Load(kDoor);
  // Taken as a baseline, so errors logged earlier do not matter and the failed Play must add
  // exactly one.
  const int errors = log::ErrorCount();
  EXPECT_FALSE(Get("Ambulance").Get<Animation>()->Play("Close"));
  EXPECT_EQ(log::ErrorCount(), errors + 1);
}

}  // namespace
}  // namespace sw
