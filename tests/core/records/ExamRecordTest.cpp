// The record an ended exam leaves: every field of a finished and of a given-up attempt as the
// file holds it, the safe file names, and a whole class writing into one folder at once.

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>
#include <memory>
#include <set>
#include <utility>

#include "RecordsFixture.h"
#include "support/LanguageScope.h"

// Argument-dependent lookup searches QString's own namespace, the global one, so the printer has
// to stand outside eg::test for GoogleTest to find it.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace eg::test {
namespace {

// The offset of three hours is fixed instead of taken from the machine, so the expected texts with
// +03:00 and the times in file names hold in any time zone.
const QDateTime Started(QDate(2026, 12, 24), QTime(10, 0, 0), QTimeZone(3 * 3600));
const QDateTime Finished(QDate(2026, 12, 24), QTime(10, 12, 5), QTimeZone(3 * 3600));

// Adds a write-and-read round trip and the expected file hash to the shared fixture. Tests take
// values from the raw JSON object, so the key names and text formats of the file are checked and
// not only what the model makes of them.
class ExamRecordTest : public RecordsTest {
 protected:
  // Writes the record and gives the file's JSON object.
  QJsonObject WriteAndRead(const TExamRecord& r) {
    const TRecordWriteResult written = WriteExamRecord(Folder(), r);
    EXPECT_TRUE(written.Ok());
    // Expects the new file to be the only record in the folder, so a test can call this helper
    // once, and before it writes any other record there.
    EXPECT_EQ(RecordFiles(), QStringList{QFileInfo(written.Path).fileName()});
    const QByteArray bytes = ReadAll(written.Path);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    // Read back through the model too: nothing is lost on the way.
    const std::optional<TExamRecord> back = ExamRecordFromJson(bytes);
    EXPECT_TRUE(back.has_value());
    // EXPECT_TRUE does not stop the function, so the optional is tested again before it is read.
    if (back) {
      EXPECT_EQ(back->Student, r.Student);
      EXPECT_EQ(back->Finished, r.Finished);
      EXPECT_EQ(back->Drops.size(), r.Drops.size());
      EXPECT_EQ(back->Mark, r.Mark);
    }
    return doc.object();
  }
  // Hashes the file on disk at the time of the call, not the diagram in memory. SHA-256 gives 32
  // bytes, hence 64 hex digits.
  QString DiagramHash() const {
    return QString::fromLatin1(QCryptographicHash::hash(ReadAll(diagramFile), QCryptographicHash::Sha256).toHex());
  }
};

// Twelve drops are made: one wrong curve, one phase in the liquid, five curves and five phases.
// The list keeps all twelve in order, while the counts look at the five regions: 4 curves and 4
// phases right, 8 of 10, which gives the mark 4.00.
TEST_F(ExamRecordTest, AFinishedExamKeepsWhoWhenWhatEveryDropAndTheMark) {
  // Every region filled; one curve wrong first and right later still counts as wrong.
  exam.DropCurve(*diagram, InLA, WrongKind(InLA));
  exam.DropPhase(*diagram, InLiquid, QStringLiteral("L+A"));  // no exam region
  // The right curve at InLA comes second there, after the wrong one above, and does not undo that
  // mistake.
  for (const TPoint p : {InA, InB, InLA, InLB, InAB}) exam.DropCurve(*diagram, p, RightKind(p));
  exam.DropPhase(*diagram, InA, QStringLiteral("A"));
  exam.DropPhase(*diagram, InB, QStringLiteral("B"));
  exam.DropPhase(*diagram, InLA, QStringLiteral("L+A"));
  exam.DropPhase(*diagram, InLB, QStringLiteral("L+A"));  // wrong
  // The spaces are deliberate: the record is expected to hold the trimmed name, and the answer
  // counts as right.
  exam.DropPhase(*diagram, InAB, QStringLiteral(" A+B "));
  ASSERT_TRUE(exam.AllRegionsFilled());

  const TExamRecord r =
      BuildExamRecord(exam, *diagram, QStringLiteral("Иванов Пётр"), QStringLiteral("МТ-21"), Started, Finished);
  const QJsonObject o = WriteAndRead(r);

  EXPECT_EQ(o[QStringLiteral("format")].toString(), QStringLiteral("eutectographics-exam-record"));
  EXPECT_EQ(o[QStringLiteral("version")].toInt(), 1);
  EXPECT_EQ(o[QStringLiteral("student")].toString(), QStringLiteral("Иванов Пётр"));
  EXPECT_EQ(o[QStringLiteral("group")].toString(), QStringLiteral("МТ-21"));
  EXPECT_EQ(o[QStringLiteral("started")].toString(), QStringLiteral("2026-12-24T10:00:00+03:00"));
  EXPECT_EQ(o[QStringLiteral("finished")].toString(), QStringLiteral("2026-12-24T10:12:05+03:00"));
  // From 10:00:00 to 10:12:05 is 12 * 60 + 5 = 725 seconds.
  EXPECT_EQ(o[QStringLiteral("durationSeconds")].toInt(), 725);
  const QJsonObject d = o[QStringLiteral("diagram")].toObject();
  EXPECT_EQ(d[QStringLiteral("file")].toString(), diagramFile);
  EXPECT_EQ(d[QStringLiteral("fileName")].toString(), QStringLiteral("эвтектика.kri"));
  EXPECT_EQ(d[QStringLiteral("name")].toString(), QStringLiteral("Эвтектика A-B"));
  EXPECT_EQ(d[QStringLiteral("sha256")].toString(), DiagramHash());
  EXPECT_EQ(d[QStringLiteral("sha256")].toString().size(), 64);
  EXPECT_FALSE(d[QStringLiteral("modified")].toBool());
  EXPECT_EQ(o[QStringLiteral("regions")].toArray().size(), 5);

  const QJsonArray drops = o[QStringLiteral("drops")].toArray();
  // Asserted before the elements are indexed; the checks below rely on the order in which the
  // drops were made.
  ASSERT_EQ(drops.size(), 12);
  const QJsonObject first = drops[0].toObject();
  EXPECT_EQ(first[QStringLiteral("kind")].toString(), QStringLiteral("curve"));
  EXPECT_EQ(first[QStringLiteral("curve")].toString(), QStringLiteral("concave"));  // convex is right there
  EXPECT_EQ(first[QStringLiteral("x")].toInt(), InLA.X);
  EXPECT_EQ(first[QStringLiteral("y")].toInt(), InLA.Y);
  EXPECT_EQ(first[QStringLiteral("region")].toInt(), 4);
  EXPECT_EQ(first[QStringLiteral("regionName")].toString(), QStringLiteral("L+A"));
  EXPECT_FALSE(first[QStringLiteral("right")].toBool());
  const QJsonObject liquid = drops[1].toObject();
  EXPECT_EQ(liquid[QStringLiteral("kind")].toString(), QStringLiteral("phase"));
  EXPECT_EQ(liquid[QStringLiteral("phase")].toString(), QStringLiteral("L+A"));
  // Region 0 marks a drop that hit no exam region. It stays in the list as not right but does not
  // raise phasesGiven, which is 5 and not 6.
  EXPECT_EQ(liquid[QStringLiteral("region")].toInt(), 0);
  EXPECT_FALSE(liquid[QStringLiteral("right")].toBool());
  const QJsonObject last = drops[11].toObject();
  EXPECT_EQ(last[QStringLiteral("phase")].toString(), QStringLiteral("A+B"));
  EXPECT_EQ(last[QStringLiteral("regionName")].toString(), QStringLiteral("A+B"));
  EXPECT_TRUE(last[QStringLiteral("right")].toBool());

  const QJsonObject c = o[QStringLiteral("counts")].toObject();
  EXPECT_EQ(c[QStringLiteral("regions")].toInt(), 5);
  EXPECT_EQ(c[QStringLiteral("curvesGiven")].toInt(), 5);
  // Four and not five, because the first curve dropped at InLA was wrong.
  EXPECT_EQ(c[QStringLiteral("curvesRight")].toInt(), 4);
  EXPECT_EQ(c[QStringLiteral("phasesGiven")].toInt(), 5);
  EXPECT_EQ(c[QStringLiteral("phasesRight")].toInt(), 4);
  EXPECT_FALSE(o[QStringLiteral("givenUp")].toBool());
  // The mark as the exam holds it (single precision) and as the window shows it.
  EXPECT_EQ(static_cast<float>(o[QStringLiteral("mark")].toDouble()), exam.Mark());
  EXPECT_EQ(o[QStringLiteral("markText")].toString(), QStringLiteral("4.00"));
  EXPECT_EQ(o[QStringLiteral("verdict")].toString(),
            QStringLiteral("После повторения пройденного можете переходить к изучению более сложных диаграмм."));
}

TEST_F(ExamRecordTest, AGivenUpExamIsKeptWithoutAMark) {
  exam.DropCurve(*diagram, InA, RightKind(InA));
  // One curve leaves the other answers missing, and an exam in that state counts as given up.
  ASSERT_TRUE(exam.GivenUp());
  // The same moment is passed as start and end, so the duration must come out as 0; an empty group
  // is accepted and kept as empty text.
  const TExamRecord r = BuildExamRecord(exam, *diagram, QStringLiteral("Смирнова Анна"), QString(), Started, Started);
  const QJsonObject o = WriteAndRead(r);
  EXPECT_EQ(o[QStringLiteral("student")].toString(), QStringLiteral("Смирнова Анна"));
  EXPECT_EQ(o[QStringLiteral("group")].toString(), QString());
  EXPECT_EQ(o[QStringLiteral("durationSeconds")].toInt(), 0);
  EXPECT_TRUE(o[QStringLiteral("givenUp")].toBool());
  // The key must be present with a JSON null: a missing key would read as undefined, for which
  // isNull is false. This keeps "no mark" distinct from a mark of zero.
  EXPECT_TRUE(o[QStringLiteral("mark")].isNull());
  EXPECT_EQ(o[QStringLiteral("markText")].toString(), QString());
  EXPECT_EQ(o[QStringLiteral("verdict")].toString(), TExamSession::GiveUpText());
  EXPECT_EQ(o[QStringLiteral("drops")].toArray().size(), 1);
  // What was answered before giving up is still judged and counted, although no mark follows from
  // it.
  EXPECT_EQ(o[QStringLiteral("counts")].toObject()[QStringLiteral("curvesRight")].toInt(), 1);
  EXPECT_EQ(o[QStringLiteral("diagram")].toObject()[QStringLiteral("sha256")].toString(), DiagramHash());
}

// Runs the quiz to its end with a known pattern of right and wrong answers, then checks the
// written file and, question by question, what the model reads back.
TEST_F(ExamRecordTest, TheQuestionsAboutAlloysAreKeptWithEveryAnswer) {
  TExamQuiz quiz;
  const std::uint32_t seed = TExamQuiz::Seed(QStringLiteral("Орлов"), QDate(2026, 12, 24));
  std::vector<AnsiString> names;
  diagram->GetPhaseNames(names);
  // The last argument is the share tolerance, which the record must repeat as shareTolerance.
  ASSERT_TRUE(quiz.Start(*diagram, picture, names, seed, 1, 3));
  ASSERT_EQ(quiz.QuestionCount(), 5);
  // Answer moves the quiz on to the next question, which is what ends this loop.
  while (!quiz.Finished()) {
    const TQuizQuestion q = quiz.Question(quiz.Current());
    // Every curve right, every phase name wrong, every share off by 3 (right) and -4 (wrong).
    quiz.Answer(TQuizAnswer{q.CurveKind, QStringLiteral("L"), q.Share1 + 3, q.Share2 - 4});
  }
  const TExamRecord r = BuildExamRecord(quiz, seed, *diagram, QStringLiteral("Орлов"), QString(), Started, Finished);
  const QJsonObject o = WriteAndRead(r);
  EXPECT_EQ(o[QStringLiteral("version")].toInt(), 1);
  EXPECT_EQ(o[QStringLiteral("variant")].toString(), QStringLiteral("quiz"));
  EXPECT_EQ(o[QStringLiteral("shareTolerance")].toInt(), 3);
  // JSON numbers are doubles. Any 32-bit unsigned value fits one exactly, whereas toInt could not
  // return a seed above the range of int.
  EXPECT_EQ(static_cast<std::uint32_t>(o[QStringLiteral("quizSeed")].toDouble()), seed);
  EXPECT_EQ(o[QStringLiteral("drops")].toArray().size(), 0);
  // 5 curves right, 5 names wrong, 3 of 6 shares right: 8 of 16.
  EXPECT_EQ(static_cast<float>(o[QStringLiteral("mark")].toDouble()), 2.5f);
  EXPECT_EQ(o[QStringLiteral("verdict")].toString(), QStringLiteral("Вам нужна дополнительная подготовка."));
  ASSERT_EQ(o[QStringLiteral("questions")].toArray().size(), 5);

  // WriteAndRead compares only a few fields of the record, so the questions get a round trip of
  // their own here.
  const std::optional<TExamRecord> back = ExamRecordFromJson(ExamRecordToJson(r));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Questions.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const TQuizQuestion& a = r.Questions[i];
    const TQuizQuestion& b = back->Questions[i];
    EXPECT_EQ(b.At, a.At);
    EXPECT_EQ(b.RegionName, a.RegionName);
    EXPECT_EQ(b.CurveKind, a.CurveKind);
    EXPECT_EQ(b.SharesAsked, a.SharesAsked);
    EXPECT_EQ(b.Share1, a.Share1);
    EXPECT_EQ(b.Phase2, a.Phase2);
    EXPECT_EQ(b.Answer.CurveKind, a.Answer.CurveKind);
    EXPECT_EQ(b.Answer.PhaseName, a.Answer.PhaseName);
    // An answer to a share that was not asked is not kept: the quiz question still holds the
    // number given above, but the record read back has none.
    EXPECT_EQ(b.Answer.Share1, a.SharesAsked ? a.Answer.Share1 : std::nullopt);
    EXPECT_EQ(b.Share1Right, a.Share1Right);
    EXPECT_EQ(b.Share2Right, a.Share2Right);
    EXPECT_EQ(b.PhaseRight, a.PhaseRight);
  }
  // A record of the dragging has none of it and reads without it.
  const TExamRecord dragging = BuildExamRecord(exam, *diagram, QStringLiteral("X"), QString(), Started, Finished);
  const QJsonObject d = QJsonDocument::fromJson(ExamRecordToJson(dragging)).object();
  // The quiz keys are left out altogether for the dragging exam, not written empty, and a reader
  // must accept their absence.
  EXPECT_FALSE(d.contains(QStringLiteral("variant")));
  EXPECT_FALSE(d.contains(QStringLiteral("questions")));
  EXPECT_TRUE(ExamRecordFromJson(ExamRecordToJson(dragging))->Variant.isEmpty());
}

