/*
 * Replaces a file's contents in one step: the text goes to a sibling `.tmp` file, which is
 * flushed, closed and renamed over the target, and then the folder is flushed too. A failure once
 * the temporary file is open removes it and leaves the target alone.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace sw {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must run straight after the failed call, before another call can change it.
std::string Failure(std::string_view what, const std::string& path) {
  return fmt::format("cannot {} {}: {}", what, path, std::strerror(errno));
}

// One write may take only part of the text, so the loop drops what went out and goes on with the
// rest.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
  const std::string temp = path + ".tmp";
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ignored;
  if (!folder.empty()) fs::create_directories(folder, ignored);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Failure("create", temp);
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) error = Failure("write", temp);
  // A failed close counts as a failed write, but an earlier failure keeps its own message.
  if (::close(fd) != 0 && ok) {
    error = Failure("write", temp);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = Failure("replace", path);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());  // frees the space on a full disk
    return false;
  }
  SyncFolder(folder);  // the rename is durable only once the folder is
  return true;
}

}  // namespace sw
