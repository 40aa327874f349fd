/*
 * Checks a modal message box, first its button layout, then the six functions that show it, its
 * help and its window behaviour. A box function returns only when its box is closed, so each test
 * queues steps on a ModalDriver before the call; the steps run while the box is open, copy what
 * they see into locals and close it, and the checks follow. The functions share one installed
 * form, which keeps its help context from call to call, so the order of calls matters in the help
 * tests. The layout tests build forms of their own and call them directly, without a modal loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <vector>

#include "boxes/BoxesEx.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/HelpWindow.h"
#include "support/ModalDriver.h"

namespace eg {
namespace {

using test::ModalDriver;
using test::PressKey;

// Hides the help window and leaves it alive, so a topic opened by one test is not still on view in
// the next. The pointer is null when there is no help window yet.
void HideHelp() {
  if (THelpWindow* w = ExistingHelpWindow()) w->hide();
}

class BoxExFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = InstallBoxExForm();
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use form without
    // a null check.
    ASSERT_NE(form, nullptr);
    HideHelp();
  }
  void TearDown() override {
    // Boxes go first, then the help opened from them, so a test that stopped halfway leaves no
    // window open for the next one.
    test::CloseModalWindows();
    HideHelp();
  }
  // The shared form the box functions show. The fixture only borrows it and does not delete it.
  TBoxExForm* form = nullptr;
};

// ---- Placing the buttons -------------------------------------------------------------------

struct ArrangeCase {
  const char* name;
  bool no, cancel, help;
  // One decimal digit for each shown button: Yes 1, No 10, Cancel 100, Help 1000. Yes, No and Help
  // together give 1 + 10 + 1000 = 1011.
  int code;
  // Expected lefts of Yes, No, Cancel, Help; -1 where the button is hidden.
  int yes, noLeft, cancelLeft, helpLeft;
};

class ArrangeButtonsTest : public ::testing::TestWithParam<ArrangeCase> {};

TEST_P(ArrangeButtonsTest, PlacesTheShownButtonsAroundTheMiddle) {
  const ArrangeCase& c = GetParam();
  // A form of its own, so every case starts from the design places and not from what an earlier
  // box left. It is not shown, so isVisible() would be false for its buttons; ButtonCode has to go
  // by each button's own hidden state.
  TBoxExForm f;
  f.NoBtn()->setVisible(c.no);
  f.CancelBtn()->setVisible(c.cancel);
  f.HelpBtn()->setVisible(c.help);
  ASSERT_EQ(f.ButtonCode(), c.code);
  f.ArrangeButtons();
  // Two buttons sit evenly about the middle: Yes covers 97 to 172, No starts at 182, which leaves
  // a gap of 10 around 177. Yes alone starts at 177 - 37 = 140.
  EXPECT_EQ(f.YesBtn()->x(), c.yes);
  if (c.noLeft >= 0) {
    EXPECT_EQ(f.NoBtn()->x(), c.noLeft);
  }
  if (c.cancelLeft >= 0) {
    EXPECT_EQ(f.CancelBtn()->x(), c.cancelLeft);
  }
  if (c.helpLeft >= 0) {
    EXPECT_EQ(f.HelpBtn()->x(), c.helpLeft);
  }
  // focusWidget() gives the child that would get the focus, so this holds without the window being
  // active.
  EXPECT_EQ(f.focusWidget(), f.YesBtn());
}

// Client width 354: middle 177, buttons 75 wide.
INSTANTIATE_TEST_SUITE_P(Codes, ArrangeButtonsTest,
                         ::testing::Values(ArrangeCase{"YesAlone", false, false, false, 1, 140, -1, -1, -1},
                                           ArrangeCase{"YesNo", true, false, false, 11, 97, 182, -1, -1},
                                           ArrangeCase{"YesHelp", false, false, true, 1001, 97, -1, -1, 182},
                                           ArrangeCase{"YesNoCancel", true, true, false, 111, 55, 140, 224, -1},
                                           ArrangeCase{"YesNoHelp", true, false, true, 1011, 55, 140, -1, 224},
                                           ArrangeCase{"AllFour", true, true, true, 1111, 8, 96, 184, 272}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four buttons need a tighter start than three. The second call has to move Yes, No and Cancel
// back from 55, 140 and 224, and not just place Help, or the row would keep the three-button
// places.
TEST(ArrangeButtons, AllFourBringBackTheDesignPlacesAfterAThreeButtonLayout) {
  TBoxExForm f;
  f.NoBtn()->show();
  f.CancelBtn()->show();
  f.HelpBtn()->hide();
  f.ArrangeButtons();
  ASSERT_EQ(f.YesBtn()->x(), 55);
  f.HelpBtn()->show();
  f.ArrangeButtons();
  EXPECT_EQ(f.YesBtn()->x(), 8);
  EXPECT_EQ(f.NoBtn()->x(), 96);
  EXPECT_EQ(f.CancelBtn()->x(), 184);
  EXPECT_EQ(f.HelpBtn()->x(), 272);
}

// Yes, Cancel and Help without No make 1101, for which there is no layout. Yes therefore keeps the
// 97 of the two-button layout before it, while Cancel and Help still stand at their design places,
// 184 and 272.
TEST(ArrangeButtons, AnUnlistedCombinationLeavesTheButtonsWhereTheyAre) {
  TBoxExForm f;
  f.NoBtn()->show();
  f.CancelBtn()->hide();
  f.HelpBtn()->hide();
  f.ArrangeButtons();  // 11: Yes 97, No 182
  f.NoBtn()->hide();
  f.CancelBtn()->show();
  f.HelpBtn()->show();
  ASSERT_EQ(f.ButtonCode(), 1101);
  f.ArrangeButtons();
  EXPECT_EQ(f.YesBtn()->x(), 97);
  EXPECT_EQ(f.CancelBtn()->x(), 184);
  EXPECT_EQ(f.HelpBtn()->x(), 272);
}

// ---- The six functions ---------------------------------------------------------------------

struct Shown {
  // A copy of the box's state, taken while it is open, since the same form is reused by the next
  // box. Only focus is a pointer; it is compared, not followed.
  QString caption, text;
  int code = 0;
  QColor textColor, background;
  int yesLeft = 0;
  bool onTop = false, tool = false;
  QSize client;
  QWidget* focus = nullptr;
};

Shown Capture(QWidget* w) {
  auto* f = qobject_cast<TBoxExForm*>(w);
  Shown s;
  // For a window of another class the defaults come back, with code 0 and no focus, so the
  // caller's checks fail instead of a null pointer being followed.
  if (!f) return s;
  s.caption = f->windowTitle();
  s.text = f->Text();
  s.code = f->ButtonCode();
  s.textColor = f->TextColor();
  s.background = f->BackgroundColor();
  s.yesLeft = f->YesBtn()->x();
  s.onTop = f->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  // The window type is compared under the mask because the type values share bits:
  // testFlag(Qt::Tool) would also hold for a splash screen.
  s.tool = (f->windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
  s.client = f->size();
  s.focus = f->focusWidget();
  return s;
}

struct FunctionCase {
  const char* name;
  std::function<int()> call;  // the function's result as an int (-1: returns nothing)
  const char* caption;
  int code;
  bool errorColours;
  // What Esc gives: -1 for the functions without a result, 0 (false) for the two yes/no questions,
  // 2 for YesNoCancelBox.
  int escResult;
};

// The parameter comes through WithParamInterface because BoxExFormTest is already a testing::Test.
class BoxFunctionTest : public BoxExFormTest, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(BoxFunctionTest, ShowsItsCaptionButtonsAndColoursAndAnswersEsc) {
  const FunctionCase& c = GetParam();
  // An error box first: the colours it sets must not survive into the next box.
  {
    ModalDriver driver;
    driver.Then([](QWidget* w) { PressKey(w, Qt::Key_Escape); });
    ErrorBox(QStringLiteral("сначала ошибка"), 1);
    ASSERT_TRUE(driver.Done());
  }
  Shown shown;
  ModalDriver driver;
  driver.Then([&](QWidget* w) {
    shown = Capture(w);
    PressKey(w, Qt::Key_Escape);
  });
  const int result = c.call();
  ASSERT_TRUE(driver.Done());
  EXPECT_EQ(shown.caption, QString::fromUtf8(c.caption));
  EXPECT_EQ(shown.text, QStringLiteral("Проверка текста"));
  EXPECT_EQ(shown.code, c.code);
  EXPECT_EQ(result, c.escResult);
  const QPalette app = QApplication::palette();
  // Boxes other than ErrorBox must be back on the application's palette although a red and white
  // one has just been shown.
  EXPECT_EQ(shown.textColor, c.errorColours ? QColor(Qt::red) : app.color(QPalette::WindowText));
  EXPECT_EQ(shown.background, c.errorColours ? QColor(Qt::white) : app.color(QPalette::Button));
  EXPECT_TRUE(shown.onTop);
  EXPECT_TRUE(shown.tool);
  EXPECT_EQ(shown.client, QSize(354, 103));
  EXPECT_EQ(shown.focus, form->YesBtn());
}

// Has to equal the literal that the test above compares with, as this constant is declared after
// it.
const QString kText = QStringLiteral("Проверка текста");

INSTANTIATE_TEST_SUITE_P(Functions, BoxFunctionTest,
                         ::testing::Values(FunctionCase{"WarningBox",
                                                        [] {
                                                          WarningBox(kText);
                                                          return -1;
                                                        },
                                                        "Внимание!", 1, false, -1},
                                           FunctionCase{"WarningHelpBox",
                                                        [] {
                                                          WarningHelpBox(kText, 5);
                                                          return -1;
                                                        },
                                                        "Внимание!", 1001, false, -1},
                                           FunctionCase{"ErrorBox",
                                                        [] {
                                                          ErrorBox(kText, 5);
                                                          return -1;
                                                        },
                                                        "Ошибка!", 1001, true, -1},
                                           FunctionCase{"YesNoBox", [] { return int(YesNoBox(kText)); },
                                                        "Выберите:", 11, false, 0},
                                           FunctionCase{"YesNoHelpBox", [] { return int(YesNoHelpBox(kText, 5)); },
                                                        "Выберите:", 1011, false, 0},
                                           FunctionCase{"YesNoCancelBox", [] { return YesNoCancelBox(kText, 5); },
                                                        "Выберите:", 1111, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxExFormTest, TheButtonsGiveTheirModalResults) {
  struct Case {
    std::function<QPushButton*(TBoxExForm*)> button;
    int expected;
  };
  // Member function pointers fit the std::function because it calls them with the form pointer as
  // the object.
  const std::vector<Case> cases = {
      {&TBoxExForm::YesBtn, mrYes}, {&TBoxExForm::NoBtn, mrNo}, {&TBoxExForm::CancelBtn, mrCancel}};
  for (const Case& c : cases) {
    ModalDriver driver;
    driver.Then([&](QWidget* w) { c.button(qobject_cast<TBoxExForm*>(w))->click(); });
    EXPECT_EQ(YesNoCancelBox(kText, 17), c.expected);
    EXPECT_TRUE(driver.Done());
  }
}

TEST_F(BoxExFormTest, EnterPressesTheFocusedButtonStartingWithYes) {
  ModalDriver yes;
  yes.Then([](QWidget* w) { PressKey(w, Qt::Key_Return); });
  EXPECT_TRUE(YesNoBox(kText));
  ASSERT_TRUE(yes.Done());

  // Focus moved to "Нет" by the user; the next showing starts on "Да" again.
  ModalDriver no;
  // The keypad's Enter is a key of its own in Qt, Key_Enter with the keypad modifier, so both
  // Enter keys are covered. Here it must press No, which has the focus, and so give false.
  no.Then([](QWidget* w) {
    qobject_cast<TBoxExForm*>(w)->NoBtn()->setFocus();
    PressKey(w, Qt::Key_Enter, Qt::KeypadModifier);
  });
  EXPECT_FALSE(YesNoBox(kText));
  ASSERT_TRUE(no.Done());

  ModalDriver again;
  again.Then([](QWidget* w) { PressKey(w, Qt::Key_Return); });
  EXPECT_TRUE(YesNoBox(kText));
  EXPECT_TRUE(again.Done());
}

TEST_F(BoxExFormTest, TheCloseBoxCountsAsCancel) {
  ModalDriver driver;
  driver.Then([](QWidget* w) { w->close(); });
  EXPECT_EQ(YesNoCancelBox(kText, 17), mrCancel);
  EXPECT_TRUE(driver.Done());
}

// ---- Help ---------------------------------------------------------------------------------

// Shows a box, presses F1 (or the help button) in it, records the topic the help window
// shows, closes the help window and then the box with Esc.
std::string TopicOpenedFrom(const std::function<void()>& showBox, bool viaButton = false) {
  QString topic;
  bool boxStillOpen = false;
  // The three steps follow the windows as they come up: the box, the help over it, the box again.
  // The locals they write to outlive them, since all steps run inside showBox().
  ModalDriver driver;
  driver.Then([viaButton](QWidget* w) {
    if (viaButton)
      qobject_cast<TBoxExForm*>(w)->HelpBtn()->click();
    else
      PressKey(w, Qt::Key_F1);
  });
  // The class name, with its namespace, ties this step to the help window, so it does not act on
  // the box that is still open beneath.
  driver.Then(
      [&](QWidget* help) {
        topic = qobject_cast<THelpWindow*>(help)->CurrentTopic();
        boxStillOpen = BoxExForm()->isVisible();
        help->close();
      },
      "eg::THelpWindow");
  driver.Then([](QWidget* w) { PressKey(w, Qt::Key_Escape); }, "eg::TBoxExForm");
  showBox();
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(boxStillOpen) << "the box must stay open while its help is read";
  return topic.toStdString();
}

// The calls build on one another and cannot be reordered: a box without a context shows the topic
// left by the one before. The topics run 10, 10, 10, 100, 100, 17, 19.
TEST_F(BoxExFormTest, F1OpensTheTopicOfTheStoredContextEvenWithoutAHelpButton) {
  EXPECT_EQ(TopicOpenedFrom([] { ErrorBox(kText, hc::LineEndsConcentration); }), "context_10.html");
  // WarningBox and YesNoBox take no context: they keep the one of the previous call.
  EXPECT_EQ(TopicOpenedFrom([] { WarningBox(kText); }), "context_10.html");
  EXPECT_EQ(TopicOpenedFrom([] { YesNoBox(kText); }), "context_10.html");
  EXPECT_EQ(TopicOpenedFrom([] { YesNoHelpBox(kText, hc::DeleteCannotUndo); }), "context_100.html");
  EXPECT_EQ(TopicOpenedFrom([] { WarningBox(kText); }), "context_100.html");
  EXPECT_EQ(TopicOpenedFrom([] { YesNoCancelBox(kText, hc::SaveQuestion); }, true), "context_17.html");
  EXPECT_EQ(TopicOpenedFrom([] { WarningHelpBox(kText, hc::ExamRunningNoClose); }, true), "context_19.html");
  // The context stays in the form after its box has closed, which is what lets the next box
  // without one reuse it.
  EXPECT_EQ(form->HelpContext(), hc::ExamRunningNoClose);
}

TEST(BoxExFormHelp, AFreshWindowHasContextZeroAndF1ShowsTheContents) {
  TBoxExForm f;
  EXPECT_EQ(f.HelpContext(), 0);
  // Called directly, with the form not shown, so no driver is needed. Context 0 leads to the
  // contents page instead of a numbered topic.
  f.HelpBtnClick();
  ASSERT_NE(ExistingHelpWindow(), nullptr);
  EXPECT_EQ(ExistingHelpWindow()->CurrentTopic().toStdString(), "contents.html");
  // This test has no fixture to clean up after it, so it hides the help itself.
  HideHelp();
}

// ---- Window behaviour ----------------------------------------------------------------------

TEST_F(BoxExFormTest, TheNextBoxOpensCentredEvenIfTheUserMovedTheLastOne) {
  QPoint next;
  ModalDriver driver;
  // One driver serves two boxes: the first step runs in WarningBox, the second in YesNoBox. Left
  // at 3, 5, a box of 354 x 103 would have its middle at 180, 56.
  driver.Then([](QWidget* w) {
    w->move(3, 5);
    PressKey(w, Qt::Key_Escape);
  });
  driver.Then([&](QWidget* w) {
    next = w->pos() + QPoint(w->width() / 2, w->height() / 2);
    PressKey(w, Qt::Key_Escape);
  });
  WarningBox(kText);
  YesNoBox(kText);
  ASSERT_TRUE(driver.Done());
  const QPoint centre = form->screen()->availableGeometry().center();
  // One pixel of play, because halving the box's size and taking the screen's centre both round to
  // whole pixels.
  EXPECT_LE(std::abs(next.x() - centre.x()), 1);
  EXPECT_LE(std::abs(next.y() - centre.y()), 1);
}

TEST_F(BoxExFormTest, ALongTextMakesTheWindowTallerInsteadOfBeingCutOff) {
  const QString longText = QString(QStringLiteral("Очень длинное сообщение, которое не помещается. ")).repeated(8);
  Shown shown;
  int textBottom = 0, buttonsTop = 0, needed = 0, textHeight = 0;
  ModalDriver driver;
  driver.Then([&](QWidget* w) {
    auto* f = qobject_cast<TBoxExForm*>(w);
    shown = Capture(w);
    textBottom = f->StaticText()->geometry().bottom();
    textHeight = f->StaticText()->height();
    // The height the wrapped text needs at the label's present width; a label lower than this
    // would cut off its last lines.
    needed = f->StaticText()->heightForWidth(f->StaticText()->width());
    buttonsTop = f->YesBtn()->y();
    PressKey(w, Qt::Key_Escape);
  });
  WarningBox(longText);
  ASSERT_TRUE(driver.Done());
  EXPECT_GT(shown.client.height(), 103);
  EXPECT_EQ(shown.client.width(), 354);
  EXPECT_GE(textHeight, needed);
  // QRect::bottom() is the last row inside the label, so a button one row below it touches the
  // text without covering it.
  EXPECT_GT(buttonsTop, textBottom);

  // The next short message gets the designed size back.
  ModalDriver again;
  again.Then([&](QWidget* w) {
    shown = Capture(w);
    PressKey(w, Qt::Key_Escape);
  });
  WarningBox(kText);
  ASSERT_TRUE(again.Done());
  EXPECT_EQ(shown.client, QSize(354, 103));
  EXPECT_EQ(form->YesBtn()->y(), 72);
}

TEST_F(BoxExFormTest, AWordWiderThanTheFieldWrapsInsteadOfBeingCutAtTheSides) {
  // Sixty-four letters without a space, so ordinary wrapping between words finds no place to break
  // the name.
  const QString name(64, QChar(0x0416));
  const QString text = QStringLiteral("Имя элемента повторяется: ") + name;
  QString shownText, labelText;
  int textHeight = 0, needed = 0;
  ModalDriver driver;
  driver.Then([&](QWidget* w) {
    auto* f = qobject_cast<TBoxExForm*>(w);
    shownText = f->Text();
    labelText = f->StaticText()->text();
    textHeight = f->StaticText()->height();
    needed = f->StaticText()->heightForWidth(f->StaticText()->width());
    PressKey(w, Qt::Key_Escape);
  });
  ErrorBox(text, hc::ElementNameNotUnique);
  ASSERT_TRUE(driver.Done());
  EXPECT_EQ(shownText, text);
  // The label may hold zero-width spaces (U+200B) as break points, while Text() still returns the
  // message as given. The copy is there because remove() changes the string it is called on.
  EXPECT_EQ(QString(labelText).remove(QChar(0x200B)), text);
  EXPECT_GE(textHeight, needed);
  // Guards the test's own premise: with a narrow font the name would fit, and the checks above
  // would pass without any wrapping.
  EXPECT_GE(QFontMetrics(form->StaticText()->font()).horizontalAdvance(name), form->StaticText()->width())
      << "the case needs a name wider than the field";
}

TEST_F(BoxExFormTest, ABoxAskedForWhileOneIsOpenStacksOverIt) {
  int inner = -1;
  ModalDriver driver;
  driver.Then([&](QWidget*) {
    // The outer driver is still inside its first step while the inner box is open, so a second
    // driver has to answer that box.
    ModalDriver nested;
    nested.Then([](QWidget* w) { PressKey(w, Qt::Key_Return); });
    inner = YesNoCancelBox(QStringLiteral("вложенный вопрос"), 9);
    EXPECT_TRUE(nested.Done());
  });
  // Picks the outer box by identity, as both boxes could be of the same class. Esc there makes the
  // outer question false, apart from the inner answer.
  driver.Then([](QWidget* w) { PressKey(w, Qt::Key_Escape); }, [](QWidget* w) { return w == BoxExForm(); });
  EXPECT_FALSE(YesNoBox(kText));
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(inner, mrYes);
  // The outer YesNoBox passes no context, so the 9 can only come from the inner call: it is stored
  // in the shared form and stays after both boxes close.
  EXPECT_EQ(form->HelpContext(), 9);
}

}  // namespace
}  // namespace eg
