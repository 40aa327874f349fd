/*
 * Checks, converts and fills the fields that several element dialogs have in common. A check stops
 * at its first failure, reports it through RejectEdit with a help context and returns false, so
 * the dialog can stay open. Coordinates pass through UserTextToDiagram and DiagramToUserText,
 * which need the diagram for its axes, and names pass through Windows-1251. Coordinates are to be
 * checked before ReadUnitsFromEdits, which throws instead of reporting. The remaining functions
 * set up the dialog window and pick the alloy picture, whose chooser is a replaceable function
 * held in one static object.
 */
#include "dialogs/ElemDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "base/ConvertError.h"
#include "boxes/BoxesEx.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "dialogs/AnsiEditGuard.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"

namespace eg {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("eg::ElemDialogs", text); }

QString RealAlloyFileChooser(QWidget* parent, const QString& proposedFile, const QString& description,
                             const QString& pattern) {
  QFileDialog dialog(parent, QCoreApplication::translate("eg::ElemDialogs", "Открыть"));
  // Qt reads the pattern from the parentheses: "файлы изображений" and "*.bmp" give "файлы
  // изображений (*.bmp)", which lists just the bmp files.
  dialog.setNameFilter(description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!proposedFile.isEmpty()) dialog.selectFile(proposedFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

// The function-local static is created empty on first use; while it is empty, ChooseAlloyFile
// falls back to RealAlloyFileChooser.
TAlloyFileChooser& AlloyFileChooser() {
  static TAlloyFileChooser chooser;
  return chooser;
}

}  // namespace

namespace testing_only {
void SetAlloyFileChooser(TAlloyFileChooser chooser) { AlloyFileChooser() = std::move(chooser); }
}  // namespace testing_only

bool CheckElementName(QLineEdit* nameEdit, const TDiagram& diagram, const TDiagrElem* edited) {
  if (IsEditEmpty(nameEdit)) {
    RejectEdit(nameEdit, QCoreApplication::translate("eg::ElemDialogs", "Необходимо ввести имя элемента"),
               hc::ElementNameMissing);
    return false;
  }
  // Both forms are needed: an edited element is compared by the untrimmed text, while a new one
  // and the error messages use the trimmed name.
  const AnsiString text = EditText(nameEdit);
  const AnsiString name = TrimBlanks(text);
  if (edited) {
    // The text as it stands, exactly: the element takes it so (blanks included), and a change
    // of letter case is allowed.
    const TDiagrElem* other = diagram.FindElement(text);
    // Finding the edited element itself means its name was not changed, which is allowed.
    if (other && other != edited) {
      RejectEdit(
          nameEdit,
          QCoreApplication::translate("eg::ElemDialogs", "Нельзя переименовать элемент, имя уже задействовано: ") +
              ElemText(name),
          hc::ElementNameNotUnique);
      return false;
    }
  } else if (diagram.NameExists(name)) {
    RejectEdit(nameEdit, QCoreApplication::translate("eg::ElemDialogs", "Имя элемента повторяется: ") + ElemText(name),
               hc::ElementNameNotUnique);
    return false;
  }
  return true;
}

// Maps the result code of CheckEditRange to a message: 1 passes, 2 is too large, 3 too small, and
// other codes count as not an integer. With limits given as 100 and 0, lo becomes 0 and hi 100.
bool CheckCoordinate(QLineEdit* edit, std::int32_t min, std::int32_t max, const TCoordMessages& messages,
                     int helpContext) {
  // Limits read from a file may stand in either order; every value would fail otherwise.
  const auto [lo, hi] = std::minmax(min, max);
  const char* message = nullptr;
  switch (CheckEditRange(edit, lo, hi)) {
    case 1:
      return true;
    case 2:
      message = messages.TooLarge;
      break;
    case 3:
      message = messages.TooSmall;
      break;
    default:
      message = messages.NotInteger;
      break;
  }
  RejectEdit(edit, Tr(message), helpContext);
  return false;
}

bool CheckCoordinate(QLineEdit* edit, const TDiagram& diagram, TUserAxis axis, const TCoordMessages& messages,
                     int helpContext) {
  // Receives the converted value, which is dropped: this check needs just the verdict, and
  // ReadUnitsFromEdits converts again later.
  std::int32_t units = 0;
  const char* message = nullptr;
  switch (UserTextToDiagram(diagram, axis, edit->text(), units)) {
    case uvcInside:
      return true;
    case uvcTooLarge:
      message = messages.TooLarge;
      break;
    case uvcTooSmall:
      message = messages.TooSmall;
      break;
    case uvcNotNumber:
      message = messages.NotInteger;
      break;
  }
  RejectEdit(edit, Tr(message), helpContext);
  return false;
}

// Both concentrations are checked before the temperatures, and the first failure returns, so the
// user gets one message at a time. In the last check one differing coordinate is enough: ends 10,
// 500 and 10, 700 pass it.
bool CheckLineEnds(QLineEdit* beginX, QLineEdit* beginT, QLineEdit* endX, QLineEdit* endT, const TDiagram& diagram) {
  static constexpr TCoordMessages BeginX{
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации в начале линии обозначено неправильно"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации в начале линии слишком большое для этой диаграммы"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации в начале линии слишком мало для этой диаграммы")};
  static constexpr TCoordMessages EndX{
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации в конце линии обозначено неправильно"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации в конце линии слишком большое для этой диаграммы"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение концентрации в конце линии слишком мало для этой диаграммы")};
  static constexpr TCoordMessages BeginT{
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры в начале линии обозначено неправильно"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры в начале линии слишком большое для этой диаграммы"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры в начале линии слишком мало для этой диаграммы")};
  static constexpr TCoordMessages EndT{
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры в конце линии обозначено неправильно"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры в конце линии слишком большое для этой диаграммы"),
      QT_TRANSLATE_NOOP("eg::ElemDialogs", "Значение температуры в конце линии слишком мало для этой диаграммы")};
  if (!CheckCoordinate(beginX, diagram, uaConcentration, BeginX, hc::LineEndsConcentration)) return false;
  if (!CheckCoordinate(endX, diagram, uaConcentration, EndX, hc::LineEndsConcentration)) return false;
  if (!CheckCoordinate(beginT, diagram, uaTemperature, BeginT, hc::LineEndsTemperature)) return false;
  if (!CheckCoordinate(endT, diagram, uaTemperature, EndT, hc::LineEndsTemperature)) return false;
  // Texts, not numbers: 10 and 010 are different ends.
  if (EditsEqual(beginX, endX) && EditsEqual(beginT, endT)) {
    RejectEdit(
        beginX,
        QCoreApplication::translate(
            "eg::ElemDialogs", "Значения температур и/или концентраций в начале и в конце линии должны быть различны"),
        hc::LineEndsSame);
    return false;
  }
  return true;
}

// X is written on the concentration axis and Y on the temperature axis, the same pairing
// ReadUnitsFromEdits uses to read them back.
void FillPointEdits(QLineEdit* editX, QLineEdit* editT, const TDiagram& diagram, TPoint p) {
  editX->setText(DiagramToUserText(diagram, uaConcentration, p.X));
  editT->setText(DiagramToUserText(diagram, uaTemperature, p.Y));
}

TPoint ReadUnitsFromEdits(const QLineEdit* editX, const QLineEdit* editT, const TDiagram& diagram) {
  const auto read = [&diagram](const QLineEdit* edit, TUserAxis axis) {
    std::int32_t units = 0;
    if (UserTextToDiagram(diagram, axis, edit->text(), units) != uvcInside)
      throw EConvertError(("'" + edit->text() + "' is not a valid coordinate").toStdString());
    return units;
  };
  // Braces evaluate left to right, so with two bad fields the exception names the concentration.
  return TPoint{read(editX, uaConcentration), read(editT, uaTemperature)};
}

AnsiString EditText(const QLineEdit* edit) { return ToWin1251(edit->text()); }

QString ElemText(const AnsiString& s) { return FromWin1251(s); }

void BindHelpTopic(QDialog* dialog, QPushButton* helpBtn, HelpPage page) {
  // Captures page by value, because the connections call it after this function has returned.
  auto show = [page] { ShowHelpPage(page); };
  if (helpBtn) QObject::connect(helpBtn, &QPushButton::clicked, dialog, Guarded(show));
  // The shortcut is a child of the dialog and goes with it, so F1 works also where helpBtn is
  // null.
  QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), dialog), &QShortcut::activated, dialog, Guarded(show));
}

