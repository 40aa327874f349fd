// What every element shares: names, activation, hooks, the undo history, the picture and
// the settings it reads.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "ElemFixture.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"

namespace eg {
namespace {

using test::ElemTest;
using test::HookLog;

// Exercises what the element classes have in common, mostly on a mark line from corner to corner
// of the diagram. A change first asks OnQueryChange, which may refuse it; an accepted one sets the
// modified flag and fires OnChange, and a moved vertex also enters the undo history. Settings are
// read while an element is constructed, so the tests write them to the fixture's private file
// first and create the element afterwards. HookLog counts the notifications, and binding it late
// or resetting the modified flag keeps the set-up out of the results.
std::unique_ptr<TDiagrMarkLine> MakeMarkLine(std::string_view name = "m") {
  return std::make_unique<TDiagrMarkLine>(name, TPoint{0, 0}, TPoint{100000, 100000});
}

using ElemName = ElemTest;

TEST_F(ElemName, CreateCutsTo64AndTrims) {
  const std::string seventy(70, 'N');
  EXPECT_EQ(MakeMarkLine(seventy)->GetName(), std::string(64, 'N'));
  EXPECT_EQ(MakeMarkLine(" \t name\r\n ")->GetName(), "name");
  // The cut comes first: a 64th character that is a blank goes with the trimming, and what
  // follows it is lost.
  EXPECT_EQ(MakeMarkLine(std::string(63, 'a') + " x")->GetName(), std::string(63, 'a'));
  // Bytes above 127 must survive the trimming. Where char is signed they are negative, so a trim
  // that dropped everything up to the blank by a signed comparison would eat the whole name.
  EXPECT_EQ(MakeMarkLine("\xC8\xEC\xFF")->GetName(), "\xC8\xEC\xFF");
}

// Unlike the constructor, SetName only cuts and does not trim. It asks, notifies and marks the
// element modified like other changes, but stores nothing for undo, so neither Undo nor UndoAll
// becomes available.
TEST_F(ElemName, SetNameCutsButKeepsBlanksAndIsNoUndoableChange) {
  auto e = MakeMarkLine("old");
  HookLog log;
  log.Bind(*e);
  e->SetActive(false);  // renaming does not need Active
  e->SetName("  new name  ");
  EXPECT_EQ(e->GetName(), "  new name  ");
  EXPECT_EQ(log.queries, 1);
  EXPECT_EQ(log.changes, 1);
  EXPECT_TRUE(e->GetModified());
  EXPECT_FALSE(e->CanUndo());
  EXPECT_FALSE(e->CanUndoAll());

  e->SetName(std::string(70, 'z'));
  EXPECT_EQ(e->GetName(), std::string(64, 'z'));
}

// The comparison comes before the query, so an unchanged name does not even reach OnQueryChange.
TEST_F(ElemName, SetNameWithTheSameNameDoesNothing) {
  auto e = MakeMarkLine("Same");
  HookLog log;
  log.Bind(*e);
  e->SetName("Same");
  EXPECT_EQ(log.queries, 0);
  EXPECT_EQ(log.changes, 0);
  EXPECT_FALSE(e->GetModified());
  // Equal after the cut to 64 characters is equal too.
  const std::string long64(64, 'L');
  e->SetName(long64);
  // The call above was a real change. Clearing the flag here lets the last check see only the
  // second call, and the one change counted below belongs to the first.
  e->SetModified(false);
  e->SetName(long64 + "beyond");
  EXPECT_EQ(log.changes, 1);
  EXPECT_FALSE(e->GetModified());
}

TEST_F(ElemName, SetNameComparesCaseSensitivelyAndHonoursAVeto) {
  auto e = MakeMarkLine("Name");
  HookLog log;
  log.Bind(*e);
  // The log's query hook copies this flag into the bool it gets by reference, which is how a
  // listener refuses a change.
  log.allow = false;
  e->SetName("NAME");
  EXPECT_EQ(e->GetName(), "Name");
  EXPECT_EQ(log.queries, 1);
  EXPECT_EQ(log.changes, 0);
  EXPECT_FALSE(e->GetModified());
  log.allow = true;
  e->SetName("NAME");
  EXPECT_EQ(e->GetName(), "NAME");
}

using ElemActivation = ElemTest;

TEST_F(ElemActivation, FiresOnlyWhenTheFlagChanges) {
  auto e = MakeMarkLine();
  ASSERT_TRUE(e->GetActive());
  HookLog log;
  log.Bind(*e);
  // The element starts active, so this sets the value it already has and neither hook may fire.
  e->SetActive(true);
  EXPECT_EQ(log.activations + log.deactivations, 0);
  e->SetActive(false);
  e->SetActive(false);
  EXPECT_EQ(log.deactivations, 1);
  EXPECT_FALSE(e->GetActive());
  e->SetActive(true);
  EXPECT_EQ(log.activations, 1);
  EXPECT_EQ(log.changes, 0);  // activation is no change of the element
  EXPECT_FALSE(e->GetModified());
}

TEST_F(ElemActivation, DestructionTellsOnDestroy) {
  HookLog log;
  {
    auto e = MakeMarkLine();
    // The log is declared outside the block so that it is still alive when the element dies; after
    // its own destruction its hooks count nothing.
    log.Bind(*e);
  }
  EXPECT_EQ(log.destroys, 1);
}

// ---- Undo history

using ElemUndo = ElemTest;

TEST_F(ElemUndo, BoundedHistoryStillUndoesAllToTheFirstState) {
  // Has to precede the construction, where the capacity of the history is taken from the settings.
  Set("Settings", "ElementsUndoMaxCount", 3);
  auto e = MakeMarkLine();
  const TLineData original = e->GetData();
  // Four changes save the Y values 100000, 99000, 98000 and 97000 in turn. With room for three,
  // the oldest drops out, so the undo steps below return 97000, 98000 and 99000.
  for (int i = 1; i <= 4; ++i) e->SetLastVertex({100000, 100000 - i * 1000});

  for (int i = 3; i >= 1; --i) {
    ASSERT_TRUE(e->CanUndo());
    e->Undo();
    EXPECT_EQ(e->GetLastVertex(), (TPoint{100000, 100000 - i * 1000}));
  }
  EXPECT_FALSE(e->CanUndo());
  try {
    e->Undo();
    FAIL() << "undo beyond the bounded history";
  } catch (const EStackError& err) {
    // The text says "empty" when the steps are used up but the first state is still held; a
    // history that holds nothing at all says "clean" instead.
    EXPECT_STREQ(err.what(), "TAnyValueStack ERROR: Pop(x) called under empty stack");
  }
  EXPECT_EQ(e->GetLastVertex(), (TPoint{100000, 99000}));

  ASSERT_TRUE(e->CanUndoAll());
  // The first state is kept apart from the bounded steps, so it comes back although its own step
  // was dropped. Restoring it also forgets it, which leaves both kinds of undo unavailable.
  e->UndoAll();
  EXPECT_TRUE(test::SameBytes(e->GetData(), original));
  EXPECT_FALSE(e->CanUndo());
  EXPECT_FALSE(e->CanUndoAll());
}

TEST_F(ElemUndo, UndoAllAfterUndoingEverythingAndAgainAfterNewChanges) {
  auto e = MakeMarkLine();
  const TLineData original = e->GetData();
  e->SetFirstVertex({10, 10});
  e->Undo();
  EXPECT_FALSE(e->CanUndo());
  EXPECT_TRUE(e->CanUndoAll());  // the first state is still remembered
  e->SetFirstVertex({20, 20});
  // Returns to the state before the very first change, not merely to the one before {20, 20}: the
  // step undone in between did not reset the remembered state.
  e->UndoAll();
  EXPECT_TRUE(test::SameBytes(e->GetData(), original));

  // The next change starts a new history: its first state is the current one.
  e->SetFirstVertex({30, 30});
  e->SetFirstVertex({40, 40});
  e->UndoAll();
  EXPECT_EQ(e->GetFirstVertex(), (TPoint{0, 0}));
}

// Both calls throw before anything is touched: the record keeps its bytes, OnChange stays silent
// and the modified flag stays clear. Callers are expected to ask CanUndo or CanUndoAll first.
TEST_F(ElemUndo, EmptyHistoryRaisesAndLeavesTheElementAlone) {
  auto e = MakeMarkLine();
  HookLog log;
  log.Bind(*e);
  const TLineData before = e->GetData();
  EXPECT_FALSE(e->CanUndo());
  EXPECT_FALSE(e->CanUndoAll());
  try {
    e->Undo();
    FAIL();
  } catch (const EStackError& err) {
    EXPECT_STREQ(err.what(), "TAnyValueStack ERROR: Pop(x) called under clean stack");
  }
  try {
    e->UndoAll();
    FAIL();
  } catch (const EStackError& err) {
    EXPECT_STREQ(err.what(), "TAnyValueStack ERROR: PopPrime is down for clean stack");
  }
  EXPECT_TRUE(test::SameBytes(e->GetData(), before));
  EXPECT_EQ(log.changes, 0);
  EXPECT_FALSE(e->GetModified());
}

TEST_F(ElemUndo, UndoIsAChangeThatIgnoresActiveButNotAVeto) {
  auto e = MakeMarkLine();
  e->SetLastVertex({100000, 0});
  e->SetLastVertex({100000, 1});
  e->SetActive(false);
  // The two vertex changes above set the flag; it is cleared so that the final check proves that
  // Undo itself sets it.
  e->SetModified(false);
  HookLog log;
  log.Bind(*e);

  log.allow = false;
  e->Undo();
  e->UndoAll();
  EXPECT_EQ(e->GetLastVertex(), (TPoint{100000, 1}));
  // One query for each of the two refused calls.
  EXPECT_EQ(log.queries, 2);
  EXPECT_EQ(log.changes, 0);
  EXPECT_TRUE(e->CanUndo());

  log.allow = true;
  e->Undo();
  // A refused Undo must not consume its step. Had it popped one, this call would bring back the
  // original Y of 100000 instead of 0.
  EXPECT_EQ(e->GetLastVertex(), (TPoint{100000, 0}));
  EXPECT_EQ(log.changes, 1);
  EXPECT_EQ(log.lastSender, e.get());
  EXPECT_TRUE(e->GetModified());
}

// One row of the depth table: the number written to the settings file and the history capacity the
// element must end up with.
struct DepthCase {
  const char* name;
  int setting;
  int capacity;
};
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

// ElemTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ElemUndoDepth : public ElemTest, public ::testing::WithParamInterface<DepthCase> {};

// The settings page's range (3 to 256), not the low 16 bits of a damaged value.
TEST_P(ElemUndoDepth, TakesTheSettingClampedIntoThePagesRange) {
  Set("Settings", "ElementsUndoMaxCount", GetParam().setting);
  auto e = MakeMarkLine();
  EXPECT_EQ(e->GetUndoStack()->Capacity(), GetParam().capacity);
}

// 65539 is 65536 + 3, so keeping the low 16 bits would give 3 where the clamp gives 256. In the
// same way -1 would turn into 65535 and end at 256 instead of 3.
INSTANTIATE_TEST_SUITE_P(Cases, ElemUndoDepth,
                         ::testing::Values(DepthCase{"default", 128, 128}, DepthCase{"zero", 0, 3},
                                           DepthCase{"one", 1, 3}, DepthCase{"smallest", 3, 3},
                                           DepthCase{"largest", 256, 256}, DepthCase{"above_1024", 5000, 256},
                                           DepthCase{"above_16_bits", 65539, 256}, DepthCase{"negative_one", -1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Settings

using ElemSettings = ElemTest;

// The fixture points to a settings file in its own temporary directory and this test writes no
// key, so the values come from the defaults in the code.
TEST_F(ElemSettings, DefaultsWithoutASettingsFile) {
  auto m = MakeMarkLine();
  EXPECT_EQ(m->GetActiveColor(), clRed);
  EXPECT_EQ(m->GetInactiveColor(), clGreen);
  EXPECT_EQ(m->GetMarkerColor(), clBlack);
  EXPECT_EQ(m->GetMarkerSize(), 4);
  EXPECT_EQ(m->GetLineThick(), 3);
  EXPECT_EQ(m->GetInterpolationStep(), 1);
  EXPECT_EQ(m->GetUndoStack()->Capacity(), 128);
  TDiagrPoint p("p", {0, 0}, cckConcave, "", false, false, "");
  EXPECT_EQ(p.GetPointVisibleSize(), 3);
  EXPECT_EQ(p.GetPointSizeInPercents(), 5);
}

TEST_F(ElemSettings, ReadsItsKeysAndRestoresTheSection) {
  Set("Colors", "ActiveColor", 0x123456);
  Set("Colors", "InactiveColor", 0x654321);
  Set("Colors", "MarkerColor", 0xFF0000);
  Set("Picture_parameters", "MarkerSize", 6);
  Set("Picture_parameters", "LineThick", 5);
  Set("Picture_parameters", "InterpolationStepInPixels", 8);
  Set("Picture_parameters", "PointVisibleSize", 7);
  Set("Elements_and_Cooling_Curves", "PointSizeInPercents", 12);
  // Keys of the same name in other sections are not seen.
  Set("Colors", "LineThick", 9);
  Set("Settings", "PointSizeInPercents", 1);

  // A section that the constructors do not use themselves, so one that switched sections and
  // failed to switch back would show up in the checks below.
  SetIniSection(QStringLiteral("Somewhere"));
  TDiagrLine l("l", {0, 0}, {1, 1}, cckConcave, "", false, false, "");
  EXPECT_EQ(IniSection(), QStringLiteral("Somewhere"));
  TDiagrPoint p("p", {0, 0}, cckConcave, "", false, false, "");
  EXPECT_EQ(IniSection(), QStringLiteral("Somewhere"));

  // The casts give both pointers one type; without them the element type of the braced list could
  // not be deduced.
  for (const TDiagrElem* e : {static_cast<const TDiagrElem*>(&l), static_cast<const TDiagrElem*>(&p)}) {
    EXPECT_EQ(e->GetActiveColor(), 0x123456u);
    EXPECT_EQ(e->GetInactiveColor(), 0x654321u);
    EXPECT_EQ(e->GetMarkerColor(), 0xFF0000u);
    EXPECT_EQ(e->GetMarkerSize(), 6);
  }
  EXPECT_EQ(l.GetLineThick(), 5);
  EXPECT_EQ(l.GetInterpolationStep(), 8);
  EXPECT_EQ(p.GetPointVisibleSize(), 7);
  EXPECT_EQ(p.GetPointSizeInPercents(), 12);

  Set("Picture_parameters", "LineThick", 2);
  // Applies the changed file to an existing element, and has to restore the caller's section just
  // as the constructors do.
  l.ReadSettings();
  EXPECT_EQ(l.GetLineThick(), 2);
  EXPECT_EQ(IniSection(), QStringLiteral("Somewhere"));
}

// The start has reported a value that is no number; a diagram loaded afterwards must not fail
// on it (a load that stopped at the first element lost the rest of the file at the next save).
TEST_F(ElemSettings, AValueThatIsNoNumberGivesTheDefaultAndKeepsTheSection) {
  {
    // Restores the current section at the end of the block. The fixture's Set takes only integers,
    // so the text values are written directly.
    TIniSectionGuard guard;
    SetIniSection(QStringLiteral("Settings"));
    ASSERT_TRUE(WriteIniString(QStringLiteral("ElementsUndoMaxCount"), QStringLiteral("many")));
    SetIniSection(QStringLiteral("Colors"));
    ASSERT_TRUE(WriteIniString(QStringLiteral("ActiveColor"), QStringLiteral("abc")));
    ASSERT_TRUE(WriteIniString(QStringLiteral("MarkerColor"), QStringLiteral("black")));
    SetIniSection(QStringLiteral("Picture_parameters"));
    for (const char* key : {"MarkerSize", "LineThick", "PointVisibleSize", "InterpolationStepInPixels"})
      ASSERT_TRUE(WriteIniString(QLatin1String(key), QStringLiteral("x")));
    SetIniSection(QStringLiteral("Elements_and_Cooling_Curves"));
    ASSERT_TRUE(WriteIniString(QStringLiteral("PointSizeInPercents"), QString()));
  }
  SetIniSection(QStringLiteral("Somewhere"));
  std::unique_ptr<TDiagrMarkLine> m;
  // The pointer is declared before the macro because the statement runs in a block of its own, and
  // the element is needed by the checks after it.
  ASSERT_NO_THROW(m = MakeMarkLine());
  EXPECT_EQ(IniSection(), QStringLiteral("Somewhere"));
  EXPECT_EQ(m->GetUndoStack()->Capacity(), 128);
  EXPECT_EQ(m->GetActiveColor(), clRed);
  EXPECT_EQ(m->GetMarkerColor(), clBlack);
  EXPECT_EQ(m->GetMarkerSize(), 4);
  EXPECT_EQ(m->GetLineThick(), 3);
  EXPECT_EQ(m->GetInterpolationStep(), 1);
  std::unique_ptr<TDiagrPoint> p;
  ASSERT_NO_THROW(p = std::make_unique<TDiagrPoint>("p", TPoint{0, 0}, cckConcave, "", false, false, ""));
  EXPECT_EQ(p->GetPointVisibleSize(), 3);
  EXPECT_EQ(p->GetPointSizeInPercents(), 5);
  EXPECT_EQ(IniSection(), QStringLiteral("Somewhere"));
}

// A value beyond what the settings page takes is used as the nearest end of its range, not
// cut to the low bits of the element's byte or word.
TEST_F(ElemSettings, AValueOutOfItsRangeIsUsedAsTheNearestEnd) {
  Set("Settings", "ElementsUndoMaxCount", 65536 + 3);
  Set("Picture_parameters", "MarkerSize", 256 + 6);
  Set("Picture_parameters", "LineThick", -1);
  Set("Picture_parameters", "PointVisibleSize", 65536 + 7);
  Set("Picture_parameters", "InterpolationStepInPixels", INT_MIN);
  Set("Elements_and_Cooling_Curves", "PointSizeInPercents", INT_MAX);
  TDiagrLine l("l", {0, 0}, {1, 1}, cckConcave, "", false, false, "");
  TDiagrPoint p("p", {0, 0}, cckConcave, "", false, false, "");
  // The values written would look valid if cut to their low bits: 65536 + 3 would give a capacity
  // of 3 and 256 + 6 a marker size of 6. Clamping gives the upper ends 256 and 10, while -1 and
  // INT_MIN end at the lower end 1.
  EXPECT_EQ(l.GetUndoStack()->Capacity(), 256);
  EXPECT_EQ(l.GetMarkerSize(), 10);
  EXPECT_EQ(l.GetLineThick(), 1);
  EXPECT_EQ(l.GetInterpolationStep(), 1);
  EXPECT_EQ(p.GetPointVisibleSize(), 10);
  EXPECT_EQ(p.GetPointSizeInPercents(), 15);
}

// ---- Picture

using ElemPicture = ElemTest;

TEST_F(ElemPicture, AttachImageKeepsTheScaleInSinglePrecision) {
  auto e = MakeMarkLine();
  TPicture pic(500, 417);
  e->AttachImage(&pic);
  // The element refers to the caller's picture itself and makes no copy.
  EXPECT_EQ(e->GetImage(), &pic);
  EXPECT_EQ(e->GetScaleX(), 0.005f);
  // 417 pixels over 100000 units, computed in extended precision and narrowed to float once. The
  // comparison is exact, so a scale rounded differently on the way could fail it.
  EXPECT_EQ(e->GetScaleY(), static_cast<float>(417 * 0.00001L));
  EXPECT_FALSE(e->ImageMissing());
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(ElemPicture, PaintingWithoutAPictureReportsAnInternalError) {
  std::unique_ptr<TDiagrElem> elems[] = {
      MakeMarkLine(), std::make_unique<TDiagrLine>("l", TPoint{0, 0}, TPoint{1, 1}, cckConcave, "", false, false, ""),
      std::make_unique<TDiagrPoint>("p", TPoint{0, 0}, cckConcave, "", false, false, "")};
  for (auto& e : elems) {
    // Each element starts with an empty list, so the count below belongs to its own ImageMissing,
    // Erase and Draw calls together.
    boxes_.boxes.clear();
    EXPECT_TRUE(e->ImageMissing());
    e->Erase();
    e->Draw(nullptr);
    // Stops the test on a wrong count before the loop looks at the single boxes.
    ASSERT_EQ(boxes_.boxes.size(), 3u);
    for (const auto& b : boxes_.boxes) {
      EXPECT_EQ(b.Kind, TBoxKind::Error);
      EXPECT_EQ(b.Text, QStringLiteral("INTERNAL ERROR: image not defined."));
      EXPECT_EQ(b.HelpContext, 9999);
    }
    // Queries on pixels without a picture find nothing.
    EXPECT_FALSE(e->HitTest({0, 0}));
    // Vertices are numbered from 1, so 0 means none. Each of these elements has a vertex at {0,
    // 0}, so it is the lack of a picture and not the position that makes both queries fail.
    EXPECT_EQ(e->VertexAt({0, 0}), 0);
  }
}

}  // namespace
}  // namespace eg
