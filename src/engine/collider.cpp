/*
 * Turns collider settings into placed outlines and answers geometric questions about them. Each
 * collider's Shape maps its local points through a transform into a polygon, circle or chain,
 * which can then be tested for emptiness, bounds or a point inside. Enabling a collider gives it a
 * fresh contact id and registers it with the physics; disabling removes it. Polygon corners read
 * from data are checked against their convex hull.
 */
#include "engine/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/rigidbody.h"

namespace sw {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// `t` is the nearest point's place along the segment, held to its ends. For p (5, 3) and a segment
// from (0, 0) to (4, 0), 20 / 16 = 1.25 becomes 1, so the distance is measured from (4, 0). A
// segment of no length uses `a`.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  const float t =
      length2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.f, 1.f) : 0.f;
  const Vec2 d = p - (a + ab * t);
  return std::hypot(d.x, d.y);
}

// Shoelace sum, positive for counter-clockwise corners and negative for clockwise ones, so callers
// that want a size take the absolute value.
float SignedArea(const std::vector<Vec2>& points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    twice += Cross(points[i], points[(i + 1) % points.size()]);
  return twice * 0.5f;
}

// The offset is in local units: it is added before the transform, so it turns and scales with the
// object.
std::vector<Vec2> Transformed(const std::vector<Vec2>& points, Vec2 offset, const Affine& to) {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(to.Apply(p + offset));
  return out;
}

// Circles and line thickness follow the larger of the two scales.
float LargerScale(const Affine& to) {
  return std::max(std::hypot(to.a, to.b), std::hypot(to.c, to.d));
}

// Incremented before use, so the first id is 1 and 0 stays with colliders that were never enabled.
std::uint64_t next_contact_id = 0;

}  // namespace

// ---- shapes ----

ColliderShape ColliderShape::Polygon(std::vector<Vec2> corners) {
  ColliderShape shape;
  shape.points = std::move(corners);
  return shape;
}

