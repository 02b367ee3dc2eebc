#include "platform/game_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/view.h"
#include "platform/window.h"

namespace sw {
namespace {
// Set while the program starts, before main: how long start-up takes is timed from here.
const auto kLaunched = std::chrono::steady_clock::now();

// How large pictures show at the view's size, against their own pixels (less than 1 when the
// window is smaller than the one they are made for).
float PictureScale(const View& view) {
  return std::max(view.pixels_per_unit() / SpriteAsset::kPixelsPerUnit,
                  view.pixels_per_canvas_unit() / SpriteAsset::kPixelsPerCanvasUnit);
}

}  // namespace

void DrawFrame(Engine& engine, Renderer& renderer, DrawList& frame) {
  engine.view().SetWindowSize(renderer.output_size());
  DrawView(engine.view(), renderer, frame);
}

void DrawView(View& view, Renderer& renderer, DrawList& frame) {
  view.Build(frame);
  renderer.SetPictureScale(PictureScale(view));
  renderer.Draw(frame);
}

GameLoop::GameLoop(Engine& engine, Window& window, Mixer* mixer, int fps)
    : engine_(engine), window_(window), sink_(engine, mixer), pump_(sink_), pacer_(fps) {}

void GameLoop::Run() {
  pacer_.Reset();
  while (RunFrame()) {
  }
}

bool GameLoop::RunFrame() {
  const float seconds = pacer_.Wait();
  pump_.set_pixel_scale(window_.pixel_scale());
  pump_.set_drawable_size(window_.drawable_size());
  pump_.Poll();
  if (engine_.quit_requested()) return false;
  if (pump_.in_background()) {
    // Nothing is drawn and no time passes for the game until it comes back.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 250)) pump_.Handle(event);
    pacer_.Reset();
    return !engine_.quit_requested();
  }
  engine_.view().SetWindowSize(window_.drawable_size());
  if (http_) http_->Poll();
  engine_.Step(seconds);
  if (engine_.quit_requested()) return false;
  DrawFrame(engine_, window_.renderer(), frame_);
  window_.renderer().Present();
  if (!presented_) {
    presented_ = true;
    const auto since = std::chrono::steady_clock::now() - kLaunched;
    log::Info("first frame after {} ms",
              std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
  return true;
}

}  // namespace sw
