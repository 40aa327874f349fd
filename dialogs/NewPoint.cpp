/*
 * Runs the dialog for a single point, new or existing. Each opening clears the fields and then
 * fills them from EditedPoint, or with a fresh unique name when there is none. OK passes the
 * result of CheckFields on, which ends the dialog or leaves it open for a correction. The position
 * travels from the edits to diagram units and, if asked for, on to user values, while the
 * remaining properties are read directly from their widgets.
 */
#include "dialogs/NewPoint.h"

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
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "ui_NewPoint.h"

namespace eg {

TNewPointForm::TNewPointForm(const TDiagram& diagram, QWidget* parent)
    : QDialog(parent, DialogWindowFlags()), ui(std::make_unique<Ui::TNewPointForm>()), FDiagram(diagram) {
  // Everything after this line, the button group included, works on widgets created here.
  ui->setupUi(this);
  // The argument order gives straight 0, convex 1 and concave 2. GetCoolingCurve casts these ids
  // to TCoolingCurveKind, so swapping two buttons would silently change the kind that is stored.
  FCoolingCurveGroup =
      MakeCoolingCurveGroup(this, ui->StraightRadioButton, ui->ConvexRadioButton, ui->ConcaveRadioButton);
  for (QLineEdit* edit : {ui->ElementNameEdit, ui->MatterUnderEdit, ui->AlloyEdit}) TAnsiEditGuard::Attach(edit);
  connect(ui->OkBtn, &QPushButton::clicked, this, Guarded(this, &TNewPointForm::OkBtnClick));
  connect(ui->AlloyOpenFileBtn, &QPushButton::clicked, this, Guarded(this, &TNewPointForm::AlloyOpenFileBtnClick));
  SetUpDialog(this, QSize(486, 216), ui->CloseBtn, ui->HelpBtn, HelpPage::PointDialog);
}

// The header knows the Ui class only by a forward declaration, so the destructor must be defined
// where the full class is visible.
TNewPointForm::~TNewPointForm() = default;

void TNewPointForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Renews the texts that setupUi placed in the form, which Qt does not translate again by itself.
  if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void TNewPointForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show is the window coming back from the taskbar, not a new opening.
  if (!event->spontaneous()) FormActivate();
}

void TNewPointForm::FormActivate() {
  // Clears before filling: in the branch for a new point only the name is set, and the coordinates
  // would otherwise keep the values of the last opening.
  ClearEdits(this);
  ui->ElementNameEdit->setMaxLength(ElementNameMaxLength);
  ui->MatterUnderEdit->setMaxLength(MatterUnderMaxLength);
  ui->AlloyEdit->setMaxLength(AlloyFileMaxLength);
  if (!EditedPoint) {
    AnsiString name;
    // Hands the name back through its second argument.
    FDiagram.MakeUniqueName(ekPoint, name);
    SetEditTextQuietly(ui->ElementNameEdit, ElemText(name));
    // An existing name in the other branch is not selected, since it is less likely to be replaced
    // as a whole.
    ui->ElementNameEdit->selectAll();
  } else {
    SetEditTextQuietly(ui->ElementNameEdit, ElemText(EditedPoint->GetName()));
    // A point has one position, so a single call fills both coordinates, where the line dialogs
    // need two.
    FillPointEdits(ui->XCoordEdit, ui->TCoordEdit, FDiagram, EditedPoint->GetPosition());
    FillPhaseFields(*ui, FCoolingCurveGroup, *EditedPoint);
  }
  ui->ElementNameEdit->setFocus(Qt::OtherFocusReason);
}

