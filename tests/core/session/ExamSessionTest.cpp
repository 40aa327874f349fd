// The exam without its window: starting, judging drops, the counts, the mark and the verdict.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionFixture.h"
#include "session/ExamSession.h"
#include "support/LanguageScope.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace eg::test {
namespace {

class ExamSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    std::vector<AnsiString> names;
    diagram->GetPhaseNames(names);
    ASSERT_TRUE(exam.Start(names));
  }

  int RegionOf(const char* name) const { return exam.FindRegion(name); }

  // The curve kind the diagram gives at p, and one it does not.
  int RightKind(TPoint p) const {
    AnsiString text;
    int level = 0;
    bool two = false;
    return static_cast<int>(diagram->GetRegionInfo(p, text, level, two));
  }
  int WrongKind(TPoint p) const { return (RightKind(p) + 1) % 4; }

  TExamSession exam;
};

TEST_F(ExamSessionTest, StartTakesThePhaseNamesAsRegions) {
  ASSERT_EQ(exam.RegionCount(), 5);
  const char* expected[] = {"A", "A+B", "B", "L+A", "L+B"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(exam.Region(i).PhaseName, QString::fromLatin1(expected[i - 1])) << i;
    EXPECT_EQ(exam.Region(i).CurveMark, emNone);
    EXPECT_EQ(exam.Region(i).PhaseMark, emNone);
  }
  EXPECT_EQ(RegionOf("L"), 0);  // the liquid is no exam region
  EXPECT_EQ(RegionOf("  L+A "), 4);
}

TEST(ExamSessionStart, NeedsTwoNamesAndKeepsTenAtMost) {
  TExamSession exam;
  EXPECT_FALSE(exam.Start({}));
  EXPECT_FALSE(exam.Start({"A"}));
  EXPECT_EQ(exam.RegionCount(), 0);

  std::vector<AnsiString> many;
  for (int i = 0; i < 12; ++i) many.push_back(" P" + std::to_string(i) + " ");
  ASSERT_TRUE(exam.Start(many));
  EXPECT_EQ(exam.RegionCount(), TExamSession::MaxRegions);
  EXPECT_EQ(exam.Region(1).PhaseName, QStringLiteral("P0"));
  EXPECT_EQ(exam.Region(10).PhaseName, QStringLiteral("P9"));

  // A refused start leaves the running exam alone.
  EXPECT_FALSE(exam.Start({"A"}));
  EXPECT_EQ(exam.RegionCount(), TExamSession::MaxRegions);
}

TEST(ExamSessionStart, TheLastRegionOfANameWins) {
  TExamSession exam;
  ASSERT_TRUE(exam.Start({"A", "B", "A"}));
  EXPECT_EQ(exam.FindRegion("A"), 3);
  EXPECT_EQ(exam.FindRegion("B"), 2);
}

// One drop of a sequence: a curve (right or wrong kind) or a phase name at a point.
struct TDropStep {
  bool Curve;
  bool RightKind;     // curves: the diagram's own kind at the point, or another
  const char* Phase;  // phase names
  TPoint At;
  bool ExpectRight;
  const char* ExpectRegion;  // nullptr: counted for no region
};

struct TDropCase {
  const char* Name;
  std::vector<TDropStep> Steps;
  TExamCounts Expected;
  TExamMark CurveMarkOfLA;
  TExamMark PhaseMarkOfLA;
};

class ExamDrops : public ExamSessionTest, public ::testing::WithParamInterface<TDropCase> {};

TEST_P(ExamDrops, AreJudgedAndCounted) {
  const TDropCase& c = GetParam();
  for (const TDropStep& s : c.Steps) {
    const TExamDrop drop = s.Curve ? exam.DropCurve(*diagram, s.At, s.RightKind ? RightKind(s.At) : WrongKind(s.At))
                                   : exam.DropPhase(*diagram, s.At, QString::fromLatin1(s.Phase));
    EXPECT_EQ(drop.Right, s.ExpectRight);
    EXPECT_EQ(drop.Region, s.ExpectRegion ? RegionOf(s.ExpectRegion) : 0);
    EXPECT_FALSE(drop.AllFilled);
  }
  const TExamCounts n = exam.Counts();
  EXPECT_EQ(n.Regions, 5);
  EXPECT_EQ(n.CurvesGiven, c.Expected.CurvesGiven);
  EXPECT_EQ(n.CurvesRight, c.Expected.CurvesRight);
  EXPECT_EQ(n.PhasesGiven, c.Expected.PhasesGiven);
  EXPECT_EQ(n.PhasesRight, c.Expected.PhasesRight);
  EXPECT_EQ(exam.Region(RegionOf("L+A")).CurveMark, c.CurveMarkOfLA);
  EXPECT_EQ(exam.Region(RegionOf("L+A")).PhaseMark, c.PhaseMarkOfLA);
}

