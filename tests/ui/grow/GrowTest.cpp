// The window that grows: the answers of the teaching, exam and constructor pages at sizes
// other than the default, the window's place in the settings file, and full screen.

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <cmath>

#include "canvas/Sights.h"
#include "model/DiagramAnalysis.h"
#include "settings/IniEx.h"
#include "shell/WindowPlace.h"
#include "support/ModalDriver.h"
#include "ui/constructor/ConstructorFixture.h"

namespace eg {

struct TMainFormTestAccess {
  static QString RegionHint(const TMainForm& f) { return f.FDiagramSight->Hint().Text(); }
  static QString CompositionHint(const TMainForm& f) { return f.FCanvasHint->Text(); }
  static const TCanvasHint& CompositionCanvasHint(const TMainForm& f) { return *f.FCanvasHint; }
  static const TCanvasHint& PhasesHint(const TMainForm& f) { return *f.FPhasesHint; }
  static void SaveWindowPlace(TMainForm& f) { f.SaveWindowPlace(); }
};

namespace test {
namespace {

using A = TMainFormTestAccess;

constexpr QSize DefaultPictureSize{377, 417};

// The window resized to factor times its default size, its layouts applied.
void Grow(TMainForm& form, double factor) {
  const QSize base = form.minimumSize();
  form.resize(static_cast<int>(std::lround(base.width() * factor)),
              static_cast<int>(std::lround(base.height() * factor)));
  QCoreApplication::processEvents();
  form.centralWidget()->layout()->activate();
  for (QWidget* page : form.findChildren<QWidget*>(QStringLiteral("TeachPage")))
    if (page->layout()) page->layout()->activate();
}

// Picture pixels to the view's coordinates: on a high-density screen a widget pixel holds
// several picture pixels.
QPointF WidgetPoint(const TImageView* view, TPoint p) { return {p.X / view->PixelRatio(), p.Y / view->PixelRatio()}; }

void Mouse(TImageView* view, QEvent::Type type, Qt::MouseButtons buttons, TPoint p) {
  const QPointF pos = WidgetPoint(view, p);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, pos, view->mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &e);
}

// The device pixel ratio of the screen the tests run on (2 in the high-density run).
double Ratio(const TImageView* view) { return view->devicePixelRatioF(); }

struct TGrowCase {
  const char* Name;
  double Factor;
};

const TGrowCase GrowCases[] = {{"OneAndAHalf", 1.5}, {"TwoAndAHalf", 2.5}};

std::string GrowName(const testing::TestParamInfo<TGrowCase>& info) { return info.param.Name; }

// What a left press and release at a diagram point show on the teaching page.
struct TTeachAnswer {
  QString Region;
  QString Composition;
  std::vector<TCoolingCurveKind> Kinds;
  std::vector<AnsiString> Texts;
};

class GrowTeachTest : public WindowTest, public testing::WithParamInterface<TGrowCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Start(SaveDiagram(BuildEutectic));
    ASSERT_EQ(GetAppState(), asTeaching);
    teach = View("TeachImage");
  }

  TTeachAnswer Probe(TPoint units) {
    const TPoint p = DiagramToPixel(teach->Picture(), units);
    TTeachAnswer a;
    Mouse(teach, QEvent::MouseButtonPress, Qt::LeftButton, p);
    a.Region = A::RegionHint(*form);
    Mouse(teach, QEvent::MouseButtonRelease, Qt::NoButton, p);
    a.Composition = A::CompositionHint(*form);
    const TPicture& curve = View("TeachCoolingCurveImage")->Picture();
    const TCoolingCurveScan scan = ScanCoolingCurve(form->Diagram(), units.X, curve.Width(), curve.Height());
    a.Kinds = scan.Kinds;
    a.Texts = scan.Texts;
    return a;
  }

  TImageView* teach = nullptr;
};

// Points inside the regions of the eutectic diagram, away from every line.
constexpr TPoint TeachPoints[] = {{30000, 50000}, {50000, 5000}, {40000, 72000}, {74000, 48000}};

