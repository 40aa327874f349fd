#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "canvas/Picture.h"

namespace eg {
namespace {

// The change hook of a shown picture points at its view; a copy must not carry it, or the
// copy would call into a view that may be gone.
TEST(PictureCopy, CopiesPixelsAndCanvasButNotTheHook) {
  int calls = 0;
  auto shown = std::make_unique<TPicture>(8, 6);
  shown->SetOnChanged([&] { ++calls; });
  shown->Pen().Color = clRed;
  shown->SetPixel(1, 1, clBlue);
  calls = 0;

  TPicture copy(*shown);
  TPicture moved(std::move(*shown));
  shown.reset();
  copy.SetPixel(2, 2, clGreen);
  moved.SetPixel(2, 2, clGreen);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(copy.Pixel(1, 1), clBlue);
  EXPECT_EQ(copy.Pen().Color, clRed);
  EXPECT_EQ(moved.Pixel(1, 1), clBlue);
}

// A copy made in the middle of a dashed curve goes on with the dashes where the original
// goes on, for thin and wide pens alike.
TEST(PictureCopy, CarriesTheDashPhaseOfACurveInProgress) {
  for (const int width : {1, 3}) {
    TPicture original(120, 9);
    original.Pen() = TPen{clBlack, width, TPenStyle::Dash, TPenMode::Copy};
    original.MoveTo(0, 4);
    for (int x = 1; x <= 13; ++x) original.LineTo(x, 4);
    TPicture copied(original);
    TPicture assigned;
    assigned = original;
    for (TPicture* p : {&original, &copied, &assigned})
      for (int x = 14; x < 120; ++x) p->LineTo(x, 4);
    EXPECT_EQ(copied.Image(), original.Image()) << "width " << width;
    EXPECT_EQ(assigned.Image(), original.Image()) << "width " << width;
  }
}

TEST(PictureCopy, AssigningIntoAShownPictureTellsItsView) {
  int calls = 0;
  TPicture shown(4, 4);
  shown.SetOnChanged([&] { ++calls; });
  TPicture other(10, 3);
  other.SetPixel(0, 0, clRed);
  shown = other;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(shown.Width(), 10);
  EXPECT_EQ(shown.Pixel(0, 0), clRed);
  shown = TPicture(2, 2);
  EXPECT_EQ(calls, 2);
  shown.SetPixel(0, 0, clRed);
  EXPECT_EQ(calls, 3) << "the hook stays with the assigned-to picture";
  other.SetPixel(1, 1, clRed);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace eg

namespace eg {
namespace {

TEST(PictureText, ClippedTextTouchesNothingOutsideTheClip) {
  for (TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::Clear}) {
    TPicture whole(120, 30), clipped(120, 30);
    for (TPicture* p : {&whole, &clipped}) {
      p->Font().Name = QStringLiteral("DejaVu Sans");
      p->Font().Size = 14;
      p->Font().Style = fsItalic | fsUnderline;
      p->Brush() = TBrush{clYellow, brush};
    }
    const TRect clip{20, 5, 60, 20};
    whole.TextOut(10, 2, QStringLiteral("Жидкость X"));
    clipped.TextOut(10, 2, QStringLiteral("Жидкость X"), clip);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 120; ++x) {
        const bool inside = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
        EXPECT_EQ(clipped.Pixel(x, y), inside ? whole.Pixel(x, y) : clWhite) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace eg
