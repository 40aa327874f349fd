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
#include "support/LanguageScope.h"

namespace eg::test {
namespace {

// Fetches a line by name for a fault to edit and makes it the active element first. The check is
// an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
TDiagrLine* Line(TDiagram& d, const char* name) {
  TDiagrLine* l = dynamic_cast<TDiagrLine*>(d.FindElement(name));
  EXPECT_NE(l, nullptr) << name;
  d.ActivateElement(l);
  return l;
}

// One fault and the findings it must cause. Expected is a set, so the order of findings does not
// matter and several findings of one kind on one element count once.
struct TCheckCase {
  const char* Name;
  std::function<void(TDiagram&)> Fault;  // applied to the straight eutectic
  // The findings expected, exactly: kind and element.
  std::set<std::pair<std::string, std::string>> Expected;
};

std::ostream& operator<<(std::ostream& os, const TCheckCase& c) { return os << c.Name; }

// Three users share this table: the parameterised check, FaultOf, which looks cases up by Name,
// and the search for untranslated text. The names also become gtest test names, so they must be
// unique and consist of letters, digits and underscores. Levels grow downwards: a larger y is a
// lower temperature.
const TCheckCase kCases[] = {
    {"sound_diagram", [](TDiagram&) {}, {}},
    {"lines_crossing_at_a_shared_vertex",
     [](TDiagram& d) {
       // Both lines have a vertex at (50000, 80000), so they may cross there without a finding.
       // The same two lines without that vertex are the case "lines_crossing_between_vertices".
       samples::AddPolyLine(d, {{20000, 65000}, {50000, 80000}, {80000, 95000}}, cckStraight, "A+B", true, false)
           ->SetName("c1");
       samples::AddPolyLine(d, {{20000, 95000}, {50000, 80000}, {80000, 65000}}, cckStraight, "A+B", true, false)
           ->SetName("c2");
     },
     {}},
    {"bend_on_the_abscissa_of_an_end",
     [](TDiagram& d) {
       // The bend shares abscissa 50000 with the line's right end, which makes the last segment
       // vertical.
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
       // The first two levels differ by 4000000000, more than a 32-bit int can hold. They also lie
       // far off the diagram, hence two findings on the one line.
       samples::AddPolyLine(d, {{0, 2000000000}, {1, -2000000000}, {100000, 90000}}, cckStraight, "A+B", true, false)
           ->SetName("wild");
     },
     {{"not-evaluable", "wild"}, {"outside-limits", "wild"}}},
    {"line_without_a_region_name",
     [](TDiagram& d) { Line(d, "eutectic")->SetMatterUnder(""); },
     {{"unnamed-region", "eutectic"}}},
    {"point_without_a_region_name",
     [](TDiagram& d) {
       // A name of blanks counts as empty. The two-phase flag is set here, yet a region without a
       // name gives no second finding about the flag.
       d.AddPoint("dot", {50000, 58750}, cckStraight, "  ", true, true, "");
     },
     {{"unnamed-region", "dot"}}},
    {"liquid_named_under_the_eutectic",
     [](TDiagram& d) {
       // Level 80000 is below the eutectic's 60000, so this line names a liquid underneath the
       // solid region "A+B".
       d.AddLine("wrongL", {20000, 80000}, {80000, 80000}, cckConcave, "L", false, false, "");
     },
     {{"liquid-below-solid", "wrongL"}}},
    // A line that fails in every column does not hide the other faults.
    {"liquid_named_under_the_eutectic_beside_a_broken_line",
     [](TDiagram& d) {
       d.AddLine("wrongL", {20000, 80000}, {80000, 80000}, cckConcave, "L", false, false, "");
       // The last two vertices share abscissa 100000, which breaks this line only; the finding on
       // "wrongL" must still appear.
       samples::AddPolyLine(d, {{0, 90000}, {100000, 92000}, {100000, 95000}}, cckStraight, "A+B", true, false)
           ->SetName("bent");
     },
     {{"liquid-below-solid", "wrongL"}, {"vertical-segment", "bent"}}},
    {"lines_leaving_a_gap_at_the_pure_metal",
     [](TDiagram& d) {
       // Both lines that started at the pure metal now start at 2000, so neither covers the
       // columns from 0 to 2000. The gap is reported on each of the two lines.
       Line(d, "liquidusA")->SetFirstVertex({2000, 21600});
       Line(d, "solidusA")->SetFirstVertex({2000, 21600});
     },
     {{"liquid-below-solid", "liquidusA"}, {"liquid-below-solid", "solidusA"}}},
    {"lines_crossing_between_vertices",
     [](TDiagram& d) {
       // The lines meet at (50000, 80000), where neither has a vertex. The finding goes to the
       // line added later and its sentence names the other one.
       d.AddLine("c1", {20000, 65000}, {80000, 95000}, cckStraight, "A+B", true, false, "");
       d.AddLine("c2", {20000, 95000}, {80000, 65000}, cckStraight, "A+B", true, false, "");
     },
     {{"crossing", "c2"}}},
    {"line_drawn_twice",
     [](TDiagram& d) {
       // Lies exactly on the line "eutectic". Only the added copy is reported, not the original.
       d.AddLine("eutectic2", {10000, 60000}, {90000, 60000}, cckStraight, "A+B", true, true, "");
     },
     {{"duplicate", "eutectic2"}}},
    {"name_given_twice",
     [](TDiagram& d) {
       // The capital letter and the trailing blank do not make this a different name from
       // "eutectic", and a point clashes with a line. The finding carries the name without the
       // blank.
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
       // The other end stays at level 60000, so the solidus now runs from 800 °C down to 780 °C.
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
       // Level 100500 is -10 °C, just past the lower edge. Marking lines are held to the limits
       // like the other elements.
       d.AddMarkLine("mark", {50000, 0}, {50000, 100500});
     },
     {{"outside-limits", "mark"}}},
};

// Runs the table's faults under a Russian locale. It also serves as the base of DiagramCheckText,
// which needs the same locale and picture.
class DiagramCheck : public AnalysisTest, public ::testing::WithParamInterface<TCheckCase> {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    // The default locale decides the decimal separator in the sentences. It belongs to the whole
    // process, so TearDown has to set it back or later tests would read decimal commas.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    AnalysisTest::TearDown();
  }
  TPicture picture_{377, 417};
};

// Builds the sound diagram, applies one fault, draws, checks, and compares the findings as a set.
// A finding too many fails the test just as a missing one does, so each fault must be free of side
// effects on other elements.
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
    // The two index checks are ASSERTs because GetElement uses the index right after them.
    ASSERT_GE(f.ElementIndex, 0);
    ASSERT_LT(f.ElementIndex, d.GetElementCount());
    EXPECT_EQ(d.GetElement(f.ElementIndex)->GetName(), f.ElementName);
    // A sentence a teacher reads: Russian, naming the element.
    EXPECT_TRUE(f.Text.contains(QChar(0x0430)) || f.Text.contains(QChar(0x0435))) << f.Text.toStdString();
    // Names are Windows-1251 bytes and the sentence is Unicode, so the name is converted before
    // the search. The closing quotation mark is left out of the pattern.
    EXPECT_TRUE(f.Text.contains(QStringLiteral("«") + FromWin1251(TrimBlanks(f.ElementName)))) << f.Text.toStdString();
    // The English exception text "the curve cannot be evaluated" is meant for the log and must not
    // leak into a teacher's sentence.
    EXPECT_FALSE(f.Text.contains(QLatin1String("evaluated"))) << f.Text.toStdString();
  }
  EXPECT_EQ(found, GetParam().Expected);
}

