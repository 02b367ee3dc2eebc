// Contacts at 50 Hz: triggers meeting triggers as code moves them, poses that follow rotation,
// mirroring and scale, reports to the body's object, and handlers that disable, re-parent and
// destroy.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/rigidbody.h"
#include "engine_fixture.h"

namespace sw {
namespace {

// One list shared by every ContactLog, so it records the order of events across objects and not
// just per object. It outlives each test and has to be cleared before a new one.
std::vector<std::string> journal;

/// Writes every contact it hears of as "<own object> <event> <other object>".
class ContactLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other, on_enter); }
  void OnTriggerStay(Collider& other) override { Note("stay", other, nullptr); }
  void OnTriggerExit(Collider& other) override { Note("exit", other, nullptr); }
  // `c.collider` is the other side's collider. The normal is stored before the hook runs, so a
  // hook that destroys something cannot keep it from being recorded.
  void OnCollisionEnter(const Collision& c) override {
    Note("hit", *c.collider, nullptr);
    last_normal = c.normal;
    if (on_hit) on_hit(c);
  }
  void OnCollisionExit(const Collision& c) override { Note("parted", *c.collider, nullptr); }

  // Optional reactions a test may plug in; an empty one is skipped.
  std::function<void(Collider&)> on_enter;
  std::function<void(const Collision&)> on_hit;
  Vec2 last_normal{0, 0};

 private:
  // The line is written before `then` runs, because a handler may destroy, disable or re-parent
  // either object. The names are read while both still exist, and nothing is touched after the
  // handler returns.
  void Note(const char* what, Collider& other, const std::function<void(Collider&)>& then) {
    journal.push_back(object().name() + " " + what + " " + other.object().name());
    if (then) then(other);
  }
};

/// Moves its object every frame, as dragging or a tween does.
class Mover : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("velocity", velocity); }
  // Writes the position directly, without going through a body's velocity, so physics has to
  // notice the move by itself. The speed is in units per second: at 3 and frames of 1/60 s, each
  // frame adds 0.05.
  void Update() override {
    object().local_position += Vec3{velocity.x, velocity.y, 0} * engine().time().delta;
  }
  // Public so that a test can stop the object midway.
  Vec2 velocity{0, 0};
};

class ContactTest : public testing::EngineTest {
 protected:
  void SetUp() override { journal.clear(); }
  // Takes list entries indented by two spaces, which are placed under `objects:`. The two test
  // components are registered along with the start so that scenes can name them. It may be called
  // repeatedly in one test, each time with a fresh scene.
  Engine& Load(const std::string& objects) {
    return Start({{"Main", "objects:\n" + objects}}, [](Registry& r) {
      r.Add<ContactLog>("ContactLog");
      r.Add<Mover>("Mover");
    });
  }
  /// Runs whole physics steps (frames of 20 ms).
  void Steps(int count) {
    // The frame is exactly as long as a fixed step, so counts of stay events can be compared with
    // `count` directly.
    for (int i = 0; i < count; ++i) engine_->Step(Time::kFixedStep);
  }
  // The path must lead to an existing object with a ContactLog; neither is checked.
  ContactLog& Log(const std::string& path) { return *engine_->Find(path)->Get<ContactLog>(); }
  // Matches whole lines, so "Tool enter Spot" and "Spot enter Tool" are counted apart.
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }
};

TEST_F(ContactTest, MovingTriggerEntersStaysEachStepAndExitsOnce) {
  Load(R"(
  - name: Tool
    position: [-3, 0]
    components: [BoxCollider: {}, Mover: {velocity: [3, 0]}, ContactLog: {}]
  - name: Spot
    components: [CircleCollider: {radius: 0.5}, ContactLog: {}]
)");
  // Frames of 1/60 s: the physics steps fall between frames, 50 of them a second.
  Run(2.f);
  // In 2 s the tool goes from x = -3 to 3. It touches the spot from -1 to 1, that is from 2/3 s to
  // 4/3 s, and has left again well before the run ends. Stopping on a failure here protects the
  // indexing below.
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "Tool enter Spot");
  EXPECT_EQ(journal[1], "Spot enter Tool");
  EXPECT_EQ(journal.back(), "Spot exit Tool");
  EXPECT_EQ(Count("Tool enter Spot"), 1);
  EXPECT_EQ(Count("Tool exit Spot"), 1);
  // In touch while its centre is within 1 unit of the spot's: 2/3 s, about 33 steps.
  EXPECT_NEAR(Count("Tool stay Spot"), 33, 1);
  EXPECT_EQ(Count("Spot stay Tool"), Count("Tool stay Spot"));
}

