#pragma once
// The game against a real server on the loopback: a settings file that points its services
// there, frames that take in the answers, and the log lines the services wrote.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "game_fixture.h"
#include "support/loopback.h"

namespace sw::testing {

class NetworkGameTest : public GameTest {
 protected:
  NetworkGameTest() {
    lines().clear();
    log::SetSink([](log::Level, std::string_view line) { lines().emplace_back(line); });
  }
  ~NetworkGameTest() override {
    game_.reset();
    log::SetSink(nullptr);
  }

  /// A game whose settings file is `yaml` (in which "{server}" stands for the loopback
  /// server's address, without a trailing slash).
  Game& MakeGameWith(std::string yaml) {
    for (auto at = yaml.find("{server}"); at != std::string::npos; at = yaml.find("{server}"))
      yaml.replace(at, 8, server_.Url(""));
    const auto file = folder_ / "settings.yaml";
    std::ofstream(file) << yaml;
    return MakeGame(file.string());
  }

  /// Plays frames (of 1/60 s of game time, with a little real time for the server) until
  /// `done` holds; false when `seconds` of real time have passed. Keeps the longest frame.
  template <class F>
  bool RunUntil(F done, double seconds = 5) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (Clock::now() > deadline) return false;
      const auto start = Clock::now();
      game_->Frame(1.f / 60);
      longest_frame_ =
          std::max(longest_frame_, std::chrono::duration<double>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  static std::vector<std::string>& lines() {
    static std::vector<std::string> logged;
    return logged;
  }
  static bool Logged(std::string_view line) {
    for (const auto& l : lines())
      if (l == line) return true;
    return false;
  }

  Loopback server_;
  double longest_frame_ = 0;  // seconds of real time
};

}  // namespace sw::testing
