// The caption and the constructor's information fields.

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

namespace {

// Fills the constructor's read-only view of the diagram: the window caption, the name, substance
// and limit fields, and the details of one element. A change in the diagram enters through
// DiagramChanged, which redraws the picture if its page is open and then refreshes the fields; the
// mouse handlers call UpdateDiagramInfo directly. Which element is described depends on the
// application state: the one above the mouse in the test mode, the active one otherwise. Both go
// through ShowElementInfo, which sorts out lines, mark lines and points.
const char* const NoElementText = QT_TRANSLATE_NOOP("TMainForm", "(элемент не выбран)");

// Converts from diagram units to the user's scale before formatting, so a point at 30 and 700 on
// that scale reads "30 / 700".
QString PointText(const TDiagram& d, TPoint p) {
  const TPoint u = d.DiagramToUser(p);
  return QString::number(u.X) + QStringLiteral(" / ") + QString::number(u.Y);
}

}  // namespace

void TMainForm::DiagramChanged(TDiagrElem* /*sender*/) {
  // A notification can come while there is no diagram or while the form is being destroyed;
  // neither the picture nor the fields may be touched then.
  if (!FDiagram || FDestroying) return;
  // A hidden constructor picture is drawn when its page is shown; drawing it for every change
  // made elsewhere (a load, the teaching page's deselection) cost a whole drawing each.
  if (ui->Notebook->currentIndex() == pgConstructor) FDiagram->Draw(&ui->DiagramConstructorImage->Picture());
  UpdateDiagramInfo();
  RefreshAppState();
}

void TMainForm::UpdateDiagramInfo() {
  if (!FDiagram) return;
  TDiagram& d = *FDiagram;
  // The axes show the limits and the substances too.
  UpdateAllAxes();
  ShowFieldText(ui->DiagramNameEdit, FromWin1251(d.GetName()));
  setWindowTitle(QStringLiteral("Eutectographics: ") +
                 (d.GetFileName().isEmpty()
                      ? QCoreApplication::translate("TMainForm", "(диаграмма не была сохранена в файл)")
                      : d.GetFileName()));
  ShowFieldText(ui->MattersEdit,
                FromWin1251(d.GetSubstanceA()) + QStringLiteral(" / ") + FromWin1251(d.GetSubstanceB()));
  ShowFieldText(ui->MinMaxCEdit, QString::number(d.GetMinX()) + QStringLiteral(" / ") + QString::number(d.GetMaxX()));
  ShowFieldText(ui->MinMaxTEdit, QString::number(d.GetMinT()) + QStringLiteral(" / ") + QString::number(d.GetMaxT()));
  // The constant is only marked for translation, so it is translated here on each call and follows
  // a change of language.
  const QString none = QCoreApplication::translate("TMainForm", NoElementText);
  if (GetAppState() != asTest) {
    if (TDiagrElem* e = d.GetActiveElement()) {
      ShowElementInfo(e);
    } else {
      // With nothing selected the group becomes usable again after a mark line disabled it, but
      // the chosen curve and the phases box keep their last values. The test branch below resets
      // them instead.
      ui->CoolingCurveRadioGroup->setEnabled(true);
      ShowFieldText(ui->ElementNameEdit, none);
      ShowFieldText(ui->FirstPointEdit, none);
      ShowFieldText(ui->LastPointEdit, none);
      ShowFieldText(ui->MatterUnderEdit, none);
    }
    return;
  }
  // The test mode ignores the active element: the fields follow FMousePoint, so the mouse handlers
  // store the new point before they call this method.
  TDiagrElem* above = ElementAboveMouse();
  if (above) {
    ShowElementInfo(above);
  } else {
    ui->CoolingCurveRadioGroup->setEnabled(true);
    // Outside every element the test shows fixed values: the concave curve (index 2), "L" as the
    // matter and no second phase.
    SelectCoolingCurve(2);
    ShowFieldText(ui->ElementNameEdit, none);
    ShowFieldText(ui->FirstPointEdit, none);
    ShowFieldText(ui->LastPointEdit, none);
    ShowFieldText(ui->MatterUnderEdit, QStringLiteral("L"));
    SetPhasesCheck(false);
  }
}

TDiagrElem* TMainForm::ElementAboveMouse() const {
  if (!FDiagram) return nullptr;
  // ElementAbove demands this output argument; its result is not used here.
  int level = -1;
  // The constructor picture as shown: its size turns the mouse point into diagram units.
  return FDiagram->ElementAbove(PixelToDiagram(&ui->DiagramConstructorImage->Picture(), FMousePoint), level);
}

// The line type is tried before the point type. An element that is neither gets only its name
// shown, and the other fields keep their former contents.
void TMainForm::ShowElementInfo(TDiagrElem* e) {
  if (!e || !FDiagram) return;
  const TDiagram& d = *FDiagram;
  ShowFieldText(ui->ElementNameEdit, FromWin1251(e->GetName()));
  if (auto* line = dynamic_cast<TDiagrMarkLine*>(e)) {
    ShowFieldText(ui->FirstPointEdit, PointText(d, line->GetFirstVertex()));
    ShowFieldText(ui->LastPointEdit, PointText(d, line->GetLastVertex()));
    // A mark line has no matter or curve to show, so both controls are disabled and their old
    // selection stays visible but grey.
    if (line->IsMarkLine()) {
      ShowFieldText(ui->MatterUnderEdit, QCoreApplication::translate("TMainForm", "(выбрана линия разметки)"));
      ui->CoolingCurveRadioGroup->setEnabled(false);
      ui->TwoPhasesCheckBox->setEnabled(false);
    } else {
      ui->CoolingCurveRadioGroup->setEnabled(true);
      ui->TwoPhasesCheckBox->setEnabled(true);
      ShowFieldText(ui->MatterUnderEdit, FromWin1251(line->GetMatterUnder()));
      // The numeric value of the curve kind is used as the button index, so the order of that
      // enumeration and of the array in SelectCoolingCurve must stay in step.
      SelectCoolingCurve(static_cast<int>(line->GetCoolingCurve()));
      SetPhasesCheck(line->GetTwoPhases());
    }
  } else if (auto* point = dynamic_cast<TDiagrPoint*>(e)) {
    ui->CoolingCurveRadioGroup->setEnabled(true);
    ui->TwoPhasesCheckBox->setEnabled(true);
    ShowFieldText(ui->FirstPointEdit, PointText(d, point->GetPosition()));
    // A point has a single position, so the field for the second end carries a note instead.
    ShowFieldText(ui->LastPointEdit, QCoreApplication::translate("TMainForm", "(выбрана точка)"));
    ShowFieldText(ui->MatterUnderEdit, FromWin1251(point->GetMatterUnder()));
    SelectCoolingCurve(static_cast<int>(point->GetCoolingCurve()));
    SetPhasesCheck(point->GetTwoPhases());
  }
}

// Index 0 is straight, 1 convex, 2 concave. Checking one button clears the others through their
// auto-exclusive grouping.
void TMainForm::SelectCoolingCurve(int index) {
  QRadioButton* const items[] = {ui->CoolingCurveStraightRadio, ui->CoolingCurveConvexRadio,
                                 ui->CoolingCurveConcaveRadio};
  if (index >= 0 && index < 3) {
    items[index]->setChecked(true);
  } else {
    // No item: a kind the group does not offer.
    for (QRadioButton* r : items) r->setAutoExclusive(false), r->setChecked(false), r->setAutoExclusive(true);
  }
}

void TMainForm::SetPhasesCheck(bool checked) { ui->TwoPhasesCheckBox->setChecked(checked); }

}  // namespace eg
