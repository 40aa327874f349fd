/*
 * Exercises a diagram as a whole: its limits and settings, the conversions between user, diagram
 * and pixel coordinates, the element list with its single active element, names, drawing and
 * destruction. Most tests build a diagram, add elements and compare the resulting state. Where
 * notification matters, a HookLog bound to the diagram records who reported what and in which
 * order, and its allow flag turns the query hook into a veto. Hooks are copied to an element when
 * it is added, so the moment of binding decides whose events are logged. Pixel conversion and hit
 * tests need a picture, which Draw or AttachImage supplies.
 */
#include <climits>

#include "DiagramFixture.h"
#include "canvas/Globals.h"

namespace eg::test {
namespace {

using Event = HookLog::Event;

// Fills in the arguments that most tests do not care about. Like d.AddLine, it returns null when
// the query hook refuses.
TDiagrLine* AddLine(TDiagram& d, std::string_view name, TPoint a, TPoint b, std::string_view matter = "A") {
  return d.AddLine(name, a, b, cckConcave, matter, false, false, "");
}

// ---- creation, limits and substances

TEST_F(DiagramTest, NewDiagramHasTheDefaults) {
  // The blanks around the name are there to show that the constructor trims it.
  TDiagram d("  Pb-Sn  ");
  EXPECT_EQ(d.GetName(), "Pb-Sn");
  EXPECT_EQ(d.GetMinT(), 0);
  EXPECT_EQ(d.GetMaxT(), 2000);
  EXPECT_EQ(d.GetMinX(), 0);
  EXPECT_EQ(d.GetMaxX(), 100);
  EXPECT_EQ(d.GetElementCount(), 0);
  EXPECT_TRUE(d.GetFileName().isEmpty());
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(d.GetSegmentCount(), 10);
  EXPECT_EQ(d.GetStraightColor(), 0x000000u);
  EXPECT_EQ(d.GetConcaveColor(), 0x008000u);
  EXPECT_EQ(d.GetHorizontalColor(), 0x0000FFu);
  EXPECT_EQ(d.GetConvexColor(), 0xFF0000u);
  EXPECT_EQ(d.GetLineThick(), 3);
  EXPECT_EQ(d.GetCanvasFont().Name, "Ms Sans Serif");
  EXPECT_EQ(d.GetCanvasFont().Size, 8);
  EXPECT_TRUE(d.GetCanvasHint().Transparent());
}

TEST_F(DiagramTest, ReadSettingsTakesTheCoolingCurveKeysAndTheCanvasFont) {
  SetIniSection("Colors");
  WriteIniInteger("ConvexityCoolingCurveColor", 0x123456);
  WriteIniInteger("HorizontalCoolingCurveColor", 0x00FF00);
  SetIniSection("Elements_and_Cooling_Curves");
  WriteIniInteger("QuantityOfCCSegments", 25);
  SetIniSection("Picture_parameters");
  WriteIniInteger("LineThick", 5);
  WriteIniString("CanvasFontName", "DejaVu Sans");
  WriteIniInteger("CanvasFontSize", 12);
  // 5 is bold and underline together, as the comparison with fsBold | fsUnderline below shows.
  WriteIniInteger("CanvasFontStyle", 5);
  WriteIniInteger("CanvasFontColor", 0x0000FF);
  // The current section is set to one that differs from those just written, so that the check
  // after construction can tell whether the reader restored it.
  SetIniSection("Settings");

  // Construction reads the settings, so the values must be written before this line. The concave
  // colour was not written and keeps its default.
  TDiagram d("");
  EXPECT_EQ(d.GetConvexColor(), 0x123456u);
  EXPECT_EQ(d.GetHorizontalColor(), 0x00FF00u);
  EXPECT_EQ(d.GetConcaveColor(), 0x008000u);
  EXPECT_EQ(d.GetSegmentCount(), 25);
  EXPECT_EQ(d.GetLineThick(), 5);
  EXPECT_EQ(d.GetCanvasFont().Name, "DejaVu Sans");
  EXPECT_EQ(d.GetCanvasFont().Size, 12);
  EXPECT_EQ(d.GetCanvasFont().Style, unsigned(fsBold | fsUnderline));
  EXPECT_EQ(d.GetCanvasFont().Color, 0x0000FFu);
  // The reader gives the current section back.
  EXPECT_EQ(IniSection(), "Settings");

  // A later change reaches the diagram and its elements on the next ReadSettings.
  AddLine(d, "l", {0, 0}, {100000, 100000});
  SetIniSection("Picture_parameters");
  WriteIniInteger("LineThick", 7);
  SetIniSection("Settings");
  // Writing the key changes nothing by itself; this call takes the new value over and passes it on
  // to the elements already in the list.
  d.ReadSettings();
  EXPECT_EQ(d.GetLineThick(), 7);
  EXPECT_EQ(static_cast<TDiagrLine*>(d.GetElement(0))->GetLineThick(), 7);
}

TEST_F(DiagramTest, LimitSettersClampAndNotifyOnlyOnAChange) {
  // Pointers to members let one loop run the same checks on each setter and its getter. stored is
  // the value after clamping, for example -300 becomes -273 for MinT.
  struct Case {
    const char* what;
    void (TDiagram::*set)(std::int32_t);
    std::int32_t (TDiagram::*get)() const;
    std::int32_t value, stored;
  };
  const Case cases[] = {
      {"MinT below", &TDiagram::SetMinT, &TDiagram::GetMinT, -300, -273},
      {"MinT inside", &TDiagram::SetMinT, &TDiagram::GetMinT, 500, 500},
      {"MaxT above", &TDiagram::SetMaxT, &TDiagram::GetMaxT, 20000, 10000},
      {"MaxT at the low end", &TDiagram::SetMaxT, &TDiagram::GetMaxT, -273, -273},
      {"MinX below", &TDiagram::SetMinX, &TDiagram::GetMinX, -5, 0},
      {"MinX inside", &TDiagram::SetMinX, &TDiagram::GetMinX, 30, 30},
      {"MaxX above", &TDiagram::SetMaxX, &TDiagram::GetMaxX, 20000, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new diagram and log, so the counts below are those of one setter
    // alone.
    HookLog log;
    TDiagram d("");
    log.Bind(d);
    (d.*c.set)(c.value);
    EXPECT_EQ((d.*c.get)(), c.stored);
    EXPECT_EQ(log.Count("change"), 1);
    EXPECT_EQ(log.Count("query"), 0);  // the setters ask nobody
    EXPECT_TRUE(d.IsModified());

    // The flag is cleared so that a second call with the value already stored can be seen to leave
    // both the flag and the count alone.
    d.ClearModified();
    (d.*c.set)(c.stored);
    EXPECT_EQ(log.Count("change"), 1);
    EXPECT_FALSE(d.IsModified());

    // The value is compared as given, before clamping: one beyond the range that clamps to
    // the current limit is still a change.
    if (c.value != c.stored) {
      (d.*c.set)(c.value);
      // For MinT, -300 differs from the stored -273 and so counts as a change, although clamping
      // gives -273 again. The count goes from 1 to 2 while the value stays.
      EXPECT_EQ((d.*c.get)(), c.stored);
      EXPECT_EQ(log.Count("change"), 2);
    }
  }
}

TEST_F(DiagramTest, SubstancesAreCutTo16Characters) {
  HookLog log;
  TDiagram d("");
  log.Bind(d);
  // Twenty characters go in and Q to T are dropped. The cut comes before the comparison with the
  // current value, unlike the limit setters, which compare first and clamp afterwards.
  d.SetLeftSubstance("ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(d.GetSubstanceA(), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(log.Count("change"), 1);
  // The same first 16 characters are no change.
  d.SetLeftSubstance("ABCDEFGHIJKLMNOPXYZ");
  EXPECT_EQ(log.Count("change"), 1);
  // Windows-1251 text takes one byte per character, so this name counts as 6 of the 16 allowed.
  d.SetRightSubstance("\xD1\xE2\xE8\xED\xE5\xF6");  // Свинец
  EXPECT_EQ(d.GetSubstanceB(), "\xD1\xE2\xE8\xED\xE5\xF6");
  EXPECT_EQ(log.Count("change"), 2);
}

// ---- conversions

struct Limits {
  // The order is both X limits and then both T limits, while HeaderBytes takes T first; LoadLimits
  // does the reordering.
  std::int32_t minX, maxX, minT, maxT;
};

// Limits as a file may carry them: stored without clamping.
void LoadLimits(TDiagram& d, const TempDir& dir, Limits l) {
  // A file is the way to get limits such as INT_MIN or a reversed pair into a diagram, because the
  // setters would clamp the extreme ones. A failed ASSERT here leaves this helper but not the
  // calling test.
  const QString path = dir.file("limits.kri");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(HeaderBytes("limits", l.minT, l.maxT, l.minX, l.maxX));
  f.close();
  ASSERT_TRUE(d.LoadFromFile(path));
  // Confirms that loading kept the values as written, since the expected results in the tables
  // depend on the exact limits.
  ASSERT_EQ(d.GetMinX(), l.minX);
  ASSERT_EQ(d.GetMaxT(), l.maxT);
}

// in and out change their units with the test: user values, diagram units from 0 to 100000 across
// the range, or pixels.
struct ConvCase {
  const char* what;
  Limits limits;
  TPoint in, out;
};

TEST_F(DiagramTest, UserToDiagram) {
  // X is (x - minX) * 100000 / (maxX - minX), and Y runs downwards as (maxT - t) * 100000 / (maxT
  // - minT). With maxX 6400, 4 gives 62.5 and 12 gives 187.5; halves go to the even neighbour, 62
  // and 188. Equal limits would divide by zero, so X becomes 0 and Y 100000, the lower limit.
  // Results beyond 32 bits stop at INT_MAX, and the widest range has a difference that itself does
  // not fit 32 bits.
  const ConvCase cases[] = {
      {"middle", {0, 100, 0, 2000}, {50, 1000}, {50000, 50000}},
      {"upper left", {0, 100, 0, 2000}, {0, 2000}, {0, 0}},
      {"lower right", {0, 100, 0, 2000}, {100, 0}, {100000, 100000}},
      {"lower limit at the bottom", {0, 100, 500, 1500}, {0, 500}, {0, 100000}},
      {"upper limit at the top", {0, 100, 500, 1500}, {0, 1500}, {0, 0}},
      {"half rounds down to even", {0, 6400, 0, 2000}, {4, 2000}, {62, 0}},
      {"half rounds up to even", {0, 6400, 0, 2000}, {12, 2000}, {188, 0}},
      {"outside the limits", {0, 100, 0, 2000}, {150, 3000}, {150000, -50000}},
      {"reversed limits mirror", {100, 0, 2000, 0}, {0, 0}, {100000, 0}},
      {"equal concentration limits", {50, 50, 0, 2000}, {70, 1000}, {0, 50000}},
      {"equal temperature limits", {0, 100, 800, 800}, {50, 900}, {50000, 100000}},
      {"far beyond a narrow range", {0, 1, 0, 1}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}},
      {"widest range", {INT_MIN, INT_MAX, INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {100000, 100000}},
  };
  for (const ConvCase& c : cases) {
    SCOPED_TRACE(c.what);
    TDiagram d("");
    LoadLimits(d, dir, c.limits);
    EXPECT_EQ(d.UserToDiagram(c.in), c.out);
  }
}

TEST_F(DiagramTest, DiagramToUser) {
  // The way back: X is minX + x * (maxX - minX) / 100000, and T counts down from maxT. With limits
  // 500 to 1500, y 25000 gives 1500 - 250 = 1250. Halves again go to the even neighbour, so 1.5
  // and 2.5 both give 2, and results outside 32 bits stop at INT_MIN or INT_MAX.
  const ConvCase cases[] = {
      {"middle", {0, 100, 0, 2000}, {50000, 50000}, {50, 1000}},
      {"quarter from the top", {0, 100, 500, 1500}, {0, 25000}, {0, 1250}},
      {"corners", {0, 100, 0, 2000}, {100000, 0}, {100, 2000}},
      {"X 0.5 rounds to 0", {0, 100, 0, 2000}, {500, 0}, {0, 2000}},
      {"X 1.5 rounds to 2", {0, 100, 0, 2000}, {1500, 0}, {2, 2000}},
      {"X 2.5 rounds to 2", {0, 100, 0, 2000}, {2500, 0}, {2, 2000}},
      {"T 99.5 rounds to 100", {0, 100, 0, 100}, {0, 500}, {0, 100}},
      {"T 98.5 rounds to 98", {0, 100, 0, 100}, {0, 1500}, {0, 98}},
      {"equal limits", {50, 50, 800, 800}, {70000, 30000}, {50, 800}},
      {"beyond the 32-bit range", {INT_MIN, INT_MAX, INT_MIN, INT_MAX}, {200000, -100000}, {INT_MAX, INT_MAX}},
      {"below the 32-bit range", {INT_MIN, INT_MAX, INT_MIN, INT_MAX}, {-100000, 200000}, {INT_MIN, INT_MIN}},
  };
  for (const ConvCase& c : cases) {
    SCOPED_TRACE(c.what);
    TDiagram d("");
    LoadLimits(d, dir, c.limits);
    EXPECT_EQ(d.DiagramToUser(c.in), c.out);
  }
}

TEST_F(DiagramTest, PixelToUserOnTheDiagramsPicture) {
  // Pixels are divided by the full size, 200 by 100, so pixel 200 is the right limit and y 100 the
  // bottom. Pixel x 3 is 3 / 200 of 100, or 1.5, and rounds to 2; y 99 with T up to 50 is 0.5 and
  // rounds to 0.
  const ConvCase cases[] = {
      {"lower left", {0, 100, 0, 2000}, {0, 100}, {0, 0}},
      {"upper right", {0, 100, 0, 2000}, {200, 0}, {100, 2000}},
      {"limits elsewhere", {20, 80, -100, 900}, {0, 100}, {20, -100}},
      {"X 0.5 rounds to 0", {0, 100, 0, 2000}, {1, 100}, {0, 0}},
      {"X 1.5 rounds to 2", {0, 100, 0, 2000}, {3, 100}, {2, 0}},
      {"T 0.5 rounds to 0", {0, 100, 0, 50}, {0, 99}, {0, 0}},
      {"T 1.5 rounds to 2", {0, 100, 0, 50}, {0, 97}, {0, 2}},
      {"equal limits", {50, 50, 800, 800}, {120, 30}, {50, 800}},
      {"beyond the 32-bit range", {INT_MIN, INT_MAX, INT_MIN, INT_MAX}, {400, -100}, {INT_MAX, INT_MAX}},
  };
  for (const ConvCase& c : cases) {
    SCOPED_TRACE(c.what);
    TDiagram d("");
    LoadLimits(d, dir, c.limits);
    TPicture pic(200, 100);
    // Drawing attaches the picture to the diagram, and PixelToUser takes its scale from there.
    d.Draw(&pic);
    const TPoint u = d.PixelToUser(c.in);
    EXPECT_EQ(u, c.out);
    // The text must exist for extreme values as well, such as the INT_MAX pair of the last case.
    EXPECT_FALSE(CoordText(u).isEmpty());
  }
}

TEST_F(DiagramTest, PixelToUserWithoutAPictureGivesTheLowerLimits) {
  TDiagram d("");
  // Lower limits other than zero make the answer distinct from a plain zero point.
  d.SetMinX(10);
  d.SetMinT(-50);
  EXPECT_EQ(d.PixelToUser({30, 40}), (TPoint{10, -50}));
  TPicture empty;
  // An attached picture without a size has no width or height to divide by, so it is treated like
  // no picture.
  d.AttachImage(&empty);
  EXPECT_EQ(d.PixelToUser({30, 40}), (TPoint{10, -50}));
}

TEST_F(DiagramTest, EqualLimitsFromTheSettersConvertSafely) {
  TDiagram d("");
  // MaxX now equals the MinX of 0, and the next call does the same for T. Both conversions then
  // have an empty range: the point maps to the lower left corner, and every diagram point maps
  // back to the limit.
  d.SetMaxX(0);  // the setters do not compare the limits
  d.SetMaxT(0);
  EXPECT_EQ(d.UserToDiagram({0, 0}), (TPoint{0, 100000}));
  EXPECT_EQ(d.DiagramToUser({50000, 50000}), (TPoint{0, 0}));
}

// ---- element list, activation and hooks

TEST_F(DiagramTest, AddedElementsAreAppendedAndTheNewOneIsTheOnlyActive) {
  TDiagram d("");
  auto* l = AddLine(d, "l", {0, 50000}, {100000, 50000});
  auto* p = d.AddPoint("p", {40000, 60000}, cckStraight, "B", true, true, "alloy.bmp");
  auto* m = d.AddMarkLine("m", {30000, 0}, {30000, 100000});
  ASSERT_TRUE(l && p && m);
  ASSERT_EQ(d.GetElementCount(), 3);
  EXPECT_EQ(d.GetElement(0), l);
  EXPECT_EQ(d.GetElement(1), p);
  EXPECT_EQ(d.GetElement(2), m);
  // An index outside the list gives null on either side, so callers can probe without checking the
  // count.
  EXPECT_EQ(d.GetElement(3), nullptr);
  EXPECT_EQ(d.GetElement(-1), nullptr);
  EXPECT_EQ(d.GetActiveElement(), m);
  EXPECT_EQ(d.GetActiveIndex(), 2);
  EXPECT_FALSE(l->GetActive());
  EXPECT_FALSE(p->GetActive());
  EXPECT_EQ(p->GetMatterUnder(), "B");
  EXPECT_TRUE(p->GetSolidus());
  EXPECT_TRUE(p->GetTwoPhases());
  EXPECT_EQ(p->GetAlloyFile(), "alloy.bmp");
  EXPECT_TRUE(d.IsModified());
}

TEST_F(DiagramTest, AddLineNotifiesInOrderAndHandsTheHooksOn) {
  HookLog log;
  TDiagram d("");
  log.Bind(d);
  auto* first = AddLine(d, "first", {0, 0}, {100000, 100000});
  log.events.clear();
  auto* second = AddLine(d, "second", {0, 100000}, {100000, 0});
  // The order matters to listeners: the query comes first, while a refusal can still stop the
  // addition, and the change comes last, after the former active line has reported its
  // deactivation. The new line itself reports nothing while it is being added.
  const std::vector<Event> expected = {
      {"query", &d}, {"activate", &d}, {"deactivate", first}, {"deactivate", &d}, {"change", &d}};
  EXPECT_EQ(log.events, expected);

  // Every element reports its own changes through the copied hooks, OnDestroy excepted.
  log.events.clear();
  second->AddBend({50000, 50000});
  EXPECT_EQ(log.events, (std::vector<Event>{{"query", second}, {"change", second}}));
  // OnDestroy stays with the diagram; were it copied, the destruction of each element would be
  // reported as the diagram's own.
  EXPECT_FALSE(second->OnDestroy);
}

TEST_F(DiagramTest, AVetoStopsEveryQueriedOperation) {
  HookLog log;
  TDiagram d("");
  log.Bind(d);
  auto* l = AddLine(d, "l", {0, 0}, {100000, 100000});
  auto* m = d.AddMarkLine("m", {0, 100000}, {100000, 0});
  // The bend gives m something to undo, so the refused Undo and UndoAll below can be told from
  // calls with an empty history. The line has 3 vertices and must keep them.
  m->AddBend({50000, 40000});
  log.allow = false;
  log.events.clear();
  // Adding the elements set the flag; it is cleared so that a refused operation that still touched
  // the diagram would show.
  d.ClearModified();

  EXPECT_EQ(AddLine(d, "x", {0, 0}, {1, 1}), nullptr);
  EXPECT_EQ(d.AddPoint("x", {1, 1}, cckConcave, "", false, false, ""), nullptr);
  EXPECT_EQ(d.AddMarkLine("x", {0, 0}, {1, 1}), nullptr);
  d.SelectElement(l);
  d.DeselectElement(m);
  d.DeleteElement(l);
  d.Undo();
  d.UndoAll();
  SetIniSection("Picture_parameters");
  WriteIniInteger("LineThick", 9);
  SetIniSection("Settings");
  // Reading the settings is queried too: the 9 just written is ignored, and both the diagram and
  // its lines keep 3.
  d.ReadSettings();
  EXPECT_EQ(d.GetLineThick(), 3);
  EXPECT_EQ(l->GetLineThick(), 3);
  EXPECT_EQ(d.GetElementCount(), 2);
  EXPECT_EQ(d.GetActiveElement(), m);
  EXPECT_EQ(m->GetVertexCount(), 3);
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(log.Count("change"), 0);

  // Activation by index asks nobody.
  d.ActivateByIndex(0);
  EXPECT_EQ(d.GetActiveElement(), l);
}

TEST_F(DiagramTest, ActivationKeepsAtMostOneElementActive) {
  HookLog log;
  TDiagram d("");
  auto* a = AddLine(d, "a", {0, 0}, {100000, 100000});
  auto* b = AddLine(d, "b", {0, 100000}, {100000, 0});
  auto* c = d.AddMarkLine("c", {50000, 0}, {50000, 100000});
  log.Bind(d);  // hooks bound late reach only the diagram itself
  d.ActivateElement(a);
  EXPECT_EQ(d.GetActiveElement(), a);
  EXPECT_FALSE(b->GetActive() || c->GetActive());
  // Just the diagram's events appear, because a and c were added before the hooks were bound and
  // got no copies.
  EXPECT_EQ(log.events, (std::vector<Event>{{"activate", &d}, {"deactivate", &d}}));

  // An index outside the list is ignored and a stays active, unlike an element that is not in the
  // list, which clears the activation further down.
  d.ActivateByIndex(5);
  d.ActivateByIndex(-1);
  EXPECT_EQ(d.GetActiveElement(), a);

  d.SelectElement(b);
  EXPECT_EQ(d.GetActiveIndex(), 1);
  d.DeselectElement(b);
  EXPECT_EQ(d.GetActiveIndex(), -1);
  EXPECT_EQ(d.GetActiveElement(), nullptr);

  // An element of another diagram is no member: everything here ends up inactive.
  TDiagram other("");
  auto* stranger = AddLine(other, "s", {0, 0}, {1, 1});
  d.SelectElement(a);
  d.SetElementActivation(stranger, true);
  EXPECT_EQ(d.GetActiveIndex(), -1);
  // The stranger was already active in its own diagram, and the call leaves it so although this
  // diagram does not list it.
  EXPECT_TRUE(stranger->GetActive());
  d.ActivateElement(stranger);
  EXPECT_EQ(d.GetActiveIndex(), -1);
}

TEST_F(DiagramTest, DeleteElementDestroysItAndKeepsTheOrder) {
  HookLog log;
  TDiagram d("");
  log.Bind(d);
  auto* a = AddLine(d, "a", {0, 0}, {100000, 100000});
  auto* b = AddLine(d, "b", {0, 100000}, {100000, 0});
  auto* c = AddLine(d, "c", {0, 50000}, {100000, 50000});
  bool destroyed = false;
  // The hook runs during DeleteElement, so its checks see the diagram in the middle of the
  // deletion: b is unlisted but still exists, and c, added last, is still active.
  b->OnDestroy = [&](TDiagrElem* s) {
    destroyed = s == b;
    // The dying element is already out of the list.
    EXPECT_EQ(d.IndexOf(b), -1);
    EXPECT_EQ(d.GetElementCount(), 2);
    EXPECT_EQ(d.GetActiveElement(), c);
  };
  log.events.clear();
  d.DeleteElement(b);
  EXPECT_TRUE(destroyed);
  ASSERT_EQ(d.GetElementCount(), 2);
  EXPECT_EQ(d.GetElement(0), a);
  EXPECT_EQ(d.GetElement(1), c);
  // b was not active, so no deactivation is reported between the query and the change.
  EXPECT_EQ(log.events, (std::vector<Event>{{"query", &d}, {"change", &d}}));

  TDiagram other("");
  auto* stranger = AddLine(other, "s", {0, 0}, {1, 1});
  // A line that belongs to another diagram is neither destroyed nor taken out of its own list, and
  // null is accepted as well.
  d.DeleteElement(stranger);
  d.DeleteElement(nullptr);
  EXPECT_EQ(d.GetElementCount(), 2);
  EXPECT_EQ(other.GetElementCount(), 1);
}

TEST_F(DiagramTest, WithoutAnActiveElementTheDelegatingSlotsAnswerNothing) {
  TDiagram d("");
  EXPECT_EQ(d.GetActiveIndex(), -1);
  EXPECT_FALSE(d.ActiveCanUndo());
  EXPECT_FALSE(d.ActiveCanUndoAll());
  EXPECT_FALSE(d.CanAddBend());
  EXPECT_FALSE(d.CanDeleteBend());
  // Vertices count from 1, so 0 means that none was hit, and -1 below means that there is no line
  // to give a Y. HitTest and IsMarkLine answer true when nothing is active, which callers must
  // allow for.
  EXPECT_EQ(d.VertexAt({0, 0}), 0);
  EXPECT_EQ(d.YAtX(50000), -1);
  EXPECT_TRUE(d.HitTest({-5, -5}));
  EXPECT_TRUE(d.IsMarkLine());
  d.Undo();  // nothing to undo, and nothing raised
  d.UndoAll();
  EXPECT_FALSE(d.IsModified());
}

TEST_F(DiagramTest, UndoGoesToTheActiveElement) {
  HookLog log;
  TDiagram d("");
  log.Bind(d);
  auto* l = AddLine(d, "l", {0, 0}, {100000, 100000});
  // Adding the line is not a step in its own history, so there is nothing to undo until the first
  // bend. With just its two ends it has no bend to delete either.
  EXPECT_FALSE(d.ActiveCanUndo());
  EXPECT_TRUE(d.CanAddBend());
  EXPECT_FALSE(d.CanDeleteBend());
  l->AddBend({50000, 40000});
  l->AddBend({60000, 40000});
  EXPECT_TRUE(d.ActiveCanUndo());
  EXPECT_TRUE(d.ActiveCanUndoAll());
  EXPECT_TRUE(d.CanDeleteBend());

  log.events.clear();
  d.Undo();
  // Two bends made 4 vertices, and one undo leaves 3. UndoAll further down goes back to the 2
  // ends.
  EXPECT_EQ(l->GetVertexCount(), 3);
  // Two queries are made, first by the diagram and then by the line, so either can refuse. The
  // changes come in the opposite order, the line's before the diagram's.
  EXPECT_EQ(log.events, (std::vector<Event>{{"query", &d}, {"query", l}, {"change", l}, {"change", &d}}));
  d.UndoAll();
  EXPECT_EQ(l->GetVertexCount(), 2);
  EXPECT_FALSE(d.ActiveCanUndo());
  EXPECT_FALSE(d.ActiveCanUndoAll());

  // An inactive element's history is not reachable through the diagram.
  l->AddBend({50000, 40000});
  d.DeselectElement(l);
  EXPECT_FALSE(d.ActiveCanUndo());
}

TEST_F(DiagramTest, ModifiedIsTheDiagramsFlagOrAnyElements) {
  TDiagram d("");
  auto* l = AddLine(d, "l", {0, 0}, {100000, 100000});
  EXPECT_TRUE(d.IsModified());
  d.ClearModified();
  EXPECT_FALSE(d.IsModified());
  EXPECT_FALSE(l->GetModified());
  l->AddBend({50000, 40000});
  EXPECT_TRUE(d.IsModified());
  // The bend set the line's own flag and not the diagram's. IsModified joins the two, which is why
  // ClearModified has to clear the elements as well.
  EXPECT_FALSE(d.GetModified());
  d.ClearModified();
  EXPECT_FALSE(l->GetModified());
}

// ---- names

TEST_F(DiagramTest, NamesAreFoundExactlyAndCheckedIgnoringCase) {
  TDiagram d("");
  AddLine(d, "Liquidus", {0, 0}, {1, 1});
  d.AddPoint("\xF2\xEE\xF7\xEA\xE0", {1, 1}, cckConcave, "", false, false, "");  // точка
  // FindElement wants the exact spelling, while NameExists below trims blanks and ignores case, so
  // a name can exist without being found.
  EXPECT_NE(d.FindElement("Liquidus"), nullptr);
  EXPECT_EQ(d.FindElement("LIQUIDUS"), nullptr);
  EXPECT_EQ(d.FindElement(" Liquidus"), nullptr);

  struct Case {
    const char* name;
    bool exists;
  };
  const Case cases[] = {
      {"Liquidus", true},      {"LIQUIDUS", true},
      {"  liquidus \t", true}, {"\xD2\xCE\xD7\xCA\xC0", true},  // ТОЧКА: Cyrillic upper-casing
      {"Liquidu", false},      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(d.NameExists(c.name), c.exists);
  }
  // A name is cut to 64 characters before it is compared.
  const std::string long64(64, 'x');
  AddLine(d, long64 + "tail", {0, 0}, {1, 1});
  EXPECT_EQ(d.GetElement(2)->GetName(), long64);
  EXPECT_TRUE(d.NameExists(long64 + "other"));
  EXPECT_NE(d.FindElement(long64 + "other"), nullptr);
}

TEST_F(DiagramTest, MakeUniqueNameTakesTheFirstFreeNumber) {
  TDiagram d("");
  // Names 1 and 2 of the marking lines are taken, the second in another case, so 3 is the first
  // free one. For lines just number 2 is taken, and the gap at 1 is filled instead of going on to
  // 3.
  AddLine(d, "markline000001", {0, 0}, {1, 1});
  AddLine(d, "MARKLINE000002", {0, 0}, {1, 1});
  AddLine(d, "line000002", {0, 0}, {1, 1});
  struct Case {
    int kind;
    const char* name;
  };
  const Case cases[] = {
      {ekMarkLine, "markline000003"},
      {ekLine, "line000001"},
      {ekPoint, "point000001"},
      {7, "unknown000001"},
  };
  for (const Case& c : cases) {
    AnsiString name;
    d.MakeUniqueName(c.kind, name);
    EXPECT_EQ(name, c.name);
  }
}

TEST_F(DiagramTest, ElementNamesAreSortedIgnoringCase) {
  TDiagram d("");
  for (const char* n : {"beta", "Alpha", "gamma", "ALPHA2", "\xE0"})  // а
    AddLine(d, n, {0, 0}, {1, 1});
  // The old entry shows that the list is replaced and not added to; the empty diagram below must
  // clear it as well.
  std::vector<AnsiString> list{"stale"};
  d.GetElementNames(list);
  // Case does not separate Alpha from ALPHA2, where the shorter name comes first, and the Cyrillic
  // letter sorts after the Latin ones.
  EXPECT_EQ(list, (std::vector<AnsiString>{"Alpha", "ALPHA2", "beta", "gamma", "\xE0"}));
  TDiagram empty("");
  empty.GetElementNames(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(DiagramTest, PhaseNamesAreTheDistinctPhasesUnderTheLines) {
  TDiagram d("");
  // The first three spellings are one phase once blanks and case are disregarded. The point and
  // the marking line added next must not contribute a phase.
  for (const char* m : {"A", " A ", "a", "B"}) AddLine(d, "l", {0, 0}, {1, 1}, m);
  d.AddPoint("p", {1, 1}, cckConcave, "Point phase", false, false, "");
  d.AddMarkLine("m", {0, 0}, {1, 1});
  std::vector<AnsiString> list{"stale"};
  d.GetPhaseNames(list);
  ASSERT_EQ(list.size(), 2u);
  // The name is normalized before the comparison, so the test does not depend on which of the
  // three spellings is kept.
  EXPECT_EQ(NormalizedName(list[0]), "A");
  EXPECT_EQ(list[1], "B");

  TDiagram points("");
  points.AddPoint("p", {1, 1}, cckConcave, "C", false, false, "");
  points.GetPhaseNames(list);
  EXPECT_TRUE(list.empty());

  TDiagram one("");
  AddLine(one, "l", {0, 0}, {1, 1}, " alpha ");
  one.GetPhaseNames(list);
  // With a single line the name comes back as entered, blanks included: normalizing serves the
  // comparison and does not alter the result.
  EXPECT_EQ(list, (std::vector<AnsiString>{" alpha "}));
}

// ---- drawing and hit test

TEST_F(DiagramTest, ElementAtPixelPrefersTheActiveElementThenTheLastOneHit) {
  TDiagram d("");
  // Two crossing lines and a third one far away.
  auto* a = AddLine(d, "a", {0, 0}, {100000, 100000});
  auto* b = AddLine(d, "b", {0, 100000}, {100000, 0});
  auto* c = AddLine(d, "c", {0, 10000}, {100000, 10000});
  TPicture pic(200, 200);
  // The hit test works in pixels of the attached picture. On 200 by 200 pixels one pixel is 500
  // units, so a and b cross at 100, 100 and c lies at y 20.
  d.Draw(&pic);
  const TPoint crossing{100, 100};

  d.ActivateElement(a);
  // a wins because it is active, although b was added later and passes through the same pixel.
  EXPECT_EQ(d.ElementAtPixel(crossing), a);
  d.ActivateElement(c);
  // The active c does not pass through the crossing, so it gets no preference, and b wins over a
  // as the later of the two.
  EXPECT_EQ(d.ElementAtPixel(crossing), b);
  d.DeselectElement(c);
  EXPECT_EQ(d.ElementAtPixel(crossing), b);
  EXPECT_EQ(d.ElementAtPixel({20, 20}), c);  // a and c meet there; c is later
  // At x 150 the lines run at y 150, 50 and 20, all far from 100.
  EXPECT_EQ(d.ElementAtPixel({150, 100}), nullptr);
}

TEST_F(DiagramTest, DrawErasesThePictureAndDrawsTheActiveElementLast) {
  TDiagram d("");
  auto* a = AddLine(d, "a", {0, 50000}, {100000, 50000});
  AddLine(d, "b", {50000, 0}, {50000, 100000});
  TPicture pic(200, 200);
  // A colour that the diagram does not use makes leftovers visible if drawing failed to erase the
  // picture first.
  pic.Clear(0x123456);
  // a was added first, so in list order b would cover it at the crossing. Being active is what
  // puts it on top.
  d.ActivateElement(a);
  d.Draw(&pic);
  EXPECT_EQ(d.GetImage(), &pic);
  EXPECT_EQ(pic.Pixel(10, 10), clWhite);
  EXPECT_EQ(pic.Pixel(199, 199), clWhite);
  // Where the two lines cross, the active (red) one lies on top of the inactive (green) one.
  EXPECT_EQ(pic.Pixel(100, 100), clRed);
  EXPECT_EQ(pic.Pixel(150, 100), clRed);
  EXPECT_EQ(pic.Pixel(100, 150), clGreen);

  d.Erase();
  // The grid of every tenth pixel includes row 100 and column 100, where the two lines were.
  for (int y = 0; y < 200; y += 10)
    for (int x = 0; x < 200; x += 10) ASSERT_EQ(pic.Pixel(x, y), clWhite) << x << "," << y;
}

TEST_F(DiagramTest, EraseWithoutAPictureReportsTheInternalError) {
  TDiagram d("");
  d.Erase();
  // The fixture collects the message boxes, so the report can be read here; exactly one may
  // appear.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, "INTERNAL ERROR: image not defined.");
  EXPECT_EQ(boxes.boxes[0].HelpContext, 9999);
}

TEST_F(DiagramTest, DestroyingTheDiagramDestroysItsElementsFirst) {
  // Declared outside the block, because the hooks write to it while the diagram is being destroyed
  // at the closing brace.
  std::vector<std::string> order;
  {
    TDiagram d("");
    d.OnDestroy = [&](TDiagrElem*) { order.push_back("diagram"); };
    auto* a = AddLine(d, "a", {0, 0}, {1, 1});
    auto* b = AddLine(d, "b", {0, 0}, {1, 1});
    a->OnDestroy = [&](TDiagrElem*) {
      order.push_back("a");
      // The list is already empty and nothing is active when the first element goes, so a hook
      // that asks the diagram cannot reach an element that is being destroyed.
      EXPECT_EQ(d.GetElementCount(), 0);
      EXPECT_EQ(d.GetActiveElement(), nullptr);
    };
    b->OnDestroy = [&](TDiagrElem*) { order.push_back("b"); };
  }
  // Elements go in the order they were added, and the diagram reports last. Its name appears once,
  // as the elements did not inherit its OnDestroy.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "diagram"}));
}

}  // namespace
}  // namespace eg::test
