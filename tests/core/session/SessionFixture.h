#pragma once
// A eutectic diagram of A and B on a picture of the teaching page's size, with
// settings from a file that does not exist (every element reads the defaults).

#include <gtest/gtest.h>

#include <memory>

#include "canvas/Picture.h"
#include "model/DiagrElem.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace eg::test {

// Points in diagram units (y grows downward) inside each region of the diagram below.
inline constexpr TPoint InLiquid{50000, 10000};
inline constexpr TPoint InA{2000, 50000};
inline constexpr TPoint InB{98000, 50000};
inline constexpr TPoint InLA{20000, 50000};
inline constexpr TPoint InLB{80000, 50000};
inline constexpr TPoint InAB{30000, 80000};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_only::SetIniFileName(dir.file(QStringLiteral("none.INI")));
    diagram = std::make_unique<TDiagram>("Eutectic");
    // The liquid "L" above the liquidus (0,20000)-(50000,60000)-(100000,30000); "L+A" and "L+B"
    // down to the solidus lines and the eutectic level 60000; the solid solutions "A" and "B" at
    // the edges; "A+B" under the eutectic line.
    TDiagram& d = *diagram;
    d.SetLeftSubstance("A");
    d.SetRightSubstance("B");
    d.AddLine("liquidusA", TPoint{0, 20000}, TPoint{50000, 60000}, cckConvex, "L+A", true, false, "");
    d.AddLine("liquidusB", TPoint{50000, 60000}, TPoint{100000, 30000}, cckConvex, "L+B", true, false, "");
    d.AddLine("solidusA", TPoint{0, 20000}, TPoint{10000, 60000}, cckConcave, "A", false, false, "");
    d.AddLine("solidusB", TPoint{90000, 60000}, TPoint{100000, 30000}, cckConcave, "B", false, false, "");
    d.AddLine("eutectic", TPoint{10000, 60000}, TPoint{90000, 60000}, cckStraight, "A+B", true, true, "");
    d.Draw(&picture);
  }
  void TearDown() override {
    diagram.reset();
    testing_only::SetIniFileName(QString());
  }

  TPoint Pixel(TPoint diagramPoint) const { return DiagramToPixel(picture, diagramPoint); }

  TempDir dir;
  RecordingPresenter boxes;
  TPicture picture{377, 417};
  std::unique_ptr<TDiagram> diagram;
};

}  // namespace eg::test
