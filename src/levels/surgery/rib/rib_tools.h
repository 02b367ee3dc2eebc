#pragma once
// The rib cage's tools between the cut and the bandage: the tissue stick, the bone grinder, the
// tweezers, the screws, the drill, the clip, the suction tube, the heart starter, the needle, the
// disinfectant, and the bandage.

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/particles.h"
#include "levels/surgery/tools/bone_grinder.h"
#include "levels/surgery/tools/canvas_tool.h"
#include "levels/surgery/tools/disinfectant.h"

namespace sw {

class G2_D_ForcepCollision;
class RibSugery_Manager;

/// The tissue stick: lands on a tissue flap; pulling its picture folds the flap away or back.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Stick : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void StickBack();

  bool tissueRemoved = false;
  Ref<Object> dragHint;

 protected:
  void OnLifted() override;
  void OnPutBack() override;
  void OnImagesBack() override;

 private:
  Ref<Object> stick_inpos;
  Ref<Object> hint_1;
  Ref<Object> hint_top;
  Ref<Object> hint_bottom;
};

/// The landed stick's picture: a pull on it moves the flap under it.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_StickAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void StickDrag();
  void CheckTissueRemove();
  void CheckTissueBack();

 private:
  void RearmStick();

  Ref<Object> tissue_upper;
  Ref<Object> tissue_lower;
  Ref<Object> stick_parent;
  bool isTopRemoved = false;
  bool isBottomRemoved = false;
  bool isBottomBack = false;
  bool isTopBack = false;
  Ref<G2_D_Stick> _stickScript;
  Ref<G2_D_ForcepCollision> _forcep;
  Ref<RibSugery_Manager> _surgeryManager;
  Ref<Object> tissueBackColls;
  Ref<Object> hint;
};

/// The bone grinder: two cuts, on either rib, in either order.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Grinder : public BoneGrinder {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void GrinderBack();

 private:
  Routine GrinderAnimation();

  int collision_no = 0;
};

/// The tweezers: pick the loose bone piece, then carry it to the little dish.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Tweezer : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void ChangeTag();
  void TweezerBack();

 private:
  bool following() const { return moving_tool && moving_tool->CompareTag("MoveToolTag"); }

  Ref<Object> tweezer_closed;
  Ref<Object> bone;
  Ref<Object> hand_tray;
  Ref<Object> forParticles;
};

/// The screw tool: puts a screw in each rib; it jumps back to the tray after each.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Screw : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void ChangeTag();

 private:
  int collision_no = 0;
};

/// The drill: drives each screw home; after the first it waits over it for the second.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Drill : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine DrillAnimation(Ref<Object> screw);

  int collision_no = 0;
  Ref<Object> clip_collider;
  Ref<Object> mask;
};

/// The clip: snaps over the mended ribs.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Clip : public CanvasTool {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// The suction tube: docks on the chest; the machine's button then draws the fluid off.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Tube : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void StartMachine();

 private:
  Routine TubeAnimation();

  Ref<Object> pointer;
  Ref<Object> on_button;
  Ref<Object> bulb;
  Ref<Image> blood;
  Ref<Object> hint_2;
};

/// The heart starter's pads: buzz on the chest, and the heart beats steadily again.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Shock : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine ShockBack();

  Ref<Object> rib_cage;
  Ref<Object> shock_coll;
};

/// The needle: four stitches along the drawn seam, carried from one to the next.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Needle : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine NeedleAnimation(Ref<Object> stitch);

  int sewed = 0;
  Ref<Object> bandage_colliders;
  Ref<Object> eye;
  bool allSewed = false;
};

/// The disinfectant: it pours on the seam and the stain spreads.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Medicine : public CappedBottle {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine MedicineAnimation(Ref<Object> stain);
};

/// The bandage: rolls over the seam to the right and ends the operation.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Bandage : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void BandageBack();

 private:
  Routine BandageAnimation();

  Ref<Object> bandage;
  Ref<Object> curr_collider;
  /// The patient's faces: wide awake and smiling once she is bandaged.
  std::vector<Ref<Object>> showWhenDone;
  std::vector<Ref<Object>> hideWhenDone;
};

}  // namespace sw
