// The class summary without its window: the records of a folder with the damaged and foreign
// files among them, the filter, and the CSV read back with a CSV parser.

#include <QTimeZone>

#include "RecordsFixture.h"
#include "records/ResultsList.h"
#include "support/LanguageScope.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace eg::test {
namespace {

// RFC 4180 with ";" between fields: quoted fields, doubled quotes inside, CRLF between rows.
std::vector<QStringList> ParseCsv(const QString& text) {
  std::vector<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        field += c;
        ++i;
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(';')) {
      row << field;
      field.clear();
    } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      row << field;
      field.clear();
      rows.push_back(row);
      row.clear();
      ++i;
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || !row.isEmpty()) rows.push_back(row << field);
  return rows;
}

const QTimeZone Moscow(3 * 3600);

class ResultsListTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    ASSERT_TRUE(WriteExamRecord(Folder(), Sample(QStringLiteral("Иванов Пётр"), QStringLiteral("МТ-21"),
                                                 QDateTime(QDate(2026, 12, 22), QTime(9, 0), Moscow), 4.1666665f))
                    .Ok());
    ASSERT_TRUE(WriteExamRecord(Folder(), Sample(QStringLiteral("Смирнова; \"Анна\""), QStringLiteral("МТ-22"),
                                                 QDateTime(QDate(2026, 12, 23), QTime(9, 0), Moscow), 2.5f))
                    .Ok());
    ASSERT_TRUE(WriteExamRecord(Folder(), Sample(QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("МТ-21"),
                                                 QDateTime(QDate(2026, 12, 24), QTime(9, 0), Moscow), std::nullopt))
                    .Ok());
    // A record cut short (a copy that broke off), another program's JSON, a newer version,
    // a file that is no JSON, and a document of the teacher's that is no record at all.
    const QByteArray good = ReadAll(QDir(Folder()).filePath(RecordFiles().front()));
    ASSERT_TRUE(WriteAll(QDir(Folder()).filePath(QStringLiteral("2026-12-24_cut.json")), good.left(good.size() / 2)));
    ASSERT_TRUE(WriteAll(QDir(Folder()).filePath(QStringLiteral("package.json")), "{\"name\": \"x\"}"));
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 7");
    ASSERT_TRUE(WriteAll(QDir(Folder()).filePath(QStringLiteral("newer.json")), newer));
    ASSERT_TRUE(WriteAll(QDir(Folder()).filePath(QStringLiteral("binary.json")), QByteArray("\x00\xFF\x10", 3)));
    ASSERT_TRUE(WriteAll(QDir(Folder()).filePath(QStringLiteral("урок.txt")), "план урока"));
    ASSERT_TRUE(ReadResultsFolder(Folder(), entries));
  }

  const TResultsEntry* Entry(const QString& fileName) const {
    for (const TResultsEntry& e : entries)
      if (e.FileName == fileName) return &e;
    return nullptr;
  }

  std::vector<TResultsEntry> entries;
};

TEST_F(ResultsListTest, DamagedAndForeignFilesAreListedAsUnreadableAndStopNothing) {
  ASSERT_EQ(entries.size(), 7u);  // the .txt is not listed
  int readable = 0;
  for (const TResultsEntry& e : entries) readable += e.Record ? 1 : 0;
  EXPECT_EQ(readable, 3);
  ASSERT_NE(Entry(QStringLiteral("2026-12-24_cut.json")), nullptr);
  EXPECT_EQ(Entry(QStringLiteral("2026-12-24_cut.json"))->Problem, QStringLiteral("не читается: файл повреждён"));
  EXPECT_EQ(Entry(QStringLiteral("binary.json"))->Problem, QStringLiteral("не читается: файл повреждён"));
  EXPECT_EQ(Entry(QStringLiteral("package.json"))->Problem, QStringLiteral("не читается: это не запись экзамена"));
  EXPECT_EQ(Entry(QStringLiteral("newer.json"))->Problem,
            QStringLiteral("не читается: записан более новой версией программы"));
  EXPECT_EQ(EntryMarkText(*Entry(QStringLiteral("newer.json"))), QStringLiteral("не читается"));
}

TEST_F(ResultsListTest, AFolderThatIsNotThereListsNothing) {
  std::vector<TResultsEntry> none{TResultsEntry{}};
  EXPECT_FALSE(ReadResultsFolder(dir.file(QStringLiteral("nowhere")), none));
  EXPECT_TRUE(none.empty());
}

TEST_F(ResultsListTest, TheFilterTakesAGroupAndASpanOfDays) {
  auto students = [this](const TResultsFilter& f) {
    QStringList s;
    for (const TResultsEntry& e : entries)
      if (f.Passes(e)) s << (e.Record ? e.Record->Student : e.FileName);
    return s;
  };
  EXPECT_EQ(students(TResultsFilter{}).size(), 7);
  EXPECT_EQ(students(TResultsFilter{QStringLiteral("мт-21"), {}, {}}),
            (QStringList{QStringLiteral("Иванов Пётр"), QStringLiteral("=HYPERLINK(\"x\")")}));
  EXPECT_EQ(students(TResultsFilter{QString(), QDate(2026, 12, 23), QDate(2026, 12, 23)}),
            QStringList{QStringLiteral("Смирнова; \"Анна\"")});
  EXPECT_EQ(students(TResultsFilter{QStringLiteral("МТ-21"), QDate(2026, 12, 23), {}}),
            QStringList{QStringLiteral("=HYPERLINK(\"x\")")});
}

