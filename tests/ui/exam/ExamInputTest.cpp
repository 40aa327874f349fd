// The exam without dragging: a click on a source and a click on the diagram, or the keyboard
// alone, must come to exactly what a drop at the same pixel comes to.

#include <QAbstractButton>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include "canvas/widgets/ImageView.h"
#include "support/ModalDriver.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

// Three regions one above the other: "P1" straight, "P2" convex, "P3" concave.
void BuildThreeRegions(TDiagram& d) {
  // The lines cross the whole width at 20000, 50000 and 80000, and y grows downwards. The regions
  // are therefore the bands 20000 to 50000, 50000 to 80000 and from 80000 down. Points at 35000,
  // 65000 and 90000 fall well inside them.
  d.AddLine("top", TPoint{0, 20000}, TPoint{100000, 20000}, cckStraight, "P1", false, false, "");
  d.AddLine("middle", TPoint{0, 50000}, TPoint{100000, 50000}, cckConvex, "P2", false, false, "");
  d.AddLine("bottom", TPoint{0, 80000}, TPoint{100000, 80000}, cckConcave, "P3", false, false, "");
}

// The three ways to place a source, which the comparison test runs with the same placings.
enum class TWay { Drop, Clicks, Keyboard };

const char* WayName(TWay way) {
  switch (way) {
    case TWay::Drop:
      return "drop";
    case TWay::Clicks:
      return "click, then click";
    case TWay::Keyboard:
      return "keyboard";
  }
  // Reached by no enumerator, but the function needs a value on every path.
  return "";
}

struct TPlacing {
  const char* Source;  // object name of the source
  TPoint At;           // diagram units
};

// What the page shows after a placing: the picture, the four result labels, the boxes.
struct TSeen {
  // Compared pixel by pixel, so a mark shifted by one pixel counts as a difference.
  QImage Picture;
  QString Labels;
  // The texts of all boxes since the list was last emptied, not only those of the latest placing.
  QString Boxes;
  TAppState State = asLoading;
};

// Fixture that drives the exam page through real widget events. A test calls Open, which shows the
// page and sets "exam", and then StartExam. After that it places sources through Place, or with
// the mouse and key helpers directly, and reads the outcome through Seen, Hint and the labels.
class ExamInputTest : public WindowTest {
 protected:
  // The window has to be active before keys are sent, since the focus belongs to the active
  // window. A failed ASSERT leaves only this helper and not the test that called it.
  void Open(const std::function<void(TDiagram&)>& build) {
    Start(SaveDiagram(build));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->mmExamClick();
    ASSERT_EQ(GetAppState(), asExam);
    exam = View("ExamImage");
  }
  void StartExam() {
    ModalDriver driver;
    // The answer to the instructions is queued before the click, because the click does not return
    // while the modal dialog is open.
    driver.Then([](QWidget* w) { PressKey(w, Qt::Key_Escape); }, "eg::TExamHelpForm");
    Find<QAbstractButton>("ExamStartBtn")->click();
    ASSERT_TRUE(driver.Done());
    ASSERT_EQ(GetAppState(), asExamRunning);
    // The instructions took the activation; the keys go to the window again.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  QWidget* Source(const char* name) const { return Find<QWidget>(name); }
  // Converts with the picture as it is drawn now. After a resize the same diagram point has
  // another pixel, so a result must not be kept across one.
  QPoint Pixel(TPoint p) const {
    const TPoint q = DiagramToPixel(exam->Picture(), p);
    return {q.X, q.Y};
  }

  // Sends one event straight to the widget, so its handler has finished when this returns.
  // Following Qt's convention, a move names no causing button, and "buttons" is the state after
  // the event: left held after a press, none after a release.
  static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  }
  static void Click(QWidget* w, QPoint at = QPoint(5, 5)) {
    Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  // Takes a pixel of the picture and turns it into a position in the widget, which is what a mouse
  // event carries.
  void ClickPixel(QPoint pixel) { Click(exam, exam->WidgetPos(pixel.x(), pixel.y())); }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressKey(form.get(), key, modifiers); }
  // Tab (forward) until the widget has the focus; false when the chain never reaches it.
  bool TabTo(QWidget* w) {
    // The focus is checked before each key, so a widget that already has it costs no Tab. Sixty
    // steps bound the search if the widget cannot be reached.
    for (int i = 0; i < 60 && QApplication::focusWidget() != w; ++i) Key(Qt::Key_Tab);
    return QApplication::focusWidget() == w;
  }
  // The cross to the pixel in steps of ten (Shift) and one.
  void MoveTargetTo(QPoint pixel) {
    // Goes across first, then up or down. For a distance of (23, -4) it presses Shift+Right twice,
    // Right three times and Up four times. If the distance is far but x is under ten, y must be
    // ten or more, so the big step is right there too. The bound ends the loop if the cross stops
    // moving, and the caller then checks where it stands.
    for (int guard = 0; guard < 400 && form->ExamTargetPixel() != pixel; ++guard) {
      const QPoint d = pixel - form->ExamTargetPixel();
      const bool far = std::abs(d.x()) >= 10 || std::abs(d.y()) >= 10;
      const int big = far ? 10 : 1;
      if (std::abs(d.x()) >= big)
        Key(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left, far ? Qt::ShiftModifier : Qt::NoModifier);
      else
        Key(d.y() > 0 ? Qt::Key_Down : Qt::Key_Up, far ? Qt::ShiftModifier : Qt::NoModifier);
    }
  }

