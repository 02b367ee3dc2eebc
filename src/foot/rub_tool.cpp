/*
 * Fades a spot's picture a step each time the tool enters it and retires the spot once nothing is
 * left. OnTriggerEnter does the fading and calls the subclass hooks, first OnPass, then
 * OnSpotFinished; DoneRemovingDirt counts the spot after both.
 */
#include "foot/rub_tool.h"

#include <algorithm>

#include "foot/move_tool_controller.h"

namespace sw::foot {

Graphic* RubTool::Picture(Object& spot) {
  Object* picture = spot.child_count() > 0 ? spot.child(0) : nullptr;
  return picture ? picture->Get<Graphic>() : nullptr;
}

bool RubTool::IsFinished(const Object& spot) const {
  return std::any_of(finished_.begin(), finished_.end(),
                     [&](const Ref<Object>& done) { return done.get() == &spot; });
}

void RubTool::OnTriggerEnter(Collider& other) {
  Object& spot = other.object();
  if (!Touches(other) || IsFinished(spot)) return;
  Graphic* picture = Picture(spot);
  if (!picture) return;
  // Drawn over the other spots while it is rubbed.
  spot.SetAsLastSibling();
  Color color = picture->color();
  color.a -= step();
  picture->set_color(color);
  OnPass(spot, color.a);
  // With a step of 0.25 and full alpha, passes leave 0.75, 0.5, 0.25 and 0; the fourth goes on.
  if (color.a > 0) return;
  finished_.emplace_back(&spot);
  OnSpotFinished(spot);
  Run(&RubTool::DoneRemovingDirt);
}

Routine RubTool::DoneRemovingDirt() {
  if (BackAfterEachSpot()) controller().MoveBack();
  if (CountSpot()) AfterLastSpot();
  co_return;
}

}  // namespace sw::foot