TEST_P(GrowTeachTest, APressAtTheSameDiagramPointReadsAlike) {
  std::vector<TTeachAnswer> atDefault;
  for (TPoint units : TeachPoints) atDefault.push_back(Probe(units));

  Grow(*form, GetParam().Factor);
  const TPicture& picture = teach->Picture();
  ASSERT_GT(picture.Width(), DefaultPictureSize.width() * (GetParam().Factor - 0.1) * Ratio(teach))
      << "the diagram did not grow";
  // Drawn at the screen's resolution, with pens and fonts grown by the factor too.
  EXPECT_EQ(teach->PixelRatio(), Ratio(teach));
  EXPECT_NEAR(picture.Scale(), picture.Width() * 1.0 / DefaultPictureSize.width(), 0.01);
  // One factor for both sides: the aspect ratio holds to a pixel.
  EXPECT_NEAR(picture.Width() * 1.0 / DefaultPictureSize.width(), picture.Height() * 1.0 / DefaultPictureSize.height(),
              (1.0 / DefaultPictureSize.width() + 1.0 / DefaultPictureSize.height()) * Ratio(teach));
  EXPECT_EQ(teach->size() * Ratio(teach), QSize(picture.Width(), picture.Height()));
  // The percents strip keeps the diagram's width, so its marks stand under the pointer.
  EXPECT_EQ(View("TeachPercentsImage")->Picture().Width(), picture.Width());

  for (std::size_t i = 0; i < std::size(TeachPoints); ++i) {
    SCOPED_TRACE(i);
    const TTeachAnswer grown = Probe(TeachPoints[i]);
    EXPECT_FALSE(grown.Region.isEmpty());
    EXPECT_EQ(grown.Region, atDefault[i].Region);
    // The pixel of the point at the new size stands for a point a fraction of a pixel away,
    // so the rounded percentages are those of the analysis at that pixel.
    AnsiString expected;
    const TPoint pixel = DiagramToPixel(teach->Picture(), TeachPoints[i]);
    form->Diagram().GetPhaseComposition(PixelToDiagram(teach->Picture(), pixel), expected);
    EXPECT_EQ(grown.Composition, FromWin1251(expected));
    EXPECT_EQ(grown.Composition.isEmpty(), atDefault[i].Composition.isEmpty());
    EXPECT_EQ(grown.Kinds, atDefault[i].Kinds);
    EXPECT_EQ(grown.Texts, atDefault[i].Texts);
  }
}

TEST_P(GrowTeachTest, ControlsKeepTheirSizesAndStayBesideThePictures) {
  const QSize button = Find<QWidget>("TeachRepaintBtn")->size();
  const QSize field = Find<QWidget>("TeachMinTEdit1")->size();
  Grow(*form, GetParam().Factor);
  EXPECT_EQ(Find<QWidget>("TeachRepaintBtn")->size(), button);
  EXPECT_EQ(Find<QWidget>("TeachMinTEdit1")->size(), field);
  const QRect image = teach->geometry();
  EXPECT_GE(Find<QWidget>("TeachMaxTEdit2")->x(), image.right());
  EXPECT_EQ(Find<QWidget>("TeachMinTEdit1")->geometry().bottom(), image.bottom() - 4);
  // Everything stays inside the notebook and the column follows the window's edge.
  const QWidget* notebook = Find<QWidget>("Notebook");
  for (const char* name : {"TeachHelpBtn", "TeachCoolingCurveImage", "TeachBEdit"})
    EXPECT_TRUE(QRect(QPoint(), notebook->size()).contains(Find<QWidget>(name)->geometry())) << name;
  EXPECT_EQ(form->centralWidget()->width() - Find<QWidget>("HelpBtn")->geometry().right(), 786 - 781);
}

TEST_P(GrowTeachTest, BackAtTheDefaultSizeThePageIsAsDesigned) {
  Grow(*form, GetParam().Factor);
  Grow(*form, 1.0);
  EXPECT_EQ(teach->geometry(), QRect(64, 8, 377, 417));
  EXPECT_EQ(View("TeachCoolingCurveImage")->geometry(), QRect(496, 8, 201, 417));
  EXPECT_EQ(Find<QWidget>("TeachHelpBtn")->geometry(), QRect(672, 430, 25, 25));
}

