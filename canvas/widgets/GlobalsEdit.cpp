#include "canvas/widgets/GlobalsEdit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

#include "boxes/BoxesEx.h"
#include "text/Win1251.h"

namespace eg {

namespace {

// The editor that a spin box or a combo box builds in is part of that control.
bool IsPlainEdit(const QLineEdit* edit) {
  const QWidget* parent = edit->parentWidget();
  return !qobject_cast<const QAbstractSpinBox*>(parent) && !qobject_cast<const QComboBox*>(parent);
}

}  // namespace

int RejectEdit(QLineEdit* edit, const QString& message, int helpContext) {
  ErrorBox(message, helpContext);
  if (edit) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
  return 0;
}

void ShowFieldText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

void ClearEdits(QWidget* form) {
  if (!form) return;
  for (QLineEdit* edit : form->findChildren<QLineEdit*>())
    if (IsPlainEdit(edit)) edit->clear();
}

int CheckEditRange(const QLineEdit* edit, std::int32_t min, std::int32_t max) {
  std::int32_t v = 0;
  if (!TryStrToInt(edit->text(), v)) return 0;
  if (v < min) return 3;
  if (v > max) return 2;
  return 1;
}

bool IsEditEmpty(const QLineEdit* edit) { return TrimmedText(edit->text()).isEmpty(); }

bool EditsEqual(const QLineEdit* edit1, const QLineEdit* edit2) {
  const QString a = edit1->text(), b = edit2->text();
  bool okA = false, okB = false;
  const AnsiString ansiA = ToWin1251(a, &okA), ansiB = ToWin1251(b, &okB);
  if (okA && okB) return NormalizedName(ansiA) == NormalizedName(ansiB);
  // A text the code page cannot hold never equals one it can; two such texts are compared
  // by Unicode rules rather than as two empty encodings.
  if (okA != okB) return false;
  return TrimmedText(a).toUpper() == TrimmedText(b).toUpper();
}

void ReadPointFromEdits(const QLineEdit* editX, const QLineEdit* editT, TPoint& point) {
  const std::int32_t x = StrToInt(TrimmedText(editX->text()));
  const std::int32_t t = StrToInt(TrimmedText(editT->text()));
  point.X = x;
  point.Y = t;
}

}  // namespace eg
