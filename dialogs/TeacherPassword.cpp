#include "dialogs/TeacherPassword.h"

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

QLineEdit* PasswordField(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setEchoMode(QLineEdit::Password);
  edit->setMinimumWidth(180);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* btn = new QPushButton(text, parent);
  btn->setObjectName(QLatin1String(name));
  btn->setAutoDefault(false);
  return btn;
}

// Tells what is wrong with a field and puts the cursor there; the dialog stays open.
void RefuseField(QLineEdit* edit, const QString& message) {
  WarningBox(message);
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Asking the password

TTeacherUnlockForm::TTeacherUnlockForm(QWidget* parent) : QDialog(parent, DialogWindowFlags()) {
  setObjectName(QStringLiteral("TeacherUnlockForm"));
  setWindowTitle(QStringLiteral("Пароль преподавателя"));
  auto* label = new QLabel(QStringLiteral("Введите пароль преподавателя"), this);
  FPasswordEdit = PasswordField(this, "PasswordEdit");
  label->setBuddy(FPasswordEdit);
  FOkBtn = Button(this, "OkBtn", QStringLiteral("ОК"));
  FOkBtn->setDefault(true);
  QPushButton* cancel = Button(this, "CancelBtn", QStringLiteral("Отмена"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOkBtn);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(FPasswordEdit);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(FOkBtn, &QPushButton::clicked, this, Guarded([this] { done(mrOk); }));
  connect(cancel, &QPushButton::clicked, this, Guarded([this] { reject(); }));
  FPasswordEdit->setFocus(Qt::OtherFocusReason);
}

QString TTeacherUnlockForm::Password() const { return FPasswordEdit->text(); }

void TTeacherUnlockForm::reject() { done(mrCancel); }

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
  setWindowTitle(QStringLiteral("Пароль преподавателя"));
  auto* fields = new QFormLayout;
  if (FIsSet) {
    FCurrentEdit = PasswordField(this, "CurrentEdit");
    fields->addRow(QStringLiteral("Текущий пароль:"), FCurrentEdit);
  }
  FNewEdit = PasswordField(this, "NewEdit");
  FRepeatEdit = PasswordField(this, "RepeatEdit");
  fields->addRow(QStringLiteral("Новый пароль:"), FNewEdit);
  fields->addRow(QStringLiteral("Новый пароль ещё раз:"), FRepeatEdit);

  FOkBtn = Button(this, "OkBtn", QStringLiteral("ОК"));
  FOkBtn->setDefault(true);
  QPushButton* cancel = Button(this, "CancelBtn", QStringLiteral("Отмена"));
  auto* buttons = new QHBoxLayout;
  if (FIsSet) {
    FRemoveBtn = Button(this, "RemoveBtn", QStringLiteral("Снять пароль"));
    FRemoveBtn->setToolTip(QStringLiteral("после этого программа не спрашивает пароль"));
    buttons->addWidget(FRemoveBtn);
    connect(FRemoveBtn, &QPushButton::clicked, this, Guarded(this, &TTeacherPasswordForm::RemoveBtnClick));
  }
  buttons->addStretch();
  buttons->addWidget(FOkBtn);
  buttons->addWidget(cancel);

  auto* note = new QLabel(
      FIsSet ? QStringLiteral("Чтобы сменить пароль, введите текущий и дважды новый.\nЧтобы снять пароль, введите "
                              "текущий и нажмите «Снять пароль».")
             : QStringLiteral("Пароль закроет для студентов конструктор, настройки\nи результаты экзаменов."),
      this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(FOkBtn, &QPushButton::clicked, this, Guarded(this, &TTeacherPasswordForm::OkBtnClick));
  connect(cancel, &QPushButton::clicked, this, Guarded([this] { reject(); }));
  (FIsSet ? FCurrentEdit : FNewEdit)->setFocus(Qt::OtherFocusReason);
}

bool TTeacherPasswordForm::CheckCurrent() {
  if (!FIsSet) return true;
  if (FCheckCurrent && FCheckCurrent(FCurrentEdit->text())) return true;
  RefuseField(FCurrentEdit, QStringLiteral("Неверный пароль."));
  return false;
}

void TTeacherPasswordForm::OkBtnClick() {
  if (!CheckCurrent()) return;
  if (FNewEdit->text().isEmpty()) return RefuseField(FNewEdit, QStringLiteral("Введите новый пароль."));
  if (FRepeatEdit->text() != FNewEdit->text())
    return RefuseField(FRepeatEdit, QStringLiteral("Пароли не совпадают. Введите новый пароль ещё раз."));
  done(prSet);
}

void TTeacherPasswordForm::RemoveBtnClick() {
  if (CheckCurrent()) done(prRemove);
}

QString TTeacherPasswordForm::NewPassword() const { return FNewEdit->text(); }

void TTeacherPasswordForm::reject() { done(mrCancel); }

}  // namespace eg
