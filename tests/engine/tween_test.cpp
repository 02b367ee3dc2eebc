// Tweens through the frame: start values, slots of a kind, hidden objects, time bases, sequences.

#include "engine/tween.h"

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/tinted.h"
#include "engine_fixture.h"

namespace sw {
namespace {

/// Anything with a colour, standing in for sprites and images.
class Swatch : public Component, public Tinted {
 public:
  // Held as a plain value, so tests can read back exactly what a fade or colour tween wrote, alpha
  // outside 0 to 1 included.
  Color color() const override { return color_; }
  void set_color(Color color) override { color_ = color; }
  Color color_;
};

// The numbers below are worked into the expectations. Tool sits at (11, 2) in the world, 10 from
// Tray plus its own 1, and Needle has no turn of its own, so it starts at 30 degrees in the world.
// Moving or turning an object here changes the results of several tests.
constexpr const char* kScene = R"(
objects:
  - name: Tray
    position: [10, 0]
    children:
      - name: Tool
        position: [1, 2]
  - name: Turned
    position: [-5, 3]
    rotation: 30
    children:
      - name: Needle
  - name: Card
    components: [Swatch: {}]
    children:
      - name: Label
        components: [Swatch: {}]
)";

// Frames of a power-of-two length keep the clocks exact.
constexpr float kFrame = 1.f / 64;

// For values that went through a parent's transform or a curve, where rounding rules out exact
// equality.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenTest : public testing::EngineTest {
 protected:
  // The scene names Swatch as a component, so the type is registered under that name as the engine
  // starts. Each test then begins one frame into the scene.
  void SetUp() override {
    Start({{"Main", kScene}}, [](Registry& r) { r.Add<Swatch>("Swatch"); });
    engine_->Step(kFrame);
  }
  Object& Get(std::string_view path) {
    Object* object = engine_->Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Durations in these tests are whole numbers of frames: 0.25 s is 16 steps and 0.125 s is 8. A
  // duration that is not a multiple of 1/64 would leave the halfway values below slightly off.
  void For(float seconds) { Run(seconds, kFrame); }
};

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Object& tool = Get("Tray/Tool");
  MoveTo(tool, {.x = 5, .time = 1, .delay = 0.5f, .ease = Ease::kLinear, .local = true});
  For(0.25f);
  EXPECT_EQ(tool.local_position.x, 1) << "nothing moves during the delay";
  // Moved by hand during the delay. A start value taken at the request would be 1 and give 3 at
  // half way; read at the end of the delay it is 3, and 3 + (5 - 3) / 2 = 4.
  tool.local_position.x = 3;
  For(0.75f);
  EXPECT_FLOAT_EQ(tool.local_position.x, 4) << "half way from where it was when the delay ended";

  float fill = 0;
  // A free value has no object behind it: the tween reads its start through the first function and
  // writes through the second. With fill set to 0.5 during the delay, half way to 1 is 0.75, and
  // half a second is still to run, so the handle stays active.
  auto filling = DoFloat([&] { return fill; }, [&](float v) { fill = v; }, 1, 1)
                     .SetEase(Ease::kLinear)
                     .SetDelay(0.5f);
  For(0.25f);
  fill = 0.5f;
  For(0.75f);
  EXPECT_FLOAT_EQ(fill, 0.75f) << "fluent tweens too";
  EXPECT_TRUE(filling.active());
}

