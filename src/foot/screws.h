#pragma once
// The screws that fix the plate to the bone, and the screwdriver that turns them in.

#include "foot/foot_tool.h"

namespace sw::foot {

/// A hole of the plate; a screw dropped on it shows there.
class ScrewSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void ShowScrew();

 private:
  bool hasScrew = false;
  Ref<Object> thisScrew;
};

/// One screw of the little screw tray, dropped into a hole of the plate; the screws of a tray
/// count together.
class ScrewScript : public FootTool {
 public:
  /// Screws placed, shared by the screws of the scene.
  static inline int dirtCount = 0;  // NOLINT

  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Place();
  void ScrewSprite(bool on);

  Ref<Object> GO_screwSprite;
};

/// The screwdriver: turns each placed screw in; the last one closes the close-up of the break.
class ScrewDriverToolScript : public LandingTool {
 public:
  void Describe(Fields& fields) override;

 protected:
  Routine Effect(Object& screw) override;
  void OnLastSpot() override;

 private:
  Ref<Object> thisPanel;
  Ref<Object> boneBandage;
};

}  // namespace sw::foot
