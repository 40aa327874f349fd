// The exam page driven with the drag-and-drop events a real drag sends to the exam
// picture, carrying the drag data the sources build.

#include <QAbstractButton>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "canvas/widgets/ImageView.h"
#include "dialogs/ExamHlp.h"
#include "dialogs/StudentDlg.h"
#include "records/ResultsList.h"
#include "records/ResultsSettings.h"
#include "support/ModalDriver.h"
#include "support/WindowFixture.h"

// The user of these tests works in a Russian locale, so marks are written with a comma.
// Set before the application reads its locale.
static const bool RussianUser = [] {
  // Runs as the initialiser of a file-level static, so it comes ahead of the test bodies here.
  // Expected texts such as "Оценка: 0,00" and "4,17" depend on the decimal comma that this locale
  // gives.
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return true;
}();

namespace eg::test {
namespace {

// Expected message texts are written out in full rather than taken from the application, so a
// changed wording shows up as a failing comparison.
const QString NotReadyText =
    QStringLiteral("Извините. Диаграмма не готова. Для проверки своих знаний откройте правильную диаграмму.");
const QString GiveUpText =
    QStringLiteral("Вы отказались от экзамена. Попробуйте повторить материал и начать экзамен снова.");
// The four verdicts go with rising marks, as the ExamVerdict test pins them: up to 2,50 the first,
// up to 3,50 the second, up to 4,50 the third, above that the fourth. The upper bound belongs to
// the lower verdict.
const QString Verdict1 = QStringLiteral("Вам нужна дополнительная подготовка.");
const QString Verdict2 = QStringLiteral("Желательно повторить материал.");
const QString Verdict3 =
    QStringLiteral("После повторения пройденного можете переходить к изучению более сложных диаграмм.");
const QString Verdict4 = QStringLiteral("Вы можете переходить к изучению более сложных диаграмм.");

// Points of the eutectic diagram (diagram units), one per region, and a second one in "L+A".
constexpr TPoint InA{3000, 80000};        // "A", concave
// The y coordinate grows downwards: the liquid lies at 10000 near the top, the eutectic level at
// 60000, and "A+B" below it at 80000. The curve kind in each remark is the right answer for that
// region.
constexpr TPoint InAB{50000, 80000};      // "A+B", straight
constexpr TPoint InB{94000, 80000};       // "B", concave
constexpr TPoint InLA{30000, 50000};      // "L+A", convex
constexpr TPoint InLA2{25000, 53000};     // "L+A" again
constexpr TPoint InLB{70000, 50000};      // "L+B", convex
constexpr TPoint InLiquid{50000, 10000};  // "L", concave
constexpr TPoint OnEutectic{50000, 60000};

// Three regions one above the other: "P1" straight, "P2" convex, "P3" concave.
void BuildThreeRegions(TDiagram& d) {
  // A line carries the answers for the region below it: its curve kind and its phase name. "P1"
  // thus reaches from 20000 down to 50000, "P2" from 50000 to 80000, and "P3" starts at 80000.
  // Tests that use this diagram take these kinds as the right curves.
  d.AddLine("top", TPoint{0, 20000}, TPoint{100000, 20000}, cckStraight, "P1", false, false, "");
  d.AddLine("middle", TPoint{0, 50000}, TPoint{100000, 50000}, cckConvex, "P2", false, false, "");
  d.AddLine("bottom", TPoint{0, 80000}, TPoint{100000, 80000}, cckConcave, "P3", false, false, "");
}
// Each point keeps at least 10000 units from the nearest line, since a drag over a line is
// refused. InP1 at 35000, for instance, is 15000 from both the line at 20000 and the one at 50000.
constexpr TPoint InP1{50000, 35000};
constexpr TPoint InP2{50000, 65000};
constexpr TPoint InP3{50000, 90000};

struct TDrop {
  const char* Source;  // object name of the dragged control
  TPoint At;           // diagram units
};

// Fixture for the exam page. A test calls Open to build a diagram and enter the page, then
// StartExam to run the exam, then Drop or DropAll to answer. The order matters: the helpers use
// the picture pointer that Open sets, and drops made before StartExam change nothing.
class ExamTest : public WindowTest {
 protected:
  void Open(const std::function<void(TDiagram&)>& build) {
    Start(SaveDiagram(build));
    // A failed ASSERT in this helper leaves the helper but not the calling test, which then goes
    // on with whatever value the picture pointer had before.
    ASSERT_EQ(GetAppState(), asTeaching);
    form->mmExamClick();
    ASSERT_EQ(GetAppState(), asExam);
    // Looked up again on each Open, because tests that loop over cases destroy the form at the end
    // of a case and the old pointer goes with it.
    exam = View("ExamImage");
  }

  // Presses the start button; the instructions window is closed with Esc.
  void StartExam() {
    // The driver gets its step before the click, because the instructions open and must be closed
    // while click() is still running. Done() afterwards confirms that the window really appeared.
    // The student dialog has no step here; the fixture answers it through a hook.
    ModalDriver driver;
    driver.Then(
        [this](QWidget* w) {
          instructionsTitle = w->windowTitle();
          PressKey(w, Qt::Key_Escape);
        },
        "eg::TExamHelpForm");
    Find<QAbstractButton>("ExamStartBtn")->click();
    EXPECT_TRUE(driver.Done());
  }

  QWidget* Source(const char* name) const { return Find<QWidget>(name); }
  // Goes from diagram units to pixels of the exam picture. The same numbers serve as widget
  // coordinates in the drag events and as picture coordinates in MarkAt, so the tests count on the
  // two systems coinciding.
  QPoint Pixel(TPoint p) const {
    const TPoint q = DiagramToPixel(exam->Picture(), p);
    return {q.X, q.Y};
  }

