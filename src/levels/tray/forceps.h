#pragma once
// Forceps that come apart in two halves: the player places one half, then the other, on either
// side of what they hold open; each half snaps onto its own spot, and once both hold, the level's
// opening plays and the forceps hand over.

#include <optional>
#include <utility>
#include <vector>

#include "engine/collider.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/move_tool.h"
#include "levels/tray/switch_scene.h"

namespace sw {

class Forceps : public MoveTool {
 public:
  void Describe(Fields& fields) override;

  /// The first half is on its spot: presses take the second one from now on.
  bool hasTopCollided = false;
  Ref<Object> forcep_right;  // placed first
  Ref<Object> forcep_left;   // placed second

 protected:
  Object& Follower() override { return Next(); }
  Object& Picture() override { return Next(); }
  Object& Turned() override { return Next(); }
  void ShowHints(bool shown) override;

 private:
  Object& Next() const { return hasTopCollided ? *forcep_left : *forcep_right; }

  Ref<Object> hint_top;
  Ref<Object> hint_bottom;
};

/// Where a forceps half snaps onto its spot, and how the spot's own parts react.
struct ForcepSnap {
  Vec3 position;
  float scale;
  std::optional<float> angle{};
};

/// A half of the forceps: snaps onto the spot named for it while it is in the player's hand.
class ForcepHalf : public Component {
 public:
  // A half still on its way home lies over the tray: a press on it takes the forceps.
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 protected:
  void Awake() override;
  /// True when `other` is this half's spot and the half is held: the first half names
  /// `first`/`first_spot`, the second `second`/`second_spot`.
  bool Snaps(const Collider& other, std::string_view first, std::string_view first_spot,
             std::string_view second, std::string_view second_spot) const;
  bool IsSecond() const { return forceps().hasTopCollided; }
  /// Puts the half on the spot; the second half locks the forceps.
  void Snap(Collider& spot, const ForcepSnap& pose);
  Forceps& forceps() const { return *_forcep; }
  ToolsManager* manager() const { return _toolManager.get(); }

 private:
  Ref<Forceps> _forcep;
  Ref<ToolsManager> _toolManager;
  bool passed_on_ = false;
};

/// The eye level's forceps: the halves hold the eyelids, which open wide, and what troubles the
/// eye comes into view.
class ForcepCollision : public ForcepHalf {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine ForcepAnimation();

  Ref<Object> f_top;
  Ref<Object> f_bottom;
  Ref<SpriteRenderer> eye_strech;
  Ref<SpriteRenderer> normal_eye;
  std::vector<Ref<Object>> problems;
};

/// Forceps that hold the two sides of a cut and pull it open; the view then moves inside.
class WoundForceps : public ForcepHalf {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  /// How far the sides stand apart once open, right then left.
  virtual std::pair<float, float> Open() const = 0;
  virtual std::optional<float> SnapAngle() const = 0;
  /// The view change and the praise once the cut is open.
  virtual void Opened(Object& spot) = 0;

  Ref<Object> f_top;
  Ref<Object> f_bottom;
  Ref<Object> cut;
  Ref<SwitchScene> _switchScene;

 private:
  Routine ForcepAnimation(Ref<Object> spot);
};

/// The blood test's forceps: the halves stand across the cut, and the second close-up follows.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class ForcepCollision_Blood : public WoundForceps {
 protected:
  std::pair<float, float> Open() const override { return {0.9f, -0.95f}; }
  std::optional<float> SnapAngle() const override { return 85.f; }
  void Opened(Object& spot) override;
};

/// The stomach's forceps: they open the cut, and close it and leave when the needle comes.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class ForcepCollision_Stomach : public WoundForceps {
 public:
  void Describe(Fields& fields) override;
  Routine ForcepBack();

 protected:
  std::pair<float, float> Open() const override { return {0.75f, -0.75f}; }
  std::optional<float> SnapAngle() const override { return std::nullopt; }
  void Opened(Object& spot) override;

 private:
  Ref<Object> forParticles;
};

}  // namespace sw
