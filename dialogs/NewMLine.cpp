/*
 * Runs the dialog for a marking line, new or existing, which has only a name and two ends. Showing
 * the dialog fills the fields from EditedMarkLine, or proposes a unique name when that is null. OK
 * runs the checks and closes the dialog only if they pass. The getters then convert the typed ends
 * through FDiagram, which they only read.
 */
#include "dialogs/NewMLine.h"

#include <QEvent>
#include <QShowEvent>

#include "boxes/BoxesEx.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "dialogs/AnsiEditGuard.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/ElemDialogs.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "model/DiagrMarkLine.h"
#include "model/Diagram.h"
#include "ui_NewMLine.h"

namespace eg {

TNewMarkLineForm::TNewMarkLineForm(const TDiagram& diagram, QWidget* parent)
    : QDialog(parent, DialogWindowFlags()), ui(std::make_unique<Ui::TNewMarkLineForm>()), FDiagram(diagram) {
  // Has to run before the lines below, which all use widgets it creates.
  ui->setupUi(this);
  TAnsiEditGuard::Attach(ui->ElementNameEdit);
  connect(ui->OkBtn, &QPushButton::clicked, this, Guarded(this, &TNewMarkLineForm::OkBtnClick));
  SetUpDialog(this, QSize(484, 158), ui->CloseBtn, ui->HelpBtn, HelpPage::MarkLineDialog);
}

// Stands here, where the Ui class is complete; the header has only its declaration, which is not
// enough for unique_ptr to delete it.
TNewMarkLineForm::~TNewMarkLineForm() = default;

void TNewMarkLineForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void TNewMarkLineForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Skips shows that come from the window system, such as a return from the minimized state, so
  // typed values survive them.
  if (!event->spontaneous()) FormActivate();
}

void TNewMarkLineForm::FormActivate() {
  // Empties the end coordinates as well, which a new marking line leaves blank for the user to
  // fill.
  ClearEdits(this);
  ui->ElementNameEdit->setMaxLength(ElementNameMaxLength);
  if (!EditedMarkLine) {
    AnsiString name;
    FDiagram.MakeUniqueName(ekMarkLine, name);
    SetEditTextQuietly(ui->ElementNameEdit, ElemText(name));
    // Lets the user type over the proposed name at once.
    ui->ElementNameEdit->selectAll();
  } else {
    SetEditTextQuietly(ui->ElementNameEdit, ElemText(EditedMarkLine->GetName()));
    // The diagram is passed because it governs the conversion between stored vertices and the
    // values shown; GetFirstUnits makes the way back.
    FillPointEdits(ui->BeginOfLineXEdit, ui->BeginOfLineTEdit, FDiagram, EditedMarkLine->GetFirstVertex());
    FillPointEdits(ui->EndOfLineXEdit, ui->EndOfLineTEdit, FDiagram, EditedMarkLine->GetLastVertex());
  }
  ui->ElementNameEdit->setFocus(Qt::OtherFocusReason);
}

// Stops at the first failure, in the order storable text, name, ends. No test for a substance
// follows, as this form has no such field.
int TNewMarkLineForm::CheckFields() {
  if (!CheckStorableEdits({ui->ElementNameEdit})) return mrNone;
  if (!CheckElementName(ui->ElementNameEdit, FDiagram, EditedMarkLine)) return mrNone;
  if (!CheckLineEnds(ui->BeginOfLineXEdit, ui->BeginOfLineTEdit, ui->EndOfLineXEdit, ui->EndOfLineTEdit, FDiagram))
    return mrNone;
  return mrOk;
}

void TNewMarkLineForm::OkBtnClick() { EndWithCheckResult(this, CheckFields()); }

// Gives mrCancel where QDialog::reject() would give 0, the same as mrNone.
void TNewMarkLineForm::reject() { done(mrCancel); }

AnsiString TNewMarkLineForm::GetElementName() const { return EditText(ui->ElementNameEdit); }

// Parses the edits at each call, so it should be used only after CheckFields has accepted them.
TPoint TNewMarkLineForm::GetFirstUnits() const {
  return ReadUnitsFromEdits(ui->BeginOfLineXEdit, ui->BeginOfLineTEdit, FDiagram);
}

TPoint TNewMarkLineForm::GetLastUnits() const {
  return ReadUnitsFromEdits(ui->EndOfLineXEdit, ui->EndOfLineTEdit, FDiagram);
}

// Goes through the units, so the caller gets the value as the diagram's grid represents it and not
// the typed text.
TPoint TNewMarkLineForm::GetFirstPoint() const { return FDiagram.DiagramToUser(GetFirstUnits()); }

TPoint TNewMarkLineForm::GetLastPoint() const { return FDiagram.DiagramToUser(GetLastUnits()); }

QLineEdit* TNewMarkLineForm::ElementNameEdit() const { return ui->ElementNameEdit; }
QLineEdit* TNewMarkLineForm::BeginOfLineXEdit() const { return ui->BeginOfLineXEdit; }
QLineEdit* TNewMarkLineForm::BeginOfLineTEdit() const { return ui->BeginOfLineTEdit; }
QLineEdit* TNewMarkLineForm::EndOfLineXEdit() const { return ui->EndOfLineXEdit; }
QLineEdit* TNewMarkLineForm::EndOfLineTEdit() const { return ui->EndOfLineTEdit; }
QPushButton* TNewMarkLineForm::OkBtn() const { return ui->OkBtn; }
QPushButton* TNewMarkLineForm::HelpBtn() const { return ui->HelpBtn; }
QPushButton* TNewMarkLineForm::CloseBtn() const { return ui->CloseBtn; }

}  // namespace eg
