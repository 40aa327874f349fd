#pragma once
// The kept record of one exam attempt: who took it, on which diagram, every drop and the
// outcome. One UTF-8 JSON file per attempt in the results folder, which may be a shared
// network folder that a whole class writes into at once: every file is written whole into a
// temporary file and renamed into place, under a name no other attempt takes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/Point.h"
#include "session/ExamQuiz.h"
#include "session/ExamSession.h"

namespace eg {

class TDiagram;

struct TExamRecordDrop {
  bool Curve = false;
  // The curve picture's kind (cckStraight..cckConcave), for a curve.
  int CurveKind = 0;
  // The dropped name, for a phase.
  QString PhaseName;
  TPoint At{0, 0};  // diagram units
  int Region = 0;   // 0: none of the exam's regions
  QString RegionName;
  bool Right = false;
};

struct TExamRecord {
  static constexpr int CurrentVersion = 1;
  int Version = CurrentVersion;
  QString Student;
  QString Group;
  QDateTime Started;
  QDateTime Finished;
  qint64 DurationSeconds = 0;
  // The diagram as examined: its file (full path), its name, the SHA-256 of the file's bytes
  // (hex; empty when the file could not be read) and whether the window's diagram differed
  // from the file (edited and not saved).
  QString DiagramFile;
  QString DiagramName;
  QString DiagramSha256;
  bool DiagramModified = false;
  std::vector<QString> Regions;
  std::vector<TExamRecordDrop> Drops;
  TExamCounts Counts;
  bool GivenUp = false;
  // No mark for an exam that was given up.
  std::optional<float> Mark;
  QString Verdict;
  // The questions about alloys ("quiz": the exam's second variant; empty: the dragging). Its
  // counts hold the curve answers as curves, the phase names and shares as phases. Optional
  // in the file, so that a record of the dragging reads as before.
  QString Variant;
  std::uint32_t QuizSeed = 0;
  int ShareTolerance = 0;
  std::vector<TQuizQuestion> Questions;
};

// The record of the session as it ended at finished.
TExamRecord BuildExamRecord(const TExamSession& exam, const TDiagram& diagram, const QString& student,
                            const QString& group, const QDateTime& started, const QDateTime& finished);
// The same for the questions about alloys.
TExamRecord BuildExamRecord(const TExamQuiz& quiz, std::uint32_t seed, const TDiagram& diagram, const QString& student,
                            const QString& group, const QDateTime& started, const QDateTime& finished);
// The SHA-256 of the file's bytes in lower-case hex; empty when it cannot be read.
QString FileSha256(const QString& path);

QByteArray ExamRecordToJson(const TExamRecord& record);
enum class TRecordReadError { None, NotJson, NotARecord, NewerVersion, MissingField };
// The record in bytes; error says why there is none.
std::optional<TExamRecord> ExamRecordFromJson(const QByteArray& bytes, TRecordReadError* error = nullptr);

// The part of a student's name that may stand in a file name on every system: letters and
// digits of any script and "-" stay, every run of anything else (path separators, reserved
// characters, blanks, control characters, dots) becomes one "_"; at most 40 characters;
// "без_имени" when nothing is left.
QString SafeFileNamePart(const QString& text);
// "2026-12-24_10-05-33_Иванов_Пётр_3f9c0a12b7e4.json": the end's date and time, the student,
// a random suffix so that attempts of the same second by the same name never share a file.
QString ExamRecordFileName(const TExamRecord& record, const QString& suffix);

enum class TRecordWriteError { None, NoFolder, CannotCreate, CannotWrite };
struct TRecordWriteResult {
  TRecordWriteError Error = TRecordWriteError::None;
  // The file written (full path), or the one that could not be.
  QString Path;
  bool Ok() const { return Error == TRecordWriteError::None; }
};
// Writes the record into folder (made when missing) as a new file; a failure leaves no
// file of this attempt behind.
TRecordWriteResult WriteExamRecord(const QString& folder, const TExamRecord& record);
// The user's message for a failed write, in the language shown.
QString RecordWriteErrorText(const TRecordWriteResult& result, const QString& folder);

// The results folder by default: "Eutectographics" in the user's documents folder.
QString DefaultResultsFolder();

namespace testing_only {
// Draws the random part of the records' file names from bits instead of the system's generator
// (tests only, so that a walk of the window is repeatable); an empty function goes back.
void SetRecordNameBits(std::function<quint64()> bits);
}  // namespace testing_only

}  // namespace eg
