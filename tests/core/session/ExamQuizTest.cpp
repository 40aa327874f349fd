// The questions about alloys without their window: the seed, the points chosen, the judging of
// the shares at the tolerance's edges and the mark of whole answer sets.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "session/ExamQuiz.h"

// GoogleTest finds this through the argument's type, so it must stand in the global namespace with
// QString; inside eg::test it would be missed and failures wouldn't show the text readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace eg::test {
namespace {

const QDate Day{2026, 12, 25};

TEST(ExamQuizSeed, IsFnv1aOfTheNameAndTheDate) {
  // The same on every platform: a value worked out by hand from the UTF-8 bytes.
  EXPECT_EQ(TExamQuiz::Seed(QStringLiteral("Иванов Пётр"), Day), 343016759u);
  // Spaces around the name don't count, so a carelessly typed name still leads to the same
  // questions.
  EXPECT_EQ(TExamQuiz::Seed(QStringLiteral("  Иванов Пётр "), Day), 343016759u);
  // The letters ё and е stay different: they have different UTF-8 bytes and so give another seed.
  EXPECT_NE(TExamQuiz::Seed(QStringLiteral("Иванов Петр"), Day), 343016759u);
  EXPECT_NE(TExamQuiz::Seed(QStringLiteral("Иванов Пётр"), Day.addDays(1)), 343016759u);
}

class ExamQuizTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Start needs these names and refuses a list that is too short.
    diagram->GetPhaseNames(names);
  }

  // EXPECT is used because ASSERT can't stand in a function that returns a value. A failed Start
  // therefore doesn't end the test, and callers check QuestionCount or Finished before relying on
  // questions.
  TExamQuiz Started(const QString& student, QDate date, int perRegion = 2, int tolerance = 3) const {
    TExamQuiz quiz;
    EXPECT_TRUE(quiz.Start(*diagram, picture, names, TExamQuiz::Seed(student, date), perRegion, tolerance));
    return quiz;
  }

  // Keeps the order of the questions, so comparing two results also compares the sequence in which
  // they are asked.
  static std::vector<TPoint> Points(const TExamQuiz& quiz) {
    std::vector<TPoint> points;
    for (const TQuizQuestion& q : quiz.Questions()) points.push_back(q.At);
    return points;
  }

  std::vector<AnsiString> names;
};

TEST_F(ExamQuizTest, TheSameNameAndDateGiveTheSameQuestions) {
  const TExamQuiz first = Started(QStringLiteral("Иванов"), Day);
  const TExamQuiz again = Started(QStringLiteral("Иванов"), Day);
  // Five regions with two questions each.
  ASSERT_EQ(first.QuestionCount(), 10);
  EXPECT_EQ(Points(first), Points(again));
  EXPECT_NE(Points(first), Points(Started(QStringLiteral("Петров"), Day)));
  EXPECT_NE(Points(first), Points(Started(QStringLiteral("Иванов"), Day.addDays(1))));
}

