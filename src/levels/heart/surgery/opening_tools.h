#pragma once
// The first tools of the operation: the injection that puts the patient to sleep, the marker that
// draws the line down the chest, the knife that opens it, and the tissue that dabs it clean.

#include "engine/image.h"
#include "levels/heart/surgery/surgery_tools.h"

namespace sw {

class SP_Slowdown;
class GpTimer;

/// The sleepy injection: it lands on the arm and its plunger goes in one calm tap at a time.
class HS_Injection : public SurgeryTool,  // NOLINT(readability-identifier-naming)
                     public PointerClickHandler {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnPointerClick(const PointerEvent& /*event*/) override { InjectionClick(); }

  void InjectionClick();

 protected:
  void Drop() override;
  void OnLanded(Collider& target) override;

 private:
  Routine Reset();
  Routine InjectionBack();
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  Routine hintReEnable();

  Ref<Object> injection_collider;
  Ref<Object> piston;
  Ref<Object> tapHint;
  Ref<SP_Slowdown> _slowdown;
  Ref<GpTimer> _timer;
  float previousTime = 0;
  float currentTime = 0;
  int clicks = 0;
  bool done = false;
};

/// A tool that lands on the chest and is then stroked downwards, a little further each stroke,
/// until its line is full.
class StrokeTool : public SurgeryTool {
 protected:
  void Carry() override;
  /// One drag step after the landing; `down` when the pointer went lower than the step before.
  virtual void Stroke(bool down) = 0;
  /// The tool goes 3.5 down the line.
  void StepDown();
  /// Once its landing glide has ended, the tool moves back under its slot, where it stays where
  /// it is but is drawn over the blanket it strokes down to.
  void DrawOverBlanket();

  Vec2 LastPosition{0, 0};
};

/// The skin marker that draws the line of the cut.
class HS_Marker : public StrokeTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  // NOLINTNEXTLINE(readability-identifier-naming): the name it is called by
  void Marker_Drag() { Carry(); }

 protected:
  void OnLanded(Collider& target) override;
  void Stroke(bool down) override;

 private:
  Routine MarkerMoveBack();

  Ref<Image> markerline_img;
  Ref<Object> marker_collder;
};

/// The knife that opens the drawn line; strokes in a rush make it wait.
class HS_Knife : public StrokeTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void EnableKnife();
  void KnifeDrag() { Carry(); }

 protected:
  void OnLanded(Collider& target) override;
  void Stroke(bool down) override;

 private:
  Routine KnifeMoveBack();

  Ref<Object> knife_collider;
  Ref<Image> blood_image;
  Ref<Image> cut_image;
  Ref<SP_Slowdown> _slowdown;
  float previousTime = 0;
  float currentTime = 0;
};

/// The tissue that dabs the fresh cut clean, a little more each time it passes over it.
class HS_Tissue : public SurgeryTool {  // NOLINT(readability-identifier-naming)
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  /// The hand shows the rub over the cut while the tissue is held, until it first touches it.
  void OnLifted() override { ShowGesture(!wiped); }
  void OnDroppedShort() override { ShowGesture(false); }

 private:
  Routine TissueBack();

  Ref<Object> tissue_collider;
  Ref<Image> blood_img;
  Ref<Image> bloodytissue_img;
  /// The skin over the ribs, which parts once the cut is clean.
  Ref<Object> skin;
  Color blood_color{};
  Color tissue_color{};
  bool wiped = false;
};

}  // namespace sw
