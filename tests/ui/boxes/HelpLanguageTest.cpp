// The help in both languages: the English twins of the topics, the window showing the one of
// the interface's language, and a change of language while the window is open.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

#include "boxes/BoxesEx.h"
#include "dialogs/HelpWindow.h"
#include "support/LanguageScope.h"

namespace eg {
namespace {

const QString kEnglishRoot = QStringLiteral(":/help/en/");

// An unopened file gives the same empty string as an empty one, so tests that need the content
// check for emptiness themselves. The bytes are decoded as UTF-8.
QString ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// A failed match captures nothing, so a page without a title element gives an empty string rather
// than an error.
QString TitleOf(const QString& html) {
  const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
  return title.match(html).captured(1);
}

QStringList EnglishTopics() {
  HelpTopics();  // registers the resources
  // Sorting by name gives a fixed order, which the comparison with the Russian list relies on. A
  // directory that does not exist lists as empty, and the tests assert against that before they
  // loop.
  return QDir(kEnglishRoot).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Qt posts the change of language to the windows; a test delivers it before looking.
void DeliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

// The help window outlasts the call that shows it and is found again through ExistingHelpWindow(),
// so it is hidden after each test to keep it from staying on screen in the next one.
class HelpLanguageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (THelpWindow* w = ExistingHelpWindow()) w->hide();
  }
};

TEST_F(HelpLanguageTest, EveryTopicHasAnEnglishTwinAndNoTwinIsAlone) {
  const QStringList russian = HelpTopics();
  const QStringList english = EnglishTopics();
  ASSERT_FALSE(russian.isEmpty());
  // Joining the names compares both lists whole: a twin missing, a twin too many or a different
  // order each changes the string, and a failure prints both lists in readable form.
  EXPECT_EQ(english.join(QLatin1Char(' ')).toStdString(), russian.join(QLatin1Char(' ')).toStdString());
  for (const QString& topic : english) {
    const QString text = ReadFile(kEnglishRoot + topic);
    EXPECT_FALSE(TitleOf(text).isEmpty()) << topic.toStdString();
  }
}

// Nothing Russian is left in an English topic but the name of the Russian interface language,
// which the settings show as it is.
TEST_F(HelpLanguageTest, EnglishTopicsHaveNoRussianLeft) {
  const QStringList topics = EnglishTopics();
  ASSERT_FALSE(topics.isEmpty());
  for (const QString& topic : topics) {
    QString text = ReadFile(kEnglishRoot + topic);
    ASSERT_FALSE(text.isEmpty()) << topic.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("<html lang=\"en\">"))) << topic.toStdString();
    // The name is removed together with its quotes, before the search for Cyrillic. The same word
    // without quotes would therefore still be reported.
    text.remove(QStringLiteral("\"Русский\""));
    EXPECT_FALSE(HasCyrillic(text)) << topic.toStdString();
    EXPECT_NE(TitleOf(text), TitleOf(ReadFile(QStringLiteral(":/help/") + topic))) << topic.toStdString();
  }
}

TEST_F(HelpLanguageTest, EveryLinkOfAnEnglishTopicLeadsToAnEnglishTopicAndAnchor) {
  const QStringList topics = EnglishTopics();
  ASSERT_FALSE(topics.isEmpty());
  const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  for (const QString& topic : topics) {
    const QString text = ReadFile(kEnglishRoot + topic);
    for (auto it = href.globalMatch(text); it.hasNext();) {
      const QString link = it.next().captured(1);
      // "teaching.html#lever" splits into the file "teaching.html" and the anchor "lever".
      // "#lever" leaves the file empty and means the topic itself, and "exam.html" has no anchor,
      // so the check ends with the file.
      const QString file = link.section(QLatin1Char('#'), 0, 0);
      const QString anchor = link.section(QLatin1Char('#'), 1);
      const QString target = file.isEmpty() ? topic : file;
      SCOPED_TRACE(topic.toStdString() + " links to " + link.toStdString());
      // A link to anything outside the English list, a web address included, ends the test here,
      // because the anchor check below needs a topic it can read.
      ASSERT_TRUE(topics.contains(target));
      if (anchor.isEmpty()) continue;
      const QString targetText = ReadFile(kEnglishRoot + target);
      // Either attribute can mark the place an anchor leads to, so one of the two is enough.
      EXPECT_TRUE(targetText.contains(QStringLiteral("id=\"%1\"").arg(anchor)) ||
                  targetText.contains(QStringLiteral("name=\"%1\"").arg(anchor)));
    }
  }
}

// A twin links to the same topics as the Russian topic, as often (the index is sorted in
// its own language, so the order is not compared).
TEST_F(HelpLanguageTest, EveryEnglishTopicLinksWhereItsRussianTwinDoes) {
  const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  const auto links = [&](const QString& path) {
    QStringList found;
    for (auto it = href.globalMatch(ReadFile(path)); it.hasNext();) found << it.next().captured(1);
    // Sorting removes the order but keeps duplicates: a topic linked twice in one language and
    // once in the other still gives two different strings.
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
  };
  for (const QString& topic : HelpTopics()) {
    EXPECT_EQ(links(kEnglishRoot + topic), links(QStringLiteral(":/help/") + topic)) << topic.toStdString();
  }
}

