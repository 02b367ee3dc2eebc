#include "engine/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/atomic_file.h"
#include "engine/log.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// After each good write the same text also goes to this second file, so that a main file damaged
// later (by the disk, or by hand) still leaves something to start from.
std::string BackupOf(const std::string& file) { return file + ".bak"; }

enum class Stored { kMissing, kGood, kDamaged };

Stored ReadStored(const std::string& path, Json& json) {
  std::error_code error;
  if (!fs::exists(path, error) && !error) return Stored::kMissing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Stored::kDamaged;
  std::stringstream text;
  text << in.rdbuf();
  json = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  return json.is_object() ? Stored::kGood : Stored::kDamaged;
}

// Moves a damaged file out of the way under a name that no file has yet, so that nothing ever
// overwrites it. Returns the new name, or an empty one when the file could not be moved.
std::string SetAside(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    std::string aside = path + ".damaged" + (n > 1 ? "-" + std::to_string(n) : "");
    // A hard link fails rather than replace an existing file; renaming is the fallback where
    // the file system has no hard links.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    std::error_code error;
    if (fs::exists(aside, error) || error) continue;
    return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
  }
  return {};
}

// Floats go into the file in their shortest decimal form ("0.1", not "0.100000001490116"),
// whenever that form reads back as the same float.
double ForFile(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = 0;
  std::from_chars(text, end, shortest);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace

/// Writes the preference file on a thread of its own, so that a frame never waits for the disk.
/// Texts posted while a write is under way replace each other: only the newest is written next.
class Prefs::Writer {
 public:
  explicit Writer(std::string file) : file_(std::move(file)) {}
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Post(std::string text) {
    std::lock_guard lock(mutex_);
    pending_ = std::move(text);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_all();
  }

  /// Waits until everything posted is on disk (or has failed).
  void Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
  }

  bool failed() {
    std::lock_guard lock(mutex_);
    return failed_;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return pending_ || stop_; });
      if (!pending_) return;
      const std::string text = std::move(*pending_);
      pending_.reset();
      busy_ = true;
      lock.unlock();
      std::string error;
      const bool ok =
          WriteAtomically(file_, text, error) && WriteAtomically(BackupOf(file_), text, error);
      lock.lock();
      busy_ = false;
      // One line for a run of failures (a read-only or full disk): the game plays on.
      if (!ok && !failed_) log::Warn("preferences not saved: {}", error);
      failed_ = !ok;
      idle_.notify_all();
    }
  }

  const std::string file_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::string> pending_;
  bool busy_ = false;
  bool failed_ = false;
  bool stop_ = false;
  std::thread thread_;
};

Prefs::Prefs(std::string file) : file_(std::move(file)) {
  if (file_.empty()) return;
  writer_ = std::make_unique<Writer>(file_);
  Load();
}

Prefs::~Prefs() { Flush(); }

void Prefs::Load() {
  Json json;
  switch (ReadStored(file_, json)) {
    case Stored::kMissing:
      return;
    case Stored::kGood:
      break;
    case Stored::kDamaged: {
      const std::string aside = SetAside(file_);
      if (aside.empty()) {
        log::Warn(
            "the preference file {} is damaged and cannot be moved aside: starting from "
            "defaults, and preferences will not be saved",
            file_);
        writer_.reset();
        return;
      }
      const std::string backup = BackupOf(file_);
      const Stored copy = ReadStored(backup, json);
      if (copy == Stored::kDamaged) SetAside(backup);
      log::Warn("the preference file {} is damaged: moved it to {}; starting from {}", file_, aside,
                copy == Stored::kGood ? "the last good copy" : "defaults");
      if (copy != Stored::kGood) return;
      dirty_ = true;  // puts the good copy back in place at the end of the first frame
      break;
    }
  }
  for (const auto& [key, item] : json.items()) {
    if (item.is_number_unsigned()) {
      const auto value = item.get<std::uint64_t>();
      if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        values_[key] = static_cast<int>(value);
    } else if (item.is_number_integer()) {
      const auto value = item.get<std::int64_t>();
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        values_[key] = static_cast<int>(value);
    } else if (item.is_number_float()) {
      const auto value = static_cast<float>(item.get<double>());
      if (std::isfinite(value)) values_[key] = value;
    } else if (item.is_string()) {
      values_[key] = item.get<std::string>();
    }
  }
}

std::string Prefs::Serialize() const {
  Json json = Json::object();
  for (const auto& [key, value] : values_) {
    if (const float* f = std::get_if<float>(&value)) {
      json[key] = ForFile(*f);
    } else {
      json[key] = std::visit([](const auto& v) { return Json(v); }, value);
    }
  }
  // Text that is not valid UTF-8 is written with replacement characters rather than throwing.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

template <class T>
const T* Prefs::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Prefs::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second != value) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    dirty_ = true;
  }
}

void Prefs::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

void Prefs::FlushIfDirty() {
  if (!dirty_ || !writer_) return;
  writer_->Post(Serialize());
  dirty_ = false;
}

void Prefs::Flush() {
  if (!writer_) return;
  // A write that failed is tried again here, on pause and quit, even with nothing new to write.
  if (dirty_ || writer_->failed()) writer_->Post(Serialize());
  dirty_ = false;
  writer_->Wait();
}

}  // namespace sw
