#pragma once
// The preference store: integers, floats and texts by key, kept in a file in the user's data
// folder. A change reaches the file within a frame; a crash or a kill at any moment leaves the
// last saved copy whole.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace sw {

/// The player's saved settings and progress.
class Prefs {
 public:
  /// Reads `file`; an empty name keeps the preferences in memory only.
  explicit Prefs(std::string file);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // A key that holds a value of another type reads as absent: the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Starts writing the file when something changed since the last write; the engine calls it
  /// at the end of every frame. The write goes on in the background.
  void FlushIfDirty();
  /// Writes any change now and returns once it is on disk (pause and quit).
  void Flush();

  const std::string& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  class Writer;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Load();
  std::string Serialize() const;

  std::string file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  std::unique_ptr<Writer> writer_;  // null when the file must not be written
};

}  // namespace sw
