/*
 * Checks parsing, ordering, text, font style, clearing and geometry helpers against values worked
 * out by hand. Each test builds its own data, so their order does not matter. The integer parser
 * and the bisector report a refusal by returning false; their outputs are preset, so that a
 * refused call can be seen to leave them alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "canvas/Globals.h"
#include "settings/IniEx.h"

namespace eg {
namespace {

TEST(Globals, TryStrToInt) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The range is that of 32 bits: 2147483647 and -2147483648 pass, one further out either way is
  // refused. Blanks around the number are dropped, blanks inside it are not.
  const Case cases[] = {
      {"50", 50},
      {"-273", -273},
      {"+7", 7},
      {" \t 12 \r\n", 12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"abc", std::nullopt},
      {"1.5", std::nullopt},
      {"$1F", std::nullopt},
      {"0x10", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const Case& c : cases) {
    // No case has the value 12345, so finding it afterwards shows that nothing was written.
    std::int32_t v = 12345;
    const bool ok = TryStrToInt(QString::fromUtf8(c.text), v);
    EXPECT_EQ(ok, c.value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(v, c.value.value_or(12345)) << c.text << " (untouched on failure)";
  }
  // Full-width and other non-ASCII digits are no decimal integer here.
  std::int32_t v = 0;
  EXPECT_FALSE(TryStrToInt(QStringLiteral("１２"), v));
  EXPECT_EQ(StrToInt(QStringLiteral(" 42 ")), 42);
  EXPECT_THROW(StrToInt(QStringLiteral("сорок")), EConvertError);
}

TEST(Globals, PointsAndPairs) {
  TPoint p;
  MakePoint(-3, 2147483647, p);
  EXPECT_EQ(p, (TPoint{-3, 2147483647}));

  struct Case {
    std::int32_t a, b;
    bool swapped;
  };
  for (const Case c : {Case{5, 3, true}, Case{3, 5, false}, Case{3, 3, false}, Case{-1, -2, true}}) {
    std::int32_t a = c.a, b = c.b;
    // The result tells whether the two were exchanged: 5, 3 becomes 3, 5 and gives true, while
    // equal values count as ordered.
    EXPECT_EQ(OrderPair(a, b), c.swapped) << c.a << "," << c.b;
    EXPECT_EQ(a, std::min(c.a, c.b));
    EXPECT_EQ(b, std::max(c.a, c.b));
  }
}

TEST(Globals, CoordText) {
  EXPECT_EQ(CoordText({-273, 2000}), QStringLiteral("X=-273 / T=2000"));
  EXPECT_EQ(CoordText({0, 0}), QStringLiteral("X=0 / T=0"));
  EXPECT_EQ(CoordText({-2147483647 - 1, 2147483647}), QStringLiteral("X=-2147483648 / T=2147483647"));
}

TEST(Globals, FontStyleBitsRoundTrip) {
  for (int bits = 0; bits < 16; ++bits) {
    TFont f;
    // All four styles are on beforehand, so the call has to clear bits as well as set them.
    f.Style = fsBold | fsItalic | fsUnderline | fsStrikeOut;
    BitsToFontStyle(bits | 0x70, f);  // bits above 3 are ignored
    EXPECT_EQ(FontStyleToBits(f), bits);
    QFont q;
    q.setBold(true);
    q.setStrikeOut(true);
    BitsToFontStyle(bits | 0x100, q);
    EXPECT_EQ(FontStyleToBits(q), bits);
    EXPECT_EQ(q.bold(), (bits & 1) != 0);
  }
  TFont f;
  BitsToFontStyle(5, f);
  // 5 is 1 + 4: bit 0 is bold, bit 2 underline.
  EXPECT_EQ(f.Style, unsigned(fsBold | fsUnderline));
  EXPECT_EQ(FontStyleToBits(f), 5);
}

TEST(Globals, ClearImageFillsWhiteAndKeepsPenAndBrush) {
  TPicture p(20, 10);
  p.Clear(clRed);
  // Drawing with these as they stand would give a dashed XOR outline and no interior, so the fill
  // must not depend on them.
  const TPen pen{clBlue, 3, TPenStyle::Dash, TPenMode::Xor};
  const TBrush brush{clGreen, TBrushStyle::Clear};
  p.Pen() = pen;
  p.Brush() = brush;
  ClearImage(p);
  EXPECT_EQ(p.Image(), TPicture(20, 10).Image());
  EXPECT_EQ(p.Pen(), pen);
  EXPECT_EQ(p.Brush(), brush);
  TPicture empty;
  ClearImage(empty);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(Globals, PerpendicularBisector) {
  float k = 7, c = 7;
  // The midpoint is (1, 1) and the segment has slope 1, so K is -1 and C is 1 + 1 = 2.
  ASSERT_TRUE(PerpendicularBisector({0, 0}, {2, 2}, k, c));
  EXPECT_EQ(k, -1.0f);
  EXPECT_EQ(c, 2.0f);

  // Any pair with distinct y: symmetric, through the midpoint, perpendicular.
  const TPoint pairs[][2] = {{{10, 300}, {377, 12}}, {{-5, 7}, {40, -90}}, {{100, 100}, {100, 0}}, {{3, 1}, {1, 2}}};
  for (const auto& ab : pairs) {
    const TPoint a = ab[0], b = ab[1];
    float k1, c1, k2, c2;
    ASSERT_TRUE(PerpendicularBisector(a, b, k1, c1));
    ASSERT_TRUE(PerpendicularBisector(b, a, k2, c2));
    // Compared exactly: swapping the ends must not change even the last bit.
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(c1, c2);
    const double mx = (a.X + b.X) / 2.0, my = (a.Y + b.Y) / 2.0;
    EXPECT_NEAR(k1 * mx + c1, my, 1e-3 * (1 + std::abs(my)));
    // Perpendicularity with the division multiplied out, K * dy = -dx, which also holds for the
    // vertical pair, where K is 0.
    EXPECT_NEAR(k1 * double(b.Y - a.Y), -double(b.X - a.X), 1e-4 * std::abs(double(b.X - a.X)) + 1e-9);
  }
  // Values held in single precision: K = 1/3 is the float nearest to it.
  ASSERT_TRUE(PerpendicularBisector({0, 0}, {1, -3}, k, c));
  EXPECT_EQ(k, 1.0f / 3.0f);
  // C comes from K as already rounded to float: -1.5 - 0.5 * K, about -1.6667, then rounded
  // itself.
  EXPECT_EQ(c, static_cast<float>(-1.5L - 0.5L * static_cast<long double>(1.0f / 3.0f)));

  // Equal y: the slope would divide by zero; reported, results untouched.
  k = 7;
  c = 8;
  EXPECT_FALSE(PerpendicularBisector({0, 5}, {10, 5}, k, c));
  EXPECT_FALSE(PerpendicularBisector({4, 4}, {4, 4}, k, c));
  EXPECT_EQ(k, 7.0f);
  EXPECT_EQ(c, 8.0f);
  // Extreme coordinates do not overflow the integer differences.
  ASSERT_TRUE(PerpendicularBisector({-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}, k, c));
  // Both differences are 4294967295, too large for 32 bits, and equal, hence the slope -1.
  EXPECT_EQ(k, -1.0f);
}

}  // namespace
}  // namespace eg
