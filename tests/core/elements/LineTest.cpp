// What a phase line adds to a marking line: its attributes and their setters.

#include <gtest/gtest.h>

#include <string>

#include "ElemFixture.h"
#include "model/DiagrLine.h"

namespace eg {
namespace {

using test::ElemTest;
using test::HookLog;

using Line = ElemTest;

// The name is trimmed on creation, while the matter text and the alloy path keep their blanks. The
// matter text is cut to 16 characters with its leading blank counted, so " A+B phase mixture!"
// ends at "mixtu".
TEST_F(Line, CreationKeepsTheDialogValuesUntrimmed) {
  TDiagrLine l(" Solidus ", {0, 1}, {100000, 2}, cckStraight, " A+B phase mixture!", true, true, "  a.bmp ");
  EXPECT_EQ(l.GetName(), "Solidus");
  EXPECT_TRUE(l.GetActive());
  EXPECT_FALSE(l.IsMarkLine());
  EXPECT_EQ(l.GetVertexCount(), 2);
  EXPECT_EQ(l.GetMatterUnder(), " A+B phase mixtu");
  EXPECT_EQ(l.GetCoolingCurve(), cckStraight);
  EXPECT_TRUE(l.GetTwoPhases());
  EXPECT_TRUE(l.GetSolidus());
  EXPECT_EQ(l.GetAlloyFile(), "  a.bmp ");
  EXPECT_FALSE(l.CanUndo());
  EXPECT_FALSE(l.GetModified());
}

TEST_F(Line, MatterUnderTakesSixteenCharactersOnce) {
  TDiagrLine l("l", {0, 0}, {1, 1}, cckConcave, "", false, false, "");
  HookLog log;
  log.Bind(l);
  const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
  l.SetMatterUnder(twenty);
  EXPECT_EQ(l.GetMatterUnder(), "ABCDEFGHIJKLMNOP");
  // The cut comes before the comparison: the 20 letters shorten to the 16 already stored, so this
  // call is no change.
  l.SetMatterUnder(twenty);
  EXPECT_EQ(log.changes, 1);
  // Exact comparison: another letter case is a change.
  l.SetMatterUnder("abcdefghijklmnop");
  EXPECT_EQ(log.changes, 2);
}

TEST_F(Line, AlloyFileIsTrimmedAndComparedWithoutCase) {
  TDiagrLine l("l", {0, 0}, {1, 1}, cckConcave, "", false, false, "");
  l.SetAlloyFile("  C:\\\xCF\xE0\xEF\xEA\xE0\\Alloy.bmp\t");  // Cyrillic folder name
  EXPECT_EQ(l.GetAlloyFile(), "C:\\\xCF\xE0\xEF\xEA\xE0\\Alloy.bmp");
  HookLog log;
  log.Bind(l);
  // A path that differs only in case leaves the setter before the query hook, and the stored
  // spelling stays.
  l.SetAlloyFile("c:\\\xEF\xE0\xEF\xEA\xE0\\ALLOY.BMP");  // Cyrillic lower case too
  EXPECT_EQ(log.queries, 0);
  EXPECT_EQ(l.GetAlloyFile(), "C:\\\xCF\xE0\xEF\xEA\xE0\\Alloy.bmp");
  // The path holds 255 characters; the rest is dropped without an error.
  l.SetAlloyFile(std::string(300, 'f'));
  EXPECT_EQ(l.GetAlloyFile(), std::string(255, 'f'));
  l.SetAlloyFile("   ");
  EXPECT_EQ(l.GetAlloyFile(), "");
}

TEST_F(Line, InactiveLineIgnoresSettersButCanBeRenamed) {
  TDiagrLine l("l", {0, 0}, {1, 1}, cckConcave, "A", false, false, "x");
  l.SetActive(false);
  // Taken after SetActive, so that the byte comparison below covers the ignored setters alone.
  const TLineData before = l.GetData();
  l.SetMatterUnder("B");
  l.SetCoolingCurve(cckStraight);
  l.SetSolidus(true);
  l.SetTwoPhases(true);
  l.SetAlloyFile("y");
  l.SetFirstVertex({5, 5});
  l.AddBend({0, 0});
  EXPECT_TRUE(test::SameBytes(l.GetData(), before));
  EXPECT_FALSE(l.GetModified());
  l.SetName("renamed");
  EXPECT_EQ(l.GetName(), "renamed");
  EXPECT_TRUE(l.GetModified());
}

// Each undo step restores a copy of the whole data block. The first takes back the last vertex and
// keeps cckConvex; the second takes back the curve, and the bend stays because it was added before
// that copy was made.
TEST_F(Line, UndoOfAnAttributeKeepsTheGeometryOfThatMoment) {
  TDiagrLine l("l", {0, 0}, {100000, 100000}, cckConcave, "", false, false, "");
  l.AddBend({50000, 20000});
  l.SetCoolingCurve(cckConvex);
  l.SetLastVertex({100000, 0});
  l.Undo();
  EXPECT_EQ(l.GetCoolingCurve(), cckConvex);
  EXPECT_EQ(l.GetLastVertex(), (TPoint{100000, 100000}));
  l.Undo();
  EXPECT_EQ(l.GetCoolingCurve(), cckConcave);
  EXPECT_EQ(l.GetVertexCount(), 3);
}

TEST_F(Line, BooleanBytesFromAFileAreNormalisedByTheSetters) {
  TElemInternalData rec = test::EmptyRecord();
  rec.Kind = ekLine;
  rec.Line.VertexCount = 2;
  rec.Line.Solidus = 2;  // damaged: neither 0 nor 1
  TDiagrLine l(rec);
  EXPECT_TRUE(l.GetSolidus());
  // The setter compares the raw byte and not its truth value: 2 already reads as true, yet it is
  // rewritten as 1 and gives an undo step.
  l.SetSolidus(true);
  EXPECT_EQ(l.GetData().Solidus, 1);
  EXPECT_TRUE(l.CanUndo());
}

}  // namespace
}  // namespace eg
