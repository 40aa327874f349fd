#pragma once
// The records of a results folder as a list, for the class summary window and egtool: every
// record file of the folder, the readable ones with their record, the others (damaged, of
// another program, of a newer version) with the reason; and the list as CSV for spreadsheets.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "records/ExamRecord.h"

namespace eg {

enum class TEntryProblem { None, NoAccess, Damaged, NotARecord, NewerVersion };

struct TResultsEntry {
  QString FileName;  // in the folder
  std::optional<TExamRecord> Record;
  // Why there is no record; None for a readable one.
  TEntryProblem ProblemKind = TEntryProblem::None;
  // The same as a text in the language shown when the folder was read (EntryProblemText:
  // in the language shown now); empty for a readable one.
  QString Problem;
};

// Every "*.json" file of folder, sorted by name (so by the end's date and time); a file
// that cannot be read is an entry without a record and never stops the list. False, and
// nothing listed, when the folder cannot be read.
bool ReadResultsFolder(const QString& folder, std::vector<TResultsEntry>& entries);

// The short texts of an entry as the list shows them.
QString EntryMarkText(const TResultsEntry& e);     // "4,17", "отказ", "не читается"; "4.17" in English
QString EntryOutcomeText(const TResultsEntry& e);  // the verdict or the problem, in the language shown
QString EntryProblemText(const TResultsEntry& e);  // why it cannot be read; empty for a record
QString DurationText(qint64 seconds);              // "12:05"

// The filter of the summary: a group (empty: every group) and a span of days of the end
// (a missing end: open). Unreadable entries pass only an empty filter.
struct TResultsFilter {
  QString Group;
  std::optional<QDate> From;
  std::optional<QDate> To;
  bool Empty() const { return Group.isEmpty() && !From && !To; }
  bool Passes(const TResultsEntry& e) const;
};

// The list as CSV that Excel and LibreOffice Calc of a Russian locale open as they are:
// UTF-8 with a byte-order mark, ";" between fields, every field quoted, CRLF line ends,
// a decimal comma in the mark. In English the header, the texts and the mark (with a point)
// follow the language and the day is written yyyy-MM-dd. A text that a spreadsheet would take for a formula (it begins
// with "=", "+", "-" or "@") gets a leading apostrophe.
QByteArray ResultsCsv(const std::vector<TResultsEntry>& entries);

}  // namespace eg
