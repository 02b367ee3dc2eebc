#pragma once
// The knee's two line tools: the knife cuts down along the line drawn on the knee, and at the end
// the marker draws the seam that the needle follows. Both land, then take a downward stroke.

#include "engine/image.h"
#include "levels/surgery/tools/stroke_tool.h"

namespace sw {

/// The knee knife: lands at the top of the line and cuts it open with a downward stroke.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Knife : public CanvasKnife {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void KnifeDrag();

 private:
  Ref<Object> currentCollider;
};

/// The knee marker: lands beside the closed cut and draws the seam with a downward stroke.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Marker : public CanvasStrokeTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void Marker_Drag();

 private:
  Ref<Image> markerline_img;
};

}  // namespace sw
