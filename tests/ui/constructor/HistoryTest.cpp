// Undo and redo in the constructor window: the named items of "Правка" and of the element's
// popup menu, their shortcuts and enabled states, and an undoable delete.

#include <QAbstractButton>
#include <QKeySequence>
#include <QMenuBar>
#include <QTest>

#include "ConstructorFixture.h"

namespace eg::test {
namespace {

// The tests change elements directly through the model, such as MoveVertex or AddBend, and then
// look at the menu items. What the items offer depends on the active element, so an element is
// selected before its history is checked.
class HistoryTest : public ConstructorTest {
 protected:
  // Shortcuts reach an active window only.
  void Activate() {
    form->activateWindow();
    // A failed ASSERT leaves just this helper and not the test that called it; the key checks that
    // follow would then fail as well.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QMenu* EditMenu() const { return Find<QMenu>("mEdit"); }
  // Texts and enabled flags of the four history items.
  void ExpectItems(const QString& undo, const QString& redo) {
    // An empty argument means that there is nothing to undo or to redo: the item then shows its
    // plain text and is disabled. Otherwise the text is joined on, as in "&Отменить: перемещение
    // точки «p1»" in the main menu, and the item is enabled.
    EXPECT_EQ(Action("mmUndo")->text(), undo.isEmpty() ? QStringLiteral("&Отменить") : "&Отменить: " + undo);
    EXPECT_EQ(Action("pmUndo")->text(),
              undo.isEmpty() ? QStringLiteral("Отменить последнее действие") : "Отменить: " + undo);
    EXPECT_EQ(Action("mmRedo")->text(), redo.isEmpty() ? QStringLiteral("&Повторить") : "&Повторить: " + redo);
    EXPECT_EQ(Action("pmRedo")->text(),
              redo.isEmpty() ? QStringLiteral("Повторить отменённое действие") : "Повторить: " + redo);
    EXPECT_EQ(Action("mmUndo")->isEnabled(), !undo.isEmpty());
    EXPECT_EQ(Action("pmUndo")->isEnabled(), !undo.isEmpty());
    EXPECT_EQ(Action("mmRedo")->isEnabled(), !redo.isEmpty());
    EXPECT_EQ(Action("pmRedo")->isEnabled(), !redo.isEmpty());
  }
  TDiagrLine* Liquidus() {
    TDiagrLine* alpha = Line("alpha");
    // The name goes in as Windows-1251, the form the model keeps. Renaming leaves no step in the
    // history, so a test that starts here finds both items empty.
    alpha->SetName(ToWin1251(QStringLiteral("Ликвидус")));
    diagram().SelectElement(alpha);
    return alpha;
  }
};

TEST_F(HistoryTest, TheRedoItemsFollowTheUndoItemsInBothMenus) {
  const QList<QAction*> edit = EditMenu()->actions();
  const qsizetype undo = edit.indexOf(Action("mmUndo"));
  ASSERT_GE(undo, 0);
  // Checked before the two indexed reads below, which would run past the end of the list if fewer
  // than two items followed the undo.
  ASSERT_LT(undo + 2, edit.size());
  EXPECT_EQ(edit[undo + 1], Action("mmRedo"));
  EXPECT_EQ(edit[undo + 2], Action("mmUndoAll"));
  const QList<QAction*> popup = form->AddBreakPopupMenu()->actions();
  const qsizetype popupUndo = popup.indexOf(Action("pmUndo"));
  ASSERT_GE(popupUndo, 0);
  ASSERT_LT(popupUndo + 2, popup.size());
  EXPECT_EQ(popup[popupUndo + 1], Action("pmRedo"));
  EXPECT_EQ(popup[popupUndo + 2], Action("pmUndoAll"));
  // No new toolbar button.
  EXPECT_EQ(form->findChild<QAbstractButton*>(QStringLiteral("RedoBtn")), nullptr);
}

TEST_F(HistoryTest, TheShortcutsAreCtrlZForUndoAndCtrlShiftZOrCtrlYForRedo) {
  EXPECT_EQ(Action("mmUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
  const QList<QKeySequence> redo{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))};
  EXPECT_EQ(Action("mmRedo")->shortcuts(), redo);
  EXPECT_EQ(Action("pmRedo")->shortcuts(), redo);
  // Both redo actions carry the same keys. With the wider default context Qt would find the keys
  // ambiguous and trigger neither, so the popup's action is limited to its own widget.
  EXPECT_EQ(Action("pmRedo")->shortcutContext(), Qt::WidgetShortcut);

  TDiagrLine* alpha = Liquidus();
  // Vertices are counted from 1, so this moves the first one from (10000, 30000) to (5000, 25000);
  // the keys below switch between these two positions.
  alpha->MoveVertex(1, TPoint{5000, 25000});
  Activate();
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{10000, 30000}));
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{5000, 25000}));
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{5000, 25000}));
  // Nothing more to redo: the keys do nothing.
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{5000, 25000}));
  EXPECT_TRUE(boxes.boxes.empty());
}