TEST_F(TweenTest, ReplacesARunningTweenOfItsKindOnlyWhenItsDelayEnds) {
  Object& tool = Get("Tray/Tool");
  int first_completed = 0;
  // From 1 to 9 in 2 s is 4 units a second, so the first move stands at 5 after one second, just
  // when the second's delay runs out. The second then covers 5 to -7 in 1 s and passes -1 half
  // way.
  MoveTo(tool, {.x = 9, .time = 2, .ease = Ease::kLinear, .local = true, .on_complete = [&] {
                  ++first_completed;
                }});
  For(0.5f);
  MoveTo(tool, {.x = -7, .time = 1, .delay = 0.5f, .ease = Ease::kLinear, .local = true});
  For(0.5f);
  EXPECT_FLOAT_EQ(tool.local_position.x, 5) << "the first runs on through the second's delay";
  For(0.5f);
  EXPECT_FLOAT_EQ(tool.local_position.x, -1) << "then the second goes on from there";
  // Long enough for both moves to have finished, so a completion of the replaced one would have
  // been counted by now.
  For(2);
  EXPECT_FLOAT_EQ(tool.local_position.x, -7);
  EXPECT_EQ(first_completed, 0) << "a replaced tween does not complete";
}

TEST_F(TweenTest, IdenticalRequestIsIgnored) {
  Object& tool = Get("Tray/Tool");
  int started = 0;
  const TweenArgs back{
      .x = 4, .time = 1, .ease = Ease::kLinear, .local = true, .on_start = [&] { ++started; }};
  MoveTo(tool, back);
  For(0.5f);
  // Repeated at x = 2.5. Had it been taken as a new tween, it would run from 2.5 to 4 over another
  // second and stand at 3.25 after the next half, and on_start would have been called twice.
  MoveTo(tool, back);
  For(0.5f);
  EXPECT_FLOAT_EQ(tool.local_position.x, 4) << "ends when the first would, not half a second later";
  EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, KindsRunSideBySideAndOneKindHoldsOneSlot) {
  Object& card = Get("Card");
  // No time is given to these four, so they take the default of one second and have ended when the
  // positions are read at 1.5 s.
  MoveTo(card, {.position = Vec3{2, 0, 0}, .ease = Ease::kLinear});
  RotateTo(card, {.z = 90});
  ScaleTo(card, {.scale = Vec3{2, 2, 1}});
  FadeTo(card, {.alpha = 0});
  For(0.5f);
  // Takes over the one move slot although it names another axis. The first move had brought x to 1
  // of 2 and does not go on, while the turn, the scaling and the fade are untouched.
  MoveTo(card, {.y = 3, .time = 0.5f});
  For(1);
  ExpectNear(card.position(), {1, 3, 0});  // the move along x was replaced half way
  EXPECT_FLOAT_EQ(card.local_rotation.z, 90);
  ExpectNear(card.local_scale, {2, 2, 1});
  EXPECT_FLOAT_EQ(card.Get<Swatch>()->color().a, 0);
}

TEST_F(TweenTest, SingleAxisChangesOnlyThatAxis) {
  Object& tool = Get("Tray/Tool");
  MoveTo(tool, {.x = 0, .time = 1, .local = true});
  ScaleTo(tool, {.y = 2, .time = 1});
  For(0.5f);
  // Written by hand while both tweens run. They must still be there at the end, which they would
  // not be if a tween wrote back the whole vector it read at its start.
  tool.local_position.y = 7;
  tool.local_position.z = 3;
  tool.local_scale.x = 5;
  For(1);
  EXPECT_EQ(tool.local_position, Vec3(0, 7, 3));
  EXPECT_EQ(tool.local_scale, Vec3(5, 2, 1));
}

