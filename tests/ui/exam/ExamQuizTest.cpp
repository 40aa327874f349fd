// The exam's questions about alloys in the window: the settings page's variant and tolerance,
// the panel run through to the verdict, giving up, and the record with every question.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "records/ResultsSettings.h"
#include "session/ExamQuiz.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

// Fixture for the exam made of questions. OpenWithQuiz turns the variant on and opens the exam
// page, AnswerCurrent works the panel as a student would, and TheRecord reads back the file
// written at the end.
class ExamQuizWindowTest : public WindowTest {
 protected:
  // The window on the eutectic diagram with the questions chosen on the settings page.
  void OpenWithQuiz() {
    Start(SaveDiagram(BuildEutectic));
    auto* check = Find<QCheckBox>("QuizVariantCheck");
    ASSERT_FALSE(check->isChecked());
    // The box is clicked, not set, so its handler stores the setting as it does for a user. The
    // variant is chosen before the exam page opens.
    check->click();
    ASSERT_TRUE(QuizVariantSetting());
    form->mmExamClick();
    ASSERT_EQ(GetAppState(), asExam);
  }

  // Answers the current question: right or not, in one or two steps of the panel.
  void AnswerCurrent(bool right) {
    const TExamQuiz& quiz = form->Quiz();
    // The question is copied, because "Next" can move the quiz on while its values are still
    // needed below.
    const TQuizQuestion q = quiz.Question(quiz.Current());
    auto* curve = Find<QComboBox>("ExamQuizCurve");
    // A right answer is found by its data and not by position, so the order of the list does not
    // matter. A wrong one takes the first entry together with the name "L".
    curve->setCurrentIndex(right ? curve->findData(q.CurveKind) : 0);
    Find<QComboBox>("ExamQuizPhase")->setEditText(right ? q.RegionName : QStringLiteral("L"));
    Find<QAbstractButton>("ExamQuizNextBtn")->click();
    // Without shares the question is finished after one step, and the panel already shows the next
    // one.
    if (!q.SharesAsked) return;
    EXPECT_EQ(Find<QLabel>("ExamQuizTitle")->text(), QStringLiteral("Сплав %1 из %2: доли фаз по правилу отрезков")
                                                         .arg(quiz.Current() + 1)
                                                         .arg(quiz.QuestionCount()));
    // With a tolerance of 3, an error of 3 still counts as right and 4 is the first wrong one. One
    // share goes up by what the other goes down, so their sum stays as it was.
    Find<QSpinBox>("ExamQuizShare1")->setValue(q.Share1 + (right ? 3 : 4));
    Find<QSpinBox>("ExamQuizShare2")->setValue(q.Share2 - (right ? 3 : 4));
    Find<QAbstractButton>("ExamQuizNextBtn")->click();
  }

  QJsonObject TheRecord() const {
    const QStringList files = QDir(ResultsFolder()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 1);
    // Returns an empty object if there is not exactly one file, so the checks that follow fail by
    // themselves without reading a wrong record.
    if (files.size() != 1) return {};
    QFile f(QDir(ResultsFolder()).filePath(files[0]));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
  }
};

TEST_F(ExamQuizWindowTest, TheSettingsPageKeepsTheVariantAndTheTolerance) {
  Start(SaveDiagram(BuildEutectic));
  EXPECT_FALSE(Find<QCheckBox>("QuizVariantCheck")->isChecked());
  auto* tolerance = Find<QSpinBox>("ShareToleranceEdit");
  EXPECT_EQ(tolerance->value(), 3);
  tolerance->setValue(5);
  // The new value is stored as soon as it is set, with no separate saving.
  EXPECT_EQ(ShareToleranceSetting(), 5);
  // The controls sit in the right column's free room at the designed size, clear of the rest.
  const QRect check = Find<QCheckBox>("QuizVariantCheck")->geometry();
  const QRect password = Find<QWidget>("TeacherPasswordBtn")->geometry();
  EXPECT_GT(check.top(), password.bottom());
  EXPECT_FALSE(tolerance->geometry().intersects(check));
}

