#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <deque>
#include <glm/common.hpp>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/log.h"
#include "platform/media_headers.h"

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
    if (alpha == 255) continue;  // unchanged, and most pixels are opaque
    for (std::size_t c = 0; c < 3; ++c)
      pixels.rgba[i + c] = static_cast<unsigned char>((pixels.rgba[i + c] * alpha + 127) / 255);
  }
}

// Pictures are read on decoder threads: the reason for a failure goes back in a string of the
// caller's (SDL's error would be kept per thread, and never freed for threads SDL did not start).
[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  std::longjmp(png_jmpbuf(png), 1);
}

void PngWarned(png_structp /*png*/, png_const_charp /*message*/) {}

// The picture's pixels as RGBA bytes, whatever the file's own format. libpng writes the rows
// straight into the pixels; the compressed data's checksums are not worked out again, as the
// pictures are the build's own (each chunk's own checksum is still checked).
bool ReadPicture(const std::string& file, Pixels& pixels, std::string& error) {
  const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) {
    error = "cannot open it";
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, PngFailed, PngWarned);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // The jump back on error skips no destructor: what is made after it lives in `pixels`.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    pixels = {};
    return false;
  }
  png_init_io(png, in.get());
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  pixels.width = static_cast<int>(png_get_image_width(png, info));
  pixels.height = static_cast<int>(png_get_image_height(png, info));
  const std::size_t row_bytes = static_cast<std::size_t>(pixels.width) * 4;
  pixels.rgba.resize(row_bytes * pixels.height);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < pixels.height; ++y)
      png_read_row(png, pixels.rgba.data() + row_bytes * y, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Cuts a picture down to what is not transparent, with a transparent pixel round it so that
// smooth filtering at its edges stays as it was; returns that part as a fraction of the picture.
// Pictures are drawn over their whole size, and most of it is often clear: the part alone takes
// less memory and less drawing.
Rect Trim(Pixels& pixels) {
  const int w = pixels.width, h = pixels.height;
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = pixels.rgba.data() + static_cast<std::size_t>(y) * w * 4;
    const auto shows = [row](int x) { return row[static_cast<std::size_t>(x) * 4 + 3] != 0; };
    int first = 0;
    while (first < w && !shows(first)) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (!shows(last)) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) {  // nothing shows: one clear pixel, and no part of it is drawn
    pixels = {1, 1, std::vector<unsigned char>(4, 0)};
    return {};
  }
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  right = std::min(right + 1, w - 1);
  bottom = std::min(bottom + 1, h - 1);
  const int cw = right - left + 1, ch = bottom - top + 1;
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Rect part{{static_cast<float>(left) / fw, static_cast<float>(top) / fh},
                  {static_cast<float>(cw) / fw, static_cast<float>(ch) / fh}};
  if (static_cast<double>(cw) * ch > 0.9 * w * h) return {{0, 0}, {1, 1}};
  Pixels cropped{cw, ch, {}};
  cropped.rgba.reserve(static_cast<std::size_t>(cw) * ch * 4);
  for (int y = 0; y < ch; ++y) {
    const auto row = pixels.rgba.begin() + (static_cast<std::ptrdiff_t>(top + y) * w + left) * 4;
    cropped.rgba.insert(cropped.rgba.end(), row, row + static_cast<std::ptrdiff_t>(cw) * 4);
  }
  pixels = std::move(cropped);
  return part;
}

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
  const auto mix = [t](float x, float y) { return x + (y - x) * t; };
  const Color color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                    mix(a.color.a, b.color.a)};
  return {a.position + (b.position - a.position) * t, color, a.uv + (b.uv - a.uv) * t};
}

// Cuts a polygon to the side of a line u = bound (axis 0) or v = bound (axis 1): the side
// above it when `above`. Attributes run linearly along each edge, as they do across a triangle.
int CutPolygon(const DrawVertex* in, int count, DrawVertex* out, int axis, float bound,
               bool above) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const DrawVertex& a = in[i];
    const DrawVertex& b = in[(i + 1) % count];
    const float da = above ? a.uv[axis] - bound : bound - a.uv[axis];
    const float db = above ? b.uv[axis] - bound : bound - b.uv[axis];
    if (da >= 0) out[kept++] = a;
    if ((da >= 0) != (db >= 0)) out[kept++] = Between(a, b, da / (da - db));
  }
  return kept;
}

// Pictures keep a quarter more pixels than the window shows of them, so that one grown a little
// (pressed, popping in) stays as sharp.
constexpr float kScaleHeadroom = 1.25f;

