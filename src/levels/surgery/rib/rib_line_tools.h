#pragma once
// The rib cage's two line tools: the knife cuts along the drawn line from left to right, and the
// marker draws the seam that the needle then follows. Both land, then take a stroke.

#include "engine/image.h"
#include "levels/surgery/tools/canvas_tool.h"
#include "levels/tray/eye_blink.h"

namespace sw {

/// The rib knife: lands on the line and cuts it open with a rightward stroke.
class G2_D_Knife : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void KnifeDrag();
  void ChangeTag();
  void PlayCuttingSound();
  void StopCuttingSound();

 private:
  Routine KnifeBack();

  Ref<Image> cut_image;
  Ref<Image> marker_line;
  Ref<CharEye_Can> _eye;
  /// The moving hand that shows the stroke, from the moment it opens until it is done.
  Ref<Object> strokeHint;
  FillDrag stroke_;
};

/// The rib marker: lands beside the closed cut and draws the seam with a rightward stroke.
class G2_D_Marker : public CanvasTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void Marker_Drag();
  void ChangeTag();

 private:
  Routine MarkerBack();

  Ref<Image> markerline_img;
  Ref<Object> strokeHint;
  FillDrag stroke_;
};

}  // namespace sw
