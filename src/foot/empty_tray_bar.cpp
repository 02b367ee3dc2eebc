#include "foot/empty_tray_bar.h"

#include "engine/tween.h"
#include "foot/move_tool_controller.h"

namespace sw::foot {

void EmptyTrayBar::Describe(Fields& fields) { fields.Optional("tray", tray); }

bool EmptyTrayBar::HoldsArmedTool(const Object& holder) {
  for (const auto& child : holder.children()) {
    if (!child->active_self()) continue;
    if (child->Get<MoveTool_Controller>() && child->CompareTag(MoveTool_Controller::kArmedTag))
      return true;
    if (HoldsArmedTool(*child)) return true;
  }
  return false;
}

// A tool locked on its spot, or gone for good, leaves nothing to take: the bar gives the
// screen back to the patient until the next tool is offered.
void EmptyTrayBar::Update() {
  const Object* holder = tray ? tray.get() : object().parent();
  if (!holder) return;
  const bool show = HoldsArmedTool(*holder);
  if (show == shown_) return;
  shown_ = show;
  FadeTo(object(), {.alpha = show ? 1.f : 0.f, .time = 0.2f, .local = true});
}

}  // namespace sw::foot
