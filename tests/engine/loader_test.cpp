// Scene files: faults are reported with file and line, prefabs take overrides.

#include <gmock/gmock.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace sw {
namespace {

// Loads scenes and prefabs written as YAML text and checks both the faults reported and the values
// that arrive. Part offers one field of each kind the tests need: a required number, a fixed-size
// array, a string, a single reference and a list of references. The fault tests go through
// LoaderTest::FaultOf, which turns a DataError into its text; the others start an engine and read
// the Part components of the objects it built.
class Part : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("size", size);
    fields.Optional("target", target);
    fields.Optional("corners", corners);
    fields.Optional("label", label);
    fields.Optional("targets", targets);
  }
  float size = 0;
  Ref<Object> target;
  // The array's fixed size becomes a rule for the data: a list with one corner is a fault.
  std::array<Vec2, 2> corners{};
  std::string label;
  std::vector<Ref<Object>> targets;
};

class LoaderTest : public testing::EngineTest {
 protected:
  // Loading happens inside Start, so the error surfaces here. The fallback text contains none of
  // the expected messages, so a scene that loads by mistake fails the match readably.
  std::string FaultOf(const std::string& scene) {
    try {
      Start({{"Main", scene}}, [](Registry& r) { r.Add<Part>("Part"); });
    } catch (const DataError& e) {
      return e.what();
    }
    return "no fault";
  }
};

TEST_F(LoaderTest, FaultsNameFileLineAndWhatWasExpected) {
  const std::string head = "objects:\n  - name: A\n    components:\n";
  struct Case {
    std::string body, expected;
  } cases[] = {
      {"      - Nothing: {}\n", "scenes/Main.yaml:4: unknown component 'Nothing'"},
      {"      - Part: {size: 1, colour: 2}\n", "scenes/Main.yaml:4: unknown field 'colour'"},
      {"      - Part: {label: x}\n", "scenes/Main.yaml:4: missing required field 'size'"},
      {"      - Part: {size: big}\n", "scenes/Main.yaml:4: expected a number, found 'big'"},
      {"      - Part: {size: 1, target: B/C}\n", "scenes/Main.yaml:4: no object 'B/C'"},
      {"      - Part: {size: 1, corners: [[0, 0]]}\n", "scenes/Main.yaml:4: expected a list of 2"},
  };
  for (const Case& c : cases) EXPECT_THAT(FaultOf(head + c.body), ::testing::HasSubstr(c.expected));
  EXPECT_THAT(FaultOf("objects:\n  - name: A\n    colour: red\n"),
              ::testing::HasSubstr("scenes/Main.yaml:3: unknown object key 'colour'"));
  // Broken YAML must arrive as a DataError too; the line is left open here.
  EXPECT_THAT(FaultOf("objects: [\n"), ::testing::HasSubstr("scenes/Main.yaml:"));
}

TEST_F(LoaderTest, ComponentSwitchedOffInDataWaitsForCode) {
  // `enabled` is accepted beside the fields of Part although Describe does not list it.
  Engine& engine = Start(
      {{"Main", "objects:\n  - name: A\n    components: [Part: {size: 1, enabled: false}]\n"}},
      [](Registry& r) { r.Add<Part>("Part"); });
  engine.Step(0.02f);
  Part* part = engine.Find("A")->Get<Part>();
  EXPECT_FALSE(part->enabled());
  EXPECT_FALSE(part->started());
  // Start was held back, not skipped: it comes in the next frame after the component is switched
  // on.
  part->set_enabled(true);
  engine.Step(0.02f);
  EXPECT_TRUE(part->started());
}

TEST_F(LoaderTest, PrefabTakesOverridesAndKeepsItsOwnReferences) {
  Write("prefabs/panel.yaml", R"(
name: Panel
components: [Part: {size: 1, target: Button}]
children:
  - name: Button
    components: [Part: {size: 2, label: plain}]
)");
  // The override gives only `target`, so `size` keeps the prefab's 1. `set` reaches the child by
  // name and changes its label while its size stays 2.
  Engine& engine = Start({{"Main", R"(
objects:
  - name: Elsewhere
  - prefab: panel
    name: WellDone
    position: [3, 4]
    components: [Part: {target: Elsewhere}]
    set:
      Button:
        components: [Part: {label: big}]
)"}},
                         [](Registry& r) { r.Add<Part>("Part"); });
  Object* panel = engine.Find("WellDone");
  ASSERT_NE(panel, nullptr);
  // Two numbers are enough for a position; z stays 0.
  EXPECT_EQ(panel->local_position, Vec3(3, 4, 0));
  EXPECT_EQ(panel->Get<Part>()->size, 1);
  // The overriding path is looked up in the scene, where Elsewhere stands outside the panel.
  EXPECT_EQ(panel->Get<Part>()->target.get(), engine.Find("Elsewhere"));
  Part* button = panel->FindChild("Button")->Get<Part>();
  EXPECT_EQ(button->size, 2);
  EXPECT_EQ(button->label, "big");
}

// A longer list in the override replaces the prefab's whole; the prefab's own entries, still
// waiting to be resolved, must not be written into the storage the longer list moved away from
// (the sanitizer build sees that write; the others may crash later, or not at all).
TEST_F(LoaderTest, OverrideReplacesAListOfReferences) {
  Write("prefabs/tray.yaml", R"(
name: Tray
components: [Part: {size: 1, targets: [A]}]
children:
  - name: A
  - name: B
  - name: C
)");
  Engine& engine = Start({{"Main", R"(
objects:
  - prefab: tray
    components: [Part: {targets: [Tray/C, Tray/B, Tray/A, Tray/B]}]
)"}},
                         [](Registry& r) { r.Add<Part>("Part"); });
  Object* tray = engine.Find("Tray");
  ASSERT_NE(tray, nullptr);
  const auto& targets = tray->Get<Part>()->targets;
  ASSERT_EQ(targets.size(), 4u);
  // Order and the repeated B both have to survive; the prefab's single entry A must leave no
  // trace.
  const char* expected[] = {"C", "B", "A", "B"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(targets[i].get(), tray->FindChild(expected[i])) << i;
}

TEST_F(LoaderTest, PrefabCopiedInCodeResolvesInsideItself) {
  Write("prefabs/panel.yaml", R"(
name: Panel
components: [Part: {size: 1, target: Button}]
children: [{name: Button}]
)");
  Engine& engine = Start({{"Main", "objects: []\n"}}, [](Registry& r) { r.Add<Part>("Part"); });
  // Both copies have the same names, so a lookup across the whole scene could give the second
  // panel the first one's Button.
  Object& a = engine.InstantiatePrefab("panel");
  Object& b = engine.InstantiatePrefab("panel");
  EXPECT_EQ(a.Get<Part>()->target.get(), a.FindChild("Button"));
  EXPECT_EQ(b.Get<Part>()->target.get(), b.FindChild("Button"));
}

}  // namespace
}  // namespace sw
