/*
 * Turns an image's settings into textured quads for the draw context. Draw picks the path by type:
 * one quad for a simple image, nine for a sliced one with a sprite, and for a filled one either a
 * shortened quad or a fan of triangles. Shapes are laid out in the object's local space, where y
 * runs up, and placed by its transform. Texture v runs down, so the sliced, vertical and radial
 * code turns the vertical coordinate over.
 */
#include "engine/image.h"

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr float kDegrees = 3.14159265358979f / 180.f;

// The point where a ray from the centre of the unit square at `degrees` leaves it.
Vec2 SquareEdge(float degrees) {
  const Vec2 dir{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
  // Dividing by the larger component pushes the direction out to the border: 0 degrees gives (1,
  // 0.5) and 45 degrees gives (1, 1).
  return Vec2{0.5f, 0.5f} + dir * (0.5f / std::max(std::abs(dir.x), std::abs(dir.y)));
}

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::kRight:
      return 0;
    case FillOrigin::kTop:
      return 90;
    case FillOrigin::kLeft:
      return 180;
    case FillOrigin::kBottom:
      break;
  }
  return 270;
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("type", type);
  fields.Optional("fillMethod", fill_method);
  fields.Optional("fillOrigin", fill_origin);
  fields.Optional("fillClockwise", fill_clockwise);
  fields.Optional("fillAmount", fill_amount_);
  fields.Optional("preserveAspect", preserve_aspect);
  fields.Optional("border", border);
}

void Image::set_fill_amount(float amount) { fill_amount_ = std::clamp(amount, 0.f, 1.f); }

void Image::Draw(DrawContext& context) {
  const Color color = shown_color();
  const Affine to_world = object().local_to_world();
  const Rect rect = object().local_rect();
  switch (type) {
    case ImageType::kSimple:
      context.AddRect(to_world, AspectRect(rect), texture(), kWholeTexture, color);
      break;
    case ImageType::kSliced:
      // Slicing stretches the middle to fit, so the rectangle is passed without the aspect
      // correction.
      DrawSliced(context, to_world, rect, color);
      break;
    case ImageType::kFilled:
      DrawFilled(context, to_world, AspectRect(rect), color);
      break;
  }
}

Rect Image::AspectRect(Rect rect) const {
  if (!preserve_aspect || !sprite || sprite->size_px.x <= 0 || sprite->size_px.y <= 0) return rect;
  const float picture = sprite->size_px.x / sprite->size_px.y;
  Vec2 size = rect.size;
  // Shortens the side that is too long for the picture: a square picture in a 200 by 100 rectangle
  // gets 100 by 100, starting 50 in from the left.
  if (size.x > size.y * picture) {
    size.x = size.y * picture;
  } else {
    size.y = size.x / picture;
  }
  return {rect.center() - size * 0.5f, size};
}

void Image::DrawSliced(DrawContext& context, const Affine& to_world, Rect rect, Color color) {
  // Without a sprite there is no picture size to measure the borders against.
  if (!sprite) {
    context.AddRect(to_world, rect, texture(), kWholeTexture, color);
    return;
  }
  // Borders shrink together where the rectangle is smaller than they are.
  Vec2 low{border[0], border[1]}, high{border[2], border[3]};
  for (int axis = 0; axis < 2; ++axis) {
    const float sum = low[axis] + high[axis];
    if (sum > rect.size[axis] && sum > 0) {
      // Borders of 30 and 30 across a width of 40 scale by 2/3 to 20 each, leaving a middle of no
      // width.
      const float shrink = rect.size[axis] / sum;
      low[axis] *= shrink;
      high[axis] *= shrink;
    }
  }
  const Vec2 picture = sprite->canvas_size();
  const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.max().x - high.x, rect.max().x};
  const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.max().y - high.y, rect.max().y};
  // The texture cuts use the unshrunk borders, so a corner drawn smaller still shows its whole
  // piece of the picture.
  const float us[4] = {0, border[0] / picture.x, 1 - border[2] / picture.x, 1};
  const float vs[4] = {1, 1 - border[1] / picture.y, border[3] / picture.y, 0};  // v runs down
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect part{{xs[col], ys[row]}, {xs[col + 1] - xs[col], ys[row + 1] - ys[row]}};
      // vs falls as ys rises, so the part's upper edge has the smaller v and gives the origin.
      const Rect uv{{us[col], vs[row + 1]}, {us[col + 1] - us[col], vs[row] - vs[row + 1]}};
      context.AddRect(to_world, part, texture(), uv, color);
    }
}

void Image::DrawFilled(DrawContext& context, const Affine& to_world, Rect rect, Color color) {
  const float amount = fill_amount();
  if (amount <= 0) return;
  if (fill_method == FillMethod::kRadial) {
    DrawRadial(context, to_world, rect, color);
    return;
  }
  const int axis = fill_method == FillMethod::kHorizontal ? 0 : 1;
  // An origin from the other axis counts as left or bottom.
  const bool from_far_side = fill_origin == (axis == 0 ? FillOrigin::kRight : FillOrigin::kTop);
  Rect part = rect, uv = kWholeTexture;
  part.size[axis] *= amount;
  uv.size[axis] = amount;
  // At 0.25 from the right, the quad moves by 0.75 of the width and its texture window by 0.75, so
  // the picture is uncovered rather than squeezed.
  if (from_far_side) part.min[axis] += rect.size[axis] * (1 - amount);
  // Texture rows run downwards, so a fill from the bottom takes the last rows.
  const bool far_uv = axis == 0 ? from_far_side : !from_far_side;
  if (far_uv) uv.min[axis] = 1 - amount;
  context.AddRect(to_world, part, texture(), uv, color);
}

void Image::DrawRadial(DrawContext& context, const Affine& to_world, Rect rect, Color color) {
  const float start = StartAngle(fill_origin);
  // Angles grow anticlockwise from the right-hand side, so a clockwise sweep subtracts.
  const float direction = fill_clockwise ? -1.f : 1.f;
  const float span = 360 * fill_amount();
  // The swept outline: its start on the square's edge, every corner passed (seen from the centre,
  // corners lie 45 + 90k degrees from any side's midpoint), its end.
  Vec2 outline[6];
  int count = 0;
  outline[count++] = SquareEdge(start);
  // The strict comparison leaves out a corner that the end itself falls on. A full turn passes
  // corners at 45, 135, 225 and 315, which with start and end fill the six slots; the clamp in
  // fill_amount() keeps the span from needing more.
  for (float along = 45; along < span; along += 90)
    outline[count++] = SquareEdge(start + direction * along);
  outline[count++] = SquareEdge(start + direction * span);

  auto local = [&](Vec2 unit) { return to_world.Apply(rect.min + unit * rect.size); };
  auto uv = [](Vec2 unit) { return Vec2{unit.x, 1 - unit.y}; };
  const Vec2 center{0.5f, 0.5f};
  for (int i = 0; i + 1 < count; ++i) {
    // One triangle of the fan, drawn as a quad whose last two corners meet.
    const Vec2 world[4] = {local(center), local(outline[i]), local(outline[i + 1]),
                           local(outline[i + 1])};
    const Vec2 uvs[4] = {uv(center), uv(outline[i]), uv(outline[i + 1]), uv(outline[i + 1])};
    context.AddQuad(texture(), world, uvs, color);
  }
}

}  // namespace sw
