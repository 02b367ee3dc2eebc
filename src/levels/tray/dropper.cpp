#include "levels/tray/dropper.h"

#include "engine/engine.h"
#include "engine/sprite_renderer.h"
#include "shell/sound_controller.h"

namespace sw {

void Dropper::Describe(Fields& fields) {
  MoveTool::Describe(fields);
  fields.Optional("pressHint", pressHint);
}

void Dropper::Awake() {
  MoveTool::Awake();
  if (auto* press_area = moving_tool->Get<Collider>()) press_area->set_enabled(false);
}

void Dropper::OnTriggerEnter(Collider& other) {
  if (locked() || !held()) return;
  const std::string& scene = engine().scene_name();
  if (other.object().name() == "pearl" && scene == "Eye") {
    Lay(other, {0.5f, 1.5f, 0});
    if (!hints.empty() && hints[0]) hints[0]->SetActive(false);
  } else if (other.object().tag() == "DropperColliderTag" &&
             (scene == "BloodCount" || scene == "Throat")) {
    Object& target = other.object();
    Lay(other, {0.55f, 1.5f, 0});
    if (Object* mark = target.child(1))
      if (auto* sprite = mark->Get<SpriteRenderer>()) sprite->set_enabled(false);
    dropper_obj.Reset(target.child(0));
    if (auto* own = object().Get<BoxCollider>()) own->set_enabled(true);
  } else {
    return;
  }
  if (pressHint) pressHint->SetActive(true);
}

// The picture stays on the target, armed for presses; the tool itself is back on the tray,
// showing nothing until the press script brings the picture home.
void Dropper::Lay(Collider& target, Vec3 pose) {
  Land(target, *moving_tool, {.position = pose, .time = 0.05f});
  moving_tool->set_tag("MoveToolTag");
  object().local_position = returnPosition;
}

}  // namespace sw