INSTANTIATE_TEST_SUITE_P(
    Exam, ExamDrops,
    ::testing::Values(
        TDropCase{"RightCurve", {{true, true, "", InLA, true, "L+A"}}, {5, 1, 1, 0, 0}, emRight, emNone},
        TDropCase{"WrongCurve", {{true, false, "", InLA, false, "L+A"}}, {5, 1, 0, 0, 0}, emWrong, emNone},
        TDropCase{"RightPhase", {{false, false, "L+A", InLA, true, "L+A"}}, {5, 0, 0, 1, 1}, emNone, emRight},
        TDropCase{"PhaseWithBlanksIsTrimmed",
                  {{false, false, " L+A  ", InLA, true, "L+A"}},
                  {5, 0, 0, 1, 1},
                  emNone,
                  emRight},
        TDropCase{"WrongPhase", {{false, false, "A+B", InLA, false, "L+A"}}, {5, 0, 0, 1, 0}, emNone, emWrong},
        // A phase name on the region of its name: right, and counted there, not for L+A.
        TDropCase{"PhaseOnItsOwnRegion", {{false, false, "A+B", InAB, true, "A+B"}}, {5, 0, 0, 1, 1}, emNone, emNone},
        // In the liquid the mark still says right or wrong, but no region counts it.
        TDropCase{"OutsideAnyRegion",
                  {{true, true, "", InLiquid, true, nullptr},
                   {true, false, "", InLiquid, false, nullptr},
                   {false, false, "L", InLiquid, true, nullptr},
                   {false, false, "A", InLiquid, false, nullptr}},
                  {5, 0, 0, 0, 0},
                  emNone,
                  emNone},
        // A region already filled: a wrong drop spoils it for good, a right one does not mend it.
        TDropCase{"RightThenWrong",
                  {{true, true, "", InLA, true, "L+A"}, {true, false, "", InLA, false, "L+A"}},
                  {5, 1, 0, 0, 0},
                  emWrong,
                  emNone},
        TDropCase{"WrongThenRight",
                  {{false, false, "B", InLA, false, "L+A"}, {false, false, "L+A", InLA, true, "L+A"}},
                  {5, 0, 0, 1, 0},
                  emNone,
                  emWrong},
        TDropCase{"RightTwiceCountsOnce",
                  {{true, true, "", InLA, true, "L+A"}, {true, true, "", InLA, true, "L+A"}},
                  {5, 1, 1, 0, 0},
                  emRight,
                  emNone}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ExamSessionTest, FillingEveryRegionEndsWithFullMarks) {
  const TPoint regions[] = {InA, InAB, InB, InLA, InLB};
  const char* names[] = {"A", "A+B", "B", "L+A", "L+B"};
  EXPECT_TRUE(exam.GivenUp());
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(exam.DropCurve(*diagram, regions[i], RightKind(regions[i])).AllFilled) << names[i];
    const TExamDrop last = exam.DropPhase(*diagram, regions[i], QString::fromLatin1(names[i]));
    EXPECT_TRUE(last.Right) << names[i];
    EXPECT_EQ(last.AllFilled, i == 4) << names[i];
    EXPECT_EQ(exam.GivenUp(), i < 4) << names[i];
  }
  EXPECT_TRUE(exam.AllRegionsFilled());
  EXPECT_FLOAT_EQ(exam.Mark(), 5.0f);
}

TEST_F(ExamSessionTest, TheMarkIsFiveTimesTheShareOfRightDrops) {
  EXPECT_EQ(exam.Mark(), 0.0f);  // nothing judged yet
  exam.DropCurve(*diagram, InLA, RightKind(InLA));
  exam.DropCurve(*diagram, InLB, RightKind(InLB));
  exam.DropCurve(*diagram, InAB, RightKind(InAB));
  exam.DropPhase(*diagram, InA, QStringLiteral("B"));
  EXPECT_FLOAT_EQ(exam.Mark(), 3.75f);
  EXPECT_TRUE(exam.GivenUp());
}

TEST_F(ExamSessionTest, GivingUpAndTheFinalTexts) {
  EXPECT_EQ(TExamSession::GiveUpText(),
            QStringLiteral("Вы отказались от экзамена. Попробуйте повторить материал и начать экзамен снова."));
  EXPECT_EQ(TExamSession::FinalText(5.0f),
            QStringLiteral("Экзамен окончен. Ваш результат:  %1.  Вы можете переходить к изучению более сложных "
                           "диаграмм.")
                .arg(TExamSession::MarkText(5.0f)));
  EXPECT_EQ(TExamSession::MarkText(3.75f), QLocale::system().toString(3.75, 'f', 2));
}

