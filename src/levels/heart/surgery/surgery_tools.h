#pragma once
// The operation's tray and its ending: fourteen tools in the order the operation needs them, the
// well-done panel with the variant's flags, and the way on to the next patient.

#include "engine/button.h"
#include "engine/pointer_events.h"
#include "levels/heart/heart_tray.h"
#include "levels/heart/tray_tool.h"

namespace sw {

/// Runs the heart operation's tray and, once the bandage is on, its well-done panel.
class HS_Tools : public HeartTray {  // NOLINT(readability-identifier-naming)
 public:
  HS_Tools() { family_ = TrayFamilyName::kSurgery; }

  void Describe(Fields& fields) override;
  void Start() override;

  using HeartTray::PlayFinishParticles;
  void ShowWellDonePopup();
  void DoneClick(const Ref<Object>& butt);
  void UnlockGameplay();
  Routine ChangeScene();
  void CharBody();

 private:
  Ref<Object> well_done;
  Ref<Object> stars;
  Ref<Object> characterBody;
  Ref<Object> outsideColliders;
  Ref<Object> cutParent;
  Ref<Object> gift;
  /// The patient's worried and happy faces: she smiles once the bandage is on.
  Ref<Object> worried;
  Ref<Object> happy;
};

/// A tool of the operation's trays that the player drags itself; each tool changes only what its
/// lift, carry and drop do.
class SurgeryTool : public TrayTool,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnBeginDrag(const PointerEvent& /*event*/) override { Lift(); }
  void OnDrag(const PointerEvent& /*event*/) override { Carry(); }
  void OnEndDrag(const PointerEvent& /*event*/) override { Drop(); }

 protected:
  virtual void Lift() { BeginDrag(); }
  virtual void Carry() { Drag(); }
  virtual void Drop() { EndDrag(); }

  /// The operation's own tray (also when the tool sits in a popup's tray).
  HS_Tools* operation() const { return _tools.get(); }
  /// The tray that holds this tool's slot.
  HeartTray& tray() const;
  void Finish(Object& spot, Vec3 pos);
  void PopSelf();
  /// Back into the slot: home in `time`, the tray picture after `swap`.
  void Home(float time, float swap);
  /// The moving hand that shows the gesture the tool asks for next (a stroke, a rub, a hold).
  void ShowGesture(bool on);

 private:
  Ref<HS_Tools> _tools;
  Ref<Object> gestureHint;
};

}  // namespace sw
