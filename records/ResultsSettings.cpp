/*
 * Keeps the exam settings as strings, flags and one percentage in a single section of the settings
 * file. The current section is shared state, so every function here that switches it first creates
 * a TIniSectionGuard. Strings go through Read and Write; flags are written as 1 or 0, and any
 * non-zero value reads as true.
 */
#include "records/ResultsSettings.h"

#include <algorithm>

#include "records/ExamRecord.h"
#include "settings/IniEx.h"
#include "settings/IniKeys.h"

namespace eg {

namespace {

const QString Section = QStringLiteral("Exam_Records");

bool Write(const QString& key, const QString& value) {
  // The guard has to exist before the section changes, since it is what gives the caller its own
  // section back on return.
  TIniSectionGuard guard;
  SetIniSection(Section);
  return WriteIniString(key, value);
}

QString Read(const QString& key) {
  TIniSectionGuard guard;
  SetIniSection(Section);
  return ReadIniString(key, QString());
}

}  // namespace

bool AskStudentNameSetting() { return ReadIniSetting(ini::AskStudentName) != 0; }

bool WriteAskStudentNameSetting(bool ask) {
  TIniSectionGuard guard;
  SetIniSection(Section);
  return WriteIniInteger(QLatin1String(ini::AskStudentName.Key), ask ? 1 : 0);
}

bool QuizVariantSetting() { return ReadIniSetting(ini::ExamVariant) != 0; }

bool WriteQuizVariantSetting(bool quiz) {
  TIniSectionGuard guard;
  SetIniSection(Section);
  return WriteIniInteger(QLatin1String(ini::ExamVariant.Key), quiz ? 1 : 0);
}

int ShareToleranceSetting() { return ReadIniSetting(ini::ShareTolerance); }

bool WriteShareToleranceSetting(int percent) {
  TIniSectionGuard guard;
  SetIniSection(Section);
  // Limited on the way in: a percent below Min is stored as Min, one above Max as Max.
  return WriteIniInteger(QLatin1String(ini::ShareTolerance.Key),
                         std::clamp(percent, ini::ShareTolerance.Min, ini::ShareTolerance.Max));
}

QString ResultsFolderSetting() {
  const QString stored = Read(QStringLiteral("ResultsFolder"));
  // A stored empty string counts as no folder, so writing an empty one brings the default back.
  return stored.isEmpty() ? DefaultResultsFolder() : stored;
}

bool WriteResultsFolderSetting(const QString& folder) { return Write(QStringLiteral("ResultsFolder"), folder); }

TStudent LastStudentSetting() {
  return TStudent{Read(QStringLiteral("StudentName")), Read(QStringLiteral("StudentGroup"))};
}

void WriteLastStudentSetting(const TStudent& student) {
  Write(QStringLiteral("StudentName"), student.Name);
  Write(QStringLiteral("StudentGroup"), student.Group);
}

}  // namespace eg
