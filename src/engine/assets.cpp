/*
 * Loads pictures and sounds by path and shares them through two caches that also own the backend's
 * textures and sounds. A load looks in the cache first, then checks for the file and hands it to
 * the backend. The caches keep one reference to each entry, so ReleaseUnused can tell from the
 * count whether somebody else still uses it. The readers for data files go through the same loads
 * but report a missing file at its node.
 */
#include "engine/assets.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/scene_loader.h"

namespace sw {

Assets::Assets(std::string root, TextureSource& textures, AudioBackend& audio)
    : root_(std::move(root)), textures_(textures), audio_(audio) {}

// The backends are held by reference and must outlive this object. Handles still held elsewhere
// remain readable, but the ids in them are no longer valid.
Assets::~Assets() {
  for (auto& [path, sprite] : sprites_)
    if (sprite->texture >= 0) textures_.Unload(sprite->texture);
  for (auto& [path, clip] : clips_)
    if (clip->sound >= 0) audio_.Unload(clip->sound);
}

std::string Assets::File(std::string_view relative) const {
  return root_ + "/" + std::string(relative);
}

bool Assets::Exists(std::string_view relative) const {
  std::error_code error;
  // The overload with an error code reports false on file system trouble instead of throwing.
  return std::filesystem::is_regular_file(File(relative), error);
}

// Failures are not cached, so each new request for a missing picture checks the disk and logs
// again.
Sprite Assets::LoadSprite(std::string_view path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  const std::string relative = "art/" + std::string(path) + ".png";
  if (!Exists(relative)) {
    log::Error("no picture '{}'", path);
    return nullptr;
  }
  auto sprite = std::make_shared<SpriteAsset>();
  sprite->path = std::string(path);
  sprite->texture = textures_.Load(File(relative), sprite->size_px);
  if (sprite->texture < 0) {
    log::Error("the picture '{}' cannot be read", path);
    return nullptr;
  }
  sprites_.emplace(std::string(path), sprite);
  return sprite;
}

AudioClip Assets::LoadClip(std::string_view path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  const std::string relative = "audio/" + std::string(path) + ".ogg";
  if (!Exists(relative)) {
    log::Error("no sound '{}'", path);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClipAsset>();
  clip->path = std::string(path);
  // A negative id is stored like any other, which is why the freeing code tests for sound >= 0.
  clip->sound = audio_.Load(File(relative), clip->length);
  clips_.emplace(std::string(path), clip);
  return clip;
}

void Assets::ReleaseUnused() {
  std::erase_if(sprites_, [this](auto& entry) {
    // A count of 1 means only the cache holds the entry. The texture is unloaded before the entry,
    // and with it the id, is erased.
    if (entry.second.use_count() > 1) return false;
    if (entry.second->texture >= 0) textures_.Unload(entry.second->texture);
    return true;
  });
  std::erase_if(clips_, [this](auto& entry) {
    if (entry.second.use_count() > 1) return false;
    if (entry.second->sound >= 0) audio_.Unload(entry.second->sound);
    return true;
  });
  double megabytes = 0;
  // This sums pixels; the log line counts 4 bytes for each, so one 1024 by 1024 picture shows as
  // 4.0 MiB.
  for (const auto& [path, sprite] : sprites_) megabytes += sprite->size_px.x * sprite->size_px.y;
  log::Info("assets held: {} pictures ({:.1f} MiB), {} sounds", sprites_.size(),
            megabytes * 4 / (1 << 20), clips_.size());
}

namespace data {

Sprite ReadSprite(const DataNode& node, LoadContext& context) {
  // A null node is a valid way to say "no picture".
  if (node.IsNull()) return nullptr;
  const std::string path = ReadString(node);
  // Checking here first puts the failure at the node that names the picture, where LoadSprite
  // alone would only log it.
  if (!context.assets().Exists("art/" + path + ".png")) node.Fail("no picture '" + path + "'");
  Sprite sprite = context.assets().LoadSprite(path);
  if (!sprite) node.Fail("the picture '" + path + "' cannot be read");
  return sprite;
}

AudioClip ReadClip(const DataNode& node, LoadContext& context) {
  if (node.IsNull()) return nullptr;
  const std::string path = ReadString(node);
  if (!context.assets().Exists("audio/" + path + ".ogg")) node.Fail("no sound '" + path + "'");
  return context.assets().LoadClip(path);
}

}  // namespace data
}  // namespace sw
