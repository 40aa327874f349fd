#include <limits>
#include <vector>

#include "AnalysisFixture.h"
#include "bench/SampleDiagrams.h"
#include "canvas/Picture.h"
#include "canvas/Sights.h"
#include "model/Diagram.h"
#include "model/DiagramAnalysis.h"

namespace eg::test {
namespace {

using samples::AddPolyLine;

std::vector<TPoint> Pts(std::initializer_list<TPoint> p) { return p; }

TEST_F(AnalysisTest, ScanOfAEutecticAlloyFromTheBottomUp) {
  auto d = samples::MakeTypicalDiagram();
  const TCoolingCurveScan scan = ScanCoolingCurve(*d, 25000, 201, 417);
  EXPECT_EQ(scan.Kinds, (std::vector<TCoolingCurveKind>{cckStraight, cckHorizontal, cckConvex, cckConcave}));
  EXPECT_EQ(scan.Texts, (std::vector<AnsiString>{"A+B", "L+A  ->  A+B", "L+A", "L"}));
  // Levels 60000 and 59999 both give row 250, the liquidus at 41250 row 172, the liquid's
  // -1 row 0; the width 201 / 4 = 50.25 gives steps of 50.
  EXPECT_EQ(scan.V, Pts({{201, 417}, {151, 250}, {101, 250}, {51, 172}, {1, 0}}));
}

TEST_F(AnalysisTest, ScanOfAnEmptyDiagramIsOneLiquidSegment) {
  TDiagram d("");
  const TCoolingCurveScan scan = ScanCoolingCurve(d, 50000, 201, 417);
  EXPECT_EQ(scan.Kinds, std::vector<TCoolingCurveKind>{cckConcave});
  EXPECT_EQ(scan.Texts, std::vector<AnsiString>{"L"});
  EXPECT_EQ(scan.V, Pts({{201, 417}, {0, 0}}));
}

TEST_F(AnalysisTest, ScanStepRoundsHalvesToEven) {
  struct Case {
    int lines, width, step;
  };
  for (const Case c : {Case{5, 201, 34}, Case{1, 201, 100}, Case{3, 350, 88}}) {
    TDiagram d("Steps");
    for (int k = 0; k < c.lines; ++k)
      AddPolyLine(d, {{0, 10000 * (k + 1)}, {100000, 10000 * (k + 1)}}, cckStraight, "S", false, false);
    const TCoolingCurveScan scan = ScanCoolingCurve(d, 50000, c.width, 417);
    ASSERT_EQ(scan.Kinds.size(), static_cast<std::size_t>(c.lines + 1));
    for (std::size_t k = 0; k < scan.V.size(); ++k)
      EXPECT_EQ(scan.V[k].X, c.width - static_cast<int>(k) * c.step) << c.lines << " lines, vertex " << k;
  }
}

TEST_F(AnalysisTest, ScanStopsAfter1024Segments) {
  TDiagram d("Crowded");
  // 1100 lines 80 units apart: a segment for each.
  for (int k = 0; k < 1100; ++k)
    AddPolyLine(d, {{0, 1000 + 80 * k}, {100000, 1000 + 80 * k}}, cckStraight, "S", false, false);
  const TCoolingCurveScan scan = ScanCoolingCurve(d, 50000, 201, 417);
  EXPECT_EQ(scan.Kinds.size(), 1024u);
  EXPECT_EQ(scan.V.size(), 1025u);
  EXPECT_EQ(scan.Texts.back(), "S");
  // Width 201 over 1024 segments: every segment has width 0.
  EXPECT_EQ(scan.V.back().X, 201);
}

struct ArcCase {
  const char* name;
  TPoint s, e;
  bool convex;
  int segmentCount;
  bool ok;
  std::vector<TPoint> points;  // after the pen was moved to e
};
void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }

class Arcs : public AnalysisTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(Arcs, PointsOrFallBack) {
  const ArcCase& c = GetParam();
  std::vector<TPoint> points{{-1, -1}};
  EXPECT_EQ(CoolingArcPoints(c.s, c.e, c.convex, c.segmentCount, points), c.ok);
  EXPECT_EQ(points, c.points);
}

constexpr int kMinInt = std::numeric_limits<int>::min();

INSTANTIATE_TEST_SUITE_P(
    Analysis, Arcs,
    ::testing::Values(ArcCase{"Convex",
                              {201, 417},
                              {101, 150},
                              true,
                              10,
                              true,
                              Pts({{111, 165},
                                   {121, 180},
                                   {131, 198},
                                   {141, 216},
                                   {151, 236},
                                   {161, 259},
                                   {171, 285},
                                   {181, 316},
                                   {191, 355},
                                   {201, 417}})},
                      ArcCase{"Concave",
                              {201, 417},
                              {101, 150},
                              false,
                              10,
                              true,
                              Pts({{111, 212},
                                   {121, 251},
                                   {131, 282},
                                   {141, 308},
                                   {151, 331},
                                   {161, 351},
                                   {171, 369},
                                   {181, 386},
                                   {191, 402},
                                   {201, 417}})},
                      // Both ends on one row: the bisector's slope divides by zero.
                      ArcCase{"FlatConvex", {201, 200}, {101, 200}, true, 10, false, {}},
                      ArcCase{"FlatConcave", {201, 200}, {101, 200}, false, 10, false, {}},
                      ArcCase{"NoPiecesPerSegment", {201, 417}, {101, 150}, true, 0, false, {}},
                      // Ends in one column (a zero step when there are more segments than pixels).
                      ArcCase{"OneColumn", {201, 417}, {201, 150}, false, 10, false, {}},
                      // The squared radius of a far centre wraps in 32 bits to a negative value: no root.
                      ArcCase{"RadiusWrapsConvex", {43, 124}, {41, 23}, true, 10, false, {}},
                      ArcCase{"RadiusWrapsConcave", {43, 124}, {41, 23}, false, 10, false, {}},
                      // The straight-line value, a float of -2^31, still truncates to an integer.
                      ArcCase{"StraightValueAtTheIntegerLimit",
                              {1000, kMinInt + 1},
                              {999, kMinInt},
                              true,
                              10,
                              true,
                              Pts({{1000, kMinInt}, {1000, kMinInt + 1}})}),
    [](const auto& info) { return std::string(info.param.name); });

class CurvePicture : public AnalysisTest {
 protected:
  // The diagram drawn on its picture, then the curve of the alloy under pixel column qx.
  void Draw(TDiagram& d, int qx, int qy) {
    d.Draw(&diagram_);
    d.DrawCoolingCurve(&curve_, {qx, qy});
  }
  TPicture diagram_{377, 417};
  TPicture curve_{201, 417};
};

TEST_F(CurvePicture, EutecticCurveColours) {
  auto d = samples::MakeTypicalDiagram();
  curve_.Clear(clBlack);
  Draw(*d, 94, 200);  // pixel column 94 of 377 is x 24934
  EXPECT_TRUE(boxes_.boxes.empty());
  // Plateau from x 101 to 151 on row 250 in red, straight segment to the lower right corner
  // in black, the concave liquid at the upper left in green; the rest is white.
  EXPECT_EQ(curve_.Pixel(125, 249), clRed);
  EXPECT_EQ(curve_.Pixel(190, 385), clBlack);
  EXPECT_EQ(curve_.Pixel(200, 10), clWhite);
  bool green = false, blue = false;
  for (int y = 0; y < 417; ++y) {
    green = green || curve_.Pixel(20, y) == clGreen;
    blue = blue || curve_.Pixel(75, y) == clBlue;
  }
  EXPECT_TRUE(green);
  EXPECT_TRUE(blue);
}

TEST_F(CurvePicture, FlatArcIsDrawnStraight) {
  TDiagram d("Flat");
  // 49900 and 50000 both give row 208 on a 417-pixel curve: the convex segment between them
  // is flat.
  AddPolyLine(d, {{0, 49900}, {100000, 49900}}, cckConvex, "A", false, false);
  AddPolyLine(d, {{0, 50000}, {100000, 50000}}, cckStraight, "B", false, false);
  Draw(d, 188, 300);
  const TCoolingCurveScan scan = ScanCoolingCurve(d, PixelToDiagram(diagram_, {188, 300}).X, 201, 417);
  ASSERT_EQ(scan.Kinds.size(), 3u);
  ASSERT_EQ(scan.Kinds[1], cckConvex);
  const TPoint s = scan.V[1], e = scan.V[2];
  ASSERT_EQ(s.Y, 208);
  ASSERT_EQ(e.Y, 208);
  for (int x = e.X + 2; x < (e.X + s.X) / 2; ++x) {
    EXPECT_EQ(curve_.Pixel(x, 208), clBlue) << x;
    EXPECT_EQ(curve_.Pixel(x, 203), clWhite) << x;
  }
}

TEST_F(CurvePicture, PlateauAndLabelsWhereTheyBelong) {
  TDiagram d("Labels");
  // One solidus line whose region below draws nothing: from the bottom up the label "X" alone,
  // the plateau on row 208 from x 134 to 67, the liquid.
  AddPolyLine(d, {{0, 50000}, {100000, 50000}}, cckNone, "X", false, true);
  Draw(d, 188, 300);
  const TCoolingCurveScan scan = ScanCoolingCurve(d, PixelToDiagram(diagram_, {188, 300}).X, 201, 417);
  ASSERT_EQ(scan.V, Pts({{201, 417}, {134, 208}, {67, 208}, {0, 0}}));

  // The same plateau and labels drawn by hand: the plateau in the pen width of the curve, the
  // plateau's label from its left end, the other label at the segment's middle raised by half
  // the font's (negative) height.
  const int h = d.GetCanvasFont().Height();
  ASSERT_LT(h, 0);
  TPicture expected(201, 417);
  expected.Clear(clWhite);
  expected.Pen().Color = clRed;
  expected.Pen().Width = 3;
  expected.MoveTo(134, 208);
  expected.LineTo(67, 208);
  TCanvasHint hint;
  hint.SetTransparent(true);
  hint.SetFont(d.GetCanvasFont());
  hint.Show(&expected, (201 + 134 + 1) / 2, (417 + 208 + h) / 2, QStringLiteral("X"));
  hint.Show(&expected, 67, 208, QStringLiteral("L  ->  X"));

  // Right of the liquid's arc the pictures agree pixel for pixel.
  int ink = 0;
  for (int y = 0; y < 417; ++y)
    for (int x = 70; x < 201; ++x) {
      ASSERT_EQ(curve_.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
      ink += curve_.Pixel(x, y) != clWhite;
    }
  EXPECT_GT(ink, 100);
}

TEST_F(CurvePicture, WithoutADiagramPictureNothingIsDrawn) {
  TDiagram d("");
  curve_.Clear(clBlack);
  d.DrawCoolingCurve(&curve_, {10, 10});
  EXPECT_EQ(curve_.Pixel(100, 100), clBlack);
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].Text, "INTERNAL ERROR: image not defined.");
}

}  // namespace
}  // namespace eg::test
