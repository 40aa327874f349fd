// The axes beside the grown diagrams of the teaching, exam and constructor pages, and the
// pointer's readout in the status bar: ticks against the diagram's limits at the places the
// model gives them, labels that never overlap and keep clear of the page's controls, none at
// the default size; the readout's text for pixels of each picture, cleared when the pointer
// leaves.

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "shell/AxisView.h"
#include "support/WindowFixture.h"
#include "text/Win1251.h"

// The user of these tests works in a Russian locale, so numbers are written with a comma.
// Set before the application reads its locale.
static const bool RussianUser = [] {
  qputenv("LC_ALL", "ru_RU.UTF-8");
  return true;
}();

namespace eg::test {
namespace {

struct TLimits {
  const char* Name;
  int MinX, MaxX, MinT, MaxT;
};

const TLimits LimitCases[] = {
    {"Default", 0, 100, 0, 2000},
    {"PartAndKelvinLike", 20, 60, 100, 1500},
    {"BelowZero", 0, 7, -273, 27},
};

// A page with a diagram picture that gets axes.
struct TPageCase {
  const char* Name;
  const char* Picture;
  void (TMainForm::*Show)();
};

const TPageCase PageCases[] = {
    {"Teaching", "TeachImage", &TMainForm::mmTeachingClick},
    {"Exam", "ExamImage", &TMainForm::mmExamClick},
    {"Constructor", "DiagramConstructorImage", &TMainForm::mmConstructorClick},
};

std::function<void(TDiagram&)> EutecticWithin(const TLimits& l) {
  return [l](TDiagram& d) {
    BuildEutectic(d);
    d.SetMinX(l.MinX);
    d.SetMaxX(l.MaxX);
    d.SetMinT(l.MinT);
    d.SetMaxT(l.MaxT);
  };
}

bool IsRoundStep(double step) {
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9;
}

class AxesWindowTest : public WindowTest {
 protected:
  TMainForm& Open(const TLimits& limits) { return Start(SaveDiagram(EutecticWithin(limits))); }

  // The window at factor times its default size, the page on view laid out.
  void Grow(double factor) {
    const QSize base = form->minimumSize();
    ResizeTo(QSize(static_cast<int>(std::lround(base.width() * factor)),
                   static_cast<int>(std::lround(base.height() * factor))));
  }
  void ResizeTo(QSize size) {
    form->resize(size);
    QCoreApplication::processEvents();
    form->centralWidget()->layout()->activate();
    if (QWidget* page = Find<QStackedWidget>("Notebook")->currentWidget(); page && page->layout())
      page->layout()->activate();
  }

  TAxisView* Axis(const char* picture, TAxisKind kind) const {
    const QString name = QLatin1String(picture) + (kind == akTemperature ? QStringLiteral("TemperatureAxis")
                                                                         : QStringLiteral("ConcentrationAxis"));
    auto* axis = form->findChild<TAxisView*>(name);
    EXPECT_NE(axis, nullptr) << name.toStdString();
    return axis;
  }

  QLabel* Readout() const { return Find<QLabel>("ReadoutLabel"); }

  void MoveOver(TImageView* view, QPoint pos) {
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(view->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(view, &e);
  }
  void Leave(TImageView* view) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(view, &e);
  }

  // Where a picture pixel along an axis stands in the page: the view may show the picture at
  // another pixel density, so by the ratio of the view's size to the picture's.
  static int PageX(const TImageView* view, int pixel) {
    return view->x() +
           static_cast<int>(std::lround(static_cast<double>(pixel) * view->width() / view->Picture().Width()));
  }
  static int PageY(const TImageView* view, int pixel) {
    return view->y() +
           static_cast<int>(std::lround(static_cast<double>(pixel) * view->height() / view->Picture().Height()));
  }

