#include "services/publisher/event_journal.h"

#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/atomic_file.h"
#include "engine/log.h"
#include "services/publisher/settings.h"

namespace sw {
namespace {
// Keeps the newest lines that fit in `budget` bytes; a crash while doing so leaves the old file
// whole, since the shortened copy replaces it only once written.
void Shorten(const std::string& path, std::size_t budget) {
  std::deque<std::string> kept;
  std::size_t bytes = 0;
  {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      kept.push_back(line);
      bytes += line.size() + 1;
      while (bytes > budget && !kept.empty()) {
        bytes -= kept.front().size() + 1;
        kept.pop_front();
      }
    }
  }
  std::string text;
  for (const std::string& line : kept) text += line + '\n';
  std::string error;
  if (!WriteAtomically(path, text, error))
    log::Warn("could not shorten the event journal: {}", error);
}
}  // namespace

std::string EventJournal::Path() { return UserData::File(kFileName); }

std::size_t EventJournal::MaxBytes() {
  const auto* settings = OBAnalyticsSettings::settings();
  const int kib = settings ? settings->maxJournalKiB : OBAnalyticsSettings().maxJournalKiB;
  return static_cast<std::size_t>(std::max(kib, 1)) * 1024;
}

void EventJournal::Append(const std::string& line) {
  const std::string path = Path();
  if (path.empty()) return;
  const std::size_t limit = MaxBytes();
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // Half the limit is dropped at once, so that the file is not rewritten on every event.
  if (!error && size + line.size() + 1 > limit) Shorten(path, limit / 2);
  std::ofstream out(path, std::ios::app);
  out << line << '\n';
  if (!out) log::Warn("could not write to the event journal");
}

}  // namespace sw
