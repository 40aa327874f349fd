// The exam without dragging, for a student who cannot drag (a touchpad, a tremor, the
// keyboard alone): a click on a curve picture or a phase name chooses it, a click on the
// diagram places it; from the keyboard Tab reaches the sources and the diagram, Space or
// Enter chooses, the arrow keys move a target cross over the diagram and Enter places. Every
// placement is judged by ExamImageDragDrop, exactly as a drop at that pixel.

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>
#include <algorithm>

#include "canvas/Sights.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/HandlerGuard.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

int TagOf(const QObject* w) { return w ? w->property("tag").toInt() : -1; }

// Space and Enter choose, on the keypad too; with another modifier the key is someone else's.
bool IsPlainKey(const QKeyEvent* key, std::initializer_list<int> keys) {
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return std::find(keys.begin(), keys.end(), key->key()) != keys.end();
}

// Designed pixels of a step: one, or ten with Shift.
constexpr int SmallStep = 1;
constexpr int LargeStep = 10;

}  // namespace

void TMainForm::ConnectExamInput() {
  // Tab reaches the sources, then the diagram, then the start and stop buttons; a click
  // gives none of them the focus, so the mouse shows the page as it always was.
  QWidget* chain[] = {ui->StraightImage, ui->ConvexityImage, ui->Image4,    ui->ConcaveImage, ui->Edit1,      ui->Edit2,
                      ui->Edit3,         ui->Edit4,          ui->Edit5,     ui->Edit6,        ui->Edit7,      ui->Edit8,
                      ui->Edit9,         ui->Edit10,         ui->ExamImage, ui->ExamStartBtn, ui->ExamStopBtn};
  for (QWidget* w : chain)
    if (!qobject_cast<QLineEdit*>(w)) w->setFocusPolicy(Qt::TabFocus);
  for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);

  connect(ui->ExamImage, &TImageView::MouseDown, this, Guarded(this, &TMainForm::ExamImageMouseDown));
  // The cross stands while the diagram has the focus from the keyboard.
  connect(ui->ExamImage, &TImageView::FocusFrameChanged, this, Guarded([this](bool shown) {
            if (shown)
              ExamShowTarget();
            else
              ExamHideTarget();
          }));
  // A drop paints its mark: the XOR cross must not stand under it, or taking it away later
  // would leave its lines in the mark.
  connect(ui->ExamImage, &TImageView::DragEnter, this,
          Guarded([this](QDragEnterEvent*, int, int) { ExamHideTarget(); }));
}

bool TMainForm::IsExamSource(const QObject* w) const {
  if (!w) return false;
  if (w == ui->StraightImage || w == ui->ConvexityImage || w == ui->Image4 || w == ui->ConcaveImage) return true;
  return qobject_cast<const QLineEdit*>(w) && TagOf(w) > 100 && static_cast<const QWidget*>(w)->window() == this;
}

QWidget* TMainForm::ExamSelectedSource() const { return FExamSelected; }

QPoint TMainForm::ExamTargetPixel() const {
  const TPicture& pic = ui->ExamImage->Picture();
  if (FExamTarget.x() < 0 || FExamTargetSize.isEmpty()) return {pic.Width() / 2, pic.Height() / 2};
  if (FExamTargetSize == QSize(pic.Width(), pic.Height())) return FExamTarget;
  // Drawn anew at another size: the cross keeps its place on the diagram.
  return {static_cast<int>(static_cast<long long>(FExamTarget.x()) * pic.Width() / FExamTargetSize.width()),
          static_cast<int>(static_cast<long long>(FExamTarget.y()) * pic.Height() / FExamTargetSize.height())};
}

bool TMainForm::ExamInputEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // Only noted: the press itself still prepares the drag as before.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && IsExamSource(watched)) {
        FExamPressSource = static_cast<QWidget*>(watched);
        FExamPressPos = mouse->globalPosition().toPoint();
      }
      return false;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!FExamPendingDrag || watched != FExamPressSource || !(mouse->buttons() & Qt::LeftButton)) return false;
      if ((mouse->globalPosition().toPoint() - FExamPressPos).manhattanLength() >= QApplication::startDragDistance()) {
        QDrag* drag = FExamPendingDrag;
        FExamPendingDrag = nullptr;
        FExamPressSource = nullptr;
        drag->exec(Qt::CopyAction, Qt::CopyAction);
      }
      // Below the distance the field must not start selecting its text.
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || watched != FExamPressSource) return false;
      FExamPressSource = nullptr;
      if (!FExamPendingDrag) return false;
      delete FExamPendingDrag.data();
      ExamSourceClick(static_cast<QWidget*>(watched));
      return true;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (watched == ui->ExamImage) return ExamImageKey(key);
      if (IsExamSource(watched)) return ExamSourceKey(static_cast<QWidget*>(watched), key);
      return false;
    }
    default:
      return false;
  }
}

