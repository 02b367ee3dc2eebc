// The gesture hints: when the hand shows, where it goes, and what a hidden hint leaves behind.

#include "shell/hints.h"

#include "game_fixture.h"

namespace sw {
namespace {

// The three hints in this scene start inactive, and the tests switch one on with SetActive, run
// game time and read where its hand and ring stand. The hand and circle paths in the scene text
// tie a hint to its two child pictures. The fixture builds the game and scene anew before a test,
// and the moments checked count from SetActive(true), so the order of showing, running and hiding
// is what is under test.
constexpr const char* kHints = R"(
orientation: landscape
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [Camera: {}]
  - name: Holder
    scale: [2, 2, 1]
    children:
      - name: Drag
        active: false
        components:
          - DragHint: {hand: Holder/Drag/Hand, circle: Holder/Drag/Ring, handFrom: -1, handToRight: 2, handToLeft: -3}
        children:
          - name: Ring
            components: [SpriteRenderer: {sprite: shared/ui/hint_ring}]
          - name: Hand
            position: [0, 0.5]
            components: [SpriteRenderer: {sprite: shared/ui/hand_hint}]
  - name: Tap
    active: false
    components:
      - TapHintScript: {hand: Tap/Hand, circle: Tap/Ring}
    children:
      - name: Ring
        components: [SpriteRenderer: {sprite: shared/ui/hint_ring}]
      - name: Hand
        position: [0.3, 4]
        components: [SpriteRenderer: {sprite: shared/ui/hand_hint}]
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Stroke
        active: false
        components:
          - DragHintRect: {hand: Canvas/Stroke/Hand, circle: Canvas/Stroke/Ring}
        children:
          - name: Ring
            size: [80, 80]
            components: [Image: {sprite: shared/ui/hint_ring}]
          - name: Hand
            size: [288, 288]
            components: [Image: {sprite: shared/ui/hand_hint}]
)";

class HintsTest : public testing::GameTest {
 protected:
  void SetUp() override {
    MakeGame();
    LoadScene(kHints);
  }
  // Hidden parts too, by their path from a root.
  Object& Need(std::string_view path) {
    // Without a slash, substr(0, npos) yields the whole path, so "Tap" names a root itself, while
    // "Holder/Drag/Hand" looks for "Drag/Hand" under the root Holder.
    const auto slash = path.find('/');
    for (Object* root : engine().roots())
      if (root->name() == path.substr(0, slash))
        return slash == std::string_view::npos ? *root : *root->FindChild(path.substr(slash + 1));
    throw std::runtime_error("no " + std::string(path));
  }
};

TEST_F(HintsTest, ADragHintShownForLessThanASecondNeverShowsItsHand) {
  Object& hint = Need("Holder/Drag");
  hint.SetActive(true);
  Run(0.9f);
  hint.SetActive(false);
  // Runs well past the one-second mark, so a delayed show left pending by the hidden hint would
  // come to light here.
  Run(1.5f);
  // active_self is read because the parent is hidden: active() would be false whatever the hand's
  // own state.
  EXPECT_FALSE(Need("Holder/Drag/Hand").active_self());
  EXPECT_FALSE(Need("Holder/Drag/Ring").active_self());
}

TEST_F(HintsTest, ADragHintPressesAtWorldScaleFourTenthsThenSlidesWhateverItsParentsScale) {
  Object& hint = Need("Holder/Drag");
  Object& hand = Need("Holder/Drag/Hand");
  for (float parent_scale : {2.f, 0.5f}) {
    // With the parent at 2 the hand needs a local scale of 0.2 to measure 0.4 in the world, and at
    // 0.5 it needs 0.8.
    Need("Holder").local_scale = {parent_scale, parent_scale, 1};
    hint.SetActive(true);
    EXPECT_FALSE(hand.active_self());
    // No frame has run yet, so showing the hint must itself put the hand at handFrom.
    EXPECT_FLOAT_EQ(hand.local_position.x, -1);
    EXPECT_NEAR(hand.lossy_scale().x, 0.4f, 1e-5f) << parent_scale;
    Run(1.02f);  // the first gesture has begun
    EXPECT_TRUE(hand.active_self());
    Run(0.2f);  // pressed: its height kept a little taller, both shrunk by 1.3
    EXPECT_NEAR(hand.lossy_scale().x, 0.4f / 1.3f, 1e-3f) << parent_scale;
    EXPECT_NEAR(hand.lossy_scale().y, 0.4f * 1.085967f / 1.3f, 1e-3f) << parent_scale;
    Run(0.75f);  // 1.97 s: the slide to the left ended at 1.9 s
    // The scene names no direction, and the hand ends at handToLeft, not at handToRight.
    EXPECT_NEAR(hand.local_position.x, -3, 1e-3f);
    hint.SetActive(false);
    Run(0.5f);
  }
}

TEST_F(HintsTest, ACanvasDragSlidesFromEightAndAHalfToItsSide) {
  auto* stroke = Need("Canvas/Stroke").Get<DragHintRect>();
  Object& hand = Need("Canvas/Stroke/Hand");
  for (bool right_to_left : {true, false}) {
    stroke->isRightToLeft = right_to_left;
    Need("Canvas/Stroke").SetActive(true);
    Run(1.7f);  // half way through the slide (within a frame's travel)
    // Midpoints from the start at 8.5: (8.5 - 80) / 2 = -35.75 and (8.5 + 88.5) / 2 = 48.5.
    EXPECT_NEAR(hand.local_position.x, right_to_left ? -35.75f : 48.5f, 4.f);
    Run(0.25f);
    EXPECT_NEAR(hand.local_position.x, right_to_left ? -80 : 88.5f, 1e-3f);
    EXPECT_NEAR(hand.local_scale.x, 0.35f, 1e-4f);
    Need("Canvas/Stroke").SetActive(false);
    Run(0.5f);
  }
}

TEST_F(HintsTest, ATapHintRisesAndPressesAndHidingItPutsTheHandBackAtOnce) {
  Object& hint = Need("Tap");
  Object& hand = Need("Tap/Hand");
  Object& ring = Need("Tap/Ring");
  hint.SetActive(true);
  // The hint sets its own starting height, replacing the 4 in the scene, but keeps the hand's x of
  // 0.3.
  EXPECT_FLOAT_EQ(hand.local_position.y, -2);
  EXPECT_FLOAT_EQ(hand.local_position.x, 0.3f);
  Run(1.25f);  // half way up
  EXPECT_NEAR(hand.local_position.y, -1.25f, 0.05f);
  Run(0.45f);  // 1.7 s: up and pressed; the ring has grown from 1.6 s
  EXPECT_NEAR(hand.local_position.y, -0.5f, 1e-4f);
  EXPECT_NEAR(hand.local_scale.x, 0.5f, 1e-4f);
  // The ring grows to 2.2 in 0.5 s, so 0.1 s after its start it measures about 0.44.
  EXPECT_NEAR(ring.local_scale.x, 2.2f * 0.1f / 0.5f, 0.05f);
  hint.SetActive(false);
  // No frame runs after hiding, so the reset has to happen within SetActive(false).
  EXPECT_FLOAT_EQ(hand.local_position.y, -2);
  EXPECT_FLOAT_EQ(hand.local_scale.x, 0.65f);
  EXPECT_FLOAT_EQ(ring.local_scale.x, 0);
  EXPECT_FALSE(hand.active_self());
  EXPECT_FALSE(ring.active_self());
}

}  // namespace
}  // namespace sw
