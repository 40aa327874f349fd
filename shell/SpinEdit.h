#pragma once
// A number field with up/down arrows that reports every change of its text, takes any
// integer as typed (out of range too) and clamps it into its range when it loses the focus.

#include <QSpinBox>

namespace eg {

class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  // The number as typed, not yet clamped; the lower limit while the text is no number.
  int TypedValue() const;
  // The text of the editor (for tests and for typing into it).
  QString EditText() const;

 signals:
  // Every change of the text: typing, the arrows, a value put in by the program.
  void TextChanged();

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void CheckText();
  QString FLastText;
};

}  // namespace eg
