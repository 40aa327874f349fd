// The constructor's drag: what a press hits, a vertex or a point following the mouse, the
// move stored at the release, positions kept within the picture.

#include <gtest/gtest.h>

#include <string>

#include "SessionFixture.h"
#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"
#include "session/ConstructorDrag.h"

namespace eg::test {
namespace {

// Each test gets a fresh fixture with one line of two vertices and one point, so a vertex moved in
// one test can't shift the positions expected in the next. Tests activate an element themselves,
// since what a press hits depends on it.
class ConstructorDragTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    line = diagram->AddLine("drag", TPoint{20000, 70000}, TPoint{80000, 90000}, cckStraight, "C", false, false, "");
    point = diagram->AddPoint("dot", TPoint{30000, 10000}, cckHorizontal, "P", false, true, "");
    // Drawn only after both elements were added, so the picture the tests copy and compare already
    // contains them.
    diagram->Draw(&picture);
  }

  // Both elements are created by the diagram; the fixture only keeps the pointers and doesn't
  // delete them.
  TDiagrLine* line = nullptr;
  TDiagrPoint* point = nullptr;
  TConstructorDrag drag;
};

TEST_F(ConstructorDragTest, HitTests) {
  diagram->ActivateElement(line);
  struct TCase {
    const char* Name;
    TPoint Pixel;
    TDiagrElem* Element;
    bool Active;
    // Counted from 1; 0 means that no vertex is under the pixel. The press on the line itself uses
    // its midpoint, (20000 + 80000) / 2 = 50000 and (70000 + 90000) / 2 = 80000, as far from both
    // vertices as possible.
    int Vertex;
  } cases[] = {
      {"empty space", Pixel(TPoint{60000, 20000}), nullptr, false, 0},
      {"first vertex of the active line", Pixel(line->GetVertex(1)), line, true, 1},
      {"last vertex of the active line", Pixel(line->GetVertex(2)), line, true, 2},
      {"the active line between its vertices", Pixel(TPoint{50000, 80000}), line, true, 0},
      {"an inactive point", Pixel(point->GetPosition()), point, false, 1},
  };
  for (const TCase& c : cases) {
    const TConstructorHit hit = TConstructorDrag::HitTest(*diagram, c.Pixel);
    EXPECT_EQ(hit.Element, c.Element) << c.Name;
    EXPECT_EQ(hit.Active, c.Active) << c.Name;
    EXPECT_EQ(hit.Vertex, c.Vertex) << c.Name;
  }
}

TEST_F(ConstructorDragTest, AVertexFollowsAndIsStoredAtTheRelease) {
  diagram->ActivateElement(line);
  const TPoint from = Pixel(line->GetVertex(2));
  // Copied before Start, so the later comparison covers whatever the drag has drawn since.
  const TPicture before = picture;
  ASSERT_TRUE(drag.Start(line, 2, picture, from));
  EXPECT_TRUE(drag.Active());
  EXPECT_EQ(drag.Element(), line);

  int between = 0;
  // The callback has to run once in each Move of a running drag.
  drag.Move(TPoint{from.X - 30, from.Y - 20}, [&] { ++between; });
  drag.Move(TPoint{from.X - 60, from.Y - 40}, [&] { ++between; });
  EXPECT_EQ(between, 2);
  EXPECT_EQ(drag.LastPixel(), (TPoint{from.X - 60, from.Y - 40}));
  // Nothing is stored while the mouse moves, and the outline left the picture changed.
  EXPECT_EQ(line->GetVertex(2), (TPoint{80000, 90000}));
  EXPECT_FALSE(picture.Image() == before.Image());

  // One pixel beyond the last Move, so the stored vertex can match only if End uses its own
  // argument and not LastPixel.
  const TPoint to{from.X - 61, from.Y - 41};
  EXPECT_EQ(drag.End(to), line);
  EXPECT_FALSE(drag.Active());
  EXPECT_EQ(line->GetVertex(2), PixelToDiagram(picture, to));
  // The vertex that wasn't dragged keeps its exact diagram units.
  EXPECT_EQ(line->GetVertex(1), (TPoint{20000, 70000}));
  EXPECT_TRUE(diagram->ActiveCanUndo());
}

TEST_F(ConstructorDragTest, APointMovesAsAWhole) {
  diagram->ActivateElement(point);
  const TPoint from = Pixel(point->GetPosition());
  // The vertex comes from VertexUnder as it would for a real press; Start refuses 0, so the press
  // must lie on the point.
  ASSERT_TRUE(drag.Start(point, TConstructorDrag::VertexUnder(*point, from), picture, from));
  drag.Move(TPoint{from.X + 25, from.Y + 5});
  const TPoint to{from.X + 30, from.Y + 8};
  EXPECT_EQ(drag.End(to), point);
  EXPECT_EQ(point->GetPosition(), PixelToDiagram(picture, to));
}

TEST_F(ConstructorDragTest, PositionsOutsideThePictureAreTakenAtItsEdge) {
  diagram->ActivateElement(line);
  ASSERT_TRUE(drag.Start(line, 1, picture, Pixel(line->GetVertex(1))));
  // The axes are limited separately, and the far edge is inclusive: a pixel at Width() stays, one
  // at Width() + 1 comes back to Width().
  const struct {
    TPoint In;
    TPoint Out;
  } cases[] = {
      {{-10, 50}, {0, 50}},
      {{50, -3}, {50, 0}},
      {{picture.Width() + 1, 60}, {picture.Width(), 60}},
      {{picture.Width() + 200, picture.Height() + 200}, {picture.Width(), picture.Height()}},
      {{picture.Width(), picture.Height()}, {picture.Width(), picture.Height()}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drag.Clamped(c.In), c.Out) << c.In.X << "," << c.In.Y;
    drag.Move(c.In);
    EXPECT_EQ(drag.LastPixel(), c.Out) << c.In.X << "," << c.In.Y;
  }
  // The release is limited too: pixel (0, Height()) becomes diagram (0, DiagramUnits), so Y grows
  // downwards in both systems.
  drag.End(TPoint{-40, picture.Height() + 40});
  EXPECT_EQ(line->GetVertex(1), (TPoint{0, DiagramUnits}));
}

TEST_F(ConstructorDragTest, WithoutADragNothingMoves) {
  diagram->ActivateElement(line);
  // A press beside the vertices starts nothing; neither does a press without an element.
  EXPECT_FALSE(drag.Start(line, 0, picture, TPoint{10, 10}));
  EXPECT_FALSE(drag.Start(nullptr, 1, picture, TPoint{10, 10}));
  EXPECT_FALSE(drag.Active());
  const TPicture before = picture;
  int between = 0;
  drag.Move(TPoint{100, 100}, [&] { ++between; });
  EXPECT_EQ(between, 0);
  EXPECT_TRUE(picture.Image() == before.Image());
  // A null result tells the caller that nothing was stored.
  EXPECT_EQ(drag.End(TPoint{100, 100}), nullptr);
  EXPECT_EQ(line->GetVertex(1), (TPoint{20000, 70000}));
  EXPECT_FALSE(diagram->ActiveCanUndo());

  // A cancelled drag (its element deleted) stores nothing at the release.
  ASSERT_TRUE(drag.Start(line, 1, picture, Pixel(line->GetVertex(1))));
  // The line still exists here, so the unchanged vertex shows that Cancel alone keeps End from
  // storing.
  drag.Cancel();
  EXPECT_EQ(drag.End(TPoint{5, 5}), nullptr);
  EXPECT_EQ(line->GetVertex(1), (TPoint{20000, 70000}));
}

}  // namespace
}  // namespace eg::test
