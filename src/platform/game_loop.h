#pragma once
// The program's frame loop: events, a frame of the engine, drawing, and the wait for the next
// frame.

#include "engine/draw_list.h"
#include "platform/event_pump.h"
#include "platform/frame_pacer.h"

namespace sw {

class Engine;
class HttpClient;
class Mixer;
class Renderer;
class View;
class Window;

/// Draws the engine's view of the current frame with `renderer`, through the draw list
/// `frame`, and leaves it unpresented: the loop presents it.
void DrawFrame(Engine& engine, Renderer& renderer, DrawList& frame);
/// The same at the view's own window size, which the playtest tool sets: it may take a
/// screenshot of the frame.
void DrawView(View& view, Renderer& renderer, DrawList& frame);

/// Runs the engine in a window until the game quits.
class GameLoop {
 public:
  /// `mixer` (may be null) is held while the game is in the background.
  GameLoop(Engine& engine, Window& window, Mixer* mixer, int fps = 60);

  /// A client whose answers are taken in once a frame, before the engine's step.
  void set_http(HttpClient* http) { http_ = http; }
  /// Runs frames until the window closes or the game quits.
  void Run();
  /// One turn of the loop: returns false once the game has quit.
  bool RunFrame();

 private:
  Engine& engine_;
  Window& window_;
  EngineEvents sink_;
  EventPump pump_;
  FramePacer pacer_;
  DrawList frame_;
  HttpClient* http_ = nullptr;
  bool presented_ = false;
};

}  // namespace sw