  // The ticks of one axis against the limits lo..hi: inside, a round step apart, none left
  // out, labels that read back as their values, at the places the model gives them, and
  // labels that do not overlap and stay inside the axis.
  void ExpectTicks(const TImageView* view, const TAxisView* axis, int lo, int hi) {
    const TAxis& a = axis->Axis();
    ASSERT_GE(a.Ticks.size(), 2u);
    EXPECT_TRUE(IsRoundStep(a.Step)) << a.Step;
    EXPECT_LT(a.Ticks.front().Value - a.Step, lo - 1e-9);
    EXPECT_GT(a.Ticks.back().Value + a.Step, hi + 1e-9);
    const QLocale locale;
    const TDiagram& d = form->Diagram();
    const std::vector<QRect> labels = axis->LabelRects();
    ASSERT_EQ(labels.size(), a.Ticks.size());
    for (std::size_t i = 0; i < a.Ticks.size(); ++i) {
      const TAxisTick& t = a.Ticks[i];
      SCOPED_TRACE(t.Label.toStdString());
      EXPECT_GE(t.Value, lo);
      EXPECT_LE(t.Value, hi);
      bool ok = false;
      EXPECT_NEAR(locale.toDouble(t.Label, &ok), t.Value, 1e-9);
      EXPECT_TRUE(ok);
      if (i > 0) {
        EXPECT_NEAR(t.Value - a.Ticks[i - 1].Value, a.Step, 1e-9);
      }
      if (t.Value == std::floor(t.Value)) {
        const int v = static_cast<int>(t.Value);
        if (a.Kind == akTemperature) {
          const TPoint p = DiagramToPixel(view->Picture(), d.UserToDiagram(TPoint{d.GetMinX(), v}));
          EXPECT_EQ(axis->y() + axis->TickPos(t), PageY(view, p.Y));
        } else {
          const TPoint p = DiagramToPixel(view->Picture(), d.UserToDiagram(TPoint{v, d.GetMinT()}));
          EXPECT_EQ(axis->x() + axis->TickPos(t), PageX(view, p.X));
        }
      }
      EXPECT_TRUE(axis->rect().contains(labels[i])) << "cut off";
      if (i > 0) {
        EXPECT_FALSE(labels[i].intersects(labels[i - 1])) << "overlaps its neighbour";
      }
    }
  }

  // Both axes of a picture shown beside it, with its limits, clear of the picture and of
  // every other control of the page, inside the page.
  void ExpectAxesInPlace(const char* picture) {
    const TImageView* view = View(picture);
    const TAxisView* t = Axis(picture, akTemperature);
    const TAxisView* c = Axis(picture, akConcentration);
    ASSERT_TRUE(t && c);
    ASSERT_TRUE(t->isVisible());
    ASSERT_TRUE(c->isVisible());
    const TDiagram& d = form->Diagram();
    {
      SCOPED_TRACE("temperature");
      ExpectTicks(view, t, d.GetMinT(), d.GetMaxT());
    }
    {
      SCOPED_TRACE("concentration");
      ExpectTicks(view, c, d.GetMinX(), d.GetMaxX());
    }
    EXPECT_EQ(c->Axis().LeftName, QStringLiteral("A"));
    EXPECT_EQ(c->Axis().RightName, QStringLiteral("B"));
    // The names at the ends, under the labels, and the titles clear of them.
    const QRect left = c->LeftNameRect(), right = c->RightNameRect(), title = c->TitleRect();
    EXPECT_TRUE(c->rect().contains(left));
    EXPECT_TRUE(c->rect().contains(right));
    EXPECT_FALSE(left.intersects(right));
    for (const QRect& label : c->LabelRects()) {
      EXPECT_FALSE(label.intersects(left));
      EXPECT_FALSE(label.intersects(right));
    }
    EXPECT_FALSE(title.isNull()) << "room for the title between the names";
    EXPECT_FALSE(title.intersects(left) || title.intersects(right));
    const QRect tTitle = t->TitleRect();
    EXPECT_TRUE(t->rect().contains(tTitle));
    for (const QRect& label : t->LabelRects()) EXPECT_FALSE(label.intersects(tTitle)) << "temperature title";

    // The lowest temperature label and the first concentration one meet in the corner.
    const QRect lowest = t->LabelRects().front().translated(t->pos());
    const QRect first = c->LabelRects().front().translated(c->pos());
    EXPECT_FALSE(lowest.intersects(first));

    const QWidget* page = view->parentWidget();
    for (const TAxisView* axis : {t, c}) {
      EXPECT_FALSE(axis->geometry().intersects(view->geometry())) << axis->objectName().toStdString();
      EXPECT_TRUE(page->rect().contains(axis->geometry())) << axis->objectName().toStdString();
      for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == t || w == c || !w->isVisible()) continue;
        EXPECT_FALSE(axis->geometry().intersects(w->geometry()))
            << axis->objectName().toStdString() << " over " << w->objectName().toStdString();
      }
    }
  }
};

class AxesAtGrownSize : public AxesWindowTest, public testing::WithParamInterface<std::tuple<TPageCase, TLimits>> {};

