/*
 * Steps a Box2D world in time with the engine's objects and tells components which colliders met,
 * stayed together or parted. Each step copies poses, velocities and forces into Box2D, rebuilds
 * the fixtures that changed, simulates, and copies the results back. Solid contacts are then read
 * from Box2D, while trigger contacts come from a separate search over world shapes, because
 * triggers get no fixtures. Both kinds go into one list, which is matched against the previous
 * step's list to decide on enter, stay and exit. The order matters: bodies must exist before
 * fixtures are attached, and new poses must be written back before the trigger search reads them.
 */
#include "engine/physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/rigidbody.h"

namespace sw {
namespace {

// Objects hold angles in degrees and Box2D in radians: multiply on the way in, divide on the way
// out.
constexpr float kRadians = 3.14159265358979f / 180.f;
constexpr float kTwoPi = 6.28318530717959f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// Where a body stands: its object's world position and angle, without scale.
Affine BodyFrame(const Object& object) {
  const Vec3 p = object.position();
  const float angle = object.rotation().z * kRadians;
  const float c = std::cos(angle), s = std::sin(angle);
  // A Box2D body has no scale, so SyncFixtures multiplies by the inverse of this frame and the
  // scale ends up in the fixture's shape instead.
  return {c, s, -s, c, {p.x, p.y}};
}

// The tolerance grows with `a`: 1e-5 around 0, about 0.01 at 1000. A NaN on either side gives
// false, so callers treat it as a change.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-5f * (1 + std::abs(a)); }
bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

// Unlike ==, this tells 0 from -0 and finds a NaN equal to the same NaN.
bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

/// Exactly the same shape, to the bit: the exact test gives the same answer for it.
bool SameBits(const ColliderShape& a, const ColliderShape& b) {
  return a.kind == b.kind && SameBits(a.center, b.center) && SameBits(a.radius, b.radius) &&
         std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                    [](Vec2 p, Vec2 q) { return SameBits(p, q); });
}

// Equal within rounding. A collider riding on a moving body is brought back into the body's frame
// each step, which shifts its numbers slightly; an exact test would rebuild its fixtures over and
// over.
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
  if (a.kind != b.kind || a.points.size() != b.points.size() || !Near(a.center, b.center) ||
      !Near(a.radius, b.radius))
    return false;
  for (std::size_t i = 0; i < a.points.size(); ++i)
    if (!Near(a.points[i], b.points[i])) return false;
  return true;
}

// Sprites and canvas parts live in different spaces and never touch.
b2Filter FilterFor(bool on_canvas) {
  b2Filter filter;
  // Box2D lets two fixtures meet only if each one's mask holds the other's category. With the same
  // single bit in both, 1 meets 1 and 2 meets 2, but 1 & 2 is 0.
  filter.categoryBits = on_canvas ? 2 : 1;
  filter.maskBits = filter.categoryBits;
  return filter;
}

// Boxes that merely share an edge count as overlapping, so the exact test gets to decide.
bool BoxesOverlap(const Rect& a, const Rect& b) {
  return a.min.x <= b.max().x && b.min.x <= a.max().x && a.min.y <= b.max().y &&
         b.min.y <= a.max().y;
}

/// A shape as convex pieces for the distance test: the polygon, the circle, or each segment.
struct Pieces {
  std::vector<b2Vec2> vertices;
  // Neighbouring segments of a chain share a vertex: four points give the ranges (0,2), (1,2) and
  // (2,2).
  std::vector<std::pair<int, int>> ranges;  // first vertex, count
  float radius = 0;

  explicit Pieces(const ColliderShape& shape) {
    if (shape.kind == ColliderShape::Kind::kCircle) {
      vertices = {ToB2(shape.center)};
      ranges = {{0, 1}};
      radius = shape.radius;
      return;
    }
    for (Vec2 p : shape.points) vertices.push_back(ToB2(p));
    radius = shape.radius;
    if (shape.kind == ColliderShape::Kind::kPolygon) {
      ranges = {{0, static_cast<int>(vertices.size())}};
    } else {
      for (int i = 0; i + 1 < static_cast<int>(vertices.size()); ++i) ranges.emplace_back(i, 2);
    }
  }

  // True as soon as one piece of this shape touches one piece of the other. The vertices are
  // already in a common space, hence the identity transforms.
  bool Touches(const Pieces& other) const {
    b2DistanceInput input;
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    for (auto [first, count] : ranges)
      for (auto [other_first, other_count] : other.ranges) {
        // A proxy keeps a pointer to the vertices, not a copy, so both Pieces must outlive the
        // query.
        input.proxyA.Set(&vertices[first], count, radius);
        input.proxyB.Set(&other.vertices[other_first], other_count, other.radius);
        // b2Distance reads the cache as a starting guess, so it must be zeroed for each new pair
        // of pieces.
        b2SimplexCache cache{};
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // With useRadii the distance is what remains after both radii are taken off, so touching
        // shapes give about zero; the small margin absorbs rounding.
        if (output.distance < 10.f * b2_epsilon) return true;
      }
    return false;
  }
};

