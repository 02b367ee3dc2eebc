#pragma once
// Pictures of the valve close-up that the player may push about: dragged with the finger, they
// glide back to where they lay when let go; the second kind shows another picture while held.

#include "engine/component.h"
#include "engine/image.h"
#include "engine/pointer_events.h"

namespace sw {

class VALVE_TouchTools1 : public Component,  // NOLINT(readability-identifier-naming)
                          public BeginDragHandler,
                          public DragHandler,
                          public EndDragHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnBeginDrag(const PointerEvent& /*event*/) override { BeginDrag(); }
  void OnDrag(const PointerEvent& /*event*/) override { Drag(); }
  void OnEndDrag(const PointerEvent& /*event*/) override { EndDrag(); }

  virtual void BeginDrag() {}
  void Drag();
  virtual void EndDrag();

 protected:
  Ref<Object> GameManager;
  Vec3 returnPosition{0, 0, 0};
  Ref<Image> trayImage;
  Ref<Image> movingImage;
};

class VALVE_TouchTools2 : public VALVE_TouchTools1 {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void BeginDrag() override;
  void EndDrag() override;
  void ChangeImages();
};

}  // namespace sw