// With a read-only field focused (the property fields) the keys still run the commands.
TEST_F(HistoryTest, TheRedoKeysInAReadOnlyFieldRunTheCommand) {
  TDiagrLine* alpha = Liquidus();
  alpha->MoveVertex(1, TPoint{5000, 25000});
  Action("mmUndo")->trigger();
  Activate();
  QLineEdit* name = Edit("ElementNameEdit");
  name->setFocus();
  // The keys go to the field and not to the window, because a QLineEdit has an undo and a redo for
  // its own text. The vertex shows that the diagram's command got them.
  QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{5000, 25000}));
  QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{10000, 30000}));
  QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{5000, 25000}));
}

TEST_F(HistoryTest, TheItemsNameWhatTheyActOn) {
  TDiagrLine* alpha = Liquidus();
  ExpectItems({}, {});
  alpha->MoveVertex(1, TPoint{5000, 25000});
  const QString move = QStringLiteral("перемещение вершины линии «Ликвидус»");
  ExpectItems(move, {});
  // The history is a stack: the undo item names the newest step, and undoing the bend brings the
  // move back to the top while the bend passes to the redo item.
  alpha->AddBend(TPoint{50000, 30000});
  ExpectItems(QStringLiteral("добавление излома линии «Ликвидус»"), {});
  Action("mmUndo")->trigger();
  ExpectItems(move, QStringLiteral("добавление излома линии «Ликвидус»"));
  Action("pmUndo")->trigger();
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{10000, 30000}));
  ExpectItems({}, move);
  Action("mmRedo")->trigger();
  EXPECT_EQ(alpha->GetFirstVertex(), (TPoint{5000, 25000}));
  Action("pmRedo")->trigger();
  // Both steps are back, whichever menu they were redone from: the two ends and the bend make
  // three vertices.
  EXPECT_EQ(alpha->GetVertexCount(), 3);
  ExpectItems(QStringLiteral("добавление излома линии «Ликвидус»"), {});

  // A new change forgets the redo.
  Action("mmUndo")->trigger();
  alpha->SetCoolingCurve(cckConcave);
  ExpectItems(QStringLiteral("изменение свойств линии «Ликвидус»"), {});

  // The point and the marking line, by their kinds.
  diagram().SelectElement(Point("p1"));
  // The line still has steps of its own, but the newly selected point has none, so both items go
  // plain.
  ExpectItems({}, {});
  Point("p1")->MoveTo(TPoint{40000, 40000});
  ExpectItems(QStringLiteral("перемещение точки «p1»"), {});
  diagram().SelectElement(MarkLine("m1"));
  MarkLine("m1")->AddBend(TPoint{50000, 90000});
  // Number 2 is the bend between the two ends. Deleting it is a step of its own and does not take
  // back the AddBend before it, so the undo item names the deletion.
  MarkLine("m1")->DeleteBend(2);
  ExpectItems(QStringLiteral("удаление излома линии разметки «m1»"), {});
}

