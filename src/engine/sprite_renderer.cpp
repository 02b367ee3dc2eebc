#include "engine/sprite_renderer.h"

namespace sw {

Rect SpriteRenderer::local_bounds() const {
  if (!sprite) return {};
  const Vec2 size = sprite->world_size();
  return {-pivot * size, size};
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite) return;
  Rect rect = local_bounds();
  Rect uv{{0, 0}, {1, 1}};
  // Mirroring about the pivot: the rectangle flips over the origin and the picture runs backwards.
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? flip_x : flip_y)) continue;
    rect.min[axis] = -rect.max()[axis];
    uv.min[axis] = 1;
    uv.size[axis] = -1;
  }
  context.AddRect(object().local_to_world(), rect, sprite->texture, uv, color_);
}

}  // namespace sw
