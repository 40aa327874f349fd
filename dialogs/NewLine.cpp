/*
 * Runs the dialog for a line of the diagram, either a new one or the one in EditedLine.
 * FormActivate fills the fields at each opening: a new line gets just a unique name, an existing
 * one all its properties. OK leads to CheckFields, whose result closes the dialog or keeps it
 * open. The dialog calls nothing that changes the line; the getters turn the widget contents back
 * into names, points and flags after a successful check.
 */
#include "dialogs/NewLine.h"

#include <QButtonGroup>
#include <QEvent>
#include <QShowEvent>

#include "boxes/BoxesEx.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "dialogs/AnsiEditGuard.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/ElemDialogs.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "model/DiagrLine.h"
#include "model/Diagram.h"
#include "ui_NewLine.h"

namespace eg {

TNewLineForm::TNewLineForm(const TDiagram& diagram, QWidget* parent)
    : QDialog(parent, DialogWindowFlags()), ui(std::make_unique<Ui::TNewLineForm>()), FDiagram(diagram) {
  ui->setupUi(this);
  // Needs the radio buttons that setupUi has just made. Their order fixes the ids 0, 1 and 2,
  // which GetCoolingCurve casts straight to TCoolingCurveKind, so the order here and in that enum
  // must agree.
  FCoolingCurveGroup =
      MakeCoolingCurveGroup(this, ui->StraightRadioButton, ui->ConvexRadioButton, ui->ConcaveRadioButton);
  // The coordinate fields are left out, since they take numbers and not free text.
  for (QLineEdit* edit : {ui->ElementNameEdit, ui->MatterUnderEdit, ui->AlloyEdit}) TAnsiEditGuard::Attach(edit);
  // The handlers are connected through Guarded and not directly; a new button handler should
  // follow the same pattern.
  connect(ui->OkBtn, &QPushButton::clicked, this, Guarded(this, &TNewLineForm::OkBtnClick));
  connect(ui->AlloyOpenFileBtn, &QPushButton::clicked, this, Guarded(this, &TNewLineForm::AlloyOpenFileBtnClick));
  SetUpDialog(this, QSize(488, 218), ui->CloseBtn, ui->HelpBtn, HelpPage::LineDialog);
}

TNewLineForm::~TNewLineForm() = default;

void TNewLineForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void TNewLineForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show is the window coming back from the taskbar, not a new opening.
  if (!event->spontaneous()) FormActivate();
}

void TNewLineForm::FormActivate() {
  // Comes first so that values from an earlier opening cannot remain. A new line sets only the
  // name below, and its other edits rely on this clearing.
  ClearEdits(this);
  ui->ElementNameEdit->setMaxLength(ElementNameMaxLength);
  ui->MatterUnderEdit->setMaxLength(MatterUnderMaxLength);
  ui->AlloyEdit->setMaxLength(AlloyFileMaxLength);
  if (!EditedLine) {
    AnsiString name;
    // Writes the proposed name into its second argument; the diagram is asked at each opening, so
    // the name fits the elements it has at that time.
    FDiagram.MakeUniqueName(ekLine, name);
    SetEditTextQuietly(ui->ElementNameEdit, ElemText(name));
    // Selected only for a new line, where the name is a mere proposal that typing may replace. An
    // existing name is not selected here, so a stray key does not wipe it out.
    ui->ElementNameEdit->selectAll();
  } else {
    SetEditTextQuietly(ui->ElementNameEdit, ElemText(EditedLine->GetName()));
    FillPointEdits(ui->BeginOfLineXEdit, ui->BeginOfLineTEdit, FDiagram, EditedLine->GetFirstVertex());
    FillPointEdits(ui->EndOfLineXEdit, ui->EndOfLineTEdit, FDiagram, EditedLine->GetLastVertex());
    // Receives the whole ui, and the point dialog makes the same call with its own Ui class. Check
    // this helper before renaming a widget of either form.
    FillPhaseFields(*ui, FCoolingCurveGroup, *EditedLine);
  }
  ui->ElementNameEdit->setFocus(Qt::OtherFocusReason);
}

