// Transforms: y up, z depth only, zero and negative scales, re-parenting keeps the world pose.

#include <cmath>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace sw {
namespace {

// Checks how world and local poses are worked out from each other through a parent. Objects are
// created by code in an empty scene, and poses are read right after a change with no frame
// stepped, so they must follow at once.
class TransformTest : public testing::EngineTest {};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseAndAppends) {
  Engine& engine = Start({{"Main", "objects: []\n"}});
  Object& a = engine.Create("A");
  a.local_position = {2, 1, 0};
  a.local_rotation = {0, 0, 90};
  a.local_scale = {2, 2, 1};
  Object& b = engine.Create("B");
  b.local_position = {1, 1, 5};
  Object& first = engine.Create("First", &a);
  b.SetParent(&a);
  EXPECT_EQ(b.sibling_index(), 1);
  ExpectNear(b.position(), {1, 1, 5});
  EXPECT_NEAR(b.rotation().z, 0, 1e-4f);
  ExpectNear(b.lossy_scale(), {1, 1, 1});
  // The world offset from a is (-1, 0). Undoing the 90 degree turn gives (0, 1), and dividing by
  // the scale of 2 gives (0, 0.5).
  ExpectNear(b.local_position, {0, 0.5f, 5});
  (void)first;
}

TEST_F(TransformTest, ZeroAndMirroredScalesGiveNoNaN) {
  Engine& engine = Start({{"Main", "objects: []\n"}});
  Object& parent = engine.Create("P");
  parent.local_scale = {0, -1, 0};
  Object& child = engine.Create("C", &parent);
  child.local_position = {3, 2, 1};
  const Vec3 p = child.position();
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
  // Depth is added, not scaled: z stays 1 although the parent's z scale is 0.
  ExpectNear(p, {0, -2, 1});
  // The parent's x scale of 0 has no inverse, yet the local x must still be a number.
  child.set_position({5, 5, 0});
  EXPECT_FALSE(std::isnan(child.local_position.x));
  Object& other = engine.Create("O");
  other.SetParent(&parent);
  EXPECT_FALSE(std::isnan(other.local_scale.x) || std::isnan(other.local_position.y));
}

TEST_F(TransformTest, CanvasChildFollowsItsAnchor) {
  Engine& engine = Start({{"Main", "objects: []\n"}});
  Object& canvas = engine.Create("Canvas");
  canvas.EnsureRect().size_delta = {1280, 720};
  Object& corner = engine.Create("Pause", &canvas);
  RectLayout& rect = corner.EnsureRect();
  rect.anchor_min = rect.anchor_max = {1, 1};
  corner.local_position = {-50, -50, 0};
  ExpectNear(corner.position(), {590, 310, 0});
  // The anchor is half the canvas size from its centre: 640 - 50 = 590 before, 800 - 50 = 750 now.
  canvas.rect()->size_delta = {1600, 720};
  ExpectNear(corner.position(), {750, 310, 0});
}

}  // namespace
}  // namespace sw
