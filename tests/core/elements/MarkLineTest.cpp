// Geometry, editing, hit testing, drawing and file records of marking lines (and, where the
// behaviour is shared, of lines).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElemFixture.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"

namespace eg {
namespace {

using test::ElemTest;
using test::HookLog;
using test::SameBytes;

// A marking line through the given vertices, in this order (bends added one by one, which
// keeps their order).
std::unique_ptr<TDiagrMarkLine> Through(const std::vector<TPoint>& v) {
  // The list must not be empty, since front() and back() need an element. More than seven vertices
  // do not fit: AddBend ignores the surplus bends. Each bend that is added also leaves an undo
  // step in the result.
  auto m = std::make_unique<TDiagrMarkLine>("m", v.front(), v.back());
  for (std::size_t i = 1; i + 1 < v.size(); ++i) m->AddBend(v[i]);
  return m;
}

// GetVertex counts from 1, so the vertex at index 0 of the result is vertex 1 of the line.
std::vector<TPoint> Vertices(const TDiagrMarkLine& m) {
  std::vector<TPoint> v;
  for (int i = 1; i <= m.GetVertexCount(); ++i) v.push_back(m.GetVertex(i));
  return v;
}

using MarkLineGeometry = ElemTest;

// A marking line has no phase attributes in its constructor; the getters shared with phase lines
// answer neutral values: no curve, empty texts and false flags.
TEST_F(MarkLineGeometry, CreationFromTheDialog) {
  TDiagrMarkLine m("  mark ", {90000, 5}, {10000, 7});
  EXPECT_EQ(m.GetName(), "mark");
  EXPECT_TRUE(m.GetActive());
  EXPECT_FALSE(m.GetModified());
  EXPECT_TRUE(m.IsMarkLine());
  // The ends stay as given: no sorting on creation.
  EXPECT_EQ(Vertices(m), (std::vector<TPoint>{{90000, 5}, {10000, 7}}));
  EXPECT_EQ(m.GetCoolingCurve(), cckNone);
  EXPECT_EQ(m.GetMatterUnder(), "");
  EXPECT_FALSE(m.GetSolidus());
  EXPECT_FALSE(m.GetTwoPhases());
  EXPECT_EQ(m.GetAlloyFile(), "");
  EXPECT_FALSE(m.CanUndo());
}

// One interpolation case: the vertices in line order, the abscissa asked for and the ordinate
// expected, where -1 means that no segment holds x.
struct YCase {
  const char* name;
  std::vector<TPoint> vertices;
  int x;
  int y;
};
// GoogleTest finds this by argument lookup and shows the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const YCase& c, std::ostream* os) { *os << c.name; }

class MarkLineYAtX : public ElemTest, public ::testing::WithParamInterface<YCase> {};

TEST_P(MarkLineYAtX, Interpolates) {
  auto m = Through(GetParam().vertices);
  EXPECT_EQ(m->YAtX(GetParam().x), GetParam().y);
}

// In the parabola case the end ordinates are 0, so only the middle vertex counts: 100000 * (25000
// * -75000) / (50000 * -50000) = 75000. A vertical pair answers the mean of its ordinates, rounded
// towards minus infinity: 45000.5 gives 45000 and -1.5 gives -2, where integer division would give
// -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkLineYAtX,
    ::testing::Values(YCase{"diagonal_middle", {{0, 0}, {100000, 100000}}, 50000, 50000},
                      YCase{"diagonal_start", {{0, 0}, {100000, 100000}}, 0, 0},
                      YCase{"diagonal_end", {{0, 0}, {100000, 100000}}, 100000, 100000},
                      YCase{"beyond_the_end", {{0, 0}, {100000, 100000}}, 100001, -1},
                      YCase{"before_the_start", {{0, 0}, {100000, 100000}}, -1, -1},
                      YCase{"ends_in_reverse_order", {{100000, 0}, {0, 100000}}, 25000, 75000},
                      YCase{"parabola_through_three", {{0, 0}, {50000, 100000}, {100000, 0}}, 25000, 75000},
                      YCase{"parabola_at_a_vertex", {{0, 0}, {50000, 100000}, {100000, 0}}, 50000, 100000},
                      YCase{"straight_third", {{0, 30000}, {90000, 60000}}, 30000, 40000},
                      YCase{"vertical_mean_rounded_down", {{30000, 20000}, {30000, 70001}}, 30000, 45000},
                      YCase{"vertical_negative_mean_rounded_down", {{30000, -3}, {30000, 0}}, 30000, -2}),
    [](const auto& info) { return std::string(info.param.name); });

// Segments are numbered from 1 and searched in order, so x = 50000, shared by three segments,
// belongs to segment 1. One unit further the vertical segment 2 no longer holds x, and segment 3
// answers.
TEST_F(MarkLineGeometry, SegmentAtFindsTheFirstSegmentHoldingX) {
  auto m = Through({{0, 0}, {50000, 0}, {50000, 100000}, {100000, 100000}});
  EXPECT_EQ(m->SegmentAt(0), 1);
  EXPECT_EQ(m->SegmentAt(50000), 1);
  EXPECT_EQ(m->SegmentAt(50001), 3);
  EXPECT_EQ(m->SegmentAt(100000), 3);
  EXPECT_EQ(m->SegmentAt(100001), -1);
  EXPECT_EQ(m->SegmentAt(-1), -1);
}

// The curve runs through all the vertices at once, so the two that share X = 50000 make it
// impossible to evaluate even at x = 25000, well inside the first segment. Only a vertical segment
// escapes this, since it answers its mean ordinate without the curve.
TEST_F(MarkLineGeometry, SharedAbscissaFailsExceptOnTheVerticalSegment) {
  auto m = Through({{0, 0}, {50000, 0}, {50000, 100000}, {100000, 100000}});
  // Without a picture there is no tolerance: the vertical segment holds only its own abscissa,
  // which the first segment already claims.
  EXPECT_THROW(m->YAtX(25000), EInterpolationError);
  EXPECT_THROW(m->YAtX(50000), EInterpolationError);
  EXPECT_THROW(m->YAtX(50001), EInterpolationError);
  int y = 0;
  // TryYAtX reports the same failure by its result instead of an exception.
  EXPECT_FALSE(m->TryYAtX(75000, y));
  // An abscissa beyond the ends is no failure: no segment holds it, so the answer is -1 without a
  // throw.
  EXPECT_EQ(m->YAtX(100001), -1);

  // On a 500-pixel picture the tolerance is round(4 / 0.005) = 800 units.
  TPicture pic(500, 500);
  m->AttachImage(&pic);
  // With the tolerance, segment 2 holds x up to 50000 + 800 and is found before segment 3. From
  // 50801 on segment 3 answers again and fails, and 50000 itself still goes to segment 1.
  EXPECT_EQ(m->SegmentAt(50800), 2);
  EXPECT_EQ(m->YAtX(50001), 50000);
  EXPECT_EQ(m->YAtX(50800), 50000);
  EXPECT_THROW(m->YAtX(50801), EInterpolationError);
  EXPECT_THROW(m->YAtX(50000), EInterpolationError);
}

TEST_F(MarkLineGeometry, TermsBeyond32BitsFailTheEvaluation) {
  // A bend one unit from an end: at x = 50000 its term is 25000.25 times its ordinate.
  auto m = Through({{0, 0}, {1, 2000000000}, {100000, 0}});
  // The weight of the bend is 50000 * -50000 / (1 * -99999) = 25000.25. Times 2000000000 that is
  // about 5e13, far above the 32-bit limit of 2147483647.
  EXPECT_THROW(m->YAtX(50000), EInterpolationError);
  auto fits = Through({{0, 0}, {1, 80000}, {100000, 0}});
  // 25000.25 * 80000 is just over 2000020000, which still fits.
  EXPECT_EQ(fits->YAtX(50000), 2000020000);
  // The differences between these abscissas reach 4294967295 and do not fit in an int. The lowest
  // int is written as -2147483647 - 1 because 2147483648 is no int literal.
  auto far = Through({{-2147483647 - 1, 0}, {0, 2147483647}, {2147483647, 0}});
  int y = 0;
  (void)far->TryYAtX(1000, y);  // whatever it answers, it answers without undefined behaviour
  // At a vertex's own abscissa its weight is 1 and the others are 0, so the largest ordinate comes
  // back exactly.
  EXPECT_EQ(far->YAtX(0), 2147483647);
}

// ---- Editing

using MarkLineEditing = ElemTest;

TEST_F(MarkLineEditing, AddBendGoesBeforeTheLastVertexUnsorted) {
  auto m = Through({{0, 10}, {100000, 20}});
  m->AddBend({30000, 5});
  EXPECT_EQ(Vertices(*m), (std::vector<TPoint>{{0, 10}, {30000, 5}, {100000, 20}}));
  // A bend beyond an end is not sorted in either.
  m->AddBend({200000, 1});
  EXPECT_EQ(Vertices(*m), (std::vector<TPoint>{{0, 10}, {30000, 5}, {200000, 1}, {100000, 20}}));
  // Four vertices and three more bends make seven, the capacity of the line.
  for (int i = 0; i < 3; ++i) m->AddBend({40000 + i, 0});
  EXPECT_EQ(m->GetVertexCount(), 7);
  EXPECT_FALSE(m->CanAddBend());
  HookLog log;
  log.Bind(*m);
  // A full line ignores the bend before the query hook is asked, so the owner sees no attempted
  // change.
  m->AddBend({1, 1});
  EXPECT_EQ(m->GetVertexCount(), 7);
  EXPECT_EQ(log.queries, 0);
}

TEST_F(MarkLineEditing, DeleteBendShiftsDownAndKeepsTwoVertices) {
  auto m = Through({{0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}});
  // Positions count from 1, ends included: 3 removes {20, 2}, and the later vertices move down one
  // slot.
  m->DeleteBend(3);
  EXPECT_EQ(Vertices(*m), (std::vector<TPoint>{{0, 0}, {10, 1}, {30, 3}, {40, 4}, {50, 5}, {60, 6}}));
  // Slot 7 keeps its old value after the shift.
  EXPECT_EQ(m->GetVertex(7), (TPoint{60, 6}));
  m->DeleteBend(1);  // an end may go as well
  EXPECT_EQ(m->GetFirstVertex(), (TPoint{10, 1}));
  // Five vertices are left here, so 5 names the last one, {60, 6}, and {50, 5} becomes the new
  // end.
  m->DeleteBend(5);
  EXPECT_EQ(m->GetLastVertex(), (TPoint{50, 5}));
  while (m->CanDeleteBend()) m->DeleteBend(2);
  EXPECT_EQ(m->GetVertexCount(), 2);
  HookLog log;
  log.Bind(*m);
  // With two vertices left the call does nothing and asks no hook; a line never drops below its
  // two ends.
  m->DeleteBend(1);
  EXPECT_EQ(m->GetVertexCount(), 2);
  EXPECT_EQ(log.queries, 0);
}

// The new value is first put in the vertex's own slot and then the whole list is sorted by X.
// Among equal abscissas the slot order decides, which is why the same X can land before, between
// or after the other three. Code that keeps a vertex number across a move must look it up again.
TEST_F(MarkLineEditing, VertexChangesSortStablyByX) {
  // Three vertices share X = 50000, in the order 10, 20, 30.
  auto base = [] { return Through({{0, 0}, {50000, 10}, {50000, 20}, {50000, 30}, {100000, 0}}); };

  auto m = base();
  m->MoveVertex(5, {50000, 40});  // joins the equal ones after them
  EXPECT_EQ(Vertices(*m), (std::vector<TPoint>{{0, 0}, {50000, 10}, {50000, 20}, {50000, 30}, {50000, 40}}));

  m = base();
  m->MoveVertex(1, {50000, 5});  // stays before them
  EXPECT_EQ(Vertices(*m), (std::vector<TPoint>{{50000, 5}, {50000, 10}, {50000, 20}, {50000, 30}, {100000, 0}}));

  m = base();
  m->MoveVertex(3, {50000, 99});  // keeps its place among them
  EXPECT_EQ(Vertices(*m), (std::vector<TPoint>{{0, 0}, {50000, 10}, {50000, 99}, {50000, 30}, {100000, 0}}));

  m = base();
  m->MoveVertex(1, {150000, 7});  // beyond the last vertex: becomes the last
  EXPECT_EQ(Vertices(*m), (std::vector<TPoint>{{50000, 10}, {50000, 20}, {50000, 30}, {100000, 0}, {150000, 7}}));

  m = base();
  // The setter replaces the vertex in the last slot; the sort then carries it to the front.
  m->SetLastVertex({-5, 1});
  EXPECT_EQ(m->GetFirstVertex(), (TPoint{-5, 1}));
  // This replaces {-5, 1}, which the previous call made the first vertex, and the new value moves
  // to the end. The old vertex {0, 0} is first again.
  m->SetFirstVertex({200000, 2});
  EXPECT_EQ(m->GetLastVertex(), (TPoint{200000, 2}));
  EXPECT_EQ(m->GetFirstVertex(), (TPoint{0, 0}));
}

TEST_F(MarkLineEditing, UndoRestoresTheUnsortedStateBeforeTheChange) {
  auto m = Through({{0, 0}, {100000, 0}});
  m->AddBend({200000, 5});
  // The bend at 200000 stands before the end at 100000, so this copy is unsorted. The move sorts
  // the list, and undo has to bring back the stored bytes; moving the vertex back would leave the
  // others sorted.
  const TLineData beforeMove = m->GetData();
  m->MoveVertex(1, {300000, 0});
  m->Undo();
  EXPECT_TRUE(SameBytes(m->GetData(), beforeMove));
}

// ---- Hit testing on a 500 x 500 picture: 1 pixel is 200 units, the tolerance 800 units.

using MarkLineHit = ElemTest;

TEST_F(MarkLineHit, VertexAtAnswersTheLastMarkerHoldingThePixel) {
  // At 0.005 pixels per unit, 50000 falls on pixel 250 and 51000 on 255. The markers cover
  // 246..254 and 251..259, and in the overlap the higher vertex number wins. The answer 0 means no
  // vertex.
  auto m = Through({{50000, 50000}, {51000, 50000}, {80000, 20000}});
  TPicture pic(500, 500);
  m->AttachImage(&pic);
  // Vertex 1 at pixel 250, vertex 2 at pixel 255: their markers (±4) overlap on 251..254.
  EXPECT_EQ(m->VertexAt({246, 250}), 1);
  EXPECT_EQ(m->VertexAt({250, 254}), 1);
  EXPECT_EQ(m->VertexAt({251, 250}), 2);
  EXPECT_EQ(m->VertexAt({254, 246}), 2);
  EXPECT_EQ(m->VertexAt({259, 250}), 2);
  EXPECT_EQ(m->VertexAt({260, 250}), 0);
  EXPECT_EQ(m->VertexAt({245, 250}), 0);
  EXPECT_EQ(m->VertexAt({400, 100}), 3);
  EXPECT_EQ(m->VertexAt({250, 255}), 0);
  int l, t, r, b;
  // The right and bottom bounds belong to the marker: vertex 3 at pixel (400, 100) gives 396..404
  // by 96..104.
  m->VertexMarkerRect(3, l, t, r, b);
  EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{396, 96, 404, 104}));
}

