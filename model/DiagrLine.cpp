#include "model/DiagrLine.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace eg {

namespace {

// A record may lie anywhere in memory (its blocks are packed): copy the vertex out bytewise.
TPoint VertexOf(const TLineData& d, int index) {
  TPoint p;
  std::memcpy(&p, reinterpret_cast<const unsigned char*>(&d) + offsetof(TLineData, Vertices) + sizeof(TPoint) * index,
              sizeof p);
  return p;
}
TPoint FirstOf(const TLineData& d) { return VertexOf(d, 0); }
TPoint LastOf(const TLineData& d) { return VertexOf(d, std::clamp<int>(d.VertexCount, 1, MaxVertexCount) - 1); }

}  // namespace

TDiagrLine::TDiagrLine(std::string_view name, TPoint first, TPoint last, TCoolingCurveKind coolingCurve,
                       std::string_view matterUnder, bool twoPhases, bool solidus, std::string_view alloyFile)
    : TDiagrMarkLine(name, first, last) {
  Data.MatterUnder.Assign(matterUnder);
  Data.CoolingCurve = coolingCurve;
  Data.Solidus = solidus ? 1 : 0;
  Data.TwoPhases = twoPhases ? 1 : 0;
  Data.AlloyFile.Assign(alloyFile);
}

TDiagrLine::TDiagrLine(const TElemInternalData& data)
    : TDiagrMarkLine(CheckedRecord(data, ekLine, LineInternalDataFailedMessage).Name.View(), FirstOf(data.Line),
                     LastOf(data.Line)) {
  TakeBlock(data);
  ReadSettings();
}

void TDiagrLine::Draw(TPicture* image) {
  AttachImage(image);
  if (ImageMissing()) return;
  Erase();
  Image->Pen().Mode = TPenMode::Copy;
  Image->Pen().Style = TPenStyle::Solid;
  const TColor c = Active ? ActiveColor : InactiveColor;
  Paint(c, c, MarkerColor);
}

bool TDiagrLine::IsMarkLine() const { return false; }

void TDiagrLine::SetMatterUnder(std::string_view s) {
  s = s.substr(0, std::min(s.size(), Data.MatterUnder.Capacity));
  if (!Active || s == Data.MatterUnder.View()) return;
  if (!QueryAndPush()) return;
  Data.MatterUnder.Assign(s);
  DoChange();
}

void TDiagrLine::SetCoolingCurve(TCoolingCurveKind k) {
  if (!Active || k == Data.CoolingCurve) return;
  if (!QueryAndPush()) return;
  Data.CoolingCurve = k;
  DoChange();
}

void TDiagrLine::SetSolidus(bool b) {
  const std::uint8_t v = b ? 1 : 0;
  if (v == Data.Solidus || !Active) return;
  if (!QueryAndPush()) return;
  Data.Solidus = v;
  DoChange();
}

void TDiagrLine::SetTwoPhases(bool b) {
  const std::uint8_t v = b ? 1 : 0;
  if (v == Data.TwoPhases || !Active) return;
  if (!QueryAndPush()) return;
  Data.TwoPhases = v;
  DoChange();
}

void TDiagrLine::SetAlloyFile(std::string_view s) {
  AnsiString t = TrimBlanks(s);
  if (t.size() > Data.AlloyFile.Capacity) t.resize(Data.AlloyFile.Capacity);
  if (!Active || AnsiUpperCase(t) == AnsiUpperCase(Data.AlloyFile.View())) return;
  if (!QueryAndPush()) return;
  Data.AlloyFile.Assign(t);
  DoChange();
}

}  // namespace eg
