#include "shell/screen_fit.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/sprite_renderer.h"
#include "engine/view.h"
#include "shell/level_flow.h"

namespace sw {
namespace {
constexpr Vec2 kAnchorPoints[] = {{0, 0},    {1, 0},    {0, 1},    {1, 1},      {0.5f, 0},
                                  {0.5f, 1}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
}  // namespace

Vec2 ViewWorldSize() {
  const View& view = Engine::current().view();
  const Vec2 screen = view.view_rect().size;
  const Vec3 low = view.ScreenToWorld({0, 0}, 10);
  const Vec3 high = view.ScreenToWorld(screen, 10);
  return {high.x - low.x, high.y - low.y};
}

void SafeArea::Awake() {
  // A desktop window has no notch: the safe area is the whole view.
  if (RectLayout* rect = object().rect()) {
    rect->anchor_min = {0, 0};
    rect->anchor_max = {1, 1};
  }
}

void SpriteScaler::Update() {
  if (engine().input().GetKeyDown(Key::kR) || ViewWorldSize() != fitted_view_) Resize();
}

void SpriteScaler::Resize() {
  auto* renderer = object().Get<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  object().local_scale = {1, 1, 1};
  fitted_view_ = ViewWorldSize();
  const Vec3 scale = ScaleFor(renderer->sprite->world_size(), fitted_view_);
  object().local_scale = scale;
  if (publishes_resize()) MyConstants::RESIZE_DIFF = 1 - scale.x;
}

Vec3 ScaleWidthToScreenWidth::ScaleFor(Vec2 size, Vec2 view) const {
  const float s = view.x / size.x;
  return {s, s, 0};
}
Vec3 ScaleWidthStrechToScreenWidth::ScaleFor(Vec2 size, Vec2 view) const {
  return {view.x / size.x, 1, 0};
}
// The height scalers measure against the view's width, as the game always has.
Vec3 ScaleHeightToScreenHeight::ScaleFor(Vec2 size, Vec2 view) const {
  const float s = view.x / size.y;
  return {s, s, 0};
}
Vec3 ScaleHeightStrechToScreenHeight::ScaleFor(Vec2 size, Vec2 view) const {
  return {1, view.x / size.y, 0};
}
Vec3 BgScaleToScreenSize::ScaleFor(Vec2 size, Vec2 view) const {
  return {view.x / size.x, view.y / size.y, 1};
}

void MySetAnchor::Describe(Fields& fields) { fields.Required("_MyAnchorPoint", _MyAnchorPoint); }

// A pinned tray left where a wider window had its edge would be out of view, its tools out of
// reach.
void MySetAnchor::Update() {
  if (engine().input().GetKeyDown(Key::kR) || ViewWorldSize() != fitted_view_) SetAnchorMethod();
}

void MySetAnchor::SetAnchorMethod() {
  fitted_view_ = ViewWorldSize();
  const int index = static_cast<int>(_MyAnchorPoint);
  if (index < 0 || index > 8) return;
  const View& view = engine().view();
  const Vec2 screen = kAnchorPoints[index] * view.view_rect().size;
  object().set_position(view.ScreenToWorld(screen, 10));
}

}  // namespace sw
