// The line, point and marking-line dialogs: filling on opening, the checks in their order,
// the values read after OK.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "dialogs/NewLine.h"
#include "dialogs/NewMLine.h"
#include "dialogs/NewPoint.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"

namespace eg::test {
namespace {

// Puts a line, a point and a marking line into the diagram before each test, so the dialogs have
// elements to edit and names to collide with. Tests either open a form and read its fields and
// getters, or pass a CheckCase to RunCheck, which opens the form, fills it, presses OK and
// compares the box, result and focus. EditedLine, EditedPoint or EditedMarkLine must be set before
// the form is opened, because opening is when the fields are filled. A form left without one acts
// as the dialog for a new element.
class ElementDialogTest : public DialogTest {
 protected:
  // The base SetUp must come first, since it creates the diagram and sets the limits that turn
  // stored coordinates into field values. With T 200..1500, T is 1500 - 1300 * y / 100000, so y 0
  // shows as 1500, 50000 as 850 and 100000 as 200.
  void SetUp() override {
    DialogTest::SetUp();
    // Diagram units: X 25 is 25000, T 850 is 50000 (y grows downwards from MaxT).
    liquidus =
        diagram->AddLine("liquidus", {25000, 50000}, {75000, 0}, cckConvex, A("Ж+А"), true, false, "C:\\alloys\\a.bmp");
    // This point lies exactly on the lower T limit, so pressing OK on its unchanged properties
    // also proves that the limit itself is accepted. Its two flags are the reverse of the line's,
    // so a form that swapped the check boxes would be noticed.
    eutectic = diagram->AddPoint("eutectic", {50000, 100000}, cckStraight, A("А+В"), false, true, "e.bmp");
    // The marking line spans the full X range at one height, so its dialog must show 0 and 100 for
    // X and 850 twice for T.
    grid = diagram->AddMarkLine("grid", {0, 50000}, {100000, 50000});
    ASSERT_TRUE(liquidus && eutectic && grid);
  }

