#pragma once
// Checks and conversions of edit-box contents shared by the dialogs.

#include <QString>

#include "canvas/Globals.h"

class QLineEdit;
class QWidget;

namespace eg {

// Shows ErrorBox(message, helpContext), focuses edit and selects its whole text. Returns 0,
// which the dialogs' OK handlers keep as their modal result so that the dialog stays open.
int RejectEdit(QLineEdit* edit, const QString& message, int helpContext);

// Puts text into a read-only field so that it shows the beginning of the text (a long file
// name shows its folder first, as every other field of the window).
void ShowFieldText(QLineEdit* edit, const QString& text);

// Empties every plain edit box of form (the editors inside spin boxes and combo boxes are
// left alone).
void ClearEdits(QWidget* form);

// Range check of the edit's integer: 0 no integer, 3 below min, 2 above max, 1 inside
// (min tested first).
int CheckEditRange(const QLineEdit* edit, std::int32_t min, std::int32_t max);

// True when the text, trimmed of blanks and control characters, is empty.
bool IsEditEmpty(const QLineEdit* edit);

// Trimmed, upper-cased texts equal (Russian rules, Cyrillic included). Compares texts, not
// numbers: "10" and "010" differ.
bool EditsEqual(const QLineEdit* edit1, const QLineEdit* edit2);

// The integers of both trimmed texts; throws EConvertError when one is no integer (callers
// check with CheckEditRange first).
void ReadPointFromEdits(const QLineEdit* editX, const QLineEdit* editT, TPoint& point);

}  // namespace eg
