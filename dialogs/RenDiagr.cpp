/*
 * Presents the diagram's current name for editing and hands back a checked one. Each time the
 * dialog is opened, showEvent runs FormActivate, which refills the field from FDiagram. OK passes
 * the result of CheckFields to EndWithCheckResult, while reject ends with mrCancel. The diagram is
 * held by const reference and is not changed here.
 */
#include "dialogs/RenDiagr.h"

#include <QEvent>
#include <QShowEvent>

#include "boxes/BoxesEx.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "dialogs/AnsiEditGuard.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/ElemDialogs.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "model/Diagram.h"
#include "ui_RenDiagr.h"

namespace eg {

TRenameDiagramForm::TRenameDiagramForm(const TDiagram& diagram, QWidget* parent)
    : QDialog(parent, DialogWindowFlags()), ui(std::make_unique<Ui::TRenameDiagramForm>()), FDiagram(diagram) {
  ui->setupUi(this);
  TAnsiEditGuard::Attach(ui->DiagramNameEdit);
  connect(ui->OkBtn, &QPushButton::clicked, this, Guarded(this, &TRenameDiagramForm::OkBtnClick));
  SetUpDialog(this, QSize(475, 33), ui->CancelBtn, nullptr, HelpPage::RenameDialog);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TRenameDiagramForm::~TRenameDiagramForm() = default;

void TRenameDiagramForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void TRenameDiagramForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window; refilling then would wipe out what the user has typed.
  if (!event->spontaneous()) FormActivate();
}

void TRenameDiagramForm::FormActivate() {
  ui->DiagramNameEdit->setMaxLength(ElementNameMaxLength);
  SetEditTextQuietly(ui->DiagramNameEdit, ElemText(FDiagram.GetName()));
  ui->DiagramNameEdit->setFocus(Qt::OtherFocusReason);
  ui->DiagramNameEdit->selectAll();
}

int TRenameDiagramForm::CheckFields() {
  if (!CheckStorableEdits({ui->DiagramNameEdit})) return mrNone;
  if (IsEditEmpty(ui->DiagramNameEdit))
    return RejectEdit(ui->DiagramNameEdit, tr("Необходимо ввести имя диаграммы"), hc::DiagramNameMissing);
  return mrOk;
}

void TRenameDiagramForm::OkBtnClick() { EndWithCheckResult(this, CheckFields()); }

// QDialog's own reject would end with 0, the value that stands for a refused name.
void TRenameDiagramForm::reject() { done(mrCancel); }

AnsiString TRenameDiagramForm::GetDiagramName() const { return EditText(ui->DiagramNameEdit); }

QLineEdit* TRenameDiagramForm::DiagramNameEdit() const { return ui->DiagramNameEdit; }
QPushButton* TRenameDiagramForm::OkBtn() const { return ui->OkBtn; }
QPushButton* TRenameDiagramForm::CancelBtn() const { return ui->CancelBtn; }

}  // namespace eg
