#include "session/TeachingProbe.h"

#include "canvas/Picture.h"
#include "model/DiagrElem.h"
#include "model/Diagram.h"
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

TProbeComposition TTeachingProbe::Composition(const TDiagram& diagram, const TPicture& picture, TPoint pixel) {
  AnsiString text;
  // The same conversion: the composition depends on the shown size only through it.
  diagram.GetPhaseComposition(PixelToDiagram(picture, pixel), text);
  TProbeComposition c;
  c.Text = FromWin1251(text);
  return c;
}

}  // namespace eg
