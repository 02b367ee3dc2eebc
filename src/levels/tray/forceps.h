#pragma once
// Forceps that come apart in two halves: the player places one half, then the other, on either
// side of what they hold open; each half snaps onto its own spot, and once both hold, the level's
// opening plays and the forceps hand over.

#include <vector>

#include "engine/collider.h"
#include "engine/sprite_renderer.h"
#include "levels/tray/move_tool.h"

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

}  // namespace sw