bool TMainForm::ExamSourceKey(QWidget* source, const QKeyEvent* key) {
  if (IsPlainKey(key, {Qt::Key_Escape}) && FExamSelected) {
    ExamDeselect();
    return true;
  }
  if (GetAppState() != asExamRunning || !IsPlainKey(key, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})) return false;
  if (auto* view = qobject_cast<TImageView*>(source)) view->ShowFocusFrame();
  ExamSourceClick(source);
  return true;
}

bool TMainForm::ExamImageKey(const QKeyEvent* key) {
  if (IsPlainKey(key, {Qt::Key_Escape}) && FExamSelected) {
    ExamDeselect();
    return true;
  }
  if (GetAppState() != asExamRunning) return false;
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
    const int step = mods == Qt::ShiftModifier ? LargeStep : SmallStep;
    int dx = 0, dy = 0;
    switch (key->key()) {
      case Qt::Key_Left:
        dx = -step;
        break;
      case Qt::Key_Right:
        dx = step;
        break;
      case Qt::Key_Up:
        dy = -step;
        break;
      case Qt::Key_Down:
        dy = step;
        break;
      default:
        break;
    }
    if (dx != 0 || dy != 0) {
      ui->ExamImage->ShowFocusFrame();
      ExamMoveTarget(dx, dy);
      return true;
    }
  }
  if (!IsPlainKey(key, {Qt::Key_Return, Qt::Key_Enter})) return false;
  ui->ExamImage->ShowFocusFrame();
  ExamShowTarget();
  if (FExamSelected) {
    const QPoint at = ExamTargetPixel();
    ExamPlaceSelected(at.x(), at.y());
  } else {
    SetExamHint(QCoreApplication::translate(
        "TMainForm", "Сначала выберите кривую или состав: клавишей Tab перейдите к ним и нажмите пробел или Enter."));
  }
  return true;
}

bool TMainForm::ExamInputWindowKey(const QKeyEvent* key) {
  if (!FExamSelected || !IsPlainKey(key, {Qt::Key_Escape})) return false;
  ExamDeselect();
  return true;
}

void TMainForm::ExamInputStateChanged(TAppState state) {
  // Leaving the running exam: the picture is drawn anew or left, with no cross in it.
  if (state == asExamRunning) return;
  ExamQuizEnd();
  ExamHideTarget();
  ExamDeselect();
  FExamTarget = QPoint(-1, -1);
}

void TMainForm::ExamSourceClick(QWidget* source) {
  if (GetAppState() != asExamRunning || !IsExamSource(source) || !source->isVisible()) return;
  if (source == FExamSelected)
    ExamDeselect();
  else
    ExamSelect(source);
}

namespace {

QString ExamSourceName(QWidget* source) {
  if (auto* edit = qobject_cast<QLineEdit*>(source))
    return QCoreApplication::translate("TMainForm", "состав «%1»").arg(edit->text());
  switch (TagOf(source)) {
    case cckStraight:
      return QCoreApplication::translate("TMainForm", "кривая «прямая»");
    case cckConvex:
      return QCoreApplication::translate("TMainForm", "кривая «выгнутая»");
    case cckConcave:
      return QCoreApplication::translate("TMainForm", "кривая «вогнутая»");
    default:
      return QCoreApplication::translate("TMainForm", "кривая «горизонтальная»");
  }
}

QString ChosenText(QWidget* source) {
  return QCoreApplication::translate("TMainForm",
                                     "Выбрано: %1; щёлкните по диаграмме или нажмите на ней Enter. Esc — отмена.")
      .arg(ExamSourceName(source));
}

}  // namespace

void TMainForm::ExamSelect(QWidget* source) {
  ExamDeselect();
  // The questions about alloys take nothing to place.
  if (FQuizRunning) return;
  FExamSelected = source;
  if (auto* view = qobject_cast<TImageView*>(source)) {
    view->SetHighlighted(true);
  } else if (auto* edit = qobject_cast<QLineEdit*>(source)) {
    FExamSelectedPalette = edit->palette();
    QPalette p = FExamSelectedPalette;
    p.setColor(QPalette::Base, p.color(QPalette::Highlight));
    p.setColor(QPalette::Text, p.color(QPalette::HighlightedText));
    edit->setPalette(p);
  }
  SetExamHint(ChosenText(source));
}

