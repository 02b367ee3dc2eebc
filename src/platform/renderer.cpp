#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace sw {
namespace {

unsigned char ToByte(float channel) {
  return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

// Colours arrive premultiplied, so a source pixel adds its colour and covers what lies under it
// by its alpha.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Premultiply(Pixels& pixels) {
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
    const unsigned alpha = pixels.rgba[i + 3];
    for (std::size_t c = 0; c < 3; ++c)
      pixels.rgba[i + c] = static_cast<unsigned char>((pixels.rgba[i + c] * alpha + 127) / 255);
  }
}

// The picture's pixels as RGBA bytes, whatever the file's own format.
bool ReadPicture(const std::string& file, Pixels& pixels) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  pixels.width = rgba->w;
  pixels.height = rgba->h;
  pixels.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) +
                      static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy_n(row, rgba->w * 4,
                pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

// Back to straight alpha, for renderers that blend only that way.
Pixels Unpremultiplied(const Pixels& pixels) {
  Pixels straight = pixels;
  for (std::size_t i = 0; i < straight.rgba.size(); i += 4) {
    const unsigned alpha = straight.rgba[i + 3];
    if (alpha == 0) continue;
    for (std::size_t c = 0; c < 3; ++c)
      straight.rgba[i + c] = static_cast<unsigned char>(
          std::min(255u, (straight.rgba[i + c] * 255 + alpha / 2) / alpha));
  }
  return straight;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer), blend_mode_(PremultipliedBlend()) {
  if (SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(blend_mode_)) != 0) {
    // SDL's software renderer has no custom blend modes: edges of pictures come out darker.
    log::Warn("this renderer cannot blend premultiplied colours ({}); edges will look dark",
              SDL_GetError());
    premultiplied_ = false;
    blend_mode_ = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
}

Renderer::~Renderer() {
  for (SDL_Texture* texture : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

int Renderer::Load(const std::string& file, Vec2& size_px) {
  Pixels pixels;
  if (!ReadPicture(file, pixels)) {
    log::Warn("cannot read the picture {}: {}", file, SDL_GetError());
    return -1;
  }
  Premultiply(pixels);
  const int texture = AddTexture(pixels);
  if (texture >= 0) size_px = {pixels.width, pixels.height};
  return texture;
}

int Renderer::AddTexture(const Pixels& premultiplied) {
  return premultiplied_ ? Upload(premultiplied) : Upload(Unpremultiplied(premultiplied));
}

int Renderer::Upload(const Pixels& pixels) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4) != 0) {
    log::Error("cannot make a {}x{} texture: {}", pixels.width, pixels.height, SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return -1;
  }
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blend_mode_));
  // Pictures are made at 1.5 times their design size and mostly drawn smaller.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (free_ids_.empty()) {
    textures_.push_back(texture);
    return static_cast<int>(textures_.size()) - 1;
  }
  const int id = free_ids_.back();
  free_ids_.pop_back();
  textures_[id] = texture;
  return id;
}

void Renderer::Unload(int texture) {
  if (texture < 0 || texture >= static_cast<int>(textures_.size()) || !textures_[texture]) return;
  SDL_DestroyTexture(textures_[texture]);
  textures_[texture] = nullptr;
  free_ids_.push_back(texture);
}

Vec2 Renderer::output_size() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {width, height};
}

void Renderer::Draw(const DrawList& list) {
  const Color& clear = list.clear;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                         ToByte(clear.a));
  SDL_RenderClear(renderer_);
  if (list.vertices.empty()) return;

  colors_.resize(list.vertices.size() * 4);
  for (std::size_t i = 0; i < list.vertices.size(); ++i) {
    const Color& c = list.vertices[i].color;
    unsigned char* out = &colors_[i * 4];
    // Without custom blend modes the colour goes back to straight alpha for SDL's own blending.
    const float unmultiply = premultiplied_ || c.a <= 0 ? 1.f : 1.f / c.a;
    out[0] = ToByte(c.r * unmultiply);
    out[1] = ToByte(c.g * unmultiply);
    out[2] = ToByte(c.b * unmultiply);
    out[3] = ToByte(c.a);
  }
  const float* xy = &list.vertices[0].position.x;
  const float* uv = &list.vertices[0].uv.x;
  const auto* colors = reinterpret_cast<const SDL_Color*>(colors_.data());
  const int vertex_count = static_cast<int>(list.vertices.size());
  for (const DrawCommand& command : list.commands) {
    SDL_Texture* texture = nullptr;
    if (command.texture >= 0) {
      if (command.texture >= static_cast<int>(textures_.size())) continue;
      texture = textures_[command.texture];
      if (!texture) continue;
    }
    if (command.clip.size.x > 0 && command.clip.size.y > 0) {
      const int left = static_cast<int>(std::floor(command.clip.min.x));
      const int top = static_cast<int>(std::floor(command.clip.min.y));
      const SDL_Rect clip{left, top, static_cast<int>(std::ceil(command.clip.max().x)) - left,
                          static_cast<int>(std::ceil(command.clip.max().y)) - top};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderGeometryRaw(renderer_, texture, xy, sizeof(DrawVertex), colors, sizeof(SDL_Color), uv,
                          sizeof(DrawVertex), vertex_count,
                          list.indices.data() + command.first_index, command.index_count,
                          sizeof(int));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

Pixels Renderer::ReadFrame() const {
  Pixels frame;
  const Vec2 size = output_size();
  frame.width = static_cast<int>(size.x);
  frame.height = static_cast<int>(size.y);
  frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                           frame.width * 4) != 0) {
    log::Error("cannot read the frame back: {}", SDL_GetError());
    return {};
  }
  return frame;
}

bool Renderer::SaveScreenshot(const std::string& file) const {
  Pixels frame = ReadFrame();
  if (frame.rgba.empty()) return false;
  // The window shows no transparency: whatever alpha the frame holds, the picture is opaque.
  for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      frame.rgba.data(), frame.width, frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved) log::Error("cannot write the screenshot {}: {}", file, SDL_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

void Renderer::Present() { SDL_RenderPresent(renderer_); }

}  // namespace sw
