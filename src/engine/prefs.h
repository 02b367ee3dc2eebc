#pragma once
// The preference store: integers, floats and texts by key, kept in a file in the user's data
// folder.

#include <string>

namespace sw {

class Prefs {
 public:
  explicit Prefs(std::string file) : file_(std::move(file)) {}
  void FlushIfDirty() {}
  void Flush() {}

 private:
  std::string file_;
};

}  // namespace sw
