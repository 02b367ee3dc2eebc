#pragma once
// Where the program finds its assets and keeps the player's data.

#include <string>

namespace sw {

/// The folder that holds the running program.
std::string ExecutableDir();

/// <exe dir>/assets when there is one (the build folder), else <exe dir>/../share/sunny-ward/assets
/// (an installed game); empty when neither exists.
std::string FindAssets(const std::string& exe_dir);

/// The user data folder: $XDG_DATA_HOME/sunny-ward, else ~/.local/share/sunny-ward.
std::string DefaultProfileDir();

}  // namespace sw
