#pragma once
// A single point of the diagram carrying the region attributes of a phase line; for the
// analysis it acts as a short horizontal line a little below its position.

#include "model/DiagrElem.h"

namespace eg {

class TDiagrPoint : public TDiagrElem {
 public:
  // From the dialog: active; MatterUnder cut to 16 and AlloyFile to 255 characters.
  TDiagrPoint(std::string_view name, TPoint position, TCoolingCurveKind coolingCurve, std::string_view matterUnder,
              bool twoPhases, bool solidus, std::string_view alloyFile);
  // From a file record of kind 1; inactive. Throws EInternalDataFailed.
  explicit TDiagrPoint(const TElemInternalData& data);
  ~TDiagrPoint() override;

  int YAtX(int x) const override;
  void Undo() override;
  void UndoAll() override;
  void ReadSettings() override;
  bool HitTest(TPoint p) const override;
  void Draw(TPicture* image) override;
  void Erase() override;
  bool AppendDrawKey(std::string& key) const override;
  bool IsMarkLine() const override;
  std::uint16_t VertexAt(TPoint p) const override;
  bool CanAddBend() const override;
  bool CanDeleteBend() const override;

  // Kind 1, the block at offset 68.
  void GetInternalData(TElemInternalData& data) const;

  // Each is one undoable change of an active point. MoveTo records even an unchanged position.
  void MoveTo(TPoint p);
  void SetPosition(TPoint p);
  void SetMatterUnder(std::string_view s);
  void SetCoolingCurve(TCoolingCurveKind k);
  void SetSolidus(bool b);
  void SetTwoPhases(bool b);
  void SetAlloyFile(std::string_view s);

  // Size for the analysis in diagram units: PointSizeInPercents tenths of a percent of the
  // width, five times that of the height.
  int WidthInUnits() const;
  int HeightInUnits() const;
  // Marker box in pixels of the attached picture.
  void MarkerRect(int& left, int& top, int& right, int& bottom) const;

  // Marker square (when active) and dot, with the canvas's current pen style.
  void Paint(TColor lineColor, TColor markerFillColor, TColor markerPenColor);
  // Drag previews: draw (or erase) the point as if it were at p; nothing changes.
  void DrawMoved(TPoint p);
  void EraseMoved(TPoint p);

  const TPointData& GetData() const { return Data; }
  TPoint GetPosition() const { return Data.Position; }
  AnsiString GetMatterUnder() const { return Data.MatterUnder.Str(); }
  TCoolingCurveKind GetCoolingCurve() const { return static_cast<TCoolingCurveKind>(Data.CoolingCurve); }
  bool GetSolidus() const { return Data.Solidus != 0; }
  bool GetTwoPhases() const { return Data.TwoPhases != 0; }
  AnsiString GetAlloyFile() const { return Data.AlloyFile.Str(); }
  std::uint16_t GetPointVisibleSize() const { return PointVisibleSize; }
  int GetPointSizeInPercents() const { return PointSizeInPercents; }

 protected:
  void* StateBlock(std::uint16_t& size) override;

  alignas(4) TPointData Data{};  // the block is packed; its position is read as TPoint
  std::uint16_t PointVisibleSize = 3;
  int PointSizeInPercents = 5;
};

}  // namespace eg