// The cheap text test comes first, then the name, both ends, and the substance under the line. The
// helpers return false on failure, and the method then gives mrNone at once, so later fields stay
// unexamined until the earlier ones are right.
int TNewLineForm::CheckFields() {
  if (!CheckStorableEdits({ui->ElementNameEdit, ui->AlloyEdit, ui->MatterUnderEdit})) return mrNone;
  // EditedLine goes along so that the name check knows which element, if any, already bears the
  // name.
  if (!CheckElementName(ui->ElementNameEdit, FDiagram, EditedLine)) return mrNone;
  if (!CheckLineEnds(ui->BeginOfLineXEdit, ui->BeginOfLineTEdit, ui->EndOfLineXEdit, ui->EndOfLineTEdit, FDiagram))
    return mrNone;
  // The substance is required. The alloy file is not: AlloyEdit passes only the storable test
  // above and may stay empty.
  if (IsEditEmpty(ui->MatterUnderEdit))
    return RejectEdit(ui->MatterUnderEdit, tr("Вещество под элементом не определено"), hc::MatterUnderMissing);
  return mrOk;
}

void TNewLineForm::OkBtnClick() { EndWithCheckResult(this, CheckFields()); }

void TNewLineForm::AlloyOpenFileBtnClick() { ChooseAlloyFile(this, ui->AlloyEdit); }

// Replaces QDialog::reject(), whose result 0 would equal mrNone.
void TNewLineForm::reject() { done(mrCancel); }

AnsiString TNewLineForm::GetElementName() const { return EditText(ui->ElementNameEdit); }

// Reads the edits anew at each call and keeps no copy. The coordinates should have passed
// CheckLineEnds first.
TPoint TNewLineForm::GetFirstUnits() const {
  return ReadUnitsFromEdits(ui->BeginOfLineXEdit, ui->BeginOfLineTEdit, FDiagram);
}

TPoint TNewLineForm::GetLastUnits() const {
  return ReadUnitsFromEdits(ui->EndOfLineXEdit, ui->EndOfLineTEdit, FDiagram);
}

// Converts the typed text to units and back instead of returning it directly, so the result
// reflects the precision of the units and may differ from what was typed.
TPoint TNewLineForm::GetFirstPoint() const { return FDiagram.DiagramToUser(GetFirstUnits()); }

TPoint TNewLineForm::GetLastPoint() const { return FDiagram.DiagramToUser(GetLastUnits()); }

// Valid only while a radio button is checked, because the id is cast without a range test.
TCoolingCurveKind TNewLineForm::GetCoolingCurve() const { return static_cast<TCoolingCurveKind>(CoolingCurveIndex()); }
bool TNewLineForm::GetTwoPhases() const { return ui->TwoPhasesCheckBox->isChecked(); }
bool TNewLineForm::GetSolidus() const { return ui->SolidusCheckBox->isChecked(); }
AnsiString TNewLineForm::GetMatterUnder() const { return EditText(ui->MatterUnderEdit); }
AnsiString TNewLineForm::GetAlloyFile() const { return EditText(ui->AlloyEdit); }

// QButtonGroup gives -1 when no button is checked.
int TNewLineForm::CoolingCurveIndex() const { return FCoolingCurveGroup->checkedId(); }

// The group returns null for an id it does not know. So 1 checks the convex button, while 7 leaves
// the selection as it was.
void TNewLineForm::SetCoolingCurveIndex(int index) {
  if (QAbstractButton* b = FCoolingCurveGroup->button(index)) b->setChecked(true);
}

QLineEdit* TNewLineForm::ElementNameEdit() const { return ui->ElementNameEdit; }
QGroupBox* TNewLineForm::CoolingCurveRadioGroup() const { return ui->CoolingCurveRadioGroup; }
QCheckBox* TNewLineForm::TwoPhasesCheckBox() const { return ui->TwoPhasesCheckBox; }
QCheckBox* TNewLineForm::SolidusCheckBox() const { return ui->SolidusCheckBox; }
QLineEdit* TNewLineForm::BeginOfLineXEdit() const { return ui->BeginOfLineXEdit; }
QLineEdit* TNewLineForm::BeginOfLineTEdit() const { return ui->BeginOfLineTEdit; }
QLineEdit* TNewLineForm::EndOfLineXEdit() const { return ui->EndOfLineXEdit; }
QLineEdit* TNewLineForm::EndOfLineTEdit() const { return ui->EndOfLineTEdit; }
QLineEdit* TNewLineForm::AlloyEdit() const { return ui->AlloyEdit; }
QPushButton* TNewLineForm::AlloyOpenFileBtn() const { return ui->AlloyOpenFileBtn; }
QLineEdit* TNewLineForm::MatterUnderEdit() const { return ui->MatterUnderEdit; }
QPushButton* TNewLineForm::OkBtn() const { return ui->OkBtn; }
QPushButton* TNewLineForm::HelpBtn() const { return ui->HelpBtn; }
QPushButton* TNewLineForm::CloseBtn() const { return ui->CloseBtn; }

}  // namespace eg
