#include <QDir>
#include <cstdlib>

#include "DiagramFixture.h"

namespace eg::test {
namespace {

// A eutectic diagram drawn on a picture: solid phase lines, a dashed marking line, point dots
// and the vertex markers of the active element. The picture is also written as a PNG (into
// EG_PICTURE_DIR when set) so that it can be looked at.
TEST_F(DiagramTest, ADrawnDiagramShowsEveryKindOfElement) {
  TDiagram d("Pb-Sn");
  d.AddLine("liquidus left", {0, 20000}, {61900, 70000}, cckConvex, "L+A", true, false, "");
  auto* liquidusRight = d.AddLine("liquidus right", {61900, 70000}, {100000, 35000}, cckConvex, "L+B", true, false, "");
  auto* solidus = d.AddLine("solidus", {10000, 70000}, {95000, 70000}, cckStraight, "A+B", true, true, "");
  d.AddMarkLine("mark", {30000, 0}, {30000, 100000});
  d.AddPoint("eutectic", {61900, 70000}, cckStraight, "A+B", true, true, "");
  auto* dot = d.AddPoint("dot", {80000, 85000}, cckStraight, "B", false, false, "");
  d.ActivateElement(liquidusRight);
  liquidusRight->AddBend({80000, 45000});

  TPicture pic(500, 400);
  d.Draw(&pic);

  const char* out = std::getenv("EG_PICTURE_DIR");
  const QString png = out ? QDir(QString::fromLocal8Bit(out)).filePath("diagram.png") : dir.file("diagram.png");
  ASSERT_TRUE(pic.Image().save(png));

  // The solidus is solid and green (inactive) along its length, but for where the marking
  // line crosses it and the eutectic lies under the active line's first marker.
  for (int x = 52; x < 472; ++x) {
    if (std::abs(x - 150) > 2 && std::abs(x - 310) > 6) {
      ASSERT_EQ(pic.Pixel(x, 280), clGreen) << x;
    }
  }
  // The marking line at x 150 is dashed: green strokes with white gaps.
  int ink = 0, gaps = 0;
  for (int y = 2; y < 270; ++y) (pic.Pixel(150, y) == clGreen ? ink : gaps) += 1;
  EXPECT_GT(ink, 100);
  EXPECT_GT(gaps, 20);
  // An inactive point is a dot without a marker.
  const TPoint dp = DiagramToPixel(pic, dot->GetPosition());
  EXPECT_EQ(pic.Pixel(dp.X, dp.Y), clGreen);
  EXPECT_EQ(pic.Pixel(dp.X - 4, dp.Y - 4), clWhite);
  // The active line is red and carries black-outlined markers at its three vertices.
  for (int i = 1; i <= liquidusRight->GetVertexCount(); ++i) {
    int l, t, r, b;
    liquidusRight->VertexMarkerRect(i, l, t, r, b);
    bool outline = false;
    for (int x = l; x < r; ++x) outline |= pic.Pixel(x, t) == clBlack;
    EXPECT_TRUE(outline) << "vertex " << i;
  }
  const TPoint bend = DiagramToPixel(pic, liquidusRight->GetVertex(2));
  EXPECT_EQ(pic.Pixel(bend.X, bend.Y), clRed);
  // Nothing else is active: the solidus has no markers at its ends.
  int l, t, r, b;
  solidus->VertexMarkerRect(1, l, t, r, b);
  EXPECT_NE(pic.Pixel(l, t + (b - t) / 2), clBlack);
}

// Where inactive lines meet (the eutectic point, the end of a solvus), a line drawn later
// must not cut the one drawn before it with the white markers of its own erase.
TEST_F(DiagramTest, LinesDrawnLaterDoNotCutTheOnesTheyMeet) {
  TDiagram d("meet");
  d.AddLine("left", {0, 20000}, {50000, 70000}, cckConvex, "L+A", true, false, "");
  auto* right = d.AddLine("right", {50000, 70000}, {100000, 20000}, cckConvex, "L+B", true, false, "");
  d.DeselectElement(right);
  TPicture pic(400, 400);
  d.Draw(&pic);
  // The first line's pixels next to the shared vertex (200, 280) stay green.
  for (int x = 193; x < 200; ++x) {
    const int y = 280 - (200 - x);
    bool ink = false;
    for (int dy = -2; dy <= 2; ++dy) ink |= pic.Pixel(x, y + dy) == clGreen;
    EXPECT_TRUE(ink) << x;
  }
}

// With a marking line or a point active, their markers show: circles on the dashed line's
// ends, a black square around the point.
TEST_F(DiagramTest, ActiveMarkingLinesAndPointsShowTheirMarkers) {
  TDiagram d("");
  d.AddLine("solidus", {10000, 70000}, {95000, 70000}, cckStraight, "A+B", true, true, "");
  auto* mark = d.AddMarkLine("mark", {30000, 10000}, {30000, 90000});
  auto* point = d.AddPoint("point", {70000, 40000}, cckStraight, "B", false, false, "");
  const char* out = std::getenv("EG_PICTURE_DIR");
  TPicture pic(500, 400);
  auto outlined = [&](int l, int t, int r) {
    for (int x = l; x < r; ++x)
      if (pic.Pixel(x, t) == clBlack) return true;
    return false;
  };

  d.ActivateElement(mark);
  d.Draw(&pic);
  if (out) pic.Image().save(QDir(QString::fromLocal8Bit(out)).filePath("diagram-markline.png"));
  for (int i = 1; i <= 2; ++i) {
    int l, t, r, b;
    mark->VertexMarkerRect(i, l, t, r, b);
    EXPECT_TRUE(outlined(l, t, r)) << "vertex " << i;
  }
  int ink = 0, gaps = 0;
  for (int y = 50; y < 350; ++y) (pic.Pixel(150, y) == clRed ? ink : gaps) += 1;
  EXPECT_GT(ink, 150);
  EXPECT_GT(gaps, 30);
  int l, t, r, b;
  point->MarkerRect(l, t, r, b);
  EXPECT_FALSE(outlined(l, t, r));

  d.ActivateElement(point);
  d.Draw(&pic);
  if (out) pic.Image().save(QDir(QString::fromLocal8Bit(out)).filePath("diagram-point.png"));
  EXPECT_TRUE(outlined(l, t, r));
  const TPoint p = DiagramToPixel(pic, point->GetPosition());
  EXPECT_EQ(pic.Pixel(p.X, p.Y), clRed);
}

}  // namespace
}  // namespace eg::test
