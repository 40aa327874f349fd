// Mouse editing on the constructor picture of the real window: activation, dragging of
// vertices and points, the two popup menus, bends, the test-mode probe, hints and cursors.

#include "ConstructorFixture.h"

namespace eg::test {
namespace {

// The tests compare the memo against these literals as whole strings, so a change of wording in
// the window fails here until the same change is made to the literal.
const QString EmptyText = QStringLiteral(
    "Для добавления и удаления элементов используйте кнопки быстрого доступа или правую кнопку мыши. Для "
    "активации произвольного элемента также используйте правую кнопку мыши.");
const QString InactiveText = QStringLiteral(
    "Для активации нужна мышь. Левая кнопка активирует элемент, а правая дополнительно позволит его настроить.");
const QString ActiveText = QStringLiteral(
    "Чтобы передвинуть точку, нажмите на ней левую кнопку мыши и тащите точку, удерживая кнопку нажатой. Для "
    "настройки элемента используйте правую кнопку мыши.");
const QString DragText =
    QStringLiteral("Точку можно перемещать. Тяните её, не отпуская левую кнопку, пока диаграмма не примет нужный вид.");
// Expected in the element name field when the pointer in the test mode has no element above it.
const QString NoElement = QStringLiteral("(элемент не выбран)");

// Builds the text in the form the coordinate fields use: a point of X 90 and Y 1400 gives "90 /
// 1400". The argument must already be in user units, so diagram units go through DiagramToUser
// first.
QString PointText(TPoint user) { return QString::number(user.X) + QStringLiteral(" / ") + QString::number(user.Y); }

// Counts exact matches only, over the whole picture. A result of 0 proves that a colour is gone,
// and a result equal to width times height proves that the picture is one plain colour.
int CountColour(const TPicture& p, TColor c) {
  int n = 0;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.Pixel(x, y) == c) ++n;
  return n;
}

class MouseTest : public ConstructorTest {
 protected:
  void TearDown() override {
    // Some tests end with a popup still open, so the menus are closed while the base fixture has
    // not yet begun its own teardown.
    CloseMenus();
    ConstructorTest::TearDown();
  }
  // Selects through the diagram, without a mouse press, so the tests start from an active element
  // with no press or release behind them. A failed ASSERT leaves only this helper, and the calling
  // test runs on.
  void Activate(const char* name) {
    diagram().SelectElement(Element(name));
    ASSERT_EQ(diagram().GetActiveElement(), Element(name));
  }
};

// ---- Activation and dragging

TEST_F(MouseTest, APressOnAnInactiveElementOnlyActivatesIt) {
  TDiagrLine* alpha = Line("alpha");
  // The press lands on a vertex on purpose: were alpha active already, the same press would start
  // a drag.
  Press(AlphaLast);
  EXPECT_EQ(diagram().GetActiveElement(), alpha);
  EXPECT_EQ(Edit("ElementNameEdit")->text(), QStringLiteral("alpha"));
  EXPECT_NE(MemoText(), DragText);
  EXPECT_EQ(MemoColour(), clWhite);
  // The move and the release would shift the vertex if the press had begun a drag. The vertex
  // staying at (90000, 30000) and the missing undo step show that it had not.
  MoveHeld(TPoint{200, 40});
  Release(TPoint{200, 40});
  EXPECT_EQ(alpha->GetLastVertex(), (TPoint{90000, 30000}));
  EXPECT_FALSE(diagram().ActiveCanUndo());
  EXPECT_FALSE(image->Confined());
}

TEST_F(MouseTest, APressOnTheActiveLineAwayFromItsVerticesDoesNothing) {
  Activate("alpha");
  Press(AlphaMiddle);
  MoveHeld(TPoint{175, 40});
  Release(TPoint{175, 40});
  // Still two vertices: a left press between them neither drags anything nor inserts a bend.
  EXPECT_EQ(Line("alpha")->GetVertexCount(), 2);
  EXPECT_FALSE(diagram().ActiveCanUndo());
  EXPECT_EQ(MemoColour(), clWhite);
}

TEST_F(MouseTest, DraggingTheFirstVertexPastTheLastMovesItAndResortsTheLine) {
  Activate("alpha");
  TDiagrLine* alpha = Line("alpha");
  Press(AlphaFirst);
  EXPECT_EQ(MemoText(), DragText);
  EXPECT_EQ(MemoColour(), 0x00CCFFFFu);
  EXPECT_EQ(PictureCursor(), Qt::CrossCursor);
  EXPECT_TRUE(image->Confined());
  // The coordinates hint: opaque text on its own background beside the pointer.
  EXPECT_GT(CountColour(Picture(), clYellow), 20);

  const TPoint target{330, 60};
  // Two moves, so that the preview drawn for the first has to be erased before the second is
  // drawn.
  MoveHeld(TPoint{200, 70});
  MoveHeld(target);
  // The preview: the old segment is erased, the line runs from the other end to the pointer.
  EXPECT_EQ(Picture().Pixel(100, 84), clWhite);
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{10000, 30000}));  // nothing changes before the release
  Release(target);

  const TPoint moved = UnitsAt(target);
  EXPECT_EQ(alpha->GetVertexCount(), 2);
  // The release at x = 330 lies to the right of the old last vertex. After the sort the untouched
  // end (90000, 30000) has become the first vertex and the dragged one the last, so code holding a
  // vertex index across a drag cannot rely on it.
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{90000, 30000}));
  EXPECT_EQ(alpha->GetLastVertex(), moved);
  EXPECT_TRUE(diagram().ActiveCanUndo());
  EXPECT_EQ(MemoColour(), clWhite);
  EXPECT_FALSE(image->Confined());
  EXPECT_EQ(PictureCursor(), Qt::CrossCursor);  // until the next move
  // The untouched end in user units: 90000 is shown as 90 and 30000 as 1400.
  EXPECT_EQ(Edit("FirstPointEdit")->text(), QStringLiteral("90 / 1400"));
  EXPECT_EQ(Edit("LastPointEdit")->text(), PointText(diagram().DiagramToUser(moved)));
  // Redrawn: no preview or hint is left.
  EXPECT_EQ(CountColour(Picture(), clYellow), 0);
  // This pixel was on the old segment, which now starts at x = 90000, so the hit test must follow
  // the new geometry as well as the drawing.
  EXPECT_EQ(diagram().ElementAtPixel(TPoint{100, 84}), nullptr);
  MoveFree(EmptyPixel);
  EXPECT_EQ(PictureCursor(), Qt::ArrowCursor);
}

