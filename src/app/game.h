#pragma once
// The whole game over a set of backends: every component type registered, the settings and the
// player's profile chosen, and the first scene loaded. The program and the playtest tool both
// build their game through this.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/http.h"

namespace sw {

struct GameOptions {
  std::string assets;    // the assets folder
  std::string profile;   // the user's data folder (preferences, journals)
  std::string settings;  // the settings file; empty: the shipped one
  std::string scene;     // where to start; empty: the start-up scene
  std::uint64_t seed = 1;
  Vec2 window{1280, 720};
};

class Game {
 public:
  Game(const GameOptions& options, TextureSource& textures, AudioBackend& audio, TextSource& text);
  ~Game();

  Engine& engine() { return *engine_; }
  /// The client the game's services fetch through; whoever runs the frames polls it once a
  /// frame (Frame does both).
  HttpClient& http() { return *http_; }
  /// One frame: answers that have come in, then the engine's step.
  void Frame(float seconds);
  /// Loads the first scene; starting elsewhere than the start-up scene first sets up what
  /// start-up would have. Throws DataError for a faulty scene or settings file.
  void Start();

  /// The shipped settings file inside an assets folder.
  static std::string ShippedSettings(const std::string& assets);

 private:
  void UseChosenBuildList();

  GameOptions options_;
  // Before the engine, so that it goes after it: nothing the engine holds outlives the client.
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<Engine> engine_;
};

/// Registers every component type of the game.
void RegisterGameComponents(Registry& registry);

}  // namespace sw
