/*
 * Builds the game around the given backends and drives it frame by frame. The constructor creates
 * the engine, resets the service and shell state, registers the components, and chooses settings
 * and profile before it installs the network client and reads a replacement build list. Start then
 * loads a scene, and Frame advances the game from there. Settings, profile and client sit behind
 * static functions rather than in the Game, so the destructor has to take its client out again.
 */
#include "app/game.h"

#include <filesystem>

#include "engine/view.h"
#include "foot/foot_components.h"
#include "levels/heart/heart_components.h"
#include "levels/surgery/surgery_components.h"
#include "levels/tray/tray_components.h"
#include "minigames/minigames_components.h"
#include "platform/http.h"
#include "services/http_remote_config.h"
#include "services/network.h"
#include "services/publisher/layer.h"
#include "services/publisher/settings.h"
#include "shell/level_flow.h"
#include "shell/second_shell_components.h"
#include "shell/shell_components.h"
#include "shell/splash.h"

namespace sw {

void RegisterGameComponents(Registry& registry) {
  RegisterServicesComponents(registry);
  RegisterShellComponents(registry);
  RegisterSecondShellComponents(registry);
  RegisterTrayComponents(registry);
  RegisterMiniGameComponents(registry);
  RegisterHeartComponents(registry);
  RegisterSurgeryComponents(registry);
  RegisterFootComponents(registry);
}

std::string Game::ShippedSettings(const std::string& assets) {
  return assets + "/settings/shipped.yaml";
}

Game::Game(const GameOptions& options, TextureSource& textures, AudioBackend& audio,
           TextSource& text)
    : options_(options) {
  EngineOptions engine_options;
  engine_options.assets_root = options.assets;
  engine_options.seed = options.seed;
  // An empty profile creates no folder and leaves prefs_file at its default. create_directories
  // accepts a folder that already exists and throws when it cannot make one.
  if (!options.profile.empty()) {
    std::filesystem::create_directories(options.profile);
    engine_options.prefs_file = options.profile + "/prefs.json";
  }
  engine_ = std::make_unique<Engine>(engine_options, textures, audio, text);
  engine_->view().SetWindowSize(options.window);
  ResetServicesState();
  ResetShellState();
  RegisterGameComponents(engine_->registry());
  // This has to come before UseChosenBuildList, which reads its "Game" section from the file
  // chosen here.
  ServiceSettings::Use(options.settings.empty() ? ShippedSettings(options.assets)
                                                : options.settings);
  UserData::Use(options.profile);
  // Services reach the network only through this client, and only where the settings file
  // gives them an address.
  http_ = std::make_unique<CurlHttpClient>();
  ServiceNetwork::Use(http_.get());
  ServiceLinks::set_remote_config(std::make_unique<HttpRemoteConfig>());
  UseChosenBuildList();
}

void Game::UseChosenBuildList() {
  // A settings file may choose another list of scenes (another design of the menus).
  std::string list;
  ServiceSettings::ReadSection("Game", [&](Fields& f) { f.Optional("build_list", list); });
  // Without an entry the engine keeps the build list it already has.
  if (list.empty()) return;
  if (!engine_->assets().Exists(list))
    throw DataError(ServiceSettings::file(), 0, "no build list " + list);
  engine_->set_build_list(BuildList::Read(engine_->assets().File(list)));
}

Game::~Game() {
  // The engine goes while the client is still installed, so whatever its teardown calls still
  // finds one.
  engine_.reset();
  // If a later Game has installed its own client, the shared state belongs to that one and stays
  // as it is.
  if (&ServiceNetwork::client() == http_.get()) {
    ServiceLinks::set_remote_config(std::make_unique<OfflineRemoteConfig>());
    ServiceNetwork::Use(nullptr);
  }
}

void Game::Frame(float seconds) {
  http_->Poll();
  engine_->Step(seconds);
}

void Game::Start() {
  // An empty build list makes at(0) throw std::out_of_range, which is not a DataError and so
  // passes Play's handler and ends up in main's.
  const std::string& first = engine_->build_list().scenes.at(0).name;
  if (options_.scene.empty() || options_.scene == first) {
    engine_->LoadSceneNow(first);
    return;
  }
  // What start-up would have done: the objects that live for the whole run, the defaults, and
  // the opening blackout over before the scene shows.
  engine_->InstantiatePrefab("shell/run_services");
  SplashManager::FirstLaunchDefaults();
  SplashManager::SetLevels();
  // These are simulated frames run back to back without waiting, each a full Frame with polling
  // included.
  for (float t = 0; t < 2.5f; t += Time::kMaxFrame) Frame(Time::kMaxFrame);
  engine_->LoadSceneNow(options_.scene);
}

}  // namespace sw
