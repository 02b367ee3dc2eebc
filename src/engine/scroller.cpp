#include "engine/scroller.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/view.h"

namespace sw {
namespace {

// The content's rectangle in the viewport's units.
Rect ContentBounds(const Object& content, const Affine& from_world) {
  const Affine to_viewport = from_world * content.local_to_world();
  const Rect local = content.local_rect();
  const Vec2 lo = local.min, hi = local.max();
  const Vec2 corners[4] = {to_viewport.Apply(lo), to_viewport.Apply({hi.x, lo.y}),
                           to_viewport.Apply(hi), to_viewport.Apply({lo.x, hi.y})};
  Vec2 min = corners[0], max = corners[0];
  for (const Vec2& c : corners) {
    min = glm::min(min, c);
    max = glm::max(max, c);
  }
  return {min, max - min};
}

// How far the content must move along one axis to cover the viewport; content smaller than the
// viewport goes to its upper (y) or lower (x) end.
float Correction(float content_min, float content_max, float view_min, float view_max, bool top) {
  if (content_max - content_min < view_max - view_min)
    return top ? view_max - content_max : view_min - content_min;
  if (content_min > view_min) return view_min - content_min;
  if (content_max < view_max) return view_max - content_max;
  return 0;
}

}  // namespace

Vec2 Scroller::ToViewport(Vec2 screen_px) const {
  const Vec3 world = engine().view().ScreenToWorld(screen_px);
  return view_object().local_to_world().Inverse().Apply({world.x, world.y});
}

Vec2 Scroller::MoveContent(Vec2 step) {
  Object* moving = content.get();
  if (!moving) return {0, 0};
  if (!horizontal) step.x = 0;
  if (!vertical) step.y = 0;
  const Affine to_world = view_object().local_to_world();
  const Affine from_world = to_world.Inverse();
  const Vec3 start = moving->position();
  auto place = [&](Vec2 offset) {
    const Vec2 world = to_world.ApplyVector(offset);
    moving->set_position({start.x + world.x, start.y + world.y, start.z});
  };
  place(step);
  const Rect bounds = ContentBounds(*moving, from_world);
  const Rect view = view_object().local_rect();
  Vec2 fix{Correction(bounds.min.x, bounds.max().x, view.min.x, view.max().x, false),
           Correction(bounds.min.y, bounds.max().y, view.min.y, view.max().y, true)};
  if (!horizontal) fix.x = 0;
  if (!vertical) fix.y = 0;
  if (fix != Vec2{0, 0}) place(step + fix);
  return step + fix;
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = {0, 0};
  drag_start_pointer_ = ToViewport(event.press_position);
  drag_moved_ = {0, 0};
}

void Scroller::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // The content follows the pointer from where the press began, as far as the bounds allow.
  const Vec2 wanted = ToViewport(event.position) - drag_start_pointer_;
  drag_moved_ += MoveContent(wanted - drag_moved_);
}

void Scroller::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void Scroller::OnScroll(const PointerEvent& event) {
  velocity_ = {0, 0};
  // A wheel turned towards the player (negative steps) goes on down (or along) the list.
  const float step = event.scroll * wheel_step;
  MoveContent(vertical ? Vec2{0, -step} : Vec2{step, 0});
}

void Scroller::LateUpdate() {
  Object* moving = content.get();
  if (!moving) return;
  const float dt = engine().time().unscaled_delta;
  const Affine from_world = view_object().local_to_world().Inverse();
  const Vec3 world = moving->position();
  const Vec2 now = from_world.Apply({world.x, world.y});
  if (dragging_) {
    // The speed of the last moments of the drag, smoothed over a few frames.
    if (dt > 0) velocity_ += ((now - last_content_) / dt - velocity_) * std::min(1.f, dt * 10);
  } else if (inertia && velocity_ != Vec2{0, 0}) {
    const Vec2 step = velocity_ * dt;
    const Vec2 taken = MoveContent(step);
    for (int axis = 0; axis < 2; ++axis)
      if (std::abs(taken[axis] - step[axis]) > 1e-4f) velocity_[axis] = 0;  // stopped by an edge
    velocity_ *= std::pow(deceleration_rate, dt);
    if (glm::length(velocity_) < 1) velocity_ = {0, 0};
  } else {
    velocity_ = {0, 0};
  }
  const Vec3 after = moving->position();
  last_content_ = from_world.Apply({after.x, after.y});
}

void Scroller::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

}  // namespace sw
