/*
 * Passes each message to spdlog at its own severity, counts the errors, then hands the same text
 * to the sink if one is set.
 */
#include "engine/log.h"

#include <spdlog/spdlog.h>

#include <atomic>

namespace sw::log {
namespace {
std::atomic<int> error_count{0};
std::atomic<Sink> sink{nullptr};
}  // namespace

void Write(Level level, std::string_view message) {
  switch (level) {
    case Level::kDebug:
      spdlog::debug("{}", message);
      break;
    case Level::kInfo:
      spdlog::info("{}", message);
      break;
    case Level::kWarning:
      spdlog::warn("{}", message);
      break;
    case Level::kError:
      ++error_count;
      spdlog::error("{}", message);
      break;
  }
  // Loaded once into `s`, so a SetSink(nullptr) on another thread cannot clear it between the test
  // and the call.
  if (Sink s = sink.load()) s(level, message);
}

int ErrorCount() { return error_count.load(); }
void ResetErrorCount() { error_count = 0; }
void SetSink(Sink s) { sink = s; }

}  // namespace sw::log
