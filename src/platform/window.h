#pragma once
// The game's window and its renderer. The same class opens the hidden window in which the
// playtest tool takes pictures.

#include <memory>
#include <string>

#include "engine/math.h"
#include "platform/renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace sw {

struct WindowOptions {
  std::string title = "Sunny Ward";
  Vec2 size{1280, 720};  // in window points
  bool fullscreen = false;
  /// Draws without showing anything, and needs no display (pictures only).
  bool offscreen = false;
  /// Frames a second the game aims at; vsync is used when the screen refreshes at a multiple.
  int fps = 60;
};

/// A window on the screen, or an offscreen one, with the renderer that draws into it.
class Window {
 public:
  /// Opens a window; nullptr, with the reason in `error`, when it cannot (no display).
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Renderer& renderer() { return *renderer_; }
  /// The size in drawable pixels: more than the window's points on high-density screens.
  Vec2 drawable_size() const;
  /// Drawable pixels per window point, to turn mouse positions into drawable pixels.
  Vec2 pixel_scale() const;

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool video_ = false;  // this window started SDL's video
};

}  // namespace sw