TEST_F(HelpLanguageTest, TheWindowShowsTheTopicOfTheInterfaceLanguage) {
  // A case names its topic either by context number or by page. When the context is not 0 the page
  // is ignored, and Contents merely fills the field.
  struct Case {
    const char* name;
    int context;  // 0: a page's topic
    HelpPage page;
  };
  const Case cases[] = {
      {"DamagedFile", hc::DamagedFile, HelpPage::Contents},
      {"SaveQuestion", hc::SaveQuestion, HelpPage::Contents},
      {"DeleteCannotUndo", hc::DeleteCannotUndo, HelpPage::Contents},
      {"Contents", 0, HelpPage::Contents},
      {"Index", 0, HelpPage::Index},
      {"Teaching", 0, HelpPage::Teaching},
      {"Exam", 0, HelpPage::Exam},
      {"Constructor", 0, HelpPage::Constructor},
      {"Settings", 0, HelpPage::Settings},
      {"LineDialog", 0, HelpPage::LineDialog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The topic name is worked out once and expected again under English below: the name is the
    // same in both languages, and the directory it is read from tells them apart.
    const QString topic = c.context != 0 ? HelpTopicForContext(c.context) : HelpTopicForPage(c.page);
    const auto show = [&] {
      if (c.context != 0) {
        ShowHelpContext(c.context);
      } else {
        ShowHelpPage(c.page);
      }
      return ExistingHelpWindow();
    };
    THelpWindow* w = show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(HelpTopicFile(topic), QStringLiteral(":/help/") + topic);
    EXPECT_EQ(w->Browser()->documentTitle(), TitleOf(ReadFile(QStringLiteral(":/help/") + topic)));
    {
      // The block bounds the English part. The next round expects the Russian path and title
      // again, so the scope has to end before it starts.
      TLanguageScope english(ELanguage::English);
      DeliverLanguageChange();
      w = show();
      EXPECT_EQ(w->CurrentTopic(), topic);
      EXPECT_EQ(HelpTopicFile(topic), kEnglishRoot + topic);
      EXPECT_EQ(w->Browser()->documentTitle(), TitleOf(ReadFile(kEnglishRoot + topic)));
      EXPECT_TRUE(w->windowTitle().contains(w->Browser()->documentTitle()));
    }
    // The change back is delivered too, so that the window has followed it before the next case
    // reads its title.
    DeliverLanguageChange();
  }
}

TEST_F(HelpLanguageTest, AnEnglishTopicMissingFallsBackToTheRussianOne) {
  TLanguageScope english(ELanguage::English);
  EXPECT_EQ(HelpTopicFile(QStringLiteral("no_such_topic.html")), QStringLiteral(":/help/no_such_topic.html"));
  // Joined to the English root, this name would resolve to ":/help/teaching.html", a file that
  // exists. The Russian root is expected all the same, so finding a file at the joined path is not
  // enough to count as an English topic.
  EXPECT_EQ(HelpTopicFile(QStringLiteral("../teaching.html")), QStringLiteral(":/help/../teaching.html"));
}

// A change of language while the window is open shows the same topic and anchor again in the
// new language, and back and forward still walk the same topics.
TEST_F(HelpLanguageTest, SwitchingTheLanguageReloadsTheShownTopic) {
  ShowHelpContents();
  THelpWindow* w = ExistingHelpWindow();
  // With the history cleared, the steps below are known exactly: contents, exam, then teaching
  // with its anchor.
  w->Browser()->clearHistory();
  ShowHelpPage(HelpPage::Exam);
  // Emitting the signal stands in for a mouse click, so the page moves through whatever is
  // connected to it.
  emit w->Browser()->anchorClicked(QUrl(QStringLiteral("teaching.html#lever")));
  const QUrl shown = w->Browser()->source();
  ASSERT_EQ(w->CurrentTopic().toStdString(), "teaching.html");
  ASSERT_EQ(w->Browser()->documentTitle().toStdString(), "Обучение");

  {
    TLanguageScope english(ELanguage::English);
    DeliverLanguageChange();
    // The address carries no language and keeps its anchor, so it has to stay equal while the
    // title and text change.
    EXPECT_EQ(w->Browser()->source().toString().toStdString(), shown.toString().toStdString());
    EXPECT_EQ(w->Browser()->documentTitle().toStdString(), "Teaching");
    EXPECT_TRUE(w->Browser()->toPlainText().contains(QLatin1String("lever rule")));
    EXPECT_TRUE(w->windowTitle().contains(QLatin1String("Teaching")));
    EXPECT_TRUE(w->isVisible());

    // Going back must reach the exam at once. Had the reload added a history entry of its own,
    // this step would land on the teaching topic again.
    w->Browser()->backward();
    EXPECT_EQ(w->CurrentTopic().toStdString(), "exam.html");
    EXPECT_EQ(w->Browser()->documentTitle().toStdString(), "Exam");
    w->Browser()->forward();
    EXPECT_EQ(w->Browser()->source().toString().toStdString(), shown.toString().toStdString());
    EXPECT_FALSE(w->Browser()->isForwardAvailable());
  }
  DeliverLanguageChange();
  EXPECT_EQ(w->Browser()->source().toString().toStdString(), shown.toString().toStdString());
  EXPECT_EQ(w->Browser()->documentTitle().toStdString(), "Обучение");
  EXPECT_TRUE(HasCyrillic(w->Browser()->toPlainText()));
}

// A link followed inside the English help stays in English.
TEST_F(HelpLanguageTest, LinksFollowedInEnglishStayInEnglish) {
  // No change event is delivered in this test, so the pages have to be looked up in the language
  // set at the moment they are shown.
  TLanguageScope english(ELanguage::English);
  ShowHelpContents();
  THelpWindow* w = ExistingHelpWindow();
  emit w->Browser()->anchorClicked(QUrl(QStringLiteral("settings.html")));
  EXPECT_EQ(w->CurrentTopic().toStdString(), "settings.html");
  EXPECT_EQ(w->Browser()->documentTitle().toStdString(), "Settings");
  EXPECT_TRUE(w->Browser()->toPlainText().contains(QLatin1String("Interface language")));
}

}  // namespace
}  // namespace eg
