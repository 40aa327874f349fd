#pragma once
// The teaching page's probe without its window: a pixel of the teaching picture in; the
// region's text, the cooling curve to draw and the phase composition out. The window draws
// the markers and the curve; this class answers what they show.

#include <QLocale>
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
  // The lever rule's text, as the strip shows it.
  QString Text;
  // In a two-phase region: the ends of the tie line through the alloy (pixels of the teaching
  // picture, on the pixel's own row), and the composition of each phase in the diagram's
  // units, "A: 11,7 % Sn   B: 98,1 % Sn". Empty in a single-phase region.
  std::optional<TPoint> TieLineLeft;
  std::optional<TPoint> TieLineRight;
  QString PhasesText;
};

class TTeachingProbe {
 public:
  // picture: the teaching picture; its size maps the pixel to the diagram.
  static TProbeReading Read(const TDiagram& diagram, const TPicture& picture, TPoint pixel);
  // locale: the decimal separator of PhasesText.
  static TProbeComposition Composition(const TDiagram& diagram, const TPicture& picture, TPoint pixel,
                                       const QLocale& locale = QLocale());
};

}  // namespace eg
