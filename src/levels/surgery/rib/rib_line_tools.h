#pragma once
// The rib cage's two line tools: the knife cuts along the drawn line from left to right, and the
// marker draws the seam that the needle then follows. Both land, then take a stroke.

#include "engine/image.h"
#include "levels/surgery/tools/stroke_tool.h"
#include "levels/tray/eye_blink.h"

namespace sw {

/// The rib knife: lands on the line and cuts it open with a rightward stroke.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Knife : public CanvasKnife {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void KnifeDrag();

 private:
  Routine KnifeBack();

  Ref<Image> marker_line;
  Ref<CharEye_Can> _eye;
};

/// The rib marker: lands beside the closed cut and draws the seam with a rightward stroke.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_Marker : public CanvasStrokeTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void Marker_Drag();

 private:
  Ref<Image> markerline_img;
};

}  // namespace sw
