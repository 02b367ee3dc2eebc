#pragma once
// The two-half forceps that hold the wound open: the halves are dragged one after the other onto
// the marks beside the cut, then spread the wound; at the end they close it and slide away.

#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/image.h"

namespace sw {

class SurgeryTrayManager;
class RibSugery_Manager;

/// The forceps on the tray: a drag moves the first half, and once it has landed, the second.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_Forcep : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void BeginDrag();
  void Drag();
  void EndDrag();
  void ChangeImages();
  /// A half has landed: the tray's picture loses it.
  void HalfLanded(bool first);

  bool hasRightCollided = false;
  /// The half in the player's hand; a half gliding home is not.
  bool held() const { return held_; }

 private:
  Object& current() const { return hasRightCollided ? *forcep_left : *forcep_right; }
  void SetMovingColliders(bool enabled);

  Ref<Image> tray_img;
  Ref<Object> forcep_right;
  Ref<Object> forcep_left;
  Vec3 returnPosition{0, 0, 0};
  Ref<Object> hint_right;
  Ref<Object> hint_left;
  std::vector<Ref<Collider>> movingCollider;
  bool held_ = false;
};

/// A forceps half beside the cut: only the half in the hand lands, on its own mark; the second
/// one to land spreads the wound open, and at the end both close it and slide away.
class CanvasForcepHalf : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  virtual Routine StrecherAnimation() = 0;
  virtual Routine StrecherBack() = 0;

  /// Which half lands on which mark, and where it settles there.
  struct Marks {
    const char* first_half;
    const char* first_mark;
    Vec3 first_pose;
    const char* second_half;
    const char* second_mark;
    Vec3 second_pose;
    /// The landed half hides its whole mark, not only the mark's picture.
    bool hide_whole_mark;
  };

 protected:
  explicit CanvasForcepHalf(const Marks& marks) : marks_(marks) {}
  SurgeryTrayManager* tray_manager() const { return _toolsManager.get(); }

  Ref<Image> openwound_img;

 private:
  const Marks& marks_;
  Ref<Object> tray_forcep;
  Ref<G1_D_Forcep> _forcep;
  Ref<SurgeryTrayManager> _toolsManager;
};

/// A knee forceps half: lands beside the cut; the second one spreads the knee open.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G1_D_ForcepCollision final : public CanvasForcepHalf {
 public:
  G1_D_ForcepCollision();
  void Describe(Fields& fields) override;
  Routine StrecherAnimation() override;
  Routine StrecherBack() override;

 private:
  Ref<Object> f_left;
  Ref<Object> f_right;
  Ref<Image> mask_img;
};

/// A rib forceps half: lands on its mark; the second one spreads the chest open.
// NOLINTNEXTLINE(readability-identifier-naming): the name the scene data uses
class G2_D_ForcepCollision final : public CanvasForcepHalf {
 public:
  G2_D_ForcepCollision();
  void Describe(Fields& fields) override;
  void Start() override;
  Routine StrecherAnimation() override;
  Routine StrecherBack() override;

 private:
  Ref<Object> f_top;
  Ref<Object> f_bottom;
  Ref<RibSugery_Manager> _surgeryManager;
};

}  // namespace sw
