#pragma once
// Runs a check-up: brings the tray in, arms the check-up tools one after the other, and when the
// last check is done takes the patient on to the operation it has chosen.

#include <string_view>
#include <utility>

#include "engine/fields.h"
#include "levels/heart/heart_tray.h"

namespace sw {

class SP_Manager : public HeartTray {  // NOLINT(readability-identifier-naming)
 public:
  /// The operation that a check-up scene leads to.
  // NOLINTNEXTLINE(readability-identifier-naming)
  enum class Levels { Block = 2, Aorta = 3, Repair = 4 };

  SP_Manager() { family_ = TrayFamilyName::kCheckUp; }

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;

  using HeartTray::PlayFinishParticles;
  void PlayFinishParticles(Object& target);
  void ChangeScene();
  void ShowFinishPopUp();
  /// The syringe is back in the tray: the cloth comes next.
  Routine ToolsBack();
  /// The cloth has wiped the arm: the sugar tester comes next.
  void ShowWellDonePopup();

 protected:
  Object* UsedTool(int tool_no) const override;

 private:
  Routine BringTools();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine ChangeScene_E();

  Ref<Object> well_done;
  Ref<Object> stars;
  Levels levels = Levels::Block;
};

template <>
struct EnumNames<SP_Manager::Levels> {
  static constexpr std::pair<std::string_view, SP_Manager::Levels> kNames[] = {
      {"Block", SP_Manager::Levels::Block},
      {"Aorta", SP_Manager::Levels::Aorta},
      {"Repair", SP_Manager::Levels::Repair}};
};

}  // namespace sw
