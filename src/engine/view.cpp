/*
 * Fits a view of limited shape into the window, converts between window, screen, world and canvas
 * coordinates, finds the graphics under a point and draws the frame. view_rect() and the main
 * camera are the base of the conversions and are worked out anew on each call, so a resize or a
 * camera change needs no further update. Build() draws margins, then sorted sprites, then
 * canvases, each canvas first being fitted to the camera. Hit testing walks the canvas trees in
 * the reverse of the drawing order, so a change to one order must be made in the other too.
 */
#include "engine/view.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/particles.h"

namespace sw {
namespace {

// The shapes the view follows (width over height): landscape, and portrait.
constexpr float kWidestLandscape = 20.f / 9, kNarrowestLandscape = 4.f / 3;
constexpr float kWidestPortrait = 3.f / 4, kNarrowestPortrait = 9.f / 20;
// Stands in when no camera is active. From z -10, the canvas depth of 10 lands on z 0.
constexpr Vec3 kDefaultCamera{0, 0, -10};
constexpr float kDefaultCameraSize = 5;
// The margins' two tones (mint and white of the palette).
constexpr Color kMarginBase{0xbd / 255.f, 0xee / 255.f, 0xe2 / 255.f, 1};
constexpr Color kMarginStripe{0xff / 255.f, 0xfd / 255.f, 0xfa / 255.f, 1};

// Exact comparison is enough: view_rect() passes the window's size through unchanged while its
// shape is within the limits.
bool SameRect(Rect a, Rect b) { return a.min == b.min && a.size == b.size; }

/// A canvas object's rectangle in window pixels.
Rect WindowBounds(const Object& object, const Projection& projection) {
  const Affine to_world = object.local_to_world();
  const Rect local = object.local_rect();
  const Vec2 lo = local.min, hi = local.max();
  const Vec2 corners[4] = {projection.WorldToWindow(to_world.Apply(lo)),
                           projection.WorldToWindow(to_world.Apply({hi.x, lo.y})),
                           projection.WorldToWindow(to_world.Apply(hi)),
                           projection.WorldToWindow(to_world.Apply({lo.x, hi.y}))};
  return BoundsOf(corners);
}

// True where there is no enabled mask. The point is taken into the object's own space, so a
// rotated mask is tested along its own edges. An object scaled to zero has no inverse transform;
// nothing counts as inside it.
bool InsideMask(const Object& object, Vec2 world) {
  const RectMask* mask = object.Get<RectMask>();
  if (!mask || !mask->enabled()) return true;
  const Affine to_world = object.local_to_world();
  return to_world.determinant() != 0 &&
         object.local_rect().Contains(to_world.Inverse().Apply(world));
}

}  // namespace

View::View(Engine& engine)
    : engine_(engine), window_px_{engine.options().width, engine.options().height} {}
View::~View() = default;

void View::SetWindowSize(Vec2 window_px) { window_px_ = window_px; }

// Follows the engine's setting, not the window's shape: a portrait game in a 1600x900 window gets
// a view 675 wide, with margins at the sides.
bool View::portrait() const { return engine_.orientation() == "portrait"; }

// The largest part of the window whose shape is within the limits, centred. A landscape window of
// 3000x1200 has aspect 2.5, above 20/9, so the width becomes 2667 and the view starts at x 166,
// leaving 167 on the right. At most one of the two limits can be broken, so margins appear on one
// axis only.
Rect View::view_rect() const {
  const Vec2 window = window_px_;
  // An empty window would divide by zero below.
  if (window.x <= 0 || window.y <= 0) return {{0, 0}, window};
  const float widest = portrait() ? kWidestPortrait : kWidestLandscape;
  const float narrowest = portrait() ? kNarrowestPortrait : kNarrowestLandscape;
  const float aspect = window.x / window.y;
  Vec2 size = window;
  if (aspect > widest) size.x = std::round(window.y * widest);
  if (aspect < narrowest) size.y = std::round(window.x / narrowest);
  // Rounded down so that the view starts on a whole pixel.
  return {glm::floor((window - size) * 0.5f), size};
}

void View::SetSafeArea(Rect window_px) {
  safe_area_px_ = window_px;
  has_safe_area_ = true;
}

// Relative to the view, with y counted from the opposite edge to window y, as in WindowToScreen().
// In a 1000x500 view at the window's origin, a safe area from (50, 20) sized 900x450 becomes min
// (50, 30), size unchanged.
Rect View::safe_area() const {
  const Rect view = view_rect();
  const Rect safe = has_safe_area_ ? Intersect(safe_area_px_, view) : view;
  return {{safe.min.x - view.min.x, view.max().y - safe.max().y}, safe.size};
}

// ---- camera ----

Camera* View::main_camera() const {
  for (const Ref<Camera>& camera : cameras_)
    if (camera && camera->active_and_enabled()) return camera.get();
  return nullptr;
}

void View::AddCamera(Camera& camera) { cameras_.emplace_back(&camera); }

void View::RemoveCamera(Camera& camera) {
  // Also drops references whose camera is already gone.
  std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.get() == &camera; });
}

