/*
 * Implements a diagram element with a single position: loading and saving its record, answering
 * ordinate and mouse queries, editing and painting. The attributes that are saved and undone sit
 * together in the block Data, which the setters hand to the change helpers and Undo treats as raw
 * bytes; the two size settings stay outside it. Draw attaches the picture that hit tests and
 * painting depend on. Draw and Erase both end in Paint, which reads Active to decide whether the
 * marker square accompanies the dot.
 */
#include "model/DiagrPoint.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "settings/IniEx.h"
#include "settings/IniKeys.h"

namespace eg {

namespace {

const TElemInternalData& CheckedPointRecord(const TElemInternalData& data) {
  if (data.Kind != ekPoint) throw EInternalDataFailed(PointInternalDataFailedMessage);
  return data;
}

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

// The kind is checked while the base's argument is evaluated, so a record of another kind throws
// before any part of the object is built.
TDiagrPoint::TDiagrPoint(const TElemInternalData& data) : TDiagrElem(CheckedPointRecord(data).Name.View()) {
  std::memcpy(&Data, &data.Point, sizeof Data);
  // The block arrives as raw bytes from the record, so it is sanitized before anything else reads
  // it.
  SanitizePointData(Data);
  ReadSettings();
}

TDiagrPoint::~TDiagrPoint() = default;

void TDiagrPoint::GetInternalData(TElemInternalData& data) const {
  // Zeroing first leaves no stale bytes in the parts of the record a point does not fill.
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  data.Name.Assign(Name);
  data.Kind = ekPoint;
  std::memcpy(&data.Point, &Data, sizeof Data);
}

// ---- slots ----

int TDiagrPoint::YAtX(int x) const {
  // Both ends are excluded. With PointSizeInPercents 5 the width is 500 and half is 250, so a
  // point at X 1000 answers for 751 to 1249, with its Y plus 1250; elsewhere the result is -1. A
  // size of 0 answers for no x. The sums are 64-bit so that positions near the integer limits do
  // not overflow.
  const std::int64_t half = WidthInUnits() / 2;
  const std::int64_t px = Data.Position.X;
  if (!(px - half < x && x < px + half)) return -1;
  return Clamp32(static_cast<std::int64_t>(Data.Position.Y) + HeightInUnits() / 2);
}

void TDiagrPoint::Undo() { UndoBlock(&Data, sizeof Data); }

void TDiagrPoint::UndoAll() { UndoAllBlock(&Data, sizeof Data); }

void* TDiagrPoint::StateBlock(std::uint16_t& size) {
  size = sizeof Data;
  return &Data;
}

void TDiagrPoint::ReadSettings() {
  TIniSectionGuard guard;
  ReadElemSettings();
  PointVisibleSize = static_cast<std::uint16_t>(ReadIniSetting(ini::PointVisibleSize));
  PointSizeInPercents = ReadIniSetting(ini::PointSizeInPercents);
}

bool TDiagrPoint::HitTest(TPoint p) const {
  if (!Image) return false;
  const TPoint q = DiagramToPixel(Image, Data.Position);
  // The box includes its edges, so it spans 2 * MarkerSize + 1 pixels each way, whether or not the
  // marker is drawn.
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
    // Paint skips the marker of an inactive point, so the two white arguments have no effect here.
    Paint(InactiveColor, clWhite, clWhite);
  }
}

void TDiagrPoint::Erase() {
  if (ImageMissing()) return;
  const bool wasActive = Active;
  // Active is forced on so that Paint whitens the marker square as well as the dot, even for a
  // point already deactivated.
  Active = true;
  Image->Pen().Mode = TPenMode::Copy;
  Paint(clWhite, clWhite, clWhite);
  Active = wasActive;
}

bool TDiagrPoint::AppendDrawKey(std::string& key) const {
  AppendElemDrawKey(key);
  // The whole block goes in, so a change to an attribute Paint does not use also alters the key.
  key.append(reinterpret_cast<const char*>(&Data), sizeof Data);
  AppendBytes(key, PointVisibleSize);
  AppendBytes(key, PointSizeInPercents);
  return true;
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
  MarkerBox(Data.Position, left, top, right, bottom);
}

// ---- changes ----

void TDiagrPoint::MoveTo(TPoint p) {
  ChangeBlock(
      Data, false, [&] { Data.Position = p; }, TChangeKind::MovePoint);
}

void TDiagrPoint::SetPosition(TPoint p) {
  ChangeBlock(Data, p == Data.Position, [&] { Data.Position = p; });
}

void TDiagrPoint::SetMatterUnder(std::string_view s) { ChangeMatterUnder(Data, s); }

void TDiagrPoint::SetCoolingCurve(TCoolingCurveKind k) { ChangeCoolingCurve(Data, k); }

void TDiagrPoint::SetSolidus(bool b) { ChangeFlag(Data, &TPointData::Solidus, b); }

void TDiagrPoint::SetTwoPhases(bool b) { ChangeFlag(Data, &TPointData::TwoPhases, b); }

void TDiagrPoint::SetAlloyFile(std::string_view s) { ChangeAlloyFile(Data, s); }

// ---- drawing ----

void TDiagrPoint::Paint(TColor lineColor, TColor markerFillColor, TColor markerPenColor) {
  if (ImageMissing()) return;
  TPicture& pic = *Image;
  // The square is filled before the dot is drawn, otherwise it would cover the dot.
  if (Active) {
    pic.Pen().Width = 1;
    pic.Pen().Color = markerPenColor;
    pic.Brush().Color = markerFillColor;
    pic.Brush().Style = TBrushStyle::Solid;
    int l, t, r, b;
    MarkerBox(Data.Position, DrawnMarkerSize(), l, t, r, b);
    pic.Rectangle(l, t, r, b);
  }
  pic.Pen().Color = lineColor;
  pic.Pen().Width = PointVisibleSize;
  const int x = ScaledX(Data.Position.X), y = ScaledY(Data.Position.Y);
  pic.MoveTo(x, y);
  // A zero-length line of a thin pen paints nothing; the dot of size 1 is its one pixel.
  if (pic.Scaled(PointVisibleSize) <= 1)
    pic.SetPixel(x, y, lineColor);
  else
    pic.LineTo(x, y);
}

void TDiagrPoint::DrawMoved(TPoint p) {
  TBlockRestore<TPointData> restore(Data);
  if (Image) Image->Pen().Mode = TPenMode::Copy;
  // Erasing must come before the position changes, while Data still tells where the point was
  // drawn.
  Erase();
  Data.Position = p;
  Draw(Image);
}

void TDiagrPoint::EraseMoved(TPoint p) {
  TBlockRestore<TPointData> restore(Data);
  if (Image) Image->Pen().Mode = TPenMode::Copy;
  // Here the position changes first, so the white goes over the preview at p and not over the
  // point's own place.
  Data.Position = p;
  Erase();
}

}  // namespace eg
