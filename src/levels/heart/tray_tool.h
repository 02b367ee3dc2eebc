#pragma once
// A tool waiting in a slot of a heart-course tray: the player lifts it, drags it onto the patient,
// and it snaps onto its target to do its work; dropped elsewhere it glides back to its slot.
// Each tool builds on this with its own target, pose and work.

#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/image.h"
#include "levels/heart/heart_tray.h"
#include "levels/tray/move_tool.h"

namespace sw {

class TrayTool : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  void BeginDrag();
  void Drag();
  void EndDrag();
  void ChangeImages();

  bool landed() const { return landed_; }

 protected:
  /// Lifted from the tray, or caught again on its way home.
  virtual void OnLifted() {}
  /// Let go short of its target: on its way home.
  virtual void OnDroppedShort() {}
  /// The tool's own work once it has settled on `target`.
  virtual void OnLanded(Collider& /*target*/) {}
  /// Whether `other` is this tool's target.
  virtual bool IsTarget(const Collider& other) const;

  /// Takes the tool out of the player's hands for good: untagged, its collider off, any way home
  /// called off.
  void Lock();
  /// Puts the tool (or its moving picture) into its working pose on the target.
  void Settle(Object& target, Object& moving, const LandingPose& pose);
  /// Takes the tool back into its slot from its target, straightening it.
  void ReturnToSlot(float time);
  /// Sends the used tool off the tray (families whose tools leave on their own).
  void LeaveTray();
  void ShowHints();
  void HideHints();
  /// The manager's hint that this tool shows while it is dragged.
  void set_hint(int index) { hint = index; }

  HeartTray* manager() const { return _manager.get(); }
  const TrayFamily& family() const;

  Vec3 returnPosition{0, 0, 0};
  std::string target;
  Ref<Object> bottom_tray;
  Ref<Image> tray_img;
  Ref<Object> moving_tool;

 private:
  void SetPulse(bool on);

  int hint = -1;
  std::vector<Ref<Object>> hints;
  Ref<HeartTray> _manager;
  bool canMove = false;
  bool landed_ = false;
};

}  // namespace sw
