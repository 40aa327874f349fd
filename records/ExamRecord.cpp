/*
 * Turns a finished exam attempt into a record, the record into JSON and back, and writes the JSON
 * into a results folder. Either BuildExamRecord fills a TExamRecord from a session or quiz and its
 * diagram; WriteExamRecord serialises it with ExamRecordToJson, picks a free file name and commits
 * the bytes through a temporary file. ExamRecordFromJson is the way back, and it refuses bytes
 * that lack the format mark, a version it knows or the fields a record cannot do without. Writer
 * and reader share the key names and the curve names, so a change on one side needs the same
 * change on the other. Failures come back as error codes, and RecordWriteErrorText turns those of
 * writing into a message.
 */
#include "records/ExamRecord.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>
#include <utility>

#include "model/Diagram.h"
#include "text/Win1251.h"

namespace eg {

namespace {

// Written into every record and compared on reading: with another value here, records already on
// disk would be refused as NotARecord.
const QString kFormat = QStringLiteral("eutectographics-exam-record");

// The index is the curve kind's number and the text is what stands in the files, so neither the
// order nor the spelling can change without misreading existing records.
const char* const kCurveKinds[] = {"straight", "convex", "concave"};

// A kind outside 0..2 is written as its number, so it is not lost: 1 gives "convex", 7 gives "7",
// and CurveKindFromName turns both back.
QString CurveKindName(int kind) {
  return kind >= 0 && kind < 3 ? QLatin1String(kCurveKinds[kind]) : QString::number(kind);
}

// The reverse of CurveKindName: first the known names, then a plain number. Anything else, the
// empty string of a missing key included, gives -1, which matches no curve kind.
int CurveKindFromName(const QString& name) {
  for (int i = 0; i < 3; ++i)
    if (name == QLatin1String(kCurveKinds[i])) return i;
  bool ok = false;
  const int v = name.toInt(&ok);
  return ok ? v : -1;
}

// Local time with its offset, so that a folder shared across time zones still orders.
QString TimeText(const QDateTime& t) { return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate); }

}  // namespace