TEST_F(ExamQuizTest, EveryRegionIsAskedAtPointsAwayFromTheLines) {
  // The empty name is included because it too must give a full quiz.
  for (const char* student : {"Иванов", "Петров", "Сидорова", ""}) {
    SCOPED_TRACE(student);
    const TExamQuiz quiz = Started(QString::fromUtf8(student), Day, 1);
    ASSERT_EQ(quiz.QuestionCount(), 5);
    std::set<int> regions;
    for (const TQuizQuestion& q : quiz.Questions()) {
      regions.insert(q.Region);
      AnsiString text;
      int level = 0;
      bool two = false;
      // The call also fills level and two, which aren't checked here.
      const int kind = static_cast<int>(diagram->GetRegionInfo(q.At, text, level, two));
      EXPECT_EQ(FromWin1251(text), q.RegionName);
      EXPECT_EQ(quiz.Exam().FindRegion(text), q.Region);
      EXPECT_EQ(kind, q.CurveKind);
      const TPoint p = Pixel(q.At);
      // Checks the 5 by 5 pixels around the point: none may hit an element, and each must lie in
      // the same region, so a slightly inexact reading of the position doesn't change the answer.
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const TPoint n{p.X + dx, p.Y + dy};
          EXPECT_EQ(diagram->ElementAtPixel(n), nullptr) << n.X << "," << n.Y;
          AnsiString around;
          diagram->GetRegionInfo(PixelToDiagram(picture, n), around, level, two);
          EXPECT_EQ(around, text) << n.X << "," << n.Y;
        }
      // The shares are the composition the teaching page shows.
      EXPECT_EQ(q.SharesAsked, q.RegionName.contains(QLatin1Char('+'))) << q.RegionName.toStdString();
      if (q.SharesAsked) {
        TPhaseComposition c;
        diagram->GetPhaseComposition(q.At, c);
        // The text is rebuilt from the question's fields: shares 40 and 60 of phases A and B would
        // read "40% A / 60% B".
        EXPECT_EQ(QString::fromStdString(c.Text),
                  QStringLiteral("%1% %2 / %3% %4").arg(q.Share1).arg(q.Phase1).arg(q.Share2).arg(q.Phase2));
        EXPECT_EQ(q.Share1 + q.Share2, 100);
      }
    }
    // With one question per region, five questions covering five numbers means that no region is
    // repeated.
    EXPECT_EQ(regions, (std::set<int>{1, 2, 3, 4, 5}));
  }
}

// The tolerance is inclusive on both sides: with 3 and a share of 40, answers from 37 to 43 are
// right, 36 and 44 are wrong.
struct TToleranceCase {
  const char* Name;
  int Tolerance;
  int Delta;  // answer minus the program's share
  bool Right;
};

class ExamQuizTolerance : public ExamQuizTest, public ::testing::WithParamInterface<TToleranceCase> {};

