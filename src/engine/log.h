#pragma once
// The engine's log. Errors are counted: the playtest tool fails a run that logged any.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace sw::log {

enum class Level { kDebug, kInfo, kWarning, kError };

void Write(Level level, std::string_view message);
/// How many errors have been logged since the process started (or since ResetErrorCount).
int ErrorCount();
void ResetErrorCount();
/// Sends every line also to `sink` (tests use it to read what was logged); nullptr removes it.
using Sink = void (*)(Level, std::string_view);
void SetSink(Sink sink);

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
  Write(Level::kInfo, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warn(fmt::format_string<A...> format, A&&... args) {
  Write(Level::kWarning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
  Write(Level::kError, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace sw::log