// Premultiplied pixels at a new size, filtered smoothly; false, leaving them as they were,
// when SDL cannot.
bool Resize(Pixels& pixels, int width, int height) {
  Pixels resized{width, height,
                 std::vector<unsigned char>(static_cast<std::size_t>(width) * height * 4)};
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                         pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(resized.rgba.data(), width, height, 32,
                                                       width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool done = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  if (done) pixels = std::move(resized);
  return done;
}

// The picture at `scale` times its size, when that is smaller. It is halved first while it is
// to shrink by more than half, so that every pixel of it still counts in what is kept.
void Scale(Pixels& pixels, float scale) {
  const int width =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels.width) * scale)));
  const int height =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels.height) * scale)));
  if (width >= pixels.width || height > pixels.height) return;
  while (width * 2 <= pixels.width && height * 2 <= pixels.height &&
         Resize(pixels, (pixels.width + 1) / 2, (pixels.height + 1) / 2)) {
  }
  if (pixels.width != width || pixels.height != height) Resize(pixels, width, height);
}

bool Opaque(const Pixels& pixels) {
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
    if (pixels.rgba[i] != 255) return false;
  return true;
}

// How a command's vertex colours show: every one fully covering, or none adding anything.
struct Coverage {
  bool opaque = true;
  bool invisible = true;
};

Coverage CoverageOf(const DrawList& list, const DrawCommand& command) {
  Coverage coverage;
  for (int i = command.first_index; i < command.first_index + command.index_count; ++i) {
    const Color& c = list.vertices[list.indices[i]].color;
    coverage.opaque = coverage.opaque && ToByte(c.a) == 255;
    coverage.invisible = coverage.invisible && ToByte(c.r) == 0 && ToByte(c.g) == 0 &&
                         ToByte(c.b) == 0 && ToByte(c.a) == 0;
  }
  return coverage;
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
  // Pictures are decoded on several threads: the decoder is set up once, here. Their pixels
  // are large and short-lived: with a fixed threshold the allocator maps each one on its own
  // and gives it back when freed, instead of keeping it in a pool of the thread that decoded it.
  IMG_Init(IMG_INIT_PNG);
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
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
  for (const Texture& texture : textures_)
    if (texture.sdl) SDL_DestroyTexture(texture.sdl);
}

int Renderer::Load(const std::string& file, Vec2& size_px) {
  const auto size = ReadPngSize(file);
  if (!size) {
    log::Warn("cannot read the picture {}", file);
    return -1;
  }
  size_px = *size;
  Texture waiting;
  waiting.pending = true;
  waiting.file = file;
  const int id = NewId(waiting);
  pending_.push_back({id, file});
  return id;
}

void Renderer::StartDecoding(const std::vector<bool>& drawn) {
  if (pending_.empty()) return;
  // What this frame draws goes first: the frame waits for it, and only for it.
  std::stable_partition(pending_.begin(), pending_.end(), [&](const PendingPicture& p) {
    return p.texture < static_cast<int>(drawn.size()) && drawn[p.texture];
  });
  if (in_work_ == 0) work_started_ = std::chrono::steady_clock::now();
  in_work_ += static_cast<int>(pending_.size());
  for (PendingPicture& p : pending_) p.scale = scale_;
  {
    const std::lock_guard lock(mutex_);
    std::move(pending_.begin(), pending_.end(), std::back_inserter(queue_));
  }
  pending_.clear();
  changed_.notify_all();
  if (decoders_.empty()) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < cores; ++t)
      decoders_.emplace_back([this](const std::stop_token& stop) { DecodeUntil(stop); });
  }
}

void Renderer::DecodeUntil(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    const PendingPicture picture = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Decoded d{.texture = picture.texture,
              .pixels = {},
              .part = {},
              .read = false,
              .opaque = false,
              .error = {},
              .scale = picture.scale};
    std::string error;
    d.read = ReadPicture(picture.file, d.pixels, error);
    if (d.read) {
      d.part = Trim(d.pixels);
      Premultiply(d.pixels);
      if (d.scale < 1) Scale(d.pixels, d.scale);
      if (!premultiplied_) d.pixels = Unpremultiplied(d.pixels);
      d.opaque = Opaque(d.pixels);  // here, not on the thread that draws
    } else {
      d.error = fmt::format("cannot read the picture {}: {}", picture.file, error);
    }
    lock.lock();
    decoded_.push_back(std::move(d));
    changed_.notify_all();
  }
}

