// The commands on the diagram as a whole: new, open, save, save as, rename.

#include "shell/MainForm.h"

#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::NewBtnClick() {}

void TMainForm::OpenBtnClick() {}

void TMainForm::SaveBtn2Click() {
  if (!Diagram().GetFileName().isEmpty()) {
    Diagram().SaveToFile(Diagram().GetFileName());
  } else {
    mmSaveAsClick();
  }
  RefreshAppState();
}

void TMainForm::mmSaveAsClick() {
  SetIniSection(QStringLiteral("Last_Opened_Flies"));
  QString name = ReadIniString(QStringLiteral("LastDiagramFile"), QString());
  if (FDialogs.AskSaveFileName && FDialogs.AskSaveFileName(this, QStringLiteral("файлы диаграмм|*.kri"), name)) {
    if (!name.contains(QLatin1String(".kri"))) name += QLatin1String(".kri");
    Diagram().SaveToFile(name);
    SetIniSection(QStringLiteral("Last_Opened_Flies"));
    WriteIniString(QStringLiteral("LastDiagramFile"), name);
  }
  RefreshAppState();
}

void TMainForm::pmRenameDiagramClick() {}

}  // namespace eg