TEST_F(ResultsListTest, TheCsvOpensInASpreadsheetWithCyrillicIntact) {
  const QByteArray csv = ResultsCsv(entries);
  // A byte-order mark, so that Excel takes the file as UTF-8.
  ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  const std::vector<QStringList> rows = ParseCsv(QString::fromUtf8(csv.mid(3)));
  ASSERT_EQ(rows.size(), 8u);
  for (const QStringList& row : rows) EXPECT_EQ(row.size(), 15) << row.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(rows[0][0], QStringLiteral("Студент"));
  EXPECT_EQ(rows[0][12], QStringLiteral("Оценка"));

  auto rowOf = [&rows](const QString& student) -> const QStringList* {
    for (const QStringList& r : rows)
      if (r[0] == student) return &r;
    return nullptr;
  };
  const QStringList* ivanov = rowOf(QStringLiteral("Иванов Пётр"));
  ASSERT_NE(ivanov, nullptr);
  EXPECT_EQ((*ivanov)[1], QStringLiteral("МТ-21"));
  EXPECT_EQ((*ivanov)[2], QStringLiteral("22.12.2026"));
  EXPECT_EQ((*ivanov)[3], QStringLiteral("09:00:00"));
  EXPECT_EQ((*ivanov)[4], QStringLiteral("5:00"));
  EXPECT_EQ((*ivanov)[5], QStringLiteral("Свинец - олово"));
  EXPECT_EQ((*ivanov)[6], QStringLiteral("эвтектика.kri"));
  EXPECT_EQ((*ivanov)[12], QStringLiteral("4,17"));
  // A separator and quotes inside a field stay inside it.
  ASSERT_NE(rowOf(QStringLiteral("Смирнова; \"Анна\"")), nullptr);
  EXPECT_EQ((*rowOf(QStringLiteral("Смирнова; \"Анна\"")))[12], QStringLiteral("2,50"));
  // A name a spreadsheet would run as a formula is written as text.
  const QStringList* formula = rowOf(QStringLiteral("'=HYPERLINK(\"x\")"));
  ASSERT_NE(formula, nullptr);
  EXPECT_EQ((*formula)[12], QStringLiteral("отказ"));
  EXPECT_EQ((*formula)[13], TExamSession::GiveUpText());
  // The unreadable files are rows too, with their reason.
  int unreadable = 0;
  for (const QStringList& r : rows) unreadable += r[12] == QStringLiteral("не читается") ? 1 : 0;
  EXPECT_EQ(unreadable, 4);
}

// In English the list's texts, the mark (with a point) and the CSV for people follow the
// language, also for records kept in Russian and for a list read before the switch.
TEST_F(ResultsListTest, TheListAndItsCsvInEnglish) {
  const TLanguageScope english(ELanguage::English);
  const struct {
    const char* File;  // a prefix of the entry's file name, or the whole name
    const char* Mark;
    const char* Outcome;
  } cases[] = {
      {"2026-12-22", "4.17", "After revising the material covered, you can move on to more complex diagrams."},
      {"2026-12-23", "2.50", "You need more preparation."},
      {"2026-12-24_09", "gave up", "You gave up the exam. Please revise the material and start the exam again."},
      {"2026-12-24_cut.json", "unreadable", "unreadable: the file is damaged"},
      {"binary.json", "unreadable", "unreadable: the file is damaged"},
      {"package.json", "unreadable", "unreadable: not an exam record"},
      {"newer.json", "unreadable", "unreadable: written by a newer version of the program"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    const TResultsEntry* e = nullptr;
    for (const TResultsEntry& x : entries)
      if (x.FileName.startsWith(QLatin1String(c.File))) e = &x;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(EntryMarkText(*e), QString::fromUtf8(c.Mark));
    EXPECT_EQ(EntryOutcomeText(*e), QString::fromUtf8(c.Outcome));
    // The kept verdict is the Russian one still.
    if (e->Record) {
      EXPECT_EQ(TExamSession::ShownRecordedText(e->Record->Verdict), EntryOutcomeText(*e));
    }
  }

  const std::vector<QStringList> rows = ParseCsv(QString::fromUtf8(ResultsCsv(entries).mid(3)));
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0],
            (QStringList{"Student", "Group", "Date", "Time", "Duration", "Diagram", "Diagram file", "Regions", "Curves",
                         "Curves right", "Phases", "Phases right", "Mark", "Outcome", "Record file"}));
  const QStringList* ivanov = nullptr;
  for (const QStringList& r : rows)
    if (r[0] == QStringLiteral("Иванов Пётр")) ivanov = &r;
  ASSERT_NE(ivanov, nullptr);
  EXPECT_EQ((*ivanov)[2], QStringLiteral("2026-12-22"));
  EXPECT_EQ((*ivanov)[12], QStringLiteral("4.17"));
  EXPECT_EQ((*ivanov)[13],
            QStringLiteral("After revising the material covered, you can move on to more complex diagrams."));
}

}  // namespace
}  // namespace eg::test
