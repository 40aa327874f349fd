// The diagram keeps its last drawing and hands out a copy while nothing it was drawn from has
// changed. Each case changes one thing between two drawings on the same picture and compares
// the second with a drawing made afresh from the same starting picture.

#include <functional>

#include "DiagramFixture.h"

namespace eg::test {
namespace {

// A eutectic-like diagram with every kind of element, the last line active.
void Build(TDiagram& d) {
  d.AddLine("liquidus", {0, 20000}, {61900, 70000}, cckConvex, "L+A", true, false, "");
  d.AddLine("solidus", {10000, 70000}, {95000, 70000}, cckStraight, "A+B", true, true, "");
  d.AddMarkLine("mark", {30000, 0}, {30000, 100000});
  d.AddPoint("dot", {80000, 85000}, cckStraight, "B", false, false, "");
  d.AddLine("right", {61900, 70000}, {100000, 35000}, cckConvex, "L+B", true, false, "");
}

TDiagrLine* Right(TDiagram& d) { return static_cast<TDiagrLine*>(d.FindElement("right")); }

// The picture as a fresh drawing leaves it, from the state start was in.
TPicture Fresh(TDiagram& d, const TPicture& start) {
  TPicture fresh = start;
  d.DropKeptDrawing();
  d.Draw(&fresh);
  return fresh;
}

void ExpectSame(const TPicture& kept, const TPicture& fresh) {
  ASSERT_EQ(kept.Image().size(), fresh.Image().size());
  EXPECT_TRUE(kept.Image() == fresh.Image());
  EXPECT_TRUE(kept.CanvasState().Matches(fresh.CanvasState(), true));
}

void WriteSetting(const char* section, const char* key, int value) {
  SetIniSection(section);
  WriteIniInteger(key, value);
  SetIniSection("Settings");
}

TEST_F(DiagramTest, AnUnchangedDiagramGivesTheKeptPixelsBack) {
  TDiagram d("kept");
  Build(d);
  TPicture pic(377, 417);
  d.Draw(&pic);
  const qint64 drawn = pic.Image().cacheKey();
  const TPicture reference = pic;
  // What the page draws over it (the cross, the hint), with the pen left elsewhere.
  pic.Clear(clBlack);
  pic.MoveTo(5, 7);
  pic.LineTo(100, 9);
  d.Draw(&pic);
  EXPECT_EQ(pic.Image().cacheKey(), drawn);
  ExpectSame(pic, reference);
}

struct ChangeCase {
  const char* what;
  std::function<void(TDiagram&, TPicture&, const TempDir&)> change;
};

TEST_F(DiagramTest, AfterEachChangeTheDrawingIsWhatAFreshDrawingDraws) {
  const ChangeCase cases[] = {
      {"element moved",
       [](TDiagram& d, TPicture&, const TempDir&) {
         auto* p = static_cast<TDiagrPoint*>(d.FindElement("dot"));
         d.ActivateElement(p);
         p->MoveTo({70000, 90000});
       }},
      {"vertex moved",
       [](TDiagram& d, TPicture&, const TempDir&) {
         Right(d)->MoveVertex(2, {99000, 20000});
       }},
      {"bend added",
       [](TDiagram& d, TPicture&, const TempDir&) {
         Right(d)->AddBend({80000, 45000});
       }},
      {"property changed", [](TDiagram& d, TPicture&, const TempDir&) { Right(d)->SetMatterUnder("L+C"); }},
      {"undo",
       [](TDiagram& d, TPicture& pic, const TempDir&) {
         Right(d)->AddBend({80000, 45000});
         d.Draw(&pic);
         d.Undo();
       }},
      {"active element changed", [](TDiagram& d, TPicture&, const TempDir&) { d.ActivateByIndex(0); }},
      {"no element active", [](TDiagram& d, TPicture&, const TempDir&) { d.DeselectElement(Right(d)); }},
      {"element deleted", [](TDiagram& d, TPicture&, const TempDir&) { d.DeleteElement(d.FindElement("solidus")); }},
      {"element added",
       [](TDiagram& d, TPicture&, const TempDir&) {
         d.AddPoint("new", {20000, 20000}, cckStraight, "", false, false, "");
       }},
      {"settings active colour changed",
       [](TDiagram& d, TPicture&, const TempDir&) {
         WriteSetting("Colors", "ActiveColor", 0xFF00FF);
         d.ReadSettings();
       }},
      {"settings inactive colour changed",
       [](TDiagram& d, TPicture&, const TempDir&) {
         WriteSetting("Colors", "InactiveColor", 0x808000);
         d.ReadSettings();
       }},
      {"settings sizes changed",
       [](TDiagram& d, TPicture&, const TempDir&) {
         WriteSetting("Picture_parameters", "LineThick", 6);
         WriteSetting("Picture_parameters", "PointVisibleSize", 8);
         WriteSetting("Picture_parameters", "MarkerSize", 7);
         d.ReadSettings();
       }},
      {"new diagram loaded",
       [](TDiagram& d, TPicture&, const TempDir& dir) {
         TDiagram other("other");
         other.AddLine("only", {0, 90000}, {100000, 10000}, cckConcave, "L", false, false, "");
         const QString path = dir.file("other.kri");
         ASSERT_TRUE(other.SaveToFile(path));
         ASSERT_TRUE(d.LoadFromFile(path));
       }},
      {"picture resized", [](TDiagram&, TPicture& pic, const TempDir&) { pic.SetSize(500, 300); }},
      {"drawing scale changed", [](TDiagram&, TPicture& pic, const TempDir&) { pic.SetScale(2.0); }},
      {"picture's pen and brush changed",
       [](TDiagram&, TPicture& pic, const TempDir&) {
         pic.Pen().Width = 5;
         pic.Pen().Mode = TPenMode::Xor;
         pic.Brush().Style = TBrushStyle::Clear;
       }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TDiagram d("kept");
    Build(d);
    TPicture pic(377, 417);
    d.Draw(&pic);
    c.change(d, pic, dir);
    const TPicture start = pic;
    d.Draw(&pic);
    const TPicture fresh = Fresh(d, start);
    ExpectSame(pic, fresh);
    // And the unchanged one after it is still the same picture.
    d.Draw(&pic);
    ExpectSame(pic, fresh);
  }
}

}  // namespace
}  // namespace eg::test
