/*
 * Checks the markers, crosses and text hints drawn over a picture by comparing whole images pixel
 * by pixel. Most cases keep a deep copy of the picture, show an overlay, move or change it, take
 * it away and require the copy back bit for bit. Others build the expected picture a second way,
 * with a pixel predicate or a fresh object shown directly at the final place. The marker relies on
 * inversion, so painting it twice removes it, while the hint has to put back the background it
 * covered. Text sizes are measured at run time, because they depend on the fonts installed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/Sights.h"

namespace eg {
namespace {

// A picture with a different colour in nearly every pixel, so that a stray or missing
// inversion anywhere shows.
TPicture Patterned(int w = 60, int h = 40) {
  TPicture p(w, h);
  // 37 and 101 are odd, so along a row or a column the low byte repeats only after 256 pixels. A
  // picture no wider or higher than that has no two equal pixels in one row or column.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.SetPixel(x, y,
                 static_cast<TColor>((x * 37 + y * 101) & 0xFF) | (static_cast<TColor>((x * 13) & 0xFF) << 8) |
                     (static_cast<TColor>((y * 29) & 0xFF) << 16));
  return p;
}

// Flips all 24 colour bits, for example 0x123456 to 0xEDCBA9. No colour is its own inverse, so a
// missing inversion cannot pass unnoticed, and a second one gives the first colour back.
TColor Inverted(TColor c) { return c ^ 0xFFFFFF; }

// ---- TSight ----

struct SightCase {
  const char* name;
  // May also be a number that is none of the sg styles; such a marker draws nothing but still has
  // a position.
  TSightStyle style;
  // The marker's centre, which may lie outside the 60 by 40 picture.
  int x, y;
};

class SightStyles : public testing::TestWithParam<SightCase> {};

TEST_P(SightStyles, ShowThenHideRestoresEveryPixel) {
  const SightCase& c = GetParam();
  TPicture p = Patterned();
  // Width, dash style and copy mode all differ from what a one-pixel inverting line needs, so a
  // pen left behind by the marker would not compare equal.
  const TPen pen{clRed, 3, TPenStyle::Dash, TPenMode::Copy};
  p.Pen() = pen;
  // copy() gives the image its own pixels; later drawing in p cannot reach them.
  const QImage before = p.Image().copy();
  TSight s;
  s.Show(&p, c.x, c.y, c.style);
  EXPECT_TRUE(s.Visible());
  EXPECT_EQ(p.Pen(), pen) << "the canvas pen is restored after painting";
  s.Hide();
  EXPECT_FALSE(s.Visible());
  EXPECT_EQ(p.Image(), before);
}

// A move takes two inverting passes, one to remove the old marker and one to draw the new.
// BracketsCentre moves to the place where the marker already is, and it must still be visible
// afterwards.
TEST_P(SightStyles, MoveEqualsShowingAtTheNewPlace) {
  const SightCase& c = GetParam();
  TPicture moved = Patterned(), fresh = Patterned();
  TSight a, b;
  a.Show(&moved, 30, 20, c.style);
  a.Move(c.x, c.y);
  b.Show(&fresh, c.x, c.y, c.style);
  EXPECT_EQ(moved.Image(), fresh.Image());
  EXPECT_EQ(a.X(), c.x);
  EXPECT_EQ(a.Y(), c.y);
}

// Valid positions are x 0..59 and y 0..39, so Horizontal and Vertical sit on the last row and the
// last column. At (62, -3) both long lines miss the picture, but part of one bracket falls inside:
// (58, 2) and (59, 2) from its horizontal stroke, (57, 0) and (57, 1) from its vertical one.
INSTANTIATE_TEST_SUITE_P(Sight, SightStyles,
                         testing::Values(SightCase{"BracketsCentre", sgCrossHairBrackets, 30, 20},
                                         SightCase{"BracketsAtCorner", sgCrossHairBrackets, 0, 0},
                                         SightCase{"BracketsPartlyOutside", sgCrossHairBrackets, 62, -3},
                                         SightCase{"Horizontal", sgHorizontal, 17, 39},
                                         SightCase{"Vertical", sgVertical, 59, 5},
                                         SightCase{"CrossHair", sgCrossHair, 12, 33},
                                         SightCase{"CrossHairOutside", sgCrossHair, -10, 100},
                                         SightCase{"UnknownStyle0", 0, 30, 20}, SightCase{"UnknownStyle5", 5, 30, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sight, StylesInvertExactlyTheirLines) {
  struct Case {
    const char* name;
    TSightStyle style;
    std::function<bool(int x, int y)> inverted;  // for a marker at (30, 20)
  };
  auto row = [](int, int y) { return y == 20; };
  auto column = [](int x, int) { return x == 30; };
  // The centre lies on both lines and is inverted twice, which leaves it unchanged; hence "not
  // equal" and not "or".
  auto cross = [=](int x, int y) { return row(x, y) != column(x, y); };
  // Two strokes of 3 pixels per bracket; their shared corner is inverted twice.
  auto bracket = [](int x, int y) {
    // The bracket corners are at distance 5 on both axes, and the strokes run towards the centre
    // lines down to distance 3. For the upper left bracket the corner (25, 15) stays as it was,
    // while (26, 15), (27, 15), (25, 16) and (25, 17) are inverted.
    const int dx = x - 30, dy = y - 20;
    const bool horizontal = (dy == -5 || dy == 5) && (dx == -4 || dx == -3 || dx == 4 || dx == 3);
    const bool vertical = (dx == -5 || dx == 5) && (dy == -4 || dy == -3 || dy == 4 || dy == 3);
    return horizontal || vertical;
  };
  // Joining cross and bracket with "or" is enough, since a bracket pixel is at least 3 away from
  // both lines and is never inverted by them as well.
  const Case cases[] = {
      {"horizontal", sgHorizontal, row},
      {"vertical", sgVertical, column},
      {"cross-hair", sgCrossHair, cross},
      {"cross-hair with brackets", sgCrossHairBrackets, [=](int x, int y) { return cross(x, y) || bracket(x, y); }},
      {"unknown", 7, [](int, int) { return false; }},
  };
  for (const Case& c : cases) {
    const TPicture original = Patterned();
    TPicture p = Patterned();
    TSight s;
    s.Show(&p, 30, 20, c.style);
    int wrong = 0;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) {
        const TColor want = c.inverted(x, y) ? Inverted(original.Pixel(x, y)) : original.Pixel(x, y);
        // The count goes up for each wrong pixel, but only the first three of a case are reported,
        // so one misplaced line does not flood the output.
        if (p.Pixel(x, y) != want && ++wrong <= 3) ADD_FAILURE() << c.name << " at " << x << "," << y;
      }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(Sight, HiddenMarkerIgnoresMoveAndHide) {
  TPicture p = Patterned();
  const QImage before = p.Image().copy();
  TSight s;
  // No picture has been given yet, so both calls must do nothing.
  s.Move(10, 10);
  s.Hide();
  EXPECT_EQ(p.Image(), before);
  s.Show(&p, 5, 6, sgCrossHair);
  s.Hide();
  s.Move(40, 30);
  EXPECT_EQ(s.X(), 5) << "a hidden marker keeps its position";
  EXPECT_EQ(s.Y(), 6);
  // A further inverting pass here would bring the marker back, so hiding has to be harmless when
  // repeated.
  s.Hide();
  EXPECT_EQ(p.Image(), before);
}

// Both styles invert the centre twice, so the picture itself holds the true colour there while the
// marker is shown. A hidden marker answers 0, and a visible one outside the picture answers
// clInvalidPixel, so callers can tell these two apart.
TEST(Sight, PixelUnderReadsThroughTheCrossHair) {
  for (TSightStyle style : {sgCrossHair, sgCrossHairBrackets}) {
    TPicture p = Patterned();
    p.SetPixel(25, 15, clGreen);
    TSight s;
    EXPECT_EQ(s.PixelUnder(), 0u);
    s.Show(&p, 25, 15, style);
    EXPECT_EQ(s.PixelUnder(), clGreen) << int(style);
    s.Hide();
    EXPECT_EQ(s.PixelUnder(), 0u) << "hidden";
  }
  TPicture p(10, 10);
  TSight outside;
  outside.Show(&p, 20, 20, sgCrossHair);
  EXPECT_EQ(outside.PixelUnder(), clInvalidPixel);
}

// A null picture is accepted by Show, and the calls that follow must cope with having nothing to
// draw on.
TEST(Sight, WithoutPictureNothingHappens) {
  TSight s;
  s.Show(nullptr, 1, 1, sgCrossHair);
  s.Move(2, 2);
  s.Hide();
  EXPECT_EQ(s.PixelUnder(), 0u);
}

// ---- DrawCross ----

TEST(DrawCross, ArmsReachHalfTheSizeAndThePenIsRestored) {
  struct Case {
    int size;
    int before;  // pixels drawn left of / above the centre
    int after;   // pixels drawn right of / below (the end point of a line is not drawn)
  };
  // Each arm runs from centre - size / 2 to centre + size / 2 in integer division, without the end
  // point. Size 25 gives 12 pixels before the centre and 11 after; size 24 gives the same. For
  // size 1 the line has no length, and after = -1 makes the range empty, so not even the centre is
  // drawn.
  for (const Case c : {Case{25, 12, 11}, Case{24, 12, 11}, Case{3, 1, 0}, Case{1, 0, -1}}) {
    TPicture p(60, 60);
    // If any of this pen's settings were used for the cross, the colour, the gaps, the thickness
    // or the mixing with the ground would give it away.
    const TPen pen{clGreen, 4, TPenStyle::Dash, TPenMode::Xor};
    p.Pen() = pen;
    DrawCross(p, c.size, clRed, 30, 30);
    EXPECT_EQ(p.Pen(), pen);
    // Runs well past the longest arm, so an arm that is too long fails as surely as one that is
    // too short.
    for (int d = -20; d <= 20; ++d) {
      const bool on = d >= -c.before && d <= c.after;
      EXPECT_EQ(p.Pixel(30 + d, 30) == clRed, on) << "size " << c.size << " horizontal " << d;
      EXPECT_EQ(p.Pixel(30, 30 + d) == clRed, on) << "size " << c.size << " vertical " << d;
    }
    // The diagonal neighbour stays white because the lines are one pixel wide.
    EXPECT_EQ(p.Pixel(31, 31), clWhite);
  }
}

TEST(DrawCross, CopiesOverTheColourUnderneath) {
  TPicture p(30, 30);
  p.Clear(clBlue);
  DrawCross(p, 25, clBlack, 15, 15);
  EXPECT_EQ(p.Pixel(15, 15), clBlack) << "copy mode, not XOR: the centre is black";
  // The first pixel of the left arm: 15 - 25 / 2 = 3.
  EXPECT_EQ(p.Pixel(3, 15), clBlack);
}

// ---- TCanvasHint ----

TFont TestFont(int size = 10, unsigned style = 0) {
  TFont f;
  f.Name = QStringLiteral("DejaVu Sans");
  f.Size = size;
  f.Style = style;
  return f;
}

const QString kText = QStringLiteral("Жидкость L+α");

// Measures the hint's text as the hint paints it: with its own font.
QSize Measure(const TFont& f, const QString& text) {
  // Serves only for its font metrics, so one pixel is enough. The drawing scale stays at its
  // default, as it does for the pictures in these tests.
  TPicture m(1, 1);
  m.Font() = f;
  return {m.TextWidth(text), m.TextHeight(text)};
}

struct PlaceCase {
  const char* name;
  int w, h;
  int offsetX, offsetY;
  int x, y;
  bool keepInside;
  // Gets the measured width and height of the text, so the expected rectangle holds for whatever
  // glyph sizes the font has.
  std::function<TRect(int tw, int th)> expected;
};

class HintPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(HintPlacement, KeepsInsideThePicture) {
  const PlaceCase& c = GetParam();
  const TFont f = TestFont();
  const QSize size = Measure(f, QStringLiteral("X=50 / T=1200"));
  // TextWiderThanPicture needs this: flipped to the left, its text would start at 30 - 10 - tw,
  // which is below zero only for a text of more than 20 pixels.
  ASSERT_GT(size.width(), 20);
  TPicture p(c.w, c.h);
  TCanvasHint hint;
  hint.SetFont(f);
  hint.SetOffsetX(c.offsetX);
  hint.SetOffsetY(c.offsetY);
  hint.SetKeepInside(c.keepInside);
  hint.Show(&p, c.x, c.y, QStringLiteral("X=50 / T=1200"));
  EXPECT_EQ(hint.Rect(), c.expected(size.width(), size.height()))
      << hint.Rect().Left << "," << hint.Rect().Top << "," << hint.Rect().Right << "," << hint.Rect().Bottom;
}

INSTANTIATE_TEST_SUITE_P(
    CanvasHint, HintPlacement,
    testing::Values(PlaceCase{"Fits", 377, 300, 10, 10, 100, 50, true,
                              [](int tw, int th) {
                                // The anchor plus the offsets: 100 + 10 and 50 + 10.
                                return TRect{110, 60, 110 + tw, 60 + th};
                              }},
                    // Past the right edge: the text ends OffsetX left of the anchor (width 50: 310..360).
                    PlaceCase{"RightEdgeFlipsLeft", 377, 300, 10, 0, 370, 50, true,
                              [](int tw, int th) {
                                return TRect{360 - tw, 50, 360, 50 + th};
                              }},
                    PlaceCase{"BottomEdgeFlipsUp", 377, 300, 0, 10, 100, 295, true,
                              [](int tw, int th) {
                                // 295 plus the offset and the text height passes 300, so the text
                                // ends OffsetY above the anchor, at 295 - 10 = 285.
                                return TRect{100, 285 - th, 100 + tw, 285};
                              }},
                    PlaceCase{"CornerFlipsBoth", 377, 300, 10, 10, 370, 295, true,
                              [](int tw, int th) {
                                // The two axes flip independently, each by its own offset.
                                return TRect{360 - tw, 285 - th, 360, 285};
                              }},
                    PlaceCase{"NegativeAnchorPushedToZero", 377, 300, 0, 0, -30, -7, true,
                              [](int tw, int th) {
                                // A negative left or top edge is moved to 0, and the size is kept.
                                return TRect{0, 0, tw, th};
                              }},
                    PlaceCase{"TextWiderThanPicture", 40, 300, 10, 0, 30, 5, true,
                              [](int tw, int th) {
                                // The text fits on neither side of the anchor. The left edge wins
                                // and stays at 0, and the right end runs out of the picture.
                                return TRect{0, 5, tw, 5 + th};
                              }},
                    PlaceCase{"KeepInsideOff", 377, 300, 10, 10, 370, 295, false,
                              [](int tw, int th) {
                                // The rectangle is neither moved nor clipped: its left edge, 380,
                                // already lies beyond the picture's width of 377.
                                return TRect{380, 305, 380 + tw, 305 + th};
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasHint, RightEdgeExampleWithWidth50) {
  // A font and a text exactly 50 pixels wide, to check the worked example literally.
  TFont f;
  QString text;
  const QString chars = QStringLiteral("0iXm .");
  // Tries n copies of one character followed by m of another in each font size until a text
  // measures exactly 50. Once text is filled, the conditions on n and m stop the remaining work,
  // although the character loops still run out.
  for (int size = 6; size <= 24 && text.isEmpty(); ++size)
    for (QChar a : chars)
      for (QChar b : chars)
        for (int n = 1; n <= 20 && text.isEmpty(); ++n)
          for (int m = 0; m <= 3 && text.isEmpty(); ++m) {
            const QString t = QString(n, a) + QString(m, b);
            if (Measure(TestFont(size), t).width() == 50) {
              f = TestFont(size);
              text = t;
            }
          }
  ASSERT_FALSE(text.isEmpty());
  TPicture p(377, 100);
  TCanvasHint hint;
  hint.SetFont(f);
  hint.SetOffsetX(10);
  hint.Show(&p, 370, 20, text);
  // 370 + 10 + 50 = 430 is past 377, so the text ends at 370 - 10 = 360 and starts at 310.
  EXPECT_EQ(hint.Rect().Left, 310);
  EXPECT_EQ(hint.Rect().Right, 360);
}

TEST(CanvasHint, ShowThenRestoreLeavesNoTrace) {
  struct Case {
    const char* name;
    bool transparent;
    unsigned style;
    int x, y;
  };
  const Case cases[] = {
      {"opaque", false, 0, 5, 5},
      {"transparent", true, 0, 5, 5},
      {"italic bold", true, fsItalic | fsBold, 3, 2},
      {"underline strike-out", false, fsUnderline | fsStrikeOut, 8, 9},
      {"clipped at the edge", false, fsItalic, 150, 35},
  };
  for (const Case& c : cases) {
    TPicture p = Patterned(160, 40);
    const QImage before = p.Image().copy();
    TCanvasHint hint;
    hint.SetFont(TestFont(14, c.style));
    hint.SetTransparent(c.transparent);
    // Otherwise the text at (150, 35) would be flipped back inside the 160 by 40 picture, and the
    // clipped case would not be clipped.
    hint.SetKeepInside(false);
    hint.Show(&p, c.x, c.y, QStringLiteral("X=7 / T=1 fjÿ Жф"));
    // Without this, a hint that draws nothing would pass the restore check below.
    EXPECT_NE(p.Image(), before) << c.name << ": something was written";
    hint.RestoreBackground();
    EXPECT_EQ(p.Image(), before) << c.name;
  }
}

// Whatever a font draws beyond its advance (italic overhangs, substituted glyphs), the
// restore is exact.
TEST(CanvasHint, RestoreIsExactInEveryFontStyle) {
  // Counts the combinations that leave a trace; only the first five are described.
  int traces = 0;
  for (const char* name : {"DejaVu Sans", "URW Bookman", "Ms Sans Serif"})
    for (int size : {8, 15, 21})
      for (unsigned style = 0; style < 16; ++style)
        for (const QString& text : {QStringLiteral("X=7 / T=1"), QStringLiteral("fjÿ Жф"), kText}) {
          TPicture p = Patterned(300, 60);
          const QImage before = p.Image().copy();
          TFont f;
          f.Name = QString::fromLatin1(name);
          f.Size = size;
          f.Style = style;
          TCanvasHint hint;
          hint.SetFont(f);
          // Ties the background mode to the lowest style bit, so both modes are covered without
          // another loop.
          hint.SetTransparent(style & 1);
          hint.Show(&p, 20, 15, text);
          hint.RestoreBackground();
          if (p.Image() != before && ++traces <= 5)
            ADD_FAILURE() << name << " " << size << " style " << style << " " << text.toStdString();
        }
  EXPECT_EQ(traces, 0);
}

TEST(CanvasHint, MovesLeaveNoTrace) {
  TPicture p = Patterned(200, 80);
  const QImage before = p.Image().copy();
  TCanvasHint hint;
  hint.SetFont(TestFont(9, fsItalic));
  hint.SetOffsetX(10);
  hint.SetOffsetY(10);
  hint.Show(&p, 10, 10, QStringLiteral("X=0 / T=0"));
  // The anchor goes from (0, -5) to (203, 82), across the edges of the 200 by 80 picture, and the
  // text changes in length. Each move must restore the old rectangle before saving the new one, or
  // old text would be kept as background where they overlap.
  for (int i = 0; i < 30; ++i) hint.Move(i * 7, i * 3 - 5, QStringLiteral("X=%1 / T=%2").arg(i).arg(i * 100));
  hint.RestoreBackground();
  EXPECT_EQ(p.Image(), before);
}

TEST(CanvasHint, NeverRestoresOntoAnotherPicture) {
  TPicture blue(200, 60);
  blue.Clear(clBlue);
  TPicture first = Patterned(200, 60), second = blue, expected = blue;
  TCanvasHint hint;
  hint.Show(&first, 10, 10, kText);
  // The hint stays visible through the change of picture: a hidden one would ignore the Move below
  // and leave the second picture blue.
  hint.SetImage(&second);
  hint.Move(100, 30, kText);  // nothing saved from the first picture is pasted on the second
  TCanvasHint fresh;
  fresh.Show(&expected, 100, 30, kText);
  EXPECT_EQ(second.Image(), expected.Image());
  hint.RestoreBackground();
  EXPECT_EQ(second.Image(), blue.Image());
}

TEST(CanvasHint, OpaqueFillsTransparentShowsThrough) {
  for (bool transparent : {false, true}) {
    TPicture p(200, 40);
    p.Clear(clGreen);
    TCanvasHint hint;
    hint.SetFont(TestFont(12));
    hint.SetTransparent(transparent);
    hint.Show(&p, 4, 4, kText);
    const TRect r = hint.Rect();
    int green = 0, yellow = 0, text = 0, other = 0;
    // Right and Bottom are exclusive, so the loops cover exactly the hint's rectangle.
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const TColor c = p.Pixel(x, y);
        green += c == clGreen;
        yellow += c == clYellow;
        text += c == clBlack;
        other += c != clGreen && c != clYellow && c != clBlack;
      }
    EXPECT_GT(text, 0);
    // Each pixel is pure ground, back colour or text colour; smoothed glyph edges would give
    // blends of them.
    EXPECT_EQ(other, 0) << "no antialiasing";
    if (transparent) {
      EXPECT_EQ(yellow, 0);
      EXPECT_GT(green, text);
    } else {
      EXPECT_EQ(green, 0);
      EXPECT_GT(yellow, text);
    }
  }
}

TEST(CanvasHint, PaintUsesItsColoursAndLeavesTheCanvasAsItWas) {
  TPicture p(200, 40);
  TFont canvasFont = TestFont(20, fsBold);
  canvasFont.Color = clBlue;
  const TBrush canvasBrush{clGreen, TBrushStyle::Clear};
  p.Font() = canvasFont;
  p.Brush() = canvasBrush;
  TCanvasHint hint;
  TFont f = TestFont(12);
  f.Color = clRed;  // replaced by the text colour
  hint.SetFont(f);
  hint.SetTextColor(clBlue);
  // Slightly off white, to tell the hint's filled background from the picture's white ground.
  hint.SetBackColor(clWhite ^ 0x101010);
  hint.Show(&p, 2, 2, kText);
  bool red = false, blue = false, back = false;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) {
      red |= p.Pixel(x, y) == clRed;
      blue |= p.Pixel(x, y) == clBlue;
      back |= p.Pixel(x, y) == (clWhite ^ 0x101010);
    }
  EXPECT_FALSE(red);
  EXPECT_TRUE(blue);
  EXPECT_TRUE(back);
  EXPECT_EQ(p.Font(), canvasFont);
  EXPECT_EQ(p.Brush(), canvasBrush);
  // The canvas font is larger and bold, so measuring with it would give another width.
  EXPECT_EQ(hint.Rect().Width(), Measure(f, kText).width()) << "measured with the hint's font";
}

// These sizes follow the picture's current font, so they do not tell how large the hint itself
// will be. The sizes 8 and 30 are far enough apart to show which font was used.
TEST(CanvasHint, TextSizeUsesTheCanvasFontNotTheHints) {
  TPicture p(200, 40);
  p.Font() = TestFont(8);
  TCanvasHint hint;
  EXPECT_EQ(hint.TextWidth(kText), 0) << "no picture yet";
  hint.SetFont(TestFont(30));
  hint.SetImage(&p);
  // A null picture does not detach the hint; it keeps the one it has.
  hint.SetImage(nullptr);
  EXPECT_EQ(hint.Image(), &p) << "SetImage ignores null";
  EXPECT_EQ(hint.TextWidth(kText), p.TextWidth(kText));
  EXPECT_EQ(hint.TextHeight(kText), p.TextHeight(kText));
  EXPECT_LT(hint.TextWidth(kText), Measure(TestFont(30), kText).width());
}

// A change to a visible hint rewrites it: the picture then looks as if the hint had been
// shown with the new setting at the same rectangle.
TEST(CanvasHint, VisibleChangesRewriteTheText) {
  struct Case {
    const char* name;
    std::function<void(TCanvasHint&)> change;
  };
  const Case cases[] = {
      {"font", [](TCanvasHint& h) { h.SetFont(TestFont(16, fsBold)); }},
      {"transparent", [](TCanvasHint& h) { h.SetTransparent(true); }},
      {"offset x", [](TCanvasHint& h) { h.SetOffsetX(25); }},
      {"offset y", [](TCanvasHint& h) { h.SetOffsetY(25); }},
  };
  for (const Case& c : cases) {
    TPicture changed = Patterned(200, 60), fresh = Patterned(200, 60);
    TCanvasHint a;
    a.SetFont(TestFont(10));
    a.Show(&changed, 20, 15, kText);
    const TRect rect = a.Rect();
    c.change(a);
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(a.Rect().Left, rect.Left) << c.name << ": the rectangle stays until the next Show or Move";
    EXPECT_EQ(a.Rect().Top, rect.Top) << c.name;

    TCanvasHint b;
    b.SetFont(TestFont(10));
    c.change(b);
    // The change may have set an offset of 25. Clearing both offsets and anchoring at the first
    // hint's corner makes the two rectangles start at the same point in every case.
    b.SetOffsetX(0);
    b.SetOffsetY(0);
    b.Show(&fresh, rect.Left, rect.Top, kText);
    EXPECT_EQ(changed.Image(), fresh.Image()) << c.name;

    a.RestoreBackground();
    // The pattern is the same on each call, so a new one stands for the untouched picture.
    EXPECT_EQ(changed.Image(), Patterned(200, 60).Image()) << c.name << ": the first text left no trace";
  }
}

TEST(CanvasHint, HiddenHintOnlyStores) {
  TPicture p = Patterned();
  const QImage before = p.Image().copy();
  TCanvasHint hint;
  hint.SetImage(&p);
  // Having a picture is not enough: until Show is called, Move draws nothing and does not even
  // keep the text, while the setters do store their values.
  hint.Move(5, 5, kText);
  hint.SetFont(TestFont(14));
  hint.SetTransparent(true);
  hint.SetOffsetX(3);
  EXPECT_EQ(p.Image(), before);
  EXPECT_FALSE(hint.Visible());
  EXPECT_TRUE(hint.Text().isEmpty());
  EXPECT_EQ(hint.Font(), TestFont(14));
  EXPECT_TRUE(hint.Transparent());
  EXPECT_EQ(hint.OffsetX(), 3);
}

TEST(CanvasHint, RepaintPutsTheTextBackAfterARedraw) {
  TPicture p(200, 40);
  TCanvasHint hint;
  hint.SetFont(TestFont(12));
  hint.Show(&p, 10, 10, kText);
  const QImage shown = p.Image().copy();
  // The redraw wipes the text but gives the same white ground as before, so the background to
  // restore is still white.
  p.Clear(clWhite);
  hint.Repaint();
  EXPECT_EQ(p.Image(), shown);
  hint.RestoreBackground();
  EXPECT_EQ(p.Image(), TPicture(200, 40).Image());
}

TEST(CanvasHint, DefaultsAndShowWithoutPicture) {
  TCanvasHint hint;
  EXPECT_EQ(hint.TextColor(), clBlack);
  EXPECT_EQ(hint.BackColor(), clYellow);
  EXPECT_TRUE(hint.KeepInside());
  EXPECT_FALSE(hint.Transparent());
  EXPECT_EQ(hint.Rect(), TRect{});
  hint.Show(nullptr, 4, 5, kText);
  hint.Move(6, 7, kText);
  hint.Repaint();
  hint.RestoreBackground();
  // Show makes the hint visible even without a picture, so Visible does not prove that anything
  // was painted.
  EXPECT_TRUE(hint.Visible());
}

// ---- THintSight ----

TEST(HintSight, TextFirstMarkerOverIt) {
  TPicture p = Patterned(200, 80), textOnly = Patterned(200, 80);
  THintSight s;
  s.Hint().SetFont(TestFont(10));
  s.Hint().SetOffsetX(10);
  s.Hint().SetOffsetY(10);
  s.Show(&p, 40, 30, sgCrossHair, kText);
  EXPECT_TRUE(s.Visible());
  EXPECT_TRUE(s.Hint().Visible());

  // Builds the expected picture by hand from a separate hint and marker with the same settings,
  // the text painted first.
  TCanvasHint h;
  h.SetFont(TestFont(10));
  h.SetOffsetX(10);
  h.SetOffsetY(10);
  h.Show(&textOnly, 40, 30, kText);
  TSight marker;
  marker.Show(&textOnly, 40, 30, sgCrossHair);
  EXPECT_EQ(p.Image(), textOnly.Image());

  s.Hide();
  marker.Hide();
  EXPECT_EQ(p.Image(), textOnly.Image()) << "Hide removes the marker only; the text stays";
  EXPECT_TRUE(s.Hint().Visible());
}

TEST(HintSight, MovesLeaveNoTraceInMarkerOrText) {
  for (TSightStyle style : {sgCrossHair, sgCrossHairBrackets}) {
    TPicture p = Patterned(200, 80);
    const QImage before = p.Image().copy();
    THintSight s;
    s.Hint().SetOffsetX(10);
    s.Hint().SetOffsetY(10);
    s.Show(&p, 5, 5, style, QStringLiteral("start"));
    // The anchor goes from (0, 70) to (192, -2), so the text has to change sides on the way, and
    // its length varies.
    for (int i = 0; i < 25; ++i) s.Move(i * 8, 70 - i * 3, QStringLiteral("X=%1 / T=%2").arg(i).arg(-i));
    EXPECT_EQ(s.X(), 24 * 8);
    // Hide takes off only the marker, so the text needs its own restore before the picture can
    // match.
    s.Hide();
    s.Hint().RestoreBackground();
    EXPECT_EQ(p.Image(), before) << int(style);
  }
}

TEST(HintSight, HiddenMoveChangesNothing) {
  TPicture p = Patterned();
  const QImage before = p.Image().copy();
  THintSight s;
  s.Move(10, 10, kText);
  EXPECT_EQ(p.Image(), before);
  EXPECT_FALSE(s.Hint().Visible());
  // A move before the first Show is dropped, not remembered: the position stays at its initial 0.
  EXPECT_EQ(s.X(), 0);
}

}  // namespace
}  // namespace eg
