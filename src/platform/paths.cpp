/*
 * Works out folders from SDL, the environment and the user database; it creates none of them.
 */
#include "platform/paths.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace sw {
namespace fs = std::filesystem;

std::string ExecutableDir() {
  char* base = SDL_GetBasePath();
  if (!base) return fs::current_path().string();
  // Copied first, as SDL's buffer is the caller's to free. Trailing slashes then go, but a lone
  // "/" stays.
  std::string dir = base;
  SDL_free(base);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string FindAssets(const std::string& exe_dir) {
  for (const fs::path& candidate : {fs::path(exe_dir) / "assets",
                                    fs::path(exe_dir) / ".." / "share" / "sunny-ward" / "assets"}) {
    std::error_code error;
    // The error code overload makes an unreadable candidate count as absent instead of throwing.
    // Normalising turns /usr/bin/../share into /usr/share.
    if (fs::is_directory(candidate, error)) return candidate.lexically_normal().string();
  }
  return {};
}

std::string DefaultProfileDir() {
  // A relative XDG_DATA_HOME is to be ignored, as the XDG rules for data folders say.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && fs::path(data_home).is_absolute())
    return (fs::path(data_home) / "sunny-ward").string();
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; the user database is asked next, then /tmp serves.
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : "/tmp";
  }
  return (fs::path(home) / ".local" / "share" / "sunny-ward").string();
}

}  // namespace sw
