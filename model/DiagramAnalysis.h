#pragma once
// The pieces of the cooling-curve drawing that tools and tests look at on their own: the scan
// of the boundaries and the points of one arc. TDiagram::DrawCoolingCurve is built on them.

#include <vector>

#include "model/DiagrmsFormat.h"
#include "text/Win1251.h"

namespace eg {

class TCanvasHint;
class TDiagram;
class TPicture;

// The most segments one curve has.
constexpr int MaxCoolingCurveSegments = 1024;

struct TCoolingCurveScan {
  // Segment i runs from V[i] (its lower, later end) to V[i + 1]; V has one entry more.
  std::vector<TCoolingCurveKind> Kinds;
  std::vector<AnsiString> Texts;
  std::vector<TPoint> V;
};

// The segments of the curve of the alloy at abscissa x (diagram units) for a curve picture of
// width x height pixels: scanned upwards from just below the bottom edge. Every segment takes
// the same width, or, with the diagram's GetPlateausByLeverRule, a plateau takes its
// PlateauShare of half the width (the plateaus of one curve together at most half) and the
// other segments share the rest by their temperature drop; the curve then spans 0..width.
TCoolingCurveScan ScanCoolingCurve(const TDiagram& diagram, int x, int width, int height);

// Draws a scanned curve's segments in the diagram's curve colours and arcs with the picture's
// pen as it stands, each with its text written through hint: the window's curve and the
// exported one alike.
void DrawCoolingCurveScan(const TDiagram& diagram, const TCoolingCurveScan& scan, TPicture& pic, TCanvasHint& hint);

// The share (0..1) of the alloy at p (diagram units) that transforms at a plateau whose upper
// level is p.Y: the lever-rule share of the liquid "L" in the region there. A single-phase
// region transforms whole (1); so does a two-phase one without "L" among its two phases, not
// closed within the diagram's width, or at an abscissa outside it, where no share can be told.
double PlateauShare(const TDiagram& diagram, TPoint p);

// The points an arc from e to s passes through, after the pen was moved to e (s last); false
// on an arithmetic fault, with the points computed before it in points.
bool CoolingArcPoints(TPoint s, TPoint e, bool convex, int segmentCount, std::vector<TPoint>& points);

}  // namespace eg