TEST_F(MouseTest, DraggingThePointMovesIt) {
  TDiagrPoint* p1 = Point("p1");
  // The first press on an inactive element is spent on activating it, so dragging needs a second
  // one.
  Click(PointPixel);  // activates
  ASSERT_EQ(diagram().GetActiveElement(), p1);
  ASSERT_EQ(p1->GetPosition(), (TPoint{50000, 50000}));
  Press(PointPixel);
  EXPECT_EQ(MemoText(), DragText);
  MoveHeld(TPoint{220, 120});
  MoveHeld(TPoint{250, 100});
  Release(TPoint{250, 100});
  EXPECT_EQ(p1->GetPosition(), UnitsAt(TPoint{250, 100}));
  EXPECT_EQ(Edit("FirstPointEdit")->text(), PointText(UserAt(TPoint{250, 100})));
  EXPECT_EQ(diagram().ElementAtPixel(TPoint{250, 100}), p1);
  // One undo brings back the starting position although the drag had two moves: the whole drag is
  // a single undo step.
  form->UndoBtnClick();
  EXPECT_EQ(p1->GetPosition(), (TPoint{50000, 50000}));
}

TEST_F(MouseTest, ASecondButtonDuringADragNeitherOpensAMenuNorBreaksTheDrag) {
  Activate("alpha");
  Press(AlphaLast);
  MoveHeld(TPoint{300, 60});
  Press(TPoint{300, 60}, Qt::RightButton);
  EXPECT_FALSE(form->AddBreakPopupMenu()->isVisible());
  Release(TPoint{300, 60}, Qt::RightButton);  // the first release ends the drag
  EXPECT_EQ(Line("alpha")->GetLastVertex(), UnitsAt(TPoint{300, 60}));
  EXPECT_FALSE(image->Confined());
  // The left button comes up after the drag has already ended, so this release must not move the
  // vertex or start anything.
  Release(TPoint{300, 60});
  EXPECT_EQ(Line("alpha")->GetLastVertex(), UnitsAt(TPoint{300, 60}));
}