// Each test is named after its case, so a failure names the fault instead of a number.
INSTANTIATE_TEST_SUITE_P(Faults, DiagramCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Takes the locale and the picture from DiagramCheck but is used with TEST_F, so GetParam() has no
// value in these tests.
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
  // Stops here unless there is exactly one finding; the lines below index it and dereference its
  // Range.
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
  // Concentrations are stored in thousandths of a percent: 61900 gives 61,9. With an empty
  // substance name the text ends at the percent sign, without a trailing blank.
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
    // Column 25000 lies inside the range from 0 to 50000 where the bent line cannot be computed,
    // so the query has to throw. FAIL is reached only if it returns.
    d.GetRegionInfo({25000, 50000}, text, level, two);
    FAIL() << "no exception";
  } catch (const EInterpolationError& e) {
    // The exception carries two descriptions: what() stays English, while the element, the
    // abscissa, the kind of fault and the formatted concentration let the caller compose a
    // sentence for the user.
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
  // Reports each unwanted finding with its text instead of stopping at a count, so one run shows
  // all of them.
  for (const TDiagramFinding& f : CheckDiagram(*d)) ADD_FAILURE() << f.Kind << ": " << f.Text.toStdString();
}

// Lets the text cases reuse the faults of kCases by name; renaming a case there means renaming it
// in kTextCases too.
std::function<void(TDiagram&)> FaultOf(const char* name) {
  for (const TCheckCase& c : kCases)
    if (std::string(c.Name) == name) return c.Fault;
  ADD_FAILURE() << "no case " << name;
  return [](TDiagram&) {};
}

