#include "engine/camera.h"

#include "engine/engine.h"
#include "engine/view.h"

namespace sw {

void Camera::OnEnable() {
  engine().view().AddCamera(*this);
  // Canvases enabled before the camera are laid around it again before any start step.
  engine().view().Layout();
}
void Camera::OnDisable() { engine().view().RemoveCamera(*this); }

float Camera::orthographic_size() const { return engine().view().WorldSize(size).y * 0.5f; }

}  // namespace sw
