// The window that grows: the layouts of the pages, full screen, and the window's size and
// place kept in the settings file.
//
// What moves with what when the window is larger than its default size:
// - the notebook takes the new room, the tab set stays under it and stretches with it, the
//   right-hand button column follows the right edge;
// - on the teaching, exam and constructor pages the diagram and cooling-curve pictures grow
//   as one group, by one factor (aspect ratios kept), from the group's top-left corner;
// - every other control keeps its size and moves with the picture edge it sits next to: to
//   the right of a picture with its right edge, below one with its lower edge
//   (TDesignedLayout::AddAnchored), except the few named in PageAnchors below;
// - once the room is there, the diagram pictures of those pages get axes: bands open left of,
//   above and below each (TDesignedLayout::AddBand), taken out of the growth, and a
//   TAxisView in each band draws the ticks beside the picture, never into it.
// - the microstructure panel is no part of the designed layout: it stands right of the
//   cooling curve where the teaching page leaves room for it, else in its tool window.
// At the default size every control stands at its designed place, pixel for pixel, and no
// band is open.

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <algorithm>
#include <utility>
#include <vector>

#include "canvas/Globals.h"
#include "canvas/Sights.h"
#include "canvas/widgets/DesignedLayout.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/MicrostructureWindow.h"
#include "model/Diagram.h"
#include "session/Axes.h"
#include "shell/AxisView.h"
#include "shell/MainForm.h"
#include "shell/WindowPlace.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

// Controls whose vertical place belongs to another picture edge than the automatic one.
struct TAnchorRow {
  const char* Control;
  const char* Picture;
  TDesignedLayout::TEdge Edge;
};

constexpr TAnchorRow PageAnchors[] = {
    // The lower temperature limit stays level with the diagram's lower edge.
    {"TeachMinTEdit1", "TeachImage", TDesignedLayout::edBottom},
    {"TeachMinTEdit2", "TeachImage", TDesignedLayout::edBottom},
    // The row beside the composition strip stays level with the strip.
    {"TeachAEdit", "TeachPercentsImage", TDesignedLayout::edTop},
    {"TeachBEdit", "TeachPercentsImage", TDesignedLayout::edTop},
    {"TeachRepaintBtn", "TeachPercentsImage", TDesignedLayout::edTop},
    {"TeachOpenBtn", "TeachPercentsImage", TDesignedLayout::edTop},
    {"TeachCopyBtn", "TeachPercentsImage", TDesignedLayout::edTop},
    {"TeachHelpBtn", "TeachPercentsImage", TDesignedLayout::edTop},
};

}  // namespace

