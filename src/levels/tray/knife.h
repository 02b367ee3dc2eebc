#pragma once
// The scalpel: carried to its spot like any tool, it is laid there, and each stroke of the finger
// down the screen draws the cut a little longer; once the cut is full it goes home.

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/eye_blink.h"
#include "levels/tray/landing_tool.h"

namespace sw {

/// How the blade lies on its spot, and where the emptied tray part waits meanwhile.
struct KnifeLay {
  Vec3 blade;
  float angle;
  Vec3 tray_part;
  /// The child of the spot that marks it, hidden once the blade lies there.
  int marker;
};

/// The scalpel's tray part: lays the blade on the spot named "KnifeCollider".
class Knife : public LandingTool {
 public:
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void StopEyeAnim();

 protected:
  virtual KnifeLay Lay() const { return {{0.77f, -1.05f, 0}, -9.8f, {0, 1, 0}, 1}; }

 private:
  Ref<Object> moving_tool;
  Ref<CharEye_SP> _eye;
};

/// The blood test's scalpel: the same blade, laid a little lower and straighter on the arm.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Blood_Knife : public Knife {
 protected:
  KnifeLay Lay() const override { return {{-0.33f, -1.55f, 0}, -5, {-0.18f, 0.94f, 0}, 2}; }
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