TEST_F(TweenTest, TurnsTakeTheShortWay) {
  // The turn is the difference brought to within half a circle. From 350 to 10 is +20, so half way
  // is 360, and from -170 to 170 is -20, so half way is -180. From 90 to -270 is a full circle, so
  // nothing moves, and 810 is the same direction as 90, so half way from 0 is 45.
  struct Case {
    float from, to, halfway;
  } cases[] = {
      {0, 353, -3.5f}, {350, 10, 360}, {-170, 170, -180}, {90, -270, 90}, {0, 720 + 90, 45},
  };
  for (const Case& c : cases) {
    Object& dial = engine_->Create("Dial");
    dial.local_rotation.z = c.from;
    RotateTo(dial, {.z = c.to, .time = 2, .ease = Ease::kLinear, .local = true});  // a whole time
    For(1);
    EXPECT_NEAR(dial.local_rotation.z, c.halfway, 1e-4f) << c.from << " to " << c.to;
    For(1);
    // The last frame writes the requested number itself, not the equivalent angle reached by the
    // short way: the first case arrives from the side of -7 yet ends on 353.
    EXPECT_FLOAT_EQ(dial.local_rotation.z, c.to) << "ends on the angle asked for";
  }
  Object& needle = Get("Turned/Needle");
  // Going from 30 to 350 the short way is -40 degrees, hence 10 at half way. At the end Needle's
  // own angle is 320, its world angle less the parent's 30, which is where the next turn starts:
  // +60 to reach 20.
  RotateTo(needle, {.z = 350, .ease = Ease::kLinear});  // in the world: from 30 down through 10
  For(0.5f);
  EXPECT_NEAR(needle.rotation().z, 10, 1e-3f);
  For(0.5f);
  EXPECT_NEAR(needle.rotation().z, 350, 1e-3f);
  DoLocalRotate(needle, 20, 1).SetEase(Ease::kLinear);  // from 320 up through 350
  For(0.5f);
  EXPECT_NEAR(needle.local_rotation.z, 350, 1e-3f) << "fluent turns too";
}

TEST_F(TweenTest, LocalTargetsResolveInTheParentOfThatMoment) {
  Object& tool = Get("Tray/Tool");
  Object& turned = Get("Turned");
  MoveTo(tool, {.position = Vec3{0, 0, 0}, .time = 1, .delay = 0.5f, .local = true});
  For(0.25f);
  tool.SetParent(&turned);
  // Read after the change of parent, so the check does not depend on where SetParent leaves the
  // tool. It must still be there when the delay ends a quarter second later.
  const Vec3 handed_over = tool.position();
  For(0.25f);
  ExpectNear(tool.position(), handed_over);  // no jump: the start is read in the new parent
  For(1);
  // A local target of zero means the parent's own place, so the tool ends on Turned rather than on
  // Tray, its parent when the tween was asked for.
  ExpectNear(tool.position(), turned.position());
}

TEST_F(TweenTest, NamedTweensPauseWhileHiddenFluentOnesRunOn) {
  Object& tray = Get("Tray");
  Object& tool = Get("Tray/Tool");
  Object& card = Get("Card");
  MoveTo(tool, {.x = 3, .time = 1, .ease = Ease::kLinear, .local = true});
  // Only 0.5 s of this delay pass before the tray is hidden. The 0.25 s after it returns use up
  // the rest, so the scale is still untouched at that point and has begun to grow a quarter second
  // later.
  ScaleTo(tool, {.scale = Vec3{2, 2, 1}, .delay = 0.75f});
  DoLocalMoveX(card, 4, 1).SetEase(Ease::kLinear);
  For(0.5f);
  // Hides the tool through its parent, while the card is hidden directly.
  tray.SetActive(false);
  card.SetActive(false);
  For(1);
  EXPECT_FLOAT_EQ(tool.local_position.x, 2) << "waits while its parent is hidden";
  EXPECT_FLOAT_EQ(card.local_position.x, 4) << "runs on while hidden";
  tray.SetActive(true);
  For(0.25f);
  EXPECT_FLOAT_EQ(tool.local_position.x, 2.5f);
  EXPECT_EQ(tool.local_scale, Vec3(1, 1, 1)) << "the delay did not count while hidden";
  For(0.25f);
  EXPECT_GT(tool.local_scale.x, 1);
}