// A window opening while the button is held (a shortcut pressed during the drag) must get the
// mouse: the drag ends where the pointer was, and the release that follows changes nothing.
TEST_F(MouseTest, AWindowOpenedDuringADragEndsItAndGetsTheMouse) {
  Activate("alpha");
  Press(AlphaLast);
  MoveHeld(TPoint{300, 60});
  ASSERT_TRUE(image->Confined());
  // The event is sent straight to the form, which handles it before sendEvent returns, so the
  // checks below need no real second window and no event loop.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(form.get(), &deactivate);
  EXPECT_FALSE(image->Confined());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(Line("alpha")->GetLastVertex(), UnitsAt(TPoint{300, 60}));
  // Released at a different pixel from the last move: if the drag were still alive, the vertex
  // would end at (350, 80) and the next check would fail.
  Release(TPoint{350, 80});
  EXPECT_EQ(Line("alpha")->GetLastVertex(), UnitsAt(TPoint{300, 60}));
}

// ---- The empty-space menu

TEST_F(MouseTest, TheEmptySpaceMenuListsTheElementsSortedWithTheActiveOneChecked) {
  Activate("m1");
  Press(EmptyPixel, Qt::RightButton);
  QMenu* menu = form->NewElementPopupMenu();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(image->Confined());
  // Seven fixed entries, counting two separators, then one more separator and the four elements by
  // name, twelve in all.
  const QStringList expected = {QStringLiteral("Добавить линию"),
                                QStringLiteral("Добавить точку"),
                                QStringLiteral("Добавить линию разметки"),
                                QStringLiteral("-"),
                                QStringLiteral("Копировать"),
                                QStringLiteral("-"),
                                QStringLiteral("Имя диаграммы"),
                                QStringLiteral("-"),
                                QStringLiteral("alpha"),
                                QStringLiteral("beta"),
                                QStringLiteral("m1"),
                                QStringLiteral("p1")};
  EXPECT_EQ(Captions(menu), expected);
  for (const char* name : {"alpha", "beta", "p1"}) EXPECT_FALSE(Item(menu, QString::fromLatin1(name))->isChecked());
  EXPECT_TRUE(Item(menu, QStringLiteral("m1"))->isChecked());
  EXPECT_EQ(MemoColour(), clWhite);

  // Opened again: the list is rebuilt, not appended.
  menu->hide();
  Press(EmptyPixel, Qt::RightButton);
  EXPECT_EQ(Captions(menu), expected);

  // An element item selects its element.
  Item(menu, QStringLiteral("beta"))->trigger();
  EXPECT_EQ(diagram().GetActiveElement(), Element("beta"));
  EXPECT_EQ(Edit("ElementNameEdit")->text(), QStringLiteral("beta"));
}

TEST_F(MouseTest, TheEmptySpaceMenuOfAnEmptyDiagramHasOnlyItsFixedItems) {
  for (const char* name : {"alpha", "beta", "m1", "p1"}) diagram().DeleteElement(Element(name));
  Press(EmptyPixel, Qt::RightButton);
  // Three items for adding, a separator, the copy item, a separator and the diagram name make 7.
  // The separator that leads the element list is absent too when there are no elements.
  EXPECT_EQ(form->NewElementPopupMenu()->actions().size(), 7);
}