void TMainForm::BuildLayouts() {
  // The client area: the notebook grows, the tab set stays under it, the column on the right.
  const QSize client = centralWidget()->size();
  auto* main = new TDesignedLayout(centralWidget(), client);
  main->AddFollower(ui->Notebook, false, false, true, true);
  main->AddFollower(ui->TabSet, false, true, true, false);
  for (QWidget* w : {ui->HelpBtn, ui->SaveBtn, ui->CloseBtn}) main->AddFollower(w, true, false, false, false);

  const QSize page = ui->Notebook->size();
  const std::pair<int, std::vector<TImageView*>> groups[] = {
      {pgTeaching, {ui->TeachImage, ui->TeachCoolingCurveImage, ui->TeachPercentsImage}},
      {pgExam, {ui->ExamImage}},
      {pgConstructor, {ui->DiagramConstructorImage, ui->CoolingCurveTestImage}},
  };
  // The diagram pictures that get axes when grown, in the room of the page's font.
  const std::pair<int, TImageView*> axes[] = {
      {pgTeaching, ui->TeachImage},
      {pgExam, ui->ExamImage},
      {pgConstructor, ui->DiagramConstructorImage},
  };
  const QFontMetrics metrics(ui->Notebook->font());
  for (const auto& [index, pictures] : groups) {
    QWidget* p = ui->Notebook->widget(index);
    auto* layout = new TDesignedLayout(p, page);
    for (const auto& [axesPage, picture] : axes) {
      if (axesPage != index) continue;
      const QRect r = picture->geometry();
      layout->AddBand(true, r.x(), TAxisView::LeftRoom(metrics));
      layout->AddBand(false, r.y(), TAxisView::TopRoom(metrics));
      layout->AddBand(false, r.y() + r.height(), TAxisView::BottomRoom(metrics));
    }
    for (TImageView* picture : pictures) layout->AddPicture(picture);
    for (QWidget* child : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (std::find(pictures.begin(), pictures.end(), child) != pictures.end()) continue;
      layout->AddAnchored(child);
      for (const TAnchorRow& row : PageAnchors)
        if (child->objectName() == QLatin1String(row.Control))
          layout->AnchorY(child, p->findChild<QWidget*>(QLatin1String(row.Picture)), row.Edge);
    }
    layout->OnPicturesResized = [this, index = index] { GuardedCall([&] { PagePicturesResized(index); }); };
    layout->OnLaidOut = [this, index = index] {
      GuardedCall([&] {
        UpdatePageAxes(index);
        if (index == pgTeaching) PlaceMicrostructure();
      });
    };
    for (const auto& [axesPage, picture] : axes) {
      if (axesPage != index) continue;
      // Made after the layout, which leaves them to UpdatePageAxes: they are no controls of
      // the page's design.
      TPageAxes a{index, picture, layout, new TAxisView(akTemperature, p), new TAxisView(akConcentration, p)};
      a.Temperature->setObjectName(picture->objectName() + QStringLiteral("TemperatureAxis"));
      a.Concentration->setObjectName(picture->objectName() + QStringLiteral("ConcentrationAxis"));
      a.Temperature->hide();
      a.Concentration->hide();
      FPageAxes.push_back(a);
    }
  }
}

void TMainForm::UpdatePageAxes(int page) {
  if (FDestroying) return;
  for (const TPageAxes& a : FPageAxes) {
    if (a.Page != page) continue;
    const TPicture& picture = a.Picture->Picture();
    const QRect r = a.Picture->geometry();
    const bool shown = FDiagram && a.Layout->BandsOpen() && picture.Width() > 0 && picture.Height() > 0 && !r.isEmpty();
    a.Temperature->setVisible(shown);
    a.Concentration->setVisible(shown);
    if (!shown) continue;
    // The ticks are chosen on the picture, so the labels are measured in its pixels, which
    // may be finer than the view's.
    const QFontMetrics font = a.Temperature->fontMetrics();
    const TFontLabelMetrics inView(font);
    const TScaledLabelMetrics down(inView, static_cast<double>(picture.Height()) / r.height());
    const TScaledLabelMetrics across(inView, static_cast<double>(picture.Width()) / r.width());
    const int left = TAxisView::LeftRoom(font);
    const int top = TAxisView::TopRoom(font);
    a.Temperature->setGeometry(r.x() - left, r.y() - top, left, r.height() + 2 * top);
    a.Temperature->SetAxis(TemperatureAxis(Diagram(), picture, down), top, r.height(), picture.Height());
    // The last label reaches half its width beyond the picture's right edge.
    const TAxis c = ConcentrationAxis(Diagram(), picture, across);
    int right = 1;
    for (const TAxisTick& t : c.Ticks) right = std::max(right, font.horizontalAdvance(t.Label) / 2 + 2);
    a.Concentration->setGeometry(r.x() - left, r.y() + r.height(), left + r.width() + right,
                                 TAxisView::BottomRoom(font));
    a.Concentration->SetAxis(c, left, r.width(), picture.Width());
  }
}

void TMainForm::UpdateAllAxes() {
  for (int page : {pgTeaching, pgExam, pgConstructor}) UpdatePageAxes(page);
}