Vec3 View::camera_position() const {
  const Camera* camera = main_camera();
  return camera ? camera->object().position() : kDefaultCamera;
}

// The camera size is half the view's height in landscape and half its width in portrait; the other
// side follows the aspect. Size 5 on a 1600x800 screen gives 20x10 units, on a 600x1200 portrait
// screen 10x20.
Vec2 View::WorldSize(float camera_size) const {
  const Vec2 screen = screen_size();
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  const float fixed = 2 * camera_size;
  return portrait() ? Vec2{fixed, fixed / aspect} : Vec2{fixed * aspect, fixed};
}

Vec2 View::world_size() const {
  const Camera* camera = main_camera();
  return WorldSize(camera ? camera->size : kDefaultCameraSize);
}

float View::pixels_per_unit() const {
  const float height = world_size().y;
  // Zero for a view without height; ScreenToWorld() checks for that before dividing.
  return height > 0 ? screen_size().y / height : 0;
}

// Fixes the same side as WorldSize(), so both have the same aspect and the single factor of
// canvas_scale() fits width and height alike.
Vec2 View::canvas_size() const {
  const Vec2 screen = screen_size();
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  return portrait() ? Vec2{kCanvasUnits, kCanvasUnits / aspect}
                    : Vec2{kCanvasUnits * aspect, kCanvasUnits};
}

float View::canvas_scale() const { return world_size().y / canvas_size().y; }

// Moves the origin to the view's corner and reverses y. Points in the margins come out negative or
// beyond the screen size.
Vec2 View::WindowToScreen(Vec2 p) const {
  const Rect view = view_rect();
  return {p.x - view.min.x, view.max().y - p.y};
}

Vec2 View::ScreenToWindow(Vec2 p) const {
  const Rect view = view_rect();
  return {p.x + view.min.x, view.max().y - p.y};
}

// The screen's centre maps to the camera's x and y. With 80 pixels per unit on a 1600x800 screen,
// (1200, 400) lies 5 units to the side. Depth changes only z, as the projection is parallel.
Vec3 View::ScreenToWorld(Vec2 screen_px, float depth) const {
  const Vec3 camera = camera_position();
  const float ppu = pixels_per_unit();
  const Vec2 offset = ppu > 0 ? (screen_px - screen_size() * 0.5f) / ppu : Vec2{0, 0};
  return {camera.x + offset.x, camera.y + offset.y, camera.z + depth};
}

Vec2 View::WorldToScreen(Vec3 world) const {
  const Vec3 camera = camera_position();
  return (Vec2{world.x, world.y} - Vec2{camera.x, camera.y}) * pixels_per_unit() +
         screen_size() * 0.5f;
}

bool View::InView(Vec2 window_px) const { return view_rect().Contains(window_px); }

Projection View::MakeProjection() const {
  const Vec3 camera = camera_position();
  // Centred on the view rather than on the window, so projected points come out in window pixels
  // with the margins accounted for.
  return {{camera.x, camera.y}, pixels_per_unit(), view_rect().center()};
}

// ---- canvases ----

void View::FitCanvas(Canvas& canvas) {
  Object& object = canvas.object();
  RectLayout& rect = object.EnsureRect();
  rect.size_delta = canvas_size();
  rect.pivot = {0.5f, 0.5f};
  const Vec3 camera = camera_position();
  const float scale = canvas_scale();
  // Sets the scale in the world, so that a scaled parent does not alter the fit.
  object.set_lossy_scale({scale, scale, 1});
  object.set_rotation({0, 0, 0});
  // The canvas plane lies where screen points land at the usual depth of 10.
  object.set_position({camera.x, camera.y, camera.z + 10});
}

void View::Layout() {
  std::vector<CanvasItem> canvases;
  CollectCanvases(canvases);
  for (const CanvasItem& item : canvases) FitCanvas(*item.object->Get<Canvas>());
}

