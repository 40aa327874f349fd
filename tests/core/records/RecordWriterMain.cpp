// A separate process that writes one exam record into a folder, for the test of a whole class
// finishing at once: every process writes at the same second under the same name, unless
// told another. Exit status 0 when the record was written.
//   record_writer FOLDER INDEX [STUDENT]

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include "records/ExamRecord.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 3) return 1;
  eg::TExamRecord r;
  r.Student = args.size() > 3 ? args[3] : QStringLiteral("Студент");
  r.Group = QStringLiteral("МТ-21");
  r.Finished = QDateTime(QDate(2026, 12, 24), QTime(10, 5, 33), QTimeZone(3 * 3600));
  r.Started = r.Finished.addSecs(-600);
  r.DurationSeconds = 600;
  r.DiagramName = QStringLiteral("Процесс %1").arg(args[2]);
  r.Counts = eg::TExamCounts{2, 2, 1, 2, 2};
  r.Mark = 3.75f;
  r.Verdict = eg::TExamSession::Verdict(3.75f).Text;
  return eg::WriteExamRecord(args[1], r).Ok() ? 0 : 2;
}
