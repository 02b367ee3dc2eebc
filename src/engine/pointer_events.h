#pragma once
// Pointer events on canvases. A component takes an event by implementing its interface; the event
// goes to the nearest object, from the topmost part under the pointer up through its parents,
// that has an enabled component taking it.
//
//   class Sticker : public Component, public PointerClickHandler {
//     void OnPointerClick(const PointerEvent& event) override { ... }
//   };

#include "engine/math.h"

namespace sw {

enum class PointerEventType { kDown, kUp, kClick, kBeginDrag, kDrag, kEndDrag, kScroll };

/// What a handler learns about the pointer. Positions are screen pixels (y up).
struct PointerEvent {
  Vec2 position{0, 0};
  /// Movement since the previous event of this press (drag steps) or zero.
  Vec2 delta{0, 0};
  Vec2 press_position{0, 0};
  /// Wheel steps, for scroll events.
  float scroll = 0;
};

/// The pointer went down on this part.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The pointer that went down on this part went up, wherever it is now.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released over this part, without a drag taken by another part in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer moved past the drag threshold after a press on this part.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// A drag step: the pointer moved (at most once a frame and 60 times a second).
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// The drag ended: the pointer was released or focus was lost.
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// The mouse wheel turned over this part.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Lets a handler decline the kinds of events it has nothing bound to, so that they go on to its
/// parents.
class PointerEventFilter {
 public:
  virtual ~PointerEventFilter() = default;
  virtual bool TakesPointerEvent(PointerEventType type) const = 0;
};

}  // namespace sw