void Renderer::TakeDecoded(const std::vector<bool>& drawn) {
  int waited_for = 0;
  for (std::size_t id = 0; id < drawn.size(); ++id)
    waited_for += drawn[id] && textures_[id].pending;
  const auto until = std::chrono::steady_clock::now() + kUploadTime;
  std::unique_lock lock(mutex_);
  while (waited_for > 0 || (!decoded_.empty() && std::chrono::steady_clock::now() < until)) {
    changed_.wait(lock, [this] { return !decoded_.empty(); });
    Decoded d = std::move(decoded_.front());
    decoded_.pop_front();
    lock.unlock();
    if (d.texture < static_cast<int>(drawn.size()) && drawn[d.texture] &&
        textures_[d.texture].pending)
      --waited_for;
    MakeTexture(d);
    lock.lock();
  }
}

void Renderer::MakeTexture(const Decoded& d) {
  Texture& t = textures_[d.texture];
  if (t.unloaded) {  // while it was being decoded
    t = {};
    free_ids_.push_back(d.texture);
  } else if (!d.read) {
    // What is kept stays, and is not read again every frame.
    t.pending = false;
    t.file.clear();
    log::Error("{}", d.error);
  } else if (SDL_Texture* texture = Upload(d.pixels)) {
    if (t.sdl) SDL_DestroyTexture(t.sdl);  // the same picture kept smaller until now
    t.sdl = texture;
    t.part = d.part;
    t.pending = false;
    t.opaque = d.opaque;
    t.scale = d.scale;
    kept_bytes_ += static_cast<double>(d.pixels.rgba.size());
  } else {
    t.pending = false;
    t.file.clear();
  }
  if (--in_work_ > 0) return;
  const auto took = std::chrono::steady_clock::now() - work_started_;
  log::Info("pictures decoded in {} ms, {:.1f} MiB of them kept",
            std::chrono::duration_cast<std::chrono::milliseconds>(took).count(),
            kept_bytes_ / (1 << 20));
  kept_bytes_ = 0;
}

void Renderer::SetPictureScale(float largest) {
  scale_ = std::min(1.f, largest * kScaleHeadroom);
  for (int id = 0; id < static_cast<int>(textures_.size()); ++id) {
    Texture& t = textures_[id];
    if (!t.sdl || t.pending || t.file.empty() || t.scale >= std::min(1.f, largest)) continue;
    t.pending = true;
    pending_.push_back({id, t.file});
  }
}

int Renderer::AddTexture(const Pixels& premultiplied) {
  SDL_Texture* texture =
      premultiplied_ ? Upload(premultiplied) : Upload(Unpremultiplied(premultiplied));
  if (!texture) return -1;
  Texture text;
  text.sdl = texture;
  text.opaque = Opaque(premultiplied);
  return NewId(text);
}

SDL_Texture* Renderer::Upload(const Pixels& pixels) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4) != 0) {
    log::Error("cannot make a {}x{} texture: {}", pixels.width, pixels.height, SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blend_mode_));
  // Pictures are made at 1.5 times their design size and mostly drawn smaller.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

int Renderer::NewId(const Texture& texture) {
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
  if (texture < 0 || texture >= static_cast<int>(textures_.size())) return;
  Texture& t = textures_[texture];
  if (!t.sdl && !t.pending) return;
  if (t.sdl) SDL_DestroyTexture(t.sdl);
  const auto same = [texture](const PendingPicture& p) { return p.texture == texture; };
  bool waiting = std::erase_if(pending_, same) > 0;
  if (t.pending && !waiting) {
    const std::lock_guard lock(mutex_);
    waiting = std::erase_if(queue_, same) > 0;
    in_work_ -= waiting ? 1 : 0;
  }
  if (t.pending && !waiting) {  // on a decoder now: its id is free once the pixels come
    t = {};
    t.unloaded = true;
    return;
  }
  t = {};
  free_ids_.push_back(texture);
}

