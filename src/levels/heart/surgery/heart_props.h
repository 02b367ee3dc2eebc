#pragma once
// The heart in the chest with its two beats, and the hand tray that slides in beside the patient to
// take the rib cage (and the heart) away and bring them back.

#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/pointer_events.h"
#include "engine/tween_components.h"

namespace sw {

class HS_Tools;
class HS_Handtray;
class HS_HeartMachine;

/// The patient's heart: a tired beat until it is mended, then a fresh one.
class Heart_Animation : public Component,  // NOLINT(readability-identifier-naming)
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnBeginDrag(const PointerEvent& /*event*/) override { BeginDrag(); }
  void OnDrag(const PointerEvent& /*event*/) override { Drag(); }
  void OnEndDrag(const PointerEvent& /*event*/) override { EndDrag(); }

  void StopHeartBeat();
  void StartHeartBeat();
  void ReplaceFreshHeart();
  void ChangeToFreshHeart();
  void BeginDrag();
  void Drag();
  void EndDrag();

  /// Whether the fresh beat is the one showing.
  bool fresh() const { return fresh_; }

 private:
  void badheartbeat();
  void freshheartbeat();
  Routine Beat(const std::vector<Sprite>* frames);

  Ref<Object> heart;
  Ref<Image> heart_img;
  std::vector<Sprite> badheart_loc;
  /// The tired beat of the heart-block variant, its artery blocked.
  std::vector<Sprite> blockedheart_loc;
  std::vector<Sprite> freshheart_loc;
  Ref<Object> heartParent;
  Ref<HS_Handtray> _tray;
  Ref<HS_HeartMachine> _heartmachine;
  Ref<HS_Tools> _manager;
  bool fresh_ = false;
};

/// The side tray that a nurse slides in to hold the rib cage or the heart.
class HS_Handtray : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;

  Routine BringTray(float delay);
  Routine TrayBack(float delay);
  void BringTrayWithSkeleton();
  void ChangeHeart();

 private:
  Ref<PositionTween> tween;
  Ref<Image> heart;
  Ref<Object> skeleton;
  Ref<Collider> SkeletonBackCollider;
};

}  // namespace sw
