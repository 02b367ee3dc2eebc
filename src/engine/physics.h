#pragma once
// Contacts between colliders and the motion of solid bodies, stepped at a fixed 50 Hz.
//
// Each step: bodies and colliders take their pose from their objects (code and tweens move
// them every frame), dynamic bodies move and their objects follow, then contacts are found and
// reported. Triggers meet every collider they overlap, with or without a body; solid colliders
// collide when at least one of the two is on a dynamic body. Colliders of one body, or of one
// object without a body, never meet each other.
//
// A contact reports to the components of each collider's object and of the object that carries
// its body: enter on its first step, stay on every step it lasts (the first included), exit on
// the step after it ends. Events go also to disabled components, so that a handler can switch
// its own behaviour on. A collider that is disabled, hidden or destroyed during the reports loses
// its remaining events of that step; a disabled or hidden one ends its contacts with an exit at
// the next step, a destroyed one without. One enabled again while overlapping begins a new
// contact.

#include <memory>
#include <vector>

#include "engine/math.h"

namespace sw {

class Collider;
class Engine;
class Rigidbody;

class Physics {
 public:
  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void Step(float seconds);

  /// World units per second squared; y up.
  Vec2 gravity() const;
  void set_gravity(Vec2 gravity);

  /// The enabled colliders that contain a point, in the order they were enabled; canvas parts
  /// when `on_canvas`, sprites otherwise.
  std::vector<Collider*> CollidersAt(Vec2 point, bool on_canvas = false) const;

  // ---- used by colliders and bodies as they are enabled and disabled ----
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

 private:
  struct World;
  std::unique_ptr<World> world_;
};

}  // namespace sw
