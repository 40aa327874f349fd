// Who takes the exam, the record every ended exam leaves in the results folder, and the class
// summary of that folder. The records themselves are records/'s; this file asks, tells and
// opens the windows.

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "boxes/BoxesEx.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/ResultsForm.h"
#include "dialogs/StudentDlg.h"
#include "model/Diagram.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::AddExamRecordsCommands() {
  FDialogs.AskStudent = [](QWidget* parent, TStudent& student) { return AskStudent(parent, student); };
  FDialogs.AskFolder = [](QWidget* parent, QString& folder) {
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("TMainForm", "Папка результатов экзаменов"), folder);
    if (chosen.isEmpty()) return false;
    folder = chosen;
    return true;
  };
  FDialogs.ShowResults = [](QWidget* parent, const QString& folder) {
    TResultsForm form(folder, parent);
    form.exec();
  };

  // Beside the file commands, before the exit.
  FExamResultsAction = new QAction(QCoreApplication::translate("TMainForm", "Результаты экзаменов…"), this);
  FExamResultsAction->setObjectName(QStringLiteral("mmExamResults"));
  FExamResultsAction->setStatusTip(
      QCoreApplication::translate("TMainForm", "показывает результаты экзаменов, сохранённые в папке результатов"));
  QAction* before = nullptr;
  const QList<QAction*> items = ui->mFile->actions();
  for (int i = items.size() - 1; i >= 0 && !before; --i)
    if (items[i]->isSeparator()) before = items[i];
  ui->mFile->insertAction(before, FExamResultsAction);
  connect(FExamResultsAction, &QAction::triggered, this, Guarded([this] { mmExamResultsClick(); }));

  connect(ui->AskStudentNameCheck, &QCheckBox::clicked, this, Guarded([this] { AskStudentNameCheckClick(); }));
  connect(ui->ResultsFolderBtn, &QPushButton::clicked, this, Guarded([this] { ResultsFolderBtnClick(); }));
  FillExamRecordsSettings();
}

void TMainForm::FillExamRecordsSettings() {
  ui->AskStudentNameCheck->setChecked(AskStudentNameSetting());
  ShowFieldText(ui->ResultsFolderEdit, QDir::toNativeSeparators(ResultsFolderSetting()));
}

void TMainForm::AskStudentNameCheckClick() {
  const bool ask = ui->AskStudentNameCheck->isChecked();
  // A setting that cannot be stored is not shown as changed.
  if (!WriteAskStudentNameSetting(ask)) ui->AskStudentNameCheck->setChecked(!ask);
}

void TMainForm::ResultsFolderBtnClick() {
  QString folder = ResultsFolderSetting();
  if (!FDialogs.AskFolder || !FDialogs.AskFolder(this, folder)) return;
  if (WriteResultsFolderSetting(folder)) ShowFieldText(ui->ResultsFolderEdit, QDir::toNativeSeparators(folder));
}

void TMainForm::mmExamResultsClick() {
  // The students' records are not theirs to browse while they sit the exam.
  if (GetAppState() == asExamRunning) return;
  // Nor, with a teacher's lock, without the teacher's password.
  if (!UnlockForTeacher()) return;
  if (FDialogs.ShowResults) FDialogs.ShowResults(this, ResultsFolderSetting());
}

bool TMainForm::AskExamStudent() {
  FExamStudent = TStudent{};
  if (!AskStudentNameSetting()) return true;
  TStudent student = LastStudentSetting();
  if (!FDialogs.AskStudent || !FDialogs.AskStudent(this, student)) return false;
  FExamStudent = student;
  WriteLastStudentSetting(student);
  return true;
}

void TMainForm::SaveExamRecord() {
  const TExamRecord record = BuildExamRecord(FExam, Diagram(), FExamStudent.Name, FExamStudent.Group, FExamStarted,
                                             QDateTime::currentDateTime());
  const QString folder = ResultsFolderSetting();
  const TRecordWriteResult written = WriteExamRecord(folder, record);
  if (!written.Ok()) ErrorBox(RecordWriteErrorText(written, folder), hc::CannotSaveRecord);
}

}  // namespace eg