TEST_F(ContactTest, ShapesFollowRotationMirroringAndScale) {
  struct Case {
    const char* name;
    const char* target;  // an object named Target with its collider
    Vec2 probe;          // where a small trigger is put
    bool touches;
  };
  // Some of the sums: the 4 by 0.2 box reaches y = 2 when upright but 0.1 when flat, so a probe at
  // 1.5 tells them apart. A circle of radius 1 under scale 3 reaches 3, beyond 2.5. The polygon
  // turned by 180 degrees has corners (0, 0), (-2, 0) and (0, -2), which enclose (-1.5, -0.3). The
  // child at 200 under scale 0.01 sits 2 units out, and the parent's quarter turn moves that from
  // x to y.
  const Case cases[] = {
      {"long box turned upright",
       "{name: Target, rotation: [0, 0, 90], components: [BoxCollider: {size: [4, 0.2]}]}",
       {0, 1.5f},
       true},
      {"long box lying flat",
       "{name: Target, components: [BoxCollider: {size: [4, 0.2]}]}",
       {0, 1.5f},
       false},
      {"mirrored offset lands on the left",
       "{name: Target, scale: [-1, 1], components: [BoxCollider: {offset: [2, 0]}]}",
       {-2, 0},
       true},
      {"mirrored offset leaves the right",
       "{name: Target, scale: [-1, 1], components: [BoxCollider: {offset: [2, 0]}]}",
       {2, 0},
       false},
      {"flattened by a zero scale",
       "{name: Target, scale: [0, 1], components: [BoxCollider: {size: [2, 2]}]}",
       {0, 0},
       false},
      {"circle grows with the larger scale",
       "{name: Target, scale: [3, 1], components: [CircleCollider: {radius: 1}]}",
       {0, 2.5f},
       true},
      {"turned polygon",
       "{name: Target, rotation: [0, 0, 180], components: "
       "[PolygonCollider: {points: [[0, 0], [2, 0], [0, 2]]}]}",
       {-1.5f, -0.3f},
       true},
      {"child of a scaled and turned parent",
       "{name: Holder, scale: [0.01, 0.01], rotation: [0, 0, 90], children: "
       "[{name: Target, position: [200, 0], components: [BoxCollider: {size: [100, 100]}]}]}",
       {0, 2},
       true},
      {"edge line with thickness",
       "{name: Target, components: [EdgeCollider: {points: [[-2, 1], [2, 1]], radius: 0.1}]}",
       {1.5f, 0.92f},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // The probe's radius of 0.01 makes it nearly a point, so the contact and the OverlapPoint
    // check below can be expected to agree for the same position.
    Load(std::string("  - ") + c.target + "\n  - {name: Probe, position: [" +
         std::to_string(c.probe.x) + ", " + std::to_string(c.probe.y) +
         "], components: [CircleCollider: {radius: 0.01}, ContactLog: {}]}\n");
    // Nothing moves, so one step is enough to find an overlap that exists from the start.
    Steps(1);
    EXPECT_EQ(Count("Probe enter Target"), c.touches ? 1 : 0);
    Collider* target = engine_->Find("Target")->Get<Collider>();
    EXPECT_EQ(target->OverlapPoint(c.probe), c.touches) << "presses use the same shape";
  }
}

TEST_F(ContactTest, CanvasPartsMeetOnlyCanvasParts) {
  Load(R"(
  - name: Canvas
    size: [1280, 720]
    children:
      - {name: Slot, components: [BoxCollider: {size: [100, 100]}, ContactLog: {}]}
      - {name: Tool, position: [40, 0], components: [BoxCollider: {size: [100, 100]}]}
  - {name: Sprite, components: [BoxCollider: {size: [4, 4]}, ContactLog: {}]}
)");
  // Slot covers x from -50 to 50 and Tool from -10 to 90, so these two overlap. Sprite lies around
  // the origin too, so by numbers alone it would touch both; it must be kept apart because it is
  // not under the canvas.
  Steps(2);
  EXPECT_EQ(Count("Slot enter Tool"), 1);
  EXPECT_EQ(Count("Slot enter Sprite"), 0);
  EXPECT_EQ(Count("Sprite enter Slot"), 0);
  // x = -40 is inside Slot but left of Tool's edge at -10, hence a single result.
  EXPECT_EQ(engine_->physics().CollidersAt({-40, 0}, true).size(), 1u);
}

TEST_F(ContactTest, ChildColliderAlsoReportsToTheObjectWithTheBody) {
  Load(R"(
  - name: Tool
    components: [Rigidbody: {type: kinematic}, ContactLog: {}]
    children:
      - {name: Tip, position: [0, 1], components: [BoxCollider: {}, ContactLog: {}]}
      - {name: Grip, position: [0, 0.5], components: [BoxCollider: {}]}
  - name: Patient
    children:
      - {name: Spot, position: [0, 1.2], components: [BoxCollider: {}, ContactLog: {}]}
)");
  // With boxes 1 unit high, Tip spans y 0.5 to 1.5, Grip 0 to 1 and Spot 0.7 to 1.7. All three
  // overlap one another, so a missing Tip and Grip contact is due to their common body and not to
  // distance.
  Steps(1);
  EXPECT_EQ(Count("Tip enter Spot"), 1);
  EXPECT_EQ(Count("Tool enter Spot"), 2) << "from the tip and from the grip";
  EXPECT_EQ(Count("Tip enter Grip"), 0) << "parts of one body never meet";
  EXPECT_EQ(Count("Patient enter Tool"), 0) << "an ancestor without a body hears nothing";
}

TEST_F(ContactTest, ReenablingAnOverlappingColliderBeginsANewContact) {
  Load(R"(
  - {name: A, components: [BoxCollider: {}, ContactLog: {}]}
  - {name: B, components: [BoxCollider: {}, ContactLog: {}]}
)");
  // Lets the contact settle first, so that what follows starts from a pair already in touch.
  Steps(2);
  Collider& a = *engine_->Find("A")->Get<Collider>();
  // Off and on again with no step in between. The physics never sees the collider disabled during
  // a step, yet the old contact must end and a new one begin.
  a.set_enabled(false);
  a.set_enabled(true);
  journal.clear();
  Steps(1);
  // Two exits, two enters and two stays, in that order. Within each pair the order of the sides is
  // left open, which is why each slice is compared unordered.
  ASSERT_EQ(journal.size(), 6u);
  auto slice = [&](int from) {
    return std::vector<std::string>(&journal[from], &journal[from + 2]);
  };
  EXPECT_THAT(slice(0), ::testing::UnorderedElementsAre("A exit B", "B exit A"));
  EXPECT_THAT(slice(2), ::testing::UnorderedElementsAre("A enter B", "B enter A"));
  EXPECT_THAT(slice(4), ::testing::UnorderedElementsAre("A stay B", "B stay A"));
  // Unlike the disabled collider above, the whole object is hidden when the exit is reported, so
  // just the side that is still active gets it.
  a.object().SetActive(false);
  journal.clear();
  Steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"B exit A"})) << "a hidden object hears nothing";
  a.object().SetActive(true);
  journal.clear();
  Steps(1);
  EXPECT_EQ(Count("A enter B"), 1);
}