void Renderer::AddTrimmed(const DrawList& list, const DrawCommand& command, Rect part) {
  if (part.size.x <= 0 || part.size.y <= 0) return;  // a picture with nothing to show
  const Vec2 lo = part.min, hi = part.max();
  for (int i = command.first_index; i + 2 < command.first_index + command.index_count; i += 3) {
    DrawVertex polygon[9], cut[9];
    for (int k = 0; k < 3; ++k) polygon[k] = list.vertices[list.indices[i + k]];
    int count = CutPolygon(polygon, 3, cut, 0, lo.x, true);
    count = CutPolygon(cut, count, polygon, 0, hi.x, false);
    count = CutPolygon(polygon, count, cut, 1, lo.y, true);
    count = CutPolygon(cut, count, polygon, 1, hi.y, false);
    if (count < 3) continue;
    const int base = static_cast<int>(vertices_.size());
    for (int k = 0; k < count; ++k) {
      DrawVertex v = polygon[k];
      // SDL refuses coordinates outside 0..1, also those off by a rounding error.
      v.uv = glm::clamp((v.uv - lo) / part.size, Vec2(0), Vec2(1));
      vertices_.push_back(v);
    }
    for (int k = 1; k + 1 < count; ++k)
      indices_.insert(indices_.end(), {base, base + k, base + k + 1});
  }
}

Vec2 Renderer::output_size() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {width, height};
}

void Renderer::Draw(const DrawList& list) {
  std::vector<bool> drawn(textures_.size());
  for (const DrawCommand& command : list.commands)
    if (command.texture >= 0 && command.texture < static_cast<int>(drawn.size()))
      drawn[command.texture] = true;
  StartDecoding(drawn);
  TakeDecoded(drawn);
  const Color& clear = list.clear;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                         ToByte(clear.a));
  SDL_RenderClear(renderer_);
  if (list.vertices.empty()) return;

  // Pictures cut down to their visible part have their triangles cut to match.
  vertices_ = list.vertices;
  indices_.clear();
  struct Batch {
    SDL_Texture* texture;
    int first, count;
    Rect clip;
    SDL_BlendMode blend;
  };
  std::vector<Batch> batches;
  for (const DrawCommand& command : list.commands) {
    const Coverage coverage = CoverageOf(list, command);
    if (coverage.invisible) continue;
    SDL_Texture* texture = nullptr;
    // An opaque picture in an opaque colour hides what lies under it: blending it would only
    // read back pixels that it overwrites anyway.
    auto blend = static_cast<SDL_BlendMode>(blend_mode_);
    const int first = static_cast<int>(indices_.size());
    if (command.texture >= 0) {
      if (command.texture >= static_cast<int>(textures_.size())) continue;
      const Texture& t = textures_[command.texture];
      if (!t.sdl) continue;
      texture = t.sdl;
      if (t.opaque && coverage.opaque) blend = SDL_BLENDMODE_NONE;
      if (t.part.size != Vec2(1, 1)) {
        AddTrimmed(list, command, t.part);
        batches.push_back(
            {texture, first, static_cast<int>(indices_.size()) - first, command.clip, blend});
        continue;
      }
    }
    indices_.insert(indices_.end(), list.indices.begin() + command.first_index,
                    list.indices.begin() + command.first_index + command.index_count);
    batches.push_back({texture, first, command.index_count, command.clip, blend});
  }

  colors_.resize(vertices_.size() * 4);
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Color& c = vertices_[i].color;
    unsigned char* out = &colors_[i * 4];
    // Without custom blend modes the colour goes back to straight alpha for SDL's own blending.
    const float unmultiply = premultiplied_ || c.a <= 0 ? 1.f : 1.f / c.a;
    out[0] = ToByte(c.r * unmultiply);
    out[1] = ToByte(c.g * unmultiply);
    out[2] = ToByte(c.b * unmultiply);
    out[3] = ToByte(c.a);
  }
  if (vertices_.empty()) return;
  const float* xy = &vertices_[0].position.x;
  const float* uv = &vertices_[0].uv.x;
  const auto* colors = reinterpret_cast<const SDL_Color*>(colors_.data());
  const int vertex_count = static_cast<int>(vertices_.size());
  for (const Batch& batch : batches) {
    if (batch.count == 0) continue;
    if (batch.clip.size.x > 0 && batch.clip.size.y > 0) {
      const int left = static_cast<int>(std::floor(batch.clip.min.x));
      const int top = static_cast<int>(std::floor(batch.clip.min.y));
      const SDL_Rect clip{left, top, static_cast<int>(std::ceil(batch.clip.max().x)) - left,
                          static_cast<int>(std::ceil(batch.clip.max().y)) - top};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (batch.texture) SDL_SetTextureBlendMode(batch.texture, batch.blend);
    SDL_RenderGeometryRaw(renderer_, batch.texture, xy, sizeof(DrawVertex), colors,
                          sizeof(SDL_Color), uv, sizeof(DrawVertex), vertex_count,
                          indices_.data() + batch.first, batch.count, sizeof(int));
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
