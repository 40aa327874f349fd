// Window events: activation, the status-bar hint, the keys of the dialog buttons, the
// cursor and its confinement to a picture, and the colours of labels and memos.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <utility>

#include "boxes/BoxesEx.h"
#include "canvas/Globals.h"
#include "canvas/Sights.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/About.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "shell/SpinEdit.h"
#include "shell/TabSet.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::FormActivate() { SelectTab(ui->Notebook->currentIndex()); }

bool TMainForm::event(QEvent* e) {
  bool statusTip = false;
  GuardedCall([&] {
    if (e->type() == QEvent::Show && !std::exchange(FShown, true)) LetWindowGrow();
    if (e->type() == QEvent::WindowActivate) FormActivate();
    // A window that opens during a teaching drag (a key pressed while the button is held)
    // would find the mouse grabbed and the cursor hidden: the drag ends first.
    if (e->type() == QEvent::WindowDeactivate && FDragging && FCapturedPicture == ui->TeachImage) AbortTeachDrag();
    // The same on the constructor picture: the drag ends as if released where the mouse was last.
    if (e->type() == QEvent::WindowDeactivate && FDragging && FCapturedPicture == ui->DiagramConstructorImage)
      DiagramConstructorImageMouseUp(Qt::LeftButton, Qt::NoModifier, FMouseX, FMouseY);
    if (e->type() == QEvent::StatusTip) {
      // The status bar shows the long part of the hint of whatever is under the mouse.
      statusTip = true;
      if (FHintHandlerInstalled) ApplicationHint(static_cast<QStatusTipEvent*>(e)->tip());
    }
  });
  return statusTip || QMainWindow::event(e);
}

void TMainForm::ApplicationHint(const QString& hint) {
  const int bar = hint.indexOf(QLatin1Char('|'));
  statusBar()->showMessage(bar >= 0 ? hint.mid(bar + 1) : hint);
}

// ---------------------------------------------------------------------------------------
// Cursor

void TMainForm::CaptureCursor(TImageView* picture) {
  ++FCursorClipCount;
  if (FCursorClipCount > 1 || !picture) return;
  // No confinement of our own was in force before.
  FSavedClipRect = QRect();
  FCapturedPicture = picture;
  picture->SetConfined(true);
}

void TMainForm::ReleaseCursor() {
  if (FCursorClipCount <= 0) return;
  --FCursorClipCount;
  if (FCursorClipCount == 0 && FCapturedPicture) {
    FCapturedPicture->SetConfined(false);
    FCapturedPicture = nullptr;
  }
}

void TMainForm::SetScreenCursor(Qt::CursorShape shape) {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (shape != Qt::ArrowCursor) QGuiApplication::setOverrideCursor(QCursor(shape));
}

Qt::CursorShape TMainForm::ScreenCursor() const {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::ArrowCursor;
}

void TMainForm::NotebookMouseMove() {
  if (ScreenCursor() == Qt::BlankCursor) SetScreenCursor(Qt::ArrowCursor);
}

// ---------------------------------------------------------------------------------------
// Colours of labels and memos

TColor TMainForm::LabelColor(const QWidget* label) { return FromQColor(label->palette().color(QPalette::WindowText)); }

void TMainForm::SetLabelColor(QWidget* label, TColor color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  p.setColor(QPalette::Window, Qt::white);
  label->setPalette(p);
}

TColor TMainForm::MemoColor(const QWidget* memo) { return FromQColor(memo->palette().color(QPalette::Base)); }

void TMainForm::SetMemoColor(QWidget* memo, TColor color) {
  QPalette p = memo->palette();
  p.setColor(QPalette::Base, ToQColor(color));
  memo->setPalette(p);
}

// ---------------------------------------------------------------------------------------
// Keys

void TMainForm::keyPressEvent(QKeyEvent* event) {
  GuardedCall([&] { FormKeyPress(event); });
}

void TMainForm::FormKeyPress(QKeyEvent* event) {
  if (ExamInputWindowKey(event)) return;
  // Esc presses the cancel button, Enter the default button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (ui->CloseBtn->isEnabled()) ui->CloseBtn->click();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Enter in a number field only ends the typing there; on a focused button it presses
    // that button; elsewhere it presses the default button.
    QWidget* focus = focusWidget();
    const bool inNumberField =
        focus && (qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QAbstractSpinBox*>(focus->parentWidget()));
    if (inNumberField) return;
    auto* button = qobject_cast<QPushButton*>(focus);
    if (!button || !button->isVisible()) button = ui->HelpBtn;
    if (button->isEnabled()) button->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace eg
