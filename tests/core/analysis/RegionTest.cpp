#include <memory>

#include "AnalysisFixture.h"
#include "bench/LiteralComposition.h"
#include "bench/SampleDiagrams.h"
#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"

namespace eg::test {
namespace {

using samples::AddPolyLine;

// Horizontal lines over the whole width at 20000 ("L+A"), 37000 ("M"), 38750 ("PL"),
// 60000 (solidus "A+B") and two at 80000 ("T1" before "T2"); a point whose level at
// x 39751..40249 is 38750, the same as "PL"; a solidus point below "A+B".
std::unique_ptr<TDiagram> RegionDiagram(bool pointFirst) {
  auto d = std::make_unique<TDiagram>("Regions");
  auto point = [&] { d->AddPoint("p", {40000, 37500}, cckConvex, "P", false, false, ""); };
  if (pointFirst) point();
  AddPolyLine(*d, {{0, 20000}, {100000, 20000}}, cckConvex, "L+A", true, false);
  AddPolyLine(*d, {{0, 37000}, {100000, 37000}}, cckConcave, "M", false, false);
  AddPolyLine(*d, {{0, 38750}, {100000, 38750}}, cckStraight, "PL", true, false);
  AddPolyLine(*d, {{0, 60000}, {100000, 60000}}, cckStraight, "A+B", true, true);
  AddPolyLine(*d, {{0, 80000}, {100000, 80000}}, cckConcave, "T1", false, false);
  AddPolyLine(*d, {{0, 80000}, {100000, 80000}}, cckStraight, "T2", true, false);
  d->AddMarkLine("m", {0, 90000}, {100000, 90000});
  if (!pointFirst) point();
  // A solidus point whose level at x 69751..70249 is 68750.
  d->AddPoint("q", {70000, 67500}, cckConvex, "Q", false, true, "");
  return d;
}

struct RegionCase {
  const char* name;
  TPoint p;
  TCoolingCurveKind kind;
  const char* text;
  int level;
  bool twoPhase;
};

class RegionRules : public AnalysisTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(RegionRules, KindTextLevelAndPhases) {
  const RegionCase& c = GetParam();
  for (bool pointFirst : {false, true}) {
    SCOPED_TRACE(pointFirst ? "point first" : "point last");
    auto d = RegionDiagram(pointFirst);
    AnsiString text = "stale";
    int level = 12345;
    bool two = !c.twoPhase;
    EXPECT_EQ(d->GetRegionInfo(c.p, text, level, two), c.kind);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(two, c.twoPhase);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Analysis, RegionRules,
    ::testing::Values(RegionCase{"AboveEverything", {40000, 10000}, cckConcave, "L", -1, false},
                      RegionCase{"UnderTheTopLine", {20000, 30000}, cckConvex, "L+A", 20000, true},
                      RegionCase{"BelowTheSolidus", {20000, 70000}, cckStraight, "A+B", 60000, true},
                      // At the solidus level: the plateau, the phase above it, the arrow, the phase below.
                      RegionCase{"OnTheSolidusLevel", {20000, 60000}, cckHorizontal, "PL  ->  A+B", 59999, true},
                      // At a non-solidus line the query moves just above it.
                      RegionCase{"OnALineLevel", {20000, 38750}, cckConcave, "M", 37000, false},
                      // Point and line share the level: the point wins in either order, and the search goes
                      // on above the point (past "M" at 37000) instead of just above the line.
                      RegionCase{"PointOverLine", {40000, 38750}, cckConvex, "L+A", 20000, true},
                      // At a solidus point: the plateau, with the phase above the point's own height.
                      RegionCase{"OnASolidusPoint", {70000, 68750}, cckHorizontal, "A+B  ->  Q", 66250, true},
                      RegionCase{"JustOutsideThePointBand", {40250, 39000}, cckStraight, "PL", 38750, true},
                      // Two lines at the same level: the earlier one; the marking line below is no boundary.
                      RegionCase{"TieGoesToTheEarlier", {40000, 95000}, cckConcave, "T1", 80000, false},
                      RegionCase{"BeyondTheRightEdge", {100001, 50000}, cckConcave, "L", -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisTest, ElementAtLevelPrefersAPointWhateverTheOrder) {
  for (bool pointFirst : {false, true}) {
    auto d = RegionDiagram(pointFirst);
    int level = 0;
    TDiagrElem* e = d->ElementAtLevel({40000, 38750}, level);
    ASSERT_NE(dynamic_cast<TDiagrPoint*>(e), nullptr);
    EXPECT_EQ(level, 38750 - 2500);
    // Outside the band only the line is at that level.
    e = d->ElementAtLevel({50000, 38750}, level);
    ASSERT_NE(dynamic_cast<TDiagrLine*>(e), nullptr);
    EXPECT_EQ(e->YAtX(50000), 38750);
    EXPECT_EQ(level, 38749);
  }
}

TEST_F(AnalysisTest, ElementAtLevelAmongLinesTakesTheLastInListOrder) {
  auto d = RegionDiagram(false);
  int level = 0;
  TDiagrElem* e = d->ElementAtLevel({40000, 80000}, level);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(static_cast<TDiagrLine*>(e)->GetMatterUnder(), "T2");
  EXPECT_EQ(level, 79999);
  EXPECT_EQ(d->ElementAtLevel({40000, 80001}, level), nullptr);
}

TEST_F(AnalysisTest, PointAndLineAtTheSameLevelAboveTieToTheEarlier) {
  for (bool pointFirst : {false, true}) {
    auto d = RegionDiagram(pointFirst);
    AnsiString text;
    int level;
    bool two;
    d->GetRegionInfo({40200, 39000}, text, level, two);
    EXPECT_EQ(text, pointFirst ? "P" : "PL");
    EXPECT_EQ(level, 38750);
  }
}

TEST_F(AnalysisTest, ElementAboveTiesAndLevels) {
  auto d = RegionDiagram(false);
  int level = 0;
  TDiagrElem* e = d->ElementAbove({40000, 80000}, level);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(static_cast<TDiagrLine*>(e)->GetMatterUnder(), "T1");
  EXPECT_EQ(level, 80000);
  EXPECT_EQ(d->ElementAbove({40000, 19999}, level), nullptr);
  EXPECT_EQ(level, -1);
  EXPECT_EQ(d->PhaseNameAbove({40000, 19999}), "L");
  EXPECT_EQ(d->PhaseNameAbove({40000, 20000}), "L+A");
}

TEST_F(AnalysisTest, EmptyDiagramIsLiquidEverywhere) {
  TDiagram d("");
  AnsiString text;
  int level = 7;
  bool two = true;
  EXPECT_EQ(d.GetRegionInfo({50000, 50000}, text, level, two), cckConcave);
  EXPECT_EQ(text, "L");
  EXPECT_EQ(level, -1);
  EXPECT_FALSE(two);
  d.GetPhaseComposition({50000, 50000}, text);
  EXPECT_EQ(text, "100% L");
}

// ---- Composition

struct CompositionCase {
  const char* name;
  // Edge lines at level 5000: left part (x 0..50000) and right part (50001..100000).
  const char* leftEdge;
  const char* rightEdge;
  int spanFrom, spanTo;  // the two-phase line at level 10000
  TPoint probe;
  const char* expected;
};

class Composition : public AnalysisTest, public ::testing::WithParamInterface<CompositionCase> {};

TEST_P(Composition, LeverRuleText) {
  const CompositionCase& c = GetParam();
  TDiagram d("Lever");
  if (*c.leftEdge) AddPolyLine(d, {{0, 5000}, {50000, 5000}}, cckConcave, c.leftEdge, false, false);
  if (*c.rightEdge) AddPolyLine(d, {{50001, 5000}, {100000, 5000}}, cckConcave, c.rightEdge, false, false);
  AddPolyLine(d, {{c.spanFrom, 10000}, {c.spanTo, 10000}}, cckConvex, "A+B", true, false);
  AnsiString text;
  d.GetPhaseComposition(c.probe, text);
  EXPECT_EQ(text, c.expected);
  EXPECT_EQ(reference::LiteralPhaseComposition(d, c.probe), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Analysis, Composition,
    ::testing::Values(
        // Two-phase from 30001 to 79999: the first single-phase units are 30000 and 80000.
        CompositionCase{"LeverRule", "A", "B", 30001, 79999, {40000, 50000}, "80% A / 20% B"},
        CompositionCase{"EqualNamesGetNumbers", "L", "L", 30001, 79999, {40000, 50000}, "80% L1 / 20% L2"},
        // Names that differ in letter case alone are different phases.
        CompositionCase{"NamesDifferingInCase", "a", "A", 30001, 79999, {40000, 50000}, "80% a / 20% A"},
        CompositionCase{"LiquidOnBothSides", "", "", 30001, 79999, {40000, 50000}, "80% L1 / 20% L2"},
        // Halves go to the even neighbour: 12.5 -> 12.
        CompositionCase{"HalfRoundsToEven", "A", "B", 30001, 37999, {37000, 50000}, "12% A1 / 88% A2"},
        CompositionCase{"OpenAtTheRightEdge", "A", "B", 30001, 100000, {40000, 50000}, "???"},
        CompositionCase{"OpenAtTheLeftEdge", "A", "B", 0, 79999, {40000, 50000}, "???"},
        CompositionCase{"SinglePhase", "A", "B", 30001, 79999, {20000, 50000}, "100% A"},
        CompositionCase{"Liquid", "A", "B", 30001, 79999, {20000, 4000}, "100% L"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisTest, CompositionOnASolidusLevelSearchesAlongIt) {
  auto d = samples::MakeTypicalDiagram();
  // The eutectic solidus at 60000 is exactly horizontal at multiples of 5 units only; the
  // walk along its level meets the plateau, the regions above and below it by turns.
  for (int x : {10000, 25000, 40000, 60000}) {
    AnsiString text;
    d->GetPhaseComposition({x, 60000}, text);
    EXPECT_EQ(text, reference::LiteralPhaseComposition(*d, {x, 60000})) << x;
  }
  AnsiString text;
  int level;
  bool two = false;
  EXPECT_EQ(d->GetRegionInfo({25000, 60000}, text, level, two), cckHorizontal);
  EXPECT_EQ(text, "L+A  ->  A+B");
  EXPECT_TRUE(two);
}

TEST_F(AnalysisTest, CompositionOfTheSampleProbes) {
  auto typical = samples::MakeTypicalDiagram();
  AnsiString text;
  typical->GetPhaseComposition(samples::TypicalProbe, text);
  EXPECT_EQ(text, reference::LiteralPhaseComposition(*typical, samples::TypicalProbe));
  EXPECT_NE(text.find("% A / "), std::string::npos) << text;

  auto stress = samples::MakeStressDiagram();
  stress->GetPhaseComposition(samples::StressProbe, text);
  EXPECT_EQ(text, reference::LiteralPhaseComposition(*stress, samples::StressProbe));
  EXPECT_EQ(text, "50% A / 50% B");
}

}  // namespace
}  // namespace eg::test