ColliderShape ColliderShape::Circle(Vec2 center, float radius) {
  ColliderShape shape;
  shape.kind = Kind::kCircle;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

ColliderShape ColliderShape::Chain(std::vector<Vec2> points, float radius) {
  ColliderShape shape;
  shape.kind = Kind::kChain;
  shape.points = std::move(points);
  shape.radius = radius;
  return shape;
}

Rect ColliderShape::Bounds() const {
  if (kind == Kind::kCircle) return {center - Vec2{radius, radius}, Vec2{radius, radius} * 2.f};
  if (points.empty()) return {};
  Vec2 low = points.front(), high = points.front();
  for (Vec2 p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // The thickness widens the box on all sides: a chain from (0, 0) to (4, 0) with radius 0.5 gives
  // the corner (-0.5, -0.5) and the size (5, 1). A polygon made by Polygon has radius 0 and gets
  // no padding.
  const Vec2 pad{radius, radius};
  return {low - pad, high - low + pad * 2.f};
}

// The comparisons are written as negations so that a NaN size also counts as empty.
bool ColliderShape::empty() const {
  switch (kind) {
    case Kind::kCircle:
      return !(radius > 0) || !std::isfinite(radius);
    case Kind::kChain: {
      const Rect box = Bounds();
      return points.size() < 2 || !(box.size.x > 0 || box.size.y > 0);
    }
    case Kind::kPolygon: {
      if (points.size() < 3) return true;
      const Rect box = Bounds();
      // Scaling by the extent squared makes the test independent of size: a strip 10 long has the
      // limit 0.0001 in area, which is a height of 0.00001.
      const float extent = std::max(box.size.x, box.size.y);
      // Thinner than a millionth of its length: a flattened shape.
      return !(std::abs(SignedArea(points)) > 1e-6f * extent * extent);
    }
  }
  return true;
}

bool ColliderShape::Contains(Vec2 p) const {
  // Needed for flattened polygons: a point in line with all their edges is on neither side of any,
  // and would pass the test below even far beyond the corners.
  if (empty()) return false;
  switch (kind) {
    case Kind::kCircle: {
      const Vec2 d = p - center;
      return d.x * d.x + d.y * d.y <= radius * radius;
    }
    case Kind::kChain:
      for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (DistanceToSegment(p, points[i], points[i + 1]) <= radius) return true;
      return false;
    case Kind::kPolygon: {
      // Inside a convex outline, the point is on the same side of every edge (either winding).
      bool left = false, right = false;
      for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // A point exactly on an edge gives 0 and sets neither flag, so the border counts as
        // inside.
        const float side = Cross(b - a, p - a);
        left |= side > 0;
        right |= side < 0;
      }
      return !(left && right);
    }
  }
  return false;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points, float weld) {
  std::sort(points.begin(), points.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> unique;
  // Compares with every point kept, not just the last, since close points need not be neighbours
  // in the sorted order. With `weld` 0 only exact duplicates go.
  for (Vec2 p : points) {
    const bool close = std::any_of(unique.begin(), unique.end(), [&](Vec2 q) {
      return std::abs(p.x - q.x) <= weld && std::abs(p.y - q.y) <= weld;
    });
    if (!close) unique.push_back(p);
  }
  if (unique.size() < 3) return unique;
  // Monotone chain: the lower hull left to right, then the upper hull back.
  std::vector<Vec2> hull(unique.size() * 2);
  std::size_t k = 0;
  // Drops earlier points until the last turn is strictly to the left, which also removes points in
  // the middle of a straight side. From (0, 0), (1, 0), (1, 1), (2, 0) the lower pass keeps (0, 0)
  // and (2, 0), and the upper pass adds (1, 1).
  auto add = [&](Vec2 p, std::size_t floor) {
    while (k >= floor && Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0) --k;
    hull[k++] = p;
  };
  for (Vec2 p : unique) add(p, 2);
  // The upper pass may not remove the end of the lower hull, so its floor lies one above the
  // current count.
  const std::size_t lower = k + 1;
  for (std::size_t i = unique.size() - 1; i-- > 0;) add(unique[i], lower);
  hull.resize(k - 1);  // the last point is the first again
  return hull;
}

// ---- colliders ----

void Collider::Describe(Fields& fields) {
  fields.Optional("trigger", is_trigger);
  fields.Optional("offset", offset);
  fields.Optional("friction", friction);
  fields.Optional("bounciness", bounciness);
}

void Collider::OnEnable() {
  contact_id_ = ++next_contact_id;
  engine().physics().Add(*this);
}

void Collider::OnDisable() { engine().physics().Remove(*this); }

// A disabled body does not end the search; the walk goes on to the parents.
Rigidbody* Collider::attached_body() const {
  for (Object* o = &object(); o; o = o->parent())
    if (auto* body = o->Get<Rigidbody>(); body && body->active_and_enabled()) return body;
  return nullptr;
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("size", size);
}

ColliderShape BoxCollider::Shape(const Affine& to) const {
  // Absolute sizes keep the corners in the same order when a size is negative.
  const Vec2 h{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  return ColliderShape::Polygon(
      Transformed({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, offset, to));
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("radius", radius);
}

ColliderShape CircleCollider::Shape(const Affine& to) const {
  return ColliderShape::Circle(to.Apply(offset), radius * LargerScale(to));
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Required("points", outline);
}

ColliderShape PolygonCollider::Shape(const Affine& to) const {
  return ColliderShape::Polygon(Transformed(outline.points, offset, to));
}

void EdgeCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Required("points", points);
  fields.Optional("closed", closed);
  fields.Optional("radius", radius);
}

ColliderShape EdgeCollider::Shape(const Affine& to) const {
  std::vector<Vec2> line = Transformed(points, offset, to);
  // With two points, closing would only repeat the same segment.
  if (closed && line.size() > 2) line.push_back(line.front());
  return ColliderShape::Chain(std::move(line), radius * LargerScale(to));
}

namespace data {

void ReadConvexOutline(const DataNode& node, ConvexOutline& outline, LoadContext& context) {
  FieldCodec<std::vector<Vec2>>::Read(node, outline.points, context);
  if (outline.points.size() < 3 || outline.points.size() > 8)
    node.Fail("expected 3 to 8 corners [x, y]");
  // A corner that is repeated, inside the hull or in line with its neighbours is missing from the
  // hull, so the counts differ.
  if (ConvexHull(outline.points).size() != outline.points.size())
    node.Fail("the corners do not make a convex outline");
}

}  // namespace data
}  // namespace sw
