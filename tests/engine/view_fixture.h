#pragma once
// Scenes drawn headless: the draw list read back as quads, and a text renderer that only measures.

#include <cmath>
#include <glm/common.hpp>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/view.h"
#include "engine_fixture.h"

namespace sw::testing {

/// Renders nothing: a text is as wide as half its pixel size per character (or its wrapping
/// width) and one line high per wrapped line.
class MeasuringText : public TextSource {
 public:
  int Render(std::string_view utf8, const Style& style, Vec2& size_px) override {
    const float width = static_cast<float>(utf8.size()) * style.size_px * 0.5f;
    const float lines = style.wrap_px > 0 ? std::ceil(width / style.wrap_px) : 1;
    size_px = {style.wrap_px > 0 ? std::min(width, style.wrap_px) : width, style.size_px * lines};
    rendered.push_back({std::string(utf8), style});
    ++live;
    return next_++;
  }
  void Unload(int) override { --live; }

  struct Call {
    std::string text;
    Style style;
  };
  std::vector<Call> rendered;
  int live = 0;

 private:
  int next_ = 1000;
};

struct Quad {
  int texture;
  Vec2 corners[4];  // window pixels, in the order given
  Vec2 uvs[4];
  Color color;
  Rect clip;
  Rect bounds() const {
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    return {lo, hi - lo};
  }
};

inline std::vector<Quad> QuadsOf(const DrawList& list) {
  std::vector<Quad> quads;
  for (const DrawCommand& command : list.commands)
    for (int i = command.first_index; i < command.first_index + command.index_count; i += 6) {
      const int base = list.indices[i];
      Quad quad{command.texture, {}, {}, list.vertices[base].color, command.clip};
      for (int k = 0; k < 4; ++k) {
        quad.corners[k] = list.vertices[base + k].position;
        quad.uvs[k] = list.vertices[base + k].uv;
      }
      quads.push_back(quad);
    }
  return quads;
}

inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of (" << actual.x << ", " << actual.y << ")";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of (" << actual.x << ", " << actual.y << ")";
}

class ViewTest : public EngineTest {
 protected:
  // The engine goes first: its view hands the text renderer back its textures.
  ~ViewTest() override { engine_.reset(); }

  /// Starts one scene with pictures of the given names (each 108 pixels square: one world unit).
  Engine& StartScene(const std::string& scene, const std::vector<std::string>& pictures = {},
                     const std::function<void(Registry&)>& add_types = {}) {
    for (const std::string& picture : pictures) Write("art/" + picture + ".png", "");
    Engine& engine = Start({{"Main", scene}}, add_types);
    engine.view().set_text_source(&text_);
    return engine;
  }
  std::vector<Quad> Draw(Vec2 window = {1280, 720}) {
    engine_->view().SetWindowSize(window);
    engine_->view().Build(list_);
    return QuadsOf(list_);
  }
  std::vector<Quad> QuadsWithTexture(int texture, Vec2 window = {1280, 720}) {
    std::vector<Quad> all = Draw(window), out;
    for (const Quad& q : all)
      if (q.texture == texture) out.push_back(q);
    return out;
  }
  int TextureOf(const std::string& picture) {
    return engine_->assets().LoadSprite(picture)->texture;
  }

  // ---- pointer, in window pixels; each call runs one frame ----
  void Press(Vec2 p) {
    Frame([&] { engine_->input().PointerDown(p); });
  }
  void Move(Vec2 p) {
    Frame([&] { engine_->input().PointerMove(p); });
  }
  void Release(Vec2 p) {
    Frame([&] { engine_->input().PointerUp(p); });
  }
  void Frame(const std::function<void()>& feed = {}, float seconds = 1.f / 60) {
    if (feed) feed();
    engine_->Step(seconds);
  }
  Object& Find(const std::string& name) {
    Object* o = engine_->Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }

  MeasuringText text_;
  DrawList list_;
};

}  // namespace sw::testing
