#pragma once
// Contacts between colliders and solid bodies, stepped at a fixed 50 Hz.

namespace sw {

class Engine;

class Physics {
 public:
  explicit Physics(Engine& engine) : engine_(engine) {}
  void Step(float /*seconds*/) {}

 private:
  Engine& engine_;
};

}  // namespace sw
