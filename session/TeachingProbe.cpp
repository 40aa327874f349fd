#include "session/TeachingProbe.h"

#include "canvas/Picture.h"
#include "model/DiagrElem.h"
#include "model/Diagram.h"
#include "session/Axes.h"
#include "text/Win1251.h"

namespace eg {

TProbeReading TTeachingProbe::Read(const TDiagram& diagram, const TPicture& picture, TPoint pixel) {
  TProbeReading r;
  AnsiString text;
  // picture is the teaching picture as shown: its size turns the pixel into diagram units.
  diagram.GetRegionInfo(PixelToDiagram(picture, pixel), text, r.Level, r.TwoPhase);
  r.RegionText = FromWin1251(text);
  r.CurvePixel = pixel;
  return r;
}

TProbeComposition TTeachingProbe::Composition(const TDiagram& diagram, const TPicture& picture, TPoint pixel,
                                              const QLocale& locale) {
  TPhaseComposition result;
  // The same conversion: the composition depends on the shown size only through it.
  diagram.GetPhaseComposition(PixelToDiagram(picture, pixel), result);
  TProbeComposition c;
  c.Text = FromWin1251(result.Text);
  if (const std::optional<TTieLine>& t = result.TieLine) {
    // The line is drawn through the pressed pixel: the level's own row may round a pixel off.
    c.TieLineLeft = TPoint{DiagramToPixel(picture, t->Left).X, pixel.Y};
    c.TieLineRight = TPoint{DiagramToPixel(picture, t->Right).X, pixel.Y};
    c.PhasesText = FromWin1251(t->LeftPhase) + QStringLiteral(": ") + ConcentrationText(diagram, t->Left.X, locale) +
                   QStringLiteral("   ") + FromWin1251(t->RightPhase) + QStringLiteral(": ") +
                   ConcentrationText(diagram, t->Right.X, locale);
  }
  return c;
}

}  // namespace eg
