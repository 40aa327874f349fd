// Help, the about window and shut-down.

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
#include "dialogs/MicrostructureWindow.h"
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

// The help of the page shown.
void TMainForm::HelpBtnClick() {
  // Indexed by tab position in Notebook, so the order here must follow the order of its pages;
  // moving a tab means moving its entry too.
  static constexpr HelpPage pages[] = {HelpPage::Teaching, HelpPage::Exam, HelpPage::Constructor, HelpPage::Settings};
  const int page = ui->Notebook->currentIndex();
  // Tab 1 gives HelpPage::Exam. An index of -1, or a fifth tab at index 4, falls outside the table
  // and opens the contents instead.
  ShowHelpPage(page >= 0 && page < 4 ? pages[page] : HelpPage::Contents);
}
void TMainForm::mmFindHelpClick() { ShowHelpIndex(); }
void TMainForm::TeachHelpBtnClick() { ShowHelpPage(HelpPage::Teaching); }
void TMainForm::ExamHelpBtnClick() { ShowHelpPage(HelpPage::Exam); }

void TMainForm::mmAboutClick() {
  // exec() returns once the window is closed, so the dialog can live on the stack.
  TAboutForm about(this);
  about.exec();
}

// ---------------------------------------------------------------------------------------
// Shut-down

void TMainForm::CloseBtnClick() { close(); }

// Returns true when the window may close. A running exam refuses first, before any question is
// asked. An unsaved diagram comes next, and its answer also settles the exit; the plain
// confirmation is reached when nothing is unsaved.
bool TMainForm::FormCloseQuery() {
  if (GetAppState() == asExamRunning) {
    WarningHelpBox(tr("Идёт экзамен. До окончания экзамена выход из приложения закрыт."), hc::ExamRunningNoClose);
    return false;
  }
  if (DiagramIsModified()) {
    switch (YesNoCancelBox(tr("Открытая сейчас диаграмма не сохранена. Сохранить её?"), hc::SaveQuestion)) {
      case mrYes:
        SaveBtn2Click();
        // The modified flag is read again after the save: if the diagram is still modified, the
        // window stays open and the changes are not lost.
        return !DiagramIsModified();
      case mrNo:
        return true;
      default:
        return false;
    }
  }
  return YesNoBox(tr("Eutectographics: подтвердите выход из приложения."));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Starts as a refusal: if the guarded call ends before the question is answered, the event is
  // ignored and the window stays. The window place is saved after the answer is stored, so trouble
  // there doesn't take the consent back.
  bool agreed = false;
  GuardedCall([&] {
    agreed = FormCloseQuery();
    if (agreed) SaveWindowPlace();
  });
  if (agreed) {
    event->accept();
    // A tool window stays on screen without its owner; the setting keeps it for the next start.
    if (FMicrostructureWindow) FMicrostructureWindow->hide();
  } else {
    event->ignore();
  }
}

}  // namespace eg
