#pragma once
// The pieces of the cooling-curve drawing that tools and tests look at on their own: the scan
// of the boundaries and the points of one arc. TDiagram::DrawCoolingCurve is built on them.

#include <vector>

#include "model/DiagrmsFormat.h"
#include "text/Win1251.h"

namespace eg {

class TDiagram;

// The most segments one curve has.
constexpr int MaxCoolingCurveSegments = 1024;

struct TCoolingCurveScan {
  // Segment i runs from V[i] (its lower, later end) to V[i + 1]; V has one entry more.
  std::vector<TCoolingCurveKind> Kinds;
  std::vector<AnsiString> Texts;
  std::vector<TPoint> V;
};

// The segments of the curve of the alloy at abscissa x (diagram units) for a curve picture of
// width x height pixels: scanned upwards from just below the bottom edge.
TCoolingCurveScan ScanCoolingCurve(const TDiagram& diagram, int x, int width, int height);

// The points an arc from e to s passes through, after the pen was moved to e (s last); false
// on an arithmetic fault, with the points computed before it in points.
bool CoolingArcPoints(TPoint s, TPoint e, bool convex, int segmentCount, std::vector<TPoint>& points);

}  // namespace eg
