// Canvas parts: filled and nine-sliced images, the alpha cross-fade, masks, and texts rendered at
// the size they are shown, with links.

#include <cmath>

#include "engine/image.h"
#include "engine/text.h"
#include "view_fixture.h"

namespace sw {
namespace {

using testing::ExpectNear;
using testing::Quad;

/// Receives the links tapped in a text of its object.
class LinkReader : public Component {
 public:
  void Describe(Fields& fields) override { fields.Method("OnLinkClicked", &LinkReader::Opened); }
  void Opened(std::string id) { opened.push_back(id); }
  std::vector<std::string> opened;
};

class CanvasTest : public testing::ViewTest {
 protected:
  /// A 1280x720 canvas (one window pixel per canvas unit) holding one part.
  Engine& StartWithPart(const std::string& components, Vec2 size = {200, 100}) {
    return StartScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: Part
        size: [)" + std::to_string(size.x) +
                          ", " + std::to_string(size.y) + R"(]
        components: [)" + components +
                          R"(]
)",
                      {"bar"}, [](Registry& r) { r.Add<LinkReader>("LinkReader"); });
  }
  Image& image() { return *Find("Part").Get<Image>(); }
};

// Twice the area of a quad drawn as a fan triangle (its last two corners meet) or a full quad.
float AreaOf(const Quad& q) {
  float twice = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = q.corners[i], b = q.corners[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

TEST_F(CanvasTest, LinearFillsShowTheirShareFromTheirOrigin) {
  struct Case {
    const char* fields;
    Rect bounds;  // window pixels; the part spans x 540..740, y 310..410
    Rect uv;
  } cases[] = {
      {"fillMethod: horizontal, fillAmount: 0.5", {{540, 310}, {100, 100}}, {{0, 0}, {0.5f, 1}}},
      {"fillMethod: horizontal, fillOrigin: right, fillAmount: 0.5",
       {{640, 310}, {100, 100}},
       {{0.5f, 0}, {0.5f, 1}}},
      {"fillMethod: vertical, fillAmount: 0.25", {{540, 385}, {200, 25}}, {{0, 0.75f}, {1, 0.25f}}},
      {"fillMethod: vertical, fillOrigin: top, fillAmount: 0.25",
       {{540, 310}, {200, 25}},
       {{0, 0}, {1, 0.25f}}},
      {"fillMethod: horizontal, fillAmount: 3", {{540, 310}, {200, 100}}, {{0, 0}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    StartWithPart(std::string("Image: {sprite: bar, type: filled, ") + c.fields + "}");
    const std::vector<Quad> quads = QuadsWithTexture(TextureOf("bar"));
    ASSERT_EQ(quads.size(), 1u);
    ExpectNear(quads[0].bounds().min, c.bounds.min);
    ExpectNear(quads[0].bounds().size, c.bounds.size);
    Rect uv{glm::min(quads[0].uvs[0], quads[0].uvs[2]),
            glm::abs(quads[0].uvs[2] - quads[0].uvs[0])};
    ExpectNear(uv.min, c.uv.min);
    ExpectNear(uv.size, c.uv.size);
  }
  image().set_fill_amount(-2);
  EXPECT_EQ(image().fill_amount(), 0);
  EXPECT_TRUE(QuadsWithTexture(TextureOf("bar")).empty());
}

TEST_F(CanvasTest, RadialFillSweepsFromItsOriginInItsDirection) {
  struct Case {
    const char* fields;
    float amount;
    float side;  // every point lies on this side of the centre (-1 left, 1 right) while <= half
  } cases[] = {
      {"fillOrigin: bottom", 0.125f, -1}, {"fillOrigin: bottom", 0.375f, -1},
      {"fillOrigin: bottom", 0.5f, -1},   {"fillOrigin: bottom, fillClockwise: false", 0.5f, 1},
      {"fillOrigin: top", 0.25f, 1},      {"fillOrigin: bottom", 0.75f, 0},
      {"fillOrigin: left", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fields) + " " + std::to_string(c.amount));
    StartWithPart("Image: {sprite: bar, type: filled, fillMethod: radial, " +
                      std::string(c.fields) + ", fillAmount: " + std::to_string(c.amount) + "}",
                  {100, 100});
    float area = 0;
    for (const Quad& q : QuadsWithTexture(TextureOf("bar"))) {
      area += AreaOf(q);
      for (const Vec2& p : q.corners) EXPECT_GE((p.x - 640) * c.side, -1e-3f);
    }
    // From a side's midpoint, each eighth of a turn covers an eighth of the square.
    EXPECT_NEAR(area, 100 * 100 * c.amount, 0.5f);
  }
}

TEST_F(CanvasTest, NineSliceCornersKeepTheirSize) {
  // The picture is 108 pixels: 72 canvas units; its borders are 24 units wide.
  struct Case {
    Vec2 part_size;
    Vec2 window;
    Vec2 corner_px;
    Vec2 middle_px;
    std::size_t parts;
  } cases[] = {
      {{300, 100}, {1280, 720}, {24, 24}, {252, 52}, 9},
      {{300, 100}, {2400, 1080}, {36, 36}, {378, 78}, 9},
      // Narrower than both borders: they shrink to share it, and no middle column is left.
      {{30, 100}, {1280, 720}, {15, 24}, {0, 0}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.part_size.x) + " at " + std::to_string(c.window.x));
    StartWithPart("Image: {sprite: bar, type: sliced, border: [24, 24, 24, 24]}", c.part_size);
    const std::vector<Quad> quads = QuadsWithTexture(TextureOf("bar"), c.window);
    ASSERT_EQ(quads.size(), c.parts);
    ExpectNear(quads.front().bounds().size, c.corner_px, 0.01f);
    ExpectNear(quads.back().bounds().size, c.corner_px, 0.01f);
    if (c.parts == 9) ExpectNear(quads[4].bounds().size, c.middle_px, 0.01f);
    // The corner shows the picture's corner: a third of it each way.
    ExpectNear(quads[0].uvs[0], {0, 1});
    ExpectNear(quads[0].uvs[2], {1.f / 3, 2.f / 3});
  }
}

TEST_F(CanvasTest, CrossFadeAlphaMultipliesTheColoursAlphaAndIsKeptApart) {
  Engine& engine = StartWithPart("Image: {color: [1, 0.5, 0, 0.5]}");
  engine.time().scale = 0;  // a fade on real time runs on while the game is frozen
  image().CrossFadeAlpha(0, 1, true);
  Run(0.5f);
  std::vector<Quad> quads = QuadsWithTexture(-1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(quads[0].color.a, 0.25f, 1e-4f);
  EXPECT_NEAR(quads[0].color.g, 0.125f, 1e-4f);  // premultiplied
  image().set_color({1, 1, 1, 1});
  EXPECT_NEAR(QuadsWithTexture(-1)[0].color.a, 0.5f, 1e-4f);
  EXPECT_EQ(image().color().a, 1);

  image().CrossFadeAlpha(1, 1, false);  // on game time: frozen with it
  Run(0.5f);
  EXPECT_NEAR(image().cross_fade_alpha(), 0.5f, 1e-4f);
  engine.time().scale = 1;
  Frame({}, 0.1f);
  Frame({}, 0.1f);
  EXPECT_NEAR(image().cross_fade_alpha(), 0.6f, 1e-4f);
  image().CrossFadeAlpha(0.2f, 0, true);
  EXPECT_EQ(image().cross_fade_alpha(), 0.2f);
}

TEST_F(CanvasTest, MaskClipsItsChildrenOnly) {
  StartScene(R"(
objects:
  - name: Ui
    components: [Canvas: {}]
    children:
      - name: List
        size: [200, 100]
        components: [RectMask: {}, Image: {sprite: frame}]
        children:
          - name: Row
            size: [400, 50]
            components: [Image: {sprite: row}]
)",
             {"frame", "row"});
  const std::vector<Quad> rows = QuadsWithTexture(TextureOf("row"));
  ASSERT_EQ(rows.size(), 1u);
  ExpectNear(rows[0].clip.min, {540, 310});
  ExpectNear(rows[0].clip.size, {200, 100});
  EXPECT_EQ(QuadsWithTexture(TextureOf("frame"))[0].clip.size, Vec2(0, 0));
}

TEST_F(CanvasTest, TextRendersAtTheSizeShownAndFreesWhatIsNoLongerShown) {
  StartWithPart(
      "Text: {text: Play, fontSize: 40, color: [0, 0, 1, 1], align: left, "
      "verticalAlign: top}");
  std::vector<Quad> quads = QuadsWithTexture(1000);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(text_.rendered.back().style.size_px, 40);
  EXPECT_EQ(text_.rendered.back().style.fill, (Color{1, 1, 1, 1}));  // coloured when drawn
  EXPECT_EQ(quads[0].color, (Color{0, 0, 1, 1}));
  ExpectNear(quads[0].bounds().min, {540, 310});  // top left of the rectangle
  ExpectNear(quads[0].bounds().size, {80, 40});

  Text& text = *Find("Part").Get<Text>();
  text.set_color({1, 0, 0, 1});
  Draw();
  EXPECT_EQ(text_.rendered.size(), 1u);  // a colour change costs no rendering

  quads = QuadsWithTexture(1001, {2400, 1080});
  EXPECT_EQ(text_.rendered.back().style.size_px, 60);
  ExpectNear(quads[0].bounds().size, {120, 60});
  for (long i = 0; i <= TextCache::kKeepFrames; ++i) Frame();
  Draw({2400, 1080});
  EXPECT_EQ(text_.live, 1);  // the 40-pixel rendering was let go

  Find("Part").local_scale = {0.5f, 0.5f, 1};
  Draw({2400, 1080});
  EXPECT_EQ(text_.rendered.back().style.size_px, 30);
  text.look.outline_width = 2;
  Draw({2400, 1080});
  EXPECT_EQ(text_.rendered.back().style.outline_px, 1.5f);
  EXPECT_EQ(text_.rendered.back().style.wrap_px, 150);  // the rectangle's 200 units, 0.75 px each
  EXPECT_EQ(text_.rendered.back().style.fill, (Color{1, 0, 0, 1}));
}

TEST_F(CanvasTest, TappingALinkSendsItsId) {
  StartWithPart(
      "Text: {text: 'Read <link=privacy>our policy</link> today', fontSize: 20, align: "
      "left}, LinkReader: {}",
      {400, 100});
  const std::vector<Quad> words = Draw();  // Read, our, policy, today
  ASSERT_EQ(words.size(), 4u);
  const Color link = Find("Part").Get<Text>()->look.link_color;
  EXPECT_EQ(words[0].color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(words[1].color, link);
  EXPECT_EQ(words[2].color, link);
  EXPECT_EQ(words[3].color, (Color{1, 1, 1, 1}));
  // Words of 20 px are 10 px a letter, spaced 10 px: "Read" 440..480, the link 490..590 (with
  // the space between its words), "today" 600..650; the line spans y 350..370.
  struct Tap {
    Vec2 at;
    std::vector<std::string> opened;
  } taps[] = {{{500, 360}, {"privacy"}},
              {{545, 360}, {"privacy"}},
              {{460, 360}, {}},
              {{620, 360}, {}},
              {{500, 330}, {}}};
  for (const Tap& tap : taps) {
    LinkReader& reader = *Find("Part").Get<LinkReader>();
    reader.opened.clear();
    Press(tap.at);
    Release(tap.at);
    EXPECT_EQ(reader.opened, tap.opened) << tap.at.x << ", " << tap.at.y;
  }
}

}  // namespace
}  // namespace sw