  // Enter and move over the picture; true when the picture would take the drop.
  bool Over(const QMimeData* data, QPoint at) {
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &enter);
    // The answer is taken from the move, not from the enter: whether a place takes a drop is
    // decided move by move, and an enter over a line may still lead to a good drop later.
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &move);
    // Ends the simulated drag, so that the next call begins with a fresh enter and no drop reaches
    // the page.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(exam, &leave);
    return move.isAccepted();
  }
  // As a drag delivers them: the move and the drop reach the widget that took the enter.
  void DropData(const QMimeData* data, QPoint at) {
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &move);
    // Sent whether or not the move was accepted, so this helper also exercises the drop handler at
    // places or with data that a drag would refuse. Use Over to test the refusal itself.
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &drop);
  }
  void Drop(const char* source, TPoint at) {
    // The caller owns the data. In a real drag the QDrag would take it over; here it has to
    // outlive the three events and is freed afterwards.
    std::unique_ptr<QMimeData> data(form->MakeExamDragData(Source(source)));
    DropData(data.get(), Pixel(at));
  }
  void DropAll(const std::vector<TDrop>& drops) {
    for (const TDrop& d : drops) Drop(d.Source, d.At);
  }

  // The figure of the mark (its pixels that are not white) stands in the exam picture with
  // its upper left corner at the pixel.
  bool MarkAt(QPoint at, const char* mark) const {
    // White pixels of the mark count as transparent and are skipped, so this says nothing about
    // the ground around the figure. The comparison is exact and has no bounds check of its own:
    // the mark must lie wholly inside the exam picture.
    const TPicture& m = View(mark)->Picture();
    for (int y = 0; y < m.Height(); ++y)
      for (int x = 0; x < m.Width(); ++x)
        if (m.Pixel(x, y) != clWhite && exam->Picture().Pixel(at.x() + x, at.y() + y) != m.Pixel(x, y)) return false;
    return true;
  }

  QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
  // Fields are numbered from 1 to 10. The temporary byte array lives until the end of the full
  // expression, so the pointer stays valid during the lookup but must not be stored.
  QLineEdit* Field(int k) const { return Find<QLineEdit>(QStringLiteral("Edit%1").arg(k).toLatin1().constData()); }

  TImageView* exam = nullptr;
  QString instructionsTitle;
};

// Fails the test and closes any modal window that opens while it is armed.
class NoModalWindow {
 public:
  NoModalWindow() {
    // A zero interval fires whenever the event loop has nothing else to do, and that includes the
    // nested loop a modal window runs. The check therefore gets its turn while the guarded click
    // is still blocked.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected modal window " << w->metaObject()->className();
        // Without closing the window the click that opened it would not return, and the test would
        // hang instead of failing.
        CloseModalWindows();
      }
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// Records the result labels at the moment each message box is shown, then lets the
// fixture's presenter answer.
class LabelsAtBox final : public TBoxPresenter {
 public:
  // Puts itself in front of the given presenter from construction to destruction. The next
  // presenter must outlive this object, and several such objects have to be destroyed in reverse
  // order of creation, which local variables do by themselves.
  LabelsAtBox(TBoxPresenter* next, std::function<QString()> read) : next_(next), read_(std::move(read)) {
    SetBoxPresenter(this);
  }
  ~LabelsAtBox() override { SetBoxPresenter(next_); }
  int Present(const TBoxRequest& request) override {
    // Read before the request is passed on, so the snapshot shows the page as it was when the box
    // came up. If no box came before this object, seen[i] belongs to the i-th recorded box.
    seen.push_back(read_());
    return next_->Present(request);
  }
  std::vector<QString> seen;

