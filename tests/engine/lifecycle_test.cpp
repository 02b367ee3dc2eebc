// Life of objects and components: the order of their steps, search, destruction, scene loads.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine_fixture.h"

namespace sw {
namespace {

// Drives small YAML scenes through whole frames and compares what their objects went through.
// Recorder components append their steps to this journal, which is global because the engine
// creates the components itself and a test has no chance to hand them a place to write.
// LifecycleTest empties it before each test and registers Recorder before the first scene loads;
// the tests then step the engine and check the journal, or watch Ref values empty as objects go.
std::vector<std::string> journal;

/// Writes each step it gets into the journal, as "<step> <object>".
class Recorder : public Component {
 public:
  // Both fields are optional, so `Recorder: {}` loads. Method makes Hide reachable by its name
  // through SendMessage.
  void Describe(Fields& fields) override {
    fields.Optional("label", label);
    fields.Optional("other", other);
    fields.Method("Hide", &Recorder::Hide);
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  // Counted rather than noted, so the expected journals do not depend on how many frames a test
  // runs.
  void Update() override { ++updates; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Hide() { object().SetActive(false); }
  void Note(const std::string& step) { journal.push_back(step + " " + object().name()); }

  std::string label;
  Ref<Object> other;
  int updates = 0;
};

class LifecycleTest : public testing::EngineTest {
 protected:
  void SetUp() override { journal.clear(); }
  Engine& StartWith(const std::string& scene) {
    // "Main" is first in the list and so is loaded by Start; "Next" waits in the build list until
    // a test asks for it.
    return Start(
        {{"Main", scene}, {"Next", "objects:\n  - name: N\n    components: [Recorder: {}]\n"}},
        [](Registry& r) { r.Add<Recorder>("Recorder"); });
  }
};

// B refers to an inactive object in another tree, so loading has to resolve paths to hidden
// objects too.
constexpr const char* kTwoObjects = R"(
objects:
  - name: A
    components: [Recorder: {}]
    children:
      - name: Hidden
        active: false
        components: [Recorder: {}]
  - name: B
    components: [Recorder: {other: A/Hidden}]
)";

TEST_F(LifecycleTest, CreationThenEnableThenStartInTreeOrder) {
  Engine& engine = StartWith(kTwoObjects);
  engine.Step(0.016f);
  // Each phase passes over both objects before the next begins, and Hidden gets no step at all
  // while inactive.
  EXPECT_EQ(journal, (std::vector<std::string>{"awake A", "awake B", "enable A", "enable B",
                                               "start A", "start B"}));
}

TEST_F(LifecycleTest, HiddenObjectGetsItsStepsWhenFirstShownAndKeepsItsState) {
  Engine& engine = StartWith(kTwoObjects);
  engine.Step(0.016f);
  Object* hidden = engine.Find("A")->FindChild("Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(engine.Find("Hidden"), nullptr) << "search finds active objects only";
  journal.clear();
  hidden->SetActive(true);
  engine.Step(0.016f);
  // Changed between the two showings: if the component were built anew, the label would be lost
  // and a second awake and start would appear.
  hidden->Get<Recorder>()->label = "kept";
  hidden->SetActive(false);
  hidden->SetActive(true);
  engine.Step(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"awake Hidden", "enable Hidden", "start Hidden",
                                               "disable Hidden", "enable Hidden"}));
  EXPECT_EQ(hidden->Get<Recorder>()->label, "kept");
  EXPECT_EQ(engine.Find("B")->Get<Recorder>()->other.get(), hidden);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
  Engine& engine = StartWith(kTwoObjects);
  engine.Step(0.016f);
  Ref<Object> a = engine.Find("A");
  Ref<Recorder> recorder = a->Get<Recorder>();
  // Hidden is a child of A and goes with it, which is why B's reference must empty as well.
  engine.Destroy(*a);
  EXPECT_TRUE(a) << "still there until the frame ends";
  engine.Step(0.016f);
  EXPECT_FALSE(a);
  EXPECT_FALSE(recorder);
  EXPECT_FALSE(engine.Find("B")->Get<Recorder>()->other) << "a reference into it empties too";
}

TEST_F(LifecycleTest, SceneLoadAtEndOfFrameAndKeptRootsSurvive) {
  Engine& engine = StartWith(kTwoObjects);
  engine.Step(0.016f);
  Ref<Object> kept = engine.Find("B");
  engine.KeepOnLoad(*kept);
  // True means that the name was found in the build list, not that the scene has changed.
  EXPECT_TRUE(engine.LoadScene("Next"));
  EXPECT_NE(engine.Find("A"), nullptr) << "the change waits for the end of the frame";
  engine.Step(0.016f);
  EXPECT_EQ(engine.scene_name(), "Next");
  EXPECT_EQ(engine.Find("A"), nullptr);
  EXPECT_TRUE(kept);
  EXPECT_NE(engine.Find("N"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneNameKeepsTheCurrentScene) {
  Engine& engine = StartWith(kTwoObjects);
  // The count may already hold errors from earlier tests, so the difference is compared.
  const int errors = log::ErrorCount();
  EXPECT_FALSE(engine.LoadScene("Nowhere"));
  engine.Step(0.016f);
  EXPECT_EQ(engine.scene_name(), "Main");
  EXPECT_EQ(log::ErrorCount(), errors + 1);
}

TEST_F(LifecycleTest, CopiesPointIntoThemselves) {
  Engine& engine = StartWith(R"(
objects:
  - name: Template
    children:
      - name: Part
        components: [Recorder: {other: Template/Part}]
)");
  engine.Step(0.016f);
  Object& copy = engine.Instantiate(*engine.Find("Template"));
  Object* part = copy.FindChild("Part");
  // The path names the template's Part, but the copy's reference must lead to the copy's own.
  EXPECT_EQ(part->Get<Recorder>()->other.get(), part);
  engine.Step(0.016f);
  EXPECT_GT(part->Get<Recorder>()->updates, 0);
}

TEST_F(LifecycleTest, MessagesCallMethodsByName) {
  Engine& engine = StartWith(kTwoObjects);
  engine.Step(0.016f);
  Object* b = engine.Find("B");
  b->SendMessage("NoSuchMethod");
  // The unknown name sent just before must do no harm, or this call would not be reached.
  b->SendMessage("Hide");
  EXPECT_FALSE(b->active());
}

}  // namespace
}  // namespace sw