// Lists enabled canvases from bottom to top; equal sorting orders keep tree order.
void View::CollectCanvases(std::vector<CanvasItem>& out) const {
  out.clear();
  int order = 0;
  auto visit = [&](auto& self, Object& o) -> void {
    if (!o.active_self() || !o.alive()) return;
    if (const Canvas* canvas = o.Get<Canvas>()) {
      if (canvas->enabled()) out.push_back({canvas->sorting_order, order++, &o});
      // Stops here even if the canvas is disabled: what lies below belongs to it, and a nested
      // canvas is part of the outer one.
      return;
    }
    for (const auto& child : o.children()) self(self, *child);
  };
  for (Object* root : engine_.roots()) visit(visit, *root);
  std::stable_sort(out.begin(), out.end(), [](const CanvasItem& a, const CanvasItem& b) {
    return a.sorting_order < b.sorting_order;
  });
}

Graphic* View::HitInTree(Object& object, Vec2 world, std::vector<Ref<Component>>* all) const {
  if (!object.active_self() || !object.alive()) return nullptr;
  // Takes the whole subtree out of hit testing, not just this object.
  if (const IgnoreHits* ignore = object.Get<IgnoreHits>(); ignore && ignore->enabled())
    return nullptr;
  Graphic* top = nullptr;
  auto found = [&](Graphic* graphic) {
    if (!top) top = graphic;
    if (all) all->emplace_back(graphic);
    return !all;  // without a list, the first hit is all that is wanted
  };
  // Later children draw over earlier ones, and all of them over their parent.
  if (InsideMask(object, world)) {
    const auto& children = object.children();
    // Backwards by iterator: clang 14 cannot parse the reversing view the check proposes.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (Graphic* hit = HitInTree(**it, world, all); hit && found(hit)) return top;
  }
  const auto& components = object.components();
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    auto* graphic = dynamic_cast<Graphic*>(it->get());
    if (graphic && graphic->alive() && graphic->enabled() && graphic->Hit(world) && found(graphic))
      return top;
  }
  return top;
}

Graphic* View::FindCanvasHits(Vec2 world, std::vector<Ref<Component>>* all) const {
  std::vector<CanvasItem> canvases;
  CollectCanvases(canvases);
  Graphic* top = nullptr;
  // Backwards by iterator, as above.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Graphic* hit = HitInTree(*it->object, world, all);
    if (!top) top = hit;
    // Lower canvases matter only when the caller wants a list.
    if (top && !all) break;
  }
  return top;
}

Graphic* View::CanvasHitAt(Vec2 world) const { return FindCanvasHits(world, nullptr); }

std::vector<Ref<Component>> View::CanvasHits(Vec2 screen_px) const {
  std::vector<Ref<Component>> hits;
  const Vec3 world = ScreenToWorld(screen_px);
  FindCanvasHits({world.x, world.y}, &hits);
  return hits;
}

// ---- drawing ----

void View::CollectSprites(Object& object, float parent_depth) {
  if (!object.active_self() || !object.alive()) return;
  // The sum of the local z values down the tree: a child at -1 under a parent at 2 has depth 1.
  // Parents' scale and rotation do not enter into it.
  const float depth = parent_depth + object.local_position.z;
  // A separate pass ahead of the drawables, because a canvas may come after them in the component
  // list and must still keep them out of the sprites.
  for (const auto& c : object.components()) {
    if (auto* canvas = dynamic_cast<Canvas*>(c.get())) {
      if (canvas->enabled()) canvases_.push_back({canvas->sorting_order, order_++, &object});
      return;  // canvas parts draw in the canvas pass
    }
  }
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(c.get())) {
      sprites_.push_back({drawable->sorting_order, depth, order_++, drawable, nullptr});
    } else if (const auto* system = dynamic_cast<const ParticleSystem*>(c.get())) {
      // A system meant for the canvas that is not on one still draws over every sprite.
      const int sorting = system->canvas ? std::numeric_limits<int>::max() : system->sorting_order;
      sprites_.push_back({sorting, depth, order_++, nullptr, system});
    }
  }
  for (const auto& child : object.children()) CollectSprites(*child, depth);
}

void View::DrawCanvasTree(Object& object, DrawContext& context) {
  if (!object.active_self() || !object.alive()) return;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(c.get())) {
      drawable->Draw(context);
    } else if (const auto* system = dynamic_cast<const ParticleSystem*>(c.get())) {
      DrawParticles(*system, context);
    }
  }
  // Restored at the end so that this object's mask does not cut the siblings drawn after it. The
  // object's own components have drawn by now and stay unmasked.
  const DrawContext::Clip saved = context.clip();
  if (const RectMask* mask = object.Get<RectMask>(); mask && mask->enabled())
    context.ClipTo(WindowBounds(object, context.projection()));
  for (const auto& child : object.children()) DrawCanvasTree(*child, context);
  context.set_clip(saved);
}

