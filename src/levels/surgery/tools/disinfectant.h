#pragma once
// The disinfectant and its cotton, the same on both levels but for the bottle's own pour: the
// bottle leaves its cap on the tray while it is away, and fifteen rubs of the cotton wipe the
// stain away.

#include "engine/particles.h"
#include "levels/surgery/tools/canvas_tool.h"

namespace sw {

/// A bottle whose cap comes off on the tray at the press and goes back on when it returns.
class CappedBottle : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 protected:
  void OnLifted() override;
  void OnPutBack() override;
  void OnImagesBack() override;
  void PutCap(bool turn);

  Ref<Object> cap;
  Ref<ParticleSystem> medicinePartices;
};

/// The cotton: fifteen rubs over the stain, across any number of drags, wipe it away.
class SurgeryCotton : public CanvasTool {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine CottonBack(Ref<Object> stain);
  int collision_no = 0;
};

/// The knee's cotton.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Cotton final : public SurgeryCotton {};
/// The rib cage's cotton.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Cotton final : public SurgeryCotton {};

}  // namespace sw
