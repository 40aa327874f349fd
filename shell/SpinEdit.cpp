#include "shell/SpinEdit.h"

#include <QLineEdit>

#include "dialogs/HandlerGuard.h"

namespace eg {

namespace {
bool ParseInt(const QString& text, int& value) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (ok) value = v;
  return ok;
}
}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  // Typing reaches the editor's signal (also for values the range refuses); a value put in
  // by the program or the arrows updates the editor with its signals blocked and reaches
  // the spin box's own. Either reports a change of the text once.
  FLastText = lineEdit()->text();
  connect(lineEdit(), &QLineEdit::textChanged, this, Guarded([this] { CheckText(); }));
  connect(this, &QSpinBox::textChanged, this, Guarded([this] { CheckText(); }));
}

void TSpinEdit::CheckText() {
  const QString text = lineEdit()->text();
  if (text == FLastText) return;
  FLastText = text;
  emit TextChanged();
}

int TSpinEdit::TypedValue() const {
  int v = 0;
  return ParseInt(lineEdit()->text(), v) ? v : minimum();
}

QString TSpinEdit::EditText() const { return lineEdit()->text(); }

QValidator::State TSpinEdit::validate(QString& input, int& pos) const {
  (void)pos;
  const QString t = input.trimmed();
  if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+")) return QValidator::Intermediate;
  int v = 0;
  if (!ParseInt(t, v)) return QValidator::Invalid;
  return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& input) const {
  int v = minimum();
  ParseInt(input, v);
  input = QString::number(std::clamp(v, minimum(), maximum()));
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  // The nearest limit replaces a value outside the range; the text change reports it.
  const int v = std::clamp(TypedValue(), minimum(), maximum());
  const QString text = QString::number(v);
  if (lineEdit()->text() != text) {
    setValue(v);
    if (lineEdit()->text() != text) lineEdit()->setText(text);
  }
  QSpinBox::focusOutEvent(event);
}

}  // namespace eg
