#pragma once
// The end of a level: the tap on the well-done panel picks the next patient, and the loading
// scene opens the next level two seconds later.

#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/pointer_events.h"

namespace sw {

class WellDone : public Component, public PointerDownHandler, public PointerEventFilter {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  /// The panel takes its tap on a collider (sprite levels) or on its picture (canvas levels),
  /// unless a level leads on through a button of its own.
  void OnMouseDown() override {
    if (takesTap) Tap();
  }
  void OnPointerDown(const PointerEvent&) override { Tap(); }
  bool TakesPointerEvent(PointerEventType) const override { return takesTap; }
  void Tap();
  void Unlock();
  void DoneCLick();

 private:
  // NOLINTNEXTLINE(readability-identifier-naming): the name the scripts use
  Routine DoneClick_E();
  Routine SceneChange();
  bool takesTap = true;
  bool tapped_ = false;
};

class NextLevelLoading : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void LoadScene();
  void ShowAd();
};

/// The heart-beat bar of the loading scene, filling without end.
class LoadingScreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  Ref<Image> bar;
};

/// A row of dots that bounce one after the other.
class LoadingDots : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Animate();

 private:
  float repeatTime = 1;
  float bounceTime = 0.25f;
  float bounceHeight = 10;
  std::vector<Ref<Object>> dots;
};

/// The next scene after a finished level of the chain, with its patient number; none after a
/// scene outside the chain.
const char* NextLevelAfter(std::string_view scene, int* gameplay_no = nullptr);

}  // namespace sw
