// The constructor's element commands on the real window: new elements and properties through
// the element dialog, undo, delete, the test mode and copying to the clipboard.

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>
#include <cstring>
#include <functional>

#include "ConstructorFixture.h"
#include "dialogs/CopyClp.h"
#include "support/ModalDriver.h"

namespace eg::test {
namespace {

// Compared with the message box's text character by character, so a change of wording in the
// window has to be made here too.
const QString DeleteQuestion =
    QStringLiteral("Удалить активный элемент? Удаление можно отменить командой «Отменить» (Ctrl+Z).");

// The tests share one pattern: queue the answers, run a command, then look at the recorded calls
// and the diagram. The base fixture's replacements for the window's dialogs take the front answer
// from elementAnswers and log the request in elementCalls.
class CommandsTest : public ConstructorTest {
 protected:
  // A full dialog answer that differs from the fixture's "alpha" in name, ends, curve, matter,
  // solidus and alloy file, but not in the two-phase flag, which "alpha" already has set. The undo
  // test counts on exactly that difference.
  static TElementFields LineFields() {
    TElementFields f;
    f.Name = "gamma";
    // X 20, T 1500 and X 70, T 500 of the fixture's limits 0..100 and 0..2000.
    f.First = TPoint{20000, 25000};
    // Diagram units run to 100000 and the vertical one grows downwards, so 75000 is T = 2000 * (1
    // - 0.75) = 500 and 70000 is X = 100 * 0.7 = 70.
    f.Last = TPoint{70000, 75000};
    f.CoolingCurve = cckStraight;
    f.MatterUnder = "L+B";
    f.TwoPhases = true;
    f.Solidus = true;
    f.AlloyFile = "/pictures/gamma.bmp";
    return f;
  }
};

// ---- New elements

struct TNewCase {
  const char* Name;
  // The window's handler as a member pointer, so one test body runs all three commands on the
  // fixture's form.
  void (TMainForm::*Command)();
  TElemKind Kind;
  const char* Caption;
};
// gtest finds this by argument lookup and shows the case's name in its messages in place of the
// raw bytes of the struct.
void PrintTo(const TNewCase& c, std::ostream* os) { *os << c.Name; }

class NewElementTest : public CommandsTest, public ::testing::WithParamInterface<TNewCase> {};

TEST_P(NewElementTest, TheDialogsAnswerBecomesTheActiveElement) {
  const TNewCase& c = GetParam();
  const int before = diagram().GetElementCount();
  // Must be queued before the command runs, because the dialog replacement takes it during the
  // call. With an empty queue it records a failure and answers as if cancelled.
  elementAnswers.push_back(LineFields());
  (form.get()->*c.Command)();

  // An ASSERT and not an EXPECT, as the next lines index the first call.
  ASSERT_EQ(elementCalls.size(), 1u);
  EXPECT_EQ(elementCalls[0].Kind, c.Kind);
  EXPECT_EQ(elementCalls[0].Caption, QString::fromUtf8(c.Caption));
  // A null element is how the dialog is told that it describes a new element and not an existing
  // one.
  EXPECT_EQ(elementCalls[0].Edited, nullptr);
  ASSERT_EQ(diagram().GetElementCount(), before + 1);
  TDiagrElem* e = diagram().GetActiveElement();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetName(), "gamma");
  EXPECT_EQ(Edit("ElementNameEdit")->text(), QStringLiteral("gamma"));
  // The dialog's diagram units as they came.
  if (c.Kind == ekPoint) {
    auto* p = dynamic_cast<TDiagrPoint*>(e);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPosition(), (TPoint{20000, 25000}));
    EXPECT_EQ(p->GetMatterUnder(), "L+B");
    EXPECT_EQ(p->GetCoolingCurve(), cckStraight);
    EXPECT_TRUE(p->GetTwoPhases());
    EXPECT_TRUE(p->GetSolidus());
    EXPECT_EQ(p->GetAlloyFile(), "/pictures/gamma.bmp");
  } else {
    // This cast has to succeed for both line kinds, so it can't tell them apart; IsMarkLine does
    // that.
    auto* l = dynamic_cast<TDiagrMarkLine*>(e);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->IsMarkLine(), c.Kind == ekMarkLine);
    EXPECT_EQ(l->GetFirstVertex(), (TPoint{20000, 25000}));
    EXPECT_EQ(l->GetLastVertex(), (TPoint{70000, 75000}));
    // The answer carries matter, curve and flags for a marking line too, but these are checked
    // just for an ordinary line.
    if (c.Kind == ekLine) {
      EXPECT_EQ(l->GetMatterUnder(), "L+B");
      EXPECT_EQ(l->GetCoolingCurve(), cckStraight);
      EXPECT_TRUE(l->GetTwoPhases());
      EXPECT_TRUE(l->GetSolidus());
      EXPECT_EQ(l->GetAlloyFile(), "/pictures/gamma.bmp");
    }
  }
  // Drawn on the constructor picture in the active colour.
  const TPoint px = DiagramToPixel(Picture(), TPoint{20000, 25000});
  // On the 350 x 280 picture the units (20000, 25000) fall on pixel (70, 70): 350 * 0.2 and 280 *
  // 0.25. The first vertex of a line and the position of a point are both there, so one lookup
  // serves all kinds.
  EXPECT_EQ(diagram().ElementAtPixel(px), e);
  EXPECT_TRUE(diagram().IsModified());
}

