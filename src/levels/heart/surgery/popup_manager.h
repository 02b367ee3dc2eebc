#pragma once
// Opens the close-up of the heart that the variant needs (the blocked artery, the valve, or the
// repair) behind a fade, and closes it again with the heart mended.

#include "engine/component.h"

namespace sw {

class HS_Tools;
class HS_Handtray;
class Heart_Animation;

class HS_PopupManager : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void OpenPopup();
  Routine OpenHeartBlock();
  Routine OpenHeartAorta();
  Routine OpenHeartRepair();
  Routine CloseHeartBlockPopup();
  Routine CloseHeartAorta();
  Routine CloseHeartRepair();

 private:
  /// The heart is mended: it beats freshly, and the needle's next stitches are the skin's.
  void MendHeart();
  static void FadeScreen();

  Ref<Object> heartblock_popup;
  Ref<Object> heartrepair_1, heartrepair_2, heartrepair_3;
  Ref<Object> heartAorta_popup;
  Ref<HS_Tools> _toolManager;
  Ref<Heart_Animation> _heart;
  Ref<HS_Handtray> _tray;
  bool opened_ = false;
};

}  // namespace sw