TEST_F(HistoryTest, AnAmpersandInANameIsNoMnemonic) {
  TDiagrLine* alpha = Line("alpha");
  alpha->SetName("A&B");
  diagram().SelectElement(alpha);
  alpha->SetSolidus(true);
  // Qt reads a single ampersand in a menu text as the mark of a shortcut letter and shows a
  // doubled one as the sign itself. The one before "Отменить" stays single because it is meant as
  // a mark.
  EXPECT_EQ(Action("mmUndo")->text(), QStringLiteral("&Отменить: изменение свойств линии «A&&B»"));
}

TEST_F(HistoryTest, ADeleteIsUndoneAndRedoneFromTheMenu) {
  TDiagrLine* alpha = Liquidus();
  alpha->MoveVertex(1, TPoint{5000, 25000});
  boxes.Answer(mrYes);
  Find<QAbstractButton>("DeleteBtn")->click();
  ASSERT_EQ(Element("Ликвидус"), nullptr);
  const QString removal = QStringLiteral("удаление линии «Ликвидус»");
  ExpectItems(removal, {});
  EXPECT_TRUE(Find<QAbstractButton>("UndoBtn")->isEnabled());
  // The removal belongs to the diagram and not to an active element, as none is left; so one step
  // can be undone, but there is no element whose changes could all be undone.
  EXPECT_FALSE(Find<QAbstractButton>("UndoAllBtn")->isEnabled());

  Find<QAbstractButton>("UndoBtn")->click();
  // The very same object returns, so pointers to it stay usable across the removal, and index 0
  // shows that it takes its old place among the elements.
  ASSERT_EQ(Element("Ликвидус"), alpha);
  EXPECT_EQ(diagram().IndexOf(alpha), 0);
  EXPECT_EQ(diagram().GetActiveElement(), alpha);
  EXPECT_EQ(diagram().ElementAtPixel(AlphaLast), alpha);  // drawn again
  EXPECT_EQ(Edit("ElementNameEdit")->text(), QStringLiteral("Ликвидус"));
  // Its own history came back with it.
  ExpectItems(QStringLiteral("перемещение вершины линии «Ликвидус»"), removal);
  EXPECT_TRUE(Find<QAbstractButton>("UndoAllBtn")->isEnabled());

  Action("mmRedo")->trigger();
  EXPECT_EQ(Element("Ликвидус"), nullptr);
  EXPECT_EQ(diagram().GetActiveElement(), nullptr);
  ExpectItems(removal, {});
  EXPECT_EQ(boxes.boxes.size(), 1u);  // redo asks nothing
}

TEST_F(HistoryTest, OffTheConstructorTheItemsAreDisabledAndPlain) {
  TDiagrLine* alpha = Liquidus();
  // Removed through the model and not by the button, so no question has to be answered.
  diagram().RemoveElement(alpha);
  diagram().Undo();
  // Back and active, without a change of its own.
  ExpectItems({}, QStringLiteral("удаление линии «Ликвидус»"));
  form->mmTeachingClick();
  ASSERT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(Action("mmRedo")->text(), QStringLiteral("&Повторить"));
  EXPECT_FALSE(Action("mmRedo")->isEnabled());
  EXPECT_FALSE(Action("pmRedo")->isEnabled());
  Activate();
  // On this page the key must do nothing: a redo that still ran would remove the line again, and
  // the next check would not find it.
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Element("Ликвидус"), alpha);
  // Back in the constructor nothing is active: the removal's redo applies again.
  form->mmConstructorClick();
  ASSERT_EQ(GetAppState(), asConstructor);
  ExpectItems({}, QStringLiteral("удаление линии «Ликвидус»"));
  // The test mode has no undo or redo.
  form->TestModeBtnClick();
  ASSERT_EQ(GetAppState(), asTest);
  EXPECT_FALSE(Action("mmRedo")->isEnabled());
  EXPECT_EQ(Action("mmRedo")->text(), QStringLiteral("&Повторить"));
}

}  // namespace
}  // namespace eg::test
