#pragma once
// Files that a reader never finds half written.

#include <string>

namespace sw {

/// Writes a temporary file beside `path`, makes it durable, then renames it over `path`: at every
/// moment `path` holds either the old text or the new one, whole. A temporary file left by a
/// process killed half-way is simply written over next time. False, with the reason in `error`,
/// when it could not.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace sw
