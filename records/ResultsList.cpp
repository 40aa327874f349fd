/*
 * Reads a folder of exam records into a list, words each entry for display, filters the list and
 * exports it as CSV. ReadResultsFolder makes one entry per .json file, and an entry holds either a
 * record or the kind of problem that kept it from being read, so a bad file stays visible instead
 * of vanishing. The text functions, the filter and ResultsCsv all branch on whether the record is
 * there. Texts and the mark's decimal sign follow the language current at the time of the call.
 */
#include "records/ResultsList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "settings/Language.h"

namespace eg {

namespace {

// A record is a few kilobytes; a file far larger is no record and is not read whole.
constexpr qint64 MaxRecordBytes = 4 * 1024 * 1024;

// Broken JSON and a missing field both count as a damaged file. NoAccess does not come from here:
// ReadResultsFolder sets it when a file cannot be opened.
TEntryProblem ProblemOf(TRecordReadError e) {
  switch (e) {
    case TRecordReadError::NewerVersion:
      return TEntryProblem::NewerVersion;
    case TRecordReadError::NotARecord:
      return TEntryProblem::NotARecord;
    case TRecordReadError::NotJson:
    case TRecordReadError::MissingField:
    case TRecordReadError::None:
      break;
  }
  return TEntryProblem::Damaged;
}

// A decimal comma in Russian whatever the system's locale, a point in English.
QString ShownMark(float mark) {
  // QString::number writes a point whatever the locale, so the replacement below has exactly one
  // character to change: 4.5 becomes "4.50", then "4,50" unless the language is English.
  const QString text = QString::number(static_cast<double>(mark), 'f', 2);
  return CurrentLanguage() == ELanguage::English ? text : QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Fifteen columns, in the order in which ResultsCsv fills a row; a column added here needs its
// field in both kinds of row there. The macro only marks the texts for translation, and the lookup
// happens when the header is written.
const char* const CsvHeader[] = {QT_TRANSLATE_NOOP("eg::ResultsList", "Студент"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Группа"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Дата"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Время"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Длительность"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Диаграмма"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Файл диаграммы"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Областей"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Кривых"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Кривых верно"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Фаз"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Фаз верно"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Оценка"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Итог"),
                                 QT_TRANSLATE_NOOP("eg::ResultsList", "Файл записи")};

// Puts a field in quotes and doubles the quotes inside it. With asText, meant for free text, a
// leading =, +, - or @ gets an apostrophe before it, so that a spreadsheet shows the text and does
// not compute it: =1+2 goes out as "'=1+2".
QString CsvField(QString text, bool asText) {
  if (asText && !text.isEmpty() && QStringLiteral("=+-@").contains(text.front())) text.prepend(QLatin1Char('\''));
  text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

// False means that the folder itself cannot be listed, and entries is then empty; an empty folder
// gives true with no entries. A file that cannot be read does not stop the others.
bool ReadResultsFolder(const QString& folder, std::vector<TResultsEntry>& entries) {
  entries.clear();
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists() || !dir.isReadable()) return false;
  // Sorted by name, which for names from ExamRecordFileName is the order of the end times.
  const QFileInfoList files =
      dir.entryInfoList(QStringList{QStringLiteral("*.json")}, QDir::Files | QDir::System, QDir::Name);
  for (const QFileInfo& info : files) {
    TResultsEntry e;
    e.FileName = info.fileName();
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly)) {
      e.ProblemKind = TEntryProblem::NoAccess;
    } else if (info.size() > MaxRecordBytes) {
      e.ProblemKind = TEntryProblem::Damaged;
    } else {
      TRecordReadError error = TRecordReadError::None;
      // The read is limited as well, in case the file has grown since its size was taken.
      e.Record = ExamRecordFromJson(f.read(MaxRecordBytes), &error);
      if (!e.Record) e.ProblemKind = ProblemOf(error);
    }
    // Has to follow the choice of ProblemKind, from which the text is made; it is empty for a
    // record that was read.
    e.Problem = EntryProblemText(e);
    entries.push_back(std::move(e));
  }
  return true;
}

QString EntryMarkText(const TResultsEntry& e) {
  if (!e.Record) return QCoreApplication::translate("eg::ResultsList", "не читается");
  // ExamRecordFromJson lets a mark be missing only when the exam was given up; testing both also
  // covers an entry filled in some other way, before Mark is dereferenced.
  if (e.Record->GivenUp || !e.Record->Mark) return QCoreApplication::translate("eg::ResultsList", "отказ");
  return ShownMark(*e.Record->Mark);
}

QString EntryOutcomeText(const TResultsEntry& e) {
  return e.Record ? TExamSession::ShownRecordedText(e.Record->Verdict) : EntryProblemText(e);
}

QString EntryProblemText(const TResultsEntry& e) {
  switch (e.ProblemKind) {
    case TEntryProblem::None:
      return QString();
    case TEntryProblem::NoAccess:
      return QCoreApplication::translate("eg::ResultsList", "не читается: нет доступа к файлу");
    case TEntryProblem::NotARecord:
      return QCoreApplication::translate("eg::ResultsList", "не читается: это не запись экзамена");
    case TEntryProblem::NewerVersion:
      return QCoreApplication::translate("eg::ResultsList", "не читается: записан более новой версией программы");
    case TEntryProblem::Damaged:
      break;
  }
  return QCoreApplication::translate("eg::ResultsList", "не читается: файл повреждён");
}

QString DurationText(qint64 seconds) {
  // The duration comes from the file unchecked, so a negative one is shown as 0:00. Minutes are
  // not carried into hours: 3725 seconds give "62:05".
  const qint64 s = std::max<qint64>(0, seconds);
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// An empty filter passes everything, unreadable files included. Once a condition is set they drop
// out, having neither group nor day to compare. Groups match without regard to case or outer
// blanks, and both end days are included.
bool TResultsFilter::Passes(const TResultsEntry& e) const {
  if (Empty()) return true;
  if (!e.Record) return false;
  if (!Group.isEmpty() && e.Record->Group.trimmed().compare(Group.trimmed(), Qt::CaseInsensitive) != 0) return false;
  // The day by the offset stored in the record: an exam that ended at 00:30 +10:00 on the 24th
  // counts as the 24th, also where it was still the 23rd.
  const QDate day = e.Record->Finished.date();
  if (From && day < *From) return false;
  if (To && day > *To) return false;
  return true;
}

QByteArray ResultsCsv(const std::vector<TResultsEntry>& entries) {
  // An English spreadsheet reads the day as ISO, a Russian one as it always did.
  const bool english = CurrentLanguage() == ELanguage::English;
  QStringList lines;
  QStringList fields;
  for (const char* h : CsvHeader) fields << CsvField(QCoreApplication::translate("eg::ResultsList", h), false);
  lines << fields.join(QLatin1Char(';'));
  for (const TResultsEntry& e : entries) {
    fields.clear();
    if (e.Record) {
      const TExamRecord& r = *e.Record;
      const TExamCounts& c = r.Counts;
      // Text that came from a person or a file name is passed with true; numbers, dates and the
      // mark, whose form is set here, with false.
      fields << CsvField(r.Student, true) << CsvField(r.Group, true)
             << CsvField(r.Finished.toString(english ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy")),
                         false)
             << CsvField(r.Finished.toString(QStringLiteral("HH:mm:ss")), false)
             << CsvField(DurationText(r.DurationSeconds), false) << CsvField(r.DiagramName, true)
             << CsvField(QFileInfo(r.DiagramFile).fileName(), true) << CsvField(QString::number(c.Regions), false)
             << CsvField(QString::number(c.CurvesGiven), false) << CsvField(QString::number(c.CurvesRight), false)
             << CsvField(QString::number(c.PhasesGiven), false) << CsvField(QString::number(c.PhasesRight), false)
             << CsvField(EntryMarkText(e), false) << CsvField(EntryOutcomeText(e), true);
    } else {
      // Twelve blanks stand for the columns before the mark, so that the mark, the outcome and the
      // file name stay under their headings.
      for (int i = 0; i < 12; ++i) fields << CsvField(QString(), false);
      fields << CsvField(EntryMarkText(e), false) << CsvField(EntryProblemText(e), true);
    }
    fields << CsvField(e.FileName, true);
    lines << fields.join(QLatin1Char(';'));
  }
  // The three leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
  // encoding; without it Cyrillic text may open garbled. The last line ends with CR LF as well.
  return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + QByteArray("\r\n");
}

}  // namespace eg