TEST_P(ExamQuizTolerance, JudgesTheShareAtTheEdges) {
  const TToleranceCase& c = GetParam();
  EXPECT_EQ(TExamQuiz::ShareRight(40 + c.Delta, 40, c.Tolerance), c.Right);

  // And so the quiz judges both shares of a two-phase question.
  TExamQuiz quiz = Started(QStringLiteral("Иванов"), Day, 2, c.Tolerance);
  while (!quiz.Finished() && !quiz.Question(quiz.Current()).SharesAsked) quiz.Answer({});
  // The loop passes over single-phase questions with empty answers; this stops the test if no
  // two-phase question was left to judge.
  ASSERT_FALSE(quiz.Finished());
  // Question and index are taken before Answer, which moves Current on and records the verdicts
  // read below.
  const TQuizQuestion asked = quiz.Question(quiz.Current());
  const int index = quiz.Current();
  // The shares are shifted in opposite directions, so they still add up to 100 and both miss by
  // the same amount.
  quiz.Answer(TQuizAnswer{asked.CurveKind, asked.RegionName, asked.Share1 + c.Delta, asked.Share2 - c.Delta});
  EXPECT_EQ(quiz.Question(index).Share1Right, c.Right);
  EXPECT_EQ(quiz.Question(index).Share2Right, c.Right);
  EXPECT_TRUE(quiz.Question(index).CurveRight);
  EXPECT_TRUE(quiz.Question(index).PhaseRight);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ExamQuizTolerance,
    ::testing::Values(TToleranceCase{"Exact", 3, 0, true}, TToleranceCase{"AtPlus", 3, 3, true},
                      TToleranceCase{"AtMinus", 3, -3, true}, TToleranceCase{"BeyondPlus", 3, 4, false},
                      TToleranceCase{"BeyondMinus", 3, -4, false}, TToleranceCase{"ZeroExact", 0, 0, true},
                      TToleranceCase{"ZeroOff", 0, 1, false}, TToleranceCase{"WideAtEdge", 10, -10, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Which sub-answers of every question are right; the fixture's five regions, one alloy each,
// ask 2 single-phase questions (curve, phases) and 3 two-phase ones (and two shares): 16.
struct TAnswerSet {
  const char* Name;
  bool Curve;
  bool Phases;
  bool Shares;
  bool All;  // every question answered
  // Five times the right sub-answers over 16. Wrong shares lose 2 in each of 3 questions, leaving
  // 10 of 16, or 3.125; phases alone give 5 of 16, or 1.5625.
  float Mark;
  bool BackToTeaching;
};

class ExamQuizMark : public ExamQuizTest, public ::testing::WithParamInterface<TAnswerSet> {};

TEST_P(ExamQuizMark, CountsEverySubAnswerIntoTheExamsMark) {
  const TAnswerSet& s = GetParam();
  TExamQuiz quiz = Started(QStringLiteral("Иванов"), Day, 1);
  ASSERT_EQ(quiz.QuestionCount(), 5);
  // A set that isn't answered in full stops after two of the five questions; only GivenUp is
  // checked for it.
  const int stop = s.All ? quiz.QuestionCount() : 2;
  while (quiz.Current() < stop) {
    const TQuizQuestion q = quiz.Question(quiz.Current());
    TQuizAnswer a;
    // Adding 1 modulo 4 always gives a different kind, for example 3 becomes 0.
    a.CurveKind = s.Curve ? q.CurveKind : (q.CurveKind + 1) % 4;
    // The right name is wrapped in spaces, which the judging must ignore.
    a.PhaseName = s.Phases ? QStringLiteral(" ") + q.RegionName + QStringLiteral(" ") : QStringLiteral("L");
    // An error of 20 is far beyond the fixture's default tolerance of 3. Single-phase questions
    // get shares as well, but these aren't counted.
    a.Share1 = s.Shares ? q.Share1 : q.Share1 + 20;
    a.Share2 = s.Shares ? q.Share2 : q.Share2 - 20;
    quiz.Answer(a);
  }
  EXPECT_EQ(quiz.GivenUp(), !s.All);
  if (!s.All) return;
  EXPECT_EQ(quiz.Given(), 16);
  EXPECT_FLOAT_EQ(quiz.Mark(), s.Mark);
  const TExamCounts c = quiz.Counts();
  EXPECT_EQ(c.CurvesGiven, 5);
  // The shares count among the phases: 5 names and 2 shares in each of 3 questions make 11.
  EXPECT_EQ(c.PhasesGiven, 11);
  EXPECT_EQ(TExamSession::Verdict(quiz.Mark()).BackToTeaching, s.BackToTeaching);
}

INSTANTIATE_TEST_SUITE_P(Sets, ExamQuizMark,
                         ::testing::Values(TAnswerSet{"AllRight", true, true, true, true, 5.0f, false},
                                           TAnswerSet{"CurvesWrong", false, true, true, true, 5.0f * 11 / 16, false},
                                           TAnswerSet{"SharesWrong", true, true, false, true, 5.0f * 10 / 16, false},
                                           TAnswerSet{"OnlyPhases", false, true, false, true, 5.0f * 5 / 16, true},
                                           TAnswerSet{"NothingRight", false, false, false, true, 0.0f, true},
                                           TAnswerSet{"Stopped", true, true, true, false, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ExamQuizTest, AnswersEndWithTheLastQuestion) {
  TExamQuiz quiz = Started(QStringLiteral("Иванов"), Day, 1);
  // Before the first answer the mark is 0, although nothing has been given to divide by.
  EXPECT_EQ(quiz.Mark(), 0.0f);
  for (int i = 0; i < quiz.QuestionCount(); ++i) EXPECT_TRUE(quiz.Answer({}));
  EXPECT_TRUE(quiz.Finished());
  // Once finished, the quiz refuses further answers, and the count checked below stays at 16.
  EXPECT_FALSE(quiz.Answer({}));
  // Nothing chosen is wrong, not missing.
  EXPECT_EQ(quiz.Given(), 16);
  EXPECT_EQ(quiz.Right(), 0);
}

TEST_F(ExamQuizTest, TooFewPhaseNamesStartNothing) {
  TExamQuiz quiz;
  // The arguments after the single name are seed 1, two questions per region and tolerance 3, so
  // only the names are too few.
  EXPECT_FALSE(quiz.Start(*diagram, picture, {"A"}, 1, 2, 3));
  EXPECT_EQ(quiz.QuestionCount(), 0);
}

}  // namespace
}  // namespace eg::test
