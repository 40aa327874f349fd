/*
 * Opens the help by context number, by page and by link, and compares what the window shows with
 * the topics stored in the resources. The window is shared: the show calls reuse it,
 * ExistingHelpWindow() returns it, and the fixture hides it after each test. Other tests read the
 * topic files directly, to check quoted messages and links without a window. The last two run real
 * event loops, one inside a modal dialog and one for the application, so their actions are queued
 * before the loop starts and their results are checked after it ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "boxes/BoxesEx.h"
#include "dialogs/HelpWindow.h"
#include "support/ModalDriver.h"

namespace eg {
namespace {

using test::ModalDriver;

// The file is returned as HTML source, not as the text a reader sees. A topic that cannot be
// opened gives an empty string.
QString ReadTopic(const QString& topic) {
  QFile f(QStringLiteral(":/help/") + topic);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

class HelpTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (THelpWindow* w = ExistingHelpWindow()) w->hide();
  }
};

// Every context number the message boxes pass, named here on its own.
const int kContexts[] = {hc::DamagedFile,          hc::CannotSave,
                         hc::DiagramNameMissing,   hc::NewConcentrationLimits,
                         hc::NewTemperatureLimits, hc::LimitsEqual,
                         hc::SubstancesSame,       hc::ElementNameMissing,
                         hc::ElementNameNotUnique, hc::LineEndsConcentration,
                         hc::LineEndsTemperature,  hc::LineEndsSame,
                         hc::PointConcentration,   hc::PointTemperature,
                         hc::SubstanceMissing,     hc::MatterUnderMissing,
                         hc::SaveQuestion,         hc::NotReadyForExam,
                         hc::ExamRunningNoClose,   hc::CannotSaveRecord,
                         hc::DeleteCannotUndo,     hc::InternalError};

// The pages are listed by hand, so a page added to the enumeration is tested once it is added here
// as well.
const HelpPage kPages[] = {HelpPage::Contents,       HelpPage::Index,
                           HelpPage::Teaching,       HelpPage::Exam,
                           HelpPage::Constructor,    HelpPage::Settings,
                           HelpPage::LineDialog,     HelpPage::PointDialog,
                           HelpPage::MarkLineDialog, HelpPage::NewDiagramDialog,
                           HelpPage::RenameDialog,   HelpPage::CopyDialog};

TEST_F(HelpTest, EveryContextNumberOpensItsOwnTopic) {
  // Vectors compare element by element, so the numbers must come in the order of the table above,
  // with none missing, added or repeated.
  EXPECT_EQ(HelpContextNumbers(), std::vector<int>(std::begin(kContexts), std::end(kContexts)));
  for (int context : kContexts) {
    SCOPED_TRACE(context);
    const QString topic = HelpTopicForContext(context);
    // This stops the test before the window is opened, since an unknown topic would make the
    // checks below meaningless.
    ASSERT_TRUE(HelpTopicExists(topic));
    ShowHelpContext(context);
    THelpWindow* w = ExistingHelpWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->CurrentTopic().toStdString(), topic.toStdString());
    EXPECT_FALSE(w->Browser()->documentTitle().isEmpty());
    EXPECT_TRUE(w->windowTitle().contains(w->Browser()->documentTitle()));
    // A title alone could come from a nearly empty page; more than 200 characters of visible text
    // show that the topic has a body.
    EXPECT_GT(w->Browser()->toPlainText().size(), 200);
  }
}

TEST_F(HelpTest, EveryPageHasATopic) {
  for (HelpPage page : kPages) {
    const QString topic = HelpTopicForPage(page);
    SCOPED_TRACE(topic.toStdString());
    ASSERT_TRUE(HelpTopicExists(topic));
    ShowHelpPage(page);
    EXPECT_EQ(ExistingHelpWindow()->CurrentTopic().toStdString(), topic.toStdString());
  }
  // The loop takes its expected names from HelpTopicForPage() itself, so these two shortcuts are
  // checked against file names written out here.
  ShowHelpContents();
  EXPECT_EQ(ExistingHelpWindow()->CurrentTopic().toStdString(), "contents.html");
  ShowHelpIndex();
  EXPECT_EQ(ExistingHelpWindow()->CurrentTopic().toStdString(), "index.html");
}

TEST_F(HelpTest, AContextWithoutATopicOpensTheContents) {
  // None of these numbers opens a topic of its own: zero, a negative number and two positive ones
  // must all end at the contents instead of failing or keeping the previous topic.
  for (int context : {0, -1, 21, 12345}) {
    ShowHelpContext(context);
    EXPECT_EQ(ExistingHelpWindow()->CurrentTopic().toStdString(), "contents.html") << context;
  }
  // Joined to ":/help/" this path leads back to the contents file, which exists. The answer must
  // still be false, so a topic is known by its plain name and not by where a path resolves.
  EXPECT_FALSE(HelpTopicExists(QStringLiteral("../help/contents.html")));
}

// A message topic quotes the message; the quoted texts of a few topics are checked here
// against the texts the program shows.
TEST_F(HelpTest, MessageTopicsQuoteTheirMessages) {
  struct Case {
    int context;
    const char* message;
  };
  const Case cases[] = {
      {hc::DamagedFile, "Файл диаграммы повреждён или другой версии"},
      {hc::CannotSave, "Не удаётся сохранить файл диаграммы"},
      {hc::SaveQuestion, "Открытая сейчас диаграмма не сохранена. Сохранить её?"},
      {hc::NotReadyForExam, "Извините. Диаграмма не готова. Для проверки своих знаний откройте правильную диаграмму."},
      {hc::ExamRunningNoClose, "Идёт экзамен. До окончания экзамена выход из приложения закрыт."},
      {hc::CannotSaveRecord, "Не удаётся сохранить результат экзамена"},
      {hc::DeleteCannotUndo, "Удалить активный элемент? Удаление можно отменить командой «Отменить» (Ctrl+Z)."},
      {hc::MatterUnderMissing, "Вещество под элементом не определено"},
      {hc::InternalError, "INTERNAL ERROR: image not defined."},
  };
  for (const Case& c : cases) {
    // The search runs over the HTML source, so a quoted message has to stand there in one piece: a
    // tag, an entity or a line break inside it would make the case fail.
    EXPECT_TRUE(ReadTopic(HelpTopicForContext(c.context)).contains(QString::fromUtf8(c.message))) << c.context;
  }
}

TEST_F(HelpTest, EveryLinkBetweenTopicsLeadsToATopic) {
  const QStringList topics = HelpTopics();
  ASSERT_FALSE(topics.isEmpty());
  const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  for (const QString& topic : topics) {
    const QString text = ReadTopic(topic);
    ASSERT_FALSE(text.isEmpty()) << topic.toStdString();
    for (auto it = href.globalMatch(text); it.hasNext();) {
      const QString target = it.next().captured(1);
      // The whole href is looked up in the list of topics, so a Russian topic that links with an
      // anchor, or to an outside address, fails here too.
      EXPECT_TRUE(topics.contains(target)) << topic.toStdString() << " links to " << target.toStdString();
    }
  }
}

TEST_F(HelpTest, EveryTopicIsReachableFromTheContents) {
  const QStringList topics = HelpTopics();
  const QString contents = ReadTopic(QStringLiteral("contents.html"));
  for (const QString& topic : topics) {
    // The contents need not link to themselves, and the index is exempt as well. Every other topic
    // must be linked directly from the contents; a link through a second topic does not count.
    if (topic == QLatin1String("contents.html") || topic == QLatin1String("index.html")) continue;
    EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1\"").arg(topic))) << topic.toStdString();
  }
}

TEST_F(HelpTest, BackAndForwardWalkTheTopicsShown) {
  ShowHelpContents();
  THelpWindow* w = ExistingHelpWindow();
  w->Browser()->clearHistory();
  ShowHelpPage(HelpPage::Teaching);
  // The browser is moved directly here, not through a show call, and CurrentTopic() must follow
  // it. The history is then contents, teaching, exam, so one step back gives teaching and one
  // forward gives exam.
  w->Browser()->setSource(QUrl(QStringLiteral("exam.html")));
  EXPECT_EQ(w->CurrentTopic().toStdString(), "exam.html");
  w->Browser()->backward();
  EXPECT_EQ(w->CurrentTopic().toStdString(), "teaching.html");
  w->Browser()->forward();
  EXPECT_EQ(w->CurrentTopic().toStdString(), "exam.html");
}

TEST_F(HelpTest, OpenedFromAModalDialogTheHelpIsUsableAtOnce) {
  QDialog dialog;
  bool helpModal = false;
  bool helpVisible = false;
  ModalDriver driver;
  // The steps are queued before exec(), which does not return until the dialog is closed. Each
  // step names the class of window it waits for: the dialog, the help opened over it, then the
  // dialog again.
  driver.Then([](QWidget*) { ShowHelpPage(HelpPage::LineDialog); }, "QDialog");
  driver.Then(
      [&](QWidget* help) {
        helpVisible = help->isVisible();
        // A modal dialog blocks input to the other windows, so the help has to be modal itself to
        // be usable above it. The value is stored here and checked after exec() has returned.
        helpModal = help->windowModality() == Qt::ApplicationModal;
        // Closing the help makes the dialog the active modal window again, which the third step
        // needs in order to reject it.
        help->close();
      },
      "eg::THelpWindow");
  driver.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); }, "QDialog");
  dialog.exec();
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(helpVisible);
  EXPECT_TRUE(helpModal);

  // From the main window it is an ordinary window beside it again.
  ShowHelpContents();
  EXPECT_EQ(ExistingHelpWindow()->windowModality(), Qt::NonModal);
  EXPECT_TRUE(ExistingHelpWindow()->isVisible());
}

TEST_F(HelpTest, HelpLeftOpenDoesNotKeepTheProgramRunningAfterTheMainWindowCloses) {
  // Windows left visible by other tests would count as open windows and keep the application from
  // quitting, so they are hidden first.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QWidget mainWindow;
  mainWindow.show();
  ShowHelpContents();
  ASSERT_TRUE(ExistingHelpWindow()->isVisible());
  // The setting belongs to the whole application, so its old value is kept and put back after the
  // loop.
  const bool quitOnClose = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(true);
  // A zero timer fires once the event loop runs. Closing the window before exec() would be too
  // early, as there would be no loop to end yet.
  QTimer::singleShot(0, &mainWindow, [&] { mainWindow.close(); });
  // Watchdog: a loop that goes on past the close fails instead of hanging.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // The exit code tells the two endings apart: 0 when the close of the main window ends the loop,
  // 1 when the watchdog has to do it after five seconds.
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(5000);
  const int result = QCoreApplication::exec();
  QApplication::setQuitOnLastWindowClosed(quitOnClose);
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace eg
