#pragma once
// The head level's tools, in the order the tray brings them: the cotton that washes the graze,
// the light pen that rings the scraped patch, the tweezers that lift it off, the skin patch, the
// glue, the needle with its ten little stitches and, back with the whole patient, the head bandage.

#include <vector>

#include "engine/image.h"
#include "levels/surgery/tools/canvas_tool.h"

namespace sw {

class SwitchScene;

/// The cotton: rubbed to and fro over the graze, it washes it clean; the step bar shows how far.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class FSurgery_Cotton : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerStay(Collider& other) override;

 private:
  Routine CottonBack(Ref<Object> target);

  Ref<Image> medicine;
  Color medicine_color{1, 1, 1, 1};
  Ref<Object> fireman_zoom;
  float swipeDistance = 0.1f;
  float cleaningAmount = 0.01f;
  float progressAmount = 0;
  bool Once = false;
  Vec3 lastPosition{0, 0, 0};
};

/// The light pen: held still over the graze, it draws a soft ring round the scraped patch.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class FSurgery_laser : public CanvasTool {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine LaserAni(Ref<Object> target);
};

/// The tweezers: lift the scraped patch out of its ring, leaving fresh pink skin.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class F_Surgery_Tweezer : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine TweezerAnimation();

  Ref<Object> tweezer_inposition;
  Ref<Object> laser_cut;
  Ref<Object> damaged_tissue;
  Ref<Object> tissue_underneath;
};

/// The skin patch: laid on the fresh skin, it stays there.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class F_Surgery_Skin : public CanvasTool {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine NextTool();
};

/// The glue: a shiny coat spreads over the patch.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class F_Surgery_Glue : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine GlueBack();

  Ref<Object> glue;
  Ref<Object> this_collider;
};

/// The needle: one stitch at each of the ten dots round the patch, taken on from where it sewed;
/// after the last the whole patient is seen again.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class F_Surgery_Stitch : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  /// Re-armed where it sewed, the needle may already touch the next dot; taken up there, it sews.
  void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

  static constexpr int kStitches = 10;

 private:
  Routine SewBack();

  int sewed = 0;
  Ref<Object> sew_collider;
  Ref<SwitchScene> _switchScene;
  Ref<Object> bandageCollider;
  Ref<Object> head_injury;
  Ref<Object> new_skin;
};

/// The bandage: rolls round the forehead, and the patient smiles.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class F_Surgery_Bandage : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine BandageAni();

  Ref<Image> bandage;
  std::vector<Ref<Object>> showWhenDone;
  std::vector<Ref<Object>> hideWhenDone;
};

}  // namespace sw