TEST_P(NewElementTest, ACancelledDialogAddsNothing) {
  const int before = diagram().GetElementCount();
  // An empty optional stands for Cancel: the replacement leaves the fields untouched and returns
  // false.
  elementAnswers.push_back(std::nullopt);
  (form.get()->*GetParam().Command)();
  EXPECT_EQ(elementCalls.size(), 1u);
  EXPECT_EQ(diagram().GetElementCount(), before);
  EXPECT_FALSE(diagram().IsModified());
}

// The last argument builds the test name from the case's Name, which gtest requires to be unique
// and made of letters, digits or underscores. The captions could not serve, as they contain
// spaces.
INSTANTIATE_TEST_SUITE_P(, NewElementTest,
                         ::testing::Values(TNewCase{"Line", &TMainForm::NewLineBtnClick, ekLine, "Добавить линию"},
                                           TNewCase{"Point", &TMainForm::NewPointBtnClick, ekPoint, "Добавить точку"},
                                           TNewCase{"MarkLine", &TMainForm::NewMarkLineBtnClick, ekMarkLine,
                                                    "Добавить линию разметки"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Properties

struct TPropertiesCase {
  // Names an element of the fixture's small diagram and also becomes the suffix of the test's
  // name.
  const char* Element;
  TElemKind Kind;
  const char* Caption;
};
void PrintTo(const TPropertiesCase& c, std::ostream* os) { *os << c.Element; }

class PropertiesCaptionTest : public CommandsTest, public ::testing::WithParamInterface<TPropertiesCase> {};

TEST_P(PropertiesCaptionTest, TheActiveElementGoesToItsDialog) {
  TDiagrElem* e = Element(GetParam().Element);
  diagram().SelectElement(e);
  // Cancelling is enough here, since the kind, caption and edited element are logged before the
  // answer is taken.
  elementAnswers.push_back(std::nullopt);
  form->PropertiesBtnClick();
  ASSERT_EQ(elementCalls.size(), 1u);
  EXPECT_EQ(elementCalls[0].Kind, GetParam().Kind);
  EXPECT_EQ(elementCalls[0].Caption, QString::fromUtf8(GetParam().Caption));
  EXPECT_EQ(elementCalls[0].Edited, e);
  // Cancelled: nothing changed, no undo step.
  EXPECT_FALSE(diagram().IsModified());
  EXPECT_FALSE(diagram().ActiveCanUndo());
}

INSTANTIATE_TEST_SUITE_P(, PropertiesCaptionTest,
                         ::testing::Values(TPropertiesCase{"m1", ekMarkLine, "Настроить свойства линии разметки"},
                                           TPropertiesCase{"alpha", ekLine, "Настроить свойства линии"},
                                           TPropertiesCase{"p1", ekPoint, "Настроить свойства точки"}),
                         [](const auto& info) { return std::string(info.param.Element); });

TEST_F(CommandsTest, PropertiesWithoutActiveElementOpensNothing) {
  // The test says something only if nothing is active at the start, so this is asserted and not
  // assumed.
  ASSERT_EQ(diagram().GetActiveElement(), nullptr);
  form->mmPropertiesClick();
  // No answer is queued either, so a dialog opened by mistake would also fail inside the
  // replacement.
  EXPECT_TRUE(elementCalls.empty());
}

TEST_F(CommandsTest, EachChangedPropertyOfALineIsItsOwnUndoStepInTheOrderSet) {
  TDiagrLine* alpha = Line("alpha");
  diagram().SelectElement(alpha);
  // A copy by value, taken before the command, to compare with after all the undo steps.
  const TLineData original = alpha->GetData();
  elementAnswers.push_back(LineFields());
  form->mmPropertiesClick();

  EXPECT_EQ(alpha->GetName(), "gamma");
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{20000, 25000}));
  EXPECT_EQ(alpha->GetLastVertex(), (TPoint{70000, 75000}));
  EXPECT_EQ(Edit("FirstPointEdit")->text(), QStringLiteral("20 / 1500"));
  EXPECT_EQ(Edit("MatterUnderEdit")->text(), QStringLiteral("L+B"));

  // Undone one by one, the last setter first. The name is not undoable, and the two-phase
  // flag was already set, so it made no step.
  using Check = std::function<bool(const TDiagrLine&)>;
  // Listed in the reverse of the order in which the properties are set: the first vertex is set
  // first and so comes back last. Each check looks for the value "alpha" was built with, such as
  // "L+A" or the end {90000, 30000}.
  const std::vector<std::pair<const char*, Check>> steps = {
      {"alloy file", [](const TDiagrLine& l) { return l.GetAlloyFile().empty(); }},
      {"solidus", [](const TDiagrLine& l) { return !l.GetSolidus(); }},
      {"matter", [](const TDiagrLine& l) { return l.GetMatterUnder() == "L+A"; }},
      {"cooling curve", [](const TDiagrLine& l) { return l.GetCoolingCurve() == cckConvex; }},
      {"last vertex",
       [](const TDiagrLine& l) {
         return l.GetLastVertex() == TPoint{90000, 30000};
       }},
      {"first vertex",
       [](const TDiagrLine& l) {
         return l.GetFirstVertex() == TPoint{10000, 30000};
       }},
  };
  for (const auto& [what, check] : steps) {
    ASSERT_TRUE(diagram().ActiveCanUndo()) << what;
    form->UndoBtnClick();
    EXPECT_TRUE(check(*alpha)) << what;
  }
  // Six undos must empty the history. A step recorded for the unchanged two-phase flag would still
  // be waiting here.
  EXPECT_FALSE(diagram().ActiveCanUndo());
  // Comparing the whole record also covers fields that have no step of their own in the list. The
  // name lies outside it, as it remains "gamma" while the record is back to its old state.
  EXPECT_EQ(std::memcmp(&alpha->GetData(), &original, sizeof original), 0);
  EXPECT_EQ(alpha->GetName(), "gamma");
}

TEST_F(CommandsTest, PropertiesOfAPointSetItsPositionAndAttributes) {
  TDiagrPoint* p1 = Point("p1");
  diagram().SelectElement(p1);
  TElementFields f = LineFields();
  // Keeps the point's own name, so the answer changes just its position and attributes.
  f.Name = "p1";
  elementAnswers.push_back(f);
  form->PropertiesBtnClick();
  // A point takes the answer's First as its position; Last has no counterpart in it.
  EXPECT_EQ(p1->GetPosition(), (TPoint{20000, 25000}));
  EXPECT_EQ(p1->GetMatterUnder(), "L+B");
  EXPECT_EQ(p1->GetCoolingCurve(), cckStraight);
  EXPECT_TRUE(p1->GetTwoPhases());
  EXPECT_TRUE(p1->GetSolidus());
  EXPECT_EQ(p1->GetAlloyFile(), "/pictures/gamma.bmp");
  // One command takes back all the changes at once, down to the position {50000, 50000} and matter
  // "A" the point was built with.
  form->UndoAllBtnClick();
  EXPECT_EQ(p1->GetPosition(), (TPoint{50000, 50000}));
  EXPECT_EQ(p1->GetMatterUnder(), "A");
  EXPECT_FALSE(diagram().ActiveCanUndoAll());
}

// A dialog that chose no cooling-curve item (the element's kind has none) leaves the kind alone.
TEST_F(CommandsTest, PropertiesWithoutACurveItemKeepTheKind) {
  TDiagrPoint* p1 = Point("p1");
  diagram().SelectElement(p1);
  // Set directly to a value that the answer does not contain, so that any write to the kind by the
  // properties command would show.
  p1->SetCoolingCurve(static_cast<TCoolingCurveKind>(3));
  ASSERT_EQ(static_cast<int>(p1->GetCoolingCurve()), 3);
  TElementFields f = LineFields();
  f.Name = "p1";
  // 255 is the answer's mark for no item chosen. The kind has to stay at 3 while the other fields
  // are still applied, which the matter "L+B" confirms.
  f.CoolingCurve = 255;
  elementAnswers.push_back(f);
  form->PropertiesBtnClick();
  EXPECT_EQ(static_cast<int>(p1->GetCoolingCurve()), 3);
  EXPECT_EQ(p1->GetMatterUnder(), "L+B");
}

TEST_F(CommandsTest, PropertiesOfAMarkingLineSetOnlyNameAndEnds) {
  TDiagrMarkLine* m1 = MarkLine("m1");
  diagram().SelectElement(m1);
  elementAnswers.push_back(LineFields());
  form->PropertiesBtnClick();
  EXPECT_EQ(m1->GetName(), "gamma");
  EXPECT_EQ(m1->GetFirstVertex(), (TPoint{20000, 25000}));
  EXPECT_EQ(m1->GetLastVertex(), (TPoint{70000, 75000}));
  EXPECT_TRUE(m1->IsMarkLine());
  // The answer did contain "L+B", but for a marking line the field shows a fixed notice in its
  // place.
  EXPECT_EQ(Edit("MatterUnderEdit")->text(), QStringLiteral("(выбрана линия разметки)"));
}

// ---- Undo and delete

TEST_F(CommandsTest, UndoButtonsFollowTheActiveElementsHistory) {
  TDiagrLine* alpha = Line("alpha");
  diagram().SelectElement(alpha);
  auto* undo = Find<QAbstractButton>("UndoBtn");
  EXPECT_FALSE(undo->isEnabled());
  alpha->MoveVertex(1, TPoint{0, 0});
  // Two moves make two steps, so that one undo and undo-all give different results: the first
  // returns to {0, 0}, the second to the loaded {10000, 30000}.
  alpha->MoveVertex(1, TPoint{5000, 5000});
  EXPECT_TRUE(undo->isEnabled());
  // Goes through the real button, whose click() does nothing while it is disabled, so the enabled
  // state matters here as well as the handler.
  undo->click();
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{0, 0}));
  Find<QAbstractButton>("UndoAllBtn")->click();
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{10000, 30000}));
  EXPECT_FALSE(undo->isEnabled());
}

