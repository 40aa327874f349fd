/*
 * Two password forms whose widgets are built in code. Each constructor creates the widgets, lets
 * RetranslateTexts fill in the captions, lays everything out and connects the buttons; a language
 * change runs RetranslateTexts again. The unlock form hands back whatever was typed without
 * judging it, while the other form passes the current password to the caller's callback and stays
 * open after a refusal. Both end through done() with a result code, and the typed text lives in
 * the line edits, so it has to be read before the form is destroyed.
 */
#include "dialogs/TeacherPassword.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "boxes/BoxesEx.h"
#include "dialogs/ElemDialogs.h"
#include "dialogs/HandlerGuard.h"

namespace eg {

namespace {

// The parent owns the returned edit, so nothing here deletes it; name is the object name, not a
// caption.
QLineEdit* PasswordField(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setEchoMode(QLineEdit::Password);
  edit->setMinimumWidth(180);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name) {
  auto* btn = new QPushButton(parent);
  btn->setObjectName(QLatin1String(name));
  // A push button inside a dialog is auto-default unless told otherwise and takes over Enter when
  // it gets the focus. With this off, Enter in a field goes to the one button marked by
  // setDefault.
  btn->setAutoDefault(false);
  return btn;
}

// Tells what is wrong with a field and puts the cursor there; the dialog stays open.
void RefuseField(QLineEdit* edit, const QString& message) {
  WarningBox(message);
  edit->setFocus(Qt::OtherFocusReason);
  // With the refused text selected, the next typing replaces it.
  edit->selectAll();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Asking the password

TTeacherUnlockForm::TTeacherUnlockForm(QWidget* parent) : QDialog(parent, DialogWindowFlags()) {
  setObjectName(QStringLiteral("TeacherUnlockForm"));
  FLabel = new QLabel(this);
  FPasswordEdit = PasswordField(this, "PasswordEdit");
  FLabel->setBuddy(FPasswordEdit);
  FOkBtn = Button(this, "OkBtn");
  FOkBtn->setDefault(true);
  FCancelBtn = Button(this, "CancelBtn");
  // Has to follow the creation of the label and both buttons, which RetranslateTexts uses without
  // a null check.
  RetranslateTexts();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOkBtn);
  buttons->addWidget(FCancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FLabel);
  layout->addWidget(FPasswordEdit);
  layout->addLayout(buttons);
  // The window follows its size hint, so it refits when captions change length with the language,
  // and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(FOkBtn, &QPushButton::clicked, this, Guarded([this] { done(mrOk); }));
  connect(FCancelBtn, &QPushButton::clicked, this, Guarded([this] { reject(); }));
  FPasswordEdit->setFocus(Qt::OtherFocusReason);
}

void TTeacherUnlockForm::RetranslateTexts() {
  setWindowTitle(tr("Пароль преподавателя"));
  FLabel->setText(tr("Введите пароль преподавателя"));
  FOkBtn->setText(tr("ОК"));
  FCancelBtn->setText(tr("Отмена"));
}

void TTeacherUnlockForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Qt sends this event when a translator is installed or removed, so an open dialog changes
  // language at once.
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

QString TTeacherUnlockForm::Password() const { return FPasswordEdit->text(); }

// QDialog's own reject() would end with Rejected, which is 0.
void TTeacherUnlockForm::reject() { done(mrCancel); }

// password is written only after OK; a cancel leaves the caller's text as it was. An empty entry
// still returns true, so judging the text is up to the caller.
bool AskTeacherPassword(QWidget* parent, QString& password) {
  TTeacherUnlockForm form(parent);
  if (form.exec() != mrOk) return false;
  password = form.Password();
  return true;
}

// ---------------------------------------------------------------------------------------
// Setting, changing, removing

TTeacherPasswordForm::TTeacherPasswordForm(bool isSet, std::function<bool(const QString&)> checkCurrent,
                                           QWidget* parent)
    : QDialog(parent, DialogWindowFlags()), FIsSet(isSet), FCheckCurrent(std::move(checkCurrent)) {
  setObjectName(QStringLiteral("TeacherPasswordForm"));
  auto* fields = new QFormLayout;
  // Without a stored password these two pointers stay null, so code that touches them must test
  // them or FIsSet first.
  if (FIsSet) {
    FCurrentEdit = PasswordField(this, "CurrentEdit");
    FCurrentLabel = new QLabel(this);
    fields->addRow(FCurrentLabel, FCurrentEdit);
  }
  FNewEdit = PasswordField(this, "NewEdit");
  FRepeatEdit = PasswordField(this, "RepeatEdit");
  FNewLabel = new QLabel(this);
  FRepeatLabel = new QLabel(this);
  fields->addRow(FNewLabel, FNewEdit);
  fields->addRow(FRepeatLabel, FRepeatEdit);

  FOkBtn = Button(this, "OkBtn");
  FOkBtn->setDefault(true);
  FCancelBtn = Button(this, "CancelBtn");
  auto* buttons = new QHBoxLayout;
  if (FIsSet) {
    FRemoveBtn = Button(this, "RemoveBtn");
    // Added before the stretch, so it stands at the left edge, apart from OK and cancel.
    buttons->addWidget(FRemoveBtn);
    connect(FRemoveBtn, &QPushButton::clicked, this, Guarded(this, &TTeacherPasswordForm::RemoveBtnClick));
  }
  buttons->addStretch();
  buttons->addWidget(FOkBtn);
  buttons->addWidget(FCancelBtn);

  FNote = new QLabel(this);
  // FNote is the last widget RetranslateTexts writes to, so the call cannot move above its
  // creation.
  RetranslateTexts();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FNote);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(FOkBtn, &QPushButton::clicked, this, Guarded(this, &TTeacherPasswordForm::OkBtnClick));
  connect(FCancelBtn, &QPushButton::clicked, this, Guarded([this] { reject(); }));
  (FIsSet ? FCurrentEdit : FNewEdit)->setFocus(Qt::OtherFocusReason);
}

void TTeacherPasswordForm::RetranslateTexts() {
  setWindowTitle(tr("Пароль преподавателя"));
  if (FCurrentLabel) FCurrentLabel->setText(tr("Текущий пароль:"));
  FNewLabel->setText(tr("Новый пароль:"));
  FRepeatLabel->setText(tr("Новый пароль ещё раз:"));
  FOkBtn->setText(tr("ОК"));
  FCancelBtn->setText(tr("Отмена"));
  if (FRemoveBtn) {
    FRemoveBtn->setText(tr("Снять пароль"));
    FRemoveBtn->setToolTip(tr("после этого программа не спрашивает пароль"));
  }
  FNote->setText(FIsSet ? tr("Чтобы сменить пароль, введите текущий и дважды новый.\nЧтобы снять пароль, введите "
                             "текущий и нажмите «Снять пароль».")
                        : tr("Пароль закроет для студентов конструктор, настройки\nи результаты экзаменов."));
}

void TTeacherPasswordForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

// The gate shared by OK and removal. It passes when no password is set; when one is set, an empty
// callback counts as a wrong password. The refusal is shown here, so callers just return on false.
bool TTeacherPasswordForm::CheckCurrent() {
  if (!FIsSet) return true;
  if (FCheckCurrent && FCheckCurrent(FCurrentEdit->text())) return true;
  RefuseField(FCurrentEdit, tr("Неверный пароль."));
  return false;
}

void TTeacherPasswordForm::OkBtnClick() {
  if (!CheckCurrent()) return;
  if (FNewEdit->text().isEmpty()) return RefuseField(FNewEdit, tr("Введите новый пароль."));
  // The comparison is exact, case and spaces included: "abc" and "abc " do not match.
  if (FRepeatEdit->text() != FNewEdit->text())
    return RefuseField(FRepeatEdit, tr("Пароли не совпадают. Введите новый пароль ещё раз."));
  // Reached only with a non-empty new password typed twice alike, which the caller can then take
  // from NewPassword().
  done(prSet);
}

// The new password fields are not looked at, so text left in them does not hinder removal.
void TTeacherPasswordForm::RemoveBtnClick() {
  if (CheckCurrent()) done(prRemove);
}

QString TTeacherPasswordForm::NewPassword() const { return FNewEdit->text(); }

void TTeacherPasswordForm::reject() { done(mrCancel); }

}  // namespace eg