namespace {

// Fills the part that both kinds of exam have in common; the two BuildExamRecord functions add
// regions, counts and outcome.
void TakeDiagram(TExamRecord& r, const TDiagram& diagram, const QString& student, const QString& group,
                 const QDateTime& started, const QDateTime& finished) {
  r.Student = student;
  r.Group = group;
  r.Started = started;
  r.Finished = finished;
  // If the clock was set back during the attempt, secsTo is negative; the duration is then kept as
  // 0.
  r.DurationSeconds = std::max<qint64>(0, started.secsTo(finished));
  r.DiagramFile = diagram.GetFileName();
  r.DiagramName = FromWin1251(diagram.GetName());
  // Hashes the file as it is on disk now, not the diagram in memory, so DiagramModified is needed
  // to tell whether the hash describes what the student saw. DiagramFile must be set before this
  // line.
  r.DiagramSha256 = FileSha256(r.DiagramFile);
  r.DiagramModified = diagram.IsModified();
}

const QString kQuiz = QStringLiteral("quiz");

// A missing answer becomes JSON null, which keeps "nothing entered" apart from an entered 0.
QJsonValue OptionalInt(const std::optional<int>& v) { return v ? QJsonValue(*v) : QJsonValue(); }

// Null, an absent key and a value of another type all read as no answer; only a JSON number gives
// a value.
std::optional<int> ReadOptionalInt(const QJsonValue& v) {
  return v.isDouble() ? std::optional<int>(v.toInt()) : std::nullopt;
}

// Writes one question with the right answers and, when there was one, the student's answer in a
// nested object. Keys that do not apply are left out rather than written empty, and
// QuestionFromJson relies on that.
QJsonObject QuestionToJson(const TQuizQuestion& q) {
  QJsonObject j;
  j[QStringLiteral("x")] = q.At.X;
  j[QStringLiteral("y")] = q.At.Y;
  j[QStringLiteral("region")] = q.Region;
  j[QStringLiteral("regionName")] = q.RegionName;
  j[QStringLiteral("curve")] = CurveKindName(q.CurveKind);
  // The reader has no separate flag for SharesAsked: it takes the presence of "share1" as the
  // sign, so these keys must stay inside this condition.
  if (q.SharesAsked) {
    j[QStringLiteral("phase1")] = q.Phase1;
    j[QStringLiteral("phase2")] = q.Phase2;
    j[QStringLiteral("share1")] = q.Share1;
    j[QStringLiteral("share2")] = q.Share2;
  }
  j[QStringLiteral("answered")] = q.Answered;
  if (q.Answered) {
    QJsonObject a;
    // A negative kind means that no curve was chosen and goes out as null; without the test it
    // would be written as the text "-1".
    a[QStringLiteral("curve")] = q.Answer.CurveKind < 0 ? QJsonValue() : QJsonValue(CurveKindName(q.Answer.CurveKind));
    a[QStringLiteral("phase")] = q.Answer.PhaseName;
    if (q.SharesAsked) {
      a[QStringLiteral("share1")] = OptionalInt(q.Answer.Share1);
      a[QStringLiteral("share2")] = OptionalInt(q.Answer.Share2);
    }
    a[QStringLiteral("curveRight")] = q.CurveRight;
    a[QStringLiteral("phaseRight")] = q.PhaseRight;
    if (q.SharesAsked) {
      a[QStringLiteral("share1Right")] = q.Share1Right;
      a[QStringLiteral("share2Right")] = q.Share2Right;
    }
    j[QStringLiteral("answer")] = a;
  }
  return j;
}

// Rebuilds a question from its object. It never fails: a missing or mistyped key leaves 0, an
// empty string or false, and an unknown curve gives -1.
TQuizQuestion QuestionFromJson(const QJsonObject& j) {
  TQuizQuestion q;
  q.At = TPoint{j.value(QStringLiteral("x")).toInt(), j.value(QStringLiteral("y")).toInt()};
  q.Region = j.value(QStringLiteral("region")).toInt();
  q.RegionName = j.value(QStringLiteral("regionName")).toString();
  q.CurveKind = CurveKindFromName(j.value(QStringLiteral("curve")).toString());
  // Must mirror QuestionToJson, which writes "share1" only when the shares were asked, even if the
  // right share is 0.
  q.SharesAsked = j.contains(QStringLiteral("share1"));
  if (q.SharesAsked) {
    q.Phase1 = j.value(QStringLiteral("phase1")).toString();
    q.Phase2 = j.value(QStringLiteral("phase2")).toString();
    q.Share1 = j.value(QStringLiteral("share1")).toInt();
    q.Share2 = j.value(QStringLiteral("share2")).toInt();
  }
  q.Answered = j.value(QStringLiteral("answered")).toBool();
  const QJsonObject a = j.value(QStringLiteral("answer")).toObject();
  if (q.Answered) {
    // Null, written when no curve was chosen, is not a string and becomes -1 again.
    const QJsonValue curve = a.value(QStringLiteral("curve"));
    q.Answer.CurveKind = curve.isString() ? CurveKindFromName(curve.toString()) : -1;
    q.Answer.PhaseName = a.value(QStringLiteral("phase")).toString();
    // Needs no test of SharesAsked: when the shares were not asked the keys are absent, and both
    // optionals come out empty.
    q.Answer.Share1 = ReadOptionalInt(a.value(QStringLiteral("share1")));
    q.Answer.Share2 = ReadOptionalInt(a.value(QStringLiteral("share2")));
    q.CurveRight = a.value(QStringLiteral("curveRight")).toBool();
    q.PhaseRight = a.value(QStringLiteral("phaseRight")).toBool();
    q.Share1Right = a.value(QStringLiteral("share1Right")).toBool();
    q.Share2Right = a.value(QStringLiteral("share2Right")).toBool();
  }
  return q;
}

}  // namespace

QString FileSha256(const QString& path) {
  QFile f(path);
  // A diagram without a file has an empty path and so an empty hash; the record is still built.
  if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return QString();
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // The file is hashed as a stream, not loaded whole. A read error on the way gives an empty text,
  // not the hash of the part read so far.
  if (!hash.addData(&f)) return QString();
  return QString::fromLatin1(hash.result().toHex());
}