TEST_F(MouseTest, ALeftPressOnEmptySpaceOpensNoMenu) {
  Press(EmptyPixel);
  EXPECT_FALSE(form->NewElementPopupMenu()->isVisible());
  EXPECT_FALSE(form->AddBreakPopupMenu()->isVisible());
  Release(EmptyPixel);
}

// ---- The element menu and bends

struct TBendMenuCase {
  const char* Name;
  // Name of the element that is activated before the press.
  const char* Element;
  // They go to alpha whatever Element says, so a row for another element keeps 0. With 5 they
  // stand at x = 80000, 70000, 60000, 50000 and 40000, which with the two ends makes seven
  // vertices.
  int Bends;     // bends added to the line before the press
  TPoint Press;  // right press
  bool AddBend;  // pmAddBreak enabled
  // Whether pmDeleteBreak is enabled.
  bool DeleteBend;
};
// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TBendMenuCase& c, std::ostream* os) { *os << c.Name; }

class BendMenuTest : public MouseTest, public ::testing::WithParamInterface<TBendMenuCase> {};

TEST_P(BendMenuTest, BendItemsFollowTheVerticesAndThePress) {
  const TBendMenuCase& c = GetParam();
  Activate(c.Element);
  // Bends on the line's own row, in from the right end.
  for (int i = 0; i < c.Bends; ++i) Line("alpha")->AddBend(TPoint{80000 - 10000 * i, 30000});
  Press(c.Press, Qt::RightButton);
  QMenu* menu = form->AddBreakPopupMenu();
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(Action("pmAddBreak")->isEnabled(), c.AddBend);
  EXPECT_EQ(Action("pmDeleteBreak")->isEnabled(), c.DeleteBend);
  // The others keep what the state gives them.
  EXPECT_TRUE(Action("pmDelete")->isEnabled());
  EXPECT_TRUE(Action("pmProperties")->isEnabled());
  // Each added bend can be undone, while activating the element leaves nothing to undo, so the
  // cases without bends expect the item disabled.
  EXPECT_EQ(Action("pmUndo")->isEnabled(), c.Bends > 0);
}

// Deleting needs a bend under the press: with three vertices it is enabled at (280, 84) but not at
// AlphaMiddle, and with two the press on an end does not enable it. Adding stops at seven
// vertices, and a point offers neither.
INSTANTIATE_TEST_SUITE_P(, BendMenuTest,
                         ::testing::Values(
                             // (80000, 30000) is pixel (280, 84).
                             TBendMenuCase{"TwoVerticesOnAVertex", "alpha", 0, AlphaLast, true, false},
                             TBendMenuCase{"ThreeVerticesOnABend", "alpha", 1, TPoint{280, 84}, true, true},
                             TBendMenuCase{"ThreeVerticesOffTheVertices", "alpha", 1, AlphaMiddle, true, false},
                             TBendMenuCase{"SevenVertices", "alpha", 5, TPoint{280, 84}, false, true},
                             TBendMenuCase{"Point", "p1", 0, PointPixel, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MouseTest, ARightPressOnAnInactiveElementActivatesItAndAsksForItsOwnVertex) {
  TDiagrLine* alpha = Line("alpha");
  Activate("alpha");
  alpha->AddBend(TPoint{80000, 30000});
  // A press on the active point leaves a bend index of 1 behind.
  Activate("p1");
  Press(PointPixel, Qt::RightButton);
  form->AddBreakPopupMenu()->hide();
  // Then a right press on alpha, which has three vertices, away from them.
  Press(AlphaMiddle, Qt::RightButton);
  EXPECT_EQ(diagram().GetActiveElement(), alpha);
  ASSERT_TRUE(form->AddBreakPopupMenu()->isVisible());
  // Alpha has three vertices, so a leftover index of 1 would pass for a vertex under the pointer
  // and enable deletion. The press must work out the index afresh for the element it has just
  // activated.
  EXPECT_FALSE(Action("pmDeleteBreak")->isEnabled());
}

TEST_F(MouseTest, ABendIsAddedWhereTheMenuWasOpenedThenDraggedAndDeleted) {
  Activate("alpha");
  TDiagrLine* alpha = Line("alpha");
  Press(AlphaMiddle, Qt::RightButton);
  Action("pmAddBreak")->trigger();
  ASSERT_EQ(alpha->GetVertexCount(), 3);
  // Vertices are numbered from 1, so of the three here number 2 is the new bend between the ends.
  EXPECT_EQ(alpha->GetVertex(2), UnitsAt(AlphaMiddle));  // before the last vertex
  EXPECT_EQ(alpha->GetLastVertex(), (TPoint{90000, 30000}));
  form->AddBreakPopupMenu()->hide();

  // The new bend is a vertex: it drags.
  Press(AlphaMiddle);
  MoveHeld(TPoint{175, 40});
  Release(TPoint{175, 40});
  EXPECT_EQ(alpha->GetVertex(2), UnitsAt(TPoint{175, 40}));
  // Two pixels below the bend still counts as a hit on the line.
  EXPECT_EQ(diagram().ElementAtPixel(TPoint{175, 42}), alpha);

  // A right press on it and "Удалить изгиб" take it away again.
  Press(TPoint{175, 40}, Qt::RightButton);
  ASSERT_TRUE(Action("pmDeleteBreak")->isEnabled());
  Action("pmDeleteBreak")->trigger();
  EXPECT_EQ(alpha->GetVertexCount(), 2);
  // Both ends are back where they began: deletion took the pressed bend and joined its neighbours.
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{10000, 30000}));
  EXPECT_EQ(alpha->GetLastVertex(), (TPoint{90000, 30000}));
}

