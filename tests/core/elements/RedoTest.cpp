// Redo of an element's own history: what Undo and UndoAll took back comes back bit for bit,
// one change at a time, each named by what it was; a new change forgets it.

#include <functional>
#include <string>
#include <vector>

#include "ElemFixture.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"

namespace eg::test {
namespace {

// These tests put one line or point through changes, undos and redos, and compare a byte copy of
// its state at each stop with one saved earlier. The case table feeds a parameterized test that
// takes each kind of change through the same round trip. The remaining tests cover when the redo
// steps survive, are dropped or are refused, and how UndoAll hands its steps to Redo. Because the
// copies are compared later, each must be taken before the next call alters the element.
class RedoTest : public ElemTest {
 protected:
  static std::unique_ptr<TDiagrLine> Line() {
    return std::make_unique<TDiagrLine>("Ликвидус", TPoint{0, 20000}, TPoint{100000, 60000}, cckConcave, "L+A", true,
                                        false, "");
  }
  static std::unique_ptr<TDiagrPoint> Point() {
    return std::make_unique<TDiagrPoint>("Эвтектика", TPoint{50000, 50000}, cckConcave, "A+B", true, true, "");
  }
};

// The state block of either kind, as bytes.
std::string Block(const TDiagrElem& e) {
  // The pointer cast gives null for anything but a line, which then falls through to the point.
  // The explicit length keeps zero bytes in the string, and sizeof takes in any padding too.
  if (auto* l = dynamic_cast<const TDiagrMarkLine*>(&e))
    return {reinterpret_cast<const char*>(&l->GetData()), sizeof l->GetData()};
  // The reference cast throws std::bad_cast if the element is neither kind, so a new kind cannot
  // be compared by mistake.
  auto& p = dynamic_cast<const TDiagrPoint&>(e);
  return {reinterpret_cast<const char*>(&p.GetData()), sizeof p.GetData()};
}

struct RedoCase {
  const char* name;
  // Picks the factory and must agree with the casts inside before and change, or L or P throws
  // std::bad_cast.
  bool point;
  // A change before the one under test, so that the undo does not reach the first state.
  std::function<void(TDiagrElem&)> before;
  // Both before and change must record exactly one step: the test undoes twice and then expects an
  // empty history.
  std::function<void(TDiagrElem&)> change;
  TChangeKind kind;
};

TDiagrMarkLine& L(TDiagrElem& e) { return dynamic_cast<TDiagrMarkLine&>(e); }
TDiagrPoint& P(TDiagrElem& e) { return dynamic_cast<TDiagrPoint&>(e); }

const RedoCase kCases[] = {
    {"MoveVertex", false,
     [](TDiagrElem& e) {
       L(e).AddBend({50000, 30000});
     },
     [](TDiagrElem& e) {
       // With one bend added the line has three vertices, and number 2 is that bend.
       L(e).MoveVertex(2, {40000, 35000});
     },
     TChangeKind::MoveVertex},
    {"MoveVertexPastAnother", false,
     [](TDiagrElem& e) {
       L(e).AddBend({50000, 30000});
     },
     [](TDiagrElem& e) {
       // The first vertex goes from X 0 to X 70000, beyond the bend at 50000, so the redo must
       // also restore the order of the vertices.
       L(e).MoveVertex(1, {70000, 10000});
     },
     TChangeKind::MoveVertex},
    {"AddBend", false,
     [](TDiagrElem& e) {
       L(e).AddBend({30000, 25000});
     },
     [](TDiagrElem& e) {
       L(e).AddBend({60000, 40000});
     },
     TChangeKind::AddBend},
    {"DeleteBend", false,
     [](TDiagrElem& e) {
       L(e).AddBend({30000, 25000});
     },
     [](TDiagrElem& e) { L(e).DeleteBend(2); }, TChangeKind::DeleteBend},
    {"MovePoint", true,
     [](TDiagrElem& e) {
       P(e).MoveTo({40000, 40000});
     },
     [](TDiagrElem& e) {
       P(e).MoveTo({45000, 30000});
     },
     TChangeKind::MovePoint},
    {"MovePointInPlace", true,
     [](TDiagrElem& e) {
       P(e).MoveTo({40000, 40000});
     },
     [](TDiagrElem& e) {
       // A move to the same position still counts as a step. Were it skipped, the first Undo would
       // take back the earlier move instead.
       P(e).MoveTo({40000, 40000});
     },
     TChangeKind::MovePoint},
    {"LineProperty", false,
     [](TDiagrElem& e) {
       L(e).SetFirstVertex({0, 10000});
     },
     [](TDiagrElem& e) { dynamic_cast<TDiagrLine&>(e).SetMatterUnder("L"); }, TChangeKind::Properties},
    {"LineEnd", false, [](TDiagrElem& e) { dynamic_cast<TDiagrLine&>(e).SetSolidus(true); },
     [](TDiagrElem& e) {
       // Setting an end vertex is named Properties, while MoveVertex has a kind of its own.
       // SetPosition and MoveTo differ in the same way for a point.
       L(e).SetLastVertex({90000, 70000});
     },
     TChangeKind::Properties},
    {"PointProperty", true, [](TDiagrElem& e) { P(e).SetSolidus(false); },
     [](TDiagrElem& e) { P(e).SetCoolingCurve(cckHorizontal); }, TChangeKind::Properties},
    {"PointPosition", true, [](TDiagrElem& e) { P(e).SetAlloyFile("a.crv"); },
     [](TDiagrElem& e) {
       P(e).SetPosition({10000, 90000});
     },
     TChangeKind::Properties},
};

class RedoEachChange : public RedoTest, public ::testing::WithParamInterface<RedoCase> {};

TEST_P(RedoEachChange, UndoThenRedoGivesTheStateBeforeTheUndoBitForBit) {
  const RedoCase& c = GetParam();
  std::unique_ptr<TDiagrElem> e;
  if (c.point)
    e = Point();
  else
    e = Line();
  HookLog log;
  log.Bind(*e);
  c.before(*e);
  const std::string before = Block(*e);
  c.change(*e);
  const std::string after = Block(*e);
  TChangeKind kind{};
  // The kind is an out parameter, so the test stops here if there is none to read.
  ASSERT_TRUE(e->NextUndoKind(kind));
  EXPECT_EQ(kind, c.kind);
  EXPECT_FALSE(e->CanRedo());

  e->Undo();
  EXPECT_EQ(Block(*e), before);
  ASSERT_TRUE(e->CanRedo());
  ASSERT_TRUE(e->NextRedoKind(kind));
  EXPECT_EQ(kind, c.kind);
  // The earlier steps may have raised the counter too, so only the difference made by Redo is
  // checked: exactly one notification.
  const int changes = log.changes;
  e->Redo();
  EXPECT_EQ(Block(*e), after);
  EXPECT_EQ(log.changes, changes + 1);
  EXPECT_TRUE(e->GetModified());
  EXPECT_FALSE(e->CanRedo());
  // The redone change is undone again as the same change, and again redone.
  ASSERT_TRUE(e->NextUndoKind(kind));
  EXPECT_EQ(kind, c.kind);
  e->Undo();
  EXPECT_EQ(Block(*e), before);
  e->Redo();
  EXPECT_EQ(Block(*e), after);
  // Undo reaches the state before the first change, redo goes back all the way.
  e->Undo();
  // This second Undo takes back the preparing change, leaving two steps to redo. They return in
  // the reverse order of the undos, so the first Redo gives the state called before.
  e->Undo();
  EXPECT_FALSE(e->CanUndo());
  e->Redo();
  EXPECT_EQ(Block(*e), before);
  e->Redo();
  EXPECT_EQ(Block(*e), after);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Changes, RedoEachChange, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RedoCase>& i) { return std::string(i.param.name); });

TEST_F(RedoTest, ANewChangeForgetsTheRedo) {
  auto l = Line();
  l->AddBend({50000, 30000});
  l->MoveVertex(2, {50000, 35000});
  l->Undo();
  ASSERT_TRUE(l->CanRedo());
  // The undone MoveVertex was waiting to be redone. After this new change it no longer fits the
  // state, so the Redo below must do nothing.
  l->SetMatterUnder("L");
  EXPECT_FALSE(l->CanRedo());
  const std::string now = Block(*l);
  l->Redo();
  EXPECT_EQ(Block(*l), now);
  // An unchanged value records nothing and keeps the redo.
  l->Undo();
  ASSERT_TRUE(l->CanRedo());
  l->SetMatterUnder(l->GetMatterUnder());
  EXPECT_TRUE(l->CanRedo());
  // So does a change that is not recorded: renaming.
  l->SetName("Солидус");
  EXPECT_TRUE(l->CanRedo());
}

TEST_F(RedoTest, RedoWithNothingToRedoIsANoOp) {
  auto p = Point();
  HookLog log;
  log.Bind(*p);
  const std::string block = Block(*p);
  TChangeKind kind{};
  EXPECT_FALSE(p->CanRedo());
  EXPECT_FALSE(p->NextRedoKind(kind));
  EXPECT_NO_THROW(p->Redo());
  EXPECT_EQ(Block(*p), block);
  // With nothing to redo, the hooks are not even queried.
  EXPECT_EQ(log.queries, 0);
  EXPECT_EQ(log.changes, 0);
  EXPECT_FALSE(p->GetModified());
  EXPECT_FALSE(p->CanUndo());
  EXPECT_FALSE(p->CanUndoAll());
}

TEST_F(RedoTest, UndoOfAnEmptyHistoryStillRaisesAndKeepsTheRedo) {
  auto p = Point();
  p->MoveTo({1000, 2000});
  p->Undo();
  ASSERT_TRUE(p->CanRedo());
  const std::string block = Block(*p);
  // Undo raises on an empty history, unlike Redo, which returns quietly. The throw must leave both
  // the state and the waiting redo step intact.
  EXPECT_THROW(p->Undo(), EStackError);
  EXPECT_EQ(Block(*p), block);
  EXPECT_TRUE(p->CanRedo());
  p->Redo();
  EXPECT_EQ(p->GetPosition(), (TPoint{1000, 2000}));
}

TEST_F(RedoTest, AVetoedRedoChangesNothing) {
  auto p = Point();
  HookLog log;
  log.Bind(*p);
  p->MoveTo({1000, 2000});
  p->Undo();
  // The veto starts only now, so that the move and its undo go through first.
  log.allow = false;
  const std::string block = Block(*p);
  const int changes = log.changes;
  p->Redo();
  EXPECT_EQ(Block(*p), block);
  EXPECT_EQ(log.changes, changes);
  EXPECT_TRUE(p->CanRedo());
  // A refused redo must not slip its step into the undo history. The step stays waiting, and the
  // same Redo succeeds once allowed.
  EXPECT_FALSE(p->CanUndo());
  log.allow = true;
  p->Redo();
  EXPECT_EQ(p->GetPosition(), (TPoint{1000, 2000}));
}

TEST_F(RedoTest, RedoDoesNotNeedTheElementActive) {
  auto l = Line();
  l->AddBend({50000, 30000});
  const std::string after = Block(*l);
  l->Undo();
  l->SetActive(false);
  l->Redo();
  EXPECT_EQ(Block(*l), after);
}

// Each state of three changes, and their kinds.
struct Walk {
  // Holds one entry more than kinds: states[0] is the start, and kinds[i - 1] names the change
  // from states[i - 1] to states[i].
  std::vector<std::string> states;
  std::vector<TChangeKind> kinds;
};

Walk ThreeChanges(TDiagrLine& l) {
  Walk w;
  w.states.push_back(Block(l));
  l.AddBend({50000, 30000});
  w.kinds.push_back(TChangeKind::AddBend);
  w.states.push_back(Block(l));
  l.MoveVertex(2, {45000, 33000});
  w.kinds.push_back(TChangeKind::MoveVertex);
  w.states.push_back(Block(l));
  l.SetCoolingCurve(cckStraight);
  w.kinds.push_back(TChangeKind::Properties);
  w.states.push_back(Block(l));
  return w;
}

TEST_F(RedoTest, UndoAllThenRedoStepsThroughEveryChange) {
  auto l = Line();
  const Walk w = ThreeChanges(*l);
  l->UndoAll();
  EXPECT_EQ(Block(*l), w.states[0]);
  EXPECT_FALSE(l->CanUndo());
  EXPECT_FALSE(l->CanUndoAll());
  for (std::size_t i = 1; i < w.states.size(); ++i) {
    TChangeKind kind{};
    ASSERT_TRUE(l->NextRedoKind(kind)) << i;
    EXPECT_EQ(kind, w.kinds[i - 1]) << i;
    l->Redo();
    EXPECT_EQ(Block(*l), w.states[i]) << i;
    EXPECT_TRUE(l->CanUndoAll());
  }
  EXPECT_FALSE(l->CanRedo());
  // The redone history undoes as the original did, and undoes all again.
  l->Undo();
  // One Undo from the end takes back only the cooling curve, giving states[2]. The UndoAll after
  // it covers the other two changes, and one Redo then stops at states[1].
  EXPECT_EQ(Block(*l), w.states[2]);
  l->UndoAll();
  EXPECT_EQ(Block(*l), w.states[0]);
  l->Redo();
  EXPECT_EQ(Block(*l), w.states[1]);
}

TEST_F(RedoTest, UndoAllAfterUndoKeepsTheUndoneStepsToRedo) {
  auto l = Line();
  const Walk w = ThreeChanges(*l);
  l->Undo();
  l->Undo();
  EXPECT_EQ(Block(*l), w.states[1]);
  // One change is left to undo here and two already wait for redo. UndoAll must put its step ahead
  // of those two, so that three redos pass through states 1, 2 and 3 in order.
  l->UndoAll();
  EXPECT_EQ(Block(*l), w.states[0]);
  for (std::size_t i = 1; i < w.states.size(); ++i) {
    l->Redo();
    EXPECT_EQ(Block(*l), w.states[i]) << i;
  }
  EXPECT_FALSE(l->CanRedo());
}

TEST_F(RedoTest, UndoAllOfAHistoryThatForgotItsOldestJoinsThemInTheFirstStep) {
  // Five moves against a limit of 3 push the two oldest steps out of the history.
  Set("Settings", "ElementsUndoMaxCount", 3);
  auto p = Point();
  std::vector<std::string> states{Block(*p)};
  for (int i = 1; i <= 5; ++i) {
    p->MoveTo({i * 1000, i * 2000});
    states.push_back(Block(*p));
  }
  p->UndoAll();
  EXPECT_EQ(Block(*p), states[0]);
  // The ring kept the states before the last three changes: the first redo reaches the state
  // after change 2, the others one change each.
  for (const int i : {2, 3, 4, 5}) {
    TChangeKind kind{};
    ASSERT_TRUE(p->NextRedoKind(kind)) << i;
    EXPECT_EQ(kind, TChangeKind::MovePoint);
    p->Redo();
    EXPECT_EQ(Block(*p), states[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_FALSE(p->CanRedo());
  // Undone again all the way: the first state comes back through the prime.
  p->UndoAll();
  EXPECT_EQ(Block(*p), states[0]);
}

TEST_F(RedoTest, UndoAllOfAFullyUndoneHistoryAddsNoStep) {
  auto p = Point();
  p->MoveTo({1000, 1000});
  const std::string after = Block(*p);
  p->Undo();
  // UndoAll is still offered after a plain Undo has emptied the history, whereas after an UndoAll
  // it is not.
  ASSERT_TRUE(p->CanUndoAll());
  p->UndoAll();
  p->Redo();
  EXPECT_EQ(Block(*p), after);
  // A single Redo uses up everything. Had UndoAll added an empty step of its own, one would still
  // be waiting here.
  EXPECT_FALSE(p->CanRedo());
}

}  // namespace
}  // namespace eg::test