// On a strip larger than designed the phase compositions stand beside the fractions, on the
// side with room, until the next press clears the strip.
TEST_P(GrowTeachTest, AGrownStripShowsThePhasesBesideTheFractions) {
  Grow(*form, GetParam().Factor);
  const TPicture& strip = View("TeachPercentsImage")->Picture();
  ASSERT_GT(strip.Height(), 25);
  // In "L+A" near the left (room on the right) and in "L+B" near the right edge (room on the
  // left only).
  for (const TPoint units : {TPoint{20000, 50000}, TPoint{90000, 50000}}) {
    SCOPED_TRACE(units.X);
    const TPoint p = DiagramToPixel(teach->Picture(), units);
    Mouse(teach, QEvent::MouseButtonPress, Qt::LeftButton, p);
    Mouse(teach, QEvent::MouseButtonRelease, Qt::NoButton, p);
    const TCanvasHint& phases = A::PhasesHint(*form);
    const TRect fractions = A::CompositionCanvasHint(*form).Rect();
    ASSERT_FALSE(form->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(phases.Text(), form->statusBar()->currentMessage());
    EXPECT_EQ(phases.Image(), &strip);
    const TRect r = phases.Rect();
    EXPECT_EQ(r.Top, fractions.Top);
    EXPECT_TRUE(units.X < 50000 ? r.Left > fractions.Right : r.Right < fractions.Left) << r.Left << ".." << r.Right;
    EXPECT_GE(r.Left, 0);
    EXPECT_LE(r.Right, strip.Width());
    EXPECT_EQ(strip.Pixel((r.Left + r.Right) / 2, r.Top), clYellow) << "written on the hint's background";

    Mouse(teach, QEvent::MouseButtonPress, Qt::LeftButton, p);
    EXPECT_NE(strip.Pixel((r.Left + r.Right) / 2, r.Top), clYellow) << "the press clears the strip";
    Mouse(teach, QEvent::MouseButtonRelease, Qt::NoButton, p);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrowTeachTest, testing::ValuesIn(GrowCases), GrowName);

class GrowExamTest : public WindowTest, public testing::WithParamInterface<TGrowCase> {
 protected:
  void Drop(const char* source, TPoint units) {
    TImageView* exam = View("ExamImage");
    const QPointF q = WidgetPoint(exam, DiagramToPixel(exam->Picture(), units));
    std::unique_ptr<QMimeData> data(form->MakeExamDragData(Find<QWidget>(source)));
    QDragEnterEvent enter(q.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &enter);
    QDragMoveEvent move(q.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &move);
    QDropEvent drop(q, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &drop);
  }
  // The diagram point a drop aimed at units stands for: that of its pixel as shown.
  TPoint DroppedAt(TPoint units) const {
    const TPicture& image = View("ExamImage")->Picture();
    return PixelToDiagram(image, DiagramToPixel(image, units));
  }
  // The figure of the mark stands at the pixel of the diagram point, grown by the picture's
  // drawing scale: the inside of every stroke of the mark (a pixel whose neighbours share its
  // colour) keeps its colour at its scaled place, whatever the smoothing does at the edges.
  bool MarkAt(TPoint units, const char* mark) const {
    const TPicture& image = View("ExamImage")->Picture();
    const TPoint at = DiagramToPixel(image, units);
    const TPicture& m = View(mark)->Picture();
    const double s = image.Scale();
    int inside = 0;
    for (int y = 1; y + 1 < m.Height(); ++y)
      for (int x = 1; x + 1 < m.Width(); ++x) {
        const TColor c = m.Pixel(x, y);
        bool interior = c != clWhite;
        for (int dy = -1; dy <= 1 && interior; ++dy)
          for (int dx = -1; dx <= 1 && interior; ++dx) interior = m.Pixel(x + dx, y + dy) == c;
        if (!interior) continue;
        ++inside;
        const int px = at.X + static_cast<int>(std::floor((x + 0.5) * s));
        const int py = at.Y + static_cast<int>(std::floor((y + 0.5) * s));
        if (image.Pixel(px, py) != c) return false;
      }
    return inside > 0;
  }
};

TEST_P(GrowExamTest, DropsAtTheSameDiagramPointsAreJudgedAlikeAndTheirMarksSurviveAResize) {
  constexpr TPoint InLA{30000, 50000};  // "L+A", a convex curve
  // "A+B", a straight one. Off the eutectic point's x: where a pixel stands for x 50000
  // exactly (an even width), the three lines meeting there tie and the first, "L+A", wins.
  constexpr TPoint InAB{45000, 80000};
  Start(SaveDiagram(BuildEutectic));
  form->mmExamClick();
  Grow(*form, GetParam().Factor);
  ASSERT_GT(View("ExamImage")->Picture().Width(), 461 * Ratio(View("ExamImage")));
  ModalDriver driver;
  driver.Then([](QWidget* w) { PressKey(w, Qt::Key_Escape); }, "eg::TExamHelpForm");
  Find<QAbstractButton>("ExamStartBtn")->click();
  ASSERT_TRUE(driver.Done());
  ASSERT_EQ(GetAppState(), asExamRunning);

  Drop("ConvexityImage", InLA);
  Drop("ConvexityImage", InAB);
  EXPECT_TRUE(MarkAt(InLA, "CurveOkImage"));
  EXPECT_TRUE(MarkAt(InAB, "CurveFailedImage"));
  // A drop keeps the diagram point of its pixel at the grown size, a fraction of a grown
  // pixel away from the point aimed at: at another size that point may fall on the
  // neighbouring pixel of the aimed one's.
  const TPoint keptLA = DroppedAt(InLA), keptAB = DroppedAt(InAB);

  // Back at the default size the marks are painted again where their points are now.
  Grow(*form, 1.0);
  EXPECT_EQ(View("ExamImage")->Picture().Width(), std::lround(461 * Ratio(View("ExamImage"))));
  EXPECT_TRUE(MarkAt(keptLA, "CurveOkImage"));
  EXPECT_TRUE(MarkAt(keptAB, "CurveFailedImage"));
  // A drop at the default size after the resize is judged at the picture as shown.
  Drop("StraightImage", InAB);
  EXPECT_TRUE(MarkAt(InAB, "CurveOkImage"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrowExamTest, testing::ValuesIn(GrowCases), GrowName);

class GrowConstructorTest : public ConstructorTest, public testing::WithParamInterface<TGrowCase> {};

TEST_P(GrowConstructorTest, ADraggedPointStoresThePointTheShownSizeImplies) {
  Grow(*form, GetParam().Factor);
  QCoreApplication::processEvents();
  const TPicture& picture = Picture();
  ASSERT_GT(picture.Width(), 350 * Ratio(View("DiagramConstructorImage")));
  // One factor for both sides: the aspect ratio holds to a pixel (exactly only where the
  // factor happens to give whole sides both ways).
  EXPECT_LE(std::abs(picture.Width() * 280 - picture.Height() * 350), 350)
      << picture.Width() << "x" << picture.Height();
  const TPoint from = DiagramToPixel(picture, Point("p1")->GetPosition());
  const TPoint to{from.X + 37, from.Y - 23};
  Click(from);  // activates
  ASSERT_EQ(diagram().GetActiveElement(), Point("p1"));
  Press(from);
  MoveHeld(TPoint{from.X + 10, from.Y - 5});
  MoveHeld(to);
  Release(to);
  EXPECT_EQ(Point("p1")->GetPosition(), PixelToDiagram(picture, to));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrowConstructorTest, testing::ValuesIn(GrowCases), GrowName);

// ---------------------------------------------------------------------------------------
// The window's place

struct TClampCase {
  const char* Name;
  QRect Stored;
  QRect Expected;
};

const QList<QRect> TwoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1024, 768)};

const TClampCase ClampCases[] = {
    {"OnTheFirstScreen", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
    {"OnTheSecondScreen", QRect(2000, 50, 800, 600), QRect(2000, 50, 800, 600)},
    {"FarOffToTheRight", QRect(9000, 100, 800, 600), QRect(1120, 100, 800, 600)},
    {"AboveAndLeft", QRect(-500, -400, 800, 600), QRect(0, 0, 800, 600)},
    {"LargerThanTheSecondScreen", QRect(2500, 100, 1600, 1200), QRect(1920, 0, 1024, 768)},
    {"SmallerThanTheMinimum", QRect(10, 10, 100, 100), QRect(10, 10, 786, 521)},
};

class ClampTest : public testing::TestWithParam<TClampCase> {};

TEST_P(ClampTest, AStoredPlaceIsMovedOntoAScreen) {
  EXPECT_EQ(ClampWindowRect(GetParam().Stored, TwoScreens, QSize(786, 521)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Places, ClampTest, testing::ValuesIn(ClampCases),
                         [](const testing::TestParamInfo<TClampCase>& info) { return std::string(info.param.Name); });

using WindowPlaceTest = WindowTest;

TEST_F(WindowPlaceTest, ThePlaceRoundTripsAndABadOneIsIgnored) {
  Start(SaveDiagram(BuildEutectic));
  const QString section = IniSection();
  WriteWindowPlace(TWindowPlace{QRect(12, 34, 900, 700), TWindowShow::Maximized});
  EXPECT_EQ(IniSection(), section);
  TWindowPlace read;
  ASSERT_TRUE(ReadWindowPlace(read));
  EXPECT_EQ(read.Geometry, QRect(12, 34, 900, 700));
  EXPECT_EQ(read.Show, TWindowShow::Maximized);

  for (const char* bad : {"", "1,2,3", "a,b,c,d", "0,0,0,500"}) {
    QRect r;
    EXPECT_FALSE(ParseWindowGeometry(QLatin1String(bad), r)) << bad;
  }
}

TEST_F(WindowPlaceTest, TheWindowReopensWhereItWasAndNeverOffScreen) {
  TMainForm& f = Start(SaveDiagram(BuildEutectic));
  const QSize base = f.size();
  f.setGeometry(QRect(f.geometry().topLeft(), base + QSize(200, 100)));
  A::SaveWindowPlace(f);
  TWindowPlace stored;
  ASSERT_TRUE(ReadWindowPlace(stored));
  EXPECT_EQ(stored.Geometry.size(), base + QSize(200, 100));

  // A place far off every screen comes back on the primary one.
  WriteWindowPlace(
      TWindowPlace{QRect(50000, -9000, stored.Geometry.width(), stored.Geometry.height()), TWindowShow::Normal});
  form.reset();
  form = std::make_unique<TMainForm>(QString());
  form->show();
  QCoreApplication::processEvents();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // On the screen: its top left corner inside and nothing beyond its right or lower edge
  // (the offscreen platform puts the client area a frame's width inside the place).
  const QRect g = form->geometry();
  EXPECT_TRUE(screen.contains(g.topLeft())) << g.x() << "," << g.y();
  EXPECT_LE(g.width(), screen.width());
  EXPECT_LE(g.height(), screen.height());
  EXPECT_EQ(form->size(), (base + QSize(200, 100)).boundedTo(screen.size()).expandedTo(form->minimumSize()));
}

TEST_F(WindowPlaceTest, WithoutAStoredPlaceTheWindowOpensAtItsDefaultSize) {
  TMainForm& f = Start(SaveDiagram(BuildEutectic));
  EXPECT_EQ(f.size(), f.minimumSize());
  EXPECT_EQ(f.centralWidget()->width(), 786);
  EXPECT_EQ(Find<QStackedWidget>("Notebook")->size(), QSize(707, 461));
}

TEST_F(WindowPlaceTest, F11TogglesFullScreen) {
  TMainForm& f = Start(SaveDiagram(BuildEutectic));
  QAction* item = f.findChild<QAction*>(QStringLiteral("mmFullScreen"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Во весь экран"));
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F11));
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QTest::keyClick(&f, Qt::Key_F11);
  EXPECT_TRUE(f.windowState() & Qt::WindowFullScreen);
  QTest::keyClick(&f, Qt::Key_F11);
  EXPECT_FALSE(f.windowState() & Qt::WindowFullScreen);
}

}  // namespace
}  // namespace test
}  // namespace eg
