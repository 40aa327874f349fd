// The tie line behind the lever rule: its ends on a diagram of straight lines, where they are
// known to the unit (EquivalenceTest checks them against the literal walk on random diagrams).

#include <QLocale>
#include <string>

#include "AnalysisFixture.h"
#include "StraightEutectic.h"
#include "bench/SampleDiagrams.h"
#include "model/Diagram.h"
#include "session/TeachingProbe.h"

namespace eg::test {
namespace {

using samples::AddPolyLine;

struct TTieCase {
  const char* name;
  TPoint probe;
  const char* text;
  int left, right;  // the ends' abscissae; both on the probe's level
  const char* leftPhase;
  const char* rightPhase;
};

class StraightTieLines : public AnalysisTest, public ::testing::WithParamInterface<TTieCase> {};

TEST_P(StraightTieLines, EndsAreTheFirstSinglePhaseUnits) {
  const TTieCase& c = GetParam();
  TDiagram d("Straight");
  BuildStraightEutectic(d);
  TPhaseComposition result;
  d.GetPhaseComposition(c.probe, result);
  EXPECT_EQ(result.Text, c.text);
  ASSERT_TRUE(result.TieLine.has_value());
  EXPECT_EQ(result.TieLine->Left, (TPoint{c.left, c.probe.Y}));
  EXPECT_EQ(result.TieLine->Right, (TPoint{c.right, c.probe.Y}));
  EXPECT_EQ(result.TieLine->LeftPhase, c.leftPhase);
  EXPECT_EQ(result.TieLine->RightPhase, c.rightPhase);

  // Each end is single-phase and the unit next to it, towards the probe, two-phase.
  auto twoPhaseAt = [&](int x) {
    AnsiString text;
    int level = 0;
    bool two = false;
    d.GetRegionInfo({x, c.probe.Y}, text, level, two);
    return two;
  };
  EXPECT_FALSE(twoPhaseAt(c.left));
  EXPECT_TRUE(twoPhaseAt(c.left + 1));
  EXPECT_FALSE(twoPhaseAt(c.right));
  EXPECT_TRUE(twoPhaseAt(c.right - 1));
}

INSTANTIATE_TEST_SUITE_P(Analysis, StraightTieLines,
                         ::testing::Values(
                             // A point on a line belongs to the region above it. At level 50000 the solidus of A
                             // passes x 7500, so 7499 is the first unit of A; the liquidus of A passes 37500, the
                             // first unit of the liquid: 17500 / 30001 is 58 %.
                             TTieCase{"LiquidAndA", {20000, 50000}, "58% A / 42% L", 7499, 37500, "A", "L"},
                             // At 45000 the liquidus of B passes 75000, and 75001 too: its two terms there,
                             // 29998.8 and 15000.6, round to 29999 and 15001 one by one. The solidus of B passes
                             // 95000, so B begins at 95001: 10001 / 20000 is 50 %.
                             TTieCase{"LiquidAndB", {85000, 45000}, "50% L / 50% B", 75001, 95001, "L", "B"},
                             // Under the eutectic the solidus lines name the columns 10000 and 90000.
                             TTieCase{"Eutectic", {30000, 80000}, "75% A / 25% B", 10000, 90000, "A", "B"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The compositions the teaching page writes for those ends, and none for one phase.
TEST_F(AnalysisTest, PhaseCompositionsOfTheStraightEutectic) {
  TDiagram d("Straight");
  BuildStraightEutectic(d);
  // A picture of 1000 units a pixel: pixel x is 1000 x units, row y is level 1000 y; the
  // ends 7499 and 37500 fall on the pixels 7 and 38 (37.5 rounds to even).
  const TPicture picture(100, 100);
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  const struct {
    TPoint pixel;
    const char* phases;
    int left, right;  // pixels
  } cases[] = {{{20, 50}, "A: 7,5 % B   L: 37,5 % B", 7, 38},
               {{85, 45}, "L: 75,0 % B   B: 95,0 % B", 75, 95},
               {{30, 80}, "A: 10,0 % B   B: 90,0 % B", 10, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    const TProbeComposition comp = TTeachingProbe::Composition(d, picture, c.pixel, russian);
    EXPECT_EQ(comp.PhasesText, QString::fromLatin1(c.phases));
    EXPECT_EQ(comp.TieLineLeft, (TPoint{c.left, c.pixel.Y}));
    EXPECT_EQ(comp.TieLineRight, (TPoint{c.right, c.pixel.Y}));
  }
  for (const TPoint single : {TPoint{2, 50}, TPoint{98, 50}, TPoint{50, 10}}) {
    const TProbeComposition comp = TTeachingProbe::Composition(d, picture, single, russian);
    EXPECT_TRUE(comp.Text.startsWith(QStringLiteral("100% "))) << comp.Text.toStdString();
    EXPECT_TRUE(comp.PhasesText.isEmpty());
    EXPECT_FALSE(comp.TieLineLeft.has_value());
    EXPECT_FALSE(comp.TieLineRight.has_value());
  }
}

// Equal phases at both ends are numbered as in the text; a region open at an edge has no
// ends to give, as it has no fractions.
TEST_F(AnalysisTest, TieLineNamesAndOpenRegions) {
  struct {
    const char* name;
    const char* leftEdge;
    const char* rightEdge;
    int spanFrom, spanTo;
    const char* text;
    const char* leftPhase;  // nullptr: no tie line
    const char* rightPhase;
  } const cases[] = {
      {"different", "A", "B", 30001, 79999, "80% A / 20% B", "A", "B"},
      {"equal", "L", "L", 30001, 79999, "80% L1 / 20% L2", "L1", "L2"},
      {"open right", "A", "B", 30001, 100000, "???", nullptr, nullptr},
      {"open left", "A", "B", 0, 79999, "???", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDiagram d("Lever");
    AddPolyLine(d, {{0, 5000}, {50000, 5000}}, cckConcave, c.leftEdge, false, false);
    AddPolyLine(d, {{50001, 5000}, {100000, 5000}}, cckConcave, c.rightEdge, false, false);
    AddPolyLine(d, {{c.spanFrom, 10000}, {c.spanTo, 10000}}, cckConvex, "A+B", true, false);
    TPhaseComposition result;
    d.GetPhaseComposition({40000, 50000}, result);
    EXPECT_EQ(result.Text, c.text);
    ASSERT_EQ(result.TieLine.has_value(), c.leftPhase != nullptr);
    if (!c.leftPhase) continue;
    EXPECT_EQ(result.TieLine->Left, (TPoint{30000, 50000}));
    EXPECT_EQ(result.TieLine->Right, (TPoint{80000, 50000}));
    EXPECT_EQ(result.TieLine->LeftPhase, c.leftPhase);
    EXPECT_EQ(result.TieLine->RightPhase, c.rightPhase);
  }
}

}  // namespace
}  // namespace eg::test
