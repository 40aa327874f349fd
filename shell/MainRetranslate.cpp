// The language chosen anew: the texts the command files set in code come back in it. The
// form's own texts are retranslateUi's, which runs first, since it resets some of ours.

#include <QEvent>

#include "dialogs/HandlerGuard.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::RetranslateCommands() {
  RetranslateDesktop();
  RetranslateDiagramCheck();
  RetranslateHistory();
  RetranslatePictureCommands();
  RetranslateTeacherLock();
  RetranslateUnderlay();
}

void TMainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && ui)
    GuardedCall([this] {
      ui->retranslateUi(this);
      RetranslateCommands();
    });
  QMainWindow::changeEvent(event);
}

}  // namespace eg
