#pragma once
// What the platform's tests share: fixture files, the game's font, temporary folders and an
// offscreen window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/paths.h"
#include "platform/window.h"

namespace sw::testing {

/// A file of tests/platform/data.
inline std::string DataFile(const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path() / "data" / name).string();
}

/// The game's font, which the build puts beside the programs with the assets.
inline std::string FontFile() { return FindAssets(ExecutableDir()) + "/fonts/Quicksand-Bold.ttf"; }

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

/// A folder of its own for one test, removed after it.
class TempDir {
 public:
  TempDir()
      : path_(std::filesystem::temp_directory_path() /
              ("sw-platform-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

/// An offscreen window, or nullptr with the reason in `why` when this machine cannot draw
/// without a display.
inline std::unique_ptr<Window> OpenOffscreen(Vec2 size, std::string& why) {
  WindowOptions options;
  options.size = size;
  options.offscreen = true;
  auto window = Window::Open(options, why);
  if (window && !window->renderer().premultiplied()) {
    why = "only SDL's software renderer draws offscreen here (no OpenGL without a display)";
    return nullptr;
  }
  return window;
}

}  // namespace sw::testing
