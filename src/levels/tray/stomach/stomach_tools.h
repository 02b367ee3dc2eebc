#pragma once
// The stomach level's own tools: a knife that is drawn along the dotted line on the tummy, a
// laser that zaps the bugs, a tube that sucks up the fizzy puddle, glue that closes the tummy
// along the same line, and a plaster that rolls over the stitched cut.

#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/registry.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/landing_tool.h"
#include "levels/tray/switch_scene.h"

namespace sw {

/// A tool drawn over a row of spots, each of which it marks as it passes; after the last one it
/// finishes its job.
class TracingTool : public LandingTool {
 public:
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual std::string_view SpotTag() const = 0;
  virtual int SpotCount() const = 0;
  /// One spot traced.
  virtual void Traced() {}
  /// The last spot traced.
  virtual void Finished(Collider& last) = 0;
  /// Fades the tummy's closed picture (without what lies on it) and every spot of the row.
  void FadeRow(SpriteRenderer& closed, Object& row, float alpha);

  int traced_ = 0;
};

/// The knife that opens the tummy along its dotted line.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_Knife : public TracingTool {
 public:
  void Describe(Fields& fields) override;

 protected:
  std::string_view SpotTag() const override { return "KnifeColliderTag"; }
  int SpotCount() const override { return total_collision; }
  void Finished(Collider& last) override;

 private:
  Routine KnifeBack();

  int total_collision = 0;
  Ref<SpriteRenderer> stomach_full;
  Ref<Object> knife_colliders;
};

/// The glue that closes the tummy again along the same line; then the view goes back to the
/// patient.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_Glue : public TracingTool {
 public:
  static constexpr int kPoints = 13;

  void Describe(Fields& fields) override;
  void Awake() override;
  void StomachFadeIn();

 protected:
  std::string_view SpotTag() const override { return "GlueColliderTag"; }
  int SpotCount() const override { return kPoints; }
  void Traced() override;
  void Finished(Collider& last) override;

 private:
  Ref<SpriteRenderer> stomach_full;
  Ref<Object> glue_colliders;
  Ref<SwitchScene> _switchScene;
};

/// The laser: held on a bug, it zaps it away bit by bit; the bar fills as the bugs go.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_Laser : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void StartBeamAnimation();
  void StartInsectAnimation();

  int total_killed = 0;

 private:
  static bool IsInsect(const Collider& other) { return other.object().tag() == "LaserColliderTag"; }
  /// The bug's picture is the target's first child.
  void ReadInsect(const Collider& other);
  void StopWorking();
  Routine BeamAnimation();
  Routine InsectAnimation();

  Ref<SpriteRenderer> beam;
  bool isCollided = false;
  Ref<SpriteRenderer> current_insect;
  Color insect_color{1, 1, 1, 1};
  int total_collisions = 0;
  float progressAmount = 0;
  bool Once = false;
};

/// The suction tube: laid in the puddle, it wobbles while two gulps run up its tube.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_Sucker : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine BulgeAnimation();
  Routine SuckerBack();

  Ref<Object> bulge, bulge2;
  Ref<Object> liquid;
};

/// The plaster: laid on the top of the stitched cut, it rolls down over it.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Stomach_Bandage : public LandingTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine BandageAnimation();

  Ref<Object> bandage;
  /// The patient's worried face, which the finished plaster turns into the happy one.
  std::vector<Ref<Object>> worriedFace;
  Ref<Object> happyFace;
};

void RegisterStomachComponents(Registry& registry);

}  // namespace sw
