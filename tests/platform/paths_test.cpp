// Where the program looks for its assets and keeps the player's data.

#include "platform/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "platform_fixture.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

TEST(FindAssets, PrefersTheFolderBesideTheProgramThenTheInstalledOne) {
  testing::TempDir dir;
  const fs::path bin = dir.path() / "bin";
  fs::create_directories(bin);
  EXPECT_EQ(FindAssets(bin.string()), "");
  fs::create_directories(dir.path() / "share/sunny-ward/assets");
  EXPECT_EQ(FindAssets(bin.string()), (dir.path() / "share/sunny-ward/assets").string());
  fs::create_directories(bin / "assets");
  EXPECT_EQ(FindAssets(bin.string()), (bin / "assets").string());
}

TEST(DefaultProfileDir, FollowsTheDataHomeElseTheHomeFolder) {
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = ::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto data_home = saved("XDG_DATA_HOME"), home = saved("HOME");
  ::setenv("HOME", "/home/mia", 1);
  ::setenv("XDG_DATA_HOME", "/data/mia", 1);
  EXPECT_EQ(DefaultProfileDir(), "/data/mia/sunny-ward");
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: to be ignored
  EXPECT_EQ(DefaultProfileDir(), "/home/mia/.local/share/sunny-ward");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultProfileDir(), "/home/mia/.local/share/sunny-ward");
  for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", data_home}, {"HOME", home}}) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
}

}  // namespace
}  // namespace sw
