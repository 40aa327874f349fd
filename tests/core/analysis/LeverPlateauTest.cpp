// The cooling curve's time axis by the lever rule: off, every segment takes the same width as
// always; on, a plateau takes its share of half the width and the other segments the rest by
// their temperature drop.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AnalysisFixture.h"
#include "bench/SampleDiagrams.h"
#include "model/Diagram.h"
#include "model/DiagramAnalysis.h"
#include "settings/IniKeys.h"

namespace eg::test {
namespace {

using samples::AddPolyLine;

class LeverPlateauTest : public AnalysisTest {
 protected:
  static void SetLeverRule(TDiagram& d, int stored) {
    TIniSectionGuard guard;
    SetIniSection(QLatin1String(ini::CCPlateausByLeverRule.Section));
    ASSERT_TRUE(WriteIniInteger(QLatin1String(ini::CCPlateausByLeverRule.Key), stored));
    d.ReadSettings();
  }

  // Width in pixels of segment i.
  static int Width(const TCoolingCurveScan& scan, std::size_t i) { return scan.V[i].X - scan.V[i + 1].X; }
};

TEST_F(LeverPlateauTest, OffKeepsTheEqualWidthsOfEverySegment) {
  auto d = samples::MakeTypicalDiagram();
  EXPECT_FALSE(d->GetPlateausByLeverRule());
  for (const int x : {0, 3000, 6000, 25000, 40000, 60000, 100000}) {
    const TCoolingCurveScan before = ScanCoolingCurve(*d, x, 201, 417);
    SetLeverRule(*d, 0);
    const TCoolingCurveScan off = ScanCoolingCurve(*d, x, 201, 417);
    EXPECT_EQ(off.V, before.V) << x;
    const auto n = static_cast<int>(off.Kinds.size());
    const int step = static_cast<int>(std::nearbyint(201.0 / n));
    for (int k = 0; k <= n; ++k) EXPECT_EQ(off.V[k].X, 201 - k * step) << x << ", vertex " << k;
    SetLeverRule(*d, 1);
    EXPECT_TRUE(d->GetPlateausByLeverRule());
    const TCoolingCurveScan on = ScanCoolingCurve(*d, x, 201, 417);
    // Only the time axis changes.
    EXPECT_EQ(on.Kinds, off.Kinds) << x;
    EXPECT_EQ(on.Texts, off.Texts) << x;
    for (std::size_t k = 0; k < on.V.size(); ++k) EXPECT_EQ(on.V[k].Y, off.V[k].Y) << x << ", vertex " << k;
    SetLeverRule(*d, 0);
  }
}

TEST_F(LeverPlateauTest, APlateauTakesItsShareOfHalfTheWidth) {
  auto d = samples::MakeTypicalDiagram();
  SetLeverRule(*d, 1);
  // x 25000: the plateau at level 60000, above it L+A from x 5999 (A) to 39999 (L).
  const TCoolingCurveScan scan = ScanCoolingCurve(*d, 25000, 201, 417);
  ASSERT_EQ(scan.Kinds, (std::vector<TCoolingCurveKind>{cckStraight, cckHorizontal, cckConvex, cckConcave}));
  const double share = 19001.0 / 34000.0;
  EXPECT_DOUBLE_EQ(PlateauShare(*d, {25000, 59999}), share);
  EXPECT_EQ(scan.V.front(), (TPoint{201, 417}));
  EXPECT_EQ(scan.V.back().X, 0);
  EXPECT_NEAR(Width(scan, 1), share * 100.5, 1.0);
  // The rest by the drop in levels: 100000 - 60000, 59999 - 41250, 41250 - 0.
  const double rest = 201 - share * 100.5;
  EXPECT_NEAR(Width(scan, 0), rest * 40000 / 99999, 1.0);
  EXPECT_NEAR(Width(scan, 2), rest * 18749 / 99999, 1.0);
  EXPECT_NEAR(Width(scan, 3), rest * 41250 / 99999, 1.0);
}

TEST_F(LeverPlateauTest, ACurveWithoutPlateauIsTimedByTheDropAlone) {
  auto d = samples::MakeTypicalDiagram();
  SetLeverRule(*d, 1);
  // x 3000: solvus, the solid solution A, then L+A and the liquid; no plateau.
  const TCoolingCurveScan scan = ScanCoolingCurve(*d, 3000, 350, 417);
  ASSERT_EQ(std::count(scan.Kinds.begin(), scan.Kinds.end(), cckHorizontal), 0);
  ASSERT_EQ(scan.Kinds.size(), 4u);
  EXPECT_EQ(scan.V.front(), (TPoint{350, 417}));
  EXPECT_EQ(scan.V.back().X, 0);
  for (std::size_t i = 0; i < scan.Kinds.size(); ++i) {
    // The pixel rows round the levels: the drop on the picture within a row of the drop.
    const double drop = (scan.V[i].Y - scan.V[i + 1].Y) * 350.0 / 417;
    EXPECT_NEAR(Width(scan, i), drop, 350.0 / 417 + 1) << "segment " << i;
  }
}

TEST_F(LeverPlateauTest, AnEmptyDiagramIsOneSegmentOverTheWidth) {
  TDiagram d("");
  SetLeverRule(d, 1);
  const TCoolingCurveScan scan = ScanCoolingCurve(d, 50000, 201, 417);
  EXPECT_EQ(scan.V, (std::vector<TPoint>{{201, 417}, {0, 0}}));
}

TEST_F(LeverPlateauTest, PlateausTogetherTakeAtMostHalfTheWidth) {
  // Two plateaus, each under a single-phase region: both transform the whole alloy.
  TDiagram d("Two plateaus");
  AddPolyLine(d, {{0, 70000}, {100000, 70000}}, cckStraight, "B", false, true);
  AddPolyLine(d, {{0, 30000}, {100000, 30000}}, cckConcave, "A", false, true);
  SetLeverRule(d, 1);
  const TCoolingCurveScan scan = ScanCoolingCurve(d, 50000, 400, 417);
  ASSERT_EQ(scan.Kinds,
            (std::vector<TCoolingCurveKind>{cckStraight, cckHorizontal, cckConcave, cckHorizontal, cckConcave}));
  EXPECT_EQ(Width(scan, 1), 100);
  EXPECT_EQ(Width(scan, 3), 100);
  EXPECT_EQ(scan.V.back().X, 0);
}

TEST_F(LeverPlateauTest, AStoredValueBeyondOneTurnsItOn) {
  auto d = samples::MakeTypicalDiagram();
  SetLeverRule(*d, 7);
  EXPECT_TRUE(d->GetPlateausByLeverRule());
  SetLeverRule(*d, -3);
  EXPECT_FALSE(d->GetPlateausByLeverRule());
}

struct TShareCase {
  const char* name;
  TPoint p;  // the plateau's upper level at the alloy
  double share;
  const char* composition;  // the same walk's ends
};
void PrintTo(const TShareCase& c, std::ostream* os) { *os << c.name; }

class PlateauShares : public LeverPlateauTest, public ::testing::WithParamInterface<TShareCase> {};

TEST_P(PlateauShares, ShareOfTheLiquidAbove) {
  auto d = samples::MakeTypicalDiagram();
  // Under a two-phase line over the whole width: a region that never closes.
  AddPolyLine(*d, {{0, 99000}, {100000, 99000}}, cckStraight, "A+B", true, false);
  EXPECT_NEAR(PlateauShare(*d, GetParam().p), GetParam().share, 1e-12);
  AnsiString composition;
  d->GetPhaseComposition(GetParam().p, composition);
  EXPECT_EQ(composition, GetParam().composition);
}

INSTANTIATE_TEST_SUITE_P(Analysis, PlateauShares,
                         ::testing::Values(
                             // L+A: the liquid on the right, from 5999 (A) to 39999 (L).
                             TShareCase{"LiquidOnTheRight", {25000, 59999}, 19001.0 / 34000.0, "44% A / 56% L"},
                             // L+B: the liquid on the left, from 40001 (L) to 90001 (B).
                             TShareCase{"LiquidOnTheLeft", {60000, 59999}, 30001.0 / 50000.0, "60% L / 40% B"},
                             TShareCase{"EndOfTheEutecticLine", {6000, 59999}, 1.0 / 34000.0, "100% A / 0% L"},
                             TShareCase{"LiquidAbove", {40000, 58000}, 1.0, "100% L"},
                             TShareCase{"SolidSolutionAbove", {1000, 50000}, 1.0, "100% A"},
                             // A+B between the solvus lines: no liquid to take the share of.
                             TShareCase{"TwoSolidPhases", {50000, 70000}, 1.0, "49% A / 51% B"},
                             TShareCase{"RegionNotClosed", {50000, 99500}, 1.0, "???"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eg::test
