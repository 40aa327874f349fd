#include "model/DiagrPoint.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "settings/IniEx.h"

namespace eg {

namespace {

int Clamp32(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

const TElemInternalData& CheckedPointRecord(const TElemInternalData& data) {
  if (data.Kind != ekPoint) throw EInternalDataFailed(PointInternalDataFailedMessage);
  return data;
}

class TBlockRestore {
 public:
  explicit TBlockRestore(TPointData& d) : d_(d), saved_(d) {}
  ~TBlockRestore() { d_ = saved_; }
  TBlockRestore(const TBlockRestore&) = delete;
  TBlockRestore& operator=(const TBlockRestore&) = delete;

 private:
  TPointData& d_;
  TPointData saved_;
};

}  // namespace

TDiagrPoint::TDiagrPoint(std::string_view name, TPoint position, TCoolingCurveKind coolingCurve,
                         std::string_view matterUnder, bool twoPhases, bool solidus, std::string_view alloyFile)
    : TDiagrElem(name) {
  Data.Position = position;
  Active = true;
  Data.MatterUnder.Assign(matterUnder);
  Data.CoolingCurve = coolingCurve;
  Data.AlloyFile.Assign(alloyFile);
  Data.TwoPhases = twoPhases ? 1 : 0;
  Data.Solidus = solidus ? 1 : 0;
  ReadSettings();
}

TDiagrPoint::TDiagrPoint(const TElemInternalData& data) : TDiagrElem(CheckedPointRecord(data).Name.View()) {
  std::memcpy(&Data, &data.Point, sizeof Data);
  SanitizePointData(Data);
  ReadSettings();
}

TDiagrPoint::~TDiagrPoint() = default;

void TDiagrPoint::GetInternalData(TElemInternalData& data) const {
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  data.Name.Assign(Name);
  data.Kind = ekPoint;
  std::memcpy(&data.Point, &Data, sizeof Data);
}

// ---- slots ----

int TDiagrPoint::YAtX(int x) const {
  const std::int64_t half = WidthInUnits() / 2;
  const std::int64_t px = Data.Position.X;
  if (!(px - half < x && x < px + half)) return -1;
  return Clamp32(static_cast<std::int64_t>(Data.Position.Y) + HeightInUnits() / 2);
}

void TDiagrPoint::Undo() { UndoBlock(&Data, sizeof Data); }

void TDiagrPoint::UndoAll() { UndoAllBlock(&Data, sizeof Data); }

void TDiagrPoint::ReadSettings() {
  TIniSectionGuard guard;
  ReadElemSettings();
  PointVisibleSize = static_cast<std::uint16_t>(ReadIniInteger(QStringLiteral("PointVisibleSize"), 3));
  SetIniSection(QStringLiteral("Elements_and_Cooling_Curves"));
  PointSizeInPercents = ReadIniInteger(QStringLiteral("PointSizeInPercents"), 5);
}

bool TDiagrPoint::HitTest(TPoint p) const {
  if (!Image) return false;
  const TPoint q = DiagramToPixel(Image, Data.Position);
  const std::int64_t m = MarkerSize;
  return q.X - m <= p.X && p.X <= q.X + m && q.Y - m <= p.Y && p.Y <= q.Y + m;
}

void TDiagrPoint::Draw(TPicture* image) {
  AttachImage(image);
  if (ImageMissing()) return;
  Image->Pen().Mode = TPenMode::Copy;
  if (Active) {
    Erase();
    Paint(ActiveColor, ActiveColor, clBlack);
  } else {
    Paint(InactiveColor, clWhite, clWhite);
  }
}

void TDiagrPoint::Erase() {
  if (ImageMissing()) return;
  const bool wasActive = Active;
  Active = true;
  Image->Pen().Mode = TPenMode::Copy;
  Paint(clWhite, clWhite, clWhite);
  Active = wasActive;
}

bool TDiagrPoint::IsMarkLine() const { return false; }

std::uint16_t TDiagrPoint::VertexAt(TPoint p) const { return HitTest(p) ? 1 : 0; }

bool TDiagrPoint::CanAddBend() const { return false; }

bool TDiagrPoint::CanDeleteBend() const { return false; }

// ---- queries ----

// round(PointSizeInPercents * 100000 * 0.001) and * 0.005 are whole numbers: exact here.
int TDiagrPoint::WidthInUnits() const { return Clamp32(static_cast<std::int64_t>(PointSizeInPercents) * 100); }

int TDiagrPoint::HeightInUnits() const { return Clamp32(static_cast<std::int64_t>(PointSizeInPercents) * 500); }

void TDiagrPoint::MarkerRect(int& left, int& top, int& right, int& bottom) const {
  const double x = static_cast<double>(Data.Position.X) * ScaleX;
  const double y = static_cast<double>(Data.Position.Y) * ScaleY;
  left = RoundPixel(x - MarkerSize);
  top = RoundPixel(y - MarkerSize);
  right = RoundPixel(x + MarkerSize);
  bottom = RoundPixel(y + MarkerSize);
}

// ---- changes ----

void TDiagrPoint::MoveTo(TPoint p) {
  if (!Active) return;
  if (!QueryAndPush()) return;
  Data.Position = p;
  DoChange();
}

void TDiagrPoint::SetPosition(TPoint p) {
  if (!Active || p == Data.Position) return;
  if (!QueryAndPush()) return;
  Data.Position = p;
  DoChange();
}

void TDiagrPoint::SetMatterUnder(std::string_view s) {
  s = s.substr(0, std::min(s.size(), Data.MatterUnder.Capacity));
  if (!Active || s == Data.MatterUnder.View()) return;
  if (!QueryAndPush()) return;
  Data.MatterUnder.Assign(s);
  DoChange();
}

void TDiagrPoint::SetCoolingCurve(TCoolingCurveKind k) {
  if (!Active || k == Data.CoolingCurve) return;
  if (!QueryAndPush()) return;
  Data.CoolingCurve = k;
  DoChange();
}

void TDiagrPoint::SetSolidus(bool b) {
  const std::uint8_t v = b ? 1 : 0;
  if (v == Data.Solidus || !Active) return;
  if (!QueryAndPush()) return;
  Data.Solidus = v;
  DoChange();
}

void TDiagrPoint::SetTwoPhases(bool b) {
  const std::uint8_t v = b ? 1 : 0;
  if (v == Data.TwoPhases || !Active) return;
  if (!QueryAndPush()) return;
  Data.TwoPhases = v;
  DoChange();
}

void TDiagrPoint::SetAlloyFile(std::string_view s) {
  AnsiString t = TrimBlanks(s);
  if (t.size() > Data.AlloyFile.Capacity) t.resize(Data.AlloyFile.Capacity);
  if (!Active || AnsiUpperCase(t) == AnsiUpperCase(Data.AlloyFile.View())) return;
  if (!QueryAndPush()) return;
  Data.AlloyFile.Assign(t);
  DoChange();
}

// ---- drawing ----

void TDiagrPoint::Paint(TColor lineColor, TColor markerFillColor, TColor markerPenColor) {
  if (ImageMissing()) return;
  TPicture& pic = *Image;
  if (Active) {
    pic.Pen().Width = 1;
    pic.Pen().Color = markerPenColor;
    pic.Brush().Color = markerFillColor;
    pic.Brush().Style = TBrushStyle::Solid;
    int l, t, r, b;
    MarkerRect(l, t, r, b);
    pic.Rectangle(l, t, r, b);
  }
  pic.Pen().Color = lineColor;
  pic.Pen().Width = PointVisibleSize;
  const int x = ScaledX(Data.Position.X), y = ScaledY(Data.Position.Y);
  pic.MoveTo(x, y);
  pic.LineTo(x, y);
}

void TDiagrPoint::DrawMoved(TPoint p) {
  TBlockRestore restore(Data);
  if (Image) Image->Pen().Mode = TPenMode::Copy;
  Erase();
  Data.Position = p;
  Draw(Image);
}

void TDiagrPoint::EraseMoved(TPoint p) {
  TBlockRestore restore(Data);
  if (Image) Image->Pen().Mode = TPenMode::Copy;
  Data.Position = p;
  Erase();
}

}  // namespace eg