TExamRecord BuildExamRecord(const TExamSession& exam, const TDiagram& diagram, const QString& student,
                            const QString& group, const QDateTime& started, const QDateTime& finished) {
  TExamRecord r;
  TakeDiagram(r, diagram, student, group, started, finished);
  // The session numbers its regions from 1 while the vector starts at 0, so the name of region 1
  // stands in Regions[0].
  for (int i = 1; i <= exam.RegionCount(); ++i) r.Regions.push_back(exam.Region(i).PhaseName);
  for (const TExamDropEntry& d : exam.Drops()) {
    TExamRecordDrop drop;
    drop.Curve = d.Curve;
    drop.CurveKind = d.CurveKind;
    drop.PhaseName = d.PhaseName;
    drop.At = d.At;
    drop.Region = d.Region;
    // Region 0 means that the drop hit none of the regions, and Region(i) is asked only for
    // 1..RegionCount(); otherwise the name stays empty.
    if (d.Region > 0 && d.Region <= exam.RegionCount()) drop.RegionName = exam.Region(d.Region).PhaseName;
    drop.Right = d.Right;
    r.Drops.push_back(drop);
  }
  r.Counts = exam.Counts();
  r.GivenUp = exam.GivenUp();
  // An attempt that was given up keeps Mark empty, and ExamRecordFromJson accepts a missing mark
  // only together with GivenUp. The verdict is made from the mark just stored, so the mark has to
  // be set first.
  if (r.GivenUp) {
    r.Verdict = TExamSession::RecordedGiveUpText();
  } else {
    r.Mark = exam.Mark();
    r.Verdict = TExamSession::RecordedVerdict(*r.Mark);
  }
  return r;
}

TExamRecord BuildExamRecord(const TExamQuiz& quiz, std::uint32_t seed, const TDiagram& diagram, const QString& student,
                            const QString& group, const QDateTime& started, const QDateTime& finished) {
  TExamRecord r;
  TakeDiagram(r, diagram, student, group, started, finished);
  // The quiz's regions are those of the exam it holds, again numbered from 1. Drops stays empty
  // here, yet it is still written as an empty array, which the reader requires.
  for (int i = 1; i <= quiz.Exam().RegionCount(); ++i) r.Regions.push_back(quiz.Exam().Region(i).PhaseName);
  r.Counts = quiz.Counts();
  r.GivenUp = quiz.GivenUp();
  if (r.GivenUp) {
    r.Verdict = TExamSession::RecordedGiveUpText();
  } else {
    r.Mark = quiz.Mark();
    r.Verdict = TExamSession::RecordedVerdict(*r.Mark);
  }
  // A filled Variant is what makes ExamRecordToJson write the seed, the tolerance and the
  // questions; without it they would be dropped without notice.
  r.Variant = kQuiz;
  r.QuizSeed = seed;
  r.ShareTolerance = quiz.Tolerance();
  r.Questions = quiz.Questions();
  return r;
}

