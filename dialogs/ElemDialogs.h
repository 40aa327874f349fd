#pragma once
// What the line, point and marking-line dialogs share: the element-name check, the coordinate
// checks, filling coordinate fields, reading the texts, and the alloy-picture chooser.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <functional>

#include "dialogs/AnsiEditGuard.h"
#include "model/DiagrmsFormat.h"
#include "model/UserInput.h"
#include "text/Win1251.h"

class QDialog;
class QPushButton;
class QWidget;

namespace eg {

enum class HelpPage;
class TDiagram;
class TDiagrElem;

// Field limits in characters: one character is one byte of the diagram file.
constexpr int ElementNameMaxLength = 64;
constexpr int MatterUnderMaxLength = 16;
constexpr int AlloyFileMaxLength = 255;

// The three messages of a coordinate field: not an integer, too large, too small. Each is
// marked with QT_TRANSLATE_NOOP in the context "eg::ElemDialogs" and translated when shown.
struct TCoordMessages {
  const char* NotInteger;
  const char* TooLarge;
  const char* TooSmall;
};

// Name checks 1 and 2: empty, then in use. For an edited element (edited not null) another
// element with exactly this name refuses it; for a new one any name equal without regard to
// case and outer blanks does. Shows the error and returns false on failure.
bool CheckElementName(QLineEdit* nameEdit, const TDiagram& diagram, const TDiagrElem* edited);

// CheckEditRange against min..max (given in either order) with the message the result selects:
// a whole number, as the limits of a new diagram are.
bool CheckCoordinate(QLineEdit* edit, std::int32_t min, std::int32_t max, const TCoordMessages& messages,
                     int helpContext);
// The field as a user value of the axis (a decimal comma or point allowed) against the
// diagram's limits, with the message the result selects.
bool CheckCoordinate(QLineEdit* edit, const TDiagram& diagram, TUserAxis axis, const TCoordMessages& messages,
                     int helpContext);

// The coordinate checks of a line's two ends (begin X, end X, begin T, end T against the
// diagram's limits), then that the ends are not written the same. Shows the error and returns
// false on failure.
bool CheckLineEnds(QLineEdit* beginX, QLineEdit* beginT, QLineEdit* endX, QLineEdit* endT, const TDiagram& diagram);

// The user values of diagram point p, with the decimals each axis shows (DiagramToUserText).
void FillPointEdits(QLineEdit* editX, QLineEdit* editT, const TDiagram& diagram, TPoint p);

// The diagram point of the two fields' user values, each rounded to the nearest unit; throws
// EConvertError when one is no value inside the limits (callers check with CheckCoordinate).
TPoint ReadUnitsFromEdits(const QLineEdit* editX, const QLineEdit* editT, const TDiagram& diagram);

// The field's text as the diagram keeps it (every dialog has refused what does not fit).
AnsiString EditText(const QLineEdit* edit);
// Decodes a diagram text for a field.
QString ElemText(const AnsiString& s);

// The dialog's help topic: on its help button (when it has one) and on F1.
void BindHelpTopic(QDialog* dialog, QPushButton* helpBtn, HelpPage page);

// The window of every element and diagram dialog: a tool window with a small caption.
Qt::WindowFlags DialogWindowFlags();
// Its fixed client size, the close button giving 2, the help topic, centred on the screen.
void SetUpDialog(QDialog* dialog, QSize clientSize, QPushButton* closeBtn, QPushButton* helpBtn, HelpPage page);
// After OK: closes with the checks' result, or stays open when it is 0 (a check failed).
void EndWithCheckResult(QDialog* dialog, int result);

// The cooling-curve radio items as one group whose ids are the kinds.
QButtonGroup* MakeCoolingCurveGroup(QDialog* dialog, QAbstractButton* straight, QAbstractButton* convex,
                                    QAbstractButton* concave);

// Line and point dialogs: what lies under the element, from the edited element.
template <class Form, class Element>
void FillPhaseFields(const Form& ui, QButtonGroup* curveGroup, const Element& e) {
  SetEditTextQuietly(ui.AlloyEdit, ElemText(e.GetAlloyFile()));
  SetEditTextQuietly(ui.MatterUnderEdit, ElemText(e.GetMatterUnder()));
  if (QAbstractButton* b = curveGroup->button(e.GetCoolingCurve())) {
    b->setChecked(true);
  } else {
    // A kind no item stands for (a file can hold any byte): none is chosen, and the element
    // keeps its kind unless the user picks one.
    curveGroup->setExclusive(false);
    for (QAbstractButton* item : curveGroup->buttons()) item->setChecked(false);
    curveGroup->setExclusive(true);
  }
  ui.TwoPhasesCheckBox->setChecked(e.GetTwoPhases());
  ui.SolidusCheckBox->setChecked(e.GetSolidus());
}

// The "..." button: proposes LastAlloyFile ("Last_Opened_Flies", which stays the current
// section), and puts a chosen file into alloyEdit and LastAlloyFile. A name the diagram file
// cannot hold (a character outside Windows-1251, longer than 255 characters) is refused with
// a message and changes nothing.
void ChooseAlloyFile(QWidget* parent, QLineEdit* alloyEdit);

// The file dialog behind ChooseAlloyFile: the full name chosen, or empty when cancelled.
using TAlloyFileChooser = std::function<QString(QWidget* parent, const QString& proposedFile,
                                                const QString& description, const QString& pattern)>;

namespace testing_only {
// Replaces the file dialog; an empty function brings the real one back.
void SetAlloyFileChooser(TAlloyFileChooser chooser);
}  // namespace testing_only

}  // namespace eg