// One hit case: the vertices are in diagram units, the point in pixels of the 500 x 500 picture.
struct HitCase {
  const char* name;
  std::vector<TPoint> vertices;
  TPoint pixel;
  bool hit;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class MarkLineHitTest : public ElemTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MarkLineHitTest, UsesMarkersBandAndCurve) {
  auto m = Through(GetParam().vertices);
  TPicture pic(500, 500);
  // The picture supplies the scale between pixels and units, so it has to be attached before the
  // hit test.
  m->AttachImage(&pic);
  EXPECT_EQ(m->HitTest(GetParam().pixel), GetParam().hit);
}

// In pixels: the diagonal runs from (0, 0) to (500, 500), the vertical line stands at column 150
// over rows 100..400, and the step rises at column 250.
const std::vector<TPoint> kDiagonal = {{0, 0}, {100000, 100000}};
const std::vector<TPoint> kVertical = {{30000, 20000}, {30000, 80000}};
const std::vector<TPoint> kStep = {{0, 0}, {50000, 0}, {50000, 100000}, {100000, 100000}};

// The curve accepts a vertical distance of up to 4 pixels: at column 200 row 204 hits and row 205
// misses. At (497, 503) the curve is 6 pixels away, but the end marker 496..504 holds the pixel.
// For the vertical line column 154 is 30800, just within the tolerance of 800, and column 155 is
// 31000, outside it. At (250, 2) the marker hits although the curve fails at that abscissa.
INSTANTIATE_TEST_SUITE_P(Cases, MarkLineHitTest,
                         ::testing::Values(HitCase{"on_the_curve", kDiagonal, {200, 200}, true},
                                           HitCase{"four_pixels_below", kDiagonal, {200, 204}, true},
                                           HitCase{"five_pixels_below", kDiagonal, {200, 205}, false},
                                           HitCase{"four_pixels_above", kDiagonal, {200, 196}, true},
                                           HitCase{"beyond_the_end", kDiagonal, {506, 506}, false},
                                           HitCase{"end_marker_off_the_curve_range", kDiagonal, {497, 503}, true},
                                           HitCase{"vertical_stroke", kVertical, {150, 250}, true},
                                           HitCase{"vertical_within_marker_size", kVertical, {154, 250}, true},
                                           HitCase{"vertical_left_within_marker_size", kVertical, {146, 300}, true},
                                           HitCase{"vertical_too_far", kVertical, {155, 250}, false},
                                           HitCase{"vertical_beyond_its_end", kVertical, {150, 405}, false},
                                           // Where the interpolation fails the test is a miss, not an error.
                                           HitCase{"step_on_failing_segment", kStep, {100, 0}, false},
                                           // X = 50000 belongs to the first segment, whose evaluation fails; just right
                                           // of it the vertical segment's band takes over.
                                           HitCase{"step_at_the_shared_abscissa", kStep, {250, 250}, false},
                                           HitCase{"step_vertical_band", kStep, {251, 250}, true},
                                           HitCase{"step_vertical_band_beyond_tolerance", kStep, {255, 250}, false},
                                           HitCase{"step_at_the_bend_marker", kStep, {250, 2}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Drawing on a 200 x 100 picture: a horizontal line along row 50 with a bend in the middle.

class MarkLineDrawing : public ElemTest {
 protected:
  // On this picture a pixel is 500 units wide and 1000 units high, so the bend falls on pixel
  // (100, 50).
  static std::unique_ptr<TDiagrMarkLine> Horizontal() { return Through({{0, 50000}, {50000, 50000}, {100000, 50000}}); }
  // The same geometry as a phase line; Through builds marking lines only.
  static std::unique_ptr<TDiagrLine> HorizontalLine() {
    auto l =
        std::make_unique<TDiagrLine>("l", TPoint{0, 50000}, TPoint{100000, 50000}, cckConcave, "", false, false, "");
    l->AddBend({50000, 50000});
    return l;
  }
  // Runs of colour c along row y between x0 and x1.
  static int Runs(const TPicture& p, TColor c, int y, int x0, int x1) {
    // Counts the places where the colour begins, with x1 excluded: on, on, off, on gives 2. A
    // solid stroke gives 1 and a dashed one many.
    int runs = 0;
    bool prev = false;
    for (int x = x0; x < x1; ++x) {
      const bool on = p.Pixel(x, y) == c;
      if (on && !prev) ++runs;
      prev = on;
    }
    return runs;
  }
  TPicture pic_{200, 100};
};

TEST_F(MarkLineDrawing, InactiveMarkingLineIsDashedAndHasNoMarkers) {
  auto m = Horizontal();
  m->SetActive(false);
  m->Draw(&pic_);
  EXPECT_EQ(m->GetImage(), &pic_);
  // The runs show that the stroke is broken and the white pixels that the gaps are really open.
  // The bounds 10 and 190 keep the ends of the line out of the count.
  EXPECT_GT(Runs(pic_, clGreen, 50, 10, 190), 5);
  EXPECT_GT(Count(pic_, clWhite, 10, 50, 190, 51), 10);
  EXPECT_EQ(Count(pic_, clBlack), 0);
  // Nothing away from the stroke of width 3.
  EXPECT_EQ(Count(pic_, clGreen, 0, 0, 200, 48) + Count(pic_, clGreen, 0, 53, 200, 100), 0);
}

TEST_F(MarkLineDrawing, LineIsSolid) {
  auto l = HorizontalLine();
  l->SetActive(false);
  l->Draw(&pic_);
  // The stroke fills rows 49..51 over 180 columns without a gap; the upper bounds of Count are
  // excluded.
  EXPECT_EQ(Count(pic_, clGreen, 10, 49, 190, 52), 3 * 180);
  EXPECT_EQ(Count(pic_, clWhite, 10, 49, 190, 52), 0);
}

TEST_F(MarkLineDrawing, ActiveElementShowsItsVertexMarkers) {
  auto m = Horizontal();
  // A new element is active, so no SetActive call is needed to get the markers and the active
  // colour.
  m->Draw(&pic_);
  // The bend's marker: box 96..104 x 46..54, outlined in MarkerColor, filled in ActiveColor.
  EXPECT_EQ(pic_.Pixel(100, 46), clBlack);
  EXPECT_EQ(pic_.Pixel(96, 50), clBlack);
  EXPECT_EQ(pic_.Pixel(100, 47), clRed);
  EXPECT_EQ(pic_.Pixel(100, 45), clWhite);
  EXPECT_GT(Count(pic_, clRed, 10, 50, 90, 51), 0);
  // The end markers sit at the picture's edges.
  EXPECT_EQ(pic_.Pixel(0, 46), clBlack);
  EXPECT_EQ(pic_.Pixel(199, 46), clBlack);
}

TEST_F(MarkLineDrawing, MarkerColorComesFromTheSettings) {
  // Both colours are set before the line is built, so no ReadSettings call is needed here.
  Set("Colors", "MarkerColor", static_cast<int>(clBlue));
  Set("Colors", "ActiveColor", static_cast<int>(clYellow));
  auto m = Horizontal();
  m->Draw(&pic_);
  EXPECT_EQ(pic_.Pixel(100, 46), clBlue);
  EXPECT_EQ(pic_.Pixel(100, 47), clYellow);
  EXPECT_EQ(Count(pic_, clBlack), 0);
}

TEST_F(MarkLineDrawing, EraseLeavesWhiteAndRedrawingStartsClean) {
  auto m = Horizontal();
  m->Draw(&pic_);
  // Erase takes no picture: it works on the one kept from the last Draw and leaves the active
  // state alone.
  m->Erase();
  EXPECT_EQ(NonWhite(pic_), 0);
  EXPECT_TRUE(m->GetActive());

  // Drawing an element that became inactive first paints over its markers.
  m->Draw(&pic_);
  // The markers are still on the picture at this point. The next Draw has to remove them although
  // the line no longer has markers to draw.
  m->SetActive(false);
  m->Draw(&pic_);
  EXPECT_EQ(Count(pic_, clBlack), 0);
  EXPECT_EQ(Count(pic_, clRed), 0);
  EXPECT_GT(Count(pic_, clGreen), 0);
}

TEST_F(MarkLineDrawing, VerticalLineIsOneStroke) {
  auto l =
      std::make_unique<TDiagrLine>("v", TPoint{30000, 20000}, TPoint{30000, 80000}, cckConcave, "", false, false, "");
  l->SetActive(false);
  l->Draw(&pic_);
  // Abscissa 30000 is column 60, and a width of 3 covers 59..61. Rows 22..78 lie inside the ends
  // at 20 and 80, so the shape of the stroke's ends does not matter.
  EXPECT_EQ(Count(pic_, clGreen, 59, 22, 62, 79), 3 * 57);
  EXPECT_EQ(Count(pic_, clGreen, 0, 0, 57, 100) + Count(pic_, clGreen, 64, 0, 200, 100), 0);
}

// A step of 0 or -5 would never bring a sampling loop to its end, so the drawing must not use it
// as it is. With step 32 the last multiple on the picture is column 192; the pixel at column 195
// shows that the remaining stretch up to the end is drawn too.
TEST_F(MarkLineDrawing, CoarseInterpolationStepAndAStepBelowOneStillFinish) {
  for (int step : {32, 0, -5}) {
    Set("Picture_parameters", "InterpolationStepInPixels", step);
    auto l = std::make_unique<TDiagrLine>("s", TPoint{0, 0}, TPoint{100000, 100000}, cckConcave, "", false, false, "");
    l->SetActive(false);
    TPicture pic(200, 100);
    l->Draw(&pic);
    EXPECT_EQ(pic.Pixel(100, 50), clGreen) << step;
    EXPECT_EQ(pic.Pixel(195, 97), clGreen) << step;
  }
}

TEST_F(MarkLineDrawing, FailingSamplesAreDrawnOffThePicture) {
  // The first segment cannot be evaluated: its samples go to the bottom, far outside, and the
  // bend beyond the end makes samples with no segment go to the top edge.
  auto m = Through({{0, 0}, {50000, 0}, {50000, 100000}, {100000, 100000}});
  // Inactive, so that no marker is drawn and the pixels counted below can come from the stroke
  // alone.
  m->SetActive(false);
  m->Draw(&pic_);
  EXPECT_GT(NonWhite(pic_), 0);
}

TEST_F(MarkLineDrawing, DamagedCoordinatesDrawWithoutWalkingTheWholeRange) {
  // The line spans the full int range while the picture shows 0..100000. Sampling must be limited
  // to the visible part, or it would take millions of steps.
  auto m = Through({{-2147483647 - 1, 50000}, {2147483647, 50000}});
  m->SetActive(false);
  m->Draw(&pic_);
  // A pixel of the dashed row is either stroke or gap, so the two counts together make 180.
  EXPECT_EQ(Count(pic_, clGreen, 10, 50, 190, 51) + Count(pic_, clWhite, 10, 50, 190, 51), 180);
  EXPECT_FALSE(m->HitTest({5000, 5000}));
  // Here the ordinates are extreme too and the line is active, so its markers are placed as well.
  // Nothing is compared: finishing both calls is the test.
  auto far = Through({{-2147483647 - 1, -2147483647 - 1}, {0, 0}, {2147483647, 2147483647}});
  far->Draw(&pic_);
  far->Erase();
}

// ---- Drag previews

TEST_F(MarkLineDrawing, DragPreviewLeavesTheElementUnchanged) {
  auto m = Horizontal();
  m->Draw(&pic_);
  // Building and drawing come first; the flag is cleared so that a change made by the preview
  // would show.
  m->SetModified(false);
  const bool couldUndo = m->CanUndo();
  HookLog log;
  log.Bind(*m);
  const TLineData before = m->GetData();

  // The order of a drag step: erase at the place last drawn, then draw at the new one. The first
  // erase names the bend's real position, because that is what Draw has put on the picture.
  m->EraseVertexMoved(2, {50000, 50000});
  m->DrawVertexMoved(2, {50000, 10000});
  EXPECT_TRUE(SameBytes(m->GetData(), before));
  // The bend's marker and the curve now pass through row 10.
  EXPECT_EQ(pic_.Pixel(100, 6), clBlack);
  // The bend's old place is white, so the erase removed the curve as well as the marker.
  EXPECT_EQ(pic_.Pixel(100, 50), clWhite);

  // The erase must be given the point that was drawn last. The element keeps no record of the
  // preview, and another point would leave pixels behind.
  m->EraseVertexMoved(2, {50000, 10000});
  EXPECT_EQ(NonWhite(pic_), 0);

  // The line has vertices 1 to 3, so 0 and 4 name none and nothing is drawn.
  m->DrawVertexMoved(0, {1, 1});
  m->DrawVertexMoved(4, {1, 1});
  EXPECT_EQ(NonWhite(pic_), 0);

  EXPECT_TRUE(SameBytes(m->GetData(), before));
  EXPECT_EQ(log.queries + log.changes, 0);
  EXPECT_FALSE(m->GetModified());
  EXPECT_EQ(m->CanUndo(), couldUndo);
  m->Undo();  // the history holds only the bend added before the preview
  EXPECT_EQ(m->GetVertexCount(), 2);
}

// ---- File records

using MarkLineRecord = ElemTest;

// SetName stores the blanks and the record carries them; it is loading that trims the name. A
// marking line loads inactive, unmodified and without undo steps, whatever the state of the line
// that was saved. The vertices are out of order on purpose: neither saving nor loading sorts them.
TEST_F(MarkLineRecord, RoundTripKeepsNameKindAndBlock) {
  auto m = Through({{100000, 1}, {3, 4}, {0, 2}});
  m->SetName("  Mark line  ");
  TElemInternalData rec;
  m->GetInternalData(rec);
  EXPECT_EQ(rec.Kind, ekMarkLine);
  EXPECT_EQ(rec.Name.View(), "  Mark line  ");
  TElemInternalData zero = test::EmptyRecord();
  EXPECT_TRUE(SameBytes(rec.Point, zero.Point));
  EXPECT_EQ(rec.Unused[0] | rec.Unused[1], 0);
  EXPECT_TRUE(SameBytes(rec.Line, m->GetData()));

  TDiagrMarkLine back(rec);
  EXPECT_EQ(back.GetName(), "Mark line");
  EXPECT_FALSE(back.GetActive());
  EXPECT_FALSE(back.GetModified());
  EXPECT_FALSE(back.CanUndo());
  EXPECT_TRUE(SameBytes(back.GetData(), m->GetData()));
  TElemInternalData again;
  back.GetInternalData(again);
  EXPECT_EQ(again.Kind, ekMarkLine);
  EXPECT_TRUE(SameBytes(again.Line, rec.Line));
}

// Unlike a marking line, a phase line is active straight after loading. The bend added before
// saving comes back as a vertex but not as an undo step.
TEST_F(MarkLineRecord, LineRecordIsKindZeroAndLoadsActive) {
  TDiagrLine l("Liquidus", {0, 0}, {100000, 50000}, cckConvex, "L+\xC0", true, false, "C:\\a.bmp");
  l.AddBend({40000, 30000});
  TElemInternalData rec;
  l.GetInternalData(rec);
  EXPECT_EQ(rec.Kind, ekLine);
  TDiagrLine back(rec);
  EXPECT_TRUE(back.GetActive());
  EXPECT_FALSE(back.IsMarkLine());
  EXPECT_EQ(back.GetName(), "Liquidus");
  EXPECT_TRUE(SameBytes(back.GetData(), l.GetData()));
  EXPECT_EQ(back.GetMatterUnder(), "L+\xC0");
  EXPECT_EQ(back.GetCoolingCurve(), cckConvex);
  EXPECT_TRUE(back.GetTwoPhases());
  EXPECT_FALSE(back.GetSolidus());
  EXPECT_EQ(back.GetAlloyFile(), "C:\\a.bmp");
  EXPECT_FALSE(back.CanUndo());
}

TEST_F(MarkLineRecord, BytesAfterStringsAndUnusedBytesTravelAsTheyAre) {
  TElemInternalData rec = test::EmptyRecord();
  rec.Kind = ekMarkLine;
  rec.Name.Assign("n");
  rec.Line.VertexCount = 2;
  // These values mean nothing to the line, but a record that is loaded and saved must come out
  // with the same line block. The constructor therefore copies the block whole and clears neither
  // unused bytes nor spare slots.
  rec.Line.Unused[1] = 0xAB;
  rec.Line.Vertices[1] = {100000, 5};
  rec.Line.Vertices[6] = {-7, -8};  // a slot above VertexCount
  rec.Line.MatterUnder.Assign("abc");
  rec.Line.MatterUnder.Chars[10] = 'z';
  // The cooling curve is not checked against a range on loading; the byte is kept as it is.
  rec.Line.CoolingCurve = 9;
  TDiagrMarkLine m(rec);
  TElemInternalData out;
  m.GetInternalData(out);
  EXPECT_TRUE(SameBytes(out.Line, rec.Line));
}

// One record to be refused, seen from the marking line: the kind byte and the vertex count are
// ints here and narrowed to bytes in Record().
struct BadRecord {
  const char* name;
  int kind;
  int vertexCount;
};
void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.name; }

class DamagedLineRecord : public ElemTest, public ::testing::WithParamInterface<BadRecord> {
 protected:
  TElemInternalData Record() const {
    TElemInternalData rec = test::EmptyRecord();
    rec.Kind = static_cast<std::uint8_t>(GetParam().kind);
    rec.Name.Assign("bad");
    rec.Line.VertexCount = static_cast<std::uint8_t>(GetParam().vertexCount);
    return rec;
  }
};

TEST_P(DamagedLineRecord, MarkLineRefusesIt) {
  try {
    TDiagrMarkLine m(Record());
    // FAIL() returns from the test without throwing, so the handler below does not catch it.
    FAIL() << "accepted";
  } catch (const EInternalDataFailed& e) {
    // The text names the class that refused the record, so a caller that shows it depends on this
    // exact wording.
    EXPECT_STREQ(e.what(), "TDiagrMarkLine.CreateFromInternalData: internal data failure");
  }
}

TEST_P(DamagedLineRecord, LineRefusesIt) {
  // The cases are written for the marking line. After the swap the records with 0 and 1 vertices
  // have the right kind for the line and fail by their count alone, while the two-vertex case
  // still has the wrong kind. The other kinds stay as they are.
  TElemInternalData rec = Record();
  if (rec.Kind == ekMarkLine)
    rec.Kind = ekLine;
  else if (rec.Kind == ekLine)
    rec.Kind = ekMarkLine;  // the kinds swap roles for the line
  try {
    TDiagrLine l(rec);
    FAIL() << "accepted";
  } catch (const EInternalDataFailed& e) {
    EXPECT_STREQ(e.what(), "TDiagrLine.CreateFromInternalData: internal data failure");
  }
}

// In the first two cases the kind is right and the count is below two; in the others the count is
// enough and the kind is wrong. Each check is thus tested by itself.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedLineRecord,
                         ::testing::Values(BadRecord{"no_vertices", ekMarkLine, 0},
                                           BadRecord{"one_vertex", ekMarkLine, 1},
                                           BadRecord{"kind_of_the_other_line", ekLine, 2},
                                           BadRecord{"point_kind", ekPoint, 2}, BadRecord{"unknown_kind", 200, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkLineRecord, TooManyVerticesAreCutToSeven) {
  TElemInternalData rec = test::EmptyRecord();
  rec.Kind = ekMarkLine;
  // Too few vertices refuse a record, but too many are cut to the capacity. Keeping 255 would make
  // later loops read past the seven slots.
  rec.Line.VertexCount = 255;
  for (int i = 0; i < 7; ++i) rec.Line.Vertices[i] = {i * 10000, i};
  TDiagrMarkLine m(rec);
  EXPECT_EQ(m.GetVertexCount(), 7);
  EXPECT_EQ(m.GetLastVertex(), (TPoint{60000, 6}));
  EXPECT_FALSE(m.CanAddBend());
  TPicture pic(100, 100);
  // Drawing walks over the vertices, so it would show a count that was not cut.
  m.Draw(&pic);

  rec.Kind = ekLine;
  TDiagrLine l(rec);
  EXPECT_EQ(l.GetVertexCount(), 7);
}

TEST_F(MarkLineRecord, NameIsCutAtItsCapacityAndTrimmed) {
  TElemInternalData rec = test::EmptyRecord();
  rec.Kind = ekMarkLine;
  rec.Line.VertexCount = 2;
  rec.Name.Length = 200;  // more than the field holds
  std::memset(rec.Name.Chars, 'x', sizeof rec.Name.Chars);
  // The stated length 200 is cut to the field's 64 characters first. Trimming then takes this
  // blank away, and 63 letters remain.
  rec.Name.Chars[0] = ' ';
  EXPECT_EQ(TDiagrMarkLine(rec).GetName(), std::string(63, 'x'));
  // Trimming takes control characters such as the tab and \x01 as well as blanks, at both ends.
  rec.Name.Assign("\t name \x01");
  EXPECT_EQ(TDiagrMarkLine(rec).GetName(), "name");
}

}  // namespace
}  // namespace eg
