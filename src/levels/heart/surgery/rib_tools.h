#pragma once
// The tools that get past the ribs: the pliers that snip the rib cage free at eleven points, the
// rib cage itself that the player lifts onto the hand tray and later puts back, and the rib
// spreader that cranks the chest open and, at the end, closed again.

#include "engine/image.h"
#include "levels/heart/surgery/surgery_tools.h"

namespace sw {

class HS_Handtray;

/// The pliers: from cut point to cut point without letting go, two snips at each.
class HS_Pliers : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

  int cuts() const { return collision; }

 protected:
  void Lift() override;
  void Carry() override;
  void Drop() override;

 private:
  Routine PlierAnimation(Ref<Object> point);
  Routine PlierBack();
  void SetTip(bool on);

  Ref<Object> plier1, plier2;
  int collision = 0;
  bool cutting_ = false;
  Ref<Object> pColliderParent;
  Ref<Object> skeleton;
};

/// The rib cage, lifted off the chest onto the hand tray and later put back.
class HS_Skeleton : public Component,  // NOLINT(readability-identifier-naming)
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnBeginDrag(const PointerEvent& /*event*/) override { BeginDrag(); }
  void OnDrag(const PointerEvent& /*event*/) override { Drag(); }
  void OnEndDrag(const PointerEvent& /*event*/) override { EndDrag(); }

  void BeginDrag();
  void Drag();
  void EndDrag();
  void HideSkeletonOnTray();
  void ShowCuts(bool on);

 private:
  Routine NextTool(int slot);

  Ref<HS_Handtray> _tray;
  Ref<HS_Tools> _manager;
  Ref<Object> plier_colliders;
  Ref<Object> dragHint;
  Ref<Object> plateHint;
  int myCount = 0;
  Vec3 returnPosition{0, 0, 0};
  float returnRotation = 0;
  bool canMove = false;
  bool held_ = false;
};

/// The rib spreader: it sits in the opening and its handle is cranked, five taps open and five
/// taps closed.
class HS_Strecher : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

  void OpenStrecher();
  /// The membrane is back: the handle may be cranked closed.
  void ArmHandle();
  bool open() const { return isStrecherOpen; }

 protected:
  void OnLanded(Collider& target) override;

 private:
  Routine StrecherAnimation();
  Routine StrecherCloseAnimation();
  /// One step of the arms and the opening, wider (1) or narrower (-1).
  void Crank(float way);

  Ref<Object> body;
  Ref<Object> side;
  Ref<Object> handle;
  Ref<Image> yellowheart_img;
  Ref<Image> openwound_img;
  int strecher_click = 0;
  bool isStrecherOpen = false;
  Ref<Object> handle_hint;
  /// The skin over the chest, which closes again with the spreader.
  Ref<Object> skin;
};

/// A spreader that opens and closes by itself once laid in: kept for a small scene of its own.
class HS_StrecherCollision : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  Routine StrecherAnimation();
  Routine CloseStrecher();

 private:
  void Widen(float way);

  Ref<Object> tray_strecher;
  Ref<Object> s_left, s_right;
  Ref<Image> yellowheart_img;
  Ref<Image> openwound_img;
  Ref<HS_Tools> _manager;
};

}  // namespace sw
