#include "model/DiagrMarkLine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "settings/IniEx.h"
#include "settings/IniKeys.h"

namespace eg {

namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// The vertex count a block may be read with: never beyond the array.
int UsableCount(const TLineData& d) { return std::min<int>(d.VertexCount, MaxVertexCount); }

// The interpolating polynomial of a block with its denominators taken once, for evaluating
// it at many abscissas (every pixel column of a drawing). The products are those TryYAtX
// has always taken, in the same order: a numerator's factors before its own index are the
// running product of the previous numerators' prefix.
class TLagrange {
 public:
  explicit TLagrange(const TLineData& d) : n_(UsableCount(d)) {
    for (int i = 0; i < n_; ++i) {
      x_[i] = d.Vertices[i].X;
      y_[i] = d.Vertices[i].Y;
    }
    for (int i = 0; i < n_; ++i) {
      float den = 1;
      for (int k = 0; k < n_; ++k)
        if (k != i) den = LagrangeProductStep(den, x_[i] - x_[k]);
      // A zero denominator fails every evaluation, whichever term meets it first.
      if (den == 0) failed_ = true;
      den_[i] = den;
      reciprocal_[i] = LagrangeReciprocal(den);
    }
  }

  bool At(int x, int& y) const {
    if (failed_) return false;
    std::int64_t factor[MaxVertexCount];
    double exact[MaxVertexCount];
    bool allExact = true, allFloat = true;
    for (int k = 0; k < n_; ++k) {
      factor[k] = x - x_[k];
      exact[k] = static_cast<double>(factor[k]);
      allExact = allExact && -kLagrangeExactFactor <= factor[k] && factor[k] <= kLagrangeExactFactor;
      allFloat = allFloat && -kFloatExactFactor <= factor[k] && factor[k] <= kFloatExactFactor;
    }
    if (allFloat) return AtFloat(factor, y);
    float prefix = 1;
    std::int64_t total = 0;
    for (int i = 0; i < n_; ++i) {
      float num = prefix;
      if (allExact)
        for (int k = i + 1; k < n_; ++k) num = LagrangeProductStepExact(num, exact[k]);
      else
        for (int k = i + 1; k < n_; ++k) num = LagrangeProductStep(num, factor[k]);
      int t;
      if (!LagrangeTerm(y_[i], num, den_[i], t)) return false;
      total += t;
      prefix = allExact ? LagrangeProductStepExact(prefix, exact[i]) : LagrangeProductStep(prefix, factor[i]);
    }
    if (total < kIntMin || total > kIntMax) return false;
    y = static_cast<int>(total);
    return true;
  }

 private:
  // Factors a float holds exactly (every abscissa of an ordinary diagram). A float product of
  // two of them is the exact product rounded once, overflow to infinity included, which is
  // what LagrangeProductStep stores; so the products need no double and no range test.
  static constexpr std::int64_t kFloatExactFactor = std::int64_t{1} << 24;

  // Each numerator is the product of the factors but its own, taken in ascending order from 1:
  // exactly the running prefix followed by the factors after it. Multiplying by 1 in its own
  // place changes nothing, so all numerators advance together, one factor at a time, in
  // independent lanes the compiler can pack.
  bool AtFloat(const std::int64_t* factor, int& y) const {
    // Two vectors of four: the width SSE2 holds in registers.
    using TLanes = float __attribute__((vector_size(16)));
    using TBits = std::int32_t __attribute__((vector_size(16)));
    static_assert(MaxVertexCount <= 8);
    // Lane k of own[k] is set (lanes 0-3 in the first vector, 4-7 in the second): there the
    // factor is replaced by 1.
    static constexpr TBits own[8][2] = {{{-1, 0, 0, 0}, {}}, {{0, -1, 0, 0}, {}}, {{0, 0, -1, 0}, {}},
                                        {{0, 0, 0, -1}, {}}, {{}, {-1, 0, 0, 0}}, {{}, {0, -1, 0, 0}},
                                        {{}, {0, 0, -1, 0}}, {{}, {0, 0, 0, -1}}};
    const TBits one = reinterpret_cast<TBits>(TLanes{1, 1, 1, 1});
    TLanes lo = {1, 1, 1, 1}, hi = lo;
    for (int k = 0; k < n_; ++k) {
      const float f = static_cast<float>(factor[k]);
      const TBits all = reinterpret_cast<TBits>(TLanes{f, f, f, f});
      lo *= reinterpret_cast<TLanes>((all & ~own[k][0]) | (one & own[k][0]));
      hi *= reinterpret_cast<TLanes>((all & ~own[k][1]) | (one & own[k][1]));
    }
    float lanes[8];
    std::memcpy(lanes, &lo, sizeof lo);
    std::memcpy(lanes + 4, &hi, sizeof hi);
    std::int64_t total = 0;
    for (int i = 0; i < n_; ++i) {
      int t;
      if (!LagrangeTermByReciprocal(y_[i], lanes[i], den_[i], reciprocal_[i], t)) return false;
      total += t;
    }
    if (total < kIntMin || total > kIntMax) return false;
    y = static_cast<int>(total);
    return true;
  }

