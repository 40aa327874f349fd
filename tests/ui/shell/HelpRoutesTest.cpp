// The main window's ways into the help: the help button, the "Справка" items and their
// keys open the topic of the page shown, "Поиск" the index, and the teaching and exam pages'
// own buttons the topic of their page. The shared help window tells the topic it shows.

#include <QAbstractButton>
#include <QAction>
#include <QTest>

#include "dialogs/HelpWindow.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

enum class TRoute {
  HelpButton,   // the button of the right-hand column
  HelpItem,     // "Справка" - "Справка"
  F1,           // its key
  FindItem,     // "Справка" - "Поиск"
  CtrlF1,       // its key
  TeachButton,  // the teaching page's "справка"
  ExamButton,   // the exam page's "справка"
};

struct THelpCase {
  const char* Name;
  TRoute Route;
  TAppState State;
  const char* Topic;
};

// A topic none of the routes opens, shown before every case so a route that opens nothing
// cannot pass on what an earlier case left.
const HelpPage kUnrelatedPage = HelpPage::CopyDialog;

class HelpRoutesTest : public WindowTest, public ::testing::WithParamInterface<THelpCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowHelpPage(kUnrelatedPage);
    HelpWindow()->hide();
    Start(SaveDiagram(BuildEutectic));
    ASSERT_EQ(GetAppState(), asTeaching);
  }
  void TearDown() override {
    if (THelpWindow* w = ExistingHelpWindow()) w->hide();
    WindowTest::TearDown();
  }

  // A key goes through the shortcut map, which serves the active window only.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), key, modifiers);
  }

  void Take(TRoute route) {
    switch (route) {
      case TRoute::HelpButton:
        Find<QAbstractButton>("HelpBtn")->click();
        break;
      case TRoute::HelpItem:
        Find<QAction>("mmHelp")->trigger();
        break;
      case TRoute::F1:
        Key(Qt::Key_F1, Qt::NoModifier);
        break;
      case TRoute::FindItem:
        Find<QAction>("mmFindHelp")->trigger();
        break;
      case TRoute::CtrlF1:
        Key(Qt::Key_F1, Qt::ControlModifier);
        break;
      case TRoute::TeachButton:
        Find<QAbstractButton>("TeachHelpBtn")->click();
        break;
      case TRoute::ExamButton:
        Find<QAbstractButton>("ExamHelpBtn")->click();
        break;
    }
  }
};

TEST_P(HelpRoutesTest, OpensTheTopicOfTheRoute) {
  const THelpCase& c = GetParam();
  if (c.State == asExamRunning) SetAppState(asExam);
  SetAppState(c.State);
  ASSERT_EQ(GetAppState(), c.State);
  ASSERT_EQ(HelpWindow()->CurrentTopic(), HelpTopicForPage(kUnrelatedPage));

  Take(c.Route);

  THelpWindow* help = ExistingHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->CurrentTopic(), QString::fromLatin1(c.Topic));
  // Asked for from the main window, the help is an ordinary window beside it.
  EXPECT_EQ(help->windowModality(), Qt::NonModal);
  EXPECT_EQ(GetAppState(), c.State);
}

INSTANTIATE_TEST_SUITE_P(, HelpRoutesTest,
                         ::testing::Values(
                             // The help of the page shown, by the button, the menu item and its key.
                             THelpCase{"ButtonOnTeaching", TRoute::HelpButton, asTeaching, "teaching.html"},
                             THelpCase{"ButtonOnExam", TRoute::HelpButton, asExam, "exam.html"},
                             THelpCase{"ButtonDuringTheExam", TRoute::HelpButton, asExamRunning, "exam.html"},
                             THelpCase{"ButtonOnConstructor", TRoute::HelpButton, asConstructor, "constructor.html"},
                             THelpCase{"ButtonInTestMode", TRoute::HelpButton, asTest, "constructor.html"},
                             THelpCase{"ButtonOnSettings", TRoute::HelpButton, asSettings, "settings.html"},
                             THelpCase{"ItemOnTeaching", TRoute::HelpItem, asTeaching, "teaching.html"},
                             THelpCase{"ItemOnExam", TRoute::HelpItem, asExam, "exam.html"},
                             THelpCase{"ItemOnConstructor", TRoute::HelpItem, asConstructor, "constructor.html"},
                             THelpCase{"ItemOnSettings", TRoute::HelpItem, asSettings, "settings.html"},
                             THelpCase{"F1OnTeaching", TRoute::F1, asTeaching, "teaching.html"},
                             THelpCase{"F1OnExam", TRoute::F1, asExam, "exam.html"},
                             THelpCase{"F1DuringTheExam", TRoute::F1, asExamRunning, "exam.html"},
                             THelpCase{"F1OnConstructor", TRoute::F1, asConstructor, "constructor.html"},
                             THelpCase{"F1OnSettings", TRoute::F1, asSettings, "settings.html"},
                             // The index, whatever the page.
                             THelpCase{"FindItemOnTeaching", TRoute::FindItem, asTeaching, "index.html"},
                             THelpCase{"FindItemOnConstructor", TRoute::FindItem, asConstructor, "index.html"},
                             THelpCase{"CtrlF1OnExam", TRoute::CtrlF1, asExam, "index.html"},
                             THelpCase{"CtrlF1OnSettings", TRoute::CtrlF1, asSettings, "index.html"},
                             // The pages' own buttons.
                             THelpCase{"TeachPageButton", TRoute::TeachButton, asTeaching, "teaching.html"},
                             THelpCase{"ExamPageButton", TRoute::ExamButton, asExam, "exam.html"},
                             THelpCase{"ExamPageButtonDuringTheExam", TRoute::ExamButton, asExamRunning, "exam.html"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace eg::test
