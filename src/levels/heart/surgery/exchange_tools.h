#pragma once
// The heart exchange: the scissors cut the four vessels of the tired heart, the tongs carry it to
// the nurse's tray and later squeeze the new one into beating, and the short repair cards of the
// repair variant.

#include "engine/collider.h"
#include "levels/heart/surgery/surgery_tools.h"

namespace sw {

class Heart_Animation;
class HS_Handtray;
class HS_HeartMachine;
class HS_PopupManager;

/// The scissors: four snips, from vessel to vessel without going back to the tray.
class HS_Scissor : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  void Lift() override;
  void Carry() override;
  void Drop() override;

 private:
  Routine Cut(Ref<Object> vessel);
  Routine ScissorBack();
  void SetTip(bool on);

  Ref<Object> scissor1, scissor2;
  Ref<Object> heartParent;
  int cut = 0;
  bool cutting_ = false;
  Ref<Heart_Animation> _heart;
};

/// The tongs: the old heart to the tray, and later a squeeze that starts the new one.
class HS_Tongs : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void AfterCollision();

  bool carrying() const { return carrying_; }

 protected:
  void Lift() override;
  void Carry() override;
  void Drop() override;

 private:
  Routine PutOnTray();
  Routine Massage(Ref<Object> target);
  Routine TongBack();
  void Grip(bool closed);

  Ref<Object> tong_inpos;
  Ref<Object> bad_heart;
  Ref<Collider> TongMassgeHeartCollider;
  Ref<HS_Handtray> _tray;
  Ref<HS_HeartMachine> _heartmachine;
  Ref<Heart_Animation> _heartani;
  bool carrying_ = false;
};

/// One short card of the heart repair: a tap mends the sore spot it shows with a patch that stays,
/// the hand moves on to the next spot, and with the last patch the heart smiles and goes back.
class HS_RepairCard : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Mend();

 private:
  /// The card drawn on top of those still to mend, or none.
  HS_RepairCard* Next() const;
  Routine Done();

  Ref<Object> mended;
  Ref<Object> hint;
  /// Shown once every card is mended: the heart well again.
  Ref<Object> healed;
  bool tapped_ = false;
};

}  // namespace sw
