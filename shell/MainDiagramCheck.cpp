// The diagram checker: "Сервис" - "Проверить диаграмму", the list window, and the offer to
// show the findings after a save.

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "boxes/BoxesEx.h"
#include "dialogs/DiagramCheckForm.h"
#include "dialogs/HandlerGuard.h"
#include "model/Diagram.h"
#include "model/DiagramCheck.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::AddDiagramCheckCommand() {
  auto* item = new QAction(this);
  item->setObjectName(QStringLiteral("mmCheckDiagram"));
  FCheckDiagramItem = item;
  RetranslateDiagramCheck();
  // After the existing item, which keeps its place and its shortcut.
  ui->mService->addAction(item);
  connect(item, &QAction::triggered, this, Guarded([this] { mmCheckDiagramClick(); }));
}

void TMainForm::RetranslateDiagramCheck() {
  if (!FCheckDiagramItem) return;
  FCheckDiagramItem->setText(tr("&Проверить диаграмму"));
  FCheckDiagramItem->setStatusTip(tr("ищет в диаграмме ошибки, которые увидят ученики"));
}

void TMainForm::mmCheckDiagramClick() { ShowDiagramCheck(CheckDiagram(Diagram())); }

void TMainForm::ShowDiagramCheck(std::vector<TDiagramFinding> findings) {
  if (!FDiagramCheckForm) {
    FDiagramCheckForm = new TDiagramCheckForm(this);
    FDiagramCheckForm->OnChooseElement = [this](const TDiagramFinding& f) { ChooseFindingElement(f); };
    FDiagramCheckForm->OnRecheck = [this] { FDiagramCheckForm->SetFindings(CheckDiagram(Diagram())); };
    // Beside the window where the screen has room, so that the diagram stays in view.
    if (const QScreen* screen = this->screen()) {
      const QRect room = screen->availableGeometry();
      const QSize size = FDiagramCheckForm->size();
      QPoint at = frameGeometry().topRight() + QPoint(8, 0);
      at.setX(std::max(room.left(), std::min(at.x(), room.right() - size.width())));
      at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - size.height())));
      FDiagramCheckForm->move(at);
    }
  }
  FDiagramCheckForm->SetFindings(std::move(findings));
  FDiagramCheckForm->show();
  FDiagramCheckForm->raise();
}

void TMainForm::SaveCommandClick() { SaveAndOfferCheck(&TMainForm::SaveBtn2Click); }

void TMainForm::SaveAsCommandClick() { SaveAndOfferCheck(&TMainForm::mmSaveAsClick); }

void TMainForm::SaveAndOfferCheck(void (TMainForm::*save)()) {
  FSaveDone = false;
  (this->*save)();
  if (!FSaveDone) return;  // cancelled or failed: the save said so itself
  FSaveDone = false;
  std::vector<TDiagramFinding> findings = CheckDiagram(Diagram());
  if (findings.empty()) return;
  if (YesNoBox(tr("В диаграмме найдены ошибки (%1). Показать их?").arg(findings.size())))
    ShowDiagramCheck(std::move(findings));
}

void TMainForm::ChooseFindingElement(const TDiagramFinding& finding) {
  const TAppState state = GetAppState();
  if (state == asExamRunning || state == asLoading) {
    WarningBox(tr("Элемент можно выбрать в конструкторе, когда экзамен закончен."));
    return;
  }
  // The diagram may have changed since the check: the index, or else the name.
  TDiagrElem* e = Diagram().GetElement(finding.ElementIndex);
  if (!e || e->GetName() != finding.ElementName) e = Diagram().FindElement(finding.ElementName);
  if (!e) {
    WarningBox(tr("Этого элемента в диаграмме уже нет. Проверьте диаграмму снова."));
    return;
  }
  if (state == asTest)
    TestModeBtnClick();  // leaves the test mode as its button does
  else if (state != asConstructor)
    SetAppState(asConstructor);
  Diagram().SelectElement(e);
  UpdateDiagramInfo();
}

}  // namespace eg
