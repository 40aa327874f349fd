// Points: the level the analysis sees, hit testing, drawing, drag previews and records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElemFixture.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"

namespace eg {
namespace {

using test::ElemTest;
using test::HookLog;
using test::SameBytes;

// An active point with fixed attributes. The undo test relies on "Alpha" and cckConcave as the
// values to come back to.
std::unique_ptr<TDiagrPoint> PointAt(TPoint p) {
  return std::make_unique<TDiagrPoint>("pt", p, cckConcave, "Alpha", false, false, "");
}

using PointBasics = ElemTest;

// The name is trimmed and the matter text cut to 16 characters, as for lines. A point has a single
// position, so bends can be neither added nor deleted.
TEST_F(PointBasics, CreationFromTheDialog) {
  TDiagrPoint p(" Eutectic ", {40000, 60000}, cckConvex, "A+B-mixture-long-name", true, true, "e.bmp");
  EXPECT_EQ(p.GetName(), "Eutectic");
  EXPECT_TRUE(p.GetActive());
  EXPECT_FALSE(p.GetModified());
  EXPECT_EQ(p.GetPosition(), (TPoint{40000, 60000}));
  EXPECT_EQ(p.GetMatterUnder(), "A+B-mixture-long");
  EXPECT_EQ(p.GetCoolingCurve(), cckConvex);
  EXPECT_TRUE(p.GetTwoPhases());
  EXPECT_TRUE(p.GetSolidus());
  EXPECT_EQ(p.GetAlloyFile(), "e.bmp");
  EXPECT_FALSE(p.IsMarkLine());
  EXPECT_FALSE(p.CanAddBend());
  EXPECT_FALSE(p.CanDeleteBend());
}

// One level case: the point size in percent, the abscissa asked for and the level expected, with
// -1 outside the band.
struct LevelCase {
  const char* name;
  int percents;
  int x;
  int y;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class PointYAtX : public ElemTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PointYAtX, AnswersInsideItsBandOnly) {
  // The size is set before the point is built, so the new point already has it.
  Set("Elements_and_Cooling_Curves", "PointSizeInPercents", GetParam().percents);
  auto p = PointAt({40000, 60000});
  EXPECT_EQ(p->YAtX(GetParam().x), GetParam().y);
}

// The level is the point's ordinate plus half its height: at size 5 that is 60000 + 2500 / 2 =
// 61250. The band reaches half the width of 500 to each side with both bounds excluded, so 39751
// to 40249 answer. At size 1 the halves are 250 and 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointYAtX,
    ::testing::Values(LevelCase{"at_the_point", 5, 40000, 61250}, LevelCase{"right_inside", 5, 40249, 61250},
                      LevelCase{"right_bound_excluded", 5, 40250, -1}, LevelCase{"left_inside", 5, 39751, 61250},
                      LevelCase{"left_bound_excluded", 5, 39750, -1}, LevelCase{"size_1_inside", 1, 40049, 60250},
                      LevelCase{"size_1_left_inside", 1, 39951, 60250}, LevelCase{"size_1_outside", 1, 40050, -1},
                      // Below the page's range: the smallest size.
                      LevelCase{"size_0_is_size_1", 0, 40000, 60250},
                      LevelCase{"negative_size_is_size_1", -3, 40050, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointBasics, SizeInUnits) {
  auto p = PointAt({0, 0});
  EXPECT_EQ(p->WidthInUnits(), 500);
  EXPECT_EQ(p->HeightInUnits(), 2500);
  Set("Elements_and_Cooling_Curves", "PointSizeInPercents", 1);
  // An existing point keeps the size it has read until ReadSettings is called.
  p->ReadSettings();
  EXPECT_EQ(p->WidthInUnits(), 100);
  EXPECT_EQ(p->HeightInUnits(), 500);
  // A damaged settings file gives the page's largest size; a far point cannot overflow the level.
  Set("Elements_and_Cooling_Curves", "PointSizeInPercents", 2147483647);
  p->ReadSettings();
  // The size is limited to 15 percent, and 15 * 500 = 7500. Half of that is the level 3750 checked
  // next.
  EXPECT_EQ(p->HeightInUnits(), 7500);
  EXPECT_EQ(p->YAtX(0), 3750);
  auto low = PointAt({0, 2147480000});
  // 2147480000 + 3750 would pass the int limit by 103, so the level stops at the largest int.
  EXPECT_EQ(low->YAtX(0), 2147483647);
}

TEST_F(PointBasics, HitTestAndVertexAtShareTheMarkerSquare) {
  auto p = PointAt({50000, 50000});
  TPicture pic(500, 500);
  p->AttachImage(&pic);
  // The scan goes past the square on all four sides, so a bound that is off by one shows up
  // whichever way it errs. ASSERT stops at the first wrong pixel instead of reporting hundreds.
  for (int y = 240; y <= 260; ++y)
    for (int x = 240; x <= 260; ++x) {
      const bool inside = x >= 246 && x <= 254 && y >= 246 && y <= 254;
      ASSERT_EQ(p->HitTest({x, y}), inside) << x << "," << y;
      ASSERT_EQ(p->VertexAt({x, y}), inside ? 1 : 0) << x << "," << y;
    }
  int l, t, r, b;
  // The bounds are inclusive: pixel 250 plus and minus 4, the same square as in the scan.
  p->MarkerRect(l, t, r, b);
  EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{246, 246, 254, 254}));
}

TEST_F(PointBasics, UndoRestoresPositionAndAttributesTogether) {
  auto p = PointAt({1, 2});
  p->MoveTo({3, 4});
  p->SetCoolingCurve(cckStraight);
  p->SetMatterUnder("Beta");
  // Takes back only the matter text. The move and the curve were separate steps before it and
  // stay.
  p->Undo();
  EXPECT_EQ(p->GetMatterUnder(), "Alpha");
  EXPECT_EQ(p->GetCoolingCurve(), cckStraight);
  // Goes back past the two remaining steps to the point as it was built, and leaves nothing more
  // to undo.
  p->UndoAll();
  EXPECT_EQ(p->GetPosition(), (TPoint{1, 2}));
  EXPECT_EQ(p->GetCoolingCurve(), cckConcave);
  EXPECT_FALSE(p->CanUndoAll());
}

// ---- Drawing on a 100 x 100 picture: the point at pixel (50, 50).

class PointDrawing : public ElemTest {
 protected:
  // One pixel is 1000 units here in both directions.
  TPicture pic_{100, 100};
};

TEST_F(PointDrawing, ActivePointHasABlackSquareAndADot) {
  Set("Colors", "MarkerColor", static_cast<int>(clBlue));  // not used by points
  auto p = PointAt({50000, 50000});
  p->Draw(&pic_);
  // The square 46..53 outlined in black, filled with ActiveColor; the dot inside it.
  EXPECT_EQ(pic_.Pixel(46, 50), clBlack);
  EXPECT_EQ(pic_.Pixel(53, 50), clBlack);
  EXPECT_EQ(pic_.Pixel(50, 46), clBlack);
  EXPECT_EQ(pic_.Pixel(47, 47), clRed);
  EXPECT_EQ(pic_.Pixel(50, 50), clRed);
  EXPECT_EQ(pic_.Pixel(54, 50), clWhite);
  // The square is 8 pixels wide and its corners belong to two sides each, so the outline has 4 * 8
  // - 4 = 28 pixels. The whole square has 64.
  EXPECT_EQ(Count(pic_, clBlack), 4 * 7);
  EXPECT_EQ(Count(pic_, clBlue), 0);
  EXPECT_EQ(NonWhite(pic_), 64);
}

TEST_F(PointDrawing, InactivePointDrawsOnlyItsDot) {
  auto p = PointAt({50000, 50000});
  p->SetActive(false);
  p->Draw(&pic_);
  // The dot of size 3 fills columns and rows 49..51, and no other pixel is touched.
  EXPECT_EQ(Count(pic_, clGreen, 49, 49, 52, 52), 9);
  EXPECT_EQ(NonWhite(pic_), 9);

  // The dot's diameter is PointVisibleSize.
  Set("Picture_parameters", "PointVisibleSize", 5);
  p->ReadSettings();
  // An inactive point does not erase its earlier dot, so the picture has to be cleared by hand
  // before the next count.
  pic_.Clear();
  p->Draw(&pic_);
  // A dot of size 5 is a 5 x 5 square without its four corners: 25 - 4 = 21.
  EXPECT_EQ(Count(pic_, clGreen, 48, 48, 53, 53), 21);
  EXPECT_EQ(NonWhite(pic_), 21);

  // The smallest size still shows: one pixel, which the erase takes away again.
  Set("Picture_parameters", "PointVisibleSize", 1);
  p->ReadSettings();
  pic_.Clear();
  p->Draw(&pic_);
  EXPECT_EQ(pic_.Pixel(50, 50), clGreen);
  EXPECT_EQ(NonWhite(pic_), 1);
  p->Erase();
  EXPECT_EQ(NonWhite(pic_), 0);
}

TEST_F(PointDrawing, TheDotShowsAfterADashedMarkingLine) {
  TDiagrMarkLine m("m", {0, 90000}, {100000, 90000});
  m.SetActive(false);
  m.Draw(&pic_);
  // Makes sure the marking line really leaves a dashed pen on the picture; without it the test
  // would prove nothing. The point must set its own pen style, or the dot could come out with
  // gaps.
  ASSERT_EQ(pic_.Pen().Style, TPenStyle::Dash);
  auto p = PointAt({50000, 50000});
  p->SetActive(false);
  p->Draw(&pic_);
  EXPECT_EQ(Count(pic_, clGreen, 45, 45, 56, 56), 9);
}

TEST_F(PointDrawing, DeactivatedPointDrawsItsDotWithoutErasingTheSquare) {
  auto p = PointAt({50000, 50000});
  p->Draw(&pic_);
  p->SetActive(false);
  p->Draw(&pic_);
  // An inactive point does not erase first: the diagram redraws everything on a clean picture.
  EXPECT_EQ(pic_.Pixel(46, 50), clBlack);
  EXPECT_EQ(pic_.Pixel(50, 50), clGreen);
  // Erase covers the whole square even though the point is inactive now, and so removes the
  // outline left from its active time.
  p->Erase();
  EXPECT_EQ(NonWhite(pic_), 0);
  EXPECT_FALSE(p->GetActive());
}

TEST_F(PointDrawing, DragPreviewLeavesThePointUnchanged) {
  auto p = PointAt({50000, 50000});
  p->Draw(&pic_);
  // Cleared after the first drawing, so that a flag found set at the end could come only from the
  // preview.
  p->SetModified(false);
  HookLog log;
  log.Bind(*p);
  const TPointData before = p->GetData();

  // As with line vertices, the erase names the place last drawn: first the real position, later
  // the previewed one.
  p->EraseMoved({50000, 50000});
  p->DrawMoved({20000, 20000});
  EXPECT_EQ(pic_.Pixel(20, 20), clRed);
  EXPECT_EQ(pic_.Pixel(16, 20), clBlack);
  EXPECT_EQ(pic_.Pixel(50, 50), clWhite);
  p->EraseMoved({20000, 20000});
  EXPECT_EQ(NonWhite(pic_), 0);

  EXPECT_TRUE(SameBytes(p->GetData(), before));
  EXPECT_EQ(log.queries + log.changes, 0);
  EXPECT_FALSE(p->GetModified());
  // Building a point leaves no undo step, so the history must still be empty after the preview.
  EXPECT_FALSE(p->CanUndo());
}

// ---- Records

using PointRecord = ElemTest;

// The name is trimmed when the point is built, so the record already holds it without blanks.
// Bytes above 127 pass through unchanged. Like a marking line, a point loads inactive.
TEST_F(PointRecord, RoundTripKeepsNameKindAndBlock) {
  TDiagrPoint p("  Point \xC0 ", {12345, 67890}, cckStraight, "\xE0\xE1", true, false, "C:\\alloys\\p.bmp");
  TElemInternalData rec;
  p.GetInternalData(rec);
  EXPECT_EQ(rec.Kind, ekPoint);
  EXPECT_EQ(rec.Name.View(), "Point \xC0");
  TElemInternalData zero = test::EmptyRecord();
  // The line block of a point's record is written in its empty state.
  EXPECT_TRUE(SameBytes(rec.Line, zero.Line));
  EXPECT_TRUE(SameBytes(rec.Point, p.GetData()));

  TDiagrPoint back(rec);
  EXPECT_EQ(back.GetName(), "Point \xC0");
  EXPECT_FALSE(back.GetActive());
  EXPECT_FALSE(back.GetModified());
  EXPECT_TRUE(SameBytes(back.GetData(), p.GetData()));
  EXPECT_EQ(back.GetPosition(), (TPoint{12345, 67890}));
  EXPECT_EQ(back.GetMatterUnder(), "\xE0\xE1");
  EXPECT_EQ(back.GetCoolingCurve(), cckStraight);
  EXPECT_TRUE(back.GetTwoPhases());
  EXPECT_FALSE(back.GetSolidus());
  EXPECT_EQ(back.GetAlloyFile(), "C:\\alloys\\p.bmp");
}

TEST_F(PointRecord, LineBytesOfAPointRecordAreIgnored) {
  TElemInternalData rec = test::EmptyRecord();
  rec.Kind = ekPoint;
  rec.Point.Position = {5, 6};
  // Filled with junk to show that loading a point does not look at this block. The cast to void*
  // keeps compilers from warning about memset on a class type.
  std::memset(static_cast<void*>(&rec.Line), 0xEE, sizeof rec.Line);
  TDiagrPoint p(rec);
  EXPECT_EQ(p.GetPosition(), (TPoint{5, 6}));
  TElemInternalData out;
  p.GetInternalData(out);
  EXPECT_TRUE(SameBytes(out.Point, rec.Point));
  // The junk is not carried into the new record, in contrast to the spare bytes of the element's
  // own block.
  EXPECT_TRUE(SameBytes(out.Line, test::EmptyRecord().Line));
}

TEST_F(PointRecord, OtherKindsAreRefused) {
  for (int kind : {0, 2, 3, 255}) {
    TElemInternalData rec = test::EmptyRecord();
    rec.Kind = static_cast<std::uint8_t>(kind);
    // Two vertices would do for a line, so the refusal rests on the kind alone.
    rec.Line.VertexCount = 2;
    try {
      TDiagrPoint p(rec);
      // Unlike FAIL(), ADD_FAILURE() does not leave the test, so the remaining kinds are still
      // tried.
      ADD_FAILURE() << "kind " << kind << " accepted";
    } catch (const EInternalDataFailed& e) {
      EXPECT_STREQ(e.what(), "TDiagrPoint.CreateFromInternalData: internal data failure");
    }
  }
}

}  // namespace
}  // namespace eg
