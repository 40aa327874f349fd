#include "canvas/Picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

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
