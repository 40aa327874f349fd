// The diagram checker on small hand-made diagrams: each fault of a teacher's diagram is found
// on the element it concerns, and a sound diagram gives nothing.

#include <QLocale>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AnalysisFixture.h"
#include "StraightEutectic.h"
#include "bench/SampleDiagrams.h"
#include "canvas/Picture.h"
#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "model/DiagramCheck.h"

namespace eg::test {
namespace {

TDiagrLine* Line(TDiagram& d, const char* name) {
  TDiagrLine* l = dynamic_cast<TDiagrLine*>(d.FindElement(name));
  EXPECT_NE(l, nullptr) << name;
  d.ActivateElement(l);
  return l;
}

struct TCheckCase {
  const char* Name;
  std::function<void(TDiagram&)> Fault;  // applied to the straight eutectic
  // The findings expected, exactly: kind and element.
  std::set<std::pair<std::string, std::string>> Expected;
};

std::ostream& operator<<(std::ostream& os, const TCheckCase& c) { return os << c.Name; }

const TCheckCase kCases[] = {
    {"sound_diagram", [](TDiagram&) {}, {}},
    {"lines_crossing_at_a_shared_vertex",
     [](TDiagram& d) {
       samples::AddPolyLine(d, {{20000, 65000}, {50000, 80000}, {80000, 95000}}, cckStraight, "A+B", true, false)
           ->SetName("c1");
       samples::AddPolyLine(d, {{20000, 95000}, {50000, 80000}, {80000, 65000}}, cckStraight, "A+B", true, false)
           ->SetName("c2");
     },
     {}},
    {"bend_on_the_abscissa_of_an_end",
     [](TDiagram& d) {
       Line(d, "liquidusA")->AddBend({50000, 50000});
     },
     {{"vertical-segment", "liquidusA"}}},
    {"vertical_line",
     [](TDiagram& d) {
       d.AddLine("wall", {30000, 70000}, {30000, 90000}, cckStraight, "A+B", true, false, "");
     },
     {{"vertical-segment", "wall"}}},
    {"terms_beyond_the_arithmetic",
     [](TDiagram& d) {
       samples::AddPolyLine(d, {{0, 2000000000}, {1, -2000000000}, {100000, 90000}}, cckStraight, "A+B", true, false)
           ->SetName("wild");
     },
     {{"not-evaluable", "wild"}, {"outside-limits", "wild"}}},
    {"line_without_a_region_name",
     [](TDiagram& d) { Line(d, "eutectic")->SetMatterUnder(""); },
     {{"unnamed-region", "eutectic"}}},
    {"point_without_a_region_name",
     [](TDiagram& d) {
       d.AddPoint("dot", {50000, 58750}, cckStraight, "  ", true, true, "");
     },
     {{"unnamed-region", "dot"}}},
    {"liquid_named_under_the_eutectic",
     [](TDiagram& d) {
       d.AddLine("wrongL", {20000, 80000}, {80000, 80000}, cckConcave, "L", false, false, "");
     },
     {{"liquid-below-solid", "wrongL"}}},
    // A line that fails in every column does not hide the other faults.
    {"liquid_named_under_the_eutectic_beside_a_broken_line",
     [](TDiagram& d) {
       d.AddLine("wrongL", {20000, 80000}, {80000, 80000}, cckConcave, "L", false, false, "");
       samples::AddPolyLine(d, {{0, 90000}, {100000, 92000}, {100000, 95000}}, cckStraight, "A+B", true, false)
           ->SetName("bent");
     },
     {{"liquid-below-solid", "wrongL"}, {"vertical-segment", "bent"}}},
    {"lines_leaving_a_gap_at_the_pure_metal",
     [](TDiagram& d) {
       Line(d, "liquidusA")->SetFirstVertex({2000, 21600});
       Line(d, "solidusA")->SetFirstVertex({2000, 21600});
     },
     {{"liquid-below-solid", "liquidusA"}, {"liquid-below-solid", "solidusA"}}},
    {"lines_crossing_between_vertices",
     [](TDiagram& d) {
       d.AddLine("c1", {20000, 65000}, {80000, 95000}, cckStraight, "A+B", true, false, "");
       d.AddLine("c2", {20000, 95000}, {80000, 65000}, cckStraight, "A+B", true, false, "");
     },
     {{"crossing", "c2"}}},
    {"line_drawn_twice",
     [](TDiagram& d) {
       d.AddLine("eutectic2", {10000, 60000}, {90000, 60000}, cckStraight, "A+B", true, true, "");
     },
     {{"duplicate", "eutectic2"}}},
    {"name_given_twice",
     [](TDiagram& d) {
       d.AddPoint("Eutectic ", {50000, 58750}, cckStraight, "A+B", true, true, "");
     },
     {{"duplicate", "Eutectic"}}},
    {"two_phases_named_flag_off",
     [](TDiagram& d) { Line(d, "eutectic")->SetTwoPhases(false); },
     {{"two-phase-flag", "eutectic"}}},
    {"one_phase_named_flag_on",
     [](TDiagram& d) { Line(d, "solidusA")->SetTwoPhases(true); },
     {{"two-phase-flag", "solidusA"}}},
    {"point_flag_disagrees",
     [](TDiagram& d) {
       d.AddPoint("dot", {50000, 58750}, cckStraight, "A+B", false, true, "");
     },
     {{"two-phase-flag", "dot"}}},
    {"sloping_solidus",
     [](TDiagram& d) {
       Line(d, "eutectic")->SetLastVertex({90000, 61000});
     },
     {{"solidus-not-horizontal", "eutectic"}}},
    {"point_below_the_lower_limit",
     [](TDiagram& d) {
       d.AddPoint("deep", {50000, 120000}, cckStraight, "A+B", true, false, "");
     },
     {{"outside-limits", "deep"}}},
    {"vertex_left_of_the_diagram",
     [](TDiagram& d) {
       d.AddLine("long", {-5000, 90000}, {20000, 90000}, cckStraight, "A+B", true, false, "");
     },
     {{"outside-limits", "long"}}},
    {"marking_line_off_the_diagram",
     [](TDiagram& d) {
       d.AddMarkLine("mark", {50000, 0}, {50000, 100500});
     },
     {{"outside-limits", "mark"}}},
};

class DiagramCheck : public AnalysisTest, public ::testing::WithParamInterface<TCheckCase> {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    AnalysisTest::TearDown();
  }
  TPicture picture_{377, 417};
};

TEST_P(DiagramCheck, FindsTheFaultOnItsElement) {
  TDiagram d("check");
  BuildStraightEutectic(d);
  GetParam().Fault(d);
  // As the window has it: drawn, so that the elements measure on a picture.
  d.Draw(&picture_);
  const std::vector<TDiagramFinding> findings = CheckDiagram(d);
  std::set<std::pair<std::string, std::string>> found;
  for (const TDiagramFinding& f : findings) {
    found.insert({f.Kind, f.ElementName});
    ASSERT_GE(f.ElementIndex, 0);
    ASSERT_LT(f.ElementIndex, d.GetElementCount());
    EXPECT_EQ(d.GetElement(f.ElementIndex)->GetName(), f.ElementName);
    // A sentence a teacher reads: Russian, naming the element.
    EXPECT_TRUE(f.Text.contains(QChar(0x0430)) || f.Text.contains(QChar(0x0435))) << f.Text.toStdString();
    EXPECT_TRUE(f.Text.contains(QStringLiteral("«") + FromWin1251(TrimBlanks(f.ElementName)))) << f.Text.toStdString();
    EXPECT_FALSE(f.Text.contains(QLatin1String("evaluated"))) << f.Text.toStdString();
  }
  EXPECT_EQ(found, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, DiagramCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class DiagramCheckText : public DiagramCheck {};

// The concentrations of a sentence are the user's: percent of the right-hand substance, to
// the axis's decimals, with the locale's decimal comma.
TEST_F(DiagramCheckText, NamesTheRangeInUserUnits) {
  TDiagram d("check");
  BuildStraightEutectic(d);
  d.SetRightSubstance("Sn");
  Line(d, "liquidusA")->AddBend({50000, 50000});
  d.Draw(&picture_);
  const std::vector<TDiagramFinding> findings = CheckDiagram(d);
  ASSERT_EQ(findings.size(), 1u);
  ASSERT_TRUE(findings[0].Range);
  EXPECT_EQ(findings[0].Range->first, 0);
  // The shared abscissa itself belongs to the sloping segment, which fails there too.
  EXPECT_EQ(findings[0].Range->second, 50000);
  EXPECT_TRUE(
      findings[0].Text.startsWith(QStringLiteral("Линия «liquidusA» не может быть вычислена при "
                                                 "концентрациях от 0 % Sn до 50 % Sn: у двух её вершин "
                                                 "одна абсцисса (50 % Sn).")))
      << findings[0].Text.toStdString();
  EXPECT_EQ(ConcentrationText(d, 61900), QStringLiteral("61,9 % Sn"));
  d.SetRightSubstance("");
  EXPECT_EQ(ConcentrationText(d, 61900), QStringLiteral("61,9 %"));
}

// The region query names the line it could not evaluate, and where, for the general error
// report; the English text stays for the log.
TEST_F(DiagramCheckText, TheRegionQueryNamesTheLineItCannotEvaluate) {
  TDiagram d("check");
  BuildStraightEutectic(d);
  d.SetRightSubstance("Sn");
  Line(d, "liquidusA")->AddBend({50000, 50000});
  d.Draw(&picture_);
  AnsiString text;
  int level;
  bool two;
  try {
    d.GetRegionInfo({25000, 50000}, text, level, two);
    FAIL() << "no exception";
  } catch (const EInterpolationError& e) {
    EXPECT_STREQ(e.what(), "TDiagrMarkLine.YAtX: the curve cannot be evaluated");
    ASSERT_TRUE(e.HasElement());
    EXPECT_EQ(e.ElementName(), "liquidusA");
    EXPECT_EQ(e.X(), 25000);
    EXPECT_EQ(e.Fault(), EInterpolationError::ifSharedAbscissa);
    EXPECT_EQ(e.Concentration(), QStringLiteral("25 % Sn"));
  }
}

// The typical diagram of the benchmarks is built as a teacher would: nothing to find.
TEST_F(DiagramCheckText, TheBenchmarksTypicalDiagramIsSound) {
  auto d = samples::MakeTypicalDiagram();
  d->Draw(&picture_);
  for (const TDiagramFinding& f : CheckDiagram(*d)) ADD_FAILURE() << f.Kind << ": " << f.Text.toStdString();
}

}  // namespace
}  // namespace eg::test
