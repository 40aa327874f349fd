#pragma once
// Who takes the exam: the student's name and group, asked by the exam's start button. An
// empty name is refused and the dialog stays open.

#include <QDialog>

#include "records/ResultsSettings.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace eg {

class TStudentForm : public QDialog {
  Q_OBJECT

 public:
  // Preset with student (the one last entered on this machine).
  explicit TStudentForm(const TStudent& student, QWidget* parent = nullptr);

  // Closes with 1 unless the name is empty; then it tells so and stays open.
  void OkBtnClick();
  // Esc and the close box give 2.
  void reject() override;

  // The fields as typed, blanks at both ends removed.
  TStudent Student() const;

  QLineEdit* NameEdit() const { return FNameEdit; }
  QLineEdit* GroupEdit() const { return FGroupEdit; }
  QPushButton* OkBtn() const { return FOkBtn; }
  QPushButton* CancelBtn() const { return FCancelBtn; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Every caption, in the language now chosen; what is typed stays.
  void RetranslateTexts();

  QLineEdit* FNameEdit;
  QLineEdit* FGroupEdit;
  QPushButton* FOkBtn;
  QPushButton* FCancelBtn;
  QLabel* FIntro;
  QLabel* FNameLabel;
  QLabel* FGroupLabel;
};

// The dialog preset with student; true, and student as entered, after OK.
bool AskStudent(QWidget* parent, TStudent& student);

}  // namespace eg
