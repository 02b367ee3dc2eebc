#pragma once
// Colliders: the shapes that take presses on sprites and meet each other in contacts.

#include "engine/component.h"
#include "engine/math.h"

namespace sw {

class Collider : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("trigger", is_trigger);
    fields.Optional("offset", offset);
  }
  /// Whether a world point lies inside the shape, following the object's scale and rotation.
  virtual bool OverlapPoint(Vec2 world) const = 0;

  bool is_trigger = true;
  Vec2 offset{0, 0};
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override {
    Collider::Describe(fields);
    fields.Optional("size", size);
  }
  bool OverlapPoint(Vec2 world) const override;
  Vec2 size{1, 1};
};

class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
  }
  bool OverlapPoint(Vec2 world) const override;
  float radius = 0.5f;
};

}  // namespace sw