TEST_F(ExamQuizWindowTest, RunsThroughToTheVerdictAndKeepsEveryQuestion) {
  OpenWithQuiz();
  Find<QAbstractButton>("ExamStartBtn")->click();
  ASSERT_TRUE(form->QuizRunning());
  ASSERT_EQ(GetAppState(), asExamRunning);
  EXPECT_EQ(studentAsked, 1);
  // The reference is read again after the verdict, so the window must keep the finished quiz.
  const TExamQuiz& quiz = form->Quiz();
  ASSERT_EQ(quiz.QuestionCount(), 10);
  EXPECT_TRUE(Find<QWidget>("ExamQuizPanel")->isVisible());
  EXPECT_EQ(Find<QLabel>("ExamQuizTitle")->text(),
            QStringLiteral("Сплав 1 из 10: выберите кривую охлаждения, назовите фазы и их доли"));
  // The alloy is marked on the diagram with a red cross.
  const TPicture& image = View("ExamImage")->Picture();
  const TPoint at = DiagramToPixel(image, quiz.Question(0).At);
  // The cross is centred on the alloy's point, so the pixel at that point is red.
  EXPECT_EQ(image.Pixel(at.X, at.Y), clRed);

  // The first half right (shares 3 off), the rest wrong (shares 4 off).
  for (int i = 0; i < 10; ++i) AnswerCurrent(i < 5);
  EXPECT_FALSE(form->QuizRunning());
  EXPECT_FALSE(Find<QWidget>("ExamQuizPanel")->isVisible());
  const float mark = quiz.Mark();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Warning);
  EXPECT_EQ(boxes.boxes[0].Text, TExamSession::FinalText(mark));
  // The mark decides whether the window goes back to teaching or stays on the exam page.
  EXPECT_EQ(GetAppState(), TExamSession::Verdict(mark).BackToTeaching ? asTeaching : asExam);
  int right = 0, given = 0;
  for (const TQuizQuestion& q : quiz.Questions()) {
    // Curve and phases give two answers, and the shares add two more. If the five right questions
    // have shares and the others do not, 20 of 30 are right and the mark is 5 * 20 / 30, about
    // 3.33.
    const int n = q.SharesAsked ? 4 : 2;
    given += n;
    if (q.CurveRight) right += n;  // every sub-answer of a question is right or none
  }
  EXPECT_FLOAT_EQ(mark, static_cast<float>(5.0 * right / given));
  // Both bounds together show that right and wrong answers were really mixed.
  EXPECT_GT(mark, 0.0f);
  EXPECT_LT(mark, 5.0f);

  const QJsonObject record = TheRecord();
  EXPECT_EQ(record[QStringLiteral("variant")].toString(), QStringLiteral("quiz"));
  EXPECT_EQ(record[QStringLiteral("student")].toString(), student.Name);
  EXPECT_EQ(record[QStringLiteral("shareTolerance")].toInt(), 3);
  // JSON numbers are read as doubles, which hold every 32-bit value exactly, while toInt could not
  // return an unsigned seed above the signed range.
  EXPECT_EQ(static_cast<std::uint32_t>(record[QStringLiteral("quizSeed")].toDouble()),
            TExamQuiz::Seed(student.Name, QDate::currentDate()));
  EXPECT_EQ(record[QStringLiteral("verdict")].toString(), TExamSession::Verdict(mark).Text);
  const QJsonArray questions = record[QStringLiteral("questions")].toArray();
  ASSERT_EQ(questions.size(), 10);
  for (int i = 0; i < 10; ++i) {
    const QJsonObject q = questions[i].toObject();
    EXPECT_TRUE(q[QStringLiteral("answered")].toBool()) << i;
    EXPECT_EQ(q[QStringLiteral("answer")].toObject()[QStringLiteral("curveRight")].toBool(), i < 5) << i;
    // The recorded position ties each entry to its question, so the order in the file is checked
    // too.
    EXPECT_EQ(q[QStringLiteral("x")].toInt(), quiz.Question(i).At.X) << i;
  }
}

TEST_F(ExamQuizWindowTest, StopBeforeTheLastAnswerIsGivingUp) {
  OpenWithQuiz();
  Find<QAbstractButton>("ExamStartBtn")->click();
  ASSERT_TRUE(form->QuizRunning());
  AnswerCurrent(true);
  Find<QAbstractButton>("ExamStopBtn")->click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, TExamSession::GiveUpText());
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_FALSE(Find<QWidget>("ExamQuizPanel")->isVisible());
  const QJsonObject record = TheRecord();
  EXPECT_TRUE(record[QStringLiteral("givenUp")].toBool());
  // Giving up leaves the mark null, which keeps it apart from a mark of zero.
  EXPECT_TRUE(record[QStringLiteral("mark")].isNull());
  const QJsonArray questions = record[QStringLiteral("questions")].toArray();
  // All ten questions are recorded although only one was answered; "answered" tells them apart.
  ASSERT_EQ(questions.size(), 10);
  EXPECT_TRUE(questions[0].toObject()[QStringLiteral("answered")].toBool());
  EXPECT_FALSE(questions[1].toObject()[QStringLiteral("answered")].toBool());
}

TEST_F(ExamQuizWindowTest, TheDefaultExamShowsNoQuestions) {
  // The variant box is left alone here, so this is the exam as it runs without any choice on the
  // settings page.
  Start(SaveDiagram(BuildEutectic));
  form->mmExamClick();
  EXPECT_FALSE(Find<QWidget>("ExamQuizPanel")->isVisible());
  EXPECT_FALSE(form->QuizRunning());
}

}  // namespace
}  // namespace eg::test
