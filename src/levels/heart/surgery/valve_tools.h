#pragma once
// The valve close-up: the damaged valve is sprayed, clipped and cut free, the tweezer lays it on a
// side tray, the new valve goes into the seat, five stitches hold it and one drop of medicine
// finishes it; then the operation goes on.

#include <array>
#include <vector>

#include "engine/image.h"
#include "engine/tween_components.h"
#include "levels/heart/heart_tray.h"
#include "levels/heart/surgery/surgery_tools.h"

namespace sw {

class HS_PopupManager;

/// The close-up's own tray: seven tools one after the other.
class VALVE_Tools : public HeartTray {  // NOLINT(readability-identifier-naming)
 public:
  VALVE_Tools() { family_ = TrayFamilyName::kValve; }

  void Describe(Fields& fields) override;
  void Start() override;

  /// Unlocks slot `tool_no`; the needle of slot 5 breathes rather than its slot.
  void EnableTool(int tool_no);
  /// Sparkles on a treated target, where it sits in its parent.
  void PlayFinishParticles(Object& target);
  /// The valve is done: the close-up closes and the operation goes on.
  void ChangeScene();

 protected:
  /// The new valve stays in its seat: its slot does not leave.
  Object* UsedTool(int tool_no) const override;

 private:
  void PulseNeedle();

  Ref<HS_PopupManager> _popupManager;
};

/// A tool of the valve close-up: it lands only on its own target, and only as itself.
class ValveTool : public SurgeryTool {
 protected:
  bool IsTarget(const Collider& other) const override;
  VALVE_Tools* valve() const;
  /// Moves the tool onto its place in 0.2 s and turns it there.
  void Place(Object& parent, Vec3 at, float angle);
  /// Back into the slot, then `next` on the close-up's tray.
  Routine GoBack(float pause, int next);

  /// The tool object's own name, that a landing checks too.
  const char* own_name = "";
};

/// Three puffs of spray on the damaged valve.
class VALVE_Spray : public ValveTool {  // NOLINT(readability-identifier-naming)
 public:
  VALVE_Spray() { own_name = "bottomSpray"; }
  void Describe(Fields& fields) override;

 protected:
  void OnLanded(Collider& target) override;

 private:
  Routine SprayAnimation();
  void Puff(int sprite, bool particles);

  Ref<Object> spray_Collider;
  std::vector<Sprite> movingSprayLoc;
};

/// Two clips on the valve, one at each landing.
class VALVE_Clip : public ValveTool {  // NOLINT(readability-identifier-naming)
 public:
  VALVE_Clip() { own_name = "bottomClip"; }
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine EnableClip();

  Ref<Object> clip_Collider;
  std::array<Ref<Object>, 2> attachedClips;
  bool isFirstTime = false;
};

/// Two cuts that free the damaged valve, back to the tray between them.
class VALVE_Scissor : public ValveTool {  // NOLINT(readability-identifier-naming)
 public:
  VALVE_Scissor() { own_name = "bottomScissor"; }
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine ScissorAnimation(int num);
  void Blades(bool on);

  Ref<Object> scissor_Collider;
  bool isFirstTime = false;
  /// The valve's picture after the first and after the second cut.
  std::vector<Sprite> cutLoc;
};

/// The tweezer lifts the cut valve out and lays it on the side tray.
class VALVE_Tweezer : public ValveTool {  // NOLINT(readability-identifier-naming)
 public:
  VALVE_Tweezer() { own_name = "bottomTweezer"; }
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  void Lift() override;
  void Drop() override;

 private:
  Routine MoveOutTray();
  bool carrying() const { return object().tag() == "Respawn"; }

  Ref<Object> tweezer_Collider;
  Sprite tweezerLoc;
  Ref<Object> sideTray;
  Ref<Object> emptyValve;
};

/// The new valve, set into the empty seat.
class VALVE_Patti : public ValveTool {  // NOLINT(readability-identifier-naming)
 public:
  VALVE_Patti() { own_name = "bottomNewPipe"; }
  void Describe(Fields& fields) override;

 protected:
  void OnLanded(Collider& target) override;

 private:
  Ref<Object> emptyValve;
  Ref<Object> valve_Collider;
  std::array<Ref<Object>, 2> attachedClips;
};

/// The needle: five stitches around the new valve, dragged on from one to the next.
class VALVE_Stitch : public ValveTool {  // NOLINT(readability-identifier-naming)
 public:
  VALVE_Stitch() { own_name = "needle"; }
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

  int stitches() const { return sewCount; }

 protected:
  void Lift() override;
  void Carry() override;
  void Drop() override;

 private:
  Routine SewAnimation(Ref<Object> coll);
  void ShowStitchHints(bool on);

  std::vector<Ref<Object>> stitchHints;
  int sewCount = 0;
};

/// The dropper: laid on the valve and squeezed once.
class VALVE_Dropper : public ValveTool,  // NOLINT(readability-identifier-naming)
                      public PointerDownHandler {
 public:
  VALVE_Dropper() { own_name = "dropper"; }
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& /*event*/) override {
    PointerDown(Ref<Object>(&object()));
  }

  void PointerDown(const Ref<Object>& image);
  void SlotImage();

 protected:
  void Lift() override;
  void Carry() override;
  void Drop() override;
  void OnLanded(Collider& target) override;

 private:
  Routine HideDrop(Ref<Object> image);
  void SetSlot(const Sprite& sprite, bool pulse);

  Sprite dropperTrayImgLoc1;
  Sprite dropperTrayImgLoc2;
  /// The moving hand that asks for the press once the dropper is on the valve.
  Ref<Object> tapHint;
  bool isPressed = false;
  bool isReady = false;
};

}  // namespace sw