  int n_;
  bool failed_ = false;
  std::int64_t x_[MaxVertexCount] = {};
  int y_[MaxVertexCount] = {};
  float den_[MaxVertexCount] = {};
  double reciprocal_[MaxVertexCount] = {};
};

// TryYAtX with the polynomial prepared.
bool YAtXWith(const TDiagrMarkLine& line, const TLagrange& poly, int x, int& y) {
  const int s = line.SegmentAt(x);
  if (s < 0) {
    y = -1;
    return true;
  }
  const TPoint a = line.GetVertex(s), b = line.GetVertex(s + 1);
  if (a.X == b.X) {
    const std::int64_t sum = static_cast<std::int64_t>(a.Y) + b.Y;
    y = static_cast<int>(sum >= 0 ? sum / 2 : -((-sum + 1) / 2));
    return true;
  }
  // Lagrange through all vertices: the products are 32-bit floats, each term is taken in
  // extended precision and rounded to an integer before the terms are added.
  return poly.At(x, y);
}

}  // namespace

TDiagrMarkLine::TDiagrMarkLine(std::string_view name, TPoint first, TPoint last) : TDiagrElem(name) {
  Data.VertexCount = 2;
  Data.Vertices[0] = first;
  Data.Vertices[1] = last;
  Data.MatterUnder.Assign({});
  Data.CoolingCurve = cckNone;
  Data.Solidus = 0;
  Data.TwoPhases = 0;
  Data.AlloyFile.Assign({});
  Active = true;
  ReadSettings();
}

TDiagrMarkLine::TDiagrMarkLine(const TElemInternalData& data)
    : TDiagrElem(CheckedRecord(data, ekMarkLine, MarkLineInternalDataFailedMessage).Name.View()) {
  TakeBlock(data);
  ReadSettings();
}

TDiagrMarkLine::~TDiagrMarkLine() = default;

const TElemInternalData& TDiagrMarkLine::CheckedRecord(const TElemInternalData& data, TElemKind kind,
                                                       const char* message) {
  if (data.Kind != kind || data.Line.VertexCount < 2) throw EInternalDataFailed(message);
  return data;
}

void TDiagrMarkLine::TakeBlock(const TElemInternalData& data) {
  std::memcpy(&Data, &data.Line, sizeof Data);
  SanitizeLineData(Data);
}

void TDiagrMarkLine::GetInternalData(TElemInternalData& data) const {
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  data.Name.Assign(Name);
  data.Kind = IsMarkLine() ? ekMarkLine : ekLine;
  std::memcpy(&data.Line, &Data, sizeof Data);
}

TPoint TDiagrMarkLine::GetVertex(int index) const {
  if (index < 1 || index > MaxVertexCount) return {};
  return Data.Vertices[index - 1];
}

TPoint TDiagrMarkLine::LastVertexOf(const TLineData& d) { return d.Vertices[std::max(UsableCount(d), 1) - 1]; }

TPoint TDiagrMarkLine::GetLastVertex() const { return LastVertexOf(Data); }

// ---- slots ----

int TDiagrMarkLine::YAtX(int x) const {
  int y;
  if (TryYAtX(x, y)) return y;
  bool shared = false;
  const int n = UsableCount(Data);
  for (int i = 0; i < n && !shared; ++i)
    for (int k = i + 1; k < n && !shared; ++k) shared = Data.Vertices[i].X == Data.Vertices[k].X;
  throw EInterpolationError("TDiagrMarkLine.YAtX: the curve cannot be evaluated", Name, x,
                            shared ? EInterpolationError::ifSharedAbscissa : EInterpolationError::ifOutOfRange);
}

void TDiagrMarkLine::Undo() { UndoBlock(&Data, sizeof Data); }

void TDiagrMarkLine::UndoAll() { UndoAllBlock(&Data, sizeof Data); }

void* TDiagrMarkLine::StateBlock(std::uint16_t& size) {
  size = sizeof Data;
  return &Data;
}

void TDiagrMarkLine::ReadSettings() {
  TIniSectionGuard guard;
  ReadElemSettings();
  LineThick = static_cast<std::uint8_t>(ReadIniSetting(ini::LineThick));
  InterpolationStep = ReadIniSetting(ini::InterpolationStepInPixels);
}

