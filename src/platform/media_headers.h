#pragma once
// Facts read from the headers of picture and sound files, without decoding them.

#include <optional>
#include <string>

#include "engine/math.h"

namespace sw {

/// A PNG's size in pixels, from its header; nothing when the file is not a PNG.
std::optional<Vec2> ReadPngSize(const std::string& file);

/// An Ogg Vorbis file's length in seconds, from its sample rate (in the identification header)
/// and the granule position of its last page; nothing when the file is not one.
std::optional<float> ReadOggLength(const std::string& file);

}  // namespace sw
