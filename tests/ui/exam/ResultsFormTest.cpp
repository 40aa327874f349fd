// The class summary window over a results folder with several records and a damaged file, the
// results command of the File menu, and the two settings of the records on the settings page.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimeZone>

#include "dialogs/ResultsForm.h"
#include "records/ResultsSettings.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

// Takes exam records from files on disk to the summary window's table, filters, attempt picture
// and CSV export, then checks the menu command and the settings that go with them. WriteRecords
// must run before a TResultsForm is built, because the form reads the folder as it is constructed.
// Dialogs are replaced by callbacks on the form or on the main window, so no test waits for a
// user. Message boxes are collected in boxes, and files go under the fixture's dir.
class ResultsFormTest : public WindowTest {
 protected:
  void WriteRecords(const QString& diagramFile) {
    struct {
      const char* Student;
      const char* Group;
      int Day;
      float Mark;
    } const rows[] = {
        {"Иванов Пётр", "МТ-21", 22, 4.5f}, {"Смирнова Анна", "МТ-22", 23, 2.5f}, {"Петров Иван", "МТ-21", 24, 5.0f}};
    for (const auto& row : rows) {
      TExamRecord r;
      r.Student = QString::fromUtf8(row.Student);
      r.Group = QString::fromUtf8(row.Group);
      // The explicit offset of three hours makes each record a fixed instant, whatever time zone
      // the machine is set to.
      r.Finished = QDateTime(QDate(2026, 12, row.Day), QTime(10, 0), QTimeZone(3 * 3600));
      r.Started = r.Finished.addSecs(-400);
      r.DurationSeconds = 400;
      r.DiagramFile = diagramFile;
      r.DiagramName = QStringLiteral("Test diagram");
      // The hash is taken from the file as it stands, so the diagram must be saved before this
      // helper runs.
      r.DiagramSha256 = FileSha256(diagramFile);
      // One drop is right and the other wrong, so that the attempt's picture has a mark of each
      // colour to look for.
      r.Drops = {TExamRecordDrop{true, 1, {}, TPoint{30000, 50000}, 4, QStringLiteral("L+A"), true},
                 TExamRecordDrop{false, 0, QStringLiteral("B"), TPoint{50000, 80000}, 1, QStringLiteral("A+B"), false}};
      r.Counts = TExamCounts{5, 1, 1, 1, 0};
      r.Mark = row.Mark;
      r.Verdict = TExamSession::Verdict(row.Mark).Text;
      ASSERT_TRUE(WriteExamRecord(ResultsFolder(), r).Ok());
    }
    QFile damaged(QDir(ResultsFolder()).filePath(QStringLiteral("2026-12-25_broken.json")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The text breaks off inside a key, so it is not valid JSON although its beginning looks like
    // a record. The QFile destructor flushes and closes it when the helper returns, before a form
    // reads it.
    damaged.write("{\"format\": \"eutectographics-exam-record\", \"version\": 1, \"stud");
  }
  // Reads the cells in the table's present row order, so the result reflects the last sort and
  // filter. Each row must have an item in the column, since the pointer is not checked.
  static QStringList Column(const QTableWidget* t, int column) {
    QStringList texts;
    for (int row = 0; row < t->rowCount(); ++row) texts << t->item(row, column)->text();
    return texts;
  }
};

TEST_F(ResultsFormTest, ListsSortsFiltersShowsAnAttemptAndExports) {
  const QString diagram = SaveDiagram(BuildEutectic);
  WriteRecords(diagram);
  TResultsForm f(ResultsFolder());
  QTableWidget* t = f.Table();
  // Three records and the damaged file, which gets a row of its own instead of being skipped.
  ASSERT_EQ(t->rowCount(), 4);
  EXPECT_TRUE(Column(t, TResultsForm::rcOutcome).contains(QStringLiteral("не читается: файл повреждён")));

  t->sortItems(TResultsForm::rcMark, Qt::DescendingOrder);
  // Compared as plain text, the Cyrillic words would come before the digits in descending order.
  // Finding them last shows that the column sorts by mark.
  EXPECT_EQ(Column(t, TResultsForm::rcMark), (QStringList{QStringLiteral("5,00"), QStringLiteral("4,50"),
                                                          QStringLiteral("2,50"), QStringLiteral("не читается")}));
  t->sortItems(TResultsForm::rcStudent, Qt::AscendingOrder);
  // The row of the damaged file sorts first here, and mid(1) leaves it out of the comparison.
  EXPECT_EQ(
      Column(t, TResultsForm::rcStudent).mid(1),
      (QStringList{QStringLiteral("Иванов Пётр"), QStringLiteral("Петров Иван"), QStringLiteral("Смирнова Анна")}));

  // The group filter offers the groups of the records.
  ASSERT_EQ(f.GroupBox()->count(), 3);
  // The records of 22 and 24 December belong to this group. The damaged file has no group to
  // match, so its row goes too.
  f.GroupBox()->setCurrentIndex(f.GroupBox()->findText(QStringLiteral("МТ-21")));
  EXPECT_EQ(t->rowCount(), 2);
  // The date narrows the group filter rather than replacing it: of days 22 and 24 only 24 is left.
  f.FromEdit()->setDate(QDate(2026, 12, 23));
  ASSERT_EQ(t->rowCount(), 1);
  EXPECT_EQ(t->item(0, TResultsForm::rcStudent)->text(), QStringLiteral("Петров Иван"));

  // The attempt's drops on its diagram: a right and a wrong mark, and the list of drops.
  t->selectRow(0);
  const QImage shown = f.Picture()->pixmap().toImage();
  int green = 0, red = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      // Thresholds instead of exact colours let blended edge pixels drop out, while the solid
      // strokes of a mark still count.
      if (c.green() > 120 && c.red() < 60 && c.blue() < 60) ++green;
      if (c.red() > 170 && c.green() < 60 && c.blue() < 60) ++red;
    }
  EXPECT_GT(green, 10);
  EXPECT_GT(red, 10);
  EXPECT_TRUE(f.DropsText()->toPlainText().contains(QStringLiteral("1. кривая \"выгнутая\" в области \"L+A\"")));

  // The export writes the rows shown.
  const QString csv = dir.file(QStringLiteral("класс.csv"));
  f.AskCsvFileName = [csv](QWidget*) { return csv; };
  ASSERT_TRUE(f.ExportCsv());
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // Three bytes, the length of a UTF-8 byte order mark, are cut off before decoding.
  const QString text = QString::fromUtf8(written.readAll().mid(3));
  // Two line ends mean a heading and the one row that passed both filters.
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2);
  EXPECT_TRUE(text.contains(QStringLiteral("\"Петров Иван\";\"МТ-21\"")));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ResultsFormTest, AnExportThatCannotBeWrittenIsTold) {
  TResultsForm f(ResultsFolder());
  ASSERT_EQ(boxes.boxes.size(), 1u);  // the folder is not there yet
  // The parent directory does not exist, so the file cannot be created.
  f.AskCsvFileName = [this](QWidget*) { return dir.file(QStringLiteral("missing/x.csv")); };
  EXPECT_FALSE(f.ExportCsv());
  // The count is asserted first because the next line indexes the second box.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].Kind, TBoxKind::Error);
}

