#pragma once
// The exam records' settings in the settings file (section "Exam_Records"): whether the start
// asks for the student, the results folder, and the student and group last entered on this
// machine. Each reader and writer leaves the current section as it found it.

#include <QString>

namespace eg {

bool AskStudentNameSetting();
bool WriteAskStudentNameSetting(bool ask);

// The exam variant: false the dragging onto the regions, true the questions about alloys.
bool QuizVariantSetting();
bool WriteQuizVariantSetting(bool quiz);
// The tolerance of an answered share, percent.
int ShareToleranceSetting();
bool WriteShareToleranceSetting(int percent);

// The stored folder, or DefaultResultsFolder() when none is stored.
QString ResultsFolderSetting();
bool WriteResultsFolderSetting(const QString& folder);

struct TStudent {
  QString Name;
  QString Group;
};
TStudent LastStudentSetting();
void WriteLastStudentSetting(const TStudent& student);

}  // namespace eg