void View::DrawParticles(const ParticleSystem& system, DrawContext& context) {
  // One buffer serves every system, so it must be emptied before each.
  particle_quads_.clear();
  system.AppendQuads(particle_quads_);
  constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // lower left first, as the corners
  for (const ParticleQuad& quad : particle_quads_) {
    const Vec2 corners[4] = {quad.corners[0], quad.corners[1], quad.corners[2], quad.corners[3]};
    // Texture -1 marks a quad without a sprite, as for the plain fills in DrawMargins().
    context.AddQuad(quad.sprite ? quad.sprite->texture : -1, corners, kUvs, quad.color);
  }
}

void View::DrawMargins(DrawList& list) const {
  const Rect view = view_rect();
  const Vec2 window = window_px_;
  // Up to four bands of window around the view.
  const Rect bands[4] = {{{0, 0}, {view.min.x, window.y}},
                         {{view.max().x, 0}, {window.x - view.max().x, window.y}},
                         {{0, 0}, {window.x, view.min.y}},
                         {{0, view.max().y}, {window.x, window.y - view.max().y}}};
  const Vec2 no_uv[4] = {};
  // Diagonal stripes, anchored to the window so that the bands' patterns line up.
  const float period = std::max(16.f, std::round(window.y / 12));
  const float stripe = period * 0.5f;
  for (const Rect& band : bands) {
    // Bands on the axis without margins have no extent.
    if (band.size.x <= 0 || band.size.y <= 0) continue;
    const Vec2 lo = band.min, hi = band.max();
    const Vec2 fill[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    list.AddQuad(-1, fill, no_uv, kMarginBase, band);
    // A stripe covers the points with x + y between c and c + stripe.
    const float first = std::floor((lo.x + lo.y - stripe) / period) * period;
    for (float c = first; c < hi.x + hi.y; c += period) {
      // A slanted quad whose corners can lie outside the band, which is why the band is passed
      // along with it.
      const Vec2 corners[4] = {
          {c - lo.y, lo.y}, {c + stripe - lo.y, lo.y}, {c + stripe - hi.y, hi.y}, {c - hi.y, hi.y}};
      list.AddQuad(-1, corners, no_uv, kMarginStripe, band);
    }
  }
}

void View::Build(DrawList& list) {
  list.Clear();
  const Camera* camera = main_camera();
  list.clear = camera ? camera->background : Color{0, 0, 0, 1};
  const Rect view = view_rect();
  const bool has_margins = !SameRect(view, {{0, 0}, window_px_});
  if (has_margins) DrawMargins(list);

  // These lists outlive the call; left filled, they would draw the previous frame's objects again.
  sprites_.clear();
  canvases_.clear();
  order_ = 0;
  for (Object* root : engine_.roots()) CollectSprites(*root, 0);
  std::stable_sort(
      canvases_.begin(), canvases_.end(),
      [](const CanvasItem& a, const CanvasItem& b) { return a.sorting_order < b.sorting_order; });
  // Must come before the drawing, which reads the transforms set here, and again each frame, as
  // the camera or window may have changed.
  for (const CanvasItem& item : canvases_) FitCanvas(*item.object->Get<Canvas>());
  // Farther sprites (larger z, the camera looking towards +z) draw first.
  std::sort(sprites_.begin(), sprites_.end(), [](const SpriteItem& a, const SpriteItem& b) {
    if (a.sorting_order != b.sorting_order) return a.sorting_order < b.sorting_order;
    if (a.depth != b.depth) return a.depth > b.depth;
    // std::sort does not keep the order of equals, so tree order settles ties; otherwise
    // overlapping sprites could swap places between frames.
    return a.order < b.order;
  });

  const Projection projection = MakeProjection();
  DrawContext context(list, projection, engine_.time().frame);
  // Nothing shows in the margins: things parked outside the view stay hidden.
  const DrawContext::Clip whole{has_margins, view};
  context.set_clip(whole);
  for (const SpriteItem& item : sprites_) {
    if (item.drawable) {
      item.drawable->Draw(context);
    } else {
      DrawParticles(*item.particles, context);
    }
  }
  // After all the sprites, so canvases cover them whatever their sorting orders are.
  for (const CanvasItem& item : canvases_) {
    context.set_clip(whole);
    DrawCanvasTree(*item.object, context);
  }
  // Comes last, once everything has been drawn under this frame number.
  texts_.Sweep(context.frame());
}

}  // namespace sw