TEST_F(ResultsFormTest, TheFileMenuOpensTheSummaryOfTheResultsFolderExceptDuringAnExam) {
  Start(SaveDiagram(BuildEutectic));
  QString shownFolder;
  form->Dialogs().ShowResults = [&shownFolder](QWidget*, const QString& folder) { shownFolder = folder; };
  QAction* item = Find<QAction>("mmExamResults");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Результаты экзаменов…"));
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(shownFolder, ResultsFolder());
  // Sets the state directly, so the item is checked without going through the start of an exam.
  SetAppState(asExamRunning);
  EXPECT_FALSE(item->isEnabled());
}

TEST_F(ResultsFormTest, TheSettingsPageStoresBothSettings) {
  Start(SaveDiagram(BuildEutectic));
  QCheckBox* ask = Find<QCheckBox>("AskStudentNameCheck");
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->text(), QStringLiteral("Запрашивать имя студента"));
  EXPECT_TRUE(ask->isChecked());  // on by default
  EXPECT_EQ(Find<QLineEdit>("ResultsFolderEdit")->text(), QDir::toNativeSeparators(ResultsFolder()));
  // A click goes the way of a user's action, so the stored setting is read back without any
  // separate save step.
  ask->click();
  EXPECT_FALSE(AskStudentNameSetting());

  const QString chosen = dir.file(QStringLiteral("класс 9А"));
  form->Dialogs().AskFolder = [chosen](QWidget*, QString& folder) {
    folder = chosen;
    return true;
  };
  Find<QAbstractButton>("ResultsFolderBtn")->click();
  // The setting keeps the path as the dialog gave it; only the edit shows it with the platform's
  // separators.
  EXPECT_EQ(ResultsFolderSetting(), chosen);
  EXPECT_EQ(Find<QLineEdit>("ResultsFolderEdit")->text(), QDir::toNativeSeparators(chosen));

  // Both are read at the next start.
  form.reset();
  // The old window is destroyed first, so two main windows never exist together and the values can
  // come only from the stored settings.
  form = std::make_unique<TMainForm>();
  EXPECT_FALSE(Find<QCheckBox>("AskStudentNameCheck")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("ResultsFolderEdit")->text(), QDir::toNativeSeparators(chosen));
}

}  // namespace
}  // namespace eg::test
