#pragma once
// The journal of what the game reports to analytics and attribution: one JSON object a line, in
// a file of the user's data folder, kept under a size limit by dropping its oldest lines.

#include <cstddef>
#include <string>

namespace sw {

class EventJournal {
 public:
  static constexpr const char* kFileName = "events.jsonl";

  /// Appends one line (a JSON object without line breaks). Nothing is kept without a data folder.
  static void Append(const std::string& line);
  /// The journal's path ("" without a data folder).
  static std::string Path();
  /// The limit in bytes, from the analytics settings.
  static std::size_t MaxBytes();
};

}  // namespace sw
