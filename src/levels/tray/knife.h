#pragma once
// The scalpel: carried to its spot like any tool, it is laid there, and each stroke of the finger
// down the screen draws the cut a little longer; once the cut is full it goes home.

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/eye_blink.h"
#include "levels/tray/landing_tool.h"

namespace sw {

/// The scalpel's tray part: lays the blade on the spot named "KnifeCollider".
class Knife : public LandingTool {
 public:
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void StopEyeAnim();

 private:
  Ref<Object> moving_tool;
  Ref<CharEye_SP> _eye;
};

/// The laid blade: counts the finger's steps down the screen into the length of the cut.
class DragKnife : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  Ref<Object> hintChild;

 private:
  Routine KnifeBack();

  Ref<SpriteRenderer> tray_knife;
  Ref<Object> cut;
  Vec2 LastPosition{0, 0};
};

}  // namespace sw