// EventOf adds these values to the enter handler's number, so their order must match the order of
// the handlers.
enum class Phase { kEnter, kStay, kExit };

}  // namespace

struct Physics::World {
  struct BodyEntry {
    Ref<Rigidbody> body;
    // Compared but never dereferenced: it still finds the entry once the object is freed and
    // `body` has become null.
    const Rigidbody* key;
    b2Body* b2 = nullptr;
    // The pose this step gave the object; anything else means code moved it.
    Vec2 written_position{0, 0};
    float written_degrees = 0;
    // False until the first sync after the b2Body is created, which makes that sync place the body
    // directly instead of driving it.
    bool written = false;
  };
  struct ColliderEntry {
    Ref<Collider> collider;
    const Collider* key;
    b2Body* fixture_body = nullptr;
    // Can be empty while fixture_body is set, when BuildFixtures found nothing Box2D would accept;
    // SyncFixtures then tries again on the next step.
    std::vector<b2Fixture*> fixtures;
    ColliderShape built;  // in the frame of fixture_body
    bool built_on_canvas = false;
    float built_friction = 0, built_bounciness = 0;
    // The world shape the last contact search found, to tell when the exact tests of its
    // pairs can be taken from that search.
    ColliderShape searched;
    bool has_searched = false;
  };
  /// Two colliders touching in one step; a before b by contact id.
  struct Contact {
    bool trigger = true;
    Ref<Collider> a, b;
    Ref<Rigidbody> body_a, body_b;  // the bodies each collider reported to when found
    // Copied when the contact is found, so that StillOn can notice a collider whose id has changed
    // since.
    std::uint64_t id_a = 0, id_b = 0;
    Vec2 normal{0, 0};  // from a towards b
    std::array<Vec2, 2> points{};
    int point_count = 0;
    Vec2 velocity_a{0, 0}, velocity_b{0, 0};
    // Which sides were told of the enter: only they hear of the stay and the exit.
    bool told_a = false, told_b = false;
    // The trigger flag is part of the key: a pair that turns from solid to trigger ends its
    // collision and enters as a trigger.
    auto key() const { return std::make_tuple(trigger, id_a, id_b); }
  };
  // One collider's data for a single search, gathered once so that its pairs need not work it out
  // again. The raw pointers are good only within that search, during which no handlers run.
  struct Live {
    Collider* collider;
    const ColliderEntry* entry;
    bool moved;  // its shape differs from the last search's
    Rect bounds;
    Rigidbody* body;
    bool trigger;
    bool on_canvas;
    ColliderShape shape;
    std::optional<Pieces> pieces;  // built when a pair first needs the exact test

    const Pieces& Exact() {
      if (!pieces) pieces.emplace(shape);
      return *pieces;
    }
  };

  World() : b2(b2Vec2(0, -9.81f)) {
    b2.SetAllowSleeping(false);  // moved walls must wake what rests on them
    b2BodyDef def;
    // A default body is static and stands at the origin unrotated, so fixtures of colliders
    // without a body can be given in world coordinates.
    ground = b2.CreateBody(&def);
  }

  BodyEntry* Find(const Rigidbody* body) {
    // The ref is tested along with the address, so an entry whose body was freed is never
    // returned.
    for (auto& e : bodies)
      if (e->key == body && e->body) return e.get();
    return nullptr;
  }

  void DropFixtures(ColliderEntry& entry) {
    if (entry.fixture_body)
      for (b2Fixture* f : entry.fixtures) entry.fixture_body->DestroyFixture(f);
    entry.fixtures.clear();
    entry.fixture_body = nullptr;
  }

  void DestroyBody(BodyEntry& entry) {
    if (!entry.b2) return;
    // Box2D frees the fixtures with their body.
    for (auto& c : colliders)
      if (c->fixture_body == entry.b2) {
        c->fixtures.clear();
        c->fixture_body = nullptr;
      }
    b2.DestroyBody(entry.b2);
    entry.b2 = nullptr;
  }

