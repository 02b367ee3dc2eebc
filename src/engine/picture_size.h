#pragma once
// A check on pictures that come from outside (over the network) before anything decodes them:
// a few bytes can declare a picture whose pixels would not fit in memory.

#include <optional>
#include <string_view>

namespace sw {

/// A picture's size in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

/// The size that the PNG or JPEG in `bytes` declares in its header, when the header is whole
/// and well formed and neither side is zero or larger than `limit`; nothing otherwise.
std::optional<PictureSize> BoundedPictureSize(std::string_view bytes,
                                              PictureSize limit = {4096, 4096});

}  // namespace sw