TEST_F(TweenTest, TweensEndWithTheirObjectWithoutCallbacks) {
  Object& card = Get("Card");
  int calls = 0, sequence_calls = 0;
  float fill = 0;
  auto count = [&] { ++calls; };
  MoveTo(card, {.x = 5, .on_update = count, .on_complete = count});
  DoScale(card, 2, 1).OnUpdate(count).OnComplete(count);
  // A float tween belongs to no object by itself; SetLink ties its life to the card, so it must
  // end with the others.
  DoFloat([&] { return fill; }, [&](float v) { fill = v; }, 1, 1).SetLink(card).OnComplete(count);
  NewSequence().Append(DoLocalMoveX(card, 3, 0.5f)).AppendCallback([&] { ++sequence_calls; });
  For(0.25f);
  engine_->Destroy(card);
  engine_->Step(kFrame);
  // Updates ran in the frames before the card went, so the count is not zero here. What matters is
  // that it does not rise afterwards.
  const int at_destruction = calls;
  const float fill_at_destruction = fill;
  For(2);
  EXPECT_EQ(calls, at_destruction);
  EXPECT_EQ(fill, fill_at_destruction);
  EXPECT_EQ(sequence_calls, 0) << "a sequence ends with the objects of its tweens";
  EXPECT_EQ(engine_->tweens().count(), 0);
}

TEST_F(TweenTest, RealTimeTweensRunThroughAFrozenGame) {
  Object& tool = Get("Tray/Tool");
  Object& card = Get("Card");
  // Stops game time while frames still step with their real length.
  engine_->time().scale = 0;
  // Delay and move together take exactly the 1.5 s that follow, so the delay has to count in real
  // time too.
  MoveTo(tool, {.x = 3, .time = 1, .delay = 0.5f, .local = true, .real_time = true});
  MoveTo(card, {.x = 3, .time = 1});
  DoScale(card, 2, 1).SetRealTime();
  For(1.5f);
  EXPECT_FLOAT_EQ(tool.local_position.x, 3);
  EXPECT_EQ(card.local_position.x, 0) << "game time stands still";
  EXPECT_EQ(card.local_scale, Vec3(2, 2, 2));
}

