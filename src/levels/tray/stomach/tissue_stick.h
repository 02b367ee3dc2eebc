#pragma once
// The holding stick: it is laid on a flap of the opened tummy, and a tap on it pulls the flap
// aside; then it comes back for the other flap, and after that one it goes home.

#include <array>
#include <cstddef>

#include "engine/collider.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/move_tool.h"

namespace sw {

/// The stick on the tray: carried to the flap that the side in turn names.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_Stick : public MoveTool {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  /// The hand that asks for a tap on the laid stick.
  Ref<Object> dragHint;

 protected:
  /// Only the flap whose turn it is shows its marker and can take the stick.
  void ShowHints(bool shown) override;

 private:
  /// The first flap's stick is laid: presses offer the second one.
  std::size_t side() const { return leftDone ? 1 : 0; }

  Ref<SpriteRenderer> stick_inpos;
  std::array<Ref<Collider>, 2> colliders;
  bool leftDone = false;
};

/// The laid stick: a tap pulls its flap aside.
class StickDrag : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnMouseDown() override;
  void RemoveTissue();

 private:
  Routine TissueBack();

  Ref<Object> tray_stick;
  Ref<Object> moving_tool;
  bool isLeftRemoved = false;
  bool isRightRemoved = false;
};

}  // namespace sw