// One sentence of each kind, as a teacher reads it in either language: every placeholder
// filled, in the order each language needs, numbers with the language's decimal separator.
struct TFindingTextCase {
  const char* Name;
  std::function<void(TDiagram&)> Fault;
  const char* Kind;  // the first finding of this kind is read
  // Both sentences are compared whole, as UTF-8, so any change of wording in the checker or its
  // translation has to be repeated here.
  const char* Russian;
  const char* English;
  // Cases that give no step use the checker's own default and follow it when it changes.
  int GridStep = TDiagramCheckOptions{}.GridStep;
};

std::ostream& operator<<(std::ostream& os, const TFindingTextCase& c) { return os << c.Name; }

// FaultOf reads kCases while this table is being initialised, so kCases must stay above it in the
// file. To check the numbers in the sentences: percent is x / 1000 and degrees are 2000 - y / 50.
// The point "deep" at (50000, 120000) thus reads 50 % B and 2000 - 2400 = -400 °C.
const TFindingTextCase kTextCases[] = {
    {"shared_abscissa", FaultOf("bend_on_the_abscissa_of_an_end"), "vertical-segment",
     "Линия «liquidusA» не может быть вычислена при концентрациях от 0 % B до 50 % B: у двух её вершин одна "
     "абсцисса (50 % B). Ученики увидят там сообщение об ошибке.",
     "Line “liquidusA” cannot be computed at concentrations from 0 % B to 50 % B: two of its vertices have the "
     "same abscissa (50 % B). Students will see an error message there."},
    {"vertical_line", FaultOf("vertical_line"), "vertical-segment",
     "Линия «wall» вертикальна (30 % B): программа находит её уровень только при этой концентрации, области под "
     "ней нет.",
     "Line “wall” is vertical (30 % B): the program finds its level only at this concentration, and there is no "
     "region below it."},
    {"not_evaluable", FaultOf("terms_beyond_the_arithmetic"), "not-evaluable",
     "Линия «wild» не может быть вычислена при концентрациях от 0,1 % B до 99,9 % B: её вершины лежат слишком "
     "далеко за пределами диаграммы.",
     "Line “wild” cannot be computed at concentrations from 0.1 % B to 99.9 % B: its vertices lie too far outside "
     "the diagram."},
    {"unnamed_region_of_a_line", FaultOf("line_without_a_region_name"), "unnamed-region",
     "Область под линией «eutectic» не названа: поле «Вещество под линией» пусто, ученики увидят пустое название.",
     "The region below the line “eutectic” has no name: the field “Phase below the line” is empty, and students "
     "will see an empty name."},
    {"unnamed_region_of_a_point", FaultOf("point_without_a_region_name"), "unnamed-region",
     "Область под точкой «dot» не названа: поле «Вещество под точкой» пусто, ученики увидят пустое название.",
     "The region below the point “dot” has no name: the field “Phase below the point” is empty, and students will "
     "see an empty name."},
    {"liquid_below_solid", FaultOf("liquid_named_under_the_eutectic"), "liquid-below-solid",
     "Под линией «wrongL» область названа «L», хотя выше проходит линия «eutectic» с областью «A+B»: ученики "
     "увидят жидкость в твёрдой области при концентрациях от 20 % B до 80 % B.",
     "Below the line “wrongL” the region is named “L”, although the line “eutectic” with the region “A+B” runs "
     "above it: students will see a liquid in a solid region at concentrations from 20 % B to 80 % B."},
    // A probe grid so coarse that one column alone meets the liquid: one concentration.
    {"liquid_below_solid_in_one_column",
     [](TDiagram& d) {
       // With a step of 50000, column 50000 is the only probe between the line's ends at 40000 and
       // 60000. The range shrinks to one value, and the sentence must say "at a concentration of"
       // instead of "from ... to".
       d.AddLine("wrongL", {40000, 80000}, {60000, 80000}, cckConcave, "L", false, false, "");
     },
     "liquid-below-solid",
     "Под линией «wrongL» область названа «L», хотя выше проходит линия «liquidusA» с областью «L+A»: ученики "
     "увидят жидкость в твёрдой области при концентрации 50 % B.",
     "Below the line “wrongL” the region is named “L”, although the line “liquidusA” with the region “L+A” runs "
     "above it: students will see a liquid in a solid region at a concentration of 50 % B.",
     50000},
    {"open_left_end", FaultOf("lines_leaving_a_gap_at_the_pure_metal"), "liquid-below-solid",
     "За левым концом линии «liquidusA» (2 % B, 1568 °C) область «L+A» ничем не закрыта: ученики увидят там "
     "жидкость «L». Доведите линию до соседней или поставьте точку.",
     "Beyond the left end of the line “liquidusA” (2 % B, 1568 °C) nothing closes the region “L+A”: students will "
     "see the liquid “L” there. Extend the line to the next one or add a point."},
    {"open_right_end",
     [](TDiagram& d) {
       // Mirror of the gap at the left end: the columns from 98000 to 100000 lose both lines.
       // Level 31200 reads 2000 - 624 = 1376 °C. Only the sentence for "liquidusB" is compared, as
       // the first finding of its kind.
       Line(d, "liquidusB")->SetLastVertex({98000, 31200});
       Line(d, "solidusB")->SetLastVertex({98000, 31200});
     },
     "liquid-below-solid",
     "За правым концом линии «liquidusB» (98 % B, 1376 °C) область «L+B» ничем не закрыта: ученики увидят там "
     "жидкость «L». Доведите линию до соседней или поставьте точку.",
     "Beyond the right end of the line “liquidusB” (98 % B, 1376 °C) nothing closes the region “L+B”: students will "
     "see the liquid “L” there. Extend the line to the next one or add a point."},
    {"crossing", FaultOf("lines_crossing_between_vertices"), "crossing",
     "Линии «c2» и «c1» пересекаются при концентрации около 50 % B не в общей вершине: за точкой пересечения "
     "области под ними меняются местами.",
     "Lines “c2” and “c1” cross at a concentration of about 50 % B, not at a shared vertex: beyond the crossing "
     "point the regions below them change places."},
    {"same_place", FaultOf("line_drawn_twice"), "duplicate",
     "Линия «eutectic2» повторяет линию «eutectic»: они лежат в одном и том же месте, лишнюю удалите.",
     "Line “eutectic2” repeats the line “eutectic”: they lie in exactly the same place, so delete the extra one."},
    {"same_name", FaultOf("name_given_twice"), "duplicate",
     "Точка «Eutectic» названа так же, как линия «eutectic»: по имени их не различить.",
     "Point “Eutectic” has the same name as the line “eutectic”: they cannot be told apart by name."},
    {"two_phases_flag_off", FaultOf("two_phases_named_flag_off"), "two-phase-flag",
     "Область «A+B» под линией «eutectic» — смесь двух фаз, но флажок «Две фазы под линией» снят: состав по "
     "правилу отрезков не будет показан.",
     "The region “A+B” below the line “eutectic” is a mixture of two phases, but the check box “Two phases below "
     "the line” is cleared: the phase composition by the lever rule will not be shown."},
    {"one_phase_flag_on", FaultOf("one_phase_named_flag_on"), "two-phase-flag",
     "Под линией «solidusA» отмечен флажок «Две фазы под линией», но в названии области «A» одна фаза.",
     "For the line “solidusA” the check box “Two phases below the line” is selected, but the region name “A” names "
     "only one phase."},
    {"sloping_solidus", FaultOf("sloping_solidus"), "solidus-not-horizontal",
     "Линия «eutectic» отмечена флажком «Линия солидус», но не горизонтальна (от 780 °C до 800 °C): площадка на "
     "кривой охлаждения будет на неверной температуре.",
     "Line “eutectic” has the check box “Solidus line” selected but is not horizontal (from 780 °C to 800 °C): the "
     "plateau on the cooling curve will be at the wrong temperature."},
    {"point_outside", FaultOf("point_below_the_lower_limit"), "outside-limits",
     "Точка «deep» лежит за пределами диаграммы (50 % B, -400 °C).",
     "Point “deep” lies outside the diagram (50 % B, -400 °C)."},
    {"vertex_of_a_line_outside", FaultOf("vertex_left_of_the_diagram"), "outside-limits",
     "Вершина 1 линии «long» лежит за пределами диаграммы (-5 % B, 200 °C).",
     "Vertex 1 of the line “long” lies outside the diagram (-5 % B, 200 °C)."},
    {"vertex_of_a_marking_line_outside", FaultOf("marking_line_off_the_diagram"), "outside-limits",
     "Вершина 2 линии разметки «mark» лежит за пределами диаграммы (50 % B, -10 °C).",
     "Vertex 2 of the marking line “mark” lies outside the diagram (50 % B, -10 °C)."},
    {"element_without_a_name",
     [](TDiagram& d) {
       // With an empty name the sentence must switch to "without a name" and not show empty
       // quotation marks.
       d.AddLine("", {30000, 70000}, {30000, 90000}, cckStraight, "A+B", true, false, "");
     },
     "vertical-segment",
     "Линия без имени вертикальна (30 % B): программа находит её уровень только при этой концентрации, области "
     "под ней нет.",
     "Line without a name is vertical (30 % B): the program finds its level only at this concentration, and there "
     "is no region below it."},
    // A name is data: what looks like a placeholder in it stays as typed.
    {"name_like_a_placeholder",
     [](TDiagram& d) {
       // In a chain of QString::arg calls a "%2" brought in by the name would be replaced by the
       // next argument. The expected sentences keep it and still have the concentration in its own
       // place.
       d.AddLine("%2", {30000, 70000}, {30000, 90000}, cckStraight, "A+B", true, false, "");
     },
     "vertical-segment",
     "Линия «%2» вертикальна (30 % B): программа находит её уровень только при этой концентрации, области под ней "
     "нет.",
     "Line “%2” is vertical (30 % B): the program finds its level only at this concentration, and there is no "
     "region below it."},
};

