#pragma once
// The x-ray that opens a fracture level: the camera sinks into the sore spot, a scan head sweeps
// over the bones, and at the buzzer the close-up of the break opens behind a fade.

#include <string>
#include <vector>

#include "foot/foot_tool.h"

namespace sw::foot {

/// The x-ray camera: dropped on the sore spot it turns into the x-ray view, and when the scan is
/// over it opens the close-up of the break.
class XRayToolScript : public FootTool {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void EnableBreakPanel();

 private:
  void ShowPanel();

  Ref<Object> xRayDirt;
  Ref<Object> boneBreakPanel;
};

/// The scan head that sweeps the x-ray picture point by point and buzzes at the last one.
class XRayToolSupportScript : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  Routine Scan();

  std::vector<Vec3> TweenPositions;
  Ref<Object> circleHint;
  Ref<Object> thisTool;
  std::string functionToCallFromTool;
};

/// Keeps a picture still on the screen while what holds it moves.
class XRayPositionController : public Component {
 public:
  void Start() override { myActualPosition = object().position(); }
  void LateUpdate() override { object().set_position(myActualPosition); }

 private:
  Vec3 myActualPosition{0, 0, 0};
};

}  // namespace sw::foot