struct TVerdictCase {
  float Mark;
  const char* Text;
  bool BackToTeaching;
};

TEST(ExamVerdict, ThresholdsInSinglePrecision) {
  const char* const again = "Вам нужна дополнительная подготовка.";
  const char* const repeat = "Желательно повторить материал.";
  const char* const almost = "После повторения пройденного можете переходить к изучению более сложных диаграмм.";
  const char* const next = "Вы можете переходить к изучению более сложных диаграмм.";
  const TVerdictCase cases[] = {
      {0.0f, again, true},     {2.5f, again, true},     {2.509f, again, true},  {2.51f, repeat, false},
      {3.5f, repeat, false},   {3.509f, repeat, false}, {3.51f, almost, false}, {4.5f, almost, false},
      {4.509f, almost, false}, {4.51f, next, false},    {5.0f, next, false},
  };
  for (const TVerdictCase& c : cases) {
    const TExamVerdict v = TExamSession::Verdict(c.Mark);
    EXPECT_EQ(v.Text, QString::fromUtf8(c.Text)) << c.Mark;
    EXPECT_EQ(v.BackToTeaching, c.BackToTeaching) << c.Mark;
  }
  // The mark of 19 right drops of 38 is 2.5 exactly, of 251 of 500 it is 2.51 as held.
  EXPECT_EQ(TExamSession::Verdict(static_cast<float>(5.0 * 251 / 500)).Text, QString::fromUtf8(repeat));
}

// What the student is told, in either language: the verdict for a mark, the mark itself and
// the final message. The kept (recorded) texts are Russian whatever is shown.
TEST(ExamVerdict, TextsInEitherLanguage) {
  const struct {
    const char* Name;
    ELanguage Language;
    float Mark;
    const char* Verdict;
    const char* Final;  // %1: the mark's text
  } cases[] = {
      {"russian low", ELanguage::Russian, 1.0f, "Вам нужна дополнительная подготовка.",
       "Экзамен окончен. Ваш результат:  %1.  Вам нужна дополнительная подготовка."},
      {"english low", ELanguage::English, 1.0f, "You need more preparation.",
       "The exam is over. Your result:  %1.  You need more preparation."},
      {"english fair", ELanguage::English, 3.0f, "You should revise the material.",
       "The exam is over. Your result:  %1.  You should revise the material."},
      {"english good", ELanguage::English, 4.0f,
       "After revising the material covered, you can move on to more complex diagrams.",
       "The exam is over. Your result:  %1.  After revising the material covered, you can move on to more "
       "complex diagrams."},
      {"english excellent", ELanguage::English, 4.75f, "You can move on to more complex diagrams.",
       "The exam is over. Your result:  %1.  You can move on to more complex diagrams."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString russian = TExamSession::Verdict(c.Mark).Text;
    const TLanguageScope language(c.Language);
    const QString mark = TExamSession::MarkText(c.Mark);
    EXPECT_EQ(TExamSession::Verdict(c.Mark).Text, QString::fromUtf8(c.Verdict));
    EXPECT_EQ(TExamSession::FinalText(c.Mark), QString::fromUtf8(c.Final).arg(mark));
    if (c.Language == ELanguage::English)
      EXPECT_EQ(mark, QString::number(static_cast<double>(c.Mark), 'f', 2));  // a point, whatever the system
    else
      EXPECT_EQ(mark, QLocale::system().toString(static_cast<double>(c.Mark), 'f', 2));
    // A record keeps the Russian verdict; shown again it is in the language of the moment.
    const QString recorded = TExamSession::RecordedVerdict(c.Mark);
    EXPECT_EQ(recorded, russian);
    EXPECT_EQ(TExamSession::ShownRecordedText(recorded), QString::fromUtf8(c.Verdict));
  }
}

TEST(ExamVerdict, GivingUpInEnglishIsKeptInRussian) {
  const QString russian = TExamSession::GiveUpText();
  const TLanguageScope english(ELanguage::English);
  EXPECT_EQ(TExamSession::GiveUpText(),
            QStringLiteral("You gave up the exam. Please revise the material and start the exam again."));
  EXPECT_EQ(TExamSession::RecordedGiveUpText(), russian);
  EXPECT_EQ(TExamSession::ShownRecordedText(russian), TExamSession::GiveUpText());
  // A text of no verdict (an older program's, a hand edit) is shown as it is.
  EXPECT_EQ(TExamSession::ShownRecordedText(QStringLiteral("Молодец")), QStringLiteral("Молодец"));
}

}  // namespace
}  // namespace eg::test