// The views report the pointer in picture pixels, which is what the readout takes.
void TMainForm::ShowReadout(const TImageView* picture, int x, int y) {
  if (!FDiagram || !FReadoutLabel || FDestroying || !FShown) return;
  FReadoutLabel->setText(PointerReadout(Diagram(), picture->Picture(), TPoint{x, y}));
  FReadoutLabel->show();
}

// Hidden while empty, so that the status bar at rest is the one without the readout.
void TMainForm::ClearReadout() {
  if (!FReadoutLabel) return;
  FReadoutLabel->clear();
  FReadoutLabel->hide();
}

void TMainForm::PagePicturesResized(int page) {
  // A page is laid out when it is shown, and a state switch draws its pictures then: only
  // the page on view is drawn here.
  if (!FDiagram || FDestroying || ui->Notebook->currentIndex() != page) return;
  switch (page) {
    case pgTeaching:
      // A probe in progress ends; the curve and the composition are those of a press at
      // the new size, so they are cleared as the repaint button clears them.
      if (FDragging) AbortTeachDrag();
      TeachRepaintBtnClick();
      break;
    case pgExam:
      // The keyboard's cross stands again at its place on the diagram drawn anew.
      WithoutExamTarget([this] {
        Diagram().Draw(&ui->ExamImage->Picture());
        for (const TExamMark& m : FExamMarks) {
          const TPoint q = DiagramToPixel(ui->ExamImage->Picture(), m.Point);
          PaintExamMark(m.Mark, q.X, q.Y);
        }
        PaintExamQuizCross();
      });
      if (FQuizRunning) PlaceExamQuizPanel();
      break;
    case pgConstructor:
      // The markers of a drag were painted at the old size: the redraw takes them away.
      if (FDiagramSight->Visible()) FDiagramSight->Hide();
      Diagram().Draw(&ui->DiagramConstructorImage->Picture());
      ClearImage(ui->CoolingCurveTestImage->Picture());
      break;
    default:
      break;
  }
}

void TMainForm::AddFullScreenCommand() {
  auto* item = new QAction(QCoreApplication::translate("TMainForm", "Во весь экран"), this);
  item->setObjectName(QStringLiteral("mmFullScreen"));
  item->setShortcut(QKeySequence(Qt::Key_F11));
  item->setStatusTip(QCoreApplication::translate("TMainForm", "разворачивает окно на весь экран; F11 возвращает его"));
  ui->mWindow->addSeparator();
  ui->mWindow->addAction(item);
  connect(item, &QAction::triggered, this, Guarded([this] { mmFullScreenClick(); }));
}

void TMainForm::AddMicrostructureCommand() {
  // Created after the page's layout, which leaves it alone: PlaceMicrostructure places it.
  FPageMicrostructure = new TMicrostructurePanel(ui->Notebook->widget(pgTeaching));
  FPageMicrostructure->setObjectName(QStringLiteral("TeachMicrostructurePanel"));
  FPageMicrostructure->hide();
  FMicrostructureWindow = new TMicrostructureWindow(this);
  FMicrostructureWindow->OnClosed = [this] { FMicrostructureItem->setChecked(false); };
  auto* item = new QAction(QCoreApplication::translate("TMainForm", "Микроструктура"), this);
  item->setObjectName(QStringLiteral("mmMicrostructure"));
  item->setCheckable(true);
  item->setStatusTip(
      QCoreApplication::translate("TMainForm", "показывает микроструктуру сплава, на котором отпущена кнопка мыши"));
  ui->mWindow->addAction(item);
  FMicrostructureItem = item;
  connect(item, &QAction::toggled, this, Guarded([this](bool shown) { mmMicrostructureClick(shown); }));
}

void TMainForm::mmMicrostructureClick(bool shown) {
  WriteMicrostructureShown(shown);
  UpdateMicrostructure();
  PlaceMicrostructure();
}