TEST_F(ContactTest, DisablingInAHandlerDropsTheRestOfThatStep) {
  Load(R"(
  - {name: Tool, components: [BoxCollider: {}, ContactLog: {}]}
  - {name: First, components: [BoxCollider: {}, ContactLog: {}]}
  - {name: Second, components: [BoxCollider: {}, ContactLog: {}]}
)");
  ContactLog& tool = Log("Tool");
  // Switches Tool's collider off during its first enter, while First has yet to be told of the
  // same contact and the contact with Second is still to come. Both must then be dropped, along
  // with the stay of this step.
  tool.on_enter = [&](Collider&) {
    tool.object().Get<Collider>()->set_enabled(false);
    tool.on_enter = nullptr;
  };
  Steps(1);
  EXPECT_EQ(Count("Tool enter First"), 1);
  EXPECT_EQ(Count("First enter Tool"), 0);
  EXPECT_EQ(Count("Tool enter Second"), 0);
  EXPECT_EQ(Count("Tool stay First"), 0);
  EXPECT_EQ(Count("First enter Second"), 1) << "other contacts go on";
  journal.clear();
  Steps(1);
  // Tool was told it entered First, so it gets the matching exit. First never heard of the enter
  // and gets none, and the contact between Tool and Second was never reported at all. First and
  // Second still overlap and go on with their stays.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Tool exit First", "First stay Second", "Second stay First"}))
      << "only a side told of the enter hears of the exit";
}

TEST_F(ContactTest, HandlersMayReparentAndDestroy) {
  Load(R"(
  - {name: Tool, components: [BoxCollider: {}, ContactLog: {}]}
  - {name: Target, components: [BoxCollider: {}, ContactLog: {}]}
  - {name: Crumb, components: [CircleCollider: {}, ContactLog: {}]}
  - {name: Dust, components: [CircleCollider: {}, ContactLog: {}]}
)");
  ContactLog& tool = Log("Tool");
  // Three ways to upset the report while it is being delivered: changing the tree, destroying the
  // other side at once, and destroying it at the end of the frame. Crumb is gone as soon as the
  // call returns, so `other` must not be used after it.
  tool.on_enter = [&](Collider& other) {
    if (other.object().name() == "Target") tool.object().SetParent(&other.object());
    if (other.object().name() == "Crumb") engine_->DestroyImmediate(other.object());
    if (other.object().name() == "Dust") engine_->Destroy(other.object());
  };
  Steps(1);
  EXPECT_EQ(Count("Crumb enter Tool"), 0) << "destroyed before its side was told";
  EXPECT_EQ(Count("Tool stay Crumb"), 0);
  EXPECT_EQ(Count("Target enter Tool"), 1) << "re-parenting keeps the contact";
  journal.clear();
  // One stay for each step: had re-parenting broken the contact, an exit and a new enter would
  // appear or a stay would be missing.
  Steps(3);
  EXPECT_EQ(Count("Tool stay Target"), 3);
  EXPECT_EQ(Count("Tool exit Crumb"), 0);
  EXPECT_EQ(Count("Tool exit Dust"), 0) << "gone at the end of its frame";
  EXPECT_EQ(engine_->Find("Dust"), nullptr);
}

