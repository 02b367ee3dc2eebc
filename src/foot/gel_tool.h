#pragma once
// The gel tube: it slides along a cut while the gel fills it in, then gel and cut fade away.

#include "engine/image.h"
#include "foot/foot_tool.h"

namespace sw::foot {

/// A cut that takes gel: its gel picture fills in as the tube passes, then both fade away.
class GelToolSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void ApplyGel(Object& tube);
  void HealCut();

 private:
  Routine GelRoutine(Ref<Object> tube);

  Ref<Image> thisGel;
  Ref<Image> thisCut;
  Vec3 thisTubeEndingPosition{0, 0, 0};
};

/// A tube of soothing gel, squeezed along each cut in turn.
class GelToolScript : public LandingTool {
 public:
  void OnTriggerEnter(Collider& other) override;

 protected:
  bool StaysOnDirt() const override { return false; }
  Routine Effect(Object& spot) override;
  Routine Work(Ref<Object> spot) override;

 private:
  Routine DoneRemovingDirt();
};

}  // namespace sw::foot
