#include "dialogs/AnsiEditGuard.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaObject>

#include "boxes/BoxesEx.h"
#include "dialogs/HandlerGuard.h"
#include "text/Win1251.h"

namespace eg {

QString NotStorableChar(const QString& text) {
  const QString ch = FirstNonWin1251Char(text);
  if (ch.isEmpty()) return QString();
  const char32_t code = ch.size() == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : ch[0].unicode();
  // The code point as well: the character may be invisible or look like a letter that fits.
  const QString hex = QStringLiteral("%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
  return QCoreApplication::translate("eg::AnsiEditGuard", "«%1» (U+%2)").arg(ch, hex);
}

QString NotStorableMessage(const QString& text) {
  const QString ch = NotStorableChar(text);
  if (ch.isEmpty()) return QString();
  return QCoreApplication::translate("eg::AnsiEditGuard",
                                     "Символ %1 нельзя сохранить в файле диаграммы: его нет в кодировке Windows-1251. "
                                     "Введите вместо него другой символ.")
      .arg(ch);
}

TAnsiEditGuard::TAnsiEditGuard(QLineEdit* edit) : QValidator(edit), FEdit(edit), FAccepted(edit->text()) {
  connect(edit, &QLineEdit::textChanged, this, Guarded([this](const QString& text) { FAccepted = text; }));
  connect(this, &TAnsiEditGuard::Refused, this, Guarded([](const QString& message) { WarningBox(message); }));
}

TAnsiEditGuard* TAnsiEditGuard::Attach(QLineEdit* edit) {
  auto* guard = new TAnsiEditGuard(edit);
  edit->setValidator(guard);
  return guard;
}

QValidator::State TAnsiEditGuard::validate(QString& input, int& /*pos*/) const {
  if (FitsWin1251(input)) return Acceptable;
  // The line edit undoes a refused change itself, but only when the text before it was
  // storable; it also validates again on leaving the field. Only a change away from storable
  // text is the user's edit, so only that one is reported.
  if (!FQuiet && input != FAccepted && FitsWin1251(FAccepted) && !FReportPending) {
    FReportPending = true;
    FPendingMessage = NotStorableMessage(input);
    // Reported after the key, paste or drop has been handled: a modal box must not open in
    // the middle of the edit's own change.
    QMetaObject::invokeMethod(const_cast<TAnsiEditGuard*>(this), &TAnsiEditGuard::Report, Qt::QueuedConnection);
  }
  return Invalid;
}

void TAnsiEditGuard::Report() {
  FReportPending = false;
  const QString message = FPendingMessage;
  FPendingMessage.clear();
  emit Refused(message);
}

void TAnsiEditGuard::SetText(const QString& text) {
  FQuiet = true;
  FEdit->setText(text);
  FQuiet = false;
}

void SetEditTextQuietly(QLineEdit* edit, const QString& text) {
  if (auto* guard = qobject_cast<TAnsiEditGuard*>(const_cast<QValidator*>(edit->validator())))
    guard->SetText(text);
  else
    edit->setText(text);
}

bool CheckStorableEdits(std::initializer_list<QLineEdit*> edits) {
  for (QLineEdit* edit : edits) {
    const QString message = NotStorableMessage(edit->text());
    if (message.isEmpty()) continue;
    WarningBox(message);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
  }
  return true;
}

}  // namespace eg
