#pragma once
// The drag of a sprite-tray tool: a press lifts it and shows its moving picture, it follows the
// finger, a release glides it back to the tray; once its own script has used it on the target,
// ToolBack brings it home and hands over to the tools manager. Tools with a drag of their own
// (the forceps' halves, the dropper, the tweezer, the syringe) derive from it and say only what
// differs: which part follows the finger, which picture shows, what turns.

#include <optional>
#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/drawable.h"
#include "engine/ease.h"
#include "engine/pointer_events.h"
#include "engine/sprite_renderer.h"

namespace sw {

class ToolsManager;

/// Where a landed tool (or its moving picture) settles under its target, in the target's units.
struct LandingPose {
  Vec3 position{0, 0, 0};
  float time = 0.25f;
  /// A turn to this z angle with its own time, when given.
  std::optional<float> angle{};
  float turn_time = 0.25f;
  Ease ease = Ease::kOutExpo;
  Ease turn_ease = Ease::kOutExpo;
};

/// Slides (and turns, when the pose has an angle) `moving` into `pose` under its parent.
void MoveIntoPose(Object& moving, const LandingPose& pose);

/// Puts a held tool under the finger, at the depth where tools are dragged.
void FollowPointer(Object& tool);

class MoveTool : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  Routine ToolBack(float delay);
  void ChangeImages();

  /// Held by the player: between an accepted press and its release.
  bool held() const { return held_; }
  /// Lands `moving` (the tool or its picture) on the target: locks the tool, re-parents `moving`
  /// under the target keeping its world pose, switches the target's collider off and glides to
  /// the pose.
  void Land(Collider& target, Object& moving, const LandingPose& pose);
  /// The tool has done its drag where it is: no finger moves it any more, and a return or a
  /// picture swap still pending is called off.
  void Lock();
  /// Back on the tray after one of several jobs: it can be lifted again.
  void Rearm();
  /// The tray the tool rests on.
  Object* tray() const { return bottom_tray.get(); }
  /// It stays where it was put (a patch, once stuck on): the tray it goes back to shows none.
  void UseUp() { used_up_ = true; }

  bool isLastTool = false;
  bool isSwitchScene = false;
  Ref<Object> moving_tool;

 protected:
  /// What follows the finger and glides home: the tool itself.
  virtual Object& Follower() { return object(); }
  /// What shows in the hand in place of the tray picture.
  virtual Object& Picture() { return *moving_tool; }
  /// What turns to begin_rot in the hand and to end_rot on the tray.
  virtual Object& Turned() { return object(); }
  virtual void ShowHints(bool shown);
  bool locked() const { return object().untagged(); }
  ToolsManager* manager() const { return _toolManager.get(); }

  /// The UI variant keeps its hints up until its picture swap.
  virtual bool HintsStayOnRelease() const { return false; }
  /// The UI variant never ends the level.
  virtual bool EndsLevel() const { return isLastTool; }
  virtual void SwapPictures();

  Vec3 returnPosition{0, 0, 0};
  std::vector<Ref<Object>> hints;
  Ref<Drawable> tray_img;
  bool canMove = false;
  /// The moving picture's rest scale.
  Vec3 scale{1, 1, 1};

 private:
  void GlideHome();
  void SetLiveColliders(bool enabled);

  float begin_rot = 0;
  float end_rot = 0;
  std::vector<Ref<Collider>> movingCollider;
  Ref<Object> bottom_tray;
  Ref<ToolsManager> _toolManager;
  bool held_ = false;
  bool handed_back_ = false;
  bool used_up_ = false;
};

/// The same drag for a tool whose tray picture is a UI image: pressed through the canvas, it keeps
/// its hints up until its picture swap, and it never ends the level.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class MoveTool_2 : public MoveTool,
                   public PointerDownHandler,
                   public DragHandler,
                   public PointerUpHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  // Canvas parts take no sprite presses: the canvas hands them over.
  void OnPointerDown(const PointerEvent&) override { OnMouseDown(); }
  void OnDrag(const PointerEvent&) override { OnMouseDrag(); }
  void OnPointerUp(const PointerEvent&) override { OnMouseUp(); }

 protected:
  bool HintsStayOnRelease() const override { return true; }
  bool EndsLevel() const override { return false; }
  void SwapPictures() override;
};

}  // namespace sw
