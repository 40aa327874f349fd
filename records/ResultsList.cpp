#include "records/ResultsList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace eg {

namespace {

// A record is a few kilobytes; a file far larger is no record and is not read whole.
constexpr qint64 MaxRecordBytes = 4 * 1024 * 1024;

QString ProblemText(TRecordReadError e) {
  switch (e) {
    case TRecordReadError::NewerVersion:
      return QStringLiteral("не читается: записан более новой версией программы");
    case TRecordReadError::NotARecord:
      return QStringLiteral("не читается: это не запись экзамена");
    case TRecordReadError::NotJson:
    case TRecordReadError::MissingField:
    case TRecordReadError::None:
      break;
  }
  return QStringLiteral("не читается: файл повреждён");
}

QString MarkWithComma(float mark) {
  return QString::number(static_cast<double>(mark), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString CsvField(QString text, bool asText) {
  if (asText && !text.isEmpty() && QStringLiteral("=+-@").contains(text.front())) text.prepend(QLatin1Char('\''));
  text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

bool ReadResultsFolder(const QString& folder, std::vector<TResultsEntry>& entries) {
  entries.clear();
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists() || !dir.isReadable()) return false;
  const QFileInfoList files =
      dir.entryInfoList(QStringList{QStringLiteral("*.json")}, QDir::Files | QDir::System, QDir::Name);
  for (const QFileInfo& info : files) {
    TResultsEntry e;
    e.FileName = info.fileName();
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly)) {
      e.Problem = QStringLiteral("не читается: нет доступа к файлу");
    } else if (info.size() > MaxRecordBytes) {
      e.Problem = ProblemText(TRecordReadError::NotJson);
    } else {
      TRecordReadError error = TRecordReadError::None;
      e.Record = ExamRecordFromJson(f.read(MaxRecordBytes), &error);
      if (!e.Record) e.Problem = ProblemText(error);
    }
    entries.push_back(std::move(e));
  }
  return true;
}

QString EntryMarkText(const TResultsEntry& e) {
  if (!e.Record) return QStringLiteral("не читается");
  if (e.Record->GivenUp || !e.Record->Mark) return QStringLiteral("отказ");
  return MarkWithComma(*e.Record->Mark);
}

QString EntryOutcomeText(const TResultsEntry& e) { return e.Record ? e.Record->Verdict : e.Problem; }

QString DurationText(qint64 seconds) {
  const qint64 s = std::max<qint64>(0, seconds);
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

bool TResultsFilter::Passes(const TResultsEntry& e) const {
  if (Empty()) return true;
  if (!e.Record) return false;
  if (!Group.isEmpty() && e.Record->Group.trimmed().compare(Group.trimmed(), Qt::CaseInsensitive) != 0) return false;
  const QDate day = e.Record->Finished.date();
  if (From && day < *From) return false;
  if (To && day > *To) return false;
  return true;
}

QByteArray ResultsCsv(const std::vector<TResultsEntry>& entries) {
  const QStringList header = {
      QStringLiteral("Студент"),        QStringLiteral("Группа"),       QStringLiteral("Дата"),
      QStringLiteral("Время"),          QStringLiteral("Длительность"), QStringLiteral("Диаграмма"),
      QStringLiteral("Файл диаграммы"), QStringLiteral("Областей"),     QStringLiteral("Кривых"),
      QStringLiteral("Кривых верно"),   QStringLiteral("Фаз"),          QStringLiteral("Фаз верно"),
      QStringLiteral("Оценка"),         QStringLiteral("Итог"),         QStringLiteral("Файл записи")};
  QStringList lines;
  QStringList fields;
  for (const QString& h : header) fields << CsvField(h, false);
  lines << fields.join(QLatin1Char(';'));
  for (const TResultsEntry& e : entries) {
    fields.clear();
    if (e.Record) {
      const TExamRecord& r = *e.Record;
      const TExamCounts& c = r.Counts;
      fields << CsvField(r.Student, true) << CsvField(r.Group, true)
             << CsvField(r.Finished.toString(QStringLiteral("dd.MM.yyyy")), false)
             << CsvField(r.Finished.toString(QStringLiteral("HH:mm:ss")), false)
             << CsvField(DurationText(r.DurationSeconds), false) << CsvField(r.DiagramName, true)
             << CsvField(QFileInfo(r.DiagramFile).fileName(), true) << CsvField(QString::number(c.Regions), false)
             << CsvField(QString::number(c.CurvesGiven), false) << CsvField(QString::number(c.CurvesRight), false)
             << CsvField(QString::number(c.PhasesGiven), false) << CsvField(QString::number(c.PhasesRight), false)
             << CsvField(EntryMarkText(e), false) << CsvField(r.Verdict, true);
    } else {
      for (int i = 0; i < 12; ++i) fields << CsvField(QString(), false);
      fields << CsvField(EntryMarkText(e), false) << CsvField(e.Problem, true);
    }
    fields << CsvField(e.FileName, true);
    lines << fields.join(QLatin1Char(';'));
  }
  return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + QByteArray("\r\n");
}

}  // namespace eg
