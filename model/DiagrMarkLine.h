#pragma once
// A curve through two to seven vertices: the single interpolating polynomial between the
// abscissas of its ends, drawn dashed. The phase line derives from it.

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/DiagrElem.h"

namespace eg {

// The interpolation's arithmetic, shared with the analysis that bounds it: one factor of a
// product, acc * factor stored as a 32-bit float (an infinity beyond the float range), and
// one term, y * num / den in extended precision rounded to an integer (false when it is not
// finite or beyond 32 bits). factor is the difference of two 32-bit abscissas.
constexpr long double kLagrangeOverflow = 0x1.ffffffp+127L;  // halfway above the largest float
// A factor of at most 29 bits times a float's 24 fits double's 53 exactly: the same product,
// rounded once to float as in extended precision, at a fraction of the cost.
constexpr std::int64_t kLagrangeExactFactor = std::int64_t{1} << 29;
// LagrangeProductStep for a factor within kLagrangeExactFactor, given as a double.
inline float LagrangeProductStepExact(float acc, double factor) {
  const double d = static_cast<double>(acc) * factor;
  if (std::fabs(d) < static_cast<double>(kLagrangeOverflow)) return static_cast<float>(d);
  if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
  return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}
inline float LagrangeProductStep(float acc, std::int64_t factor) {
  // The product is exact in extended precision; beyond the float range it becomes an
  // infinity, as an IEEE store would, without an out-of-range conversion.
  constexpr long double kOverflow = kLagrangeOverflow;
  if (-kLagrangeExactFactor <= factor && factor <= kLagrangeExactFactor)
    return LagrangeProductStepExact(acc, static_cast<double>(factor));
  const long double v = static_cast<long double>(acc) * static_cast<long double>(factor);
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  if (v >= kOverflow) return std::numeric_limits<float>::infinity();
  if (v <= -kOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}
inline bool LagrangeTerm(int y, float num, float den, int& term) {
  // A y of at most 29 bits times num is exact in double too. Both quotients then lie within a
  // relative 2^-52 of the exact one, so where the double one is clearly off a half-integer,
  // both round to the same integer; only the rest takes the slower extended division.
  constexpr int kExactInDouble = 1 << 29;
  if (-kExactInDouble < y && y < kExactInDouble) {
    const double q = static_cast<double>(y) * static_cast<double>(num) / static_cast<double>(den);
    if (std::fabs(q) < 1e9) {
      // Halves to even as rintl, without a library call: adding 1.5 * 2^52 leaves no fraction.
      constexpr double kRound = 0x1.8p52;
      const double r = (q + kRound) - kRound;
      if (0.5 - std::fabs(q - r) > std::fabs(q) * 0x1p-48 + 0x1p-60) {
        term = static_cast<int>(r);
        return true;
      }
    }
  }
  return RoundLongDoubleToInt(static_cast<long double>(y) * num / den, term);
}
// 1 / den rounded to double, for LagrangeTermByReciprocal; an infinity of den's sign for a
// zero, so that no term over a zero den passes as finite.
inline double LagrangeReciprocal(float den) {
  return den == 0 ? std::copysign(std::numeric_limits<double>::infinity(), static_cast<double>(den))
                  : 1.0 / static_cast<double>(den);
}
// LagrangeTerm with the reciprocal taken once for the many terms over one den: the product
// with it lies within a relative 2^-51 of the exact quotient, well inside the margin above, so
// the same quotients take the quick path and round the same.
inline bool LagrangeTermByReciprocal(int y, float num, float den, double reciprocal, int& term) {
  constexpr int kExactInDouble = 1 << 29;
  if (-kExactInDouble < y && y < kExactInDouble) {
    const double q = static_cast<double>(y) * static_cast<double>(num) * reciprocal;
    if (std::fabs(q) < 1e9) {
      constexpr double kRound = 0x1.8p52;
      const double r = (q + kRound) - kRound;
      if (0.5 - std::fabs(q - r) > std::fabs(q) * 0x1p-48 + 0x1p-60) {
        term = static_cast<int>(r);
        return true;
      }
    }
  }
  return RoundLongDoubleToInt(static_cast<long double>(y) * num / den, term);
}

class TDiagrMarkLine : public TDiagrElem {
 public:
  // From the dialog: two vertices as given (not sorted), active, settings read.
  TDiagrMarkLine(std::string_view name, TPoint first, TPoint last);
  // From a file record of kind 2 with at least two vertices; inactive.
  // Throws EInternalDataFailed.
  explicit TDiagrMarkLine(const TElemInternalData& data);
  ~TDiagrMarkLine() override;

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

  // Kind 2 for a marking line, 0 for a line; the block at offset 352.
  void GetInternalData(TElemInternalData& data) const;

  // Vertex editing, P in diagram units; each is one undoable change of an active element.
  void AddBend(TPoint p);
  void DeleteBend(int index);
  void SetFirstVertex(TPoint p);
  void SetLastVertex(TPoint p);
  void MoveVertex(int index, TPoint p);

  // 1-based number of the first segment whose abscissa range holds x, -1 for none.
  int SegmentAt(int x) const;
  // YAtX without the exception: false when the interpolation fails.
  bool TryYAtX(int x, int& y) const;
  // Marker box of vertex index (1-based) in pixels of the attached picture.
  void VertexMarkerRect(int index, int& left, int& top, int& right, int& bottom) const;

  // Paints the curve and, when active, the vertex markers with the canvas's current pen style.
  void Paint(TColor lineColor, TColor markerFillColor, TColor markerPenColor);
  // Drag previews: draw (or erase) the line as if vertex index were at p; nothing changes.
  void DrawVertexMoved(int index, TPoint p);
  void EraseVertexMoved(int index, TPoint p);

  const TLineData& GetData() const { return Data; }
  int GetVertexCount() const { return Data.VertexCount; }
  // Vertex index, 1-based (1..7).
  TPoint GetVertex(int index) const;
  TPoint GetFirstVertex() const { return Data.Vertices[0]; }
  TPoint GetLastVertex() const;
  std::uint8_t GetLineThick() const { return LineThick; }
  int GetInterpolationStep() const { return InterpolationStep; }

  // The region attributes the block carries (meaningful for a line only).
  AnsiString GetMatterUnder() const { return Data.MatterUnder.Str(); }
  TCoolingCurveKind GetCoolingCurve() const { return static_cast<TCoolingCurveKind>(Data.CoolingCurve); }
  bool GetSolidus() const { return Data.Solidus != 0; }
  bool GetTwoPhases() const { return Data.TwoPhases != 0; }
  AnsiString GetAlloyFile() const { return Data.AlloyFile.Str(); }

 protected:
  void* StateBlock(std::uint16_t& size) override;
  // Stable sort of vertices 1..VertexCount by ascending X.
  void SortVertices();
  // Vertex index (1-based, in use) := p, then sorted; one change unless unchanged.
  void SetVertex(int index, TPoint p, bool unchanged, TChangeKind kind = TChangeKind::Properties);
  // Draw with the given pen style: dashed for a marking line, solid for a line.
  void DrawWithPen(TPicture* image, TPenStyle style);
  // Checks a record for the given kind; message names the reading class.
  static const TElemInternalData& CheckedRecord(const TElemInternalData& data, TElemKind kind, const char* message);
  // Vertex VertexCount of a block (VertexCount held within 1..7).
  static TPoint LastVertexOf(const TLineData& d);
  // Copies the block of a checked record, made safe to hold (at most seven vertices).
  void TakeBlock(const TElemInternalData& data);

  alignas(4) TLineData Data{};  // the block is packed; its vertices are read as TPoint
  std::uint8_t LineThick = 3;
  int InterpolationStep = 1;
};

}  // namespace eg