// Repeats the locale set-up of DiagramCheck without deriving from it, because that fixture is
// already tied to TCheckCase parameters and DiagramCheckSentence needs TFindingTextCase.
class DiagramCheckLanguage : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    AnalysisTest::TearDown();
  }

  // The text of the first finding of kind, or a note that there is none.
  QString TextOf(const TFindingTextCase& c) {
    // Each call builds its own diagram, so reading a case in the second language does not apply
    // the fault twice.
    TDiagram d("check");
    BuildStraightEutectic(d);
    c.Fault(d);
    d.Draw(&picture_);
    TDiagramCheckOptions options;
    options.GridStep = c.GridStep;
    for (const TDiagramFinding& f : CheckDiagram(d, options))
      if (f.Kind == c.Kind) return f.Text;
    // Returned as text, the missing finding shows up in the caller's comparison together with the
    // kind that was sought.
    return QStringLiteral("no finding of kind ") + QString::fromUtf8(c.Kind);
  }

  TPicture picture_{377, 417};
};

// Adds the parameter to the language fixture; the plain TEST_F tests below use that fixture
// without one.
class DiagramCheckSentence : public DiagramCheckLanguage, public ::testing::WithParamInterface<TFindingTextCase> {};

TEST_P(DiagramCheckSentence, ReadsInBothLanguages) {
  const TFindingTextCase& c = GetParam();
  EXPECT_EQ(TextOf(c).toStdString(), c.Russian);
  // The Russian sentence is read before this switch, which lasts until the end of the test. TextOf
  // must run the check again afterwards, since a finding holds its finished sentence and would
  // stay Russian.
  TLanguageScope english(ELanguage::English);
  EXPECT_EQ(TextOf(c).toStdString(), c.English);
}

