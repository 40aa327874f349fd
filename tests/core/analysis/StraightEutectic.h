#pragma once
// A eutectic of A and B whose boundaries are straight lines through round numbers, so that
// every tie line's ends can be worked out by hand to the unit. A line's level is the sum of
// its two Lagrange terms, each rounded to an integer (halves to even) before they are added.

#include "model/Diagram.h"

namespace eg::test {

// Liquidus of A from (0, 20000) to (50000, 60000): level 20000 + 0.8 x. Liquidus of B from
// (50000, 60000) to (100000, 30000): level 60000 - 0.6 (x - 50000). Solidus of A from
// (0, 20000) to (10000, 60000): level 20000 + 4 x. Solidus of B from (90000, 60000) to
// (100000, 30000): level 60000 - 3 (x - 90000). The eutectic from 10000 to 90000 at 60000.
// The solidus lines come before the eutectic, so they name the columns where they meet it. A
// point exactly on a line lies in the region above it.
inline void BuildStraightEutectic(TDiagram& d) {
  d.SetLeftSubstance("A");
  d.SetRightSubstance("B");
  d.AddLine("liquidusA", TPoint{0, 20000}, TPoint{50000, 60000}, cckConvex, "L+A", true, false, "");
  d.AddLine("liquidusB", TPoint{50000, 60000}, TPoint{100000, 30000}, cckConvex, "L+B", true, false, "");
  d.AddLine("solidusA", TPoint{0, 20000}, TPoint{10000, 60000}, cckConcave, "A", false, false, "");
  d.AddLine("solidusB", TPoint{90000, 60000}, TPoint{100000, 30000}, cckConcave, "B", false, false, "");
  d.AddLine("eutectic", TPoint{10000, 60000}, TPoint{90000, 60000}, cckStraight, "A+B", true, true, "");
}

}  // namespace eg::test
