/*
 * Starts SDL's video, opens a visible or hidden window and makes the renderer that draws into it.
 * Open goes step by step, because the window needs a video driver and the renderer needs the
 * window. When a step fails, the reason goes into `error` and the half-built Window is destroyed,
 * which undoes just the steps already done.
 */
#include "platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/log.h"

namespace sw {
namespace {

// SDL picks its offscreen or dummy driver by itself when there is no display; a game window
// there would run unseen, so only a driver asked for by name may be one of those.
bool HeadlessDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// Call it right after the SDL call that failed, before another one can replace the message.
std::string Failure(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

bool StartVideo(bool offscreen, std::string& error) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // A driver named in the environment goes before the offscreen one.
  if (offscreen && !asked) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // Without OpenGL the offscreen driver fails: the dummy one still draws, in software.
    if (!offscreen) {
      error = Failure("no display");
      return false;
    }
    // The override priority is needed to win over both the hint above and a driver named in the
    // environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = Failure("cannot start offscreen drawing");
      return false;
    }
    log::Warn("offscreen drawing without OpenGL: using the slower software renderer");
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!offscreen && !asked && HeadlessDriver(driver)) {
    // Video is stopped here because Open sets video_ only after success, so the destructor would
    // leave it running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display: set DISPLAY or WAYLAND_DISPLAY, or start the game from a desktop";
    return false;
  }
  return true;
}

bool UseVsync(SDL_Window* window, int fps) {
  SDL_DisplayMode mode;
  if (fps <= 0 || SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0)
    return false;
  // The nearest whole multiple, with 1 Hz of tolerance below. For 60 fps, 120 Hz gives 2 and fits,
  // 59 Hz gives 1 and fits, 144 Hz gives 2 but is 24 off. 24 Hz gives 0, which is refused.
  const int multiple = (mode.refresh_rate + fps / 2) / fps;
  return multiple >= 1 && std::abs(mode.refresh_rate - multiple * fps) <= 1;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<Window> window(new Window());
  if (!StartVideo(options.offscreen, error)) return nullptr;
  window->video_ = true;

  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.offscreen) {
    flags |= SDL_WINDOW_HIDDEN;
  } else {
    flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  window->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(options.size.x), static_cast<int>(options.size.y), flags);
  if (!window->window_) {
    error = Failure("cannot open a window");
    return nullptr;
  }
  Uint32 renderer_flags = SDL_RENDERER_ACCELERATED;
  if (!options.offscreen && UseVsync(window->window_, options.fps))
    renderer_flags |= SDL_RENDERER_PRESENTVSYNC;
  window->sdl_renderer_ = SDL_CreateRenderer(window->window_, -1, renderer_flags);
  // The second try draws in software and without vsync.
  if (!window->sdl_renderer_)
    window->sdl_renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!window->sdl_renderer_) {
    error = Failure("cannot draw in the window");
    return nullptr;
  }
  window->renderer_ = std::make_unique<Renderer>(window->sdl_renderer_);
  return window;
}

Window::~Window() {
  // The reverse of the order in Open: the Renderer holds textures of sdl_renderer_ without owning
  // it, so it goes first. Members that Open did not reach are skipped.
  renderer_.reset();
  if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::drawable_size() const { return renderer_->output_size(); }

Vec2 Window::pixel_scale() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Vec2 drawable = drawable_size();
  // A window without a size gives a scale of 1 rather than a division by zero. Otherwise 2560
  // drawable pixels over 1280 points give 2.
  if (width <= 0 || height <= 0) return {1, 1};
  return {drawable.x / static_cast<float>(width), drawable.y / static_cast<float>(height)};
}

}  // namespace sw