// Builds the whole tree in memory and returns it as indented UTF-8. QJsonObject keeps its keys
// sorted, so the order of the assignments here does not show in the file.
QByteArray ExamRecordToJson(const TExamRecord& r) {
  QJsonObject o;
  o[QStringLiteral("format")] = kFormat;
  o[QStringLiteral("version")] = r.Version;
  o[QStringLiteral("student")] = r.Student;
  o[QStringLiteral("group")] = r.Group;
  o[QStringLiteral("started")] = TimeText(r.Started);
  o[QStringLiteral("finished")] = TimeText(r.Finished);
  // Goes through double, which holds whole numbers exactly up to 2^53, far beyond the length of an
  // exam.
  o[QStringLiteral("durationSeconds")] = static_cast<double>(r.DurationSeconds);
  QJsonObject diagram;
  diagram[QStringLiteral("file")] = r.DiagramFile;
  // For whoever opens the file; ExamRecordFromJson reads only the full path under "file".
  diagram[QStringLiteral("fileName")] = QFileInfo(r.DiagramFile).fileName();
  diagram[QStringLiteral("name")] = r.DiagramName;
  diagram[QStringLiteral("sha256")] = r.DiagramSha256;
  diagram[QStringLiteral("modified")] = r.DiagramModified;
  o[QStringLiteral("diagram")] = diagram;
  QJsonArray regions;
  for (const QString& name : r.Regions) regions.append(name);
  o[QStringLiteral("regions")] = regions;
  QJsonArray drops;
  for (const TExamRecordDrop& d : r.Drops) {
    QJsonObject j;
    // "kind" decides which one of "curve" and "phase" is present, and the reader looks only at the
    // one it names.
    j[QStringLiteral("kind")] = d.Curve ? QStringLiteral("curve") : QStringLiteral("phase");
    if (d.Curve)
      j[QStringLiteral("curve")] = CurveKindName(d.CurveKind);
    else
      j[QStringLiteral("phase")] = d.PhaseName;
    j[QStringLiteral("x")] = d.At.X;
    j[QStringLiteral("y")] = d.At.Y;
    j[QStringLiteral("region")] = d.Region;
    j[QStringLiteral("regionName")] = d.RegionName;
    j[QStringLiteral("right")] = d.Right;
    drops.append(j);
  }
  o[QStringLiteral("drops")] = drops;
  QJsonObject counts;
  counts[QStringLiteral("regions")] = r.Counts.Regions;
  counts[QStringLiteral("curvesGiven")] = r.Counts.CurvesGiven;
  counts[QStringLiteral("curvesRight")] = r.Counts.CurvesRight;
  counts[QStringLiteral("phasesGiven")] = r.Counts.PhasesGiven;
  counts[QStringLiteral("phasesRight")] = r.Counts.PhasesRight;
  o[QStringLiteral("counts")] = counts;
  o[QStringLiteral("givenUp")] = r.GivenUp;
  // The mark as held (single precision), and as the window shows it.
  o[QStringLiteral("mark")] = r.Mark ? QJsonValue(static_cast<double>(*r.Mark)) : QJsonValue();
  // A mark of 4.35 held in single precision goes out under "mark" as about 4.3499999, while this
  // text says "4.35". QString::number puts a point whatever the locale. The text is not read back.
  o[QStringLiteral("markText")] = r.Mark ? QString::number(static_cast<double>(*r.Mark), 'f', 2) : QString();
  o[QStringLiteral("verdict")] = r.Verdict;
  if (!r.Variant.isEmpty()) {
    o[QStringLiteral("variant")] = r.Variant;
    o[QStringLiteral("quizSeed")] = static_cast<double>(r.QuizSeed);
    o[QStringLiteral("shareTolerance")] = r.ShareTolerance;
    QJsonArray questions;
    for (const TQuizQuestion& q : r.Questions) questions.append(QuestionToJson(q));
    o[QStringLiteral("questions")] = questions;
  }
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Checks from the outside in: JSON at all, a record, a known version, then the required fields.
// The first failure ends the reading with its own error and no record; the remaining fields fall
// back to their defaults when absent. error may be null.
std::optional<TExamRecord> ExamRecordFromJson(const QByteArray& bytes, TRecordReadError* error) {
  auto fail = [error](TRecordReadError e) {
    if (error) *error = e;
    return std::optional<TExamRecord>();
  };
  QJsonParseError parse{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
  // Valid JSON whose top level is an array is reported as NotJson too.
  if (parse.error != QJsonParseError::NoError || !doc.isObject()) return fail(TRecordReadError::NotJson);
  const QJsonObject o = doc.object();
  if (o.value(QStringLiteral("format")).toString() != kFormat) return fail(TRecordReadError::NotARecord);
  const QJsonValue version = o.value(QStringLiteral("version"));
  // An absent version, one written as text, 0 and a fraction such as 1.5 are all refused;
  // toInt(-1) gives -1 for the fraction.
  if (!version.isDouble() || version.toInt(-1) < 1) return fail(TRecordReadError::NotARecord);
  // Comes before the field checks, so that a later format with other fields is reported as newer
  // and not as damaged.
  if (version.toInt() > TExamRecord::CurrentVersion) return fail(TRecordReadError::NewerVersion);

  TExamRecord r;
  r.Version = version.toInt();
  const QJsonValue student = o.value(QStringLiteral("student"));
  const QJsonObject diagram = o.value(QStringLiteral("diagram")).toObject();
  const QJsonObject counts = o.value(QStringLiteral("counts")).toObject();
  r.Finished = QDateTime::fromString(o.value(QStringLiteral("finished")).toString(), Qt::ISODate);
  r.Started = QDateTime::fromString(o.value(QStringLiteral("started")).toString(), Qt::ISODate);
  // What a record cannot do without. The student's name may be empty but must be a string, and
  // "drops" may be an empty array. An absent "counts" reads as an empty object and is caught by
  // isEmpty. Started is not checked, so it may be invalid in a record that was read.
  if (!student.isString() || !r.Finished.isValid() || counts.isEmpty() || !o.value(QStringLiteral("drops")).isArray() ||
      !o.value(QStringLiteral("givenUp")).isBool())
    return fail(TRecordReadError::MissingField);
  r.Student = student.toString();
  r.Group = o.value(QStringLiteral("group")).toString();
  r.DurationSeconds = static_cast<qint64>(o.value(QStringLiteral("durationSeconds")).toDouble());
  r.DiagramFile = diagram.value(QStringLiteral("file")).toString();
  r.DiagramName = diagram.value(QStringLiteral("name")).toString();
  r.DiagramSha256 = diagram.value(QStringLiteral("sha256")).toString();
  r.DiagramModified = diagram.value(QStringLiteral("modified")).toBool();
  for (const QJsonValue v : o.value(QStringLiteral("regions")).toArray()) r.Regions.push_back(v.toString());
  for (const QJsonValue v : o.value(QStringLiteral("drops")).toArray()) {
    const QJsonObject j = v.toObject();
    TExamRecordDrop d;
    d.Curve = j.value(QStringLiteral("kind")).toString() == QLatin1String("curve");
    if (d.Curve)
      d.CurveKind = CurveKindFromName(j.value(QStringLiteral("curve")).toString());
    else
      d.PhaseName = j.value(QStringLiteral("phase")).toString();
    d.At = TPoint{j.value(QStringLiteral("x")).toInt(), j.value(QStringLiteral("y")).toInt()};
    d.Region = j.value(QStringLiteral("region")).toInt();
    d.RegionName = j.value(QStringLiteral("regionName")).toString();
    d.Right = j.value(QStringLiteral("right")).toBool();
    r.Drops.push_back(d);
  }
  r.Counts.Regions = counts.value(QStringLiteral("regions")).toInt();
  r.Counts.CurvesGiven = counts.value(QStringLiteral("curvesGiven")).toInt();
  r.Counts.CurvesRight = counts.value(QStringLiteral("curvesRight")).toInt();
  r.Counts.PhasesGiven = counts.value(QStringLiteral("phasesGiven")).toInt();
  r.Counts.PhasesRight = counts.value(QStringLiteral("phasesRight")).toInt();
  r.GivenUp = o.value(QStringLiteral("givenUp")).toBool();
  const QJsonValue mark = o.value(QStringLiteral("mark"));
  if (mark.isDouble()) r.Mark = static_cast<float>(mark.toDouble());
  // Null leaves Mark empty, which is allowed only for an attempt that was given up; callers may
  // therefore count on a mark whenever GivenUp is false.
  if (!r.GivenUp && !r.Mark) return fail(TRecordReadError::MissingField);
  r.Verdict = o.value(QStringLiteral("verdict")).toString();
  r.Variant = o.value(QStringLiteral("variant")).toString();
  r.QuizSeed = static_cast<std::uint32_t>(o.value(QStringLiteral("quizSeed")).toDouble());
  r.ShareTolerance = o.value(QStringLiteral("shareTolerance")).toInt();
  // A record of the dragging has no such key; the array is then empty and no question is added.
  for (const QJsonValue v : o.value(QStringLiteral("questions")).toArray())
    r.Questions.push_back(QuestionFromJson(v.toObject()));
  if (error) *error = TRecordReadError::None;
  return r;
}

QString SafeFileNamePart(const QString& text) {
  constexpr int MaxLength = 40;
  QString out;
  // Set while passing over characters that may not stay. The "_" is added only before the next
  // kept character, so a run gives one "_" and runs at either end give none: " Иванов, Пётр."
  // becomes "Иванов_Пётр".
  bool gap = false;
  for (const QChar c : text) {
    // A surrogate half is neither: characters beyond the basic plane become "_" too.
    if (c.isLetterOrNumber() || c == QLatin1Char('-')) {
      if (gap && !out.isEmpty()) out += QLatin1Char('_');
      gap = false;
      out += c;
    } else {
      gap = true;
    }
    if (out.size() >= MaxLength) break;
  }
  // One step can add two characters: at 39, a gap and a letter make 41, and this cuts the result
  // back to 40.
  out.truncate(MaxLength);
  return out.isEmpty() ? QStringLiteral("без_имени") : out;
}

// With the year first and fixed widths, sorting by name also sorts by end time. The time is
// written with "-" because Windows allows no ":" in a file name.
QString ExamRecordFileName(const TExamRecord& record, const QString& suffix) {
  return QStringLiteral("%1_%2_%3.json")
      .arg(record.Finished.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")), SafeFileNamePart(record.Student), suffix);
}

namespace {
std::function<quint64()> gNameBits;  // tests only: a repeatable source of the names' random part
}  // namespace

namespace testing_only {
void SetRecordNameBits(std::function<quint64()> bits) { gNameBits = std::move(bits); }
}  // namespace testing_only

// Makes the folder, picks a name, then writes. Every return carries the error, and from the choice
// of the name on also the path, so that a failure can name the file.
TRecordWriteResult WriteExamRecord(const QString& folder, const TExamRecord& record) {
  TRecordWriteResult result;
  // mkpath also succeeds when the folder already exists, so only an empty name or a folder that
  // cannot be made ends here.
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    result.Error = TRecordWriteError::NoFolder;
    return result;
  }
  const QByteArray bytes = ExamRecordToJson(record);
  // 48 random bits: two attempts of the same second by the same name meet with a chance of
  // one in 2^48, and a name already there is drawn again.
  QString path;
  for (int attempt = 0; attempt < 16; ++attempt) {
    // The mask keeps 48 bits, which are 12 hex digits; padding with zeros keeps all names equally
    // long, so 0x2a becomes "00000000002a".
    const quint64 bits = (gNameBits ? gNameBits() : QRandomGenerator::system()->generate64()) & 0xFFFFFFFFFFFFull;
    path = QDir(folder).filePath(ExamRecordFileName(record, QStringLiteral("%1").arg(bits, 12, 16, QLatin1Char('0'))));
    if (!QFileInfo::exists(path)) break;
  }
  result.Path = path;
  QSaveFile f(path);
  // With the fallback on, QSaveFile would write straight into the final file where it cannot make
  // a temporary one, and a failure midway could leave half a record under its real name. Off, open
  // fails instead and the caller gets CannotCreate.
  f.setDirectWriteFallback(false);
  if (!f.open(QIODevice::WriteOnly)) {
    result.Error = TRecordWriteError::CannotCreate;
    return result;
  }
  // A small file sits in the buffer until the flush: only an explicit flush sees a full
  // disk before commit would report success for an empty file.
  const bool ok = f.write(bytes) == bytes.size() && f.flush() && f.commit();
  if (!ok) {
    // After a failed write or flush, commit has not run; this discards the temporary file, so
    // nothing appears under the record's name.
    f.cancelWriting();
    result.Error = TRecordWriteError::CannotWrite;
  }
  return result;
}

QString RecordWriteErrorText(const TRecordWriteResult& result, const QString& folder) {
  // The folder is shown with the system's own separators, backslashes on Windows. It is put in
  // after translate, because the text with its "%1" is the key by which the translation is found.
  const QString shown = QDir::toNativeSeparators(folder);
  switch (result.Error) {
    case TRecordWriteError::None:
      return QString();
    case TRecordWriteError::NoFolder:
      return QCoreApplication::translate(
                 "eg::ExamRecord",
                 "Не удаётся сохранить результат экзамена: папка результатов \"%1\" недоступна. "
                 "Результат показан на экране, сообщите его преподавателю.")
          .arg(shown);
    case TRecordWriteError::CannotCreate:
      return QCoreApplication::translate("eg::ExamRecord",
                                         "Не удаётся сохранить результат экзамена: нет права записи в папку \"%1\". "
                                         "Результат показан на экране, сообщите его преподавателю.")
          .arg(shown);
    // Leaves the switch for the message at the end, so that every path returns a text.
    case TRecordWriteError::CannotWrite:
      break;
  }
  return QCoreApplication::translate(
             "eg::ExamRecord",
             "Не удаётся сохранить результат экзамена в папку \"%1\": запись не удалась (возможно, диск "
             "заполнен). Результат показан на экране, сообщите его преподавателю.")
      .arg(shown);
}

QString DefaultResultsFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Some systems report no documents folder; the home folder then takes its place. Nothing is
  // created here: WriteExamRecord makes the folder when it first writes.
  if (documents.isEmpty()) documents = QDir::homePath();
  return QDir(documents).filePath(QStringLiteral("Eutectographics"));
}

}  // namespace eg