struct TDeleteCase {
  const char* Name;
  int Answer;
  bool Deleted;
};
void PrintTo(const TDeleteCase& c, std::ostream* os) { *os << c.Name; }

class DeleteTest : public CommandsTest, public ::testing::WithParamInterface<TDeleteCase> {};

TEST_P(DeleteTest, TheQuestionDecides) {
  TDiagrLine* alpha = Line("alpha");
  diagram().SelectElement(alpha);
  // Gives the line an undo step, so that the No case can show that its history survives the
  // question.
  alpha->MoveVertex(1, TPoint{0, 0});
  // The answer has to be waiting before the click, since the question is asked within it.
  boxes.Answer(GetParam().Answer);
  Find<QAbstractButton>("DeleteBtn")->click();

  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::YesNoHelp);
  EXPECT_EQ(boxes.boxes[0].Text, DeleteQuestion);
  EXPECT_EQ(boxes.boxes[0].HelpContext, 100);
  if (GetParam().Deleted) {
    // Looked up by name again; the pointer taken before the deletion is not used in this branch.
    EXPECT_EQ(Element("alpha"), nullptr);
    // The fixture builds four elements: two lines, a marking line and a point.
    EXPECT_EQ(diagram().GetElementCount(), 3);
    EXPECT_EQ(diagram().GetActiveElement(), nullptr);
    EXPECT_EQ(diagram().ElementAtPixel(AlphaMiddle), nullptr);  // redrawn without it
    EXPECT_EQ(Edit("ElementNameEdit")->text(), QStringLiteral("(элемент не выбран)"));
  } else {
    EXPECT_EQ(Element("alpha"), alpha);
    EXPECT_EQ(diagram().GetActiveElement(), alpha);
    EXPECT_TRUE(diagram().ActiveCanUndo());  // the history stays
  }
}

