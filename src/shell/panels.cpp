/*
 * Opens and closes popups in two stages and drives the step progress bar. Both classes move their
 * panels with Toggle, which flips the state, so is_open is asked first and a repeated call leaves
 * the panel as it is. The waits run in routines, so the public methods return at once.
 */
#include "shell/panels.h"

#include "services/publisher/ads.h"

namespace sw {

void PanelAnimation::Describe(Fields& fields) {
  fields.Required("Overlay", Overlay);
  fields.Required("popUp", popUp);
  fields.Optional("crossPromo", crossPromo);
  fields.Method("AnimatePanel", &PanelAnimation::AnimatePanel);
  fields.Method("ClosePanel", &PanelAnimation::ClosePanel);
}

void PanelAnimation::AnimatePanel() {
  Run(&PanelAnimation::anim);
  RAReviderir::ShowBanner("default");
}

Routine PanelAnimation::anim() {
  if (!Overlay->is_open()) Overlay->Toggle();
  co_await RealSeconds(0.4f);
  if (!popUp->is_open()) popUp->Toggle();
}

void PanelAnimation::ClosePanel() {
  Run(&PanelAnimation::close);
  if (crossPromo) crossPromo->SetActive(false);
}

// The popup's state is read after the wait, so a change made during the 0.4 s counts.
Routine PanelAnimation::close() {
  if (Overlay->is_open()) Overlay->Toggle();
  co_await RealSeconds(0.4f);
  if (popUp->is_open()) popUp->Toggle();
}

void ProgressBar::Describe(Fields& fields) {
  fields.Required("Bar", Bar);
  fields.Required("fillBar", fillBar);
  fields.Optional("anim", anim);
  fields.Method("BarArrive", &ProgressBar::BarArrive);
  fields.Method("FillingBar", &ProgressBar::FillingBar);
  fields.Method("BarBack", &ProgressBar::BarBack);
}

// The first bar to wake keeps instance; later ones leave it alone.
void ProgressBar::Awake() {
  if (!instance) instance.Reset(this);
}

void ProgressBar::BarArrive() {
  fillBar->set_fill_amount(0);
  if (!Bar->is_open()) Bar->Toggle();
}

// The target is the running total, not the current fill, so a step arriving in mid-tween loses
// nothing: 0.25 twice aims at 0.25, then at 0.5.
void ProgressBar::FillingBar(float amount) {
  prevAmount += amount;
  Image* fill = fillBar.get();
  NewSequence().Append(DoFloat([fill] { return fill->fill_amount(); },
                               [fill](float v) { fill->set_fill_amount(v); }, prevAmount, 0.5f)
                           .SetEase(anim)
                           .SetLink(object()));
}

void ProgressBar::BarBack() { Run(&ProgressBar::BarBackSteps); }

Routine ProgressBar::BarBackSteps() {
  // As long as a FillingBar tween, so the last step can finish before the bar fills up.
  co_await Seconds(0.5f);
  Image* fill = fillBar.get();
  DoFloat([fill] { return fill->fill_amount(); }, [fill](float v) { fill->set_fill_amount(v); },
          1.f, 0.25f)
      .SetEase(anim)
      .SetLink(object());
  if (Bar->is_open()) Bar->Toggle();
  // BarArrive empties only the picture; without this the next round would start from the old
  // total.
  prevAmount = 0;
}

}  // namespace sw
