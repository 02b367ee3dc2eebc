#pragma once
// The tools that close the chest: the clips that hold the rib cage, the needles that sew the
// vessels and the skin, the medicine poured on the stitches and the bandage laid over them.

#include <vector>

#include "engine/image.h"
#include "levels/heart/surgery/surgery_tools.h"

namespace sw {

class GpTimer;

/// The box of clips: one clip at a time comes out under the finger.
class HS_Clips : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void ShowClip();

 protected:
  void Lift() override;
  void Carry() override;
  void Drop() override;
};

/// The clip in the finger: each clip place it touches gets a clip.
class HS_ClipCollision : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  int clips() const { return clip; }

 private:
  Ref<Object> tray_clip;
  int clip = 0;
  Ref<HS_Tools> _manager;
  Ref<Object> clipcoll;
  Ref<Object> pliercoll;
  Ref<Object> skeletonParent;
};

/// A needle in the tray, drawn out for its first stitch (the vessels' or the skin's).
class HS_Sew : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;

  /// Which stitches the needle is for: 0 the vessels, 1 the skin.
  int turn = 0;

 protected:
  void Lift() override;
  void Carry() override;
  void Drop() override;

 private:
  void ShowTurnHints(bool on);

  std::vector<Ref<Object>> vein_hints;
  std::vector<Ref<Object>> cut_hints;
};

/// The needle itself: a stitch at each marked place, dragged on from one to the next.
class HS_SewCollision : public Component,  // NOLINT(readability-identifier-naming)
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Drag();
  int stitches() const { return sew; }

 private:
  bool vessels() const { return object().name() == "moving_sew"; }
  /// The packet, while the needle lies in it or glides back into it.
  HS_Sew* packet() const;
  int needed() const { return vessels() ? 4 : 7; }
  Routine Stitch(Ref<Object> target);
  Routine SewBack();

  /// Shows the hand that moves the needle on from the stitch it has made.
  void ShowGesture(Object* at);

  int sew = 0;
  Ref<Object> tray_sew;
  Ref<Object> heart;
  /// The moving hand that shows the needle dragged on to the next stitch.
  Ref<Object> gestureHint;
  Ref<HS_Tools> _manager;
};

/// The medicine bottle: its cap comes off, it pours over the stitches and goes back capped.
class HS_Medicine : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void BottleImages();

 protected:
  void Lift() override;
  void Drop() override;
  void OnLanded(Collider& target) override;

 private:
  Routine BottleAnimation();
  Routine BottleGoBack();
  void ShowBottle(bool on);

  Ref<Object> medicine_coll;
  Ref<Object> cap;
  Ref<Image> medicine;
  Ref<Object> bandage_collider;
};

/// The bandage roll: seven strips along the stitches, back to the tray after each.
class HS_Bandage : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  int bandaged_count() const { return bandaged; }

 private:
  Routine BandageAnimation(Ref<Object> place);

  int bandaged = 0;
  Ref<GpTimer> _timer;
};

}  // namespace sw
