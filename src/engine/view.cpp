#include "engine/view.h"

namespace sw {

// A placeholder until the drawing module lands: a view that fills the window.
View::View(Engine& engine) : engine_(engine) {}
View::~View() = default;
void View::SetWindowSize(Vec2 window_px) { window_px_ = window_px; }
Rect View::view_rect() const { return {{0, 0}, window_px_}; }
Vec2 View::WindowToScreen(Vec2 p) const { return {p.x, window_px_.y - p.y}; }
Vec2 View::ScreenToWindow(Vec2 p) const { return {p.x, window_px_.y - p.y}; }
Vec3 View::ScreenToWorld(Vec2 p, float) const { return {p.x, p.y, 0}; }
Vec2 View::WorldToScreen(Vec3 w) const { return {w.x, w.y}; }
bool View::InView(Vec2 p) const { return view_rect().Contains(p); }
std::vector<Ref<Component>> View::CanvasHits(Vec2) const { return {}; }
void View::Build(DrawList& list) { list.Clear(); }

}  // namespace sw