  // Nothing here deletes these pointers; they come from the diagram, and each test gets a new
  // diagram with new elements, so changes made by one test don't reach another.
  TDiagrLine* liquidus = nullptr;
  TDiagrPoint* eutectic = nullptr;
  TDiagrMarkLine* grid = nullptr;
};

// ---- The line dialog --------------------------------------------------------------------

const Fields LineBaseline = {{"ElementNameEdit", "solidus"},
                             {"BeginOfLineXEdit", "10"},
                             {"BeginOfLineTEdit", "500"},
                             {"EndOfLineXEdit", "20"},
                             {"EndOfLineTEdit", "600"},
                             {"MatterUnderEdit", "Ж+В"},
                             {"AlloyEdit", ""}};

// Coordinate rows shared by the line and marking-line dialogs.
const std::vector<CheckCase> LineEndCases = {
    {"begin X empty",
     {{"BeginOfLineXEdit", ""}},
     "Значение концентрации в начале линии обозначено неправильно",
     10,
     "BeginOfLineXEdit"},
    {"begin X not a number",
     {{"BeginOfLineXEdit", "12a"}},
     "Значение концентрации в начале линии обозначено неправильно",
     10,
     "BeginOfLineXEdit"},
    {"begin X above",
     {{"BeginOfLineXEdit", "101"}},
     "Значение концентрации в начале линии слишком большое для этой диаграммы",
     10,
     "BeginOfLineXEdit"},
    {"begin X below",
     {{"BeginOfLineXEdit", "-1"}},
     "Значение концентрации в начале линии слишком мало для этой диаграммы",
     10,
     "BeginOfLineXEdit"},
    {"X limits included", {{"BeginOfLineXEdit", "0"}, {"EndOfLineXEdit", "100"}}, nullptr, 0, nullptr},
    {"end X not a number",
     {{"EndOfLineXEdit", "2O"}},
     "Значение концентрации в конце линии обозначено неправильно",
     10,
     "EndOfLineXEdit"},
    {"end X above",
     {{"EndOfLineXEdit", "1000"}},
     "Значение концентрации в конце линии слишком большое для этой диаграммы",
     10,
     "EndOfLineXEdit"},
    {"end X below",
     {{"EndOfLineXEdit", "-5"}},
     "Значение концентрации в конце линии слишком мало для этой диаграммы",
     10,
     "EndOfLineXEdit"},
    {"begin T not a number",
     {{"BeginOfLineTEdit", "5OO"}},
     "Значение температуры в начале линии обозначено неправильно",
     11,
     "BeginOfLineTEdit"},
    {"begin T above",
     {{"BeginOfLineTEdit", "1501"}},
     "Значение температуры в начале линии слишком большое для этой диаграммы",
     11,
     "BeginOfLineTEdit"},
    {"begin T below",
     {{"BeginOfLineTEdit", "199"}},
     "Значение температуры в начале линии слишком мало для этой диаграммы",
     11,
     "BeginOfLineTEdit"},
    {"T limits included", {{"BeginOfLineTEdit", "200"}, {"EndOfLineTEdit", "1500"}}, nullptr, 0, nullptr},
    {"end T empty",
     {{"EndOfLineTEdit", ""}},
     "Значение температуры в конце линии обозначено неправильно",
     11,
     "EndOfLineTEdit"},
    {"end T beyond 32 bits",
     {{"EndOfLineTEdit", "99999999999"}},
     "Значение температуры в конце линии обозначено неправильно",
     11,
     "EndOfLineTEdit"},
    {"end T above",
     {{"EndOfLineTEdit", "2000"}},
     "Значение температуры в конце линии слишком большое для этой диаграммы",
     11,
     "EndOfLineTEdit"},
    {"end T below",
     {{"EndOfLineTEdit", "-273"}},
     "Значение температуры в конце линии слишком мало для этой диаграммы",
     11,
     "EndOfLineTEdit"},
    {"X fields before T fields",
     {{"BeginOfLineTEdit", "x"}, {"EndOfLineXEdit", "x"}},
     "Значение концентрации в конце линии обозначено неправильно",
     10,
     "EndOfLineXEdit"},
    {"name before coordinates",
     {{"ElementNameEdit", " "}, {"BeginOfLineXEdit", "x"}},
     "Необходимо ввести имя элемента",
     8,
     "ElementNameEdit"},
    {"same ends",
     {{"BeginOfLineXEdit", "10"}, {"EndOfLineXEdit", "10"}, {"BeginOfLineTEdit", "500"}, {"EndOfLineTEdit", "500"}},
     "Значения температур и/или концентраций в начале и в конце линии должны быть различны",
     12,
     "BeginOfLineXEdit"},
    {"same ends, blanks around",
     {{"BeginOfLineXEdit", " 10"}, {"EndOfLineXEdit", "10 "}, {"BeginOfLineTEdit", "500"}, {"EndOfLineTEdit", "\t500"}},
     "Значения температур и/или концентраций в начале и в конце линии должны быть различны",
     12,
     "BeginOfLineXEdit"},
    {"ends written differently",
     {{"BeginOfLineXEdit", "10"}, {"EndOfLineXEdit", "010"}, {"BeginOfLineTEdit", "500"}, {"EndOfLineTEdit", "500"}},
     nullptr,
     0,
     nullptr},
    {"vertical line", {{"BeginOfLineXEdit", "10"}, {"EndOfLineXEdit", "10"}}, nullptr, 0, nullptr},
};

// A separate suite class lets the same cases be attached to this form under several instantiation
// names, while each case still starts from a fresh SetUp.
class LineChecks : public ElementDialogTest, public ::testing::WithParamInterface<CheckCase> {};

// The case's edits replace baseline entries of the same field name, and the other fields keep
// their valid texts. A row therefore needs to name only what it changes: "begin X above" puts 101
// in one field and leaves 500, 20 and 600 in place.
TEST_P(LineChecks, NewLine) {
  TNewLineForm form(*diagram);
  RunCheck(form, LineBaseline, GetParam());
}

// These rows also fix how values are read. 99999999999 doesn't fit 32 bits and gets the message
// for a malformed number, not the one for a value that is too large. Equal ends are found by
// comparing the texts without surrounding blanks: " 10" and "10 " count as the same, while "10"
// and "010" do not. CheckName builds the test names, so descriptions within one instantiation must
// differ in their letters and digits.
INSTANTIATE_TEST_SUITE_P(Ends, LineChecks, ::testing::ValuesIn(LineEndCases), CheckName);
// A new element's name is compared without surrounding blanks and without regard to case, against
// elements of every kind in the fixture: "  LIQUIDUS  " clashes with the line, and the message
// quotes the trimmed LIQUIDUS. Rows with two wrong fields fix the order of the checks, because
// just one box may appear: the name comes before the coordinates, and the coordinates before the
// phase.
INSTANTIATE_TEST_SUITE_P(
    NameAndPhase, LineChecks,
    ::testing::Values(
        CheckCase{"valid", {}, nullptr, 0, nullptr},
        CheckCase{"name empty", {{"ElementNameEdit", ""}}, "Необходимо ввести имя элемента", 8, "ElementNameEdit"},
        CheckCase{"name blanks", {{"ElementNameEdit", " \t "}}, "Необходимо ввести имя элемента", 8, "ElementNameEdit"},
        CheckCase{"name of another element in capitals with blanks",
                  {{"ElementNameEdit", "  LIQUIDUS  "}},
                  "Имя элемента повторяется: LIQUIDUS",
                  9,
                  "ElementNameEdit"},
        CheckCase{"name of a point in capitals",
                  {{"ElementNameEdit", "EUTECTIC"}},
                  "Имя элемента повторяется: EUTECTIC",
                  9,
                  "ElementNameEdit"},
        CheckCase{"name before phase",
                  {{"ElementNameEdit", "grid"}, {"MatterUnderEdit", ""}},
                  "Имя элемента повторяется: grid",
                  9,
                  "ElementNameEdit"},
        CheckCase{
            "phase empty", {{"MatterUnderEdit", ""}}, "Вещество под элементом не определено", 16, "MatterUnderEdit"},
        CheckCase{"phase blanks",
                  {{"MatterUnderEdit", "   "}},
                  "Вещество под элементом не определено",
                  16,
                  "MatterUnderEdit"},
        CheckCase{"ends before phase",
                  {{"EndOfLineTEdit", "0"}, {"MatterUnderEdit", ""}},
                  "Значение температуры в конце линии слишком мало для этой диаграммы",
                  11,
                  "EndOfLineTEdit"},
        CheckCase{"alloy file is free text", {{"AlloyEdit", "  ?*<>|  "}}, nullptr, 0, nullptr}),
    CheckName);

// Names of an edited element are compared exactly: another element's name in other letters
// is allowed, its own name too.
class EditedLineChecks : public ElementDialogTest, public ::testing::WithParamInterface<CheckCase> {};

// The baseline here holds only the phase, so the coordinates and the name are the ones the form
// loaded from the line: 25, 850, 75 and 1500 pass the limits. RunCheck opens the form before it
// writes the texts; in the reverse order the filling on opening would overwrite them.
TEST_P(EditedLineChecks, Properties) {
  TNewLineForm form(*diagram);
  // This assignment switches the form from adding to editing, and with it the name rule and its
  // message.
  form.EditedLine = liquidus;
  RunCheck(form, {{"MatterUnderEdit", "Ж"}}, GetParam());
}

// Compare with the rules for a new element: GRID is refused there but accepted here, because only
// the exact text grid counts as taken. Blanks are dropped when testing for an empty name, so two
// spaces are still refused, but they are kept when comparing, so " eutectic " differs from
// eutectic.
INSTANTIATE_TEST_SUITE_P(
    Names, EditedLineChecks,
    ::testing::Values(
        CheckCase{"own name kept", {}, nullptr, 0, nullptr},
        CheckCase{"own name in capitals", {{"ElementNameEdit", "LIQUIDUS"}}, nullptr, 0, nullptr},
        CheckCase{"another's name in capitals", {{"ElementNameEdit", "GRID"}}, nullptr, 0, nullptr},
        CheckCase{"another's exact name",
                  {{"ElementNameEdit", "grid"}},
                  "Нельзя переименовать элемент, имя уже задействовано: grid",
                  9,
                  "ElementNameEdit"},
        // The text as it stands: with blanks around it, it is not the other element's name.
        CheckCase{"another's name with blanks", {{"ElementNameEdit", " eutectic "}}, nullptr, 0, nullptr},
        CheckCase{"empty", {{"ElementNameEdit", "  "}}, "Необходимо ввести имя элемента", 8, "ElementNameEdit"}),
    CheckName);

// The suggested name has to skip names already in use. With line000001 taken, the next one is
// line000002, although the diagram then holds four elements, so the number doesn't come from the
// element count.
TEST_F(ElementDialogTest, NewLineOpensWithAFreeNameAndTheDesignState) {
  diagram->AddLine("line000001", {0, 0}, {100, 100}, cckConcave, "L", false, false, "");
  TNewLineForm form(*diagram);
  Open(form);
  EXPECT_EQ(form.windowTitle(), U("Добавить линию"));
  EXPECT_EQ(form.ElementNameEdit()->text(), U("line000002"));
  // The suggested name is selected as a whole so that the first typed character replaces it.
  EXPECT_TRUE(FocusedAndSelected(form, form.ElementNameEdit()));
  for (QLineEdit* e : {form.BeginOfLineXEdit(), form.BeginOfLineTEdit(), form.EndOfLineXEdit(), form.EndOfLineTEdit(),
                       form.AlloyEdit(), form.MatterUnderEdit()})
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
  // A new form starts with item 2 chosen. Items 0 and 1 are the straight and convex ones, as the
  // tests that open the existing point and line show.
  EXPECT_EQ(form.CoolingCurveIndex(), 2);
  EXPECT_FALSE(form.TwoPhasesCheckBox()->isChecked());
  EXPECT_FALSE(form.SolidusCheckBox()->isChecked());
  // QLineEdit cuts longer text to these lengths, also when it is set from code, so test texts for
  // these fields must stay within 64, 16 and 255 characters.
  EXPECT_EQ(form.ElementNameEdit()->maxLength(), 64);
  EXPECT_EQ(form.MatterUnderEdit()->maxLength(), 16);
  EXPECT_EQ(form.AlloyEdit()->maxLength(), 255);
}

// The stored coordinates are turned back into the diagram's own scale: 25000 of 100000 on an axis
// of 0..100 gives 25, and y 0 gives the upper limit, 1500.
TEST_F(ElementDialogTest, LinePropertiesOpenWithTheLine) {
  TNewLineForm form(*diagram);
  form.EditedLine = liquidus;
  Open(form);
  EXPECT_EQ(form.ElementNameEdit()->text(), U("liquidus"));
  EXPECT_EQ(form.BeginOfLineXEdit()->text(), U("25"));
  EXPECT_EQ(form.BeginOfLineTEdit()->text(), U("850"));
  EXPECT_EQ(form.EndOfLineXEdit()->text(), U("75"));
  EXPECT_EQ(form.EndOfLineTEdit()->text(), U("1500"));
  EXPECT_EQ(form.MatterUnderEdit()->text(), U("Ж+А"));
  EXPECT_EQ(form.AlloyEdit()->text(), U("C:\\alloys\\a.bmp"));
  EXPECT_EQ(form.CoolingCurveIndex(), 1);
  EXPECT_TRUE(form.TwoPhasesCheckBox()->isChecked());
  EXPECT_FALSE(form.SolidusCheckBox()->isChecked());
  EXPECT_EQ(form.focusWidget(), form.ElementNameEdit());
}

// A file can give an element a kind the radio group has no item for: the group shows none,
// and OK reports no item, so the element keeps its kind.
TEST_F(ElementDialogTest, AKindWithoutAnItemSelectsNone) {
  diagram->SelectElement(liquidus);
  liquidus->SetCoolingCurve(static_cast<TCoolingCurveKind>(3));
  diagram->SelectElement(eutectic);
  eutectic->SetCoolingCurve(static_cast<TCoolingCurveKind>(200));
  // Stops the test if the model didn't keep the value 3, since the form would then show an
  // ordinary item and the checks below would test nothing.
  ASSERT_EQ(static_cast<int>(liquidus->GetCoolingCurve()), 3);
  TNewLineForm lineForm(*diagram);
  lineForm.EditedLine = liquidus;
  Open(lineForm);
  // An index of -1 means that no radio button is chosen.
  EXPECT_EQ(lineForm.CoolingCurveIndex(), -1);
  lineForm.OkBtnClick();
  ASSERT_EQ(lineForm.result(), mrOk);
  // The exact number isn't fixed here. It only has to lie beyond cckConcave, so that the caller
  // can tell it from a kind that has an item and leave the element's kind alone.
  EXPECT_GT(static_cast<int>(lineForm.GetCoolingCurve()), static_cast<int>(cckConcave));

  TNewPointForm pointForm(*diagram);
  pointForm.EditedPoint = eutectic;
  Open(pointForm);
  EXPECT_EQ(pointForm.CoolingCurveIndex(), -1);
  // A choice still works as one group.
  pointForm.findChild<QRadioButton*>(QStringLiteral("ConvexRadioButton"))->click();
  // The second click must also release the convex button. Index 0 shows that the buttons still
  // exclude one another after the group started with none chosen.
  pointForm.findChild<QRadioButton*>(QStringLiteral("StraightRadioButton"))->click();
  EXPECT_EQ(pointForm.CoolingCurveIndex(), 0);
}

// Numbers may have blanks around them or a plus sign: " 5 " is read as 5 and "+95" as 95. The
// points returned are in the diagram's X and T scale, not in the 0..100000 units that AddLine
// takes, so the caller has to convert them.
TEST_F(ElementDialogTest, LineValuesAfterOk) {
  TNewLineForm form(*diagram);
  Open(form);
  form.ElementNameEdit()->setText(U("Ликвидус"));
  form.BeginOfLineXEdit()->setText(U(" 5 "));
  form.BeginOfLineTEdit()->setText(U("1400"));
  form.EndOfLineXEdit()->setText(U("+95"));
  form.EndOfLineTEdit()->setText(U("300"));
  form.MatterUnderEdit()->setText(U(" Ж "));
  form.AlloyEdit()->setText(U("рис.bmp"));
  form.findChild<QRadioButton*>(QStringLiteral("StraightRadioButton"))->click();
  // The box starts unchecked in a new form, so one click sets it, while the two-phases box is left
  // alone and must still read false.
  form.SolidusCheckBox()->click();
  form.OkBtnClick();
  ASSERT_EQ(form.result(), mrOk);
  EXPECT_EQ(form.GetElementName(), A("Ликвидус"));
  EXPECT_EQ(form.GetFirstPoint(), (TPoint{5, 1400}));
  EXPECT_EQ(form.GetLastPoint(), (TPoint{95, 300}));
  EXPECT_EQ(form.GetCoolingCurve(), cckStraight);
  EXPECT_FALSE(form.GetTwoPhases());
  EXPECT_TRUE(form.GetSolidus());
  EXPECT_EQ(form.GetMatterUnder(), A(" Ж "));  // taken as it stands
  EXPECT_EQ(form.GetAlloyFile(), A("рис.bmp"));
  // The dialog never changes the diagram.
  EXPECT_EQ(diagram->GetElementCount(), 3);
}

// The typed 33 serves as a marker: it survives if the form leaves its fields alone and turns back
// into 25 if the form loads the line again. The line itself never receives 33, because OK isn't
// pressed.
TEST_F(ElementDialogTest, FieldsAreFilledOncePerOpening) {
  TNewLineForm form(*diagram);
  form.EditedLine = liquidus;
  Open(form);
  form.BeginOfLineXEdit()->setText(U("33"));
  // Activation after an error box does not fill the fields again.
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers the event before it returns, so the event can live on the stack and the
  // field can be read straight away.
  QApplication::sendEvent(&form, &activate);
  EXPECT_EQ(form.BeginOfLineXEdit()->text(), U("33"));
  // A new opening does.
  form.hide();
  Open(form);
  EXPECT_EQ(form.BeginOfLineXEdit()->text(), U("25"));
}

// The form is opened a second time because the Close button has already ended the first showing. A
// default OK button means that Enter in a field presses it.
TEST_F(ElementDialogTest, ButtonsAndKeysGiveTheirResults) {
  TNewLineForm form(*diagram);
  Open(form);
  form.CloseBtn()->click();
  EXPECT_EQ(form.result(), mrCancel);
  Open(form);
  form.reject();  // Esc and the close box
  EXPECT_EQ(form.result(), mrCancel);
  EXPECT_TRUE(form.OkBtn()->isDefault());
}

// Limits stored in a file may stand in either order; the dialog must still accept a value
// between them.
TEST_F(ElementDialogTest, ReversedLimitsStillAcceptValuesBetween) {
  // With the limits as 100 and 0, a plain comparison against the minimum would reject 10 as too
  // small. The form has to take the smaller limit as the lower bound and the larger as the upper
  // one.
  diagram->SetMinX(100);
  diagram->SetMaxX(0);
  TNewMarkLineForm form(*diagram);
  RunCheck(form,
           {{"ElementNameEdit", "m"},
            {"BeginOfLineXEdit", "10"},
            {"BeginOfLineTEdit", "500"},
            {"EndOfLineXEdit", "90"},
            {"EndOfLineTEdit", "500"}},
           CheckCase{"inside", {}, nullptr, 0, nullptr});
  // The name m can be used again because OK on the first form added nothing to the diagram. Here
  // 101 exceeds the larger limit, 100, and must be reported as too large although 100 is stored as
  // the minimum.
  TNewMarkLineForm outside(*diagram);
  RunCheck(outside,
           {{"ElementNameEdit", "m"},
            {"BeginOfLineXEdit", "101"},
            {"BeginOfLineTEdit", "500"},
            {"EndOfLineXEdit", "90"},
            {"EndOfLineTEdit", "500"}},
           CheckCase{"above",
                     {},
                     "Значение концентрации в начале линии слишком большое для этой диаграммы",
                     10,
                     "BeginOfLineXEdit"});
}

// ---- The point dialog -------------------------------------------------------------------

const Fields PointBaseline = {{"ElementNameEdit", "peritectic"},
                              {"XCoordEdit", "30"},
                              {"TCoordEdit", "700"},
                              {"MatterUnderEdit", "А+Ж"},
                              {"AlloyEdit", ""}};

// Points have their own suite because their fields, messages and help numbers differ from those of
// the lines: 13 for X and 14 for T instead of 10 and 11.
class PointChecks : public ElementDialogTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PointChecks, NewPoint) {
  TNewPointForm form(*diagram);
  RunCheck(form, PointBaseline, GetParam());
}

// Rows with two wrong fields fix the order name, X, T, phase. For " Eutectic" the leading blank is
// dropped and case is ignored, so it clashes with eutectic, and the message shows the name as
// typed without the blank.
INSTANTIATE_TEST_SUITE_P(
    All, PointChecks,
    ::testing::Values(
        CheckCase{"valid", {}, nullptr, 0, nullptr},
        CheckCase{"limits included", {{"XCoordEdit", "100"}, {"TCoordEdit", "200"}}, nullptr, 0, nullptr},
        CheckCase{"name empty",
                  {{"ElementNameEdit", ""}, {"XCoordEdit", ""}},
                  "Необходимо ввести имя элемента",
                  8,
                  "ElementNameEdit"},
        CheckCase{"name in use",
                  {{"ElementNameEdit", " Eutectic"}},
                  "Имя элемента повторяется: Eutectic",
                  9,
                  "ElementNameEdit"},
        CheckCase{"X empty", {{"XCoordEdit", ""}}, "Значение концентрации обозначено неправильно", 13, "XCoordEdit"},
        CheckCase{"X not a number",
                  {{"XCoordEdit", "3;5"}},
                  "Значение концентрации обозначено неправильно",
                  13,
                  "XCoordEdit"},
        CheckCase{"X above",
                  {{"XCoordEdit", "101"}},
                  "Значение концентрации слишком большое для этой диаграммы",
                  13,
                  "XCoordEdit"},
        CheckCase{"X below",
                  {{"XCoordEdit", "-1"}},
                  "Значение концентрации слишком мало для этой диаграммы",
                  13,
                  "XCoordEdit"},
        CheckCase{"X before T",
                  {{"XCoordEdit", "-1"}, {"TCoordEdit", "-1"}},
                  "Значение концентрации слишком мало для этой диаграммы",
                  13,
                  "XCoordEdit"},
        CheckCase{
            "T not a number", {{"TCoordEdit", "t"}}, "Значение температуры обозначено неправильно", 14, "TCoordEdit"},
        CheckCase{"T above",
                  {{"TCoordEdit", "1501"}},
                  "Значение температуры слишком большое для этой диаграммы",
                  14,
                  "TCoordEdit"},
        CheckCase{"T below",
                  {{"TCoordEdit", "199"}},
                  "Значение температуры слишком мало для этой диаграммы",
                  14,
                  "TCoordEdit"},
        CheckCase{"T before phase",
                  {{"TCoordEdit", "199"}, {"MatterUnderEdit", ""}},
                  "Значение температуры слишком мало для этой диаграммы",
                  14,
                  "TCoordEdit"},
        CheckCase{"phase blanks",
                  {{"MatterUnderEdit", "  "}},
                  "Вещество под элементом не определено",
                  16,
                  "MatterUnderEdit"}),
    CheckName);

// The first form shows the state for a new point, the second the state loaded from the existing
// one. The second is then changed and confirmed to check the getters.
TEST_F(ElementDialogTest, PointOpensNewAndWithThePoint) {
  TNewPointForm fresh(*diagram);
  Open(fresh);
  // The existing point is called eutectic, so the first numbered name is still free.
  EXPECT_EQ(fresh.ElementNameEdit()->text(), U("point000001"));
  EXPECT_TRUE(FocusedAndSelected(fresh, fresh.ElementNameEdit()));
  EXPECT_TRUE(fresh.XCoordEdit()->text().isEmpty());
  EXPECT_TRUE(fresh.MatterUnderEdit()->text().isEmpty());
  EXPECT_EQ(fresh.CoolingCurveIndex(), 2);
  EXPECT_EQ(fresh.MatterUnderEdit()->maxLength(), 16);

  TNewPointForm form(*diagram);
  form.EditedPoint = eutectic;
  Open(form);
  EXPECT_EQ(form.ElementNameEdit()->text(), U("eutectic"));
  EXPECT_EQ(form.XCoordEdit()->text(), U("50"));
  // The point's y of 100000 is the bottom of the diagram, which is the lower T limit, 200.
  EXPECT_EQ(form.TCoordEdit()->text(), U("200"));
  EXPECT_EQ(form.MatterUnderEdit()->text(), U("А+В"));
  EXPECT_EQ(form.AlloyEdit()->text(), U("e.bmp"));
  EXPECT_EQ(form.CoolingCurveIndex(), 0);
  EXPECT_FALSE(form.TwoPhasesCheckBox()->isChecked());
  EXPECT_TRUE(form.SolidusCheckBox()->isChecked());

  form.ElementNameEdit()->setText(U("EUTECTIC"));
  form.TCoordEdit()->setText(U("1500"));
  // The click turns the loaded false into true, while the solidus box, loaded as true, isn't
  // touched and must come back unchanged.
  form.TwoPhasesCheckBox()->click();
  form.findChild<QRadioButton*>(QStringLiteral("ConcaveRadioButton"))->click();
  form.OkBtnClick();
  ASSERT_EQ(form.result(), mrOk);
  EXPECT_EQ(form.GetElementName(), "EUTECTIC");
  EXPECT_EQ(form.GetPosition(), (TPoint{50, 1500}));
  EXPECT_EQ(form.GetCoolingCurve(), cckConcave);
  EXPECT_TRUE(form.GetTwoPhases());
  EXPECT_TRUE(form.GetSolidus());
  EXPECT_EQ(form.GetMatterUnder(), A("А+В"));
  EXPECT_EQ(form.GetAlloyFile(), "e.bmp");
  // The new spelling is only in the form; the element keeps its old name until the caller applies
  // the values.
  EXPECT_EQ(eutectic->GetName(), "eutectic");
}

TEST_F(ElementDialogTest, EditedPointNameChecks) {
  TNewPointForm own(*diagram);
  own.EditedPoint = eutectic;
  // With no baseline and no edits, OK is pressed on exactly what was loaded, so the form must
  // accept every value it filled in itself, including its own name.
  RunCheck(own, {}, CheckCase{"own name", {}, nullptr, 0, nullptr});
  TNewPointForm other(*diagram);
  other.EditedPoint = eutectic;
  // Names are shared between kinds of elements: a point can't take the exact name of a line.
  RunCheck(other, {},
           CheckCase{"line's name",
                     {{"ElementNameEdit", "liquidus"}},
                     "Нельзя переименовать элемент, имя уже задействовано: liquidus",
                     9,
                     "ElementNameEdit"});
}

// ---- The marking-line dialog ------------------------------------------------------------

const Fields MarkLineBaseline = {{"ElementNameEdit", "level"},
                                 {"BeginOfLineXEdit", "10"},
                                 {"BeginOfLineTEdit", "500"},
                                 {"EndOfLineXEdit", "20"},
                                 {"EndOfLineTEdit", "600"}};

class MarkLineChecks : public ElementDialogTest, public ::testing::WithParamInterface<CheckCase> {};

// The baseline has no phase entry, and a valid form must close without one.
TEST_P(MarkLineChecks, NewMarkLine) {
  TNewMarkLineForm form(*diagram);
  RunCheck(form, MarkLineBaseline, GetParam());
}

// The rows for the line dialog are used again, so they may name only fields found in both forms;
// RunCheck fails on a field it can't find. They also rely on the two baselines having equal
// coordinates: "vertical line" makes both X values 10 and passes only because T stays 500 and 600.
INSTANTIATE_TEST_SUITE_P(Ends, MarkLineChecks, ::testing::ValuesIn(LineEndCases), CheckName);
INSTANTIATE_TEST_SUITE_P(
    Names, MarkLineChecks,
    ::testing::Values(
        CheckCase{"valid without any phase", {}, nullptr, 0, nullptr},
        CheckCase{"name empty", {{"ElementNameEdit", ""}}, "Необходимо ввести имя элемента", 8, "ElementNameEdit"},
        CheckCase{
            "name in use", {{"ElementNameEdit", "GRID "}}, "Имя элемента повторяется: GRID", 9, "ElementNameEdit"}),
    CheckName);

// Same plan as for the point: a new form first, then the existing element loaded, changed and
// confirmed.
TEST_F(ElementDialogTest, MarkLineOpensNewAndWithTheLine) {
  TNewMarkLineForm fresh(*diagram);
  Open(fresh);
  EXPECT_EQ(fresh.ElementNameEdit()->text(), U("markline000001"));
  EXPECT_TRUE(FocusedAndSelected(fresh, fresh.ElementNameEdit()));
  EXPECT_TRUE(fresh.BeginOfLineXEdit()->text().isEmpty());
  EXPECT_EQ(fresh.ElementNameEdit()->maxLength(), 64);

  TNewMarkLineForm form(*diagram);
  form.EditedMarkLine = grid;
  Open(form);
  EXPECT_EQ(form.ElementNameEdit()->text(), U("grid"));
  EXPECT_EQ(form.BeginOfLineXEdit()->text(), U("0"));
  EXPECT_EQ(form.BeginOfLineTEdit()->text(), U("850"));
  EXPECT_EQ(form.EndOfLineXEdit()->text(), U("100"));
  EXPECT_EQ(form.EndOfLineTEdit()->text(), U("850"));

  // Only the case of the element's own name changes, which is allowed when editing. T 900 at the
  // end and 850 at the beginning then show that each end is read from its own field.
  form.ElementNameEdit()->setText(U("Grid"));
  form.EndOfLineTEdit()->setText(U("900"));
  form.OkBtnClick();
  ASSERT_EQ(form.result(), mrOk);
  EXPECT_EQ(form.GetElementName(), "Grid");
  EXPECT_EQ(form.GetFirstPoint(), (TPoint{0, 850}));
  EXPECT_EQ(form.GetLastPoint(), (TPoint{100, 900}));
}

// The captions with their look-alike letters: Cyrillic Х and Т at the beginning of a line,
// Latin X and T at its end.
TEST_F(ElementDialogTest, CaptionsKeepTheirLetters) {
  // The forms are never shown here, so captions, sizes and alignment must already be in place
  // after construction. The Cyrillic letters are written as escapes because they look the same as
  // Latin X and T in the source, and a swap would go unnoticed.
  TNewLineForm line(*diagram);
  auto label = [&](QDialog& d, const char* name) { return d.findChild<QLabel*>(QString::fromUtf8(name))->text(); };
  EXPECT_EQ(label(line, "BeginOfLineXLabel"), QStringLiteral("Начало линии, координата \u0425"));
  EXPECT_EQ(label(line, "BeginOfLineTLabel"), QStringLiteral("Начало линии, координата \u0422"));
  EXPECT_EQ(label(line, "EndOfLineXLabel"), QStringLiteral("Конец линии, координата X"));
  EXPECT_EQ(label(line, "EndOfLineTLabel"), QStringLiteral("Конец линии, координата T"));
  EXPECT_EQ(line.CoolingCurveRadioGroup()->title(), U("Кривая охлаждения под линией"));
  EXPECT_EQ(line.size(), QSize(488, 218));
  TNewPointForm point(*diagram);
  EXPECT_EQ(label(point, "XCoordLabel"), QStringLiteral("Координата \u0425 новой точки"));
  EXPECT_EQ(label(point, "TCoordLabel"), QStringLiteral("Координата \u0422 новой точки"));
  EXPECT_EQ(point.size(), QSize(486, 216));
  TNewMarkLineForm mark(*diagram);
  EXPECT_EQ(label(mark, "EndOfLineXLabel"), QStringLiteral("Конец линии, координата X"));
  EXPECT_EQ(mark.size(), QSize(484, 158));
  // findChildren also searches nested widgets, so labels at any depth are checked. The alignment
  // is tested as a bit because it may carry a vertical flag as well.
  for (QDialog* d : std::initializer_list<QDialog*>{&line, &point, &mark})
    for (QLabel* l : d->findChildren<QLabel*>())
      EXPECT_TRUE(l->alignment() & Qt::AlignRight) << l->objectName().toStdString();
}

}  // namespace
}  // namespace eg::test