  void RemoveBody(const Rigidbody* key) {
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& e) { return e->key == key; });
    if (it == bodies.end()) return;
    DestroyBody(**it);
    bodies.erase(it);
  }

  void RemoveCollider(const Collider* key) {
    auto it =
        std::find_if(colliders.begin(), colliders.end(), [&](auto& e) { return e->key == key; });
    if (it == colliders.end()) return;
    // Fixtures hold the entry's address as user data, so they must go before the entry does.
    DropFixtures(**it);
    colliders.erase(it);
  }

  /// Forgets what was freed without being disabled first.
  void Prune() {
    // The keys are collected first because RemoveBody erases from the very list being walked.
    std::vector<const Rigidbody*> dead_bodies;
    for (auto& e : bodies)
      if (!e->body) dead_bodies.push_back(e->key);
    for (auto* key : dead_bodies) RemoveBody(key);
    std::vector<const Collider*> dead_colliders;
    for (auto& e : colliders)
      if (!e->collider) dead_colliders.push_back(e->key);
    for (auto* key : dead_colliders) RemoveCollider(key);
  }

  static b2BodyType TypeOf(const Rigidbody& rb) {
    switch (rb.type) {
      case BodyType::kDynamic:
        return b2_dynamicBody;
      case BodyType::kKinematic:
        return b2_kinematicBody;
      case BodyType::kStatic:
        return b2_staticBody;
    }
    return b2_dynamicBody;
  }

  // Changing the type or fixed rotation makes Box2D work out the mass from the fixtures again, so
  // this must run before SyncFixtures sets the body's own mass.
  static void ApplySettings(b2Body& body, const Rigidbody& rb) {
    if (body.GetType() != TypeOf(rb)) body.SetType(TypeOf(rb));
    if (body.GetGravityScale() != rb.gravity_scale) body.SetGravityScale(rb.gravity_scale);
    if (body.GetLinearDamping() != rb.drag) body.SetLinearDamping(rb.drag);
    if (body.GetAngularDamping() != rb.angular_drag) body.SetAngularDamping(rb.angular_drag);
    if (body.IsFixedRotation() != rb.freeze_rotation) body.SetFixedRotation(rb.freeze_rotation);
  }

  // Brings each body's pose, settings and pending pushes into Box2D, creating the b2Body where
  // there is none. `seconds` must be above zero, since kinematic speeds are divided by it.
  void SyncBodiesIn(float seconds) {
    for (auto& e : bodies) {
      Rigidbody* rb = e->body.get();
      if (!rb) continue;
      const Object& object = rb->object();
      const Vec2 position{object.position().x, object.position().y};
      const float degrees = object.rotation().z;
      if (!e->b2) {
        b2BodyDef def;
        def.type = TypeOf(*rb);
        def.position = ToB2(position);
        def.angle = degrees * kRadians;
        def.linearVelocity = ToB2(rb->velocity_);  // kept while its object was hidden
        def.angularVelocity = rb->angular_velocity_ * kRadians;
        e->b2 = b2.CreateBody(&def);
        e->written = false;
      }
      b2Body& body = *e->b2;
      ApplySettings(body, *rb);
      // The first sync of a kinematic body takes the other branch and places it; only later moves
      // become velocities. For example, going from x = 2 to 2.5 in a step of 0.02 s gives a speed
      // of 25.
      if (rb->type == BodyType::kKinematic && e->written) {
        // Driven towards where its object now is, so that it pushes what it meets.
        const float turn = std::remainder(degrees * kRadians - body.GetAngle(), kTwoPi);
        body.SetLinearVelocity(ToB2((position - FromB2(body.GetPosition())) / seconds));
        body.SetAngularVelocity(turn / seconds);
      } else if (!e->written || !Near(position, e->written_position) ||
                 !Near(degrees, e->written_degrees)) {
        // Reached only for a new body or one that code has moved. Otherwise Box2D keeps its own
        // pose, which spares it the rounding of a trip through degrees.
        body.SetTransform(ToB2(position), degrees * kRadians);
      }
      e->written = true;
      e->written_position = position;
      e->written_degrees = degrees;
      if (rb->type != BodyType::kDynamic) continue;
      // A velocity set by code goes in before the impulse, so that the impulse adds to it rather
      // than being overwritten.
      if (rb->velocity_changed_) {
        body.SetLinearVelocity(ToB2(rb->velocity_));
        body.SetAngularVelocity(rb->angular_velocity_ * kRadians);
      }
      if (rb->impulse_ != Vec2{0, 0}) body.ApplyLinearImpulseToCenter(ToB2(rb->impulse_), true);
      if (rb->force_ != Vec2{0, 0}) body.ApplyForceToCenter(ToB2(rb->force_), true);
      // Cleared once handed over, so a force lasts one step and a steady push must be added again
      // before each step.
      rb->velocity_changed_ = false;
      rb->force_ = rb->impulse_ = {0, 0};
    }
  }

  // Records what is being built, then creates the fixtures, one per polygon or circle and one per
  // chain segment. Recording comes first so that the early returns leave the entry consistent. The
  // old fixtures must already have been dropped.
  void BuildFixtures(ColliderEntry& entry, b2Body* body, const ColliderShape& shape,
                     const Collider& collider) {
    entry.fixture_body = body;
    entry.built = shape;
    entry.built_on_canvas = collider.on_canvas();
    entry.built_friction = collider.friction;
    entry.built_bounciness = collider.bounciness;
    b2FixtureDef def;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    // Any equal density will do: it only spreads the mass over the shape, and SyncFixtures scales
    // the total to the body's mass.
    def.density = 1;
    def.filter = FilterFor(collider.on_canvas());
    // FindSolidContacts casts this back to the entry. The address stays good because entries are
    // held by unique_ptr, so growing the list does not move them.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
    auto add = [&](const b2Shape& s) {
      // CreateFixture copies the shape, so pointing at the caller's local is fine for the length
      // of the call.
      def.shape = &s;
      entry.fixtures.push_back(body->CreateFixture(&def));
    };
    switch (shape.kind) {
      case ColliderShape::Kind::kPolygon: {
        // Box2D rejects corners closer than half its slop and slivers without area.
        const std::vector<Vec2> hull = ConvexHull(shape.points, 0.5f * b2_linearSlop);
        // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, twice
        // its area. Corners in clockwise order would give a negative sum and fail the check below.
        float twice_area = 0;
        for (std::size_t i = 0; i < hull.size(); ++i) {
          const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
          twice_area += a.x * b.y - a.y * b.x;
        }
        if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || twice_area < 4 * b2_epsilon)
          return;
        std::vector<b2Vec2> corners(hull.size());
        std::transform(hull.begin(), hull.end(), corners.begin(), ToB2);
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int32>(corners.size()));
        add(polygon);
        return;
      }
      case ColliderShape::Kind::kCircle: {
        b2CircleShape circle;
        circle.m_p = ToB2(shape.center);
        circle.m_radius = shape.radius;
        add(circle);
        return;
      }
      case ColliderShape::Kind::kChain:
        for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
          const Vec2 d = shape.points[i + 1] - shape.points[i];
          // Segments too short for Box2D are left out; the gap this leaves is no wider than the
          // slop.
          if (std::hypot(d.x, d.y) <= b2_linearSlop) continue;
          b2EdgeShape edge;
          edge.SetTwoSided(ToB2(shape.points[i]), ToB2(shape.points[i + 1]));
          // Box2D's own skin radius is the least an edge gets, so a chain of zero thickness still
          // behaves as an ordinary edge.
          edge.m_radius = std::max(shape.radius, b2_polygonRadius);
          add(edge);
        }
        return;
    }
  }

  // Gives each enabled solid collider fixtures that match its present shape and surface, and
  // leaves alone those that already do. Triggers and disabled colliders lose theirs.
  void SyncFixtures() {
    for (auto& e : colliders) {
      Collider* c = e->collider.get();
      if (!c || c->is_trigger || !c->active_and_enabled()) {
        DropFixtures(*e);
        continue;
      }
      Rigidbody* rb = c->attached_body();
      BodyEntry* owner = rb ? Find(rb) : nullptr;
      // Without a body known to this world the collider hangs on the ground and acts as a fixed
      // wall.
      b2Body* body = owner && owner->b2 ? owner->b2 : ground;
      Affine to = c->object().local_to_world();
      // Turns the collider's world transform into one relative to its body: with the body at (3,
      // 0) unrotated and the collider's object at (5, 0), the fixture is centred on (2, 0).
      if (body != ground) to = BodyFrame(rb->object()).Inverse() * to;
      ColliderShape shape = c->Shape(to);
      if (shape.empty()) {
        DropFixtures(*e);
        continue;
      }
      // Destroying a fixture also ends its Box2D contacts, so a rebuild is done only when
      // something differs.
      if (e->fixture_body == body && !e->fixtures.empty() && SameShape(e->built, shape) &&
          e->built_on_canvas == c->on_canvas() && e->built_friction == c->friction &&
          e->built_bounciness == c->bounciness)
        continue;
      DropFixtures(*e);
      BuildFixtures(*e, body, shape, *c);
    }
    // This comes after the fixtures because creating or destroying one resets the mass from
    // density. The negated test also skips a NaN mass.
    for (auto& e : bodies) {
      Rigidbody* rb = e->body.get();
      if (!rb || !e->b2 || rb->type != BodyType::kDynamic || !(rb->mass > 0)) continue;
      b2MassData mass;
      e->b2->GetMassData(&mass);
      // For example, a 2 by 1 box at density 1 weighs 2; for a body of mass 10 both its mass and
      // its inertia are multiplied by 5.
      if (!(mass.mass > 0) || Near(mass.mass, rb->mass)) continue;
      // Keep the shape's spread of mass, at the body's own total.
      mass.I *= rb->mass / mass.mass;
      mass.mass = rb->mass;
      e->b2->SetMassData(&mass);
    }
  }

  // Velocities are copied for every body, but poses only for dynamic ones: the objects of the
  // others decide where they stand.
  void SyncBodiesOut() {
    for (auto& e : bodies) {
      Rigidbody* rb = e->body.get();
      if (!rb || !e->b2) continue;
      rb->velocity_ = FromB2(e->b2->GetLinearVelocity());
      rb->angular_velocity_ = e->b2->GetAngularVelocity() / kRadians;
      if (rb->type != BodyType::kDynamic) continue;
      Object& object = rb->object();
      const Vec2 p = FromB2(e->b2->GetPosition());
      // Box2D knows only the plane, so the object's z, and below its rotation about x and y, are
      // kept.
      object.set_position({p.x, p.y, object.position().z});
      if (!rb->freeze_rotation) {
        Vec3 r = object.rotation();
        r.z = e->b2->GetAngle() / kRadians;
        object.set_rotation(r);
      }
      // Read back from the object rather than from Box2D, so that rounding in the setters is not
      // taken for a move by code in the next step.
      e->written_position = {object.position().x, object.position().y};
      e->written_degrees = object.rotation().z;
    }
  }

  static Contact MakeContact(bool trigger, Collider& a, Collider& b, Rigidbody* body_a,
                             Rigidbody* body_b) {
    Contact contact;
    contact.trigger = trigger;
    contact.a = &a;
    contact.b = &b;
    contact.body_a = body_a;
    contact.body_b = body_b;
    contact.id_a = a.contact_id();
    contact.id_b = b.contact_id();
    return contact;
  }

  // Puts the lower id first, so a pair has one key whichever way round it was found. It must run
  // after the normal and velocities are filled in, since it turns them round too.
  static void Order(Contact& c) {
    if (c.id_a < c.id_b) return;
    std::swap(c.a, c.b);
    std::swap(c.body_a, c.body_b);
    std::swap(c.id_a, c.id_b);
    std::swap(c.velocity_a, c.velocity_b);
    c.normal = -c.normal;
  }

  // Also stores each shape as the last one searched, so it must run once per search: a second call
  // would report everything as unmoved.
  std::vector<Live> LiveColliders() {
    std::vector<Live> live;
    for (auto& e : colliders) {
      Collider* c = e->collider.get();
      if (!c || !c->active_and_enabled()) continue;
      ColliderShape shape = c->WorldShape();
      if (shape.empty()) continue;
      const Rect bounds = shape.Bounds();
      // A NaN would also break the ordering that the sort in SweepPairs relies on.
      if (std::isnan(bounds.min.x)) continue;  // overlaps nothing
      const bool moved = !e->has_searched || !SameBits(e->searched, shape);
      if (moved) {
        e->searched = shape;
        e->has_searched = true;
      }
      live.push_back({c, e.get(), moved, bounds, c->attached_body(), c->is_trigger, c->on_canvas(),
                      std::move(shape), std::nullopt});
    }
    return live;
  }

  /// Pairs (i < j) of live colliders whose boxes share some x, in order: a sweep along x
  /// finds them, then they are grouped by i and each group put in order.
  static std::vector<std::pair<std::size_t, std::size_t>> SweepPairs(
      const std::vector<Live>& live) {
    std::vector<std::size_t> order(live.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
      return live[i].bounds.min.x < live[j].bounds.min.x;
    });
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::vector<std::size_t> group_end(live.size() + 1, 0);
    // Boxes spanning x 4..6, 0..5 and 5..7 (indices 0, 1, 2) are visited as 1, 0, 2 and give the
    // pairs (0,1), (1,2), (0,2). Each walk stops at the first box that starts beyond the right
    // edge.
    for (std::size_t k = 0; k < order.size(); ++k) {
      const std::size_t i = order[k];
      const float right = live[i].bounds.max().x;
      for (std::size_t m = k + 1; m < order.size() && live[order[m]].bounds.min.x <= right; ++m) {
        found.emplace_back(std::min(i, order[m]), std::max(i, order[m]));
        ++group_end[found.back().first + 1];
      }
    }
    // Turns counts into offsets, so group i runs from group_end[i] to group_end[i + 1]. In the
    // example above the counts 0, 2, 1, 0 become 0, 2, 3, 3.
    std::partial_sum(group_end.begin(), group_end.end(), group_end.begin());
    std::vector<std::pair<std::size_t, std::size_t>> pairs(found.size());
    std::vector<std::size_t> next(group_end.begin(), group_end.end() - 1);
    for (const auto& pair : found) pairs[next[pair.first]++] = pair;
    // Sorting within groups makes the final order depend on the order of `live` alone, not on
    // where the colliders stand, so reports come in a steady order.
    for (std::size_t i = 0; i < live.size(); ++i)
      std::sort(pairs.begin() + static_cast<std::ptrdiff_t>(group_end[i]),
                pairs.begin() + static_cast<std::ptrdiff_t>(group_end[i + 1]));
    return pairs;
  }

  using EntryPair = std::pair<const ColliderEntry*, const ColliderEntry*>;
  using TouchList = std::vector<std::pair<EntryPair, bool>>;  // sorted by pair

  /// The exact test of two shapes; when neither has changed since the last search, that
  /// search's answer.
  bool Touching(Live& a, Live& b, TouchList& tested) const {
    // Ordered by address, so the pair has the same key whichever collider comes first.
    const EntryPair key = std::minmax(a.entry, b.entry);
    bool touches = false;
    const auto it = std::lower_bound(touched_.begin(), touched_.end(), key,
                                     [](const auto& e, const EntryPair& k) { return e.first < k; });
    // All three conditions are needed. A pair not tested last time has no answer to reuse, and a
    // new entry at a freed entry's address counts as moved.
    if (!a.moved && !b.moved && it != touched_.end() && it->first == key) {
      touches = it->second;
    } else {
      touches = a.Exact().Touches(b.Exact());
    }
    // Misses are stored as well as hits, so resting neighbours that do not touch are not tested
    // again either.
    tested.emplace_back(key, touches);
    return touches;
  }

  std::vector<Contact> FindTriggerContacts() {
    std::vector<Live> live = LiveColliders();
    std::vector<Contact> found;
    found.reserve(contacts.size());
    TouchList touching;
    touching.reserve(touched_.size());
    for (auto [i, j] : SweepPairs(live)) {
      Live& a = live[i];
      Live& b = live[j];
      // Two solid colliders are left to Box2D.
      if (!a.trigger && !b.trigger) continue;
      if (a.on_canvas != b.on_canvas) continue;
      // Parts of one body, or of one object without a body, never meet each other.
      if (a.body ? a.body == b.body : !b.body && &a.collider->object() == &b.collider->object())
        continue;
      // The sweep compared x only, so the cheap box test comes before the exact one.
      if (!BoxesOverlap(a.bounds, b.bounds) || !Touching(a, b, touching)) continue;
      Contact contact = MakeContact(true, *a.collider, *b.collider, a.body, b.body);
      Order(contact);
      found.push_back(std::move(contact));
    }
    // Touching searches the list by halves and so needs it sorted. It is replaced only after the
    // loop, which still reads the old answers.
    std::sort(touching.begin(), touching.end());
    touched_ = std::move(touching);
    return found;
  }

  void FindSolidContacts(std::vector<Contact>& found) {
    // A ball in the corner of a chain touches two segments, but gives one contact with the normal
    // and points of the segment listed first.
    std::set<std::tuple<bool, std::uint64_t, std::uint64_t>> seen;
    for (b2Contact* k = b2.GetContactList(); k; k = k->GetNext()) {
      // Box2D also lists pairs whose enlarged boxes overlap without the shapes touching.
      if (!k->IsTouching() || !k->IsEnabled()) continue;
      // Box2D keeps a fixture's user data as an integer; it holds the entry's address.
      auto* ea = reinterpret_cast<ColliderEntry*>(  // NOLINT(performance-no-int-to-ptr)
          k->GetFixtureA()->GetUserData().pointer);
      auto* eb = reinterpret_cast<ColliderEntry*>(  // NOLINT(performance-no-int-to-ptr)
          k->GetFixtureB()->GetUserData().pointer);
      Collider* a = ea->collider.get();
      Collider* b = eb->collider.get();
      if (!a || !b || a == b) continue;
      Contact contact = MakeContact(false, *a, *b, a->attached_body(), b->attached_body());
      b2WorldManifold manifold;
      k->GetWorldManifold(&manifold);
      // Box2D's normal points from fixture A to fixture B, as Contact expects; Order flips it if
      // the ids are the other way round.
      contact.normal = FromB2(manifold.normal);
      contact.point_count = k->GetManifold()->pointCount;
      for (int i = 0; i < contact.point_count; ++i) contact.points[i] = FromB2(manifold.points[i]);
      contact.velocity_a = FromB2(k->GetFixtureA()->GetBody()->GetLinearVelocity());
      contact.velocity_b = FromB2(k->GetFixtureB()->GetBody()->GetLinearVelocity());
      Order(contact);
      // A chain touches with one contact per segment: report the pair once.
      if (seen.insert(contact.key()).second) found.push_back(std::move(contact));
    }
  }

  // ---- reports ----

  static bool StillOn(const Contact& c, Phase phase) {
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    if (!a || !b) return false;
    // An exit is still told when a collider has been disabled, which is often what ended the
    // contact; it is dropped only if one was freed.
    if (phase == Phase::kExit) return true;
    return a->active_and_enabled() && b->active_and_enabled() && a->contact_id() == c.id_a &&
           b->contact_id() == c.id_b;
  }

  static Component::Handler EventOf(const Contact& c, Phase phase) {
    const int first = static_cast<int>(c.trigger ? Component::Handler::kTriggerEnter
                                                 : Component::Handler::kCollisionEnter);
    return static_cast<Component::Handler>(first + static_cast<int>(phase));
  }

  static void Call(Component& part, const Contact& c, Phase phase, Collider& other,
                   const Collision& collision) {
    if (c.trigger) {
      if (phase == Phase::kEnter) part.OnTriggerEnter(other);
      if (phase == Phase::kStay) part.OnTriggerStay(other);
      if (phase == Phase::kExit) part.OnTriggerExit(other);
    } else {
      if (phase == Phase::kEnter) part.OnCollisionEnter(collision);
      if (phase == Phase::kStay) part.OnCollisionStay(collision);
      if (phase == Phase::kExit) part.OnCollisionExit(collision);
    }
  }

  static bool AnyHandles(const Object* receiver, Component::Handler event) {
    if (!receiver) return false;
    for (const auto& part : receiver->components())
      if (part->handles(event)) return true;
    return false;
  }

  /// Reports one side of a contact to its collider's object, then to the object with its body.
  /// Parts known to have no handler for the event are left out: calling them would do nothing.
  void ReportSide(Contact& c, Phase phase, bool side_a) {
    // Set by the enter even if no part handles it, but not if an earlier handler has disabled a
    // collider. That side then hears no stay or exit for this contact.
    bool& told = side_a ? c.told_a : c.told_b;
    if (!StillOn(c, phase) || (phase != Phase::kEnter && !told)) return;
    told = true;
    Collider& own = side_a ? *c.a : *c.b;
    Collider& other_side = side_a ? *c.b : *c.a;
    // The bodies as this step found them; an exit is told to those of the moment.
    const bool found_now = phase != Phase::kExit;
    Rigidbody* own_body = found_now ? (side_a ? c.body_a : c.body_b).get() : own.attached_body();
    Object* const own_object = &own.object();
    Object* const body_object =
        own_body && &own_body->object() != own_object ? &own_body->object() : nullptr;
    const Component::Handler event = EventOf(c, phase);
    if (!AnyHandles(own_object, event) && !AnyHandles(body_object, event)) return;
    const Ref<Rigidbody> other_body =
        found_now ? (side_a ? c.body_b : c.body_a) : Ref<Rigidbody>(other_side.attached_body());
    // Held by refs, because a handler may destroy the other body or either receiver before the
    // loop is done.
    const std::array<Ref<Object>, 2> receivers{own_object, body_object};
    for (const Ref<Object>& receiver : receivers) {
      if (!receiver) continue;
      // The parts are copied out first, since a handler may add or remove components while the
      // list is walked.
      parts_.clear();
      for (const auto& part : receiver->components())
        if (part->handles(event)) parts_.emplace_back(part.get());
      for (const Ref<Component>& part : parts_) {
        // Checked again before each call, as the previous handler may have ended the contact; that
        // also skips the remaining receiver.
        if (!StillOn(c, phase)) return;
        if (!part || !receiver || !receiver->active()) continue;
        Collider& mine = side_a ? *c.a : *c.b;
        Collider& other = side_a ? *c.b : *c.a;
        Collision collision;
        collision.collider = &other;
        collision.rigidbody = other_body.get();
        collision.own_collider = &mine;
        // The normal points from the other collider towards the receiver: a ball on a floor is
        // given one pointing up.
        collision.normal = side_a ? -c.normal : c.normal;
        collision.points = c.points;
        collision.point_count = c.point_count;
        // Own velocity minus the other's: a ball falling at (0, -3) onto a still floor is told (0,
        // -3), and the floor (0, 3).
        collision.relative_velocity =
            side_a ? c.velocity_a - c.velocity_b : c.velocity_b - c.velocity_a;
        Call(*part, c, phase, other, collision);
      }
    }
  }

  using Key = std::tuple<bool, std::uint64_t, std::uint64_t>;
  using Index = std::vector<std::pair<Key, Contact*>>;

  /// A list's contacts by key, those of one key in list order.
  static Index IndexOf(std::vector<Contact>& list) {
    // Holds pointers into the list, which must not grow or shrink while the index is in use. They
    // also break ties between equal keys, which gives list order.
    Index index;
    index.reserve(list.size());
    for (Contact& c : list) index.emplace_back(c.key(), &c);
    std::sort(index.begin(), index.end());
    return index;
  }

  // All matching is done before the first handler runs. With old keys 1, 2, 4 and new keys 2, 4,
  // 5, contact 1 exits, 5 enters, and 2, 4 and 5 all get a stay.
  void Report(std::vector<Contact>& before, std::vector<Contact>& now) {
    // Matches the two lists by key: each new contact takes over the last old one with its
    // key, as a map filled in list order would keep; old ones whose key is gone end.
    const Index earlier = IndexOf(before);
    const Index now_keys = IndexOf(now);
    std::vector<const Contact*> old_of(now.size(), nullptr);
    std::vector<char> kept(before.size(), 0);
    auto e = earlier.begin();
    for (auto n = now_keys.begin(); n != now_keys.end();) {
      const Key& key = n->first;
      while (e != earlier.end() && e->first < key) ++e;
      const Contact* last = nullptr;
      for (; e != earlier.end() && e->first == key; ++e) {
        last = e->second;
        kept[e->second - before.data()] = 1;
      }
      for (; n != now_keys.end() && n->first == key; ++n) old_of[n->second - now.data()] = last;
    }
    for (std::size_t i = 0; i < now.size(); ++i)
      if (old_of[i]) {
        // Carried over so that a side which missed the enter stays silent for the whole contact.
        now[i].told_a = old_of[i]->told_a;
        now[i].told_b = old_of[i]->told_b;
      }
    // Exits come before any enter or stay, so a handler has left its old contacts before it hears
    // of new ones.
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (kept[i]) continue;
      ReportSide(before[i], Phase::kExit, true);
      ReportSide(before[i], Phase::kExit, false);
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (!old_of[i]) {
        ReportSide(now[i], Phase::kEnter, true);
        ReportSide(now[i], Phase::kEnter, false);
      }
      // A new contact gets its stay in the same step as its enter.
      ReportSide(now[i], Phase::kStay, true);
      ReportSide(now[i], Phase::kStay, false);
    }
  }

  b2World b2;
  b2Body* ground;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in the order they were enabled
  std::vector<Contact> contacts;                          // found by the last step
  std::vector<Ref<Component>> parts_;                     // the receiver being told, reused
  TouchList touched_;                                     // the exact tests of the last search
};