Qt::WindowFlags DialogWindowFlags() {
  return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// closeBtn must exist, unlike helpBtn, which may be null. The size is fixed before centring, as
// the middle position depends on it.
void SetUpDialog(QDialog* dialog, QSize clientSize, QPushButton* closeBtn, QPushButton* helpBtn, HelpPage page) {
  dialog->setFixedSize(clientSize);
  QObject::connect(closeBtn, &QPushButton::clicked, dialog, Guarded([dialog] { dialog->done(mrCancel); }));
  BindHelpTopic(dialog, helpBtn, page);
  CenterOnScreen(dialog);
}

void EndWithCheckResult(QDialog* dialog, int result) {
  // Stored even when the dialog stays open, so after a failed check result() gives mrNone and not
  // an earlier value.
  dialog->setResult(result);
  if (result != mrNone) dialog->done(result);
}

// Using the kinds as ids lets FillPhaseFields find the radio item with button(kind) and lets
// checkedId() give the kind back. The group belongs to the dialog.
QButtonGroup* MakeCoolingCurveGroup(QDialog* dialog, QAbstractButton* straight, QAbstractButton* convex,
                                    QAbstractButton* concave) {
  auto* group = new QButtonGroup(dialog);
  group->addButton(straight, cckStraight);
  group->addButton(convex, cckConvex);
  group->addButton(concave, cckConcave);
  return group;
}

// Neither the field nor the LastAlloyFile value changes until the chosen name has passed both
// checks; cancelling returns earlier without a message.
void ChooseAlloyFile(QWidget* parent, QLineEdit* alloyEdit) {
  // The section set here also serves the WriteIniString at the end, which names no section itself.
  SetIniSection(QStringLiteral("Last_Opened_Flies"));
  const QString proposed = ReadIniString(QStringLiteral("LastAlloyFile"), QString());
  const TAlloyFileChooser& chooser = AlloyFileChooser();
  const QString description = QCoreApplication::translate("eg::ElemDialogs", "файлы изображений"),
                pattern = QStringLiteral("*.bmp");
  QString chosen = chooser ? chooser(parent, proposed, description, pattern)
                           : RealAlloyFileChooser(parent, proposed, description, pattern);
  if (chosen.isEmpty()) return;
  // Converted before the checks, so that the text tested is exactly the one stored.
  chosen = QDir::toNativeSeparators(chosen);

  const QString notStorable = NotStorableChar(chosen);
  if (!notStorable.isEmpty()) {
    WarningBox(
        QCoreApplication::translate("eg::ElemDialogs",
                                    "Имя файла «%1» нельзя сохранить в файле диаграммы: символа %2 нет в кодировке "
                                    "Windows-1251. Выберите файл, в полном имени которого нет таких символов.")
            .arg(chosen, notStorable));
    return;
  }
  // After the encoding check one character is one byte, so the length can be compared directly:
  // 255 passes, 256 is refused.
  if (chosen.size() > AlloyFileMaxLength) {
    WarningBox(
        QCoreApplication::translate("eg::ElemDialogs",
                                    "Полное имя файла «%1» длиннее %2 символов и не поместится в файле диаграммы. "
                                    "Выберите файл с более коротким полным именем.")
            .arg(chosen)
            .arg(AlloyFileMaxLength));
    return;
  }
  alloyEdit->setText(chosen);
  WriteIniString(QStringLiteral("LastAlloyFile"), chosen);
}

}  // namespace eg