TEST_F(ExamRecordTest, AnEditedDiagramIsMarkedAsDifferingFromItsFile) {
  // Changes only the diagram in memory. The record still carries the hash of the file on disk, and
  // the modified flag tells that the exam ran on something else.
  diagram->SetMinT(-10);
  const TExamRecord r = BuildExamRecord(exam, *diagram, QStringLiteral("X"), QString(), Started, Finished);
  EXPECT_TRUE(r.DiagramModified);
  EXPECT_EQ(r.DiagramSha256, DiagramHash());
}

// The file is data that every program reads back: the language shown while the exam ran
// changes no byte of it (the verdict stays the Russian text it always was).
TEST_F(ExamRecordTest, TheFileIsTheSameInEitherLanguage) {
  const struct {
    const char* Name;
    bool GiveUp;
  } cases[] = {{"finished", false}, {"given up", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case needs a session of its own, since the drops of one attempt would otherwise carry
    // over into the next.
    TExamSession attempt;
    std::vector<AnsiString> names;
    diagram->GetPhaseNames(names);
    ASSERT_TRUE(attempt.Start(names));
    attempt.DropCurve(*diagram, InA, RightKind(InA));
    // Without this block the attempt stops after one curve and counts as given up. With it every
    // region gets a curve and a phase, so both kinds of verdict are covered.
    if (!c.GiveUp) {
      for (const TPoint p : {InB, InLA, InLB, InAB}) attempt.DropCurve(*diagram, p, WrongKind(p));
      for (const TPoint p : {InA, InB, InLA, InLB, InAB}) {
        AnsiString text;
        int level = 0;
        bool two = false;
        // The phase name is taken from the diagram's own region text, which is in Windows-1251 and
        // has to be converted before it is dropped.
        diagram->GetRegionInfo(p, text, level, two);
        attempt.DropPhase(*diagram, p, FromWin1251(text));
      }
      ASSERT_FALSE(attempt.GivenUp());
    }
    // Builds and writes the record with the given language set, so that neither step can let it
    // into the file. Returns the file name and the bytes, as both must match.
    const auto write = [&](ELanguage language, const QString& folder) {
      const TLanguageScope scope(language);
      // The file name ends in bits that differ from one write to the next. They are pinned here so
      // that the two names can be compared, and the override is removed right after the write.
      testing_only::SetRecordNameBits([] { return quint64{0x123456789abc}; });
      const TExamRecord r =
          BuildExamRecord(attempt, *diagram, QStringLiteral("Ann Lee"), QStringLiteral("MT-21"), Started, Finished);
      const TRecordWriteResult written = WriteExamRecord(folder, r);
      testing_only::SetRecordNameBits({});
      EXPECT_TRUE(written.Ok());
      return std::pair{QFileInfo(written.Path).fileName(), ReadAll(written.Path)};
    };
    // With the bits pinned, both runs produce the same file name, so each language writes into its
    // own folder. GiveUp becomes 0 or 1 in the folder's name, which keeps the two cases apart as
    // well.
    const auto russian = write(ELanguage::Russian, dir.file(QStringLiteral("ru-%1").arg(c.GiveUp)));
    const auto english = write(ELanguage::English, dir.file(QStringLiteral("en-%1").arg(c.GiveUp)));
    EXPECT_EQ(english.first, russian.first);
    EXPECT_EQ(english.second, russian.second);
    const std::optional<TExamRecord> back = ExamRecordFromJson(english.second);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Verdict, c.GiveUp ? TExamSession::GiveUpText() : TExamSession::Verdict(attempt.Mark()).Text);
  }
}

