/*
 * Tests how text is split into lines and placed, and how a score is split into digits.
 */
#include <gtest/gtest.h>

#include "FreeType.h"
#include "Score.h"

namespace {

TEST(TextLayout, LinesStepDownByHeightOver063) {
  auto l = freetype::lineas(16, 400, "uno\ndos\n\ntres");
  ASSERT_EQ(4u, l.size());
  EXPECT_EQ("uno", l[0].texto);
  EXPECT_EQ("dos", l[1].texto);
  EXPECT_EQ("", l[2].texto);
  EXPECT_EQ("tres", l[3].texto);
  EXPECT_FLOAT_EQ(400.0f, l[0].y);
  // At height 16 each line steps down 16 / 0.63 ≈ 25.4. The empty third line still takes its step,
  // so "tres" sits three steps down.
  EXPECT_FLOAT_EQ(400.0f - 16 / 0.63f, l[1].y);
  EXPECT_FLOAT_EQ(400.0f - 3 * 16 / 0.63f, l[3].y);
  // No text is one empty line, not none.
  EXPECT_EQ(1u, freetype::lineas(12, 50, nullptr).size());
}

TEST(ScoreDigits, RightToLeftFromTheLeastSignificant) {
  struct {
    int puntaje;
    std::vector<int> digitos;
  } casos[] = {{0, {0}}, {7, {7}}, {1234, {4, 3, 2, 1}}, {2147483647, {7, 4, 6, 3, 8, 4, 7, 4, 1, 2}}};
  for (const auto& c : casos) {
    int d[10];
    // Returns the digit count, least significant digit first; the largest int fills all 10 slots.
    int n = Score::digitos(c.puntaje, d);
    EXPECT_EQ(c.digitos, std::vector<int>(d, d + n)) << c.puntaje;
  }
}

}  // namespace
