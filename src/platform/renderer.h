#pragma once
// Draws the engine's frames with the window's renderer: pictures and texts are textures with
// premultiplied alpha, and a frame is read back for screenshots.

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sw {

/// A frame's pixels, RGBA bytes row by row from the top.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

/// Draws frames into the window and holds the textures they use.
class Renderer : public TextureSource {
 public:
  /// Draws with `renderer` (owned by the window).
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Loads a PNG with its colours premultiplied, filtered smoothly when drawn smaller.
  int Load(const std::string& file, Vec2& size_px) override;
  void Unload(int texture) override;
  /// A texture from premultiplied pixels (the texts).
  int AddTexture(const Pixels& pixels);

  /// Whether colours blend premultiplied, as they should; SDL's software renderer cannot.
  bool premultiplied() const { return premultiplied_; }
  /// The size of what the renderer draws into, in pixels.
  Vec2 output_size() const;
  void Draw(const DrawList& list);
  /// The frame drawn last; call before Present.
  Pixels ReadFrame() const;
  /// Writes the frame drawn last as a PNG; call before Present.
  bool SaveScreenshot(const std::string& file) const;
  void Present();

 private:
  int Upload(const Pixels& pixels);

  SDL_Renderer* renderer_;
  int blend_mode_;
  bool premultiplied_ = true;  // false on renderers without custom blend modes
  std::vector<SDL_Texture*> textures_;
  std::vector<int> free_ids_;
  std::vector<unsigned char> colors_;  // this frame's vertex colours as bytes
};

}  // namespace sw
