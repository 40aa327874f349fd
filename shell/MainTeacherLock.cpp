// The teacher's lock in the window: the password asked before the constructor, the settings
// page (and the exam results) open, and the settings page's button that sets, changes or
// removes it. Once the right password is typed the run stays open until the program ends or
// the teacher locks it again from the Window menu.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>

#include "boxes/BoxesEx.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/TeacherPassword.h"
#include "settings/IniEx.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

QString DamagedLockText() {
  return QCoreApplication::translate(
             "eg::TMainForm",
             "Сохранённый пароль преподавателя повреждён, поэтому войти нельзя.\n"
             "Чтобы сбросить пароль, закройте программу и удалите строку «%1=...» в разделе [%2] файла "
             "настроек\n%3")
      .arg(QLatin1String(TTeacherLock::Key()), QLatin1String(TTeacherLock::Section()),
           QDir::toNativeSeparators(IniFileName()));
}

}  // namespace

void TMainForm::AddTeacherLockControls() {
  auto* btn = new QPushButton(ui->TuningPage);
  btn->setObjectName(QStringLiteral("TeacherPasswordBtn"));
  // Under the system settings in the right column, clear of the exam results on the left.
  btn->setGeometry(356, 382, 190, 25);
  btn->setAutoDefault(false);
  connect(btn, &QPushButton::clicked, this, Guarded([this] { TeacherPasswordBtnClick(); }));

  // Shown only while a password is set, so that a run without one looks as it always did.
  auto* item = new QAction(this);
  item->setObjectName(QStringLiteral("mmTeacherRelock"));
  item->setVisible(false);
  FTeacherPasswordBtn = btn;
  FTeacherRelockItem = item;
  RetranslateTeacherLock();
  ui->mWindow->addAction(item);
  connect(item, &QAction::triggered, this, Guarded([this] { mmTeacherRelockClick(); }));
  connect(ui->mWindow, &QMenu::aboutToShow, this, Guarded([this, item] { item->setVisible(FTeacherLock.IsSet()); }));
}

void TMainForm::RetranslateTeacherLock() {
  if (FTeacherPasswordBtn) {
    FTeacherPasswordBtn->setText(tr("Пароль преподавателя…"));
    FTeacherPasswordBtn->setToolTip(tr("пароль преподавателя"));
    FTeacherPasswordBtn->setStatusTip(
        tr("задаёт, меняет или снимает пароль, без которого студенты не войдут в конструктор, настройки "
           "и результаты экзаменов"));
  }
  if (FTeacherRelockItem) {
    FTeacherRelockItem->setText(tr("Запереть паролем преподавателя"));
    FTeacherRelockItem->setStatusTip(tr("снова закрывает конструктор, настройки и результаты экзаменов паролем"));
  }
}

void TMainForm::mmTeacherRelockClick() {
  FTeacherLock.Relock();
  // The teacher's pages close with the lock.
  if (GetAppState() == asConstructor || GetAppState() == asTest || GetAppState() == asSettings) SetAppState(asTeaching);
}

bool TMainForm::UnlockForTeacher() {
  if (FTeacherLock.IsOpen()) return true;
  if (FTeacherLock.IsDamaged()) {
    WarningBox(DamagedLockText());
    return false;
  }
  QString password;
  if (!AskTeacherPassword(this, password)) return false;
  switch (FTeacherLock.Unlock(password)) {
    case pcRight:
      return true;
    case pcWrong:
      WarningBox(tr("Неверный пароль."));
      return false;
    case pcDamaged:
      WarningBox(DamagedLockText());
      return false;
  }
  return false;
}

void TMainForm::TeacherPasswordBtnClick() {
  // A damaged value cannot confirm the current password: only the file can be mended.
  if (FTeacherLock.IsDamaged()) {
    WarningBox(DamagedLockText());
    return;
  }
  TTeacherPasswordForm form(
      FTeacherLock.IsSet(), [this](const QString& p) { return FTeacherLock.Check(p) == pcRight; }, this);
  switch (form.exec()) {
    case TTeacherPasswordForm::prSet:
      if (!FTeacherLock.Set(form.NewPassword())) WarningBox(tr("Не удалось записать пароль в файл настроек."));
      break;
    case TTeacherPasswordForm::prRemove:
      if (!FTeacherLock.Clear()) WarningBox(tr("Не удалось снять пароль: файл настроек не записан."));
      break;
    default:
      break;
  }
}

}  // namespace eg
