#pragma once
// The knee's tools between the cut and the seam, and after it: the tissue stick, the tweezers,
// the bone grinder, the two bone clips, the dropper, the injection, the needle, the disinfectant
// and the bandage.

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/particles.h"
#include "levels/surgery/tools/bone_grinder.h"
#include "levels/surgery/tools/canvas_tool.h"
#include "levels/surgery/tools/disinfectant.h"

namespace sw {

class DragHintRect;
class G1_D_ForcepCollision;

/// The tissue stick: lands on the soft tissue over the bone; the first pull pushes it aside, and
/// after the injection a second pull lays it back and the forceps close.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Stick : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void JhilriDrag();

 private:
  Ref<Object> stick_inpos;
  Ref<Object> tissue;
  bool isTissueRemoved = false;
  Ref<G1_D_ForcepCollision> _forceps;
  Ref<Object> pressHint;
};

/// The tweezers: pick the loose chip of bone and lay it on the little dish, which slides away.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Tweezer : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine TweezerAnimation();

  Ref<Object> tweezer_closed;
  Ref<Object> knee_cap;
  Ref<Object> hand_tray;
};

/// The bone grinder: smooths the lower bone's rough edge, then, brought again, grinds round the
/// crack of the upper bone; each cut-off bit flies away.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Grinder : public BoneGrinder {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnLifted() override;
  void OnPutBack() override;

 private:
  // NOLINTBEGIN(readability-identifier-naming)
  Routine GrinderAnimation_1();
  Routine GrinderAnimation_2();
  // NOLINTEND(readability-identifier-naming)
  void GrinderBack();
  static void ToBowl(Object& piece);
  /// Stops the disc and the saw.
  void StopCutting();

  Ref<Object> lower_bonepiece;
  Ref<Object> upper_bonepiece;
  Ref<Object> upper_bonecut;
  Ref<Collider> coll_upper;
  Ref<Object> hint_lower;
  Ref<Object> hint_upper;
  bool isLowerCollided = false;
};

/// A bone clip: snaps onto its bone and stays there; the tray moves on at once.
class KneeClip : public CanvasTool {
 public:
  void OnTriggerEnter(Collider& other) override;

  struct Fit {
    const char* bone;
    Vec2 anchored;
    Vec3 sparkle;
  };

 protected:
  explicit KneeClip(const Fit& fit) : fit_(fit) { release_image_delay_ = 0.25f; }

 private:
  const Fit& fit_;
};

/// The clip of the lower bone.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_LowerClip final : public KneeClip {
 public:
  G1_D_LowerClip();
};

/// The clip of the upper bone.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_UpperClip final : public KneeClip {
 public:
  G1_D_UpperClip();
};

/// The dropper: two drops on each of the two spots, one press each.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Dropper : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void DropperPress();
  void DropperUnpress();

 protected:
  void OnImagesBack() override;

 private:
  Routine DropAnimation();
  void DropperBack();

  Ref<Object> drop;
  int collision_no = 0;
  int drop_no = 0;
  Ref<Object> this_collider;
  Ref<Object> pressHint;
  /// The wet shine that the drops leave on each bone, and the one of the spot in use.
  Ref<Object> wet_lower;
  Ref<Object> wet_upper;
  Ref<Object> wet;
};

/// The injection: one press empties it into each of the two spots; after the second it wakes the
/// tissue stick for its pull back.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Injection : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void InjectPatient();

 protected:
  void OnImagesBack() override;

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine InjectionAnim_E();
  Routine InjectionBack();
  void Full();

  Ref<Image> injection_1;
  Ref<Image> injection_2;
  Ref<Image> injection_3;
  int collision_no = 0;
  Ref<Object> this_collider;
  Ref<Object> pressHint;
  Ref<Object> stickInPosition;
  Ref<DragHintRect> stickHintRef;
};

/// The needle: seven stitches down the drawn seam, carried from one to the next.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Needle : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  /// The spots lie close together: a needle armed again over the next spot stitches it as soon as
  /// it is taken, without having to leave the spot and come back.
  void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

 private:
  Routine NeedleAnimation(Ref<Object> stitch);

  int sewed = 0;
  Ref<Object> bandage_colliders;
};

/// The other build of the knee needle: it sits on its tray slot with no press of its own, is
/// dragged straight from there, and stitches with a wider swing.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_NeedleCollision : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Drag();
  void ChangeImages();
  void NeedleBack();
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine NeedleAnimation(Ref<Object> stitch);

  int sewed = 0;
  Ref<Object> tray_sew;
  Vec3 returnPosition{0, 0, 0};
  Ref<SurgeryTrayManager> _toolsmanager;
  Ref<Object> bandage_colliders;
};

/// The knee's disinfectant: it pours as it rises over the seam and the stain spreads.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Medicine : public CappedBottle {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine MedicineAnimation(Ref<Object> stain);
};

/// The bandage: turns as it is taken, rolls down the seam and ends the operation.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Bandage : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void EnableBandageDrag();

 protected:
  void OnLifted() override;
  void OnPutBack() override;

 private:
  Routine BandageAnimation();
  void BandageBack();

  Ref<Object> bandage;
  Ref<Object> bandage_onChar;
  /// The patient's faces: happy once the knee is bandaged.
  std::vector<Ref<Object>> showWhenDone;
  std::vector<Ref<Object>> hideWhenDone;
};

}  // namespace sw
