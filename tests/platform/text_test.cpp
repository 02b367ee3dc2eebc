// Texts in the game's font: sizes, line breaks, the outline under the fill, alignment, and the
// measuring stand-in that must agree with what is drawn.

#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform_fixture.h"

namespace sw {
namespace {

using Style = TextSource::Style;

Style Styled(float size, float outline = 0, float wrap = 0, int align = 0) {
  Style style;
  style.size_px = size;
  style.outline_px = outline;
  style.wrap_px = wrap;
  style.align = align;
  return style;
}

// The first and last columns with ink (alpha above half) in rows [top, bottom).
std::pair<int, int> InkColumns(const Pixels& pixels, int top, int bottom) {
  int first = pixels.width, last = -1;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < pixels.width; ++x)
      if (pixels.at(x, y)[3] > 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

class TextTest : public ::testing::Test {
 protected:
  TextRasterizer text_{testing::FontFile()};
};

TEST_F(TextTest, WhatIsMeasuredIsWhatIsDrawn) {
  MeasuredText measured(testing::FontFile());
  for (const Style& style :
       {Styled(24), Styled(37.6f, 3), Styled(30, 0, 120, -1), Styled(30, 2.5f, 150, 1)}) {
    const char* words = "Well done! The patient feels better now.";
    const Pixels drawn = text_.Draw(words, style);
    Vec2 size;
    EXPECT_GE(measured.Render(words, style, size), 0);
    EXPECT_GT(drawn.width, 0);
    EXPECT_EQ(size, Vec2(drawn.width, drawn.height)) << style.size_px << " " << style.wrap_px;
    EXPECT_EQ(text_.Measure(words, style), size);
  }
  Vec2 size{1, 1};
  EXPECT_EQ(measured.Render("", Styled(24), size), -1);
  EXPECT_EQ(size, Vec2(0, 0));
  EXPECT_TRUE(text_.Draw("\n", Styled(24)).rgba.empty());
}

TEST_F(TextTest, LinesBreakBetweenWordsToFitTheWidth) {
  const Vec2 line = text_.Measure("one", Styled(30));
  const Vec2 two_words = text_.Measure("one two", Styled(30));
  // Just room for two words: four words make two lines, none wider than the room.
  const Vec2 wrapped = text_.Measure("one two one two", Styled(30, 0, two_words.x + 1));
  EXPECT_LE(wrapped.x, two_words.x + 1);
  EXPECT_GT(wrapped.y, 1.5f * line.y);
  EXPECT_LT(wrapped.y, 2.5f * line.y);
  // A word wider than the room keeps a line of its own rather than being cut.
  EXPECT_EQ(text_.Measure("unbreakable", Styled(30, 0, 10)).x,
            text_.Measure("unbreakable", Styled(30)).x);
  // A line break always starts a new line; without a width nothing else does.
  EXPECT_EQ(text_.Measure("one\ntwo", Styled(30)).y, wrapped.y);
  EXPECT_EQ(text_.Measure("one two one two", Styled(30)).y, line.y);
  // The outline adds its width on every side.
  EXPECT_EQ(text_.Measure("one", Styled(30, 4)), line + Vec2(8, 8));
}

TEST_F(TextTest, TheOutlineLiesUnderTheFill) {
  Style style = Styled(60, 4);
  style.fill = {1, 1, 1, 1};
  style.outline = {0, 0, 0, 1};
  const Pixels pixels = text_.Draw("I", style);
  ASSERT_FALSE(pixels.rgba.empty());
  const int row = pixels.height / 2;
  int first_solid = -1, brightest = 0;
  for (int x = 0; x < pixels.width; ++x) {
    const unsigned char* p = pixels.at(x, row);
    if (first_solid < 0 && p[3] == 255) first_solid = x;
    brightest = std::max<int>(brightest, p[0]);
  }
  ASSERT_GE(first_solid, 0);
  EXPECT_LT(pixels.at(first_solid, row)[0], 32) << "the edge is the outline's black";
  EXPECT_EQ(brightest, 255) << "the middle of the stroke is the fill's white";

  // Colours come out premultiplied: a half-transparent fill without outline.
  style = Styled(60);
  style.fill = {1, 0, 0, 0.5f};
  const Pixels faint = text_.Draw("I", style);
  int strongest = 0;
  for (int x = 0; x < faint.width; ++x) strongest = std::max<int>(strongest, faint.at(x, row)[3]);
  for (int x = 0; x < faint.width; ++x) {
    const unsigned char* p = faint.at(x, row);
    if (p[3] == strongest) {
      EXPECT_EQ(p[0], p[3]);
    }
  }
  EXPECT_NEAR(strongest, 128, 1);
}

TEST_F(TextTest, ShortLinesFollowTheAlignment) {
  const char* words = "WWWWWW\nW";
  int starts[3], ends[3];
  for (int align = -1; align <= 1; ++align) {
    const Pixels pixels = text_.Draw(words, Styled(30, 0, 0, align));
    const auto [first, last] = InkColumns(pixels, pixels.height * 3 / 5, pixels.height);
    starts[align + 1] = first;
    ends[align + 1] = last;
    if (align < 0) {
      EXPECT_LT(first, pixels.width / 8);
    } else if (align > 0) {
      EXPECT_GT(last, pixels.width * 7 / 8);
    }
  }
  EXPECT_LT(starts[0], starts[1]);
  EXPECT_LT(starts[1], starts[2]);
  EXPECT_NEAR(starts[1] - starts[0], ends[2] - ends[1], 2) << "centred halfway";
}

TEST(RenderedText, BecomesATextureOfTheRenderer) {
  std::string why;
  auto window = testing::OpenOffscreen({128, 64}, why);
  if (!window) GTEST_SKIP() << "no offscreen drawing: " << why;
  RenderedText text(window->renderer(), testing::FontFile());
  Style style = Styled(40);
  Vec2 size;
  const int texture = text.Render("Hi", style, size);
  ASSERT_GE(texture, 0);
  EXPECT_EQ(size, TextRasterizer(testing::FontFile()).Measure("Hi", style));

  DrawList list;
  list.clear = {0, 0, 0, 1};
  const Vec2 corners[4] = {{0, 0}, {size.x, 0}, size, {0, size.y}};
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.AddQuad(texture, corners, uvs, {1, 1, 1, 1});
  window->renderer().Draw(list);
  const Pixels frame = window->renderer().ReadFrame();
  int white = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) white += frame.at(x, y)[0] == 255;
  EXPECT_GT(white, 50);
  text.Unload(texture);
}

}  // namespace
}  // namespace sw