void TMainForm::ExamDeselect() {
  if (QWidget* source = FExamSelected) {
    FExamSelected = nullptr;
    if (auto* view = qobject_cast<TImageView*>(source))
      view->SetHighlighted(false);
    else if (auto* edit = qobject_cast<QLineEdit*>(source))
      edit->setPalette(FExamSelectedPalette);
  }
  if (FExamHintSaved) {
    FExamHintSaved = false;
    ui->ExamHelpMemo->setPlainText(FExamSavedHint);
  }
}

void TMainForm::SetExamHint(const QString& text) {
  if (!FExamHintSaved) {
    FExamSavedHint = ui->ExamHelpMemo->toPlainText();
    FExamHintSaved = true;
  }
  ui->ExamHelpMemo->setPlainText(text);
}

void TMainForm::RetranslateExamHint() {
  if (FQuizRunning) return;
  if (!FExamHintSaved) {
    ShowStateTexts(asExamRunning);
    return;
  }
  // The state's text is what comes back when the choice ends.
  ShowStateTexts(asExamRunning);
  FExamSavedHint = ui->ExamHelpMemo->toPlainText();
  ui->ExamHelpMemo->setPlainText(FExamSelected ? ChosenText(FExamSelected) : FExamSavedHint);
}

void TMainForm::ExamImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  // With nothing chosen a click on the diagram does nothing, as it always did.
  if (button != Qt::LeftButton || GetAppState() != asExamRunning || !FExamSelected) return;
  ExamPlaceSelected(x, y);
}

bool TMainForm::ExamPlaceSelected(int x, int y) {
  QWidget* source = FExamSelected;
  if (!source || GetAppState() != asExamRunning) return false;
  // Where a drag could not drop (a line, a point), nothing is placed and the choice stays.
  bool accept = false;
  ExamImageDragOver(source, x, y, accept);
  if (!accept) {
    SetExamHint(QCoreApplication::translate(
                    "TMainForm", "На линию или точку диаграммы класть нельзя, выберите место внутри области. ") +
                ChosenText(source));
    return false;
  }
  WithoutExamTarget([&] {
    // Let go first: the placement that fills the last gap ends the exam.
    ExamDeselect();
    ExamImageDragDrop(source, x, y);
  });
  return true;
}

void TMainForm::WithoutExamTarget(const std::function<void()>& work) {
  const bool target = FExamTargetSight && FExamTargetSight->Visible();
  ExamHideTarget();
  work();
  if (target && GetAppState() == asExamRunning && ui->ExamImage->FocusFrameShown()) ExamShowTarget();
}

void TMainForm::ExamShowTarget() {
  TPicture& pic = ui->ExamImage->Picture();
  if (GetAppState() != asExamRunning || pic.IsEmpty()) return;
  if (!FExamTargetSight) FExamTargetSight = std::make_unique<TSight>();
  if (FExamTargetSight->Visible()) return;
  const QPoint at = ExamTargetPixel();
  FExamTarget = QPoint(std::clamp(at.x(), 0, pic.Width() - 1), std::clamp(at.y(), 0, pic.Height() - 1));
  FExamTargetSize = QSize(pic.Width(), pic.Height());
  FExamTargetSight->Show(&pic, FExamTarget.x(), FExamTarget.y(), sgCrossHairBrackets);
}

void TMainForm::ExamHideTarget() {
  if (FExamTargetSight) FExamTargetSight->Hide();
}

void TMainForm::ExamMoveTarget(int dx, int dy) {
  ExamShowTarget();
  if (!FExamTargetSight || !FExamTargetSight->Visible()) return;
  // Steps are designed pixels: a picture drawn larger or at device pixels takes larger ones.
  const TPicture& pic = ui->ExamImage->Picture();
  FExamTarget = QPoint(std::clamp(FExamTarget.x() + pic.Scaled(dx), 0, pic.Width() - 1),
                       std::clamp(FExamTarget.y() + pic.Scaled(dy), 0, pic.Height() - 1));
  FExamTargetSight->Move(FExamTarget.x(), FExamTarget.y());
}

}  // namespace eg
