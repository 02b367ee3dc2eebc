#pragma once
// The drag shared by the tools of the canvas surgery tray: a press lifts the tool and shows its
// moving picture, it follows the finger, a release glides it back to the tray; a tool that
// reaches its target lands there, does its own work, glides home and hands back to the tray.

#include <optional>
#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/ease.h"
#include "engine/image.h"

namespace sw {

class SurgeryTrayManager;

/// Where a landed tool settles under its target, in the target's canvas units.
struct CanvasPose {
  Vec3 position{0, 0, 0};
  float time = 0.25f;
  float delay = 0;
  /// A turn to this z angle, when given; world angles only where a tool says so.
  std::optional<float> angle{};
  Ease ease = Ease::kOutExpo;
  bool world_angle = false;
  /// The hints shown at the press stay up (tools that go on to further spots).
  bool keep_hints = false;
  /// Set at once on landing (x and y), before the glide to `position`.
  std::optional<Vec3> from{};
};

/// A tool on the canvas tray. Each named tool derives from it and adds only its own steps.
class CanvasTool : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void BeginDrag();
  void Drag();
  void EndDrag();
  void ChangeImages();

  /// In the player's hand: between an accepted press and its release. A tool gliding home is not.
  bool held() const { return held_; }
  /// The tool's hand-back to the tray, once for each time the tray brings it, whatever calls it.
  void HandBack(float delay);

 protected:
  /// True when the tool is armed (any tag but "Untagged").
  bool armed() const { return !object().untagged(); }
  /// The contact is this tool's target and the tool is in the hand, so it may land.
  bool Touches(const Collider& other, std::string_view target) const;
  bool TouchesTag(const Collider& other, std::string_view tag) const;
  /// Extra steps of a tool at the press, the release and the picture swap.
  virtual void OnLifted() {}
  virtual void OnPutBack() {}
  virtual void OnImagesBack() {}
  /// Out of the hand at once, with no glide pending (a tool that jumps back to the tray).
  void DropHold();
  /// Armed again where it is; a finger still down goes on dragging it.
  void Rearm();
  /// Locks the tool, calls off a pending glide home, re-parents it under the target keeping its
  /// world pose and glides it to the pose.
  void LandOn(Object& target, const CanvasPose& pose);
  /// Back under the tray, home in 0.25 s, tray image 0.25 s later, and the hand-back after
  /// `hand_back` seconds (the level's last tool ends the level instead).
  void GoHome(float hand_back, bool turn = true);
  /// The hints shown while the tool is held.
  void ShowHints(bool shown);
  /// The tool's trigger: on the tool object, or on its child "Tip" at the working end.
  Collider* trigger() const;
  /// Switches the trigger, with the press on tools that ask for it.
  void SetOwnCollider(bool enabled);
  SurgeryTrayManager* manager() const { return _toolsmanager.get(); }
  void Finish(Object& target, Vec3 pos);

  Ref<Object> bottom_tray;
  Ref<Image> tray_img;
  Ref<Object> moving_tool;
  Vec3 returnPosition{0, 0, 0};
  Ref<SurgeryTrayManager> _toolsmanager;
  std::vector<Ref<Object>> hints;
  /// The collider is live only while the tool is held (tools that disable it at the start).
  bool colliderWhileHeld = false;
  /// The level's last tool ends it in place of handing back.
  bool endsLevel = false;
  /// After a release the tray picture comes back this long after the glide starts (when not
  /// negative; else as the level's tray says).
  float release_image_delay_ = -1;

 private:
  void GlideHome(float image_delay);
  void Unlink();

  bool held_ = false;
  int handed_back_at_ = -1;
};

/// The second stage of the knife and the marker: a stroke over the landed tool, one fixed step
/// for each pointer event that moves the tool's way, whatever distance it covered.
struct FillStroke {
  enum class Way { kRight, kDown };
  Way way = Way::kRight;
  float tool_step = 0;
  float fill_step = 0;
  float done_at = 1;
};

/// The stroke's running state: the pointer of the previous event.
class FillDrag {
 public:
  /// One pointer event of the stroke. Moves `tool` and fills `line` when it advances; true when
  /// this event brought the fill to the done threshold.
  bool Step(const FillStroke& stroke, Vec2 pointer, bool armed, Object& tool, Image& line);

  Vec2 LastPosition{0, 0};
};

}  // namespace sw
