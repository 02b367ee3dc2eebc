/*
 * Renders a text once for each style and hands out the kept texture afterwards. Get stamps an
 * entry with the frame that used it, and Sweep frees those whose stamp is too old. Textures go
 * back to the source that made them, so a change of source empties the cache first.
 */
#include "engine/text_cache.h"

#include <tuple>

namespace sw {
namespace {

auto Tie(const TextSource::Style& s) {
  return std::tie(s.size_px, s.fill.r, s.fill.g, s.fill.b, s.fill.a, s.outline_px, s.outline.r,
                  s.outline.g, s.outline.b, s.outline.a, s.wrap_px, s.align);
}

}  // namespace

TextCache::~TextCache() { Clear(); }

void TextCache::set_source(TextSource* source) {
  if (source == source_) return;
  Clear();
  source_ = source;
}

void TextCache::Clear() {
  if (source_)
    for (auto& [key, entry] : entries_)
      if (entry.texture >= 0) source_->Unload(entry.texture);
  entries_.clear();
}

int TextCache::Compare(std::string_view a, const TextSource::Style& sa, std::string_view b,
                       const TextSource::Style& sb) {
  if (const int c = a.compare(b); c != 0) return c;
  if (Tie(sa) < Tie(sb)) return -1;
  return Tie(sb) < Tie(sa) ? 1 : 0;
}

const TextCache::Entry& TextCache::Get(std::string_view text, const TextSource::Style& style,
                                       long frame) {
  static const Entry kNothing;
  if (!source_ || text.empty()) return kNothing;
  auto it = entries_.find(KeyView{text, style});
  if (it == entries_.end()) {
    Entry entry;
    // A negative texture is stored as well, so a failed rendering is not tried again on each
    // frame.
    entry.texture = source_->Render(text, style, entry.size_px);
    it = entries_.emplace(Key{std::string(text), style}, entry).first;
  }
  it->second.last_used = frame;
  return it->second;
}

void TextCache::Sweep(long frame) {
  std::erase_if(entries_, [&](auto& item) {
    // An entry last used in frame 100 is kept through frame 160 and freed by a sweep in frame 161.
    if (frame - item.second.last_used <= kKeepFrames) return false;
    if (item.second.texture >= 0) source_->Unload(item.second.texture);
    return true;
  });
}

}  // namespace sw
