#pragma once
// Tweens: one core behind named-argument tweens, fluent sequences and widget tween components.

namespace sw {

class Engine;

class Tweens {
 public:
  explicit Tweens(Engine& engine) : engine_(engine) {}
  void Update() {}

 private:
  Engine& engine_;
};

}  // namespace sw
