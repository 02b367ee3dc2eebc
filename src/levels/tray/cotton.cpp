#include "levels/tray/cotton.h"

#include "engine/image.h"

namespace sw {

void Cotton_2::Describe(Fields& fields) { fields.Required("total_collisions", total_collisions); }

void Cotton_2::Awake() { _moveTool.Reset(object().Get<MoveTool_2>()); }

// Only the swab in the player's hand cleans: one gliding home touches nothing.
void Cotton_2::OnTriggerEnter(Collider& other) {
  if (other.object().tag() != "CottonColliderTag" || object().untagged()) return;
  if (!_moveTool || !_moveTool->held()) return;
  auto* spot = other.object().Get<Image>();
  if (!spot) return;
  Color c = spot->color();
  if (c.a >= 0) {
    c.a -= 0.1f;
    spot->set_color(c);
    return;
  }
  current_collision += 1;
  other.set_enabled(false);
  if (Object* mark = other.object().child(0))
    if (auto* picture = mark->Get<Image>()) picture->set_enabled(false);
  if (current_collision == total_collisions) {
    object().set_tag(std::string(Object::kUntagged));
    _moveTool->Run(&MoveTool::ToolBack, 0.1f);
  }
}

}  // namespace sw