  // Performs one placing in the given way, always at the same picture pixel. The two ways without
  // dragging also assert that the source was chosen first, so a failure there is not mistaken for
  // a wrong judgement.
  void Place(TWay way, const TPlacing& p) {
    const QPoint at = Pixel(p.At);
    switch (way) {
      case TWay::Drop: {
        // The events only borrow the data, so it has to live until the drop has been handled.
        // Enter, move and drop are sent in the order Qt uses for a real drag.
        std::unique_ptr<QMimeData> data(form->MakeExamDragData(Source(p.Source)));
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(exam, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(exam, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(exam, &drop);
        break;
      }
      case TWay::Clicks:
        Click(Source(p.Source));
        ASSERT_EQ(form->ExamSelectedSource(), Source(p.Source));
        ClickPixel(at);
        break;
      case TWay::Keyboard:
        ASSERT_TRUE(TabTo(Source(p.Source))) << p.Source;
        // Space chooses the focused source. The choice has to last while the focus travels on to
        // the diagram, because Enter there places the chosen source.
        Key(Qt::Key_Space);
        ASSERT_EQ(form->ExamSelectedSource(), Source(p.Source));
        ASSERT_TRUE(TabTo(exam));
        MoveTargetTo(at);
        ASSERT_EQ(form->ExamTargetPixel(), at);
        // The placing that fills the last region ends the exam on this very key, so the Tab that
        // follows is pressed only while the exam still runs.
        Key(Qt::Key_Return);
        // Away from the diagram the cross goes; what stays is what the placing painted.
        if (GetAppState() == asExamRunning) Key(Qt::Key_Tab);
        break;
    }
  }

  TSeen Seen() const {
    // A line break follows each text, so "1" and "23" cannot look the same as "12" and "3".
    TSeen s;
    s.Picture = exam->Picture().Image();
    for (const char* name : {"ExamCountLabel", "CurvesResultLabel", "PhasesResultLabel", "ExamTotalLabel"})
      s.Labels += Find<QLabel>(name)->text() + QLatin1Char('\n');
    for (const TBoxRequest& b : boxes.boxes) s.Boxes += b.Text + QLatin1Char('\n');
    s.State = GetAppState();
    return s;
  }

  TImageView* View(const char* name) const { return Find<TImageView>(name); }
  // The memo with the exam's help also shows the hints about choosing and placing.
  QString Hint() const { return Find<QPlainTextEdit>("ExamHelpMemo")->toPlainText(); }

  // Null until Open has run. The view belongs to the window, so the pointer is stale after
  // form.reset() until the next Open.
  TImageView* exam = nullptr;
};

// Every curve picture and names right and wrong, on several regions; the second case fills
// every region, so its last placing ends the exam with the verdict.
TEST_F(ExamInputTest, ClicksAndKeysAreJudgedExactlyAsTheDropThere) {
  // The placings are made in the listed order and each is judged on top of the earlier ones. The
  // second case has six because each of its three regions takes a picture and a name.
  struct {
    const char* name;
    std::function<void(TDiagram&)> build;
    std::vector<TPlacing> placings;
  } const cases[] = {
      {"eutectic, every picture and names",
       BuildEutectic,
       {{"ConvexityImage", {30000, 50000}},  // "L+A", right
        {"StraightImage", {70000, 50000}},   // "L+B", wrong
        {"Image4", {50000, 80000}},          // "A+B", wrong
        {"ConcaveImage", {3000, 80000}},     // "A", right
        {"Edit4", {25000, 53000}},           // "L+A", right
        {"Edit1", {94000, 80000}},           // "A" on "B", wrong
        {"Edit2", {50000, 10000}},           // the liquid: marked, not counted
        {"ConcaveImage", {99000, 99000}}}},  // at the lower right corner: the mark moves inside
      {"three regions to the verdict",
       BuildThreeRegions,
       {{"StraightImage", {50000, 35000}},
        {"ConvexityImage", {50000, 65000}},
        {"Edit1", {50000, 35000}},
        {"Edit3", {50000, 65000}},
        {"ConcaveImage", {50000, 90000}},
        {"Edit3", {50000, 90000}}}},
  };
  for (const auto& c : cases) {
    std::vector<TSeen> byDrop;
    // The drop has to come first, since it fills the list that the other two ways are compared
    // with, index by index.
    for (TWay way : {TWay::Drop, TWay::Clicks, TWay::Keyboard}) {
      SCOPED_TRACE(std::string(c.name) + ", " + WayName(way));
      // Seen collects every box in the list, so each way must start with an empty one.
      boxes.boxes.clear();
      Open(c.build);
      StartExam();
      for (std::size_t i = 0; i < c.placings.size(); ++i) {
        Place(way, c.placings[i]);
        const TSeen seen = Seen();
        if (way == TWay::Drop) {
          byDrop.push_back(seen);
          continue;
        }
        SCOPED_TRACE(c.placings[i].Source);
        EXPECT_EQ(seen.Labels, byDrop[i].Labels) << i;
        EXPECT_EQ(seen.Boxes, byDrop[i].Boxes) << i;
        EXPECT_EQ(seen.State, byDrop[i].State) << i;
        EXPECT_TRUE(seen.Picture == byDrop[i].Picture) << i << ": the marks in the picture differ";
        EXPECT_EQ(form->ExamSelectedSource(), nullptr) << i << ": a placing lets the source go";
      }
      // Each way starts with a new window, so no mark or count carries over from the one before.
      form.reset();
    }
    ASSERT_FALSE(byDrop.empty());
    // Guards against an empty success: if no way painted anything, all the comparisons above would
    // hold as well.
    EXPECT_NE(byDrop.front().Picture, byDrop.back().Picture) << c.name << ": the placings painted marks";
  }
}

TEST_F(ExamInputTest, ASecondClickOrEscLetsTheSourceGo) {
  Open(BuildEutectic);
  // Kept from before the exam, to be compared once the exam has ended.
  const QString restHint = Hint();
  Click(Source("StraightImage"));
  EXPECT_EQ(form->ExamSelectedSource(), nullptr) << "no exam runs: nothing to choose";
  StartExam();
  const QString runningHint = Hint();
  QLineEdit* name = Find<QLineEdit>("Edit2");
  // A chosen name is shown by its field's base colour. The normal colour is kept so that letting
  // go can be checked to restore it exactly.
  const QColor base = name->palette().color(QPalette::Base);
  // Each row chooses a source and lets it go in its own way, and all must end in the same resting
  // state.
  struct {
    const char* name;
    const char* source;
    std::function<void()> letGo;
  } const cases[] = {
      {"picture, clicked again", "ConvexityImage", [&] { Click(Source("ConvexityImage")); }},
      {"name, clicked again", "Edit2", [&] { Click(Source("Edit2")); }},
      {"picture, Esc to the window", "Image4", [&] { Key(Qt::Key_Escape); }},
      {"name, Esc on the name", "Edit2",
       [&] {
         // This Esc goes to the field itself, so the field must not keep the key for its own
         // editing.
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(name, &esc);
       }},
  };
  const TPicture before = exam->Picture();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* source = Source(c.source);
    Click(source);
    ASSERT_EQ(form->ExamSelectedSource(), source);
    EXPECT_TRUE(Hint().startsWith(QStringLiteral("Выбрано: "))) << Hint().toStdString();
    if (auto* view = qobject_cast<TImageView*>(source)) {
      EXPECT_TRUE(view->Highlighted());
    } else {
      // Reads "Edit2" whatever the source, which holds because both name rows use that field. A
      // row with another name would need its own widget here.
      EXPECT_EQ(name->palette().color(QPalette::Base), name->palette().color(QPalette::Highlight));
    }
    c.letGo();
    EXPECT_EQ(form->ExamSelectedSource(), nullptr);
    EXPECT_EQ(Hint(), runningHint);
    // The name and all four pictures are checked after every row, so a highlight left on the wrong
    // source is found too.
    EXPECT_EQ(name->palette().color(QPalette::Base), base);
    for (const char* v : {"StraightImage", "ConvexityImage", "Image4", "ConcaveImage"})
      EXPECT_FALSE(View(v)->Highlighted()) << v;
  }
  // Choosing another source lets the first go.
  Click(Source("StraightImage"));
  // No Esc comes between the two clicks; the new choice alone has to take the highlight off the
  // picture.
  Click(Source("Edit2"));
  EXPECT_EQ(form->ExamSelectedSource(), Source("Edit2"));
  EXPECT_FALSE(View("StraightImage")->Highlighted());
  Key(Qt::Key_Escape);

  // With nothing chosen a click on the diagram does nothing, and Esc is the window's again.
  ClickPixel(Pixel(TPoint{30000, 50000}));
  EXPECT_EQ(exam->Picture().Image(), before.Image());
  EXPECT_EQ(Find<QLabel>("CurvesResultLabel")->text(), QStringLiteral("Кривых: 0 верно 0 мимо 0"));
  EXPECT_TRUE(boxes.boxes.empty()) << "no Esc reached the window while a source was chosen";
  Key(Qt::Key_Escape);
  ASSERT_EQ(boxes.boxes.size(), 1u) << "Esc with nothing chosen presses the close button, as before";
  EXPECT_TRUE(boxes.boxes[0].Text.startsWith(QStringLiteral("Идёт экзамен.")));

  // The end of the exam lets the choice go with its highlight.
  Click(Source("ConcaveImage"));
  // The exam is stopped while a source is still chosen, so ending it has to clear the choice.
  Find<QAbstractButton>("ExamStopBtn")->click();
  EXPECT_EQ(form->ExamSelectedSource(), nullptr);
  EXPECT_FALSE(View("ConcaveImage")->Highlighted());
  form->mmExamClick();
  EXPECT_EQ(Hint(), restHint);
}

TEST_F(ExamInputTest, APlacingOntoALineIsRefusedAndTheChoiceStays) {
  Open(BuildEutectic);
  StartExam();
  const TPicture before = exam->Picture();
  const QPoint line = Pixel(TPoint{50000, 60000});
  // Makes sure the pixel really hits a line. Otherwise the placing would be judged in a region and
  // the test would check something else.
  ASSERT_NE(form->Diagram().ElementAtPixel(TPoint{line.x(), line.y()}), nullptr);
  Click(Source("Edit3"));
  ClickPixel(line);
  EXPECT_EQ(exam->Picture().Image(), before.Image());
  // Unlike a judged placing, a refused one keeps the source, so the user can click beside the line
  // without choosing again.
  EXPECT_EQ(form->ExamSelectedSource(), Source("Edit3"));
  EXPECT_EQ(Find<QLabel>("PhasesResultLabel")->text(), QStringLiteral("Фаз: 0 верно 0 неверно 0"));
  EXPECT_TRUE(Hint().contains(QStringLiteral("нельзя"))) << Hint().toStdString();
}

TEST_F(ExamInputTest, APressThatMovesFarEnoughIsADragNotAClick) {
  Open(BuildEutectic);
  StartExam();
  // The limit comes from Qt's setting, so the rows stay at its edge whatever its value.
  const int far = QApplication::startDragDistance();
  // The moves run to one pixel below the limit and exactly to it. The diagonal row shows that both
  // directions are added: with a limit of 10 it moves 6 and 6, which makes 12 and a drag, though
  // neither direction alone reaches 10.
  struct {
    const char* name;
    const char* source;
    QPoint moveTo;
    bool click;
  } const cases[] = {
      {"picture, in place", "StraightImage", {5, 5}, true},
      {"picture, a little", "StraightImage", {5 + far - 1, 5}, true},
      {"picture, far enough", "StraightImage", {5 + far, 5}, false},
      {"name, a little", "Edit1", {5, 5 + far - 1}, true},
      {"name, far enough", "Edit1", {5 + far / 2 + 1, 5 + far / 2 + 1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* source = Source(c.source);
    Mouse(source, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    ASSERT_EQ(source->findChildren<QDrag*>().size(), 1) << "the press makes the drag ready";
    Mouse(source, QEvent::MouseMove, c.moveTo, Qt::LeftButton);
    Mouse(source, QEvent::MouseButtonRelease, c.moveTo, Qt::NoButton);
    // Objects given to deleteLater go only when their deferred delete is handled, so this is
    // forced before the drags are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->ExamSelectedSource(), c.click ? source : nullptr);
    EXPECT_TRUE(source->findChildren<QDrag*>().isEmpty()) << "the drag ran or was given up";
    if (auto* edit = qobject_cast<QLineEdit*>(source)) {
      // A move with the button held would normally select text in a line edit. Here it must not,
      // whether it ended as a click or a drag.
      EXPECT_FALSE(edit->hasSelectedText());
    }
    // A choice left over would make the next click on the same source let it go instead of
    // choosing it.
    if (form->ExamSelectedSource()) Key(Qt::Key_Escape);
  }
}

TEST_F(ExamInputTest, TabReachesTheSourcesTheDiagramAndTheButtons) {
  Open(BuildEutectic);
  StartExam();
  std::vector<QString> reached;
  ASSERT_TRUE(TabTo(Source("StraightImage")));
  // Twelve stops are recorded, one more than the eleven expected, and the resize below drops the
  // surplus.
  for (int i = 0; i < 12; ++i) {
    reached.push_back(QApplication::focusWidget()->objectName());
    Key(Qt::Key_Tab);
  }
  // Five names in this exam; the hidden fields are passed over, the start button is disabled.
  const std::vector<QString> expected = {"StraightImage", "ConvexityImage", "Image4",     "ConcaveImage",
                                         "Edit1",         "Edit2",          "Edit3",      "Edit4",
                                         "Edit5",         "ExamImage",      "ExamStopBtn"};
  reached.resize(expected.size());
  EXPECT_EQ(reached, expected);
  EXPECT_TRUE(TabTo(exam));
  EXPECT_TRUE(exam->FocusFrameShown());
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Source("Edit5")) << "Shift+Tab goes back";
}

TEST_F(ExamInputTest, TheTargetCrossLeavesNoTrace) {
  Open(BuildEutectic);
  StartExam();
  const TPicture before = exam->Picture();
  ASSERT_TRUE(TabTo(exam));
  const QPoint centre(before.Width() / 2, before.Height() / 2);
  // On first getting the focus the cross stands in the middle, with both halves rounded down.
  EXPECT_EQ(form->ExamTargetPixel(), centre);
  EXPECT_NE(exam->Picture().Image(), before.Image()) << "the cross stands on the diagram";
  // Over lines, to the edges and beyond them: the cross stays inside.
  for (int i = 0; i < 40; ++i) Key(Qt::Key_Left, Qt::ShiftModifier);
  // Forty steps of ten would go 400 pixels left, past the edge. The cross stops at 0 and its
  // height does not change.
  EXPECT_EQ(form->ExamTargetPixel(), QPoint(0, centre.y()));
  Key(Qt::Key_Up);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  // One up and ten down leave nine. The steps pressed against the left edge were not saved up.
  EXPECT_EQ(form->ExamTargetPixel(), QPoint(0, centre.y() + 9));
  for (int i = 0; i < 60; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Right);
  // The last valid row is the height less one. The single step right shows that the cross can
  // leave the edge again.
  EXPECT_EQ(form->ExamTargetPixel(), QPoint(1, before.Height() - 1));
  Key(Qt::Key_Tab);
  EXPECT_EQ(exam->Picture().Image(), before.Image()) << "Tab away takes the cross away exactly";

  // A real drop while the cross stands: the cross goes first, so the mark keeps its pixels.
  ASSERT_TRUE(TabTo(exam));
  std::unique_ptr<QMimeData> data(form->MakeExamDragData(Source("ConvexityImage")));
  const QPoint at = Pixel(TPoint{30000, 50000});
  // The cross still stands when the drag enters, so the drop has to clear it before the mark is
  // painted.
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(exam, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(exam, &drop);
  const QImage dropped = exam->Picture().Image();
  Key(Qt::Key_Down);
  Key(Qt::Key_Tab);
  // Had the cross been in the picture when "dropped" was taken, or had its old pixels been put
  // back over the mark, the two images would differ.
  EXPECT_EQ(exam->Picture().Image(), dropped);

  // A copy of the exam picture holds the marks, not the cross, which stays.
  ASSERT_TRUE(TabTo(exam));
  const QImage standing = exam->Picture().Image();
  form->ConstructorCopyBtnClick();
  // The clipboard may return another pixel format, and images of different formats do not compare
  // equal, so it is converted first.
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), dropped);
  EXPECT_EQ(exam->Picture().Image(), standing);
  Key(Qt::Key_Tab);

  // The exam's end takes the cross with it.
  ASSERT_TRUE(TabTo(exam));
  // The cross is moved off the middle before the stop, and the new exam must still start from the
  // bare picture.
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Find<QAbstractButton>("ExamStopBtn")->click();
  form->mmExamClick();
  StartExam();
  EXPECT_EQ(exam->Picture().Image(), before.Image());
}

TEST_F(ExamInputTest, EnterWithNothingChosenPlacesNothing) {
  Open(BuildEutectic);
  StartExam();
  ASSERT_TRUE(TabTo(exam));
  Key(Qt::Key_Return);
  // Enter without a source answers with a hint asking to choose one first, not with a box.
  EXPECT_TRUE(Hint().startsWith(QStringLiteral("Сначала выберите"))) << Hint().toStdString();
  EXPECT_TRUE(boxes.boxes.empty()) << "Enter on the diagram is not the window's default button";
  Key(Qt::Key_Tab);
  EXPECT_EQ(Find<QLabel>("CurvesResultLabel")->text(), QStringLiteral("Кривых: 0 верно 0 мимо 0"));
}

// On a picture drawn larger the steps are designed pixels at its scale; a cross that stands
// while the picture is drawn anew at another size leaves no trace and keeps its place.
TEST_F(ExamInputTest, StepsGrowWithThePicture) {
  Open(BuildEutectic);
  // Sizes the window as a multiple of its minimum. The layouts are activated at once so that the
  // picture has its final size before the test reads it.
  auto grow = [this](double factor) {
    const QSize base = form->minimumSize();
    form->resize(static_cast<int>(base.width() * factor), static_cast<int>(base.height() * factor));
    QCoreApplication::processEvents();
    form->centralWidget()->layout()->activate();
    for (QWidget* page : form->findChildren<QWidget*>(QStringLiteral("ExamPage")))
      if (page->layout()) page->layout()->activate();
  };
  StartExam();
  grow(2.0);
  // The larger picture without the cross, taken as the reference for what must remain once the
  // cross is gone.
  const QImage grown = exam->Picture().Image();
  grow(1.0);
  ASSERT_TRUE(TabTo(exam));
  // Four big steps in each direction add 40 pixels at this scale, so the cross is away from the
  // middle when the picture grows.
  const QPoint small = form->ExamTargetPixel() + QPoint(40, 40);
  for (int i = 0; i < 4; ++i) {
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
  }
  ASSERT_EQ(form->ExamTargetPixel(), small);
  grow(2.0);
  ASSERT_NE(exam->Picture().Image().size(), QSize(377, 417));
  const double scale = exam->Picture().Scale();
  ASSERT_GT(scale, 1.5);
  // The cross keeps its relative place. With a width of 922, an x of 270 becomes 270 * 922 / 461 =
  // 540. Multiplying before dividing keeps the integer division from cutting the ratio.
  EXPECT_EQ(form->ExamTargetPixel(),
            QPoint(small.x() * exam->Picture().Width() / 461, small.y() * exam->Picture().Height() / 449));
  EXPECT_NE(exam->Picture().Image(), grown) << "the cross stands in the picture drawn anew";
  Key(Qt::Key_Tab);
  EXPECT_EQ(exam->Picture().Image(), grown);
  ASSERT_TRUE(TabTo(exam));
  const QPoint start = form->ExamTargetPixel();
  Key(Qt::Key_Right);
  // One key press is one designed pixel, so on the larger picture it moves by the scaled amount.
  EXPECT_EQ(form->ExamTargetPixel().x() - start.x(), exam->Picture().Scaled(1));
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(form->ExamTargetPixel().y() - start.y(), exam->Picture().Scaled(10));
  // And the placing is judged at the picture as shown, as a drop there: at the upper edge
  // lies the liquid.
  for (int i = 0; i < 100; ++i) Key(Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_EQ(form->ExamTargetPixel().y(), 0);
  const TPicture before = exam->Picture();
  // The source is chosen with the mouse and placed with Enter, so the two ways can be mixed within
  // one placing.
  Click(Source("ConvexityImage"));
  Key(Qt::Key_Return);
  EXPECT_NE(exam->Picture().Image(), before.Image()) << "the mark is painted";
  EXPECT_EQ(Find<QLabel>("CurvesResultLabel")->text(), QStringLiteral("Кривых: 0 верно 0 мимо 0"))
      << "the centre lies in the liquid, no region of the exam";
  EXPECT_EQ(form->ExamSelectedSource(), nullptr);
}

}  // namespace
}  // namespace eg::test
