// The constructor's information fields, the caption and the cursor confinement.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ShellFixture.h"
#include "canvas/widgets/ImageView.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"

namespace eg {

// Lets the tests set the pointer position and drive the info update and the cursor capture
// directly, without real mouse events.
struct TMainFormTestAccess {
  static void SetMousePoint(TMainForm& f, TPoint p) { f.FMousePoint = p; }
  static void UpdateDiagramInfo(TMainForm& f) { f.UpdateDiagramInfo(); }
  static void CaptureCursor(TMainForm& f, TImageView* v) { f.CaptureCursor(v); }
  static void ReleaseCursor(TMainForm& f) { f.ReleaseCursor(); }
  static int ClipCount(const TMainForm& f) { return f.FCursorClipCount; }
};

namespace test {
namespace {

using A = TMainFormTestAccess;

class InfoFieldsTest : public ShellTest {
 protected:
  // The form has to be started before the state is switched; the tests then begin on the
  // constructor page, whose fields they read.
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    SetAppState(asConstructor);
  }
  QString Text(const char* edit) const { return Find<QLineEdit>(edit)->text(); }
  // Gives 0 for straight, 1 for convex, 2 for concave and -1 when no button is checked. The names
  // array sets this order.
  int CurveIndex() const {
    const char* names[] = {"CoolingCurveStraightRadio", "CoolingCurveConvexRadio", "CoolingCurveConcaveRadio"};
    for (int i = 0; i < 3; ++i)
      if (Find<QRadioButton>(names[i])->isChecked()) return i;
    return -1;
  }
  bool GroupEnabled() const { return Find<QGroupBox>("CoolingCurveRadioGroup")->isEnabled(); }
  QCheckBox* TwoPhases() const { return Find<QCheckBox>("TwoPhasesCheckBox"); }
};

TEST_F(InfoFieldsTest, APhaseLineShowsItsEndsPhaseCurveAndFlag) {
  // Adding a line also makes it the active element, so the fields fill without a selection. The
  // first coordinate is shown divided by 1000. The second runs downwards: the values here fit 2000
  // - y / 50, so 25000 reads 1500 and 75000 reads 500.
  form->Diagram().AddLine("liquidus", TPoint{0, 25000}, TPoint{50000, 75000}, cckConvex, "L+A", true, false, "");
  EXPECT_EQ(Text("ElementNameEdit"), QStringLiteral("liquidus"));
  EXPECT_EQ(Text("FirstPointEdit"), QStringLiteral("0 / 1500"));
  EXPECT_EQ(Text("LastPointEdit"), QStringLiteral("50 / 500"));
  EXPECT_EQ(Text("MatterUnderEdit"), QStringLiteral("L+A"));
  EXPECT_EQ(CurveIndex(), 1);
  EXPECT_TRUE(GroupEnabled());
  EXPECT_TRUE(TwoPhases()->isEnabled());
  EXPECT_TRUE(TwoPhases()->isChecked());
}

// A marking line has no phase and no curve: the matter field shows a notice instead, and the curve
// group and the check box are switched off.
TEST_F(InfoFieldsTest, AMarkingLineDisablesThePhaseFields) {
  form->Diagram().AddMarkLine("grid", TPoint{0, 50000}, TPoint{100000, 50000});
  EXPECT_EQ(Text("ElementNameEdit"), QStringLiteral("grid"));
  EXPECT_EQ(Text("FirstPointEdit"), QStringLiteral("0 / 1000"));
  EXPECT_EQ(Text("LastPointEdit"), QStringLiteral("100 / 1000"));
  EXPECT_EQ(Text("MatterUnderEdit"), QStringLiteral("(выбрана линия разметки)"));
  EXPECT_FALSE(GroupEnabled());
  EXPECT_FALSE(TwoPhases()->isEnabled());
}

TEST_F(InfoFieldsTest, APointShowsItsPosition) {
  // The two flags are the reverse of those in the phase line test, and the check box follows the
  // first of them. A point has one position, so the last-point field carries a notice.
  form->Diagram().AddPoint("eutectic", TPoint{60000, 50000}, cckStraight, "E", false, true, "");
  EXPECT_EQ(Text("FirstPointEdit"), QStringLiteral("60 / 1000"));
  EXPECT_EQ(Text("LastPointEdit"), QStringLiteral("(выбрана точка)"));
  EXPECT_EQ(Text("MatterUnderEdit"), QStringLiteral("E"));
  EXPECT_EQ(CurveIndex(), 0);
  EXPECT_FALSE(TwoPhases()->isChecked());
}

TEST_F(InfoFieldsTest, NoActiveElementClearsTheFields) {
  TDiagrElem* e = form->Diagram().AddMarkLine("grid", TPoint{0, 50000}, TPoint{100000, 50000});
  // The marking line had disabled the curve group when it became active; deselecting it has to
  // enable the group again as well as reset the texts.
  form->Diagram().DeselectElement(e);
  for (const char* edit : {"ElementNameEdit", "FirstPointEdit", "LastPointEdit", "MatterUnderEdit"})
    EXPECT_EQ(Text(edit), QStringLiteral("(элемент не выбран)")) << edit;
  EXPECT_TRUE(GroupEnabled());
}

TEST_F(InfoFieldsTest, TestModeDescribesTheElementAboveThePointer) {
  TDiagram& d = form->Diagram();
  // A level line across the full width splits the picture into two regions, so the horizontal
  // position of the pointer does not matter.
  d.AddLine("liquidus", TPoint{0, 40000}, TPoint{100000, 40000}, cckConvex, "L+A", true, false, "");
  SetAppState(asTest);
  const TPicture& picture = Find<TImageView>("DiagramConstructorImage")->Picture();
  // The pointer position is in picture pixels, counted from the top; the margin of 2 keeps it
  // inside the picture.
  A::SetMousePoint(*form, TPoint{picture.Width() / 2, picture.Height() - 2});  // below the line
  // Setting the position raises no mouse event, so the update has to be called by hand.
  A::UpdateDiagramInfo(*form);
  EXPECT_EQ(Text("ElementNameEdit"), QStringLiteral("liquidus"));
  EXPECT_EQ(Text("MatterUnderEdit"), QStringLiteral("L+A"));
  A::SetMousePoint(*form, TPoint{picture.Width() / 2, 2});  // in the liquid
  A::UpdateDiagramInfo(*form);
  EXPECT_EQ(Text("ElementNameEdit"), QStringLiteral("(элемент не выбран)"));
  EXPECT_EQ(Text("LastPointEdit"), QStringLiteral("(элемент не выбран)"));
  // With no element above the pointer the name falls back to the notice, but the phase is still
  // known: the liquid, with the concave curve (index 2) and no second phase.
  EXPECT_EQ(Text("MatterUnderEdit"), QStringLiteral("L"));
  EXPECT_EQ(CurveIndex(), 2);
  EXPECT_FALSE(TwoPhases()->isChecked());
}

TEST_F(InfoFieldsTest, CaptionFollowsTheFileName) {
  const QString file = dir.file(QStringLiteral("saved.kri"));
  ASSERT_TRUE(form->Diagram().SaveToFile(file));
  // Renaming after the save gives the diagram a name unlike its file, which shows that the title
  // takes the path and the name field takes the name.
  form->Diagram().SetName("renamed");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Eutectographics: ") + file);
  EXPECT_EQ(Text("DiagramNameEdit"), QStringLiteral("renamed"));
}

// Captures are counted, and the view is set free when the count returns to 0. Here it goes 1, 2,
// 1, 0, stays at 0 on the surplus release, and then 1 and 0 again.
TEST_F(InfoFieldsTest, CursorConfinementNests) {
  TImageView* view = Find<TImageView>("TeachImage");
  A::CaptureCursor(*form, view);
  A::CaptureCursor(*form, view);
  EXPECT_TRUE(view->Confined());
  A::ReleaseCursor(*form);
  EXPECT_TRUE(view->Confined());
  EXPECT_EQ(A::ClipCount(*form), 1);
  A::ReleaseCursor(*form);
  EXPECT_FALSE(view->Confined());
  A::ReleaseCursor(*form);  // one release too many is harmless
  EXPECT_EQ(A::ClipCount(*form), 0);
  // Had the surplus release taken the count to -1, this capture would only bring it back to 0; the
  // view must be confined at once.
  A::CaptureCursor(*form, view);
  EXPECT_TRUE(view->Confined());
  A::ReleaseCursor(*form);
  EXPECT_FALSE(view->Confined());
}

}  // namespace
}  // namespace test
}  // namespace eg
