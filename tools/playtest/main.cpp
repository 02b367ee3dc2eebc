// playtest: plays the game without a person, on a simulated clock.
//   playtest list | walk NAME | monkey SCENE SECONDS | check | bench [NAME...] | drive   [options]
// drive reads commands, one a line: start SCENE (or a scene file), wait S, press X Y, move X Y,
// release, key NAME, size W H (the window's new size), shot FILE, tree, scene, pref KEY.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/view.h"
#include "playtest/player.h"
#include "playtest/walkthroughs.h"

namespace sw {
namespace {

// Linux keeps /proc/self/exe as a link to the running binary, so the assets are found whatever the
// working directory: /opt/game/playtest gives /opt/game/assets. If the link cannot be resolved,
// the folder part of argv0 is used. A bare "playtest" has none, which leaves the relative path
// "assets".
std::string AssetsBeside(const char* argv0) {
  std::error_code error;
  const auto exe = std::filesystem::canonical("/proc/self/exe", error);
  const auto dir = error ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
  return (dir / "assets").string();
}

// Reads a number, one character and a number: "1280x720" gives 1280, 'x' and 720. Either side
// under 64 is refused, zero and negative sizes among them. The size is written only on success, so
// a caller's value survives a refusal.
bool ParseSize(const std::string& text, Vec2& size) {
  int w = 0, h = 0;
  char x = 0;
  std::istringstream in(text);
  if (!(in >> w >> x >> h) || x != 'x' || w < 64 || h < 64) return false;
  size = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

int List() {
  for (const Walkthrough& w : AllWalkthroughs()) std::cout << w.name << "\n";
  return 0;
}

// Returns 2 for a name that does not exist and 1 for a walkthrough that ran and failed, so a
// script can tell a typing mistake from a broken game.
int Walk(const std::string& name, const PlayOptions& options) {
  const Walkthrough* walkthrough = FindWalkthrough(name);
  if (!walkthrough) {
    std::cerr << "playtest: no walkthrough named '" << name << "' (see playtest list)\n";
    return 2;
  }
  // An empty string means the run passed; anything else is the reason it failed.
  const std::string failure = RunWalkthrough(*walkthrough, options);
  if (!failure.empty()) {
    std::cerr << "playtest: " << name << " failed: " << failure << "\n";
    return 1;
  }
  std::cout << name << ": passed\n";
  return 0;
}

/// Random presses, drags and keys for a while of game time.
int Monkey(const std::string& scene, float seconds, const PlayOptions& options) {
  // Taken before the player exists, so errors logged while the game starts up count against the
  // run too.
  const int errors = log::ErrorCount();
  try {
    Player player(options);
    player.Start(scene);
    // The same seed, size and options draw the same sequence of presses, so a failing run can be
    // repeated from its seed.
    std::mt19937_64 random(options.seed);
    auto uniform = [&](float lo, float hi) {
      return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    Input& input = player.engine().input();
    // The limit is tested only between rounds, and a round once begun is played out, so the run
    // can last a little longer than asked.
    const float end = player.now() + seconds;
    // Game seconds spent in each scene, in the order first seen: where the presses took it.
    std::vector<std::pair<std::string, float>> stays;
    float since = player.now();
    // Adds the time since the last call to the scene that is current now. When a press changed the
    // scene during a round, that whole round is counted for the new scene.
    auto note_stay = [&] {
      const std::string& scene = player.engine().scene_name();
      auto it = std::find_if(stays.begin(), stays.end(), [&](auto& s) { return s.first == scene; });
      if (it == stays.end()) it = stays.insert(stays.end(), {scene, 0.f});
      it->second += player.now() - since;
      since = player.now();
    };
    while (player.now() < end) {
      note_stay();
      // Braces evaluate their values from left to right, so x is always drawn before y. A function
      // call's arguments have no such fixed order, and a seed could then mean different points.
      const Vec2 at{uniform(0, options.size.x), uniform(0, options.size.y)};
      // One draw chooses the round: below 0.02 the back key, from there to 0.5 a press with a
      // single move, above that a drag of 2 to 39 moves, since the cast drops the fraction.
      const float pick = uniform(0, 1);
      if (pick < 0.02f) {
        player.Key(Key::kBack);
      } else {
        input.PointerDown(at);
        // The frame between pressing and moving lets the game see the press by itself before the
        // pointer travels.
        player.Frame();
        const int moves = pick < 0.5f ? 1 : static_cast<int>(uniform(2, 40));
        for (int i = 0; i < moves; ++i) {
          input.PointerMove({uniform(0, options.size.x), uniform(0, options.size.y)});
          player.Frame();
        }
        input.PointerUp(at);
      }
      player.Wait(uniform(0.05f, 1.f));
    }
    // The loop notes a stay only at the start of a round, so the last round is still to be added.
    note_stay();
    std::cout << "monkey:";
    for (const auto& [scene, stay] : stays) std::cout << fmt::format(" {} {:.0f} s", scene, stay);
    std::cout << "\n";
  } catch (const std::exception& e) {
    std::cerr << "playtest: monkey failed: " << e.what() << "\n";
    return 1;
  }
  // An error that was logged but never thrown also fails the run.
  const int logged = log::ErrorCount() - errors;
  if (logged > 0) {
    std::cerr << "playtest: monkey: " << logged << " errors were logged\n";
    return 1;
  }
  return 0;
}

/// Loads every scene of the build list.
int Check(const PlayOptions& options) {
  const int errors = log::ErrorCount();
  try {
    Player player(options);
    // The engine exists only once Start has made the game, and the build list is read from that
    // engine.
    player.Start("");
    for (const auto& entry : player.engine().build_list().scenes) {
      player.engine().LoadSceneNow(entry.name);
      player.Frame();
      // Printed after the scene has loaded and run a frame, so when an exception ends the check,
      // the scene at fault comes after the last name shown.
      std::cout << entry.name << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "playtest: check failed: " << e.what() << "\n";
    return 1;
  }
  return log::ErrorCount() == errors ? 0 : 1;
}

/// A JSON line per level (or per named one): how long its scene takes to load with its pictures
/// and sounds, the 99th percentile of a frame's update and draw list, and how many game seconds
/// the updates alone run in a real second.
int Bench(const std::vector<std::string>& names, PlayOptions options) {
  using Clock = std::chrono::steady_clock;
  const auto ms_since = [](Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  };
  // Real media make the player open an offscreen window and an audio backend that decodes; without
  // them Draw would return at once and the load time would leave the pictures out. The options are
  // taken by value, so the caller's stay as they were.
  options.media = true;
  try {
    Player player(options);
    player.Start("");
    for (const Walkthrough& w : AllWalkthroughs()) {
      if (w.name == "whole-game") continue;
      // With no names every level is measured. A name that matches nothing is passed over without
      // an error.
      if (!names.empty() && std::find(names.begin(), names.end(), w.name) == names.end()) continue;
      const auto t0 = Clock::now();
      player.engine().LoadSceneNow(w.start);
      player.Draw();  // the pictures are decoded for the first frame
      const double load_ms = ms_since(t0);
      std::vector<double> frames;
      DrawList list;
      double update_ms = 0;
      const float game_start = player.engine().time().time;
      for (int i = 0; i < 600; ++i) {
        const auto f0 = Clock::now();
        // Steps the engine directly and not through Player::Frame, whose search for looping sounds
        // would be timed as well. The step is 1/60 s whatever --fps says, so 600 of them cover ten
        // seconds.
        player.engine().Step(1.f / 60);
        const double step_ms = ms_since(f0);
        const auto b0 = Clock::now();
        player.engine().view().Build(list);
        update_ms += step_ms;
        frames.push_back(step_ms + ms_since(b0));
      }
      std::sort(frames.begin(), frames.end());
      // Of 600 sorted times this takes index 594, which leaves five slower frames above it.
      const double p99 = frames[frames.size() * 99 / 100];
      // Only the updates count here, not the draw lists: 10 game seconds stepped in 50 ms give a
      // speed of 200.
      const double speed = (player.engine().time().time - game_start) / (update_ms / 1000);
      std::cout
          << fmt::format(
                 R"({{"name": "{}", "load_ms": {:.2f}, "frame_p99_ms": {:.3f}, "speed": {:.0f}}})",
                 w.name, load_ms, p99, speed)
          << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "playtest: bench failed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// Parents come before their children, two spaces deeper at each level. The hidden mark tells of
// the object's own switch, so a child under a hidden parent does not carry it for that reason
// alone.
void PrintTree(const Object& object, int depth) {
  std::cout << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name()
            << (object.active_self() ? "" : " (hidden)") << " [" << object.tag() << "]\n";
  for (const auto& child : object.children()) PrintTree(*child, depth + 1);
}

// Names must match exactly, in lower case; "back" and "escape" are the same key. The key is
// written only when true is returned, so a caller must test the result before using it.
bool KeyNamed(const std::string& name, Key& key) {
  static const std::pair<const char*, Key> kKeys[] = {
      {"back", Key::kBack}, {"escape", Key::kBack}, {"left", Key::kLeft},   {"right", Key::kRight},
      {"up", Key::kUp},     {"down", Key::kDown},   {"space", Key::kSpace}, {"enter", Key::kEnter},
      {"a", Key::kA},       {"d", Key::kD},         {"s", Key::kS},         {"w", Key::kW},
      {"r", Key::kR},       {"p", Key::kP}};
  for (const auto& [n, k] : kKeys)
    if (name == n) {
      key = k;
      return true;
    }
  return false;
}

/// Reads commands from standard input, one a line.
int Drive(const PlayOptions& options) {
  const int errors = log::ErrorCount();
  std::unique_ptr<Player> player;
  std::string line;
  Vec2 at{0, 0};
  try {
    while (std::getline(std::cin, line)) {
      std::istringstream in(line);
      std::string command;
      // Blank lines and lines whose first word begins with # are skipped.
      if (!(in >> command) || command.starts_with("#")) continue;
      if (command == "start") {
        std::string scene;
        in >> scene;
        // A second start builds the new player before the old one is destroyed. With one seed and
        // no --profile both use the same temporary folder, and both clear it before the game
        // starts below, so each start begins without saved data.
        player = std::make_unique<Player>(options);
        // A scene of the build list by name, or a scene file of its own (a fixture).
        if (scene.ends_with(".yaml")) {
          player->StartFile(scene);
        } else {
          player->Start(scene);
        }
        continue;
      }
      // Each command below reaches into the engine, which does not exist before a start.
      if (!player) throw PlayFailure("the first command must be: start SCENE");
      Input& input = player->engine().input();
      float x = 0, y = 0;
      // Commands that need two numbers read them as part of their condition. If that fails, as in
      // "press 10", no later branch matches and the line ends in the error at the bottom.
      if (command == "wait") {
        float s = 0;
        in >> s;
        player->Wait(s);
      } else if (command == "press" && in >> x >> y) {
        at = {x, y};
        input.PointerDown(at);
        player->Frame();
      } else if (command == "move" && in >> x >> y) {
        at = {x, y};
        input.PointerMove(at);
        player->Frame();
      } else if (command == "release") {
        input.PointerUp(at);  // where the pointer was last put, in window pixels
        player->Frame();
      } else if (command == "size" && in >> x >> y) {
        player->Resize({x, y});
        player->Frame();
      } else if (command == "key") {
        std::string name;
        Key key;
        if (!(in >> name) || !KeyNamed(name, key)) throw PlayFailure("unknown key in: " + line);
        player->Key(key);
      } else if (command == "shot") {
        std::string file;
        in >> file;
        // Writes a picture only if the run was given --shots, because the player has no window to
        // draw in otherwise.
        player->Shot(file);
      } else if (command == "tree") {
        for (Object* root : player->engine().roots()) PrintTree(*root, 0);
      } else if (command == "scene") {
        std::cout << player->engine().scene_name() << "\n";
      } else if (command == "pref") {
        std::string key;
        in >> key;
        Prefs& prefs = player->engine().prefs();
        if (!prefs.HasKey(key)) {
          std::cout << "(none)\n";
        } else {
          // The integer stored under the key, as text, is the fallback for the string, so the
          // script need not say which type it expects.
          std::cout << prefs.GetString(key, std::to_string(prefs.GetInt(key, 0))) << "\n";
        }
      } else {
        throw PlayFailure("cannot read: " + line);
      }
    }
  } catch (const std::exception& e) {
    // The first command that fails ends the session, and the lines after it are not read.
    std::cerr << "playtest: drive: " << e.what() << "\n";
    return 1;
  }
  return log::ErrorCount() == errors ? 0 : 1;
}

int Run(int argc, char** argv) {
  CLI::App app{"Plays Sunny Ward without a person."};
  // Exactly one subcommand must be given, which is why drive needs no test of its own at the end.
  app.require_subcommand(1);
  PlayOptions options;
  options.assets = AssetsBeside(argv[0]);
  std::string size = "1280x720";
  // Each subcommand gets its own copy of these options, written after its name, and all copies
  // fill the same variables. The parser keeps references to them, so they must live until parsing
  // is over.
  auto add_options = [&](CLI::App* command) {
    command->add_option("--size", size, "window size, WxH");
    // The lower bound also keeps the frame rate from being zero, since a frame's length is one
    // second divided by it.
    command->add_option("--fps", options.fps, "frames a second")->check(CLI::Range(10, 480));
    command->add_option("--seed", options.seed, "the random seed");
    command->add_option("--profile", options.profile, "the player's data folder");
    command->add_option("--settings", options.settings, "a settings file");
    command->add_option("--shots", options.shots, "a folder for a picture at each step");
    command->add_flag("--clumsy", options.clumsy, "seeded slips in every gesture");
    command->add_flag("--interrupt", options.interrupt,
                      "a pause and the back key (answered No) before every drag");
    command->add_flag("--resize", options.resize, "the window changes shape in every drag");
    command->add_option("--leave-after", options.leave_after,
                        "leaves the level by its home button once that many tools have landed");
    command->add_flag("--sounds", options.sounds,
                      "a looping sound that outlives its scene fails the run");
  };
  std::string name, scene;
  float seconds = 60;
  auto* list = app.add_subcommand("list", "prints the walkthrough names");
  auto* walk = app.add_subcommand("walk", "plays a walkthrough and checks what was saved");
  walk->add_option("name", name)->required();
  auto* monkey = app.add_subcommand("monkey", "random presses, drags and keys");
  monkey->add_option("scene", scene)->required();
  monkey->add_option("seconds", seconds)->required();
  auto* check = app.add_subcommand("check", "loads every scene and prints its name");
  std::vector<std::string> levels;
  auto* bench = app.add_subcommand("bench", "a JSON line of timings per level");
  bench->add_option("levels", levels, "only these walkthroughs' levels");
  auto* drive = app.add_subcommand("drive", "reads commands from standard input");
  for (auto* command : {list, walk, monkey, check, bench, drive}) add_options(command);
  // The macro returns from here on a bad command line and after printing help, so the code below
  // sees only arguments that parsed.
  CLI11_PARSE(app, argc, argv);
  // The size is checked apart because the parser sees only text; the default passes through the
  // same test.
  if (!ParseSize(size, options.size)) {
    std::cerr << "playtest: --size takes WxH, for example 1280x720\n";
    return 2;
  }
  if (*list) return List();
  if (*walk) return Walk(name, options);
  if (*monkey) return Monkey(scene, seconds, options);
  if (*check) return Check(options);
  if (*bench) return Bench(levels, options);
  return Drive(options);
}

}  // namespace
}  // namespace sw

int main(int argc, char** argv) {
  // Catches what the commands let through: Walk, for one, has no handler, and the others take only
  // standard exceptions.
  try {
    return sw::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "playtest: an unknown error\n");
  }
  return 1;
}
