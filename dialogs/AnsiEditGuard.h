#pragma once
// Keeps edit boxes to text a diagram file can store. Names, substances, phases and alloy file
// names are kept as Windows-1251 bytes, so a character outside that code page (a Greek letter,
// CJK, most symbols) would be lost on saving. The guard refuses such an edit as it is made -
// typed, pasted, dropped or composed - leaving the field exactly as it was, and tells the user
// which character cannot be stored.

#include <QValidator>
#include <initializer_list>

class QLineEdit;

namespace eg {

// The first character text cannot store, quoted with its code point: «α» (U+03B1); empty when
// every character can be stored.
QString NotStorableChar(const QString& text);
// "Символ «α» (U+03B1) нельзя сохранить ..." for that character; empty when there is none.
QString NotStorableMessage(const QString& text);

class TAnsiEditGuard : public QValidator {
  Q_OBJECT

 public:
  // Installs a guard as edit's validator; the edit owns it.
  static TAnsiEditGuard* Attach(QLineEdit* edit);

  State validate(QString& input, int& pos) const override;

  // Sets the text from the program (filling a dialog) without any report; text that cannot be
  // stored is left for the OK check to find.
  void SetText(const QString& text);

 signals:
  // An edit was refused; message names the character.
  void Refused(const QString& message);

 private:
  explicit TAnsiEditGuard(QLineEdit* edit);
  void Report();

  QLineEdit* FEdit;
  QString FAccepted;  // the field's text as last changed
  bool FQuiet = false;
  mutable bool FReportPending = false;
  mutable QString FPendingMessage;
};

// Sets an edit's text from the program: quietly through its guard when it has one.
void SetEditTextQuietly(QLineEdit* edit, const QString& text);

// The OK check behind the guard: the first edit whose text cannot be stored gets the message,
// the focus and a full selection. False then.
bool CheckStorableEdits(std::initializer_list<QLineEdit*> edits);

}  // namespace eg
