/*
 * Draws canvas texts and world texts through a shared TextBlock and turns clicks on links into
 * messages. Drawing records where the links are, and LinkAt searches those places, so after a text
 * changes its links are found again only once it has been drawn.
 */
#include "engine/text.h"

#include "engine/engine.h"
#include "engine/view.h"

namespace sw {

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  look.Describe(fields, "fontSize");
  fields.Optional("wrap", look.wrap);
}

void Text::Draw(DrawContext& context) {
  block_.Draw(context, engine().view().texts(), look, object().local_to_world(),
              object().local_rect(), shown_color());
}

bool Text::Hit(Vec2 world) const { return (raycast_target || has_links()) && Covers(world); }

bool Text::TakesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::kClick && has_links();
}

std::string_view Text::LinkAt(Vec2 world) const {
  return block_.LinkAt(object().local_to_world().Inverse().Apply(world));
}

void Text::OnPointerClick(const PointerEvent& event) {
  const Vec3 world = engine().view().ScreenToWorld(event.position);
  const std::string id(LinkAt({world.x, world.y}));
  if (!id.empty()) object().SendMessage("OnLinkClicked", id);
}

void WorldText::Describe(Fields& fields) {
  fields.Optional("color", color_);
  look.Describe(fields, "size");
  fields.Optional("wrapWidth", wrap_width);
  fields.Optional("sortingOrder", sorting_order);
}

void WorldText::Draw(DrawContext& context) {
  // The text hangs from the object's origin by its alignment, within the wrapping width.
  look.wrap = wrap_width > 0;
  // The box has no height, so top alignment puts the text below the origin, bottom alignment above
  // it and middle alignment across it.
  const Rect box{{-wrap_width * 0.5f, 0}, {wrap_width, 0}};
  block_.Draw(context, engine().view().texts(), look, object().local_to_world(), box, color_);
}

}  // namespace sw
