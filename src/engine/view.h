#pragma once
// The view: how the scene's world and canvases map to the window, and what a frame draws.
//
// Coordinates: window pixels have their origin at the top left, y down (what the platform
// reports; on high-density screens, drawable pixels, for drawing and the pointer alike). Screen
// pixels are those of the game's view area (the window less any margins), origin at the bottom
// left, y up; the pointer is read in screen pixels. World units: the camera shows 10 units of
// height in a landscape scene and 10 of width in a portrait one. Canvas units: 720 of them span
// those 10 world units.
//
// The view follows the window's shape from 4:3 to 20:9 (3:4 to 9:20 in a portrait scene); beyond
// that it keeps the nearest of those shapes, centred between patterned margins.

#include <vector>

#include "engine/draw_list.h"
#include "engine/drawable.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/text_cache.h"

namespace sw {

class Camera;
class Canvas;
class Component;
class Engine;
class Graphic;
class Object;
class ParticleSystem;
struct ParticleQuad;

class View {
 public:
  /// Canvas units across the view's fixed side.
  static constexpr float kCanvasUnits = 720;

  explicit View(Engine& engine);
  ~View();

  /// The window's size in pixels (drawable pixels on high-density screens).
  void SetWindowSize(Vec2 window_px);
  Vec2 window_size() const { return window_px_; }
  /// The view area inside the window, in window pixels (`min` is its top left corner).
  Rect view_rect() const;
  /// The view area's size in pixels: the screen as the game sees it.
  Vec2 screen_size() const { return view_rect().size; }
  bool portrait() const;
  /// The part of the window clear of notches and rounded corners, in window pixels; by default
  /// the whole window. Read back in screen pixels, within the view.
  void SetSafeArea(Rect window_px);
  Rect safe_area() const;

  // ---- camera ----
  /// The first enabled camera (nullptr: the view looks from (0, 0, -10) with size 5).
  Camera* main_camera() const;
  Vec3 camera_position() const;
  /// World units the main camera shows across and up the view.
  Vec2 world_size() const;
  /// World units shown by a camera of that size at the current window shape.
  Vec2 WorldSize(float camera_size) const;
  float pixels_per_unit() const;
  /// The view's size in canvas units.
  Vec2 canvas_size() const;
  /// World units per canvas unit.
  float canvas_scale() const;
  float pixels_per_canvas_unit() const { return pixels_per_unit() * canvas_scale(); }

  Vec2 WindowToScreen(Vec2 window_px) const;
  Vec2 ScreenToWindow(Vec2 screen_px) const;
  /// The world point under a screen point, `depth` units in front of the camera.
  Vec3 ScreenToWorld(Vec2 screen_px, float depth = 10) const;
  Vec2 WorldToScreen(Vec3 world) const;
  /// Whether a window point lies in the view area.
  bool InView(Vec2 window_px) const;

  // ---- canvases ----
  /// Lays every canvas over the view as it is now (input does this each frame, so does Build).
  void Layout();
  void FitCanvas(Canvas& canvas);
  /// The canvas parts that take a press at a screen point, topmost first.
  std::vector<Ref<Component>> CanvasHits(Vec2 screen_px) const;
  /// The topmost canvas part that takes a press at a world point (nullptr: none).
  Graphic* CanvasHitAt(Vec2 world) const;

  // ---- drawing ----
  /// Where texts are rendered; it must outlive the view. Without one, texts draw nothing.
  void set_text_source(TextSource* source) { texts_.set_source(source); }
  TextCache& texts() { return texts_; }
  /// Builds this frame's draw list.
  void Build(DrawList& list);

  // ---- kept by the cameras ----
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);

 private:
  /// One thing of the sprite pass: a drawable or a particle system.
  struct SpriteItem {
    int sorting_order;
    float depth;
    int order;
    Drawable* drawable;
    const ParticleSystem* particles;
  };
  struct CanvasItem {
    int sorting_order;
    int order;
    Object* object;
  };
  Projection MakeProjection() const;
  void CollectCanvases(std::vector<CanvasItem>& out) const;
  void CollectSprites(Object& object, float parent_depth);
  void DrawCanvasTree(Object& object, DrawContext& context);
  void DrawParticles(const ParticleSystem& system, DrawContext& context);
  void DrawMargins(DrawList& list) const;
  Graphic* HitInTree(Object& object, Vec2 world, std::vector<Ref<Component>>* all) const;
  Graphic* FindCanvasHits(Vec2 world, std::vector<Ref<Component>>* all) const;

  Engine& engine_;
  Vec2 window_px_{1280, 720};
  Rect safe_area_px_;
  bool has_safe_area_ = false;
  std::vector<Ref<Camera>> cameras_;
  TextCache texts_;
  // Kept between frames so that building a frame allocates nothing once warmed up.
  std::vector<SpriteItem> sprites_;
  std::vector<ParticleQuad> particle_quads_;
  mutable std::vector<CanvasItem> canvases_;
  int order_ = 0;
};

}  // namespace sw
