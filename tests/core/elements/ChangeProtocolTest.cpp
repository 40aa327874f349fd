// Every setter and vertex operation follows the same protocol: Active required, equal values
// ignored where the operation compares, a veto honoured, the whole block pushed before the
// change, Modified and OnChange after it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ElemFixture.h"
#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"

namespace eg {
namespace {

using test::ElemTest;
using test::HookLog;
using test::SameBytes;

// A line with three vertices and some attributes, so that every operation has something to do.
std::unique_ptr<TDiagrLine> MakeLine() {
  // The cases below are built around these values: a change has to differ from them, and the
  // equal-value cases repeat them.
  auto l = std::make_unique<TDiagrLine>("line", TPoint{0, 10000}, TPoint{100000, 90000}, cckConvex, "Alpha", false,
                                        false, "alloy.bmp");
  l->AddBend({50000, 40000});  // the history already holds an entry
  return l;
}

std::unique_ptr<TDiagrPoint> MakePoint() {
  return std::make_unique<TDiagrPoint>("point", TPoint{40000, 60000}, cckStraight, "Beta", false, false, "p.bmp");
}

// One named operation on a line or a point. CheckChange runs op on several fresh elements in turn,
// so it must depend on nothing but the element it gets.
template <class E>
struct OpCase {
  const char* name;
  std::function<void(E&)> op;
};
template <class E>
void PrintTo(const OpCase<E>& c, std::ostream* os) {
  *os << c.name;
}

// Runs the same protocol checks on a line or a point.
template <class E>
void CheckChange(std::unique_ptr<E> (*make)(), const std::function<void(E&)>& op) {
  {  // inactive: nothing at all, not even a question
    // Each block builds its own element, so the flags, history and hooks of one do not reach the
    // next.
    auto e = make();
    e->SetActive(false);
    HookLog log;
    // Bound after SetActive, so that the counters hold just what op causes. The later blocks bind
    // after SetModified for the same reason.
    log.Bind(*e);
    const auto before = e->GetData();
    // Compared before and after, and not simply expected to be false, since a line from MakeLine
    // already has an entry to undo.
    const bool couldUndo = e->CanUndo();
    op(*e);
    EXPECT_TRUE(SameBytes(e->GetData(), before));
    EXPECT_EQ(log.queries, 0);
    EXPECT_EQ(log.changes, 0);
    EXPECT_EQ(e->CanUndo(), couldUndo);
  }
  {  // vetoed: asked once, nothing else
    auto e = make();
    e->SetModified(false);
    HookLog log;
    log.Bind(*e);
    // The hook now refuses. One question is still expected, so the operation must ask before it
    // touches the data, the history or Modified.
    log.allow = false;
    const auto before = e->GetData();
    const bool couldUndo = e->CanUndo();
    op(*e);
    EXPECT_TRUE(SameBytes(e->GetData(), before));
    EXPECT_EQ(log.queries, 1);
    EXPECT_EQ(log.changes, 0);
    EXPECT_FALSE(e->GetModified());
    EXPECT_EQ(e->CanUndo(), couldUndo);
  }
  {  // allowed: one entry holding the old block, Modified, OnChange with the element
    auto e = make();
    e->SetModified(false);
    HookLog log;
    log.Bind(*e);
    const auto before = e->GetData();
    const bool couldUndo = e->CanUndo();
    op(*e);
    // The bytes must differ, so an operation listed for this check has to set a value other than
    // the one the element was made with.
    EXPECT_FALSE(SameBytes(e->GetData(), before));
    EXPECT_EQ(log.queries, 1);
    EXPECT_EQ(log.changes, 1);
    EXPECT_EQ(log.lastSender, e.get());
    EXPECT_TRUE(e->GetModified());
    ASSERT_TRUE(e->CanUndo());
    // Undo comes after the counters are read, so whatever it reports itself is not counted. One
    // step must bring back the exact old block.
    e->Undo();
    EXPECT_TRUE(SameBytes(e->GetData(), before));
    // Where nothing could be undone before, a second entry pushed by the same operation would show
    // up here.
    EXPECT_EQ(e->CanUndo(), couldUndo);
  }
}

template <class E>
void CheckNoChange(std::unique_ptr<E> (*make)(), const std::function<void(E&)>& op) {
  // The element stays active and the hook keeps its default answer, the setup under which
  // CheckChange sees a change. Silence here therefore comes from the operation itself.
  auto e = make();
  e->SetModified(false);
  HookLog log;
  log.Bind(*e);
  const auto before = e->GetData();
  const bool couldUndo = e->CanUndo();
  op(*e);
  EXPECT_TRUE(SameBytes(e->GetData(), before));
  // Zero questions means that the comparison, or the check of the vertex number, comes before the
  // hook is asked.
  EXPECT_EQ(log.queries, 0);
  EXPECT_EQ(log.changes, 0);
  EXPECT_FALSE(e->GetModified());
  EXPECT_EQ(e->CanUndo(), couldUndo);
}

// Shared by the four suites below; GoogleTest needs each name to be unique within its suite.
auto CaseName = [](const auto& info) { return std::string(info.param.name); };

// ---- Lines

using LineOp = OpCase<TDiagrLine>;
// ElemTest already brings in the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second such base.
class LineChange : public ElemTest, public ::testing::WithParamInterface<LineOp> {};

TEST_P(LineChange, FollowsTheProtocol) { CheckChange<TDiagrLine>(&MakeLine, GetParam().op); }

// Vertices are numbered from 1. With three of them, 1 and 3 are the ends, and DeleteBend accepts
// an end as MoveVertex does. SetAlloyFileTrimmed is a change because other.bmp still differs from
// alloy.bmp once the blanks are gone.
INSTANTIATE_TEST_SUITE_P(
    Ops, LineChange,
    ::testing::Values(LineOp{"AddBend",
                             [](TDiagrLine& l) {
                               l.AddBend({70000, 1});
                             }},
                      LineOp{"DeleteBend", [](TDiagrLine& l) { l.DeleteBend(2); }},
                      LineOp{"DeleteEndVertex", [](TDiagrLine& l) { l.DeleteBend(1); }},
                      LineOp{"SetFirstVertex",
                             [](TDiagrLine& l) {
                               l.SetFirstVertex({1, 2});
                             }},
                      LineOp{"SetLastVertex",
                             [](TDiagrLine& l) {
                               l.SetLastVertex({99999, 2});
                             }},
                      LineOp{"MoveVertex",
                             [](TDiagrLine& l) {
                               l.MoveVertex(2, {60000, 5});
                             }},
                      LineOp{"MoveLastVertex",
                             [](TDiagrLine& l) {
                               l.MoveVertex(3, {100000, 0});
                             }},
                      LineOp{"SetMatterUnder", [](TDiagrLine& l) { l.SetMatterUnder("Gamma"); }},
                      LineOp{"SetCoolingCurve", [](TDiagrLine& l) { l.SetCoolingCurve(cckConcave); }},
                      LineOp{"SetSolidus", [](TDiagrLine& l) { l.SetSolidus(true); }},
                      LineOp{"SetTwoPhases", [](TDiagrLine& l) { l.SetTwoPhases(true); }},
                      LineOp{"SetAlloyFile", [](TDiagrLine& l) { l.SetAlloyFile("other.bmp"); }},
                      LineOp{"SetAlloyFileTrimmed", [](TDiagrLine& l) { l.SetAlloyFile("  other.bmp\t"); }}),
    CaseName);

class LineNoChange : public ElemTest, public ::testing::WithParamInterface<LineOp> {};

TEST_P(LineNoChange, AsksNothingAndRecordsNothing) { CheckNoChange<TDiagrLine>(&MakeLine, GetParam().op); }

INSTANTIATE_TEST_SUITE_P(
    Ops, LineNoChange,
    ::testing::Values(LineOp{"SameFirstVertex",
                             [](TDiagrLine& l) {
                               l.SetFirstVertex({0, 10000});
                             }},
                      LineOp{"SameLastVertex",
                             [](TDiagrLine& l) {
                               l.SetLastVertex({100000, 90000});
                             }},
                      LineOp{"SameMatterUnder", [](TDiagrLine& l) { l.SetMatterUnder("Alpha"); }},
                      LineOp{"SameCoolingCurve", [](TDiagrLine& l) { l.SetCoolingCurve(cckConvex); }},
                      LineOp{"SameSolidus", [](TDiagrLine& l) { l.SetSolidus(false); }},
                      LineOp{"SameTwoPhases", [](TDiagrLine& l) { l.SetTwoPhases(false); }},
                      LineOp{"AlloyFileInOtherCase", [](TDiagrLine& l) { l.SetAlloyFile("ALLOY.BMP"); }},
                      LineOp{"AlloyFileWithBlanks", [](TDiagrLine& l) { l.SetAlloyFile("  alloy.bmp \r\n"); }},
                      LineOp{"DeleteBendZero", [](TDiagrLine& l) { l.DeleteBend(0); }},
                      LineOp{"DeleteBendBeyondCount", [](TDiagrLine& l) { l.DeleteBend(4); }},
                      LineOp{"MoveVertexZero",
                             [](TDiagrLine& l) {
                               l.MoveVertex(0, {1, 1});
                             }},
                      LineOp{"MoveVertexBeyondCount",
                             [](TDiagrLine& l) {
                               l.MoveVertex(4, {1, 1});
                             }},
                      LineOp{"MoveVertexNegative",
                             [](TDiagrLine& l) {
                               l.MoveVertex(-1, {1, 1});
                             }}),
    CaseName);

TEST_F(ElemTest, MoveVertexOntoItselfIsStillAChange) {
  auto l = MakeLine();
  HookLog log;
  log.Bind(*l);
  // MoveVertex does not compare positions, unlike SetFirstVertex and SetLastVertex, so the same
  // coordinates still count as one change.
  l->MoveVertex(2, l->GetVertex(2));
  EXPECT_EQ(log.changes, 1);
  EXPECT_TRUE(l->CanUndo());
}

// ---- Points

using PointOp = OpCase<TDiagrPoint>;
class PointChange : public ElemTest, public ::testing::WithParamInterface<PointOp> {};

TEST_P(PointChange, FollowsTheProtocol) { CheckChange<TDiagrPoint>(&MakePoint, GetParam().op); }

// Beta to beta is a change: the matter under a point compares by exact case, unlike the file name.
// MoveTo and SetPosition behave alike here; they part when the position is equal.
INSTANTIATE_TEST_SUITE_P(Ops, PointChange,
                         ::testing::Values(PointOp{"MoveTo",
                                                   [](TDiagrPoint& p) {
                                                     p.MoveTo({1, 2});
                                                   }},
                                           PointOp{"SetPosition",
                                                   [](TDiagrPoint& p) {
                                                     p.SetPosition({1, 2});
                                                   }},
                                           PointOp{"SetMatterUnder", [](TDiagrPoint& p) { p.SetMatterUnder("beta"); }},
                                           PointOp{"SetCoolingCurve",
                                                   [](TDiagrPoint& p) { p.SetCoolingCurve(cckConvex); }},
                                           PointOp{"SetSolidus", [](TDiagrPoint& p) { p.SetSolidus(true); }},
                                           PointOp{"SetTwoPhases", [](TDiagrPoint& p) { p.SetTwoPhases(true); }},
                                           PointOp{"SetAlloyFile", [](TDiagrPoint& p) { p.SetAlloyFile("q.bmp"); }}),
                         CaseName);

class PointNoChange : public ElemTest, public ::testing::WithParamInterface<PointOp> {};

TEST_P(PointNoChange, AsksNothingAndRecordsNothing) { CheckNoChange<TDiagrPoint>(&MakePoint, GetParam().op); }

// SetPosition is listed here and MoveTo is not, because SetPosition compares with the current
// position first.
INSTANTIATE_TEST_SUITE_P(
    Ops, PointNoChange,
    ::testing::Values(PointOp{"SamePosition",
                              [](TDiagrPoint& p) {
                                p.SetPosition({40000, 60000});
                              }},
                      PointOp{"SameMatterUnder", [](TDiagrPoint& p) { p.SetMatterUnder("Beta"); }},
                      PointOp{"SameCoolingCurve", [](TDiagrPoint& p) { p.SetCoolingCurve(cckStraight); }},
                      PointOp{"SameSolidus", [](TDiagrPoint& p) { p.SetSolidus(false); }},
                      PointOp{"SameTwoPhases", [](TDiagrPoint& p) { p.SetTwoPhases(false); }},
                      PointOp{"AlloyFileInOtherCase", [](TDiagrPoint& p) { p.SetAlloyFile("P.BMP"); }},
                      PointOp{"AlloyFileWithBlanks", [](TDiagrPoint& p) { p.SetAlloyFile(" p.bmp "); }}),
    CaseName);

TEST_F(ElemTest, MoveToTheCurrentPositionIsStillAChange) {
  auto p = MakePoint();
  // Cleared first, so that a true flag afterwards can come just from MoveTo.
  p->SetModified(false);
  // Even the current position pushes an entry and sets Modified. A caller that wants equal
  // positions ignored has to use SetPosition.
  p->MoveTo(p->GetPosition());
  EXPECT_TRUE(p->CanUndo());
  EXPECT_TRUE(p->GetModified());
}

}  // namespace
}  // namespace eg