// ---- Hints, cursors, the colour under the cursor

struct THintCase {
  const char* Name;
  TPoint Pixel;
  // Points at one of the texts at the top and is read only when the test runs. The string must
  // outlive the registered cases, so a temporary cannot be used here.
  const QString* Text;
  Qt::CursorShape Cursor;
};
void PrintTo(const THintCase& c, std::ostream* os) { *os << c.Name; }

class HintTest : public MouseTest, public ::testing::WithParamInterface<THintCase> {};

TEST_P(HintTest, TheHintAndTheCursorTellWhatAPressWouldDo) {
  // With alpha active, hovering over it and over p1 covers both the active and the inactive hint.
  Activate("alpha");
  MoveFree(GetParam().Pixel);
  EXPECT_EQ(MemoText(), *GetParam().Text);
  EXPECT_EQ(PictureCursor(), GetParam().Cursor);
}

INSTANTIATE_TEST_SUITE_P(, HintTest,
                         ::testing::Values(THintCase{"EmptySpace", EmptyPixel, &EmptyText, Qt::ArrowCursor},
                                           THintCase{"ActiveElement", AlphaMiddle, &ActiveText, Qt::PointingHandCursor},
                                           THintCase{"InactiveElement", PointPixel, &InactiveText,
                                                     Qt::PointingHandCursor}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MouseTest, TheColourFieldShowsThePixelUnderThePointerButNotBlack) {
  Activate("alpha");
  MoveFree(AlphaMiddle);
  EXPECT_EQ(ColourField(), Picture().Pixel(AlphaMiddle.X, AlphaMiddle.Y));
  EXPECT_EQ(ColourField(), clRed);  // the active colour
  // Black is painted straight into the picture, so the pixel under the pointer is known whatever
  // the diagram draws there.
  Picture().SetPixel(10, 10, clBlack);
  MoveFree(TPoint{10, 10});
  // A black pixel is ignored and the field keeps the red from the previous move.
  EXPECT_EQ(ColourField(), clRed);
  // A white pixel then changes the field, which shows that it had skipped black and not stopped
  // following the pointer.
  MoveFree(EmptyPixel);
  EXPECT_EQ(ColourField(), clWhite);
}

// ---- The test-mode probe

class ProbeTest : public MouseTest, public ::testing::WithParamInterface<Qt::MouseButton> {
 protected:
  void SetUp() override {
    MouseTest::SetUp();
    form->TestModeBtnClick();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no probe runs outside the
    // test mode.
    ASSERT_EQ(GetAppState(), asTest);
  }
};

TEST_P(ProbeTest, EitherButtonProbesAndLeavesNothingBehind) {
  const Qt::MouseButton b = GetParam();
  // Held by value as the state before the press. The curve below is a reference instead, so it
  // shows each redraw.
  const TPicture before = Picture();
  const TPicture& curve = View("CoolingCurveTestImage")->Picture();
  const TPoint probe{120, 110};  // under alpha
  Press(probe, b);

  EXPECT_EQ(form->ScreenCursor(), Qt::BlankCursor);
  EXPECT_TRUE(image->Confined());
  EXPECT_FALSE(form->NewElementPopupMenu()->isVisible());
  // A cross-hair across the whole picture, inverted.
  EXPECT_EQ(Picture().Pixel(2, probe.Y), before.Pixel(2, probe.Y) ^ clWhite);
  EXPECT_EQ(Picture().Pixel(probe.X, 270), before.Pixel(probe.X, 270) ^ clWhite);
  // The field must give the colour from before the cross-hair was drawn, not the inverted one.
  EXPECT_EQ(ColourField(), before.Pixel(probe.X, probe.Y));
  // Fewer white pixels than the picture holds means that a curve has been drawn.
  EXPECT_LT(CountColour(curve, clWhite), curve.Width() * curve.Height());
  const TPicture firstCurve = curve;

  MoveHeld(TPoint{250, 120}, b);
  EXPECT_EQ(Picture().Pixel(2, 120), before.Pixel(2, 120) ^ clWhite);
  EXPECT_EQ(Picture().Pixel(2, probe.Y), before.Pixel(2, probe.Y));  // moved away
  EXPECT_NE(curve.Image(), firstCurve.Image());

  Release(TPoint{250, 120}, b);
  // Compared as whole images, so one pixel left over from the cross-hair would fail.
  EXPECT_EQ(Picture().Image(), before.Image());
  EXPECT_EQ(form->ScreenCursor(), Qt::ArrowCursor);
  EXPECT_FALSE(image->Confined());
  EXPECT_EQ(GetAppState(), asTest);
}

INSTANTIATE_TEST_SUITE_P(, ProbeTest, ::testing::Values(Qt::LeftButton, Qt::RightButton),
                         [](const auto& info) { return info.param == Qt::LeftButton ? "Left" : "Right"; });

TEST_F(MouseTest, InTheTestModeAMoveWithoutButtonDescribesTheElementAboveButDrawsNoCurve) {
  form->TestModeBtnClick();
  const TPicture& curve = View("CoolingCurveTestImage")->Picture();
  const TPicture before = Picture();
  MoveFree(TPoint{175, 120});  // between alpha and the point
  EXPECT_EQ(Edit("ElementNameEdit")->text(), QStringLiteral("alpha"));
  EXPECT_EQ(Edit("MatterUnderEdit")->text(), QStringLiteral("L+A"));
  // The curve picture is still entirely white: hovering fills in the fields, but drawing a curve
  // takes a held button.
  EXPECT_EQ(CountColour(curve, clWhite), curve.Width() * curve.Height());
  EXPECT_EQ(Picture().Image(), before.Image());

  MoveFree(TPoint{175, 40});  // above every element: the liquid
  EXPECT_EQ(Edit("ElementNameEdit")->text(), NoElement);
  EXPECT_EQ(Edit("MatterUnderEdit")->text(), QStringLiteral("L"));
  // Nothing becomes active in the test mode.
  Click(AlphaMiddle);
  // In the constructor mode the same click would activate alpha.
  EXPECT_EQ(diagram().GetActiveElement(), nullptr);
}

}  // namespace
}  // namespace eg::test