// What the student is told when the record cannot be kept, in either language: the folder
// named, the reason, and that the result on the screen is to be shown to the teacher.
TEST(RecordWriteError, TextsInEitherLanguage) {
  const QString folder = QStringLiteral("/srv/results");
  // Each row pairs an error with a piece of its reason and a piece of the advice; matching parts
  // leaves the rest of the wording free to change.
  const struct {
    const char* Name;
    ELanguage Language;
    TRecordWriteError Error;
    const char* Reason;
    const char* Tell;
  } cases[] = {
      {"russian no folder", ELanguage::Russian, TRecordWriteError::NoFolder, "недоступна",
       "сообщите его преподавателю"},
      {"english no folder", ELanguage::English, TRecordWriteError::NoFolder, "is not available",
       "please tell it to your teacher"},
      {"english cannot create", ELanguage::English, TRecordWriteError::CannotCreate, "no permission to write",
       "please tell it to your teacher"},
      {"english cannot write", ELanguage::English, TRecordWriteError::CannotWrite, "the disk may be full",
       "please tell it to your teacher"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TLanguageScope language(c.Language);
    const QString text = RecordWriteErrorText(TRecordWriteResult{c.Error, {}}, folder);
    // The message shows the path with the platform's separators, so the expected text goes through
    // the same conversion; on Windows the slashes become backslashes.
    EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(folder)))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.Reason))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.Tell))) << text.toStdString();
  }
}

