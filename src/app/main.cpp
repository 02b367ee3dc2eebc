// sunny-ward: opens the game's window and plays until the player closes it.

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/fields.h"
#include "platform/game_loop.h"
#include "platform/mixer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/window.h"
#include "services/store_pages.h"

namespace {

// What the command line gave, before Play turns it into window and game options. The size is in
// points here, while the game is later given the drawable size.
struct Options {
  std::string scene;
  sw::Vec2 size{1280, 720};
  bool fullscreen = false;
  std::string profile;
  std::string settings;
};

// The extra %c catches anything after the height: "1280x720" converts two items and passes,
// "1280x720p" converts three and "1280" only one, so both are refused. "0x720" fails the check for
// at least 1.
std::optional<sw::Vec2> ParseSize(const std::string& text) {
  int width = 0, height = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width < 1 || height < 1)
    return std::nullopt;
  return sw::Vec2(width, height);
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "sunny-ward: %s\n", message.c_str());
  return 1;
}

int Play(const Options& options) {
  const std::string assets = sw::FindAssets(sw::ExecutableDir());
  if (assets.empty())
    return Fail("no assets folder in " + sw::ExecutableDir() + " nor in ../share/sunny-ward/");

  std::string error;
  sw::WindowOptions window_options;
  window_options.size = options.size;
  window_options.fullscreen = options.fullscreen;
  // The window, audio and text are declared before the game because it is built on references to
  // them; going in reverse order, they outlive it.
  const auto window = sw::Window::Open(window_options, error);
  if (!window) return Fail("cannot open the game's window: " + error);
  const auto audio = sw::OpenAudio();
  sw::RenderedText text(window->renderer(), assets + "/fonts/Quicksand-Bold.ttf");
  // Outside pages open in the system browser; the address was checked before it comes here.
  sw::StorePages::opener = [](const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
  };

  sw::GameOptions game_options;
  game_options.assets = assets;
  game_options.profile = options.profile;
  game_options.settings = options.settings;
  game_options.scene = options.scene;
  // On a high-density display the drawable size can be larger than the size asked for in points.
  game_options.window = window->drawable_size();
  try {
    sw::Game game(game_options, window->renderer(), *audio, text);
    game.Start();
    // The cast gives a null pointer when the audio backend is not a Mixer.
    sw::GameLoop loop(game.engine(), *window, dynamic_cast<sw::Mixer*>(audio.get()),
                      window_options.fps);
    // The loop is given the engine and not the Game, so Game::Frame does not do the polling here;
    // the loop needs the client for that.
    loop.set_http(&game.http());
    loop.Run();
  } catch (const sw::DataError& data_error) {
    return Fail(data_error.what());
  }
  return 0;
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App cli{"Sunny Ward: make each patient on the ward well again."};
  cli.add_option("--scene", options.scene, "The scene to start in (default: the first one)")
      ->type_name("NAME");
  // CLI11 runs the check before this callback, so ParseSize has already succeeded on the same text
  // and the dereference holds a value. An empty string from the validator means the text is
  // accepted.
  cli.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { options.size = *ParseSize(text); },
         "The window's size in points")
      ->type_name("WxH")
      ->check(CLI::Validator(
          [](std::string& text) { return ParseSize(text) ? "" : "expected WxH, as 1280x720"; },
          ""));
  cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  // The default must be in place before the option is added, because capture_default_str copies
  // the current value into the help text.
  options.profile = sw::DefaultProfileDir();
  cli.add_option("--profile", options.profile, "The folder for the player's saved data")
      ->type_name("DIR")
      ->capture_default_str();
  cli.add_option("--settings", options.settings, "A settings file to use instead of the game's")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
  // The macro returns from Run by itself on a parse error or after --help, so Play runs only with
  // a complete set of options.
  CLI11_PARSE(cli, argc, argv);
  return Play(options);
}

}  // namespace

// Exceptions that Play does not turn into an exit code, such as a profile folder that cannot be
// created, end here as a message and exit code 1.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sunny-ward: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "sunny-ward: an unknown error\n");
  }
  return 1;
}
