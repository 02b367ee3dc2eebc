#pragma once
// Scrolling lists: content moved by dragging and by the mouse wheel inside a viewport.

#include "engine/component.h"
#include "engine/pointer_events.h"

namespace sw {

/// Moves its content by drags and the wheel, coasting on after a flick, and never lets the
/// content's edges come inside the viewport (content smaller than the viewport rests at its top or
/// left edge).
class Scroller : public Component,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler {
 public:
  void Describe(Fields& fields) override {
    fields.Required("content", content);
    fields.Optional("viewport", viewport);
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
    fields.Optional("inertia", inertia);
    fields.Optional("decelerationRate", deceleration_rate);
    fields.Optional("wheelStep", wheel_step);
  }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;

  /// The moving part; a child of the viewport.
  Ref<Object> content;
  /// The visible window onto the content; by default the scroller's own object.
  Ref<Object> viewport;
  bool horizontal = false;
  bool vertical = true;
  /// Whether the content coasts on after a flick.
  bool inertia = true;
  /// The share of the coasting speed that is left after a second.
  float deceleration_rate = 0.135f;
  /// Viewport units moved by one wheel step.
  float wheel_step = 40;

  /// The coasting speed in viewport units a second.
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

 private:
  Object& view_object() const { return viewport ? *viewport : object(); }
  /// A pointer position in the viewport's units.
  Vec2 ToViewport(Vec2 screen_px) const;
  /// Moves the content by a step in viewport units along the allowed axes, kept inside the
  /// bounds; returns the step taken.
  Vec2 MoveContent(Vec2 step);

  bool dragging_ = false;
  Vec2 drag_start_pointer_{0, 0};
  Vec2 drag_moved_{0, 0};  // content movement since the drag began
  Vec2 velocity_{0, 0};
  Vec2 last_content_{0, 0};  // content position (viewport units) at the previous frame
};

}  // namespace sw
