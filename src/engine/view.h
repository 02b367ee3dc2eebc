#pragma once
// The view: how the scene's world and canvases map to the window, and what a frame draws.
//
// Coordinates: window pixels have their origin at the top left, y down (what the platform
// reports). Screen pixels are those of the game's view area (the window less any margins),
// origin at the bottom left, y up; the pointer is read in screen pixels. World units: the camera
// shows 10 units of height in a landscape scene.

#include <vector>

#include "engine/draw_list.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace sw {

class Component;
class Engine;

class View {
 public:
  explicit View(Engine& engine);
  ~View();

  /// The window's size in pixels (drawable pixels on high-density screens).
  void SetWindowSize(Vec2 window_px);
  Vec2 window_size() const { return window_px_; }
  /// The view area inside the window, in window pixels.
  Rect view_rect() const;

  Vec2 WindowToScreen(Vec2 window_px) const;
  Vec2 ScreenToWindow(Vec2 screen_px) const;
  /// The world point under a screen point, `depth` units in front of the camera.
  Vec3 ScreenToWorld(Vec2 screen_px, float depth = 10) const;
  Vec2 WorldToScreen(Vec3 world) const;
  /// Whether a window point lies in the view area.
  bool InView(Vec2 window_px) const;

  /// The canvas parts that take a press at a screen point, topmost first.
  std::vector<Ref<Component>> CanvasHits(Vec2 screen_px) const;

  /// Builds this frame's draw list.
  void Build(DrawList& list);

 private:
  Engine& engine_;
  Vec2 window_px_{1280, 720};
};

}  // namespace sw