INSTANTIATE_TEST_SUITE_P(Findings, DiagramCheckSentence, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every fault of the table, on a diagram whose data is Latin: any Cyrillic left in English is
// an untranslated text.
TEST_F(DiagramCheckLanguage, NoRussianIsLeftInEnglish) {
  // The switch comes before the loop because the sentences are composed during CheckDiagram.
  TLanguageScope english(ELanguage::English);
  for (const TCheckCase& c : kCases) {
    TDiagram d("check");
    BuildStraightEutectic(d);
    c.Fault(d);
    d.Draw(&picture_);
    for (const TDiagramFinding& f : CheckDiagram(d)) {
      EXPECT_FALSE(HasCyrillic(f.Text)) << c.Name << ": " << f.Text.toStdString();
    }
  }
}

// A concentration takes the language's decimal separator; the substance is data.
TEST_F(DiagramCheckLanguage, ConcentrationsTakeTheLanguagesDecimalSeparator) {
  // Needs neither elements nor a drawing: the text depends on the substance's name, the axis and
  // the language.
  TDiagram d("check");
  d.SetRightSubstance("\xD1\xE2\xE8\xED\xE5\xF6");  // Свинец
  EXPECT_EQ(ConcentrationText(d, 61900), QStringLiteral("61,9 % Свинец"));
  // From here only the separator may change, 61,9 to 61.9; the substance keeps its Russian name
  // because it is the user's data.
  TLanguageScope english(ELanguage::English);
  EXPECT_EQ(ConcentrationText(d, 61900), QStringLiteral("61.9 % Свинец"));
}

}  // namespace
}  // namespace eg::test
