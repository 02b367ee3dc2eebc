#pragma once
// Pointer events bound in scene data: each kind of event calls a list of methods by name.
//
//   - PointerBindings:
//       press: [{target: Knife, call: KneeKnife.BeginDrag}]
//       drag: [{target: Knife, call: KneeKnife.Drag}]
//       release: [{target: Knife, call: KneeKnife.EndDrag}]

#include "engine/component.h"
#include "engine/events.h"
#include "engine/pointer_events.h"

namespace sw {

/// Calls the methods bound to each pointer event on its canvas part; it takes only the kinds of
/// events it has calls for, and leaves the others to its parents.
class PointerBindings : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler,
                        public PointerEventFilter {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("press", press);
    fields.Optional("release", release);
    fields.Optional("click", click);
    fields.Optional("beginDrag", begin_drag);
    fields.Optional("drag", drag);
    fields.Optional("endDrag", end_drag);
  }
  bool TakesPointerEvent(PointerEventType type) const override;
  void OnPointerDown(const PointerEvent&) override { press.Invoke(); }
  void OnPointerUp(const PointerEvent&) override { release.Invoke(); }
  void OnPointerClick(const PointerEvent&) override { click.Invoke(); }
  void OnBeginDrag(const PointerEvent&) override { begin_drag.Invoke(); }
  void OnDrag(const PointerEvent&) override { drag.Invoke(); }
  void OnEndDrag(const PointerEvent&) override { end_drag.Invoke(); }

  EventList press, release, click, begin_drag, drag, end_drag;
};

}  // namespace sw
