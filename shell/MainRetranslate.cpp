// The language chosen anew: the texts the command files set in code come back in it. The
// form's own texts are retranslateUi's, which runs first, since it resets some of ours.

#include "shell/MainForm.h"

namespace eg {

void TMainForm::RetranslateCommands() {
  RetranslateDesktop();
  RetranslateDiagramCheck();
  RetranslateHistory();
  RetranslatePictureCommands();
  RetranslateTeacherLock();
  RetranslateUnderlay();
}

}  // namespace eg
