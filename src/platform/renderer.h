#pragma once
// Draws the engine's frames with the window's renderer: pictures and texts are textures with
// premultiplied alpha, and a frame is read back for screenshots.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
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

  /// Loads a PNG with its colours premultiplied, filtered smoothly when drawn smaller. Only its
  /// size is read at once: the pictures loaded since the last frame are decoded side by side on
  /// other threads. A frame waits for those it draws; the others become textures a few
  /// milliseconds' worth a frame, as they are ready.
  int Load(const std::string& file, Vec2& size_px) override;
  /// Pictures are shown at most `largest` times their size: they are kept at a little more than
  /// that, never above their own size. Those kept smaller than it are loaded again.
  void SetPictureScale(float largest);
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
  struct Texture {
    SDL_Texture* sdl = nullptr;
    Rect part{{0, 0}, {1, 1}};  // the part of the picture it holds, as a fraction of it
    bool pending = false;       // loaded (or to be loaded larger) but not made a texture yet
    bool unloaded = false;      // unloaded while a decoder had it
    bool opaque = false;        // every pixel covers fully
    std::string file;           // the picture's, when it comes from one
    float scale = 1;            // the size it is kept at, as a fraction of the picture's
  };
  struct PendingPicture {
    int texture;
    std::string file;
    float scale = 1;  // the size to keep it at, as a fraction of the picture's
  };
  struct Decoded {
    int texture;
    Pixels pixels;
    Rect part;
    bool read = false;
    bool opaque = false;
    std::string error;
    float scale = 1;
  };
  /// Upload time a frame may spend on pictures it does not draw.
  static constexpr std::chrono::milliseconds kUploadTime{3};

  /// Hands the pictures loaded since the last frame to the decoders, those `drawn` first.
  void StartDecoding(const std::vector<bool>& drawn);
  void DecodeUntil(const std::stop_token& stop);
  /// Makes textures of decoded pictures: all that are `drawn`, waiting for them, then others
  /// for a while.
  void TakeDecoded(const std::vector<bool>& drawn);
  void MakeTexture(const Decoded& decoded);
  SDL_Texture* Upload(const Pixels& pixels);
  int NewId(const Texture& texture);
  /// Adds a command's triangles cut to the part of the picture its texture holds.
  void AddTrimmed(const DrawList& list, const DrawCommand& command, Rect part);

  SDL_Renderer* renderer_;
  int blend_mode_;
  bool premultiplied_ = true;  // false on renderers without custom blend modes
  float scale_ = 1;            // the size pictures are decoded at, as a fraction of theirs
  std::vector<Texture> textures_;
  std::vector<int> free_ids_;
  std::vector<PendingPicture> pending_;  // loaded since the last frame
  int in_work_ = 0;                      // pictures loaded and not yet made textures
  std::chrono::steady_clock::time_point work_started_;
  double kept_bytes_ = 0;
  std::vector<DrawVertex> vertices_;  // this frame's, with the cut triangles added
  std::vector<int> indices_;
  std::vector<unsigned char> colors_;  // this frame's vertex colours as bytes

  // Shared with the decoders.
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<PendingPicture> queue_;
  std::deque<Decoded> decoded_;
  std::vector<std::jthread> decoders_;  // last, so that they stop before the rest goes
};

}  // namespace sw
