#pragma once
// Drawables: the components that add quads to a frame. Outside canvases they are drawn by sorting
// order, then depth (farther first), then tree order; under a canvas, in tree order over all
// sprites, clipped by the masks above them.

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/math.h"
#include "engine/object.h"

namespace sw {

/// Maps world units to window pixels for one frame: the camera and the view's place in the window.
struct Projection {
  Vec2 camera{0, 0};  // world point at the view's centre
  float pixels_per_unit = 72;
  Vec2 view_center{640, 360};  // window pixels

  Vec2 WorldToWindow(Vec2 world) const {
    return {view_center.x + (world.x - camera.x) * pixels_per_unit,
            view_center.y - (world.y - camera.y) * pixels_per_unit};
  }
};

/// Where drawables put their quads: the frame's draw list, its projection and the current clip.
class DrawContext {
 public:
  DrawContext(DrawList& list, const Projection& projection, long frame)
      : list_(list), projection_(projection), frame_(frame) {}

  const Projection& projection() const { return projection_; }
  /// Where quads may show, in window pixels.
  struct Clip {
    bool on = false;
    Rect rect;
  };
  Clip clip() const { return clip_; }
  void set_clip(Clip clip) { clip_ = clip; }
  /// Narrows the clip to a window rectangle; quads outside every clip are left out.
  void ClipTo(Rect window_rect);
  /// The engine's frame counter (texts use it to keep their textures while shown).
  long frame() const { return frame_; }

  /// A quad by its corners in world units (in order around it), in a straight-alpha colour;
  /// texture -1 draws plain colour. Fully transparent quads are left out.
  void AddQuad(int texture, const Vec2 (&world)[4], const Vec2 (&uvs)[4], Color color);
  /// The part `uv` of a texture (0..1, v down) stretched over a rectangle in an object's units.
  void AddRect(const Affine& to_world, Rect local, int texture, Rect uv, Color color);

 private:
  DrawList& list_;
  const Projection& projection_;
  long frame_;
  Clip clip_;
};

/// Anything a frame draws: sprites, texts, canvas parts and effects.
class Drawable : public Component {
 public:
  /// Adds this frame's quads; called only while the component is enabled and its object shown.
  virtual void Draw(DrawContext& context) = 0;

  /// Outside canvases, the first key of the drawing order (higher draws later).
  int sorting_order = 0;
};

/// The overlap of two rectangles (zero size when they do not meet).
Rect Intersect(Rect a, Rect b);
/// The axis-aligned box around four points.
Rect BoundsOf(const Vec2 (&points)[4]);

}  // namespace sw