// Returns mrNone at the first failing field and mrOk only at the end. A point with a good name and
// concentration but a bad temperature is stopped at TCoordEdit, and the substance is not looked at
// until that is put right.
int TNewPointForm::CheckFields() {
  // The three texts stand in the order malformed, too large, too small, which must match the
  // fields of TCoordMessages. They are only marked for translation here, so the language can still
  // change while the program runs.
  static constexpr TCoordMessages X{
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации обозначено неправильно"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации слишком большое для этой диаграммы"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации слишком мало для этой диаграммы")};
  static constexpr TCoordMessages T{
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры обозначено неправильно"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры слишком большое для этой диаграммы"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры слишком мало для этой диаграммы")};

  if (!CheckStorableEdits({ui->ElementNameEdit, ui->AlloyEdit, ui->MatterUnderEdit})) return mrNone;
  // EditedPoint is null for a new point; otherwise it tells the name check which element is being
  // edited.
  if (!CheckElementName(ui->ElementNameEdit, FDiagram, EditedPoint)) return mrNone;
  // This overload takes its bounds from the diagram and the chosen axis, unlike the fixed ranges
  // used for a new diagram's limits.
  if (!CheckCoordinate(ui->XCoordEdit, FDiagram, uaConcentration, X, hc::PointConcentration)) return mrNone;
  if (!CheckCoordinate(ui->TCoordEdit, FDiagram, uaTemperature, T, hc::PointTemperature)) return mrNone;
  // Only the substance is mandatory; an empty alloy file name is not rejected here.
  if (IsEditEmpty(ui->MatterUnderEdit))
    return RejectEdit(ui->MatterUnderEdit, tr("Вещество под элементом не определено"), hc::MatterUnderMissing);
  return mrOk;
}

void TNewPointForm::OkBtnClick() { EndWithCheckResult(this, CheckFields()); }

void TNewPointForm::AlloyOpenFileBtnClick() { ChooseAlloyFile(this, ui->AlloyEdit); }

// Keeps a cancelled dialog distinct from mrNone, since QDialog::reject() would end with 0.
void TNewPointForm::reject() { done(mrCancel); }

AnsiString TNewPointForm::GetElementName() const { return EditText(ui->ElementNameEdit); }

// Relies on both coordinates having passed CheckCoordinate; it makes no test here.
TPoint TNewPointForm::GetPositionUnits() const { return ReadUnitsFromEdits(ui->XCoordEdit, ui->TCoordEdit, FDiagram); }

// The detour through units makes the result agree with what the diagram can hold, even if the user
// typed a finer value.
TPoint TNewPointForm::GetPosition() const { return FDiagram.DiagramToUser(GetPositionUnits()); }

// Needs a checked radio button, as the index is not tested before the cast.
TCoolingCurveKind TNewPointForm::GetCoolingCurve() const { return static_cast<TCoolingCurveKind>(CoolingCurveIndex()); }
bool TNewPointForm::GetTwoPhases() const { return ui->TwoPhasesCheckBox->isChecked(); }
bool TNewPointForm::GetSolidus() const { return ui->SolidusCheckBox->isChecked(); }
AnsiString TNewPointForm::GetMatterUnder() const { return EditText(ui->MatterUnderEdit); }
AnsiString TNewPointForm::GetAlloyFile() const { return EditText(ui->AlloyEdit); }

// Gives -1, QButtonGroup's answer, if nothing is checked.
int TNewPointForm::CoolingCurveIndex() const { return FCoolingCurveGroup->checkedId(); }

// An index without a button is ignored and the old selection stays: 2 checks the concave button, 5
// does nothing.
void TNewPointForm::SetCoolingCurveIndex(int index) {
  if (QAbstractButton* b = FCoolingCurveGroup->button(index)) b->setChecked(true);
}

// The widgets returned from here on stay the property of the dialog and must not be deleted by the
// caller.
QLineEdit* TNewPointForm::ElementNameEdit() const { return ui->ElementNameEdit; }
QGroupBox* TNewPointForm::CoolingCurveRadioGroup() const { return ui->CoolingCurveRadioGroup; }
QCheckBox* TNewPointForm::TwoPhasesCheckBox() const { return ui->TwoPhasesCheckBox; }
QCheckBox* TNewPointForm::SolidusCheckBox() const { return ui->SolidusCheckBox; }
QLineEdit* TNewPointForm::XCoordEdit() const { return ui->XCoordEdit; }
QLineEdit* TNewPointForm::TCoordEdit() const { return ui->TCoordEdit; }
QLineEdit* TNewPointForm::AlloyEdit() const { return ui->AlloyEdit; }
QPushButton* TNewPointForm::AlloyOpenFileBtn() const { return ui->AlloyOpenFileBtn; }
QLineEdit* TNewPointForm::MatterUnderEdit() const { return ui->MatterUnderEdit; }
QPushButton* TNewPointForm::OkBtn() const { return ui->OkBtn; }
QPushButton* TNewPointForm::HelpBtn() const { return ui->HelpBtn; }
QPushButton* TNewPointForm::CloseBtn() const { return ui->CloseBtn; }

}  // namespace eg