TEST_P(AxesAtGrownSize, TicksMatchTheLimitsAndOverlapNothing) {
  const auto& [page, limits] = GetParam();
  Open(limits);
  (form.get()->*page.Show)();
  Grow(1.5);
  ExpectAxesInPlace(page.Picture);
  // The pictures keep their aspect ratio with the axes beside them.
  const TImageView* view = View(page.Picture);
  const QSize designed = view->property("pictureSize").toSize();
  EXPECT_NEAR(view->width() * 1.0 / designed.width(), view->height() * 1.0 / designed.height(),
              1.0 / designed.width() + 1.0 / designed.height());
  EXPECT_GT(view->width(), designed.width() * 1.3);

  // Back at the default size: no axes.
  Grow(1.0);
  EXPECT_FALSE(Axis(page.Picture, akTemperature)->isVisible());
  EXPECT_FALSE(Axis(page.Picture, akConcentration)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pages, AxesAtGrownSize,
                         testing::Combine(testing::ValuesIn(PageCases), testing::ValuesIn(LimitCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

TEST_F(AxesWindowTest, AtTheDefaultSizeNoPageHasAxes) {
  Open(LimitCases[0]);
  for (const TPageCase& page : PageCases) {
    SCOPED_TRACE(page.Name);
    (form.get()->*page.Show)();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Axis(page.Picture, akTemperature)->isVisible());
    EXPECT_FALSE(Axis(page.Picture, akConcentration)->isVisible());
  }
  // The readout label takes no room at rest.
  EXPECT_FALSE(Readout()->isVisible());
}

// Just beyond the default size there is no room for the axes yet: the pictures grow without
// them; once the room is there, they appear and the pictures give up what they take.
TEST_F(AxesWindowTest, AxesAppearOnceTheirRoomIsThere) {
  Open(LimitCases[0]);
  const QSize base = form->minimumSize();
  ResizeTo(base + QSize(20, 20));
  EXPECT_FALSE(Axis("TeachImage", akTemperature)->isVisible());
  const int withoutAxes = View("TeachImage")->height();
  EXPECT_GT(withoutAxes, 417);
  ResizeTo(base + QSize(300, 300));
  ExpectAxesInPlace("TeachImage");
  EXPECT_GT(View("TeachImage")->height(), withoutAxes);
}

// A loaded diagram, a new one from the constructor, a page switch and a resize all reach
// the axes.
TEST_F(AxesWindowTest, AxesFollowTheDiagramThePageAndTheSize) {
  Open(LimitCases[0]);
  Grow(1.5);
  ExpectAxesInPlace("TeachImage");
  EXPECT_EQ(Axis("TeachImage", akTemperature)->Axis().Ticks.back().Label, QStringLiteral("2000"));

  const QString other = SaveDiagram(EutecticWithin(LimitCases[1]), QStringLiteral("other.kri"));
  form->Dialogs().AskOpenFileName = [other](QWidget*, const QString&, QString& name) {
    name = other;
    return true;
  };
  form->mmConstructorClick();
  Grow(1.5);
  form->OpenBtnClick();
  QCoreApplication::processEvents();
  ASSERT_EQ(form->Diagram().GetMaxT(), 1500);
  ExpectAxesInPlace("DiagramConstructorImage");
  EXPECT_EQ(Axis("DiagramConstructorImage", akConcentration)->Axis().Ticks.front().Label, QStringLiteral("20"));

  // A new diagram with other limits and substances.
  form->Dialogs().AskNewDiagram = [](QWidget*, TNewDiagramFields& f) {
    f.Name = "New";
    f.LeftSubstance = ToWin1251(QStringLiteral("Fe"));
    f.RightSubstance = ToWin1251(QStringLiteral("C"));
    f.MinX = 0;
    f.MaxX = 7;
    f.MinT = 600;
    f.MaxT = 1600;
    return true;
  };
  form->NewBtnClick();
  QCoreApplication::processEvents();
  const TAxis& c = Axis("DiagramConstructorImage", akConcentration)->Axis();
  EXPECT_EQ(c.RightName, QStringLiteral("C"));
  EXPECT_EQ(c.LeftName, QStringLiteral("Fe"));
  EXPECT_EQ(c.Title, QStringLiteral("C, %"));
  EXPECT_EQ(c.Ticks.back().Label, QStringLiteral("7,0"));
  EXPECT_EQ(Axis("DiagramConstructorImage", akTemperature)->Axis().Ticks.front().Label, QStringLiteral("600"));

  // The teaching page shows the new diagram's axes when it comes on view, at a new size too.
  form->mmTeachingClick();
  Grow(2.0);
  const TAxisView* t = Axis("TeachImage", akTemperature);
  ASSERT_TRUE(t->isVisible());
  EXPECT_EQ(t->Axis().Ticks.front().Label, QStringLiteral("600"));
  EXPECT_EQ(t->Axis().Ticks.back().Label, QStringLiteral("1600"));
  const TImageView* teach = View("TeachImage");
  EXPECT_EQ(t->y() + t->TickPos(t->Axis().Ticks.back()), teach->y());
  EXPECT_EQ(t->x() + t->width(), teach->x());
}

// ---------------------------------------------------------------------------------------
// The readout

struct TReadoutCase {
  const char* Name;
  const TPageCase* Page;
  double Factor;
  // A pixel of the picture; negative values count from its far edges (-1: the edge itself).
  QPoint Pixel;
  const char* Text;  // UTF-8
};

// The default limits X 0..100, T 0..2000 with "B" on the right. At the default sizes a pixel
// is less than 1 % wide (one decimal) and more than 1 °C high (none); so at 1.5 times.
const TReadoutCase ReadoutCases[] = {
    // 377 x 417: x 150 -> 39 788 units -> 39,8 %; y 200 -> 47 962 -> 1041 °C.
    {"Teaching", &PageCases[0], 1.0, {150, 200}, "X = 39,8 % B   T = 1041 °C"},
    // 461 x 449: x 230 -> 49 892 -> 49,9 %; y 100 -> 22 272 -> 1555 °C.
    {"Exam", &PageCases[1], 1.0, {230, 100}, "X = 49,9 % B   T = 1555 °C"},
    // 350 x 280: the middle pixel is the middle of the diagram.
    {"Constructor", &PageCases[2], 1.0, {175, 140}, "X = 50,0 % B   T = 1000 °C"},
    {"TeachingGrownCorner", &PageCases[0], 1.5, {0, 0}, "X = 0,0 % B   T = 2000 °C"},
    {"ExamGrownFarCorner", &PageCases[1], 1.5, {-1, -1}, "X = 100,0 % B   T = 0 °C"},
    {"ConstructorGrownFarCorner", &PageCases[2], 1.5, {-1, -1}, "X = 100,0 % B   T = 0 °C"},
};

class ReadoutOnPages : public AxesWindowTest, public testing::WithParamInterface<TReadoutCase> {};

TEST_P(ReadoutOnPages, ShowsThePointersPlaceAndClearsOnLeave) {
  const TReadoutCase& c = GetParam();
  Open(LimitCases[0]);
  (form.get()->*c.Page->Show)();
  Grow(c.Factor);
  TImageView* view = View(c.Page->Picture);
  const int barHeight = form->statusBar()->height();
  const TPicture& picture = view->Picture();
  const QPoint pixel(c.Pixel.x() < 0 ? picture.Width() + 1 + c.Pixel.x() : c.Pixel.x(),
                     c.Pixel.y() < 0 ? picture.Height() + 1 + c.Pixel.y() : c.Pixel.y());
  // The view reports the pointer in picture pixels; at ratio 1 they are the view's own.
  MoveOver(view, pixel);
  EXPECT_EQ(Readout()->text(), QString::fromUtf8(c.Text));
  EXPECT_TRUE(Readout()->isVisible());
  EXPECT_EQ(form->statusBar()->height(), barHeight) << "the bar keeps its height";
  Leave(view);
  EXPECT_TRUE(Readout()->text().isEmpty());
  EXPECT_FALSE(Readout()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pages, ReadoutOnPages, testing::ValuesIn(ReadoutCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AxesWindowTest, ReadoutFollowsADragOverTheExamAndClearsWhenItLeaves) {
  Open(LimitCases[0]);
  form->mmExamClick();
  TImageView* exam = View("ExamImage");
  std::unique_ptr<QMimeData> data(form->MakeExamDragData(Find<QWidget>("StraightImage")));
  QDragEnterEvent enter(QPoint(230, 100), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(exam, &enter);
  QDragMoveEvent move(QPoint(230, 100), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(exam, &move);
  EXPECT_EQ(Readout()->text(), QStringLiteral("X = 49,9 % B   T = 1555 °C"));
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(exam, &leave);
  EXPECT_TRUE(Readout()->text().isEmpty());
}

TEST_F(AxesWindowTest, ReadoutClearsOnAPageSwitchAndKeepsTheHintBeside) {
  Open(LimitCases[0]);
  TImageView* teach = View("TeachImage");
  MoveOver(teach, QPoint(150, 200));
  ASSERT_FALSE(Readout()->text().isEmpty());
  // The hints keep the left of the bar.
  form->statusBar()->showMessage(QStringLiteral("подсказка"));
  EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("подсказка"));
  EXPECT_FALSE(Readout()->text().isEmpty());
  form->mmConstructorClick();
  EXPECT_TRUE(Readout()->text().isEmpty());
  // Over a picture that is no diagram nothing is read.
  MoveOver(View("CoolingCurveTestImage"), QPoint(10, 10));
  EXPECT_TRUE(Readout()->text().isEmpty());
}

}  // namespace
}  // namespace eg::test
