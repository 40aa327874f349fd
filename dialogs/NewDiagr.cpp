/*
 * Runs the dialog that gathers a new diagram's name, its two substances and its four limits. Each
 * opening resets the fields through showEvent and FormActivate. A click on OK runs CheckFields,
 * which stops at the first bad field, and its result decides whether the dialog closes. The
 * widgets are the only store: the getters read them anew at each call, so they give usable values
 * only after a successful check and before the next opening clears them.
 */
#include "dialogs/NewDiagr.h"

#include <QEvent>
#include <QShowEvent>

#include "boxes/BoxesEx.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "dialogs/AnsiEditGuard.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/ElemDialogs.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "ui_NewDiagr.h"

namespace eg {

namespace {

// Both lengths count characters of the field's text and are applied at each opening in
// FormActivate.
constexpr int DiagramNameMaxLength = 64;
constexpr int SubstanceMaxLength = 16;

// What differs between the checks of the four limit fields, kept as data so that one function,
// CheckLimit, serves them all.
struct TLimitCheck {
  std::int32_t Min, Max;
  TCoordMessages Messages;
  int HelpContext;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is, which
// lets the table be constexpr. The messages still have to be looked up in the "eg::ElemDialogs"
// context when they are shown, so that context name must stay the same here and there.
constexpr TLimitCheck MinXCheck{
    0,
    100,
    {QT_TRANSLATE_NOOP("eg::ElemDialogs", "Минимальное значение концентрации обозначено неправильно"),
     QT_TRANSLATE_NOOP("eg::ElemDialogs", "Минимальное значение концентрации не должно быть больше 100 %"),
     QT_TRANSLATE_NOOP("eg::ElemDialogs", "Минимальное значение концентрации не должно быть меньше нуля %")},
    hc::NewConcentrationLimits};
// The range is the same as for the minimum. Each limit is held against fixed bounds and not
// against its partner, so the order of a pair plays no part.
constexpr TLimitCheck MaxXCheck{
    0,
    100,
    {QT_TRANSLATE_NOOP("eg::ElemDialogs", "Максимальное значение концентрации обозначено неправильно"),
     QT_TRANSLATE_NOOP("eg::ElemDialogs", "Максимальное значение концентрации не должно быть больше 100 %"),
     QT_TRANSLATE_NOOP("eg::ElemDialogs", "Максимальное значение концентрации не должно быть меньше нуля %")},
    hc::NewConcentrationLimits};
constexpr TLimitCheck MinTCheck{
    -273,
    2000,
    {QT_TRANSLATE_NOOP("eg::ElemDialogs", "Минимальное значение температуры обозначено неправильно"),
     QT_TRANSLATE_NOOP("eg::ElemDialogs", "Минимальное значение температуры не должно быть больше 2000 C"),
     QT_TRANSLATE_NOOP("eg::ElemDialogs", "Минимальное значение температуры не должно быть меньше -273 C")},
    hc::NewTemperatureLimits};
constexpr TLimitCheck MaxTCheck{
    -273,
    2000,
    {QT_TRANSLATE_NOOP("eg::ElemDialogs", "Максимальное значение температуры обозначено неправильно"),
     QT_TRANSLATE_NOOP("eg::ElemDialogs", "Максимальное значение температуры не должно быть больше 2000 C"),
     QT_TRANSLATE_NOOP("eg::ElemDialogs", "Максимальное значение температуры не должно быть меньше -273 C")},
    hc::NewTemperatureLimits};

bool CheckLimit(QLineEdit* edit, const TLimitCheck& c) {
  return CheckCoordinate(edit, c.Min, c.Max, c.Messages, c.HelpContext);
}

// Does no checking of its own, so the text must already have passed CheckLimit.
std::int32_t EditInteger(const QLineEdit* edit) { return StrToInt(edit->text()); }

}  // namespace

TNewDiagrForm::TNewDiagrForm(QWidget* parent)
    : QDialog(parent, DialogWindowFlags()), ui(std::make_unique<Ui::TNewDiagrForm>()) {
  // Creates the widgets that the rest of the constructor uses, so it has to come first.
  ui->setupUi(this);
  // Only the fields for free text get the guard; the four limit fields hold numbers.
  for (QLineEdit* edit : {ui->DiagramNameEdit, ui->AEdit, ui->BEdit}) TAnsiEditGuard::Attach(edit);
  connect(ui->OkBtn, &QPushButton::clicked, this, Guarded(this, &TNewDiagrForm::OkBtnClick));
  SetUpDialog(this, QSize(512, 191), ui->CloseBtn, ui->HelpBtn, HelpPage::NewDiagramDialog);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TNewDiagrForm::~TNewDiagrForm() = default;

void TNewDiagrForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Qt sends LanguageChange when a translator is installed or removed. Texts already put into the
  // widgets do not follow by themselves.
  if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void TNewDiagrForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for instance when a minimized window returns.
  // Resetting the fields then would lose what the user has typed.
  if (!event->spontaneous()) FormActivate();
}

void TNewDiagrForm::FormActivate() {
  // Must precede the default name below, which it would otherwise wipe out.
  ClearEdits(this);
  ui->DiagramNameEdit->setMaxLength(DiagramNameMaxLength);
  ui->AEdit->setMaxLength(SubstanceMaxLength);
  ui->BEdit->setMaxLength(SubstanceMaxLength);
  ui->DiagramNameEdit->setText(QStringLiteral("noname"));
  ui->DiagramNameEdit->setFocus(Qt::OtherFocusReason);
  // With the whole name selected, the first key typed replaces "noname".
  ui->DiagramNameEdit->selectAll();
}

// Goes from single fields to pairs: storable texts, empty texts, number ranges, then equal values.
// With the limits 0, 100, 200 and 200 and two different substances, everything passes until the
// last test, which rejects MinTEdit because both temperatures read 200.
int TNewDiagrForm::CheckFields() {
  if (!CheckStorableEdits({ui->DiagramNameEdit, ui->AEdit, ui->BEdit})) return mrNone;
  if (IsEditEmpty(ui->DiagramNameEdit))
    return RejectEdit(ui->DiagramNameEdit, tr("Необходимо ввести имя диаграммы"), hc::DiagramNameMissing);
  if (IsEditEmpty(ui->AEdit))
    return RejectEdit(ui->AEdit, tr("Вещество с левой стороны диаграммы не определено"), hc::SubstanceMissing);
  if (IsEditEmpty(ui->BEdit))
    return RejectEdit(ui->BEdit, tr("Вещество с правой стороны диаграммы не определено"), hc::SubstanceMissing);
  // The || chain stops at the first failing limit, so the user gets one message at a time even if
  // several limits are wrong.
  if (!CheckLimit(ui->MinXEdit, MinXCheck) || !CheckLimit(ui->MaxXEdit, MaxXCheck) ||
      !CheckLimit(ui->MinTEdit, MinTCheck) || !CheckLimit(ui->MaxTEdit, MaxTCheck))
    return mrNone;
  // Comes after the empty tests, so two blank substances are reported as missing and not as the
  // same.
  if (EditsEqual(ui->AEdit, ui->BEdit))
    return RejectEdit(ui->AEdit, tr("Система не может состоять из двух одинаковых веществ"), hc::SubstancesSame);
  // Texts, not numbers: 50 and 050 pass, as the limits may also come in either order.
  if (EditsEqual(ui->MinXEdit, ui->MaxXEdit))
    return RejectEdit(ui->MinXEdit, tr("Минимальное и максимальное значения концентраций должны быть различны"),
                      hc::LimitsEqual);
  if (EditsEqual(ui->MinTEdit, ui->MaxTEdit))
    return RejectEdit(ui->MinTEdit, tr("Минимальное и максимальное значения температур должны быть различны"),
                      hc::LimitsEqual);
  return mrOk;
}

void TNewDiagrForm::OkBtnClick() { EndWithCheckResult(this, CheckFields()); }

// QDialog::reject() would end with 0, which is mrNone here, the result of a failed check. Using
// mrCancel keeps the two apart.
void TNewDiagrForm::reject() { done(mrCancel); }

AnsiString TNewDiagrForm::GetDiagramName() const { return EditText(ui->DiagramNameEdit); }
AnsiString TNewDiagrForm::GetSubstanceA() const { return EditText(ui->AEdit); }
AnsiString TNewDiagrForm::GetSubstanceB() const { return EditText(ui->BEdit); }
// The pair is not sorted here: with 80 typed as the minimum and 20 as the maximum, GetMinX gives
// 80 and GetMaxX gives 20.
std::int32_t TNewDiagrForm::GetMinX() const { return EditInteger(ui->MinXEdit); }
std::int32_t TNewDiagrForm::GetMaxX() const { return EditInteger(ui->MaxXEdit); }
std::int32_t TNewDiagrForm::GetMinT() const { return EditInteger(ui->MinTEdit); }
std::int32_t TNewDiagrForm::GetMaxT() const { return EditInteger(ui->MaxTEdit); }

// This and the accessors below hand out widgets that belong to the dialog, so the pointers are
// valid only as long as it lives.
QLineEdit* TNewDiagrForm::DiagramNameEdit() const { return ui->DiagramNameEdit; }
QLineEdit* TNewDiagrForm::AEdit() const { return ui->AEdit; }
QLineEdit* TNewDiagrForm::BEdit() const { return ui->BEdit; }
QLineEdit* TNewDiagrForm::MinXEdit() const { return ui->MinXEdit; }
QLineEdit* TNewDiagrForm::MaxXEdit() const { return ui->MaxXEdit; }
QLineEdit* TNewDiagrForm::MinTEdit() const { return ui->MinTEdit; }
QLineEdit* TNewDiagrForm::MaxTEdit() const { return ui->MaxTEdit; }
QPushButton* TNewDiagrForm::OkBtn() const { return ui->OkBtn; }
QPushButton* TNewDiagrForm::HelpBtn() const { return ui->HelpBtn; }
QPushButton* TNewDiagrForm::CloseBtn() const { return ui->CloseBtn; }

}  // namespace eg
