#pragma once
// Colliders: the shapes that take presses on sprites and meet each other in contacts.
//
// A collider moves with the nearest body on its object or above it (see rigidbody.h); without
// one it stays wherever its object is put, by code, tweens or a parent. Sprites meet sprites and
// canvas parts meet canvas parts, each in the space of its object's transform.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace sw {

class Rigidbody;

/// A collider's outline placed in some space: a convex polygon, a circle or a chain of segments.
struct ColliderShape {
  enum class Kind { kPolygon, kCircle, kChain };
  Kind kind = Kind::kPolygon;
  /// Corners of the polygon, or the points of the chain in order.
  std::vector<Vec2> points;
  Vec2 center{0, 0};
  /// The circle's radius, or the chain's thickness on either side.
  float radius = 0;

  static ColliderShape Polygon(std::vector<Vec2> corners);
  static ColliderShape Circle(Vec2 center, float radius);
  static ColliderShape Chain(std::vector<Vec2> points, float radius);

  /// Flattened to nothing (a zero scale): such a shape takes no part in contacts.
  bool empty() const;
  bool Contains(Vec2 point) const;
  /// The bounding box (for a quick test before the exact one).
  Rect Bounds() const;
};

class Collider : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The outline, from the object's local units through `to`.
  virtual ColliderShape Shape(const Affine& to) const = 0;
  ColliderShape WorldShape() const { return Shape(object().local_to_world()); }
  /// Whether a point of the object's space lies inside, following scale, rotation and mirroring.
  bool OverlapPoint(Vec2 world) const { return WorldShape().Contains(world); }

  /// The enabled body on this object or the nearest ancestor that has one; nullptr when none.
  Rigidbody* attached_body() const;
  /// Canvas parts meet only canvas parts; sprites only sprites.
  bool on_canvas() const { return object().rect() != nullptr; }
  /// Changes each time the collider is enabled, so a contact that outlives a disable is a new one.
  std::uint64_t contact_id() const { return contact_id_; }

  /// A trigger only reports contacts; a solid collider also stops bodies.
  bool is_trigger = true;
  Vec2 offset{0, 0};
  float friction = 0.4f;
  /// 0 stops dead, 1 bounces back at full speed.
  float bounciness = 0;

 private:
  std::uint64_t contact_id_ = 0;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  ColliderShape Shape(const Affine& to) const override;
  Vec2 size{1, 1};
};

class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  /// The radius follows the larger of the two scales.
  ColliderShape Shape(const Affine& to) const override;
  float radius = 0.5f;
};

/// A convex outline of 3 to 8 corners, given in data in order around it.
struct ConvexOutline {
  std::vector<Vec2> points;
};

class PolygonCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  ColliderShape Shape(const Affine& to) const override;
  ConvexOutline outline;
};

/// A line of segments with no inside of its own: walls, floors, the sides of a pipe.
class EdgeCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  ColliderShape Shape(const Affine& to) const override;
  std::vector<Vec2> points;
  /// Joins the last point back to the first.
  bool closed = false;
  /// Thickness on either side of the line.
  float radius = 0;
};

/// What a solid contact reports to each side: the other collider, where and how they touch.
struct Collision {
  /// The other side's collider and its body (nullptr when it has none).
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  /// This side's own collider.
  Collider* own_collider = nullptr;
  /// Points out of the other collider, towards this side.
  Vec2 normal{0, 0};
  std::array<Vec2, 2> points{};
  int point_count = 0;
  /// This side's velocity less the other's.
  Vec2 relative_velocity{0, 0};

  Object& object() const { return collider->object(); }
};

namespace data {
void ReadConvexOutline(const DataNode& node, ConvexOutline& outline, LoadContext& context);
}  // namespace data

template <>
struct FieldCodec<ConvexOutline> {
  static void Read(const DataNode& node, ConvexOutline& value, LoadContext& c) {
    data::ReadConvexOutline(node, value, c);
  }
  static void Remap(ConvexOutline&, const RefRemap&) {}
};

/// The convex hull of `points`, counter-clockwise, with points closer than `weld` merged.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points, float weld = 0);

}  // namespace sw
