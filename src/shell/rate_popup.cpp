/*
 * Slides the rating panel between local y 0, in view, and y -1000. RateNow stores RATECLICKED,
 * opens the game page and slides the panel out.
 */
#include "shell/rate_popup.h"

#include "engine/tween.h"
#include "services/store_pages.h"
#include "shell/level_flow.h"

namespace sw {

void RatePopup::Describe(Fields& fields) {
  fields.Method("ShowRatePopup", &RatePopup::ShowRatePopup);
  fields.Method("RateNow", &RatePopup::RateNow);
  fields.Method("RateLater", &RatePopup::RateLater);
}

void RatePopup::Awake() { _instance.Reset(this); }

void RatePopup::ShowRatePopup() {
  // RateLater does not set this flag, so a player who puts the question off can be asked again.
  if (MyUtils::GetBool(MyConstants::RATECLICKED)) return;
  MoveTo(object(), {.y = 0, .time = 0.7f, .ease = Ease::kOutBack, .local = true});
}

void RatePopup::RateNow() {
  MyUtils::SetBool(MyConstants::RATECLICKED, true);
  StorePages::OpenGamePage();
  SlideOut();
}

void RatePopup::RateLater() { SlideOut(); }

void RatePopup::SlideOut() {
  MoveTo(object(), {.y = -1000, .time = 0.7f, .ease = Ease::kInBack, .local = true});
}

}  // namespace sw
