#pragma once
// The teaching page's probe without its window: a pixel of the teaching picture in; the
// region's text, the cooling curve to draw and the phase composition out. The window draws
// the markers and the curve; this class answers what they show.

#include <QString>
#include <optional>

#include "model/DiagrmsFormat.h"

namespace eg {

class TDiagram;
class TPicture;

// What a press or a move shows.
struct TProbeReading {
  QString RegionText;
  int Level = 0;
  bool TwoPhase = false;
  // The pixel whose alloy's cooling curve is drawn.
  TPoint CurvePixel{0, 0};
};

// What a release shows.
struct TProbeComposition {
  QString Text;
  // The ends of the tie line through a two-phase alloy (pixels of the teaching picture),
  // once the analysis gives them; empty until then.
  std::optional<TPoint> TieLineLeft;
  std::optional<TPoint> TieLineRight;
};

class TTeachingProbe {
 public:
  // picture: the teaching picture; its size maps the pixel to the diagram.
  static TProbeReading Read(const TDiagram& diagram, const TPicture& picture, TPoint pixel);
  static TProbeComposition Composition(const TDiagram& diagram, const TPicture& picture, TPoint pixel);
};

}  // namespace eg
