// The diagram's side of the constructor's history: removals undone and redone, what the next
// undo and redo do and how they are named.

#include <functional>

#include "DiagramFixture.h"
#include "model/HistoryText.h"
#include "support/LanguageScope.h"
#include "text/Win1251.h"

namespace eg::test {
namespace {

using DiagramHistoryTest = DiagramTest;

// Each line runs the full width and drops by 10000, so y alone sets the lines apart. The new line
// also becomes the active element, which the steps in the tests have to reckon with.
TDiagrLine* AddNamedLine(TDiagram& d, const char* name, int y) {
  return d.AddLine(name, {0, y}, {100000, y + 10000}, cckConcave, "A", false, false, "");
}

// Raw bytes of the data record, so that one comparison covers the whole of it. This works while
// the record keeps its values in place, since a pointer in it would compare by address.
std::string Bytes(const TDiagrMarkLine& l) { return {reinterpret_cast<const char*>(&l.GetData()), sizeof l.GetData()}; }

TEST_F(DiagramHistoryTest, ARemovalComesBackAtItsPlaceWithItsDataAndItsOwnHistory) {
  TDiagram d("");
  TDiagrLine* a = AddNamedLine(d, "a", 10000);
  TDiagrLine* b = AddNamedLine(d, "b", 20000);
  TDiagrLine* c = AddNamedLine(d, "c", 30000);
  // c, added last, is active at this point; b must take over so that its removal leaves nothing
  // active.
  d.ActivateElement(b);
  // The bend becomes vertex 2 of 3, counting from 1, and the move then shifts that same vertex:
  // two steps in b's own history that the removal has to preserve.
  b->AddBend({50000, 25000});
  b->MoveVertex(2, {50000, 26000});
  const std::string data = Bytes(*b);
  int changes = 0;
  d.OnChange = [&](TDiagrElem*) { ++changes; };

  // The removed line leaves the list but lives on in the diagram's history, so b stays a valid
  // pointer for the checks below.
  d.RemoveElement(b);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(d.GetElementCount(), 2);
  EXPECT_EQ(d.IndexOf(b), -1);
  EXPECT_EQ(d.GetRemovedCount(), 1);
  EXPECT_EQ(d.GetActiveElement(), nullptr);
  // Nothing is active, so there is no element history to undo, yet CanUndoStep below is true
  // because the next step is the diagram's own removal.
  EXPECT_FALSE(d.ActiveCanUndo());
  THistoryStep step;
  ASSERT_TRUE(d.CanUndoStep());
  ASSERT_TRUE(d.NextUndoStep(step));
  EXPECT_EQ(step.Kind, TChangeKind::DeleteElement);
  EXPECT_EQ(step.Element, b);
  EXPECT_FALSE(d.CanRedoStep());

  // Without an active element Undo takes back the removal: b returns to index 1, between a and c,
  // and becomes active.
  d.Undo();
  EXPECT_EQ(changes, 2);
  ASSERT_EQ(d.GetElementCount(), 3);
  EXPECT_EQ(d.GetElement(0), a);
  EXPECT_EQ(d.GetElement(1), b);
  EXPECT_EQ(d.GetElement(2), c);
  EXPECT_EQ(d.GetActiveElement(), b);
  EXPECT_EQ(d.GetRemovedCount(), 0);
  EXPECT_EQ(Bytes(*b), data);
  // Its own history: the next undo is its vertex move; the redo is the removal.
  ASSERT_TRUE(d.NextUndoStep(step));
  EXPECT_EQ(step.Kind, TChangeKind::MoveVertex);
  EXPECT_EQ(step.Element, b);
  ASSERT_TRUE(d.NextRedoStep(step));
  EXPECT_EQ(step.Kind, TChangeKind::DeleteElement);
  EXPECT_EQ(step.Element, b);
  // It keeps the diagram's hooks.
  b->SetMatterUnder("L");
  // OnChange was set after b had been added, too late for b to get it then, so the count of 3
  // shows that b came back with the diagram's current hooks.
  EXPECT_EQ(changes, 3);
  // Undoing on b directly gives b a redo step of its own, which NextRedoStep then reports.
  b->Undo();
  ASSERT_TRUE(d.NextRedoStep(step));
  EXPECT_EQ(step.Kind, TChangeKind::Properties);
  d.Redo();
  EXPECT_EQ(b->GetMatterUnder(), "L");
  // The element's new change forgot the removal's redo.
  EXPECT_FALSE(d.CanRedoStep());
  // b's steps were bend, vertex move and property change. Two undos take back the last two, so the
  // bend stays and the count is 3, not 2.
  d.Undo();
  d.Undo();
  EXPECT_EQ(b->GetVertexCount(), 3);
}

TEST_F(DiagramHistoryTest, RedoRemovesAgainAndUndoBringsItBackAgain) {
  TDiagram d("");
  AddNamedLine(d, "a", 10000);
  TDiagrLine* b = AddNamedLine(d, "b", 20000);
  d.RemoveElement(b);
  d.Undo();
  ASSERT_TRUE(d.CanRedoStep());
  d.Redo();
  EXPECT_EQ(d.IndexOf(b), -1);
  EXPECT_EQ(d.GetRemovedCount(), 1);
  EXPECT_FALSE(d.CanRedoStep());
  d.Undo();
  EXPECT_EQ(d.IndexOf(b), 1);
  // With nothing active the removal's redo still applies; with another element active not.
  d.DeselectElement(b);
  EXPECT_TRUE(d.CanRedoStep());
  d.ActivateByIndex(0);
  EXPECT_FALSE(d.CanRedoStep());
  // CanRedoStep is false here, and Redo is called all the same to show that it leaves b in place.
  d.Redo();
  EXPECT_EQ(d.IndexOf(b), 1);
  // Activating a merely held the redo back; once a is released, the same step applies again.
  d.DeselectElement(d.GetElement(0));
  d.Redo();
  EXPECT_EQ(d.IndexOf(b), -1);
}

TEST_F(DiagramHistoryTest, UndoWithAnActiveElementStaysTheElementsOwn) {
  TDiagram d("");
  TDiagrLine* a = AddNamedLine(d, "a", 10000);
  TDiagrLine* b = AddNamedLine(d, "b", 20000);
  d.RemoveElement(b);
  d.ActivateElement(a);
  // a has nothing to undo: the removal is not its, and the command is disabled as before.
  EXPECT_FALSE(d.CanUndoStep());
  // An active element with an empty history makes Undo throw, whereas with no active element and
  // nothing to undo the call does nothing.
  EXPECT_THROW(d.Undo(), EStackError);
  EXPECT_EQ(d.GetElementCount(), 1);
  // This change is a's own, so the next Undo reverses it, and the older removal stays untouched
  // while a is active.
  a->SetSolidus(true);
  d.Undo();
  EXPECT_FALSE(a->GetSolidus());
  EXPECT_EQ(d.GetElementCount(), 1);
  d.DeselectElement(a);
  d.Undo();
  EXPECT_EQ(d.GetElementCount(), 2);
}

TEST_F(DiagramHistoryTest, RemovalsUndoNewestFirstAtTheirPlaces) {
  TDiagram d("");
  TDiagrLine* a = AddNamedLine(d, "a", 10000);
  TDiagrLine* b = AddNamedLine(d, "b", 20000);
  TDiagrLine* c = AddNamedLine(d, "c", 30000);
  // The places are those at the time of each removal: a leaves index 0, then c leaves index 1 of
  // b, c. Undone in reverse, c goes back to 1 in b, e and a to 0, which gives a, b, c, e.
  d.RemoveElement(a);
  d.RemoveElement(c);
  // Added after the removals: the removed ones come back before it where they stood.
  TDiagrLine* e = AddNamedLine(d, "e", 40000);
  // e is active as the newest line and would catch the Undo, so it is released first. The same
  // goes for c once it has returned.
  d.DeselectElement(e);
  d.Undo();
  d.DeselectElement(c);
  d.Undo();
  ASSERT_EQ(d.GetElementCount(), 4);
  EXPECT_EQ(d.GetElement(0), a);
  EXPECT_EQ(d.GetElement(1), b);
  EXPECT_EQ(d.GetElement(2), c);
  EXPECT_EQ(d.GetElement(3), e);
}

TEST_F(DiagramHistoryTest, AddingOrDeletingAnElementForgetsTheRemovalsRedo) {
  for (const bool add : {false, true}) {
    TDiagram d("");
    TDiagrLine* a = AddNamedLine(d, "a", 10000);
    TDiagrLine* b = AddNamedLine(d, "b", 20000);
    d.RemoveElement(b);
    d.Undo();
    ASSERT_TRUE(d.CanRedoStep());
    if (add)
      AddNamedLine(d, "c", 30000);
    else
      d.DeleteElement(a);
    // Adding leaves the new line active, which would hide the redo by itself. With b active, a
    // false CanRedoStep shows that the redo is really gone.
    d.ActivateElement(b);
    EXPECT_FALSE(d.CanRedoStep()) << add;
    d.Redo();
    // A redo would give -1. b keeps index 1 behind a when a line was added, and moves to 0 when a
    // was deleted.
    EXPECT_EQ(d.IndexOf(b), add ? 1 : 0);
  }
}

TEST_F(DiagramHistoryTest, RedoWithNothingToRedoIsANoOp) {
  TDiagram d("");
  int changes = 0;
  d.OnChange = [&](TDiagrElem*) { ++changes; };
  EXPECT_FALSE(d.CanRedoStep());
  d.Redo();
  AddNamedLine(d, "a", 10000);
  // Adding the line reported a change, so the count starts again; from here neither the two redos
  // nor the deselection may report one.
  changes = 0;
  d.Redo();
  d.DeselectElement(d.GetElement(0));
  d.Redo();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(d.GetElementCount(), 1);
}

TEST_F(DiagramHistoryTest, AVetoedRemovalLeavesTheElement) {
  TDiagram d("");
  TDiagrLine* a = AddNamedLine(d, "a", 10000);
  bool allow = false;
  d.OnQueryChange = [&](TDiagrElem*, bool& ok) { ok = allow; };
  d.RemoveElement(a);
  EXPECT_EQ(d.IndexOf(a), 0);
  EXPECT_EQ(d.GetRemovedCount(), 0);
  d.RemoveElement(nullptr);
  allow = true;
  d.RemoveElement(a);
  // Undo asks the hook too: with the veto back on, the line stays among the removed ones and the
  // list stays empty.
  allow = false;
  d.Undo();
  EXPECT_EQ(d.GetElementCount(), 0);
  EXPECT_EQ(d.GetRemovedCount(), 1);
}

TEST_F(DiagramHistoryTest, TheHistoryKeepsAsManyRemovalsAsTheUndoDepth) {
  {
    TIniSectionGuard guard;
    SetIniSection("Settings");
    // The depth is written before the diagram is built, since a diagram reads its settings on
    // construction.
    ASSERT_TRUE(WriteIniInteger("ElementsUndoMaxCount", 3));
  }
  TDiagram d("");
  std::vector<TDiagrLine*> lines;
  for (const char* name : {"a", "b", "c", "d"}) lines.push_back(AddNamedLine(d, name, 10000));
  bool destroyed = false;
  lines[0]->OnDestroy = [&](TDiagrElem*) { destroyed = true; };
  // Four removals meet a depth of 3: the last pushes out the oldest, a, which is destroyed, so
  // lines[0] must not be used after this loop.
  for (TDiagrLine* l : lines) d.RemoveElement(l);
  EXPECT_EQ(d.GetRemovedCount(), 3);
  EXPECT_TRUE(destroyed);
  for (int i = 0; i < 3; ++i) {
    // Each undo leaves the returned line active, and it would catch the next Undo. On the first
    // turn nothing is active and a null pointer is passed.
    d.DeselectElement(d.GetActiveElement());
    d.Undo();
  }
  EXPECT_EQ(d.GetElementCount(), 3);
  EXPECT_FALSE(d.CanUndoStep());
  EXPECT_EQ(d.FindElement("a"), nullptr);
}

TEST_F(DiagramHistoryTest, ARemovedElementComesBackWithTheCurrentSettings) {
  TDiagram d("");
  TDiagrLine* a = AddNamedLine(d, "a", 10000);
  d.RemoveElement(a);
  {
    TIniSectionGuard guard;
    SetIniSection("Picture_parameters");
    ASSERT_TRUE(WriteIniInteger("LineThick", 7));
  }
  // The settings are read while a is out of the list, so the new thickness has to reach it when
  // the removal is undone.
  d.ReadSettings();
  d.Undo();
  ASSERT_EQ(d.IndexOf(a), 0);
  EXPECT_EQ(a->GetLineThick(), 7);
}

TEST_F(DiagramHistoryTest, LoadingForgetsTheRemovals) {
  TDiagram d("");
  AddNamedLine(d, "a", 10000);
  TDiagrLine* b = AddNamedLine(d, "b", 20000);
  const QString file = dir.file("h.kri");
  // Saved before the removal, so the file holds both lines and loading gives two elements without
  // an undo.
  ASSERT_TRUE(d.SaveToFile(file));
  d.RemoveElement(b);
  ASSERT_TRUE(d.LoadFromFile(file));
  EXPECT_EQ(d.GetRemovedCount(), 0);
  // Whatever loading left active is released, so that the calls below address the diagram's
  // removals and not an element's history.
  d.DeselectElement(d.GetActiveElement());
  EXPECT_FALSE(d.CanUndoStep());
  d.Undo();
  EXPECT_EQ(d.GetElementCount(), 2);
}

TEST_F(DiagramHistoryTest, StepsAreNamedByTheChangeAndTheElement) {
  TDiagram d("");
  TDiagrLine* l =
      d.AddLine(ToWin1251(QStringLiteral("Ликвидус")), {0, 0}, {100000, 50000}, cckConcave, "L", false, false, "");
  l->MoveVertex(1, {0, 1000});
  THistoryStep step;
  ASSERT_TRUE(d.NextUndoStep(step));
  EXPECT_EQ(HistoryStepText(step), QStringLiteral("перемещение вершины линии «Ликвидус»"));

  TDiagrPoint* p =
      d.AddPoint(ToWin1251(QStringLiteral("Эвтектика")), {50000, 50000}, cckConcave, "A+B", true, true, "");
  p->MoveTo({50000, 40000});
  ASSERT_TRUE(d.NextUndoStep(step));
  EXPECT_EQ(HistoryStepText(step), QStringLiteral("перемещение точки «Эвтектика»"));
  // Undoing the move makes it the next redo, and its text must be the same in both directions.
  d.Undo();
  ASSERT_TRUE(d.NextRedoStep(step));
  EXPECT_EQ(HistoryStepText(step), QStringLiteral("перемещение точки «Эвтектика»"));

  TDiagrMarkLine* m = d.AddMarkLine("m1", {0, 0}, {100000, 100000});
  m->AddBend({50000, 50000});
  ASSERT_TRUE(d.NextUndoStep(step));
  EXPECT_EQ(HistoryStepText(step), QStringLiteral("добавление излома линии разметки «m1»"));
  m->DeleteBend(2);
  ASSERT_TRUE(d.NextUndoStep(step));
  EXPECT_EQ(HistoryStepText(step), QStringLiteral("удаление излома линии разметки «m1»"));
  // m is out of the list after this, yet the step still points to it and so can give its kind and
  // name.
  d.RemoveElement(m);
  ASSERT_TRUE(d.NextUndoStep(step));
  EXPECT_EQ(HistoryStepText(step), QStringLiteral("удаление линии разметки «m1»"));

  TDiagrMarkLine* unnamed = d.AddMarkLine("", {0, 0}, {100000, 100000});
  // Setting the first vertex is recorded as a property change, not as a vertex move. Without a
  // name the text ends after the kind of element, with no empty quotes.
  unnamed->SetFirstVertex({0, 5});
  ASSERT_TRUE(d.NextUndoStep(step));
  EXPECT_EQ(HistoryStepText(step), QStringLiteral("изменение свойств линии разметки"));
  EXPECT_EQ(HistoryStepText(THistoryStep{}), QString());
}

// The undo and redo names in English: each kind of step puts the element where English needs
// it; the element's name is data and stays as typed.
TEST_F(DiagramHistoryTest, StepsAreNamedInEnglish) {
  TLanguageScope english(ELanguage::English);
  TDiagram d("");
  THistoryStep step;
  // The cases share one diagram and run in order. Each adds its own element, which becomes active,
  // so the next undo step belongs to the case at hand; the removal leaves nothing active and is
  // then the next step itself.
  const struct Case {
    const char* what;
    std::function<void()> change;
    const char* text;
  } cases[] = {
      {"move a vertex",
       [&] {
         d.AddLine(ToWin1251(QStringLiteral("Ликвидус")), {0, 0}, {100000, 50000}, cckConcave, "L", false, false, "")
             ->MoveVertex(1, {0, 1000});
       },
       "moving a vertex of the line “Ликвидус”"},
      {"move a point",
       [&] {
         d.AddPoint("E", {50000, 50000}, cckConcave, "A+B", true, true, "")->MoveTo({50000, 40000});
       },
       "moving the point “E”"},
      {"add a bend",
       [&] {
         // The name looks like a placeholder of QString::arg and must come out untouched when the
         // text is put together.
         d.AddMarkLine("%2", {0, 0}, {100000, 100000})->AddBend({50000, 50000});
       },
       "adding a bend to the marking line “%2”"},
      {"remove a bend",
       [&] {
         TDiagrLine* l = d.AddLine("solidus", {0, 0}, {100000, 0}, cckStraight, "A", false, true, "");
         l->AddBend({50000, 10000});
         l->DeleteBend(2);
       },
       "removing a bend from the line “solidus”"},
      {"delete an element",
       [&] {
         d.RemoveElement(d.AddMarkLine("m1", {0, 0}, {100000, 100000}));
       },
       "deleting the marking line “m1”"},
      {"change an unnamed element",
       [&] {
         d.AddMarkLine("", {0, 0}, {100000, 100000})->SetFirstVertex({0, 5});
       },
       "changing the properties of the marking line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ASSERT_TRUE(d.NextUndoStep(step));
    EXPECT_EQ(HistoryStepText(step).toStdString(), c.text);
  }
  EXPECT_EQ(ChangeKindText(TChangeKind::AddBend).toStdString(), "adding a bend");
}

}  // namespace
}  // namespace eg::test
