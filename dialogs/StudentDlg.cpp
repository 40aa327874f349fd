/*
 * Asks for the student's name and group, trims both and insists on the name. AskStudent is the
 * whole path: it presets the form, runs it and copies the fields back only when it ended with
 * mrOk. OkBtnClick and reject are what end the form, and a refused name leads back to the field
 * without closing.
 */
#include "dialogs/StudentDlg.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "boxes/BoxesEx.h"
#include "dialogs/ElemDialogs.h"
#include "dialogs/HandlerGuard.h"

namespace eg {

namespace {
// Long enough for a full name with patronymic; the file name takes only its start.
constexpr int MaxFieldLength = 100;
}  // namespace

TStudentForm::TStudentForm(const TStudent& student, QWidget* parent)
    : QDialog(parent, DialogWindowFlags()),
      FNameEdit(new QLineEdit(this)),
      FGroupEdit(new QLineEdit(this)),
      FOkBtn(new QPushButton(this)),
      FCancelBtn(new QPushButton(this)),
      FIntro(new QLabel(this)),
      FNameLabel(new QLabel(this)),
      FGroupLabel(new QLabel(this)) {
  setObjectName(QStringLiteral("StudentForm"));
  FNameEdit->setObjectName(QStringLiteral("StudentNameEdit"));
  FGroupEdit->setObjectName(QStringLiteral("StudentGroupEdit"));
  FOkBtn->setObjectName(QStringLiteral("OkBtn"));
  FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // The limits are set before the texts, so a longer preset is cut to 100 characters as well.
  FNameEdit->setMaxLength(MaxFieldLength);
  FGroupEdit->setMaxLength(MaxFieldLength);
  FNameEdit->setMinimumWidth(260);
  FNameEdit->setText(student.Name);
  FGroupEdit->setText(student.Group);

  RetranslateTexts();
  auto* form = new QFormLayout;
  form->addRow(FNameLabel, FNameEdit);
  form->addRow(FGroupLabel, FGroupEdit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOkBtn);
  buttons->addWidget(FCancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FIntro);
  layout->addLayout(form);
  layout->addLayout(buttons);
  // The window keeps to the size its layout asks for, so it follows the captions when a language
  // change makes them longer or shorter, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  FOkBtn->setDefault(true);
  connect(FOkBtn, &QPushButton::clicked, this, Guarded(this, &TStudentForm::OkBtnClick));
  connect(FCancelBtn, &QPushButton::clicked, this, Guarded([this] { reject(); }));
  FNameEdit->setFocus(Qt::OtherFocusReason);
  FNameEdit->selectAll();
}

void TStudentForm::RetranslateTexts() {
  setWindowTitle(tr("Экзамен: кто его сдаёт"));
  FIntro->setText(tr("Перед началом экзамена укажите, кто его сдаёт."));
  FNameLabel->setText(tr("Фамилия и имя:"));
  FGroupLabel->setText(tr("Группа:"));
  FOkBtn->setText(tr("OK"));
  FCancelBtn->setText(tr("Отмена"));
}

void TStudentForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

void TStudentForm::OkBtnClick() {
  // Student() trims, so a name of nothing but blanks is refused too. The group is not checked and
  // may stay empty.
  if (Student().Name.isEmpty()) {
    WarningBox(tr("Необходимо ввести фамилию и имя студента"));
    FNameEdit->setFocus(Qt::OtherFocusReason);
    FNameEdit->selectAll();
    return;
  }
  done(mrOk);
}

// QDialog's own reject would end with 0; this keeps Esc, the close box and the cancel button on
// one result.
void TStudentForm::reject() { done(mrCancel); }

TStudent TStudentForm::Student() const { return TStudent{FNameEdit->text().trimmed(), FGroupEdit->text().trimmed()}; }

bool AskStudent(QWidget* parent, TStudent& student) {
  TStudentForm form(student, parent);
  // Any result other than mrOk leaves the caller's student untouched.
  if (form.exec() != mrOk) return false;
  student = form.Student();
  return true;
}

}  // namespace eg
