#pragma once
// Popup panels (a dimming overlay, then the panel) and the step progress bar of the sprite levels.

#include "engine/component.h"
#include "engine/image.h"
#include "engine/tween.h"
#include "engine/tween_components.h"

namespace sw {

/// Opens and closes a popup: the overlay first, the panel 0.4 s of real time later.
class PanelAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void AnimatePanel();
  void ClosePanel();

 private:
  Routine anim();
  Routine close();

  Ref<PanelTween> Overlay;
  Ref<PanelTween> popUp;
  Ref<Object> crossPromo;
};

/// Slides in, fills in steps, then fills up and slides out.
class ProgressBar : public Component {
 public:
  static inline Ref<ProgressBar> instance;

  void Describe(Fields& fields) override;
  void Awake() override;
  void BarArrive();
  void FillingBar(float amount);
  void BarBack();

 private:
  Routine BarBackSteps();

  Ref<PanelTween> Bar;
  Ref<Image> fillBar;
  Ease anim = Ease::kOutQuad;
  float prevAmount = 0;
};

}  // namespace sw
