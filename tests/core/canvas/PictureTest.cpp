/*
 * Draws on small pictures and reads pixels back to pin down what the pen, brush and font produce.
 * A stroke takes the pen as set at that moment, starts at the current position and leaves the
 * position at its end, so MoveTo comes before the first LineTo. Expected colours rely on a new
 * picture being white and its pen black.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "canvas/Picture.h"

namespace eg {
namespace {

TEST(Picture, LineStopsBeforeItsEndPoint) {
  TPicture p(20, 20);
  p.Pen() = TPen{clBlack, 1, TPenStyle::Solid, TPenMode::Copy};
  p.MoveTo(2, 5);
  p.LineTo(10, 5);
  EXPECT_EQ(p.Pixel(2, 5), clBlack);
  EXPECT_EQ(p.Pixel(9, 5), clBlack);
  // The end pixel is left to the next stroke, which starts there; drawn by both, a joint would
  // cancel out under an XOR pen.
  EXPECT_EQ(p.Pixel(10, 5), clWhite);
  EXPECT_EQ(p.PenPos(), QPoint(10, 5));
}

TEST(Picture, XorTwiceRestoresEveryPixel) {
  TPicture p(40, 30);
  p.Pen().Color = clRed;
  p.MoveTo(0, 0);
  p.LineTo(39, 29);
  const QImage before = p.Image().copy();
  for (int width : {1, 3}) {
    // XOR with white flips every colour bit, so a second pass undoes the first on the red line as
    // well as on white.
    p.Pen() = TPen{clWhite, width, TPenStyle::Solid, TPenMode::Xor};
    for (int i = 0; i < 2; ++i) {
      p.MoveTo(0, 15);
      p.LineTo(40, 3);
    }
    EXPECT_EQ(p.Image(), before) << width;
  }
}

TEST(Picture, DashedLineHasGaps) {
  TPicture p(100, 3);
  p.Pen().Style = TPenStyle::Dash;
  p.MoveTo(0, 1);
  p.LineTo(100, 1);
  int on = 0;
  for (int x = 0; x < 100; ++x) on += p.Pixel(x, 1) == clBlack;
  // A solid line would count 100; dashes must cover more than half and still leave gaps.
  EXPECT_GT(on, 50);
  EXPECT_LT(on, 100);
}

TEST(Picture, FarAwayLineDoesNotHang) {
  TPicture p(50, 50);
  p.MoveTo(-2000000000, 25);
  // The line is 4000000000 units long, beyond an int, and walking it pixel by pixel would take far
  // too long.
  p.LineTo(2000000000, 25);
  EXPECT_EQ(p.Pixel(25, 25), clBlack);
}

TEST(Picture, WideLineOfZeroLengthLeavesARoundDot) {
  // Width 1 leaves nothing, as the end point is not drawn. The 21 pixels of width 5 are a 5 by 5
  // square less its corners.
  for (auto [width, pixels] : {std::pair{1, 0}, std::pair{3, 9}, std::pair{5, 21}}) {
    TPicture p(20, 20);
    p.Pen() = TPen{clRed, width, TPenStyle::Dash, TPenMode::Copy};
    p.MoveTo(10, 10);
    p.LineTo(10, 10);
    int n = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) n += p.Pixel(x, y) == clRed;
    EXPECT_EQ(n, pixels) << width;
    if (pixels > 0) {
      EXPECT_EQ(p.Pixel(10, 10), clRed);
    }
  }
}

TEST(Picture, WideDashesRunOnAcrossShortLines) {
  // A curve drawn one pixel at a time still shows its dashes.
  TPicture p(200, 9);
  p.Pen() = TPen{clBlack, 3, TPenStyle::Dash, TPenMode::Copy};
  p.MoveTo(0, 4);
  for (int x = 1; x < 200; ++x) p.LineTo(x, 4);
  int runs = 0;
  bool prev = false;
  for (int x = 0; x < 200; ++x) {
    const bool on = p.Pixel(x, 4) == clBlack;
    runs += on && !prev;
    prev = on;
  }
  // If each one-pixel stroke began the dash pattern afresh, the curve would come out as a single
  // run.
  EXPECT_GT(runs, 5);
}

TEST(Picture, WideXorLineReachingFarOutsideStillDraws) {
  TPicture p(50, 50);
  p.Pen() = TPen{clWhite, 3, TPenStyle::Solid, TPenMode::Xor};
  p.MoveTo(25, 25);
  p.LineTo(25, 2147483647);
  EXPECT_EQ(p.Pixel(25, 40), clBlack);
  p.MoveTo(25, 25);
  p.LineTo(25, 2147483647);
  EXPECT_EQ(p.Pixel(25, 40), clWhite);
}

TEST(Picture, RectangleOutlineAndBrush) {
  TPicture p(10, 10);
  p.Brush() = TBrush{clYellow, TBrushStyle::Solid};
  p.Rectangle(1, 1, 6, 6);
  EXPECT_EQ(p.Pixel(1, 1), clBlack);
  // Right and bottom are exclusive: the outline to 6 has its last pixels at 5.
  EXPECT_EQ(p.Pixel(5, 5), clBlack);
  EXPECT_EQ(p.Pixel(6, 6), clWhite);
  EXPECT_EQ(p.Pixel(3, 3), clYellow);
}

TEST(Picture, FontHeightIsNegativeForPoints) {
  TFont f;
  f.Size = 8;
  // The height is four thirds of the size, rounded and negated: 10.67 gives -11.
  EXPECT_EQ(f.Height(), -11);
  f.Size = 12;
  EXPECT_EQ(f.Height(), -16);
}

// From 1 610 612 736 points on the height is beyond an int: it saturates instead.
TEST(Picture, FontHeightSaturatesForHugeSizes) {
  struct Case {
    int Size;
    int Height;
  };
  // 1610612735 gives 2147483646.67, which still rounds to 2147483647; one point more gives
  // 2147483648 and is held at the same limit.
  for (const Case& c : {Case{1610612735, -2147483647}, Case{1610612736, -2147483647}, Case{INT_MAX, -2147483647},
                        Case{INT_MIN, 2147483647}, Case{-8, 11}}) {
    TFont f;
    f.Size = c.Size;
    EXPECT_EQ(f.Height(), c.Height) << c.Size;
  }
  TFont f;
  f.SetHeight(INT_MIN);
  EXPECT_EQ(f.Size, 1610612736);
  // Three quarters of 11 is 8.25, so the size returns to 8.
  f.SetHeight(-11);
  EXPECT_EQ(f.Size, 8);
}

TEST(Picture, RoundToIntHalvesToEven) {
  int v = 0;
  ASSERT_TRUE(RoundToInt(208.5, v));
  // Rounding halves upwards would give 209 here; 209.5 goes to 210 under either rule.
  EXPECT_EQ(v, 208);
  ASSERT_TRUE(RoundToInt(209.5, v));
  EXPECT_EQ(v, 210);
  EXPECT_FALSE(RoundToInt(1e10, v));
  EXPECT_FALSE(RoundToInt(std::numeric_limits<double>::quiet_NaN(), v));
}

}  // namespace
// Pictures of 32 MiB and more take assigned pixels in place: the copy must still be a copy.
TEST(Picture, ALargeAssignedPictureIsAnIndependentCopy) {
  // 4096 * 2048 pixels of 4 bytes are exactly 32 MiB, the smallest size concerned.
  TPicture source(4096, 2048), target(4096, 2048);
  source.SetPixel(4095, 2047, clRed);
  target.SetPixel(0, 0, clBlue);
  target = source;
  EXPECT_EQ(target.Image(), source.Image());
  target.SetPixel(1, 1, clBlack);
  EXPECT_EQ(source.Pixel(1, 1), clWhite);
  source.SetPixel(2, 2, clBlack);
  EXPECT_EQ(target.Pixel(2, 2), clWhite);
  // The last pixel of the last row shows that the copy reached the end of the buffer.
  EXPECT_EQ(target.Pixel(4095, 2047), clRed);
}

}  // namespace eg