 private:
  TBoxPresenter* next_;
  std::function<QString()> read_;
};

// Checks the drag data in both directions: each source must be found again from the data it
// builds, and data that names no source must give null.
TEST_F(ExamTest, DragDataNamesEachOfTheFourteenSourcesAndNothingElse) {
  Open(BuildEutectic);
  std::vector<const char*> names = {"StraightImage", "ConvexityImage", "Image4", "ConcaveImage"};
  for (const char* e : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"})
    names.push_back(e);
  for (const char* name : names) {
    std::unique_ptr<QMimeData> data(form->MakeExamDragData(Source(name)));
    ASSERT_TRUE(data->hasFormat(QLatin1String(ExamDragMimeType))) << name;
    EXPECT_FALSE(data->hasText()) << name << ": a text field must not take the drop as text";
    EXPECT_EQ(form->ExamDragSource(data.get()), Source(name)) << name;
  }
  // The payload is the source's tag as decimal text. StraightImage has tag 0, and a phase field
  // has 100 plus its number, so Edit7 gives "107".
  EXPECT_EQ(std::unique_ptr<QMimeData>(form->MakeExamDragData(Source("StraightImage")))
                ->data(QLatin1String(ExamDragMimeType)),
            QByteArray("0"));
  EXPECT_EQ(std::unique_ptr<QMimeData>(form->MakeExamDragData(Source("Edit7")))->data(QLatin1String(ExamDragMimeType)),
            QByteArray("107"));

  // Each row breaks one condition. The plain text row carries "0", a valid tag, so it is refused
  // for its format alone. The rows "100" and "111" sit directly outside the range 101 to 110 of
  // Edit1 to Edit10.
  struct {
    const char* name;
    const char* format;
    QByteArray payload;
  } const foreign[] = {
      {"plain text", "text/plain", "0"},
      {"not a number", ExamDragMimeType, "abc"},
      {"empty", ExamDragMimeType, ""},
      {"no such picture", ExamDragMimeType, "4"},
      {"no such field", ExamDragMimeType, "111"},
      {"tag 100 is no phase field", ExamDragMimeType, "100"},
  };
  for (const auto& c : foreign) {
    QMimeData data;
    data.setData(QLatin1String(c.format), c.payload);
    EXPECT_EQ(form->ExamDragSource(&data), nullptr) << c.name;
  }
  EXPECT_EQ(form->ExamDragSource(nullptr), nullptr);
}

// One picture and one phase field stand for the two kinds of source. The press alone has to start
// the drag; no mouse move follows it.
TEST_F(ExamTest, ALeftPressOnASourceStartsADragOfItsTag) {
  Open(BuildEutectic);
  StartExam();
  // Offscreen, the drag ends at once; its object lives on until the events are processed.
  for (const char* name : {"ConcaveImage", "Edit3"}) {
    QWidget* source = Source(name);
    const QPoint inside(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(inside), QPointF(source->mapToGlobal(inside)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(source, &press);
    // The drag is found as a child of its source control. Exactly one is expected, so a press that
    // started two drags would fail as well.
    const QList<QDrag*> drags = source->findChildren<QDrag*>();
    ASSERT_EQ(drags.size(), 1) << name;
    EXPECT_EQ(form->ExamDragSource(drags[0]->mimeData()), source) << name;
    EXPECT_FALSE(drags[0]->pixmap().isNull()) << name;
    // Naming DeferredDelete makes Qt carry out pending deletions now. Otherwise they would wait
    // for control to return to an event loop, and the finished drag would stay attached to its
    // source.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// An exam needs at least two different phase names. With fewer the start shows an error and drops
// back to the teaching state, leaving the name fields hidden.
TEST_F(ExamTest, FewerThanTwoPhaseNamesRefuseTheStart) {
  struct {
    const char* name;
    std::function<void(TDiagram&)> build;
  } const cases[] = {
      {"no elements", [](TDiagram&) {}},
      {"one phase line",
       [](TDiagram& d) {
         d.AddLine("only", TPoint{0, 50000}, TPoint{100000, 50000}, cckConvex, "A", false, false, "");
       }},
      {"two lines, one name in two spellings",
       [](TDiagram& d) {
         // "Ab" and " aB " differ in case and surrounding blanks alone and count as one name, so
         // two lines still give too few regions.
         d.AddLine("one", TPoint{0, 30000}, TPoint{100000, 30000}, cckConvex, "Ab", false, false, "");
         d.AddLine("two", TPoint{0, 60000}, TPoint{100000, 60000}, cckConvex, " aB ", false, false, "");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture collects boxes over the whole test, so the list is emptied for each case;
    // otherwise the count of one below would fail from the second case on.
    boxes.boxes.clear();
    Open(c.build);
    {
      // The refusal goes to the box presenter, which is not a modal window, so any modal window
      // seen here means that the instructions opened although the start was refused.
      NoModalWindow guard;
      Find<QAbstractButton>("ExamStartBtn")->click();
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].Text, NotReadyText);
    EXPECT_EQ(boxes.boxes[0].HelpContext, 18);
    EXPECT_EQ(GetAppState(), asTeaching);
    // isHidden tells whether the field itself was hidden, independent of whether its parent is on
    // screen, which isVisible would mix in.
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(Field(k)->isHidden()) << k;
    form.reset();
  }
}

TEST_F(ExamTest, StartShowsTheInstructionsThenTheNamesInSortedOrder) {
  Open(BuildEutectic);
  StartExam();
  EXPECT_EQ(instructionsTitle, QStringLiteral("Прочтите перед экзаменом"));
  EXPECT_EQ(GetAppState(), asExamRunning) << "closing the instructions does not stop the exam";
  // Other tests build on these positions: in the eutectic diagram Edit1 carries "A", Edit3 "B" and
  // Edit4 "L+A". The liquid "L" is missing because it is no region of the exam, hence five regions
  // and not six.
  const QStringList expected = {"A", "A+B", "B", "L+A", "L+B"};
  for (int k = 1; k <= 10; ++k) {
    if (k <= expected.size()) {
      EXPECT_FALSE(Field(k)->isHidden()) << k;
      EXPECT_EQ(Field(k)->text(), expected[k - 1]) << k;
    } else {
      EXPECT_TRUE(Field(k)->isHidden()) << k;
    }
  }
  EXPECT_EQ(Text("ExamCountLabel"), QStringLiteral("Заполнить областей: 5"));
  EXPECT_EQ(Text("CurvesResultLabel"), QStringLiteral("Кривых: 0 верно 0 мимо 0"));
  EXPECT_EQ(Text("PhasesResultLabel"), QStringLiteral("Фаз: 0 верно 0 неверно 0"));
  EXPECT_EQ(Text("ExamTotalLabel"), QStringLiteral("Оценка: 0,00"));
  EXPECT_FALSE(Find<QAbstractButton>("ExamStartBtn")->isEnabled());
  EXPECT_TRUE(Find<QAbstractButton>("ExamStopBtn")->isEnabled());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ExamTest, TwelveNamesUseTheFirstTenInSortedOrder) {
  Open([](TDiagram& d) {
    // Added in reverse, with blanks around the names: the fields show them sorted and trimmed.
    for (int i = 12; i >= 1; --i) {
      // The zero in "N01" to "N09" makes text order equal number order; without it "N10" would
      // sort before "N2" and the first ten names would be different ones.
      const std::string name = " N" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " ";
      d.AddLine("line" + std::to_string(i), TPoint{0, 7000 * i}, TPoint{100000, 7000 * i}, cckConvex, name, false,
                false, "");
    }
  });
  StartExam();
  for (int k = 1; k <= 10; ++k) {
    EXPECT_FALSE(Field(k)->isHidden()) << k;
    EXPECT_EQ(Field(k)->text(), QStringLiteral("N%1").arg(k, 2, 10, QLatin1Char('0'))) << k;
  }
  EXPECT_EQ(Text("ExamCountLabel"), QStringLiteral("Заполнить областей: 10"));

  // "N11" and "N12" are no regions of the exam: a drop there changes no count.
  Drop("Edit1", TPoint{50000, 7000 * 11 + 3000});
  EXPECT_EQ(Text("PhasesResultLabel"), QStringLiteral("Фаз: 0 верно 0 неверно 0"));
  // y = 10000 lies between the lines at 7000 and 14000, so this is "N01", whose name Edit1
  // carries.
  Drop("Edit1", TPoint{50000, 7000 * 1 + 3000});
  EXPECT_EQ(Text("PhasesResultLabel"), QStringLiteral("Фаз: 1 верно 1 неверно 0"));

  // Two-digit counts still fit the labels, which end at the page's edge; read while the
  // verdict is shown.
  LabelsAtBox labels(&boxes, [this] {
    QString seen;
    for (const char* name : {"ExamCountLabel", "PhasesResultLabel", "CurvesResultLabel", "ExamTotalLabel"}) {
      const QLabel* label = Find<QLabel>(name);
      // Compares the width the text needs in the label's own font with the room inside the label.
      // The outcome is written into the string, so one comparison below checks both text and fit.
      const bool fits = QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
      seen += label->text() + (fits ? QStringLiteral(" fits\n") : QStringLiteral(" is cut off\n"));
    }
    return seen;
  });
  // Starts at 2 because Edit1 was already dropped on its region above. With the ten curves that
  // follow, 20 answers are complete, and the last curve brings up the verdict.
  for (int k = 2; k <= 10; ++k)
    Drop(QStringLiteral("Edit%1").arg(k).toLatin1().constData(), TPoint{50000, 7000 * k + 3000});
  for (int k = 1; k <= 10; ++k) Drop("ConvexityImage", TPoint{50000, 7000 * k + 3000});
  ASSERT_EQ(labels.seen.size(), 1u) << "the last drop ends the exam";
  EXPECT_EQ(labels.seen[0], QStringLiteral("Заполнить областей: 10 fits\nФаз: 10 верно 10 неверно 0 fits\n"
                                           "Кривых: 10 верно 10 мимо 0 fits\nОценка: 5,00 fits\n"));
}

// The cases share one running exam, so the marks pile up on one picture. They answer too few
// regions to end the exam, and the drop in the liquid gets its mark although it is not counted.
TEST_F(ExamTest, EachDropPaintsItsMarkBelowAndRightOfThePointer) {
  Open(BuildEutectic);
  StartExam();
  struct {
    const char* name;
    const char* source;
    TPoint at;
    const char* mark;
  } const cases[] = {
      {"right curve", "ConvexityImage", InLA, "CurveOkImage"},
      {"wrong curve", "StraightImage", InLB, "CurveFailedImage"},
      {"horizontal picture off a level", "Image4", InAB, "CurveFailedImage"},
      {"right phase", "Edit4", InLA2, "PhaseOkImage"},    // "L+A"
      {"wrong phase", "Edit1", InB, "PhaseFailedImage"},  // "A"
      {"right curve of the liquid", "ConcaveImage", InLiquid, "CurveOkImage"},
      {"right phase of a solid solution", "Edit3", TPoint{93000, 95000}, "PhaseOkImage"},  // "B"
  };
  for (const auto& c : cases) {
    // A copy taken before each drop, so marks left by earlier cases belong to the state that must
    // be kept.
    const TPicture before = exam->Picture();
    Drop(c.source, c.at);
    EXPECT_TRUE(MarkAt(Pixel(c.at), c.mark)) << c.name;
    // Nothing else changed: above and left of the drop point the picture is as it was.
    const QPoint p = Pixel(c.at);
    EXPECT_EQ(exam->Picture().Pixel(p.x() - 1, p.y()), before.Pixel(p.x() - 1, p.y())) << c.name;
    EXPECT_EQ(exam->Picture().Pixel(p.x(), p.y() - 1), before.Pixel(p.x(), p.y() - 1)) << c.name;
  }
  // The four marks differ from each other.
  const char* marks[] = {"CurveOkImage", "CurveFailedImage", "PhaseOkImage", "PhaseFailedImage"};
  // Without this check MarkAt could accept the wrong mark: if two of the pictures were alike,
  // right and wrong answers would look the same to the cases above.
  for (const char* a : marks) {
    for (const char* b : marks) {
      if (a != b) {
        EXPECT_NE(View(a)->Picture().Image(), View(b)->Picture().Image()) << a << " " << b;
      }
    }
  }
}

TEST_F(ExamTest, AMarkBesideALineLeavesTheLineWhole) {
  Open(BuildEutectic);
  StartExam();
  // Just above the eutectic line: the mark's square reaches over it.
  const QPoint line = Pixel(OnEutectic);
  // Eight pixels above the line, so the line crosses the mark's square at its row 8. The drop is
  // still above the level, where the regions are convex or the liquid is concave, so StraightImage
  // is wrong there and the failed mark is expected.
  const QPoint drop(line.x() - 60, line.y() - 8);
  const TPicture before = exam->Picture();
  ASSERT_NE(before.Pixel(drop.x() + 10, line.y()), clWhite) << "the line runs under the mark";
  std::unique_ptr<QMimeData> data(form->MakeExamDragData(Source("StraightImage")));
  DropData(data.get(), drop);
  EXPECT_TRUE(MarkAt(drop, "CurveFailedImage"));
  const TPicture& m = View("CurveFailedImage")->Picture();
  int kept = 0;
  for (int y = 0; y < m.Height(); ++y)
    for (int x = 0; x < m.Width(); ++x)
      if (m.Pixel(x, y) == clWhite) {
        // Under the white ground of the mark the picture must be as before. Painting the mark as a
        // filled square would wipe out the line here.
        EXPECT_EQ(exam->Picture().Pixel(drop.x() + x, drop.y() + y), before.Pixel(drop.x() + x, drop.y() + y))
            << x << "," << y;
        // Counts line pixels that showed through. Without the count the loop would also pass if
        // the mark covered blank picture and nothing else.
        if (before.Pixel(drop.x() + x, drop.y() + y) != clWhite) ++kept;
      }
  EXPECT_GT(kept, 10) << "pixels of the line under the mark's ground";
}

TEST_F(ExamTest, AMarkAtTheRightOrLowerEdgeIsMovedBackInside) {
  Open(BuildThreeRegions);
  StartExam();
  const int w = exam->Picture().Width();
  const int h = exam->Picture().Height();
  // One width is used for both directions and for the phase marks too, so the expected positions
  // assume square marks of equal size.
  const int size = View("CurveOkImage")->Picture().Width();
  struct {
    const char* name;
    QPoint drop;
    QPoint mark;
  } const cases[] = {
      {"right edge", {w - 3, h / 2 + 40}, {w - size, h / 2 + 40}},
      {"lower edge", {w / 3, h - 2}, {w / 3, h - size}},
      {"lower right corner", {w - 1, h - 1}, {w - size, h - size}},
      {"room enough", {w - size, h - size}, {w - size, h - size}},
  };
  for (const auto& c : cases) {
    // The same name is used at all four places whatever region lies there, so the check below
    // takes either the right or the wrong phase mark; only the position matters here.
    std::unique_ptr<QMimeData> data(form->MakeExamDragData(Source("Edit3")));
    DropData(data.get(), c.drop);
    EXPECT_TRUE(MarkAt(c.mark, "PhaseOkImage") || MarkAt(c.mark, "PhaseFailedImage")) << c.name;
  }
}

// A region counts once for curves and once for phases, however often it is dropped on, and one
// wrong drop keeps that answer wrong even if a right one follows. The running mark is 5 times
// right answers over answers given so far: three right curves and one wrong phase give 5 * 3 / 4 =
// 3,75.
TEST_F(ExamTest, CountsAndRunningMarkFollowTheDrops) {
  struct {
    const char* name;
    std::vector<TDrop> drops;
    const char* curves;
    const char* phases;
    const char* mark;
  } const cases[] = {
      {"nothing yet", {}, "Кривых: 0 верно 0 мимо 0", "Фаз: 0 верно 0 неверно 0", "Оценка: 0,00"},
      {"right curve",
       {{"ConvexityImage", InLA}},
       "Кривых: 1 верно 1 мимо 0",
       "Фаз: 0 верно 0 неверно 0",
       "Оценка: 5,00"},
      {"right, then wrong curve on one region",
       {{"ConvexityImage", InLA}, {"StraightImage", InLA2}},
       "Кривых: 1 верно 0 мимо 1",
       "Фаз: 0 верно 0 неверно 0",
       "Оценка: 0,00"},
      {"wrong, then right curve on one region",
       {{"StraightImage", InLA}, {"ConvexityImage", InLA2}},
       "Кривых: 1 верно 0 мимо 1",
       "Фаз: 0 верно 0 неверно 0",
       "Оценка: 0,00"},
      {"two right phases on one region",
       {{"Edit4", InLA}, {"Edit4", InLA2}},
       "Кривых: 0 верно 0 мимо 0",
       "Фаз: 1 верно 1 неверно 0",
       "Оценка: 5,00"},
      {"one right, one wrong",
       {{"ConvexityImage", InLA}, {"Edit1", InLB}},
       "Кривых: 1 верно 1 мимо 0",
       "Фаз: 1 верно 0 неверно 1",
       "Оценка: 2,50"},
      {"the region is the one dropped on, not the one the name belongs to",
       {{"Edit1", InLA}, {"Edit4", InLA2}},
       "Кривых: 0 верно 0 мимо 0",
       "Фаз: 1 верно 0 неверно 1",
       "Оценка: 0,00"},
      {"the liquid is no region of the exam",
       {{"ConcaveImage", InLiquid}, {"Edit1", InLiquid}},
       "Кривых: 0 верно 0 мимо 0",
       "Фаз: 0 верно 0 неверно 0",
       "Оценка: 0,00"},
      {"three regions, two of three right",
       {{"ConcaveImage", InA}, {"StraightImage", InAB}, {"ConcaveImage", InB}, {"Edit3", InA}},
       "Кривых: 3 верно 3 мимо 0",
       "Фаз: 1 верно 0 неверно 1",
       "Оценка: 3,75"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new form and a new exam, so counts start from zero. The number of regions
    // stays at 5 while drops come in; it is a goal, not a countdown.
    Open(BuildEutectic);
    StartExam();
    DropAll(c.drops);
    EXPECT_EQ(GetAppState(), asExamRunning);
    EXPECT_EQ(Text("ExamCountLabel"), QStringLiteral("Заполнить областей: 5"));
    EXPECT_EQ(Text("CurvesResultLabel"), QString::fromUtf8(c.curves));
    EXPECT_EQ(Text("PhasesResultLabel"), QString::fromUtf8(c.phases));
    EXPECT_EQ(Text("ExamTotalLabel"), QString::fromUtf8(c.mark));
    EXPECT_TRUE(boxes.boxes.empty());
    form.reset();
  }
}

// An application font other than the window's own 8 points, as a desktop may give, for the
// test's life: a label that drops the window's font then shows it.
class LargeAppFont {
 public:
  // The member below is initialised before this body runs, so the copy holds the original font.
  // Size 12 differs from the window's 8, so a label that falls back to the application font is
  // told apart by its size.
  LargeAppFont() {
    QFont f = saved_;
    f.setPointSize(12);
    QApplication::setFont(f);
  }
  // The application font is global to the process, so leaving it changed would carry over into
  // later tests.
  ~LargeAppFont() { QApplication::setFont(saved_); }

 private:
  const QFont saved_ = QApplication::font();
};

// The red goal label is written in the window's font like the other result labels, in every
// state it is shown in, and stays red.
TEST_F(ExamTest, TheRedGoalLabelHasTheFontOfTheOtherResults) {
  // Must come before Open, so that the form is built while the larger application font is in
  // force.
  LargeAppFont appFont;
  auto fonts = [this] {
    QString seen;
    for (const char* name : {"ExamCountLabel", "PhasesResultLabel", "CurvesResultLabel", "ExamTotalLabel"})
      seen += QStringLiteral("%1 %2\n").arg(QLatin1String(name)).arg(Find<QLabel>(name)->font().pointSizeF());
    return seen;
  };
  const QString expected =
      QStringLiteral("ExamCountLabel 8\nPhasesResultLabel 8\nCurvesResultLabel 8\nExamTotalLabel 8\n");
  Open(BuildThreeRegions);
  EXPECT_EQ(fonts(), expected) << "entered";
  StartExam();
  EXPECT_EQ(fonts(), expected) << "started";
  Drop("StraightImage", InP1);
  EXPECT_EQ(fonts(), expected) << "after a drop";
  LabelsAtBox labels(&boxes, fonts);
  // Together with the curve dropped above these make six answers, a curve and a phase for each of
  // three regions, so the last one ends the exam and the labels are read with the verdict showing.
  DropAll({{"ConvexityImage", InP2}, {"ConcaveImage", InP3}, {"Edit1", InP1}, {"Edit2", InP2}, {"Edit3", InP3}});
  ASSERT_EQ(labels.seen.size(), 1u) << "the last drop ends the exam";
  EXPECT_EQ(labels.seen[0], expected) << "with the verdict shown";
  EXPECT_EQ(Find<QLabel>("ExamCountLabel")->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(ExamTest, DragOverRefusesLinesAndForeignData) {
  Open(BuildEutectic);
  std::unique_ptr<QMimeData> curve(form->MakeExamDragData(Source("StraightImage")));
  std::unique_ptr<QMimeData> name(form->MakeExamDragData(Source("Edit1")));
  QMimeData text;
  text.setText(QStringLiteral("A+B"));
  const QPoint line = Pixel(OnEutectic);
  // Makes sure the pixel really hits an element; if it missed, the refusals expected below would
  // have another cause.
  ASSERT_NE(form->Diagram().ElementAtPixel(TPoint{line.x(), line.y()}), nullptr);

  // The page at rest comes first, because StartExam cannot be undone within the loop. Drag-over
  // gives the same answers in both states, even though a drop at rest changes nothing.
  for (TAppState state : {asExam, asExamRunning}) {
    if (state == asExamRunning) StartExam();
    SCOPED_TRACE(state == asExam ? "at rest" : "running");
    EXPECT_TRUE(Over(curve.get(), Pixel(InLA)));
    EXPECT_TRUE(Over(name.get(), Pixel(InAB)));
    EXPECT_FALSE(Over(curve.get(), line));
    EXPECT_FALSE(Over(name.get(), line));
    EXPECT_FALSE(Over(name.get(), Pixel(TPoint{0, 20000}))) << "the corner where two lines meet";
    EXPECT_FALSE(Over(&text, Pixel(InLA))) << "a text from another program";
  }
}

TEST_F(ExamTest, DragOverRefusesPoints) {
  // Lies in the middle of "P2", between the lines at 50000 and 80000, so a refusal here comes from
  // the point and not from a line.
  constexpr TPoint point{30000, 65000};
  Open([&](TDiagram& d) {
    BuildThreeRegions(d);
    d.AddPoint("dot", point, cckConvex, "P2", false, false, "");
  });
  std::unique_ptr<QMimeData> data(form->MakeExamDragData(Source("Edit2")));
  const QPoint on = Pixel(point);
  EXPECT_FALSE(Over(data.get(), on));
  // The same data 30 pixels to the right is accepted, which shows that the region takes it and the
  // point alone was refused.
  EXPECT_TRUE(Over(data.get(), on + QPoint(30, 0)));
}

// Qt sends the later moves of a drag to the widget that accepted the enter. If the page refused
// the enter because of the line, the rest of the drag would be lost, so it has to accept there and
// refuse in the move. DropData cannot show this, as it enters and moves at one place.
TEST_F(ExamTest, ADragThatEntersOverALineCanStillDropOnARegion) {
  Open(BuildEutectic);
  StartExam();
  std::unique_ptr<QMimeData> data(form->MakeExamDragData(Source("ConvexityImage")));
  const QPoint line = Pixel(OnEutectic);
  const QPoint region = Pixel(InLA);
  // The picture is entered across a line: that place refuses, the moves after it still ask.
  QDragEnterEvent enter(line, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(exam, &enter);
  QDragMoveEvent overLine(line, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(exam, &overLine);
  EXPECT_FALSE(overLine.isAccepted());
  QDragMoveEvent overRegion(region, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(exam, &overRegion);
  EXPECT_TRUE(overRegion.isAccepted());
  QDropEvent drop(QPointF(region), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(exam, &drop);
  EXPECT_TRUE(MarkAt(region, "CurveOkImage"));
  EXPECT_EQ(Text("CurvesResultLabel"), QStringLiteral("Кривых: 1 верно 1 мимо 0"));
}

TEST_F(ExamTest, DropsOutsideARunningExamOrFromElsewhereChangeNothing) {
  Open(BuildEutectic);
  // A copy of the picture, so the comparisons below are with the state before the drop.
  const TPicture atRest = exam->Picture();
  Drop("ConvexityImage", InLA);
  EXPECT_EQ(exam->Picture().Image(), atRest.Image()) << "no exam is running";

  StartExam();
  const TPicture running = exam->Picture();
  QMimeData text;
  text.setText(QStringLiteral("L+A"));
  DropData(&text, Pixel(InLA));
  EXPECT_EQ(exam->Picture().Image(), running.Image());
  // Calls the handler directly with a null source, past the check of the drag data, so the
  // handler's own answer to an unknown source is tested.
  form->ExamImageDragDrop(nullptr, Pixel(InLA).x(), Pixel(InLA).y());
  EXPECT_EQ(exam->Picture().Image(), running.Image()) << "a source that is none of the fourteen";
  EXPECT_EQ(Text("CurvesResultLabel"), QStringLiteral("Кривых: 0 верно 0 мимо 0"));
  EXPECT_EQ(Text("PhasesResultLabel"), QStringLiteral("Фаз: 0 верно 0 неверно 0"));
}

TEST_F(ExamTest, TheLastDropEndsTheExamWithTheMarkAndVerdict) {
  // The right answers for the three-region diagram, shared by the cases so that the rows differ in
  // what they get wrong. Six answers complete the exam, so five right give 5 * 5 / 6 = 4,17 and
  // four give 3,33.
  const TDrop rightCurves[] = {{"StraightImage", InP1}, {"ConvexityImage", InP2}, {"ConcaveImage", InP3}};
  struct {
    const char* name;
    std::vector<TDrop> drops;
    const char* mark;
    QString verdict;
    TAppState next;
  } const cases[] = {
      {"all right",
       {rightCurves[0], rightCurves[1], rightCurves[2], {"Edit1", InP1}, {"Edit2", InP2}, {"Edit3", InP3}},
       "5,00",
       Verdict4,
       asExam},
      {"five of six",
       {rightCurves[0], rightCurves[1], rightCurves[2], {"Edit1", InP1}, {"Edit2", InP2}, {"Edit1", InP3}},
       "4,17",
       Verdict3,
       asExam},
      {"four of six",
       {rightCurves[0], rightCurves[1], rightCurves[2], {"Edit1", InP1}, {"Edit1", InP2}, {"Edit1", InP3}},
       "3,33",
       Verdict2,
       asExam},
      {"three of six, the last drop a curve",
       {{"Edit1", InP1}, {"Edit2", InP2}, {"Edit3", InP3}, {"Image4", InP1}, {"Image4", InP2}, {"Image4", InP3}},
       "2,50",
       Verdict1,
       asTeaching},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(BuildThreeRegions);
    StartExam();
    // Created inside the loop, so it covers the box of this case alone and gives the presenter
    // back at the end of the pass.
    LabelsAtBox labels(&boxes,
                       [this] { return Text("ExamTotalLabel") + QLatin1Char('|') + Text("CurvesResultLabel"); });
    // Everything but the final drop, to show that the exam is still running after five of six
    // answers. The list must not be empty, or end() - 1 would be invalid.
    std::vector<TDrop> allButLast(c.drops.begin(), c.drops.end() - 1);
    DropAll(allButLast);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(GetAppState(), asExamRunning);
    Drop(c.drops.back().Source, c.drops.back().At);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Warning);
    EXPECT_EQ(boxes.boxes[0].Text,
              QStringLiteral("Экзамен окончен. Ваш результат:  %1.  %2").arg(QString::fromUtf8(c.mark), c.verdict));
    // While the box is up, the labels show the final result; the state follows its closing.
    ASSERT_EQ(labels.seen.size(), 1u);
    EXPECT_TRUE(labels.seen[0].startsWith(QStringLiteral("Оценка: ") + QString::fromUtf8(c.mark)))
        << labels.seen[0].toStdString();
    // A mark of 2,50 or less sends the student back to teaching; better ones stay on the exam
    // page.
    EXPECT_EQ(GetAppState(), c.next);
    form.reset();
    boxes.boxes.clear();
  }
}

// Stopping early brings the give-up text in place of a mark and verdict and returns to teaching,
// however good the answers were. In the second case five right answers out of five given still
// show 5,00 as the running mark.
TEST_F(ExamTest, StopBeforeTheEndIsGivingUp) {
  struct {
    const char* name;
    std::vector<TDrop> drops;
    const char* markShown;
  } const cases[] = {
      {"nothing dropped", {}, "Оценка: 0,00"},
      {"one phase missing",
       {{"StraightImage", InP1}, {"ConvexityImage", InP2}, {"ConcaveImage", InP3}, {"Edit1", InP1}, {"Edit2", InP2}},
       "Оценка: 5,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(BuildThreeRegions);
    StartExam();
    DropAll(c.drops);
    Find<QAbstractButton>("ExamStopBtn")->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Warning);
    EXPECT_EQ(boxes.boxes[0].Text, GiveUpText);
    EXPECT_EQ(GetAppState(), asTeaching);
    EXPECT_EQ(Text("ExamTotalLabel"), QString::fromUtf8(c.markShown)) << "no mark is given";
    form.reset();
    boxes.boxes.clear();
  }
}

TEST(ExamVerdict, FollowsTheTableOfMarks) {
  struct {
    float mark;
    QString verdict;
    TAppState next;
  } const cases[] = {
      {0.0f, Verdict1, asTeaching}, {2.50f, Verdict1, asTeaching}, {2.51f, Verdict2, asExam}, {3.50f, Verdict2, asExam},
      {3.51f, Verdict3, asExam},    {4.50f, Verdict3, asExam},     {4.51f, Verdict4, asExam}, {5.0f, Verdict4, asExam},
  };
  for (const auto& c : cases) {
    // Preset to a state that no row expects, so a call that failed to set it would be noticed.
    TAppState next = asLoading;
    EXPECT_EQ(ExamVerdict(c.mark, next), c.verdict) << c.mark;
    EXPECT_EQ(next, c.next) << c.mark;
  }
}

// --- who took the exam and its kept record

class ExamRecordsTest : public ExamTest {
 protected:
  // Reads the folder anew on each call, so the result shows what is on disk now. An entry may come
  // without a record, so check has_value before using it.
  std::vector<TResultsEntry> Records() const {
    std::vector<TResultsEntry> entries;
    ReadResultsFolder(ResultsFolder(), entries);
    return entries;
  }
  // Right answers for the diagram of BuildThreeRegions alone. The sixth drop ends the exam, so the
  // verdict box has come and gone when this returns.
  void FinishAllRight() {
    DropAll({{"StraightImage", InP1},
             {"ConvexityImage", InP2},
             {"ConcaveImage", InP3},
             {"Edit1", InP1},
             {"Edit2", InP2},
             {"Edit3", InP3}});
  }
};

TEST_F(ExamRecordsTest, EveryEndedExamLeavesOneRecordOfItsStudent) {
  Open(BuildThreeRegions);
  StartExam();
  EXPECT_EQ(studentAsked, 1);
  FinishAllRight();
  ASSERT_EQ(GetAppState(), asExam);
  std::vector<TResultsEntry> records = Records();
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records[0].Record.has_value());
  // Refers into the records vector, which is assigned anew further down; this reference must not
  // be used after that.
  const TExamRecord& r = *records[0].Record;
  EXPECT_EQ(r.Student, QStringLiteral("Иванов Пётр"));
  EXPECT_EQ(r.Group, QStringLiteral("МТ-21"));
  EXPECT_EQ(r.DiagramFile, dir.file(QStringLiteral("test.kri")));
  EXPECT_EQ(r.DiagramName, QStringLiteral("Test diagram"));
  EXPECT_EQ(r.Drops.size(), 6u);
  EXPECT_EQ(r.Mark, 5.0f);
  EXPECT_FALSE(r.GivenUp);
  // The box the student sees is today's, alone.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, QStringLiteral("Экзамен окончен. Ваш результат:  5,00.  ") + Verdict4);

  // The next student gives up: a second record.
  student = TStudent{QStringLiteral("Смирнова Анна"), QStringLiteral("МТ-22")};
  // No new entry to the page is needed: the first exam was passed, and that leaves the page ready
  // for another start.
  StartExam();
  Drop("StraightImage", InP1);
  Find<QAbstractButton>("ExamStopBtn")->click();
  ASSERT_EQ(GetAppState(), asTeaching);
  records = Records();
  ASSERT_EQ(records.size(), 2u);
  int givenUp = 0;
  // The order in which the folder is read is not relied on; the abandoned exam is found by its
  // flag, and the count below makes sure there is one such record.
  for (const TResultsEntry& e : records) {
    ASSERT_TRUE(e.Record.has_value());
    if (!e.Record->GivenUp) continue;
    ++givenUp;
    EXPECT_EQ(e.Record->Student, QStringLiteral("Смирнова Анна"));
    // An abandoned exam has no mark at all, which differs from a mark of 0, but the drop made
    // before stopping is still recorded.
    EXPECT_FALSE(e.Record->Mark.has_value());
    EXPECT_EQ(e.Record->Drops.size(), 1u);
  }
  EXPECT_EQ(givenUp, 1);
  // The last student is remembered for the next start on this machine.
  EXPECT_EQ(LastStudentSetting().Name, QStringLiteral("Смирнова Анна"));
  EXPECT_EQ(LastStudentSetting().Group, QStringLiteral("МТ-22"));
}

TEST_F(ExamRecordsTest, WithoutTheNameSettingNoOneIsAskedAndTheRecordIsStillKept) {
  Open(BuildThreeRegions);
  // Written after the page is open and before the start, so the start has to take the current
  // value of the setting.
  ASSERT_TRUE(WriteAskStudentNameSetting(false));
  StartExam();
  EXPECT_EQ(studentAsked, 0);
  FinishAllRight();
  const std::vector<TResultsEntry> records = Records();
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records[0].Record.has_value());
  EXPECT_EQ(records[0].Record->Student, QString());
  // With no student the file name carries a fixed phrase meaning "without a name" in the place of
  // one.
  EXPECT_TRUE(records[0].FileName.contains(QStringLiteral("_без_имени_"))) << records[0].FileName.toStdString();
}

TEST_F(ExamRecordsTest, CancellingTheNameDialogStartsNoExam) {
  Open(BuildThreeRegions);
  // Returning false stands for a cancelled dialog. Unlike a diagram that is not ready, this leaves
  // the page in the exam state, so the student can press start again.
  form->Dialogs().AskStudent = [](QWidget*, TStudent&) { return false; };
  {
    NoModalWindow none;  // not even the instructions
    Find<QAbstractButton>("ExamStartBtn")->click();
  }
  EXPECT_EQ(GetAppState(), asExam);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(Records().empty());
}

TEST_F(ExamRecordsTest, AResultThatCannotBeKeptIsToldWhileTheResultStaysShown) {
  Open(BuildThreeRegions);
  // A plain file where a folder is needed: "blocker/results" cannot be created below it, so saving
  // the record fails whatever rights the user has.
  QFile blocker(dir.file(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString folder = dir.file(QStringLiteral("blocker/results"));
  ASSERT_TRUE(WriteResultsFolderSetting(folder));
  StartExam();
  LabelsAtBox labels(&boxes, [this] { return Text("ExamTotalLabel"); });
  FinishAllRight();
  // The save error comes first and the verdict second. Both boxes are expected, so a failed save
  // does not swallow the result.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Error);
  EXPECT_EQ(boxes.boxes[0].HelpContext, hc::CannotSaveRecord);
  EXPECT_EQ(boxes.boxes[0].Text, RecordWriteErrorText(TRecordWriteResult{TRecordWriteError::NoFolder, {}}, folder));
  EXPECT_EQ(boxes.boxes[1].Text, QStringLiteral("Экзамен окончен. Ваш результат:  5,00.  ") + Verdict4);
  ASSERT_EQ(labels.seen.size(), 2u);
  // The final mark already stands on the page when the error box appears, before the verdict is
  // given.
  EXPECT_EQ(labels.seen[0], QStringLiteral("Оценка: 5,00"));
  EXPECT_EQ(GetAppState(), asExam);
}

TEST_F(ExamRecordsTest, TheNameDialogRefusesAnEmptyNameAndRemembersTheLastStudent) {
  Open(BuildThreeRegions);
  // Puts the real dialog in place of the fixture's automatic answer, so this test has to drive the
  // window itself.
  form->Dialogs().AskStudent = AskStudent;
  QString presetName, presetGroup;
  // Starts at -1 so that a step that did not run differs from a dialog that showed no box.
  int boxesWhileOpen = -1;
  ModalDriver driver;
  driver
      .Then(
          [&](QWidget* w) {
            // The cast is sound because this step is bound to the class name given with it below.
            auto* f = static_cast<TStudentForm*>(w);
            // Blanks alone count as an empty name: OK brings up one message and the dialog stays
            // open. The next name has blanks around it, and the record further down must hold it
            // trimmed.
            f->NameEdit()->setText(QStringLiteral("   "));
            f->OkBtn()->click();
            boxesWhileOpen = static_cast<int>(boxes.boxes.size());
            EXPECT_TRUE(f->isVisible()) << "an empty name keeps the dialog open";
            f->NameEdit()->setText(QStringLiteral("  Петров Иван "));
            f->GroupEdit()->setText(QStringLiteral("МТ-23"));
            f->OkBtn()->click();
          },
          "eg::TStudentForm")
      .Then([](QWidget* w) { PressKey(w, Qt::Key_Escape); }, "eg::TExamHelpForm");
  Find<QAbstractButton>("ExamStartBtn")->click();
  ASSERT_TRUE(driver.Done());
  ASSERT_EQ(boxesWhileOpen, 1);
  EXPECT_EQ(boxes.boxes[0].Text, QStringLiteral("Необходимо ввести фамилию и имя студента"));
  ASSERT_EQ(GetAppState(), asExamRunning);
  Find<QAbstractButton>("ExamStopBtn")->click();
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].Record->Student, QStringLiteral("Петров Иван"));

  // The next start offers the same student; Esc starts nothing.
  form->mmExamClick();
  ModalDriver again;
  // One step is queued and none for the instructions, since Esc in the student dialog must end the
  // start there.
  again.Then(
      [&](QWidget* w) {
        auto* f = static_cast<TStudentForm*>(w);
        presetName = f->NameEdit()->text();
        presetGroup = f->GroupEdit()->text();
        PressKey(w, Qt::Key_Escape);
      },
      "eg::TStudentForm");
  Find<QAbstractButton>("ExamStartBtn")->click();
  ASSERT_TRUE(again.Done());
  EXPECT_EQ(presetName, QStringLiteral("Петров Иван"));
  EXPECT_EQ(presetGroup, QStringLiteral("МТ-23"));
  EXPECT_EQ(GetAppState(), asExam);
}

}  // namespace
}  // namespace eg::test
