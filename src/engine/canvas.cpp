#include "engine/canvas.h"

#include "engine/engine.h"
#include "engine/view.h"

namespace sw {

void Canvas::OnEnable() {
  // Fitted at once, so that start steps already read the laid-out positions.
  if (!nested()) engine().view().FitCanvas(*this);
}

bool Canvas::nested() const {
  const Object* parent = object().parent();
  return parent && parent->GetInParent<Canvas>();
}

}  // namespace sw