bool TDiagrMarkLine::HitTest(TPoint p) const {
  if (!Image) return false;
  if (VertexAt(p) > 0) return true;
  const TPoint d = PixelToDiagram(Image, p);
  const int s = SegmentAt(d.X);
  if (s < 0) return false;
  const TPoint a = Data.Vertices[s - 1], b = Data.Vertices[s];
  const std::int64_t tolX = TolX(), tolY = TolY();
  if (a.X == b.X && a.X - tolX <= d.X && d.X <= a.X + tolX && std::min<std::int64_t>(a.Y, b.Y) - tolY <= d.Y &&
      d.Y <= std::max<std::int64_t>(a.Y, b.Y) + tolY)
    return true;
  int yy;
  const std::int64_t y = TryYAtX(d.X, yy) ? yy : kIntMax - 2 * tolY;
  return y - tolY <= d.Y && d.Y <= y + tolY;
}

void TDiagrMarkLine::Draw(TPicture* image) { DrawWithPen(image, TPenStyle::Dash); }

void TDiagrMarkLine::DrawWithPen(TPicture* image, TPenStyle style) {
  AttachImage(image);
  if (ImageMissing()) return;
  if (!DrawsOnBlank()) Erase();
  Image->Pen().Mode = TPenMode::Copy;
  Image->Pen().Style = style;
  const TColor c = Active ? ActiveColor : InactiveColor;
  Paint(c, c, MarkerColor);
}

void TDiagrMarkLine::Erase() {
  if (ImageMissing()) return;
  const bool wasActive = Active;
  Active = true;
  Image->Pen().Mode = TPenMode::Copy;
  Image->Pen().Style = TPenStyle::Solid;
  Paint(clWhite, clWhite, clWhite);
  Active = wasActive;
}

bool TDiagrMarkLine::AppendDrawKey(std::string& key) const {
  AppendElemDrawKey(key);
  key.append(reinterpret_cast<const char*>(&Data), sizeof Data);
  AppendBytes(key, LineThick);
  AppendBytes(key, InterpolationStep);
  return true;
}

bool TDiagrMarkLine::IsMarkLine() const { return true; }

std::uint16_t TDiagrMarkLine::VertexAt(TPoint p) const {
  if (!Image) return 0;
  std::uint16_t found = 0;
  for (int i = 1; i <= UsableCount(Data); ++i) {
    int l, t, r, b;
    VertexMarkerRect(i, l, t, r, b);
    if (l <= p.X && p.X <= r && t <= p.Y && p.Y <= b) found = static_cast<std::uint16_t>(i);
  }
  return found;
}

bool TDiagrMarkLine::CanAddBend() const { return Data.VertexCount < MaxVertexCount; }

bool TDiagrMarkLine::CanDeleteBend() const { return Data.VertexCount > 2; }

// ---- geometry ----

void TDiagrMarkLine::SortVertices() {
  const int n = UsableCount(Data);
  TPoint sorted[MaxVertexCount];
  bool picked[MaxVertexCount] = {};
  for (int out = 0; out < n; ++out) {
    int best = -1;
    for (int i = 0; i < n; ++i)
      if (!picked[i] && (best < 0 || Data.Vertices[i].X < Data.Vertices[best].X)) best = i;
    picked[best] = true;
    sorted[out] = Data.Vertices[best];
  }
  std::copy(sorted, sorted + n, Data.Vertices);
}

int TDiagrMarkLine::SegmentAt(int x) const {
  const int n = UsableCount(Data);
  for (int i = 1; i < n; ++i) {
    const TPoint a = Data.Vertices[i - 1], b = Data.Vertices[i];
    std::int64_t lo, hi;
    if (a.X == b.X) {
      const int tol = TolX();
      lo = static_cast<std::int64_t>(a.X) - tol;
      hi = static_cast<std::int64_t>(a.X) + tol;
    } else {
      lo = std::min(a.X, b.X);
      hi = std::max(a.X, b.X);
    }
    if (lo <= x && x <= hi) return i;
  }
  return -1;
}

bool TDiagrMarkLine::TryYAtX(int x, int& y) const { return YAtXWith(*this, TLagrange(Data), x, y); }

void TDiagrMarkLine::VertexMarkerRect(int index, int& left, int& top, int& right, int& bottom) const {
  MarkerBox(GetVertex(index), left, top, right, bottom);
}

// ---- editing ----

void TDiagrMarkLine::AddBend(TPoint p) {
  const int n = Data.VertexCount;
  ChangeBlock(
      Data, n >= MaxVertexCount,
      [&] {
        Data.Vertices[n] = Data.Vertices[n - 1];
        Data.Vertices[n - 1] = p;
        Data.VertexCount = static_cast<std::uint8_t>(n + 1);
      },
      TChangeKind::AddBend);
}

