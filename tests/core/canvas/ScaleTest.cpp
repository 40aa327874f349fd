// The drawing scale of a picture shown larger than designed or on a high-density screen: what
// grows with it (pen widths, fonts, the marks' sizes) and that the XOR marks stay exact.

#include <gtest/gtest.h>

#include <limits>

#include "canvas/Sights.h"

namespace eg {
namespace {

struct TScaledCase {
  const char* Name;
  double Scale;
  int Length;
  int Expected;
};

class ScaledLengths : public testing::TestWithParam<TScaledCase> {};

TEST_P(ScaledLengths, RoundHalvesToEvenAndNeverVanish) {
  TPicture p(10, 10);
  p.SetScale(GetParam().Scale);
  EXPECT_EQ(p.Scaled(GetParam().Length), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Picture, ScaledLengths,
    testing::Values(TScaledCase{"DesignedSizeKeepsEveryLength", 1.0, 3, 3}, TScaledCase{"ZeroStaysZero", 2.5, 0, 0},
                    TScaledCase{"OneAndAHalfOfOne", 1.5, 1, 2}, TScaledCase{"HalfwayRoundsToEven", 1.5, 3, 4},
                    TScaledCase{"ThinStaysOnePixel", 0.4, 1, 1}, TScaledCase{"NegativeFontHeight", 2.0, -11, -22},
                    TScaledCase{"NegativeStaysNonZero", 0.3, -1, -1},
                    TScaledCase{"NotFiniteMeansOne", std::numeric_limits<double>::quiet_NaN(), 7, 7},
                    TScaledCase{"NegativeScaleMeansOne", -2.0, 7, 7}),
    [](const testing::TestParamInfo<TScaledCase>& info) { return info.param.Name; });

// How many pixels of column x are not white.
int InkInColumn(const TPicture& p, int x) {
  int n = 0;
  for (int y = 0; y < p.Height(); ++y) n += p.Pixel(x, y) != clWhite;
  return n;
}

TEST(PictureScale, PenWidthsAndFontsGrowWithTheScale) {
  const auto draw = [](double scale) {
    TPicture p(200, 100);
    p.SetScale(scale);
    p.Pen().Width = 3;
    p.MoveTo(10, 50);
    p.LineTo(190, 50);
    return p;
  };
  EXPECT_EQ(InkInColumn(draw(1.0), 100), 3);
  EXPECT_EQ(InkInColumn(draw(2.0), 100), 6);
  EXPECT_EQ(InkInColumn(draw(3.0), 100), 9);

  TPicture small(10, 10), large(10, 10);
  large.SetScale(2.0);
  const QString text = QStringLiteral("L+A");
  EXPECT_NEAR(large.TextHeight(text), 2 * small.TextHeight(text), 2);
  EXPECT_NEAR(large.TextWidth(text), 2 * small.TextWidth(text), 3);
}

TEST(PictureScale, ACopyKeepsTheScale) {
  TPicture p(20, 20);
  p.SetScale(1.75);
  const TPicture copy = p;
  EXPECT_EQ(copy.Scale(), 1.75);
  TPicture assigned;
  assigned = p;
  EXPECT_EQ(assigned.Scale(), 1.75);
}

// A background with a different colour in nearly every pixel, so that a stray inversion shows.
TPicture Patterned(int w, int h, double scale) {
  TPicture p(w, h);
  p.SetScale(scale);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.SetPixel(x, y, static_cast<TColor>((x * 37 + y * 101) & 0xFF) | (static_cast<TColor>((x * 13) & 0xFF) << 8));
  return p;
}

TEST(PictureScale, AScaledCrossHairWithBracketsIsRemovedExactly) {
  for (const double scale : {1.25, 2.0, 2.5, 4.0}) {
    SCOPED_TRACE(scale);
    TPicture p = Patterned(120, 90, scale);
    const QImage before = p.Image().copy();
    TSight sight;
    sight.Show(&p, 60, 45, sgCrossHairBrackets);
    EXPECT_FALSE(p.Image() == before);
    // The brackets stand off by the scaled distance: 5 designed pixels from the centre.
    const int o = p.Scaled(5);
    EXPECT_NE(p.Pixel(60 - o, 45 - o), before.pixel(60 - o, 45 - o) & 0xFFFFFF);
    sight.Move(30, 20);
    sight.Hide();
    EXPECT_TRUE(p.Image() == before);
  }
}

TEST(PictureScale, AHintRestoresWhatItCoveredAtEveryScale) {
  for (const double scale : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(scale);
    TPicture p = Patterned(500, 240, scale);
    const QImage before = p.Image().copy();
    TCanvasHint hint;
    hint.SetOffsetX(10);
    hint.SetOffsetY(10);
    hint.Show(&p, 20, 20, QStringLiteral("L+A (жидкость)"));
    // The offsets grow with the scale too.
    EXPECT_EQ(hint.Rect().Left, 20 + p.Scaled(10));
    hint.Move(80, 60, QStringLiteral("A+B"));
    hint.RestoreBackground();
    EXPECT_TRUE(p.Image() == before);
  }
}

}  // namespace
}  // namespace eg