struct TNameCase {
  const char* Name;
  const char* Typed;
  const char* Safe;
};
void PrintTo(const TNameCase& c, std::ostream* os) { *os << c.Name; }

class SafeNameTest : public ::testing::TestWithParam<TNameCase> {};

// Typed is what a student may enter, Safe what may go into a file name. Both are UTF-8 literals
// and are converted before the comparison.
TEST_P(SafeNameTest, TheStudentsNameBecomesASafeFileNamePart) {
  EXPECT_EQ(SafeFileNamePart(QString::fromUtf8(GetParam().Typed)), QString::fromUtf8(GetParam().Safe));
}

// Unusable characters become underscores, and leading or trailing remains are dropped:
// "../../etc/passwd" gives "etc_passwd", and the control character that ends "a\tb\nc\x01" leaves
// no underscore behind. When nothing usable is left, as with "..." or an empty name, a fixed
// placeholder is used. Hyphens and Cyrillic letters stay, and an overlong name is cut.
INSTANTIATE_TEST_SUITE_P(Names, SafeNameTest,
                         ::testing::Values(TNameCase{"Cyrillic", "Иванов Пётр", "Иванов_Пётр"},
                                           TNameCase{"PathUp", "../../etc/passwd", "etc_passwd"},
                                           TNameCase{"Reserved", "a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                                           TNameCase{"ControlCharacters", "a\tb\nc\x01", "a_b_c"},
                                           TNameCase{"OnlyDots", "...", "без_имени"},
                                           TNameCase{"Empty", "", "без_имени"},
                                           TNameCase{"Hyphen", "Салтыков-Щедрин", "Салтыков-Щедрин"},
                                           TNameCase{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80 Ann", "Ann"},
                                           TNameCase{"Long", "Ааааааааааааааааааааааааааааааааааааааааааааааааааа",
                                                     "Аааааааааааааааааааааааааааааааааааааааа"}),
                         [](const ::testing::TestParamInfo<TNameCase>& info) { return std::string(info.param.Name); });

TEST_F(ExamRecordTest, TheFileIsNamedByTheEndAndTheStudentAndStaysInTheFolder) {
  // The student's name begins with "../", so taken literally it would put the file in the parent
  // folder.
  TExamRecord r = Sample(QStringLiteral("../Иванов: Пётр"), QString(), Finished, 4.0f);
  const TRecordWriteResult written = WriteExamRecord(Folder(), r);
  ASSERT_TRUE(written.Ok());
  EXPECT_EQ(QFileInfo(written.Path).absolutePath(), QDir(Folder()).absolutePath());
  // The name is made of the end time in the record's own offset, the cleaned student name, in
  // which the colon and the space give a single underscore, and a part that varies after the last
  // one.
  EXPECT_TRUE(QFileInfo(written.Path).fileName().startsWith(QStringLiteral("2026-12-24_10-12-05_Иванов_Пётр_")));
  EXPECT_TRUE(written.Path.endsWith(QStringLiteral(".json")));
}

// The end time and the student are identical, so only the varying last part of the name can keep
// the second write from meeting the first file.
TEST_F(ExamRecordTest, TwoAttemptsOfTheSameSecondByTheSameNameKeepTwoFiles) {
  const TExamRecord r = Sample(QStringLiteral("Иванов"), QString(), Finished, 4.0f);
  const TRecordWriteResult a = WriteExamRecord(Folder(), r);
  const TRecordWriteResult b = WriteExamRecord(Folder(), r);
  ASSERT_TRUE(a.Ok());
  ASSERT_TRUE(b.Ok());
  EXPECT_NE(a.Path, b.Path);
  EXPECT_EQ(RecordFiles().size(), 2);
}

TEST_F(ExamRecordTest, TwentyStudentsFinishingAtOnceLoseNoRecord) {
  // Twenty separate processes, all at the same second; half of them under one name.
  std::vector<std::unique_ptr<QProcess>> writers;
  // All the processes are started before any is waited for, so that their writes can overlap.
  for (int i = 0; i < 20; ++i) {
    // A QProcess can be neither copied nor moved, so the vector holds pointers.
    auto p = std::make_unique<QProcess>();
    QStringList args{Folder(), QString::number(i)};
    // Only odd numbers pass a name of their own; the even ones leave it to the writer, so ten
    // records differ in name only by the varying part.
    if (i % 2) args << QStringLiteral("Студент %1").arg(i);
    p->start(QStringLiteral(EG_RECORD_WRITER_PATH), args);
    writers.push_back(std::move(p));
  }
  for (auto& p : writers) {
    // The limit is 30 seconds for each wait. The processes run side by side, so waiting for them
    // in turn does not make them run in turn.
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
  }
  const QStringList files = RecordFiles();
  ASSERT_EQ(files.size(), 20) << files.join(QLatin1Char(' ')).toStdString();
  // Counting files alone would not show a record written twice in place of another. Twenty files
  // with twenty different diagram names mean that each process's record arrived whole and once.
  std::set<QString> diagrams;
  for (const QString& f : files) {
    EXPECT_TRUE(f.endsWith(QStringLiteral(".json"))) << f.toStdString();
    const std::optional<TExamRecord> r = ExamRecordFromJson(ReadAll(QDir(Folder()).filePath(f)));
    ASSERT_TRUE(r.has_value()) << f.toStdString();
    diagrams.insert(r->DiagramName);
  }
  // Every process's own record, none mixed with another.
  EXPECT_EQ(diagrams.size(), 20u);
}

}  // namespace
}  // namespace eg::test