TEST_F(TweenTest, SequencePlacesTweensOnOneTimeline) {
  float a = 0, b = 0;
  int calls = 0, completed = 0;
  // Makes the getter and setter that DoFloat takes for one variable. Both hold a reference, so the
  // variable has to outlive the tween's running.
  auto channel = [](float& v) { return std::pair{[&v] { return v; }, [&v](float x) { v = x; }}; };
  auto [get_a, set_a] = channel(a);
  auto [get_b, set_b] = channel(b);
  // On the timeline, a runs from 0.5 to 1.5 s and b, joined to it, from 0.5 to 1 s. The callback
  // is appended after a, so it comes at 1.5 s, the same moment the whole sequence completes.
  NewSequence()
      .AppendInterval(0.5f)
      .Append(DoFloat(get_a, set_a, 1, 1).SetEase(Ease::kLinear))
      .Join(DoFloat(get_b, set_b, 2, 0.5f).SetEase(Ease::kLinear))
      .AppendCallback([&] { ++calls; })
      .OnComplete([&] { ++completed; });
  For(0.25f);
  b = 10;  // read when the sequence reaches it
  For(0.5f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  // Half way from 10 to 2. Had b been read when the sequence was built, it would have started from
  // 0 and be at 1.
  EXPECT_FLOAT_EQ(b, 6);
  For(0.5f);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_EQ(calls, 0);
  For(0.25f);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completed, 1);

  float c = 0;
  int rounds = 0;
  auto [get_c, set_c] = channel(c);
  // Two loops means two plays in all, each one second long. At 1.5 s the first callback has run in
  // both rounds, but the last one only at the end of the first, which takes calls from 1 to 2.
  NewSequence()
      .AppendCallback([&] { ++rounds; })
      .Append(DoFloat(get_c, set_c, 1, 1).SetEase(Ease::kLinear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2);
  For(1.5f);
  EXPECT_FLOAT_EQ(c, 0.5f) << "the second loop starts again from the start";
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(calls, 2);
  For(1);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, EachFaceHasItsDefaults) {
  Object& tool = Get("Tray/Tool");
  Object& card = Get("Card");
  MoveTo(tool, {.position = Vec3{0, 0, 0}});  // world space, 1 s, out-expo
  DoLocalMoveX(card, 1, 1);                   // out-quad
  For(0.5f);
  EXPECT_FLOAT_EQ(card.local_position.x, 0.75f);
  // Out-expo has covered 0.96875 of the way after half the time, so 11 * 0.03125, about 0.34, is
  // left. In the world that ends at 0, which under Tray at x = 10 is a local -10.
  EXPECT_NEAR(tool.position().x, 11 * (1 - 0.96875f), 1e-4f);
  For(0.5f);
  ExpectNear(tool.local_position, {-10, 0, 0});

  // The card starts from x = 1, where the last tween left it. With a speed the duration follows
  // from the distance, 4 / 2 = 2 s.
  MoveTo(card, {.x = 5, .speed = 2, .ease = Ease::kLinear});  // 4 units at 2 a second
  For(1);
  EXPECT_FLOAT_EQ(card.local_position.x, 3);
  For(1);
  EXPECT_FLOAT_EQ(card.local_position.x, 5);
}

TEST_F(TweenTest, FadesReachEveryTintedPartAndLeaveAlphaUnclamped) {
  Object& card = Get("Card");
  Swatch& own = *card.Get<Swatch>();
  Swatch& label = *card.FindChild("Label")->Get<Swatch>();
  FadeTo(card, {.alpha = 0, .ease = Ease::kLinear});
  For(0.5f);
  EXPECT_FLOAT_EQ(own.color().a, 0.5f);
  EXPECT_FLOAT_EQ(label.color().a, 0.5f);
  For(0.5f);
  DoFade(card, 1, 1).SetEase(Ease::kOutBack);
  For(0.5f);
  EXPECT_GT(own.color().a, 1) << "an overshooting ease takes alpha past 1";
  EXPECT_EQ(label.color().a, 0) << "a fluent fade leaves the children unless asked";
  // The fluent fade still has half a second to run alongside this one. Both end on alpha 1, so the
  // final colour is the same.
  ColorTo(card, {.color = Color{1, 0, 0, 1}, .include_children = false});
  For(1);
  EXPECT_EQ(own.color(), (Color{1, 0, 0, 1}));
}

TEST_F(TweenTest, ShakesAndPunchesSettleOnTheirStart) {
  // Plain function pointers suffice because the readers capture nothing. Positions are read in the
  // world, rotations and scales locally.
  struct Case {
    void (*start)(Object&, const TweenArgs&);
    Vec3 (*read)(const Object&);
  } cases[] = {
      {ShakePosition, [](const Object& o) { return o.position(); }},
      {ShakeRotation, [](const Object& o) { return o.local_rotation; }},
      {ShakeScale, [](const Object& o) { return o.local_scale; }},
      {PunchPosition, [](const Object& o) { return o.position(); }},
      {PunchRotation, [](const Object& o) { return o.local_rotation; }},
      {PunchScale, [](const Object& o) { return o.local_scale; }},
  };
  for (const Case& c : cases) {
    Object& jolted = engine_->Create("Jolted");
    jolted.local_position = {1, 2, 0};
    jolted.local_rotation = {0, 0, 10};
    const Vec3 rest = c.read(jolted);
    c.start(jolted, {.amount = Vec3{1, 1, 1}, .time = 0.5f});
    For(0.125f);
    EXPECT_NE(c.read(jolted), rest);
    For(0.5f);
    // Compared exactly: the end restores the start value itself, not a sum of offsets that happens
    // to come close to it.
    EXPECT_EQ(c.read(jolted), rest);
  }
}

TEST_F(TweenTest, StopTweensStopsNamedOnesOfOneKindOrAll) {
  Object& card = Get("Card");
  MoveTo(card, {.x = 4, .ease = Ease::kLinear});
  ScaleTo(card, {.scale = Vec3{3, 3, 1}, .ease = Ease::kLinear});
  RotateTo(card, {.z = 90, .delay = 2});
  // Lasts 2 s and has run for 1 s when all named tweens are stopped, so reaching alpha 0 shows it
  // was left alone.
  DoFade(card, 0, 2);
  For(0.5f);
  // The move halts where it is, 2 of 4, and neither jumps to its end nor returns. The scaling goes
  // on to 3.
  StopTweens(card, TweenKind::kMove);
  For(0.5f);
  EXPECT_FLOAT_EQ(card.local_position.x, 2);
  EXPECT_FLOAT_EQ(card.local_scale.x, 3);
  StopTweens(card);
  For(3);
  EXPECT_EQ(card.local_rotation.z, 0) << "also stops one in its delay";
  EXPECT_EQ(card.Get<Swatch>()->color().a, 0) << "fluent tweens are not named ones";
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  for (const auto& [name, ease] : EnumNames<Ease>::kNames) {
    EXPECT_EQ(Evaluate(ease, 0), 0) << name;
    EXPECT_EQ(Evaluate(ease, 1), 1) << name;
    // Times before the start or past the end hold the end values, so a frame that oversteps the
    // duration cannot push a tween beyond its target.
    EXPECT_EQ(Evaluate(ease, -1), 0) << name;
    EXPECT_EQ(Evaluate(ease, 2), 1) << name;
  }
  // Holds while kSpring is the last enumerator, and catches an ease missing from the name table,
  // which the loop above would pass over. An ease added after kSpring has to be named here
  // instead.
  EXPECT_EQ(std::size(EnumNames<Ease>::kNames), static_cast<std::size_t>(Ease::kSpring) + 1);
  // Values follow from the curves: in-expo at 0.5 is 2^-5 = 0.03125, and out-expo is 1 less that.
  // In-out-quad at 0.25 is half of in-quad at 0.5. Back, elastic and spring leave the range 0 to 1
  // on purpose, so the results must not be clamped.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::kLinear, 0.3f, 0.3f},
      {Ease::kInQuad, 0.5f, 0.25f},
      {Ease::kOutQuad, 0.5f, 0.75f},
      {Ease::kInOutQuad, 0.25f, 0.125f},
      {Ease::kInCubic, 0.5f, 0.125f},
      {Ease::kInOutCubic, 0.75f, 0.9375f},
      {Ease::kOutQuart, 0.5f, 0.9375f},
      {Ease::kInQuint, 0.5f, 0.03125f},
      {Ease::kOutSine, 0.5f, 0.7071068f},
      {Ease::kInOutSine, 0.25f, 0.1464466f},
      {Ease::kInExpo, 0.5f, 0.03125f},
      {Ease::kOutExpo, 0.5f, 0.96875f},
      {Ease::kInOutExpo, 0.25f, 0.015625f},
      {Ease::kInCirc, 0.5f, 0.1339746f},
      {Ease::kOutCirc, 0.5f, 0.8660254f},
      {Ease::kInBack, 0.5f, -0.0876975f},
      {Ease::kOutBack, 0.5f, 1.0876975f},
      {Ease::kInOutBack, 0.25f, -0.0996818f},
      {Ease::kOutElastic, 0.5f, 1.015625f},
      {Ease::kInElastic, 0.5f, -0.015625f},
      {Ease::kInOutElastic, 0.25f, 0.0119689f},
      {Ease::kOutBounce, 0.5f, 0.765625f},
      {Ease::kInBounce, 0.5f, 0.234375f},
      {Ease::kInOutBounce, 0.75f, 0.8828125f},
      {Ease::kSpring, 0.4f, 1.36f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f)
        << static_cast<int>(c.ease) << " at " << c.t;
}

}  // namespace
}  // namespace sw
