#pragma once
// The teacher's password dialogs: the one that asks the password before a locked page opens,
// and the one that sets, changes or removes it. They only check what is typed; the caller
// stores the new password (through TTeacherLock) after they close.

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace eg {

// "Введите пароль преподавателя": one masked field, OK and cancel.
class TTeacherUnlockForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTeacherUnlockForm(QWidget* parent = nullptr);

  QString Password() const;
  QLineEdit* PasswordEdit() const { return FPasswordEdit; }
  QPushButton* OkBtn() const { return FOkBtn; }

  // Esc, the close box and the cancel button give 2.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateTexts();

  QLabel* FLabel;
  QLineEdit* FPasswordEdit;
  QPushButton* FOkBtn;
  QPushButton* FCancelBtn;
};

// The typed password, or false when the dialog was cancelled.
bool AskTeacherPassword(QWidget* parent, QString& password);

// Setting a password (the new one twice) or, when one is set, changing or removing it (the
// current one first).
class TTeacherPasswordForm : public QDialog {
  Q_OBJECT

 public:
  // Result codes besides cancel (2): a new password was given, or the lock is to be removed.
  enum TResult { prSet = 1, prRemove = 3 };

  // isSet: a password is stored; checkCurrent tells whether a text is that password.
  TTeacherPasswordForm(bool isSet, std::function<bool(const QString&)> checkCurrent, QWidget* parent = nullptr);

  // OK: closes with prSet when the fields pass their checks, else stays open.
  void OkBtnClick();
  // Closes with prRemove when the current password is right.
  void RemoveBtnClick();
  QString NewPassword() const;

  QLineEdit* CurrentEdit() const { return FCurrentEdit; }
  QLineEdit* NewEdit() const { return FNewEdit; }
  QLineEdit* RepeatEdit() const { return FRepeatEdit; }
  QPushButton* OkBtn() const { return FOkBtn; }
  QPushButton* RemoveBtn() const { return FRemoveBtn; }

  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool CheckCurrent();
  // Every caption, in the language now chosen; what is typed stays.
  void RetranslateTexts();

  bool FIsSet;
  std::function<bool(const QString&)> FCheckCurrent;
  QLineEdit* FCurrentEdit = nullptr;
  QLineEdit* FNewEdit = nullptr;
  QLineEdit* FRepeatEdit = nullptr;
  QPushButton* FOkBtn = nullptr;
  QPushButton* FRemoveBtn = nullptr;
  QPushButton* FCancelBtn = nullptr;
  QLabel* FCurrentLabel = nullptr;
  QLabel* FNewLabel = nullptr;
  QLabel* FRepeatLabel = nullptr;
  QLabel* FNote = nullptr;
};

}  // namespace eg
