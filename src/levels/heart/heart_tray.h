#pragma once
// The tool tray of a heart-course scene: it unlocks one tool after the other, slides each one in
// with a sparkle, pulses tools and targets, and bursts sparkles on a treated spot. The family
// managers (check-up, operation, heart block, valve) build on it.

#include <vector>

#include "engine/component.h"
#include "engine/particles.h"
#include "levels/heart/tray_family.h"
#include "levels/tray/empty_tray_fade.h"

namespace sw {

class HeartTray : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  /// Unlocks slot `tool_no`: its tool can be dragged at once and slides in a moment later.
  void EnableTool(int tool_no);
  /// The slide-in of the tool unlocked last.
  void Enable();
  /// One pulse of a tool or target.
  Routine Pop(Ref<Object> target);
  /// Sparkles on a treated target, at `pos` in its units.
  void PlayFinishParticles(Object& target, Vec3 pos);
  void ShowHint(int index);
  void DisbaleHint(int index);

  const TrayFamily& family() const { return FamilyOf(family_); }
  /// Whether slot `slot` belongs to this tray.
  bool Holds(const Object& slot) const;
  Object* tool() const { return tool_.get(); }

 protected:
  /// The tool object of a slot.
  Object* ToolOf(int slot) const;
  /// The tool that leaves when slot `tool_no` is unlocked (nullptr: none).
  virtual Object* UsedTool(int tool_no) const;

  std::vector<Ref<Object>> tools;
  TrayFamilyName family_ = TrayFamilyName::kCheckUp;

 private:
  Ref<Object> tool_;
  Ref<Object> trayBar;  // the bar under the slots, faded while its tool works on the patient
  EmptyTrayFade bar_fade_;
  Ref<ParticleSystem> ToolEnableParticle;
  Ref<ParticleSystem> FinishParticles;
  std::vector<Ref<Object>> hints;
};

}  // namespace sw