INSTANTIATE_TEST_SUITE_P(, DeleteTest,
                         ::testing::Values(TDeleteCase{"Yes", mrYes, true}, TDeleteCase{"No", mrNo, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Test mode

TEST_F(CommandsTest, TestModeClearsTheSelectionAndLeavesNoElementActive) {
  diagram().SelectElement(Element("alpha"));
  // The same button enters and leaves the mode. Leaving it does not bring back the selection that
  // entering cleared.
  Find<QAbstractButton>("TestModeBtn")->click();
  EXPECT_EQ(GetAppState(), asTest);
  EXPECT_EQ(diagram().GetActiveElement(), nullptr);
  EXPECT_EQ(MemoColour(), 0x00EEEEFFu);
  Find<QAbstractButton>("TestModeBtn")->click();
  EXPECT_EQ(GetAppState(), asConstructor);
  EXPECT_EQ(diagram().GetActiveElement(), nullptr);
}

TEST_F(CommandsTest, TestModeButtonGivesTheHintItsColourBack) {
  // An unusual colour, different from white and from the test mode's own, so that a restored
  // colour can be told from a default one.
  TMainForm::SetMemoColor(Memo(), 0x00123456);
  form->TestModeBtnClick();
  EXPECT_EQ(MemoColour(), 0x00EEEEFFu);
  form->TestModeBtnClick();
  EXPECT_EQ(MemoColour(), 0x00123456u);
}

TEST_F(CommandsTest, LeavingTheTestModeThroughTheTabsGivesTheConstructorsWhite) {
  TMainForm::SetMemoColor(Memo(), 0x00123456);
  form->TestModeBtnClick();
  // Leaves the test mode by changing pages and not by its button, so the colour remembered on
  // entry is dropped and the hint ends up white, not 0x00123456.
  form->mmTeachingClick();
  form->mmConstructorClick();
  EXPECT_EQ(MemoColour(), clWhite);
}

// ---- Copy

class CopyTest : public CommandsTest {
 protected:
  void SetUp() override {
    // The window must exist before its views can be looked up, so the base setup comes first.
    CommandsTest::SetUp();
    // Distinct pictures, so that the clipboard shows which one it got.
    TPicture& curve = View("CoolingCurveTestImage")->Picture();
    curve.Clear(0x00102030);
    View("TeachCoolingCurveImage")->Picture().Clear(0x00405060);
    // Empties whatever was there before, because the cancel cases take a null clipboard image as
    // proof that nothing was copied.
    QGuiApplication::clipboard()->clear();
  }
  static QImage Clipboard() { return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }
  // Both images are brought to one pixel format first, since QImage would call equal pictures in
  // different formats unequal.
  static bool Same(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
  }
  // Runs the copy command and answers the copy window with the button of that result.
  void CopyAnswering(int answer) {
    // The driver is set up before the command because the copy window is modal: the command does
    // not return until the window closes, so the click has to come from inside its event loop.
    ModalDriver driver;
    driver.Then(
        [answer](QWidget* w) {
          auto* f = static_cast<TCopyForm*>(w);
          // Any answer other than mrOk and mrYes, such as mrCancel, presses the close button.
          QPushButton* b = answer == mrOk    ? f->CopyDiagramBtn()
                           : answer == mrYes ? f->CopyCoolingCurveBtn()
                                             : f->CloseBtn();
          b->click();
        },
        "eg::TCopyForm");
    form->ConstructorCopyBtnClick();
    EXPECT_TRUE(driver.Done());
  }
};

struct TCopyCase {
  const char* Name;
  TAppState State;
  int Answer;
  const char* Picture;  // nullptr: nothing copied
};
void PrintTo(const TCopyCase& c, std::ostream* os) { *os << c.Name; }

class CopyChoiceTest : public CopyTest, public ::testing::WithParamInterface<TCopyCase> {};

TEST_P(CopyChoiceTest, TheAnswerPicksThePictureOfThePage) {
  const TCopyCase& c = GetParam();
  // The fixture already stands on the constructor page, so just the teaching cases need to change
  // it.
  if (c.State == asTeaching) form->mmTeachingClick();
  ASSERT_EQ(GetAppState(), c.State);
  CopyAnswering(c.Answer);
  if (c.Picture) {
    // The expected picture is read from the named view after copying, so the same two answers are
    // shown to pick different pictures on the two pages.
    EXPECT_TRUE(Same(Clipboard(), View(c.Picture)->Picture().Image())) << c.Picture;
  } else {
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  }
}

INSTANTIATE_TEST_SUITE_P(, CopyChoiceTest,
                         ::testing::Values(TCopyCase{"ConstructorDiagram", asConstructor, mrOk,
                                                     "DiagramConstructorImage"},
                                           TCopyCase{"ConstructorCurve", asConstructor, mrYes, "CoolingCurveTestImage"},
                                           TCopyCase{"ConstructorCancel", asConstructor, mrCancel, nullptr},
                                           TCopyCase{"TeachingDiagram", asTeaching, mrOk, "TeachImage"},
                                           TCopyCase{"TeachingCurve", asTeaching, mrYes, "TeachCoolingCurveImage"},
                                           TCopyCase{"TeachingCancel", asTeaching, mrCancel, nullptr}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CopyTest, OnTheExamPageTheExamPictureIsCopiedWithoutAsking) {
  form->mmExamClick();
  ASSERT_EQ(GetAppState(), asExam);
  // No driver is set up for this call, so it has to return by itself with the exam picture already
  // on the clipboard.
  form->ConstructorCopyBtnClick();  // a copy window would block here
  EXPECT_TRUE(Same(Clipboard(), View("ExamImage")->Picture().Image()));
}

}  // namespace
}  // namespace eg::test
