#pragma once
// Plainer drags for tools that need no landing: a holder of drag settings, a picture that is
// lifted and put back, and a tool that glides home at its own pace.

#include "engine/assets.h"
#include "engine/collider.h"
#include "engine/component.h"
#include "engine/tween_components.h"

namespace sw::foot {

/// Drag settings of a tool that is only armed, never moved by its own script.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class Move_Tool : public Component {
 public:
  void Describe(Fields& fields) override;
  void CanInteract();

  bool canMove = false;

 private:
  bool isBegin = false;
  bool hasMoveAbleSprite = false;
  bool isOnDirt = false;
  bool hasToChangeImageOnEndDrag = true;
  Ref<Object> GO_movingSpriteObject;
  Ref<Object> GO_stationaryParent;
  Ref<Object> hints;
  float startingRotation = 0;
  float endingRotation = 0;
  Vec3 stationaryPosition{0, 0, 0};
  Ref<ScaleTween> thisGameobjectTweenScale;
  Vec3 returnPosition{0, 0, 0};
};

/// A tray tool that shows its lifted picture while dragged and glides back in 0.8 s.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class MoveTool_Foot : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void BeingDrag();
  void Drag();
  void EndDrag();
  void ChangeImages();

 private:
  Vec3 returnPosition{0, 0, 0};
  float beginRot = 0;
  float endRot = 0;
  Ref<Object> movingTool;
};

/// A tray tool that may be picked up once enabled and glides home in 0.9 s when let go.
class ToolsEventController : public Component {
 public:
  void Describe(Fields& fields) override;
  void EnableTool();
  void ObjectBeginDrag();
  void ObjectDrag();
  void ObjectPointerup();
  void MoveToolBack();

  bool canMove = false;
  bool isBegin = false;

 private:
  Routine ReturnRoutine();

  bool hasMoveAbleSprite = false;
  Ref<Object> moveableSpriteObject;
  Sprite stationarySprite;
  Ref<Collider> toolCollider;
  Ref<ScaleTween> thisTweenScale;
  float startingAngle = 0;
  float endingAgnle = 0;
  Vec3 stationaryPosition{0, 0, 0};
};

}  // namespace sw::foot