TEST_F(ContactTest, FallingBodyLandsOnASolidFloorAndComesToRest) {
  Load(R"(
  - name: Item
    position: [0, 4]
    components: [Rigidbody: {}, BoxCollider: {trigger: false}, ContactLog: {}]
  - name: Floor
    components: [BoxCollider: {trigger: false, size: [10, 1]}, ContactLog: {}]
)");
  // 100 steps are 2 s, time to fall the 3 units and settle. The item's half height of 0.5 on the
  // floor's top at 0.5 puts its centre at 1.
  Steps(100);
  Object& item = *engine_->Find("Item");
  EXPECT_NEAR(item.position().y, 1.f, 0.03f) << "resting on the floor's top at 0.5";
  EXPECT_NEAR(item.Get<Rigidbody>()->velocity().y, 0.f, 0.05f);
  // A single hit although the item goes on lying there: resting contact must not be reported as a
  // new collision.
  EXPECT_EQ(Count("Item hit Floor"), 1);
  EXPECT_EQ(Count("Floor hit Item"), 1);
  EXPECT_NEAR(Log("Item").last_normal.y, 1.f, 1e-3f) << "out of the floor, towards the item";
  EXPECT_NEAR(Log("Floor").last_normal.y, -1.f, 1e-3f);
}

TEST_F(ContactTest, KinematicBucketMovedByCodeCatchesAndDestroysAFallingItem) {
  Load(R"(
  - name: Item
    position: [1, 3]
    components: [Rigidbody: {}, CircleCollider: {trigger: false, radius: 0.3}]
  - name: Bucket
    position: [-2, 0]
    components:
      - Rigidbody: {type: kinematic}
      - BoxCollider: {trigger: false, size: [1.5, 0.5]}
      - Mover: {velocity: [4, 0]}
      - ContactLog: {}
)");
  Object& bucket = *engine_->Find("Bucket");
  // Destroys the item from inside the collision report, with Destroy and not DestroyImmediate, so
  // the object stays valid until the report is finished.
  Log("Bucket").on_hit = [&](const Collision& c) { engine_->Destroy(c.object()); };
  // The item falls past the bucket's rim after 0.7 s, when the bucket has come under it.
  for (int i = 0; i < 90 && engine_->Find("Item"); ++i) {
    // From -2 at 4 units per second, the bucket reaches x = 1 after 0.75 s. At 0.7 s its centre is
    // at 0.8 and its 1.5 units of width cover 0.05 to 1.55, so the item at x = 1 comes down on it.
    if (bucket.position().x >= 1) bucket.Get<Mover>()->velocity = {0, 0};
    engine_->Step(1.f / 60);
  }
  EXPECT_EQ(Count("Bucket hit Item"), 1);
  EXPECT_EQ(engine_->Find("Item"), nullptr);
  EXPECT_NEAR(bucket.position().y, 0.f, 1e-4f) << "a kinematic body is not pushed";
}

TEST_F(ContactTest, BodyDrivenIntoAnEdgeWallStopsAtIt) {
  Load(R"(
  - name: Pill
    components:
      - Rigidbody: {gravityScale: 0}
      - CircleCollider: {trigger: false, radius: 0.25}
      - ContactLog: {}
  - name: Pipe
    components: [EdgeCollider: {trigger: false, points: [[1, -3], [1, 3]]}]
)");
  Rigidbody& pill = *engine_->Find("Pill")->Get<Rigidbody>();
  for (int i = 0; i < 60; ++i) {
    // Set anew before every step because the wall takes the speed away. Unhindered, 60 steps at 3
    // units per second would carry the pill 3.6 units; it has to stop at 0.75, the wall's x = 1
    // less its radius of 0.25. Being pushed against the wall all the while still counts as one
    // hit.
    pill.set_velocity({3, 0});
    Steps(1);
  }
  EXPECT_NEAR(pill.object().position().x, 0.75f, 0.03f);
  EXPECT_EQ(Count("Pill hit Pipe"), 1);
  // Five steps back at 3 units per second are 0.3 units, enough of a gap for the contact to end.
  pill.set_velocity({-3, 0});
  Steps(5);
  EXPECT_EQ(Count("Pill parted Pipe"), 1);
}

}  // namespace
}  // namespace sw
