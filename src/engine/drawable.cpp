/*
 * Turns quads given in world units or in an object's own units into window-pixel quads for the
 * draw list. AddRect places a rectangle's corners with the object's transform and hands them to
 * AddQuad, which drops what cannot show, premultiplies the colour and attaches the current clip.
 */
#include "engine/drawable.h"

#include <algorithm>
#include <glm/common.hpp>

namespace sw {

void DrawContext::AddQuad(int texture, const Vec2 (&world)[4], const Vec2 (&uvs)[4], Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  if (alpha <= 0) return;
  // An empty clip has to stop here: the draw list takes a zero-size rectangle as no clipping, so
  // passing it on would show the whole quad.
  if (clip_.on && (clip_.rect.size.x <= 0 || clip_.rect.size.y <= 0)) return;
  const Color premultiplied{color.r * alpha, color.g * alpha, color.b * alpha, alpha};
  const Vec2 window[4] = {projection_.WorldToWindow(world[0]), projection_.WorldToWindow(world[1]),
                          projection_.WorldToWindow(world[2]), projection_.WorldToWindow(world[3])};
  list_.AddQuad(texture, window, uvs, premultiplied, clip_.on ? clip_.rect : Rect{});
}

void DrawContext::AddRect(const Affine& to_world, Rect local, int texture, Rect uv, Color color) {
  if (to_world.determinant() == 0 || local.size.x == 0 || local.size.y == 0) return;
  const Vec2 lo = local.min, hi = local.max();
  const Vec2 world[4] = {to_world.Apply(lo), to_world.Apply({hi.x, lo.y}), to_world.Apply(hi),
                         to_world.Apply({lo.x, hi.y})};
  const Vec2 u0 = uv.min, u1 = uv.max();
  // Texture rows run downwards: the lower edge of the rectangle takes the larger v.
  const Vec2 uvs[4] = {{u0.x, u1.y}, {u1.x, u1.y}, {u1.x, u0.y}, {u0.x, u0.y}};
  AddQuad(texture, world, uvs, color);
}

void DrawContext::ClipTo(Rect window_rect) {
  // The first clip is taken as it is; later ones can only shrink it.
  clip_.rect = clip_.on ? Intersect(clip_.rect, window_rect) : window_rect;
  clip_.on = true;
}

Rect Intersect(Rect a, Rect b) {
  const Vec2 lo = glm::max(a.min, b.min);
  const Vec2 hi = glm::min(a.max(), b.max());
  // Touching edges do not overlap: x ranges 0..10 and 10..20 give lo 10 and hi 10, hence a zero
  // size.
  if (hi.x <= lo.x || hi.y <= lo.y) return {lo, {0, 0}};
  return {lo, hi - lo};
}

Rect BoundsOf(const Vec2 (&points)[4]) {
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

}  // namespace sw