void TMainForm::PlaceMicrostructure() {
  if (!FMicrostructureItem || FDestroying) return;
  const bool shown = FMicrostructureItem->isChecked();
  // The room right of the cooling curve, as far as the page goes: a window grown wider than
  // the pictures' shape leaves it. At the designed size there is none.
  const QWidget* page = ui->Notebook->widget(pgTeaching);
  const QRect curve = ui->TeachCoolingCurveImage->geometry();
  const int gap = 8;
  const QSize need = FPageMicrostructure->sizeHint();
  const QPoint at(curve.right() + 1 + gap, curve.top());
  const bool onPage = shown && page->width() - gap - at.x() >= need.width() && page->height() - at.y() >= need.height();
  if (onPage) FPageMicrostructure->setGeometry(QRect(at, need));
  FPageMicrostructure->setVisible(onPage);
  const bool inWindow = shown && !onPage;
  if (inWindow && !FMicrostructurePlaced) PlaceMicrostructureWindow();
  if (FMicrostructureWindow->isVisible() != inWindow) FMicrostructureWindow->setVisible(inWindow);
}

void TMainForm::PlaceMicrostructureWindow() {
  FMicrostructurePlaced = true;
  const QSize size = FMicrostructureWindow->sizeHint();
  const QRect frame = frameGeometry();
  const QScreen* screen = this->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect(frame.topLeft(), frame.size() * 2);
  // Right of the window where there is room, else over its right edge.
  QPoint at(frame.right() + 1, frame.top());
  if (at.x() + size.width() > available.right() + 1)
    at.setX(std::max(available.left(), frame.right() + 1 - size.width()));
  at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height())));
  FMicrostructureWindow->move(at);
}

void TMainForm::mmFullScreenClick() {
  if (isFullScreen()) {
    setWindowState(FStateBeforeFullScreen);
  } else {
    FStateBeforeFullScreen = windowState() & ~Qt::WindowFullScreen;
    setWindowState(windowState() | Qt::WindowFullScreen);
  }
}

void TMainForm::LetWindowGrow() {
  // The readout joins the status bar only now: added before, it would lay the bar out anew in
  // the window's font while the designed size is being fixed (the bar lays itself out so on
  // its first show anyway). The bar keeps the height it was shown with when the readout shows.
  statusBar()->addPermanentWidget(FReadoutLabel);
  FReadoutLabel->hide();
  statusBar()->setFixedHeight(statusBar()->height());
  // The designed size, as laid out for the screen, becomes the smallest; then the stored place.
  const QSize client = centralWidget()->size();
  layout()->setSizeConstraint(QLayout::SetMinimumSize);
  centralWidget()->setMinimumSize(client);
  centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  RestoreWindowPlace();
  // The panel comes back once the window stands where it will stay.
  if (ReadMicrostructureShown()) FMicrostructureItem->setChecked(true);
}

bool TMainForm::RestoreWindowPlace() {
  TWindowPlace place;
  if (!ReadWindowPlace(place)) return false;
  QList<QRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) screens << s->availableGeometry();
  setGeometry(ClampWindowRect(place.Geometry, screens, minimumSize()));
  if (place.Show == TWindowShow::Maximized) setWindowState(Qt::WindowMaximized);
  if (place.Show == TWindowShow::FullScreen) {
    FStateBeforeFullScreen = Qt::WindowNoState;
    setWindowState(Qt::WindowFullScreen);
  }
  return true;
}

void TMainForm::SaveWindowPlace() {
  TWindowPlace place;
  // The normal geometry is the one to come back to from maximised or full screen.
  place.Geometry = (isMaximized() || isFullScreen()) ? normalGeometry() : geometry();
  if (!place.Geometry.isValid()) place.Geometry = geometry();
  place.Show = isFullScreen() ? TWindowShow::FullScreen : isMaximized() ? TWindowShow::Maximized : TWindowShow::Normal;
  WriteWindowPlace(place);
}

}  // namespace eg