void TDiagrMarkLine::DeleteBend(int index) {
  const int n = UsableCount(Data);
  if (index < 1 || index > n || n <= 2) return;
  ChangeBlock(
      Data, false,
      [&] {
        for (int j = index; j < MaxVertexCount; ++j) Data.Vertices[j - 1] = Data.Vertices[j];
        Data.VertexCount = static_cast<std::uint8_t>(n - 1);
      },
      TChangeKind::DeleteBend);
}

void TDiagrMarkLine::SetFirstVertex(TPoint p) { SetVertex(1, p, p == Data.Vertices[0]); }

void TDiagrMarkLine::SetLastVertex(TPoint p) { SetVertex(UsableCount(Data), p, p == GetLastVertex()); }

void TDiagrMarkLine::MoveVertex(int index, TPoint p) {
  if (index < 1 || index > UsableCount(Data)) return;
  SetVertex(index, p, false, TChangeKind::MoveVertex);
}

void TDiagrMarkLine::SetVertex(int index, TPoint p, bool unchanged, TChangeKind kind) {
  ChangeBlock(
      Data, unchanged,
      [&] {
        Data.Vertices[index - 1] = p;
        SortVertices();
      },
      kind);
}

// ---- drawing ----

void TDiagrMarkLine::Paint(TColor lineColor, TColor markerFillColor, TColor markerPenColor) {
  if (ImageMissing()) return;
  TPicture& pic = *Image;
  pic.Pen().Color = lineColor;
  pic.Pen().Width = LineThick;

  const TPoint a = Data.Vertices[0], b = LastVertexOf(Data);
  const TPoint s = b.X > a.X ? a : b;
  const TPoint e = b.X > a.X ? b : a;
  std::int64_t cx = ScaledX(s.X);
  pic.MoveTo(static_cast<int>(cx), ScaledY(s.Y));
  if (e.X == s.X) {
    pic.LineTo(static_cast<int>(cx), ScaledY(e.Y));
  } else if (ScaleX > 0) {
    const TLagrange poly(Data);
    // Ordinate in pixels of the sample at pixel column c.
    auto sampleY = [&](std::int64_t c) {
      int y;
      if (!YAtXWith(*this, poly, RoundPixel(static_cast<double>(c) / ScaleX), y)) return static_cast<int>(kIntMax);
      return ScaledY(y);
    };
    const double exf = std::trunc(static_cast<double>(e.X) * ScaleX);
    const std::int64_t ex = exf <= kIntMin ? kIntMin : exf >= kIntMax ? kIntMax : static_cast<std::int64_t>(exf);
    const std::int64_t step = std::max(1, InterpolationStep);
    // Samples beyond a margin left or right of the picture paint nothing; a line reaching far
    // outside (a damaged file) skips them instead of walking millions of columns.
    const std::int64_t margin = static_cast<std::int64_t>(pic.Scaled(LineThick)) + 2;
    const std::int64_t lo = -margin, hi = static_cast<std::int64_t>(pic.Width()) + margin;
    if (cx < lo) {
      cx += (std::min(lo, ex) - cx) / step * step;
      pic.MoveTo(static_cast<int>(cx), sampleY(cx));
    }
    bool beyond = false;
    do {
      cx = std::min(cx + step, ex);
      pic.LineTo(static_cast<int>(cx), sampleY(cx));
      if (cx >= hi) beyond = true;
    } while (cx != ex && !beyond);
    if (!beyond) {
      int y;
      const int py = YAtXWith(*this, poly, e.X, y) ? ScaledY(y) : static_cast<int>(kIntMax);
      pic.LineTo(ScaledX(e.X), py);
    }
  }

  if (Active) {
    pic.Pen().Width = 1;
    pic.Pen().Color = markerPenColor;
    pic.Brush().Color = markerFillColor;
    pic.Brush().Style = TBrushStyle::Solid;
    for (int i = 1; i <= UsableCount(Data); ++i) {
      int l, t, r, bm;
      MarkerBox(GetVertex(i), DrawnMarkerSize(), l, t, r, bm);
      pic.Ellipse(l, t, r, bm);
    }
  }
}

void TDiagrMarkLine::DrawVertexMoved(int index, TPoint p) {
  if (index < 1 || index > UsableCount(Data)) return;
  TBlockRestore<TLineData> restore(Data);
  if (Image) Image->Pen().Mode = TPenMode::Copy;
  Erase();
  Data.Vertices[index - 1] = p;
  Draw(Image);
}

void TDiagrMarkLine::EraseVertexMoved(int index, TPoint p) {
  if (index < 1 || index > UsableCount(Data)) return;
  TBlockRestore<TLineData> restore(Data);
  if (Image) Image->Pen().Mode = TPenMode::Copy;
  Data.Vertices[index - 1] = p;
  Erase();
}

}  // namespace eg