Physics::Physics(Engine& /*engine*/) : world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

// Handlers run inside this call while the contact lists are in use, so they must not call it
// themselves.
void Physics::Step(float seconds) {
  World& w = *world_;
  w.Prune();
  w.SyncBodiesIn(seconds);
  w.SyncFixtures();
  w.b2.Step(seconds, kVelocityIterations, kPositionIterations);
  w.SyncBodiesOut();
  std::vector<World::Contact> found = w.FindTriggerContacts();
  w.FindSolidContacts(found);
  std::vector<World::Contact> before = std::move(w.contacts);
  w.Report(before, found);
  w.contacts = std::move(found);
}

Vec2 Physics::gravity() const { return FromB2(world_->b2.GetGravity()); }

// Takes effect at the next step; bodies never sleep in this world, so none has to be woken.
void Physics::set_gravity(Vec2 gravity) { world_->b2.SetGravity(ToB2(gravity)); }

// Asks the colliders rather than Box2D, so triggers are found too, in the order they were enabled.
std::vector<Collider*> Physics::CollidersAt(Vec2 point, bool on_canvas) const {
  std::vector<Collider*> found;
  for (auto& e : world_->colliders)
    if (Collider* c = e->collider.get();
        c && c->active_and_enabled() && c->on_canvas() == on_canvas && c->OverlapPoint(point))
      found.push_back(c);
  return found;
}

void Physics::Add(Collider& collider) {
  // Adding a collider twice leaves a single entry, now last in order. Its fixtures are made in the
  // next step.
  world_->RemoveCollider(&collider);
  auto entry = std::make_unique<World::ColliderEntry>();
  entry->collider = &collider;
  entry->key = &collider;
  world_->colliders.push_back(std::move(entry));
}

// Its contacts stay listed until the next step, which no longer finds them and reports their exits
// if both colliders still exist.
void Physics::Remove(Collider& collider) { world_->RemoveCollider(&collider); }

void Physics::Add(Rigidbody& body) {
  // Replaces any earlier entry; the b2Body itself is created by SyncBodiesIn in the next step,
  // from the pose and velocity held then.
  world_->RemoveBody(&body);
  auto entry = std::make_unique<World::BodyEntry>();
  entry->body = &body;
  entry->key = &body;
  world_->bodies.push_back(std::move(entry));
}

// Its colliders keep their entries but lose their fixtures; the next step attaches them afresh.
void Physics::Remove(Rigidbody& body) { world_->RemoveBody(&body); }

}  // namespace sw
