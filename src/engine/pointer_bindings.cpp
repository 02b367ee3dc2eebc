#include "engine/pointer_bindings.h"

namespace sw {

bool PointerBindings::TakesPointerEvent(PointerEventType type) const {
  switch (type) {
    case PointerEventType::kDown:
      return !press.empty();
    case PointerEventType::kUp:
      return !release.empty();
    case PointerEventType::kClick:
      return !click.empty();
    // A part that lists any drag event takes the whole drag.
    case PointerEventType::kBeginDrag:
    case PointerEventType::kDrag:
    case PointerEventType::kEndDrag:
      return !begin_drag.empty() || !drag.empty() || !end_drag.empty();
    case PointerEventType::kScroll:
      break;
  }
  return false;
}

}  // namespace sw
