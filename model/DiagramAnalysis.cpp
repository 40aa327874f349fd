// The analysis of a point of the diagram: the region it lies in, its phase composition by
// the lever rule, and the cooling curve of its alloy.
//
// The composition is defined as a walk along the point's level, one diagram unit at a time,
// asking the full region query at every step until the two-phase region ends. The walk is
// answered here without visiting every unit: the level range is cut where any element's
// shape changes (a point's band, a line's segment ranges) and then halved recursively; an
// interval is skipped only when value bounds of every element over it, wide enough to cover
// every rounding of the interpolation, prove that the region query gives the same two-phase
// flag at each of its units and that no element can fail there. Whatever cannot be proved is
// asked of GetRegionInfo unit by unit, in walk order, so texts, stops and exceptions are those
// of the walk itself. A line's bounds come from its polynomial while its float products stay
// far from their range; elsewhere (vertices far outside the diagram, extreme values) from
// its own arithmetic carried over the interval, which is exact on a single unit, so every
// file is served without walking long stretches.

#include "model/DiagramAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define EG_CLEAR_UPPER_VECTORS 1
#endif

#include "base/Rounding.h"
#include "canvas/Globals.h"
#include "canvas/Picture.h"
#include "canvas/Sights.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "model/DiagramCheck.h"

namespace eg {

namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Qt's text drawing may return with the upper halves of the AVX registers in use; every
// SSE instruction after that waits on them, and the search below, all double arithmetic,
// then runs about three times slower. Clearing them first costs a few cycles.
#ifdef EG_CLEAR_UPPER_VECTORS
__attribute__((target("avx"))) void ClearUpperVectorsAvx() { _mm256_zeroupper(); }
void ClearUpperVectors() {
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) ClearUpperVectorsAvx();
}
#else
void ClearUpperVectors() {}
#endif

const TDiagrLine* AsLine(const TDiagrElem* e) { return dynamic_cast<const TDiagrLine*>(e); }
const TDiagrPoint* AsPoint(const TDiagrElem* e) { return dynamic_cast<const TDiagrPoint*>(e); }

// ---------------------------------------------------------------------------------------
// The proved walk along one level.

// A line in the Lagrange part of its domain: its vertices and the denominators of its terms
// as the line computes them (32-bit floats), and w[i] = Y[i] / den[i] for the polynomial the
// line evaluates (0 for a denominator beyond the float range: that term is always 0 while its
// numerator is finite).
struct TPolyLine {
  int n = 0;
  std::array<std::int64_t, MaxVertexCount> x{};
  std::array<int, MaxVertexCount> y{};
  std::array<float, MaxVertexCount> den{};
  std::array<double, MaxVertexCount> w{};
  // Two vertices share an abscissa: the line fails everywhere in that part.
  bool fails = false;
};

enum class TPieceMode : std::uint8_t { Absent, Constant, Lagrange, Fails };

struct TPiece {
  std::int64_t start = 0;  // first abscissa; the piece lasts up to the next one's start
  TPieceMode mode = TPieceMode::Absent;
  std::int64_t value = -1;  // Constant
};

struct TSearchElem {
  bool isPoint = false;
  bool solidus = false;
  bool twoPhases = false;
  int height = 0;              // HeightInUnits of a point
  std::vector<TPiece> pieces;  // sorted by start; before the first one: absent
  TPolyLine poly;
};

// Value range of an element over an interval: an integer range (an absent element answers
// -1, as YAtX does), or nothing can be said (it may also fail there).
struct TValueRange {
  enum { Range, Unknown } state = Range;
  std::int64_t lo = -1, hi = -1;
};

// Possible outcomes of the two-phase flag: bit 0 false, bit 1 true.
constexpr unsigned kFalse = 1, kTrue = 2;

class TLevelSearch {
 public:
  TLevelSearch(const TDiagram& diagram, int level) : diagram_(diagram), y_(level) {
    ok_ = Setup();
    pieceRanges_.resize(elems_.size());
  }

  // The first abscissa of [a, b] in walk order (rightwards from a or leftwards from b) where
  // the region at the level is not two-phase; none when it is two-phase throughout.
  std::optional<int> FirstNotTwoPhase(std::int64_t a, std::int64_t b, bool rightwards) {
    if (!ok_) return Walk(a, b, rightwards);
    // Elementary intervals: no element changes its shape inside one.
    std::vector<std::int64_t> cuts{a, b + 1};
    for (const auto& e : elems_)
      for (const auto& p : e.pieces)
        if (p.start > a && p.start <= b) cuts.push_back(p.start);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    const int count = static_cast<int>(cuts.size()) - 1;
    for (int k = 0; k < count; ++k) {
      const int i = rightwards ? k : count - 1 - k;
      if (auto r = Search(cuts[i], cuts[i + 1] - 1, rightwards)) return r;
    }
    return std::nullopt;
  }

 private:
  bool Setup() {
    for (int i = 0; i < diagram_.GetElementCount(); ++i) {
      const TDiagrElem* e = diagram_.GetElement(i);
      if (e->IsMarkLine()) continue;
      TSearchElem s;
      if (const TDiagrPoint* p = AsPoint(e)) {
        if (!SetupPoint(*p, s)) return false;
      } else if (const TDiagrLine* l = AsLine(e)) {
        if (!SetupLine(*l, s)) return false;
      } else {
        return false;
      }
      elems_.push_back(std::move(s));
    }
    return true;
  }

  static bool SetupPoint(const TDiagrPoint& p, TSearchElem& s) {
    s.isPoint = true;
    s.solidus = p.GetSolidus();
    s.twoPhases = p.GetTwoPhases();
    s.height = p.HeightInUnits();
    const std::int64_t px = p.GetPosition().X;
    const std::int64_t half = FloorDiv(p.WidthInUnits(), 2);
    // The band, as far as the walk can reach it.
    const std::int64_t lo = std::max(px - half + 1, kIntMin), hi = std::min(px + half - 1, kIntMax);
    if (lo > hi) return true;  // no band: absent everywhere
    const int v = p.YAtX(static_cast<int>(lo));
    // The band must be what the point itself answers.
    if (p.YAtX(static_cast<int>(hi)) != v || (lo > kIntMin && p.YAtX(static_cast<int>(lo - 1)) != -1) ||
        (hi < kIntMax && p.YAtX(static_cast<int>(hi + 1)) != -1))
      return false;
    s.pieces.push_back({lo, TPieceMode::Constant, v});
    s.pieces.push_back({hi + 1, TPieceMode::Absent, -1});
    return true;
  }

  static bool SetupLine(const TDiagrLine& l, TSearchElem& s) {
    s.solidus = l.GetSolidus();
    s.twoPhases = l.GetTwoPhases();
    const int n = std::min(l.GetVertexCount(), MaxVertexCount);
    if (n < 2) return true;  // no segment: absent everywhere
    std::array<TPoint, MaxVertexCount> v{};
    for (int i = 0; i < n; ++i) v[i] = l.GetVertex(i + 1);
    // The tolerance of a vertical segment, as the line measures it on its picture.
    const float scaleX = l.GetScaleX();
    const std::int64_t tol = scaleX > 0 ? RoundPixel(l.GetMarkerSize() / static_cast<double>(scaleX)) : 0;

    std::vector<std::int64_t> starts;
    for (int i = 0; i + 1 < n; ++i) {
      std::int64_t lo, hi;
      if (v[i].X == v[i + 1].X) {
        lo = static_cast<std::int64_t>(v[i].X) - tol;
        hi = static_cast<std::int64_t>(v[i].X) + tol;
      } else {
        lo = std::min(v[i].X, v[i + 1].X);
        hi = std::max(v[i].X, v[i + 1].X);
      }
      starts.push_back(lo);
      starts.push_back(hi + 1);
    }
    // Pieces beyond the 32-bit range are never walked.
    for (auto& st : starts) st = std::clamp(st, kIntMin, kIntMax + 1);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());

    TPolyLine& poly = s.poly;
    poly.n = n;
    for (int i = 0; i < n; ++i) {
      poly.x[i] = v[i].X;
      poly.y[i] = v[i].Y;
    }
    for (int i = 0; i < n; ++i) {
      float den = 1;
      for (int k = 0; k < n; ++k)
        if (k != i) den = LagrangeProductStep(den, poly.x[i] - poly.x[k]);
      poly.den[i] = den;
      if (den == 0) poly.fails = true;
      poly.w[i] = std::isfinite(den) && den != 0 ? v[i].Y / static_cast<double>(den) : 0.0;
    }

    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
      const std::int64_t a = starts[k], b = starts[k + 1] - 1;
      const int sa = l.SegmentAt(static_cast<int>(a));
      // The piece must be one piece for the line as well.
      if (sa != l.SegmentAt(static_cast<int>(b))) return false;
      TPiece piece{a, TPieceMode::Absent, -1};
      if (sa >= 1) {
        if (v[sa - 1].X == v[sa].X) {
          int y;
          if (!l.TryYAtX(static_cast<int>(a), y)) return false;
          piece.mode = TPieceMode::Constant;
          piece.value = y;
        } else {
          piece.mode = poly.fails ? TPieceMode::Fails : TPieceMode::Lagrange;
        }
      }
      s.pieces.push_back(piece);
    }
    if (!starts.empty()) s.pieces.push_back({starts.back(), TPieceMode::Absent, -1});
    return true;
  }

  // The piece of e that holds the whole of [a, b] (an elementary interval).
  static const TPiece* PieceAt(const TSearchElem& e, std::int64_t a) {
    const TPiece* found = nullptr;
    for (const auto& p : e.pieces) {
      if (p.start > a) break;
      found = &p;
    }
    return found;
  }

  // Bounds of the line's computed integer values over [a, b] inside a Lagrange piece.
  static TValueRange PolyRange(const TPolyLine& poly, std::int64_t a, std::int64_t b) {
    const TValueRange r = TaylorRange(poly, a, b);
    return r.state == TValueRange::Range ? r : CarriedRange(poly, a, b);
  }

  // From the polynomial. With x = m + t, |t| <= h, the exact polynomial p = sum w_i prod
  // (x - x_k) lies within coef[0] +- spread, and sabs = sum |w_i| prod (|m - x_k| + h) bounds
  // sum |T_i(x)| of its terms. The line takes each numerator from float products, one
  // rounding per factor, divides by its own denominator and rounds the term to an integer:
  // each computed term is within |T_i| * (n - 1) * 2^-24 (plus extended-precision crumbs) +
  // 0.5 of T_i. Both margins below are wider than that, and wider than the rounding of this
  // double computation. Unknown when a product may come near the float range (every prefix
  // of it: a later zero factor does not undo an infinity) or a term near 32 bits.
  static TValueRange TaylorRange(const TPolyLine& poly, std::int64_t a, std::int64_t b) {
    const int n = poly.n;
    const double m = (static_cast<double>(a) + static_cast<double>(b)) / 2;
    const double h = (static_cast<double>(b) - static_cast<double>(a)) / 2;
    // Taylor coefficients at m of the polynomial and of its absolute counterpart.
    std::array<double, MaxVertexCount> coef{}, babs{};
    double maxProduct = 0;
    for (int i = 0; i < n; ++i) {
      std::array<double, MaxVertexCount> c{}, ca{};
      c[0] = ca[0] = 1;
      int deg = 0;
      double product = 1;
      for (int k = 0; k < n; ++k) {
        if (k == i) continue;
        const double d = m - static_cast<double>(poly.x[k]);
        const double ad = std::fabs(d);
        for (int j = deg + 1; j >= 1; --j) {
          c[j] = c[j - 1] + d * c[j];
          ca[j] = ca[j - 1] + ad * ca[j];
        }
        c[0] *= d;
        ca[0] *= ad;
        ++deg;
        product *= ad + h;
        maxProduct = std::max(maxProduct, product);
      }
      const double wi = poly.w[i], awi = std::fabs(wi);
      for (int j = 0; j <= deg; ++j) {
        coef[j] += wi * c[j];
        babs[j] += awi * ca[j];
      }
    }
    double spread = 0, sabs = 0, hp = 1;
    for (int j = 0; j < n; ++j) {
      if (j > 0) spread += std::fabs(coef[j]) * hp;
      sabs += babs[j] * hp;
      hp *= h;
    }
    if (!std::isfinite(sabs) || !std::isfinite(spread) || !(maxProduct <= 1e36) || sabs > 1e9)
      return {TValueRange::Unknown};
    const double computeErr = 0.5 * n + sabs * (2.0 * n + 2) * std::ldexp(1.0, -24);
    const double boundErr = sabs * 1e-12 + 1e-6;
    const double lo = coef[0] - spread - computeErr - boundErr;
    const double hi = coef[0] + spread + computeErr + boundErr;
    return {TValueRange::Range, static_cast<std::int64_t>(std::ceil(lo)), static_cast<std::int64_t>(std::floor(hi))};
  }

  // From the line's own arithmetic carried over the interval: every step of it (a float
  // product, the extended division, the rounding to an integer) is monotonic, so the images
  // of the ends of each intermediate range hold every value the line computes inside it. On
  // a single unit this is the line's own value. Unknown where the line may fail: a numerator
  // that may be infinite (also an infinity times a zero factor), a term or sum beyond 32 bits.
  static TValueRange CarriedRange(const TPolyLine& poly, std::int64_t a, std::int64_t b) {
    const int n = poly.n;
    std::int64_t lo = 0, hi = 0;
    for (int i = 0; i < n; ++i) {
      float nlo = 1, nhi = 1;
      for (int k = 0; k < n; ++k) {
        if (k == i) continue;
        const std::int64_t fa = a - poly.x[k], fb = b - poly.x[k];
        if ((std::isinf(nlo) || std::isinf(nhi)) && fa <= 0 && fb >= 0) return {TValueRange::Unknown};
        const float c[4] = {LagrangeProductStep(nlo, fa), LagrangeProductStep(nlo, fb), LagrangeProductStep(nhi, fa),
                            LagrangeProductStep(nhi, fb)};
        nlo = std::min({c[0], c[1], c[2], c[3]});
        nhi = std::max({c[0], c[1], c[2], c[3]});
      }
      if (!std::isfinite(nlo) || !std::isfinite(nhi)) return {TValueRange::Unknown};
      int t1, t2;
      if (!LagrangeTerm(poly.y[i], nlo, poly.den[i], t1) || !LagrangeTerm(poly.y[i], nhi, poly.den[i], t2))
        return {TValueRange::Unknown};
      lo += std::min(t1, t2);
      hi += std::max(t1, t2);
    }
    if (lo < kIntMin || hi > kIntMax) return {TValueRange::Unknown};
    return {TValueRange::Range, lo, hi};
  }

  TValueRange RangeOf(const TSearchElem& e, std::int64_t a, std::int64_t b) const {
    const TPiece* p = PieceAt(e, a);
    if (!p) return {};
    switch (p->mode) {
      case TPieceMode::Absent:
        return {};
      case TPieceMode::Constant:
        return {TValueRange::Range, p->value, p->value};
      case TPieceMode::Fails:
        return {TValueRange::Unknown};
      case TPieceMode::Lagrange:
        return PolyRange(e.poly, a, b);
    }
    return {TValueRange::Unknown};
  }

  // The outcomes of the nearest element at or above level t (ElementAbove: values 0..t, the
  // largest wins, ties to the earlier one).
  unsigned WinnerOutcomes(const std::vector<TValueRange>& r, std::int64_t t) const {
    if (t < 0) return kFalse;
    bool anyCertain = false;
    std::int64_t best = std::numeric_limits<std::int64_t>::min();
    for (const auto& v : r) {
      if (v.state != TValueRange::Range) continue;
      if (v.lo >= 0 && v.hi <= t) {
        anyCertain = true;
        best = std::max(best, v.lo);
      }
    }
    unsigned out = anyCertain ? 0 : kFalse;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const auto& v = r[i];
      if (v.state != TValueRange::Range) continue;
      if (v.hi < 0 || v.lo > t) continue;
      if (anyCertain && std::min(v.hi, t) < best) continue;
      out |= elems_[i].twoPhases ? kTrue : kFalse;
    }
    return out;
  }

  // A bound of e over the whole piece that holds [a, b], kept for the search: most elements
  // lie far from the level over a whole piece, and asking their polynomial again for every
  // interval is what the search spent its time on.
  TValueRange PieceRangeOf(std::size_t i, std::int64_t a) {
    const TSearchElem& e = elems_[i];
    const TPiece* p = PieceAt(e, a);
    if (!p) return {};
    if (p->mode != TPieceMode::Lagrange) return RangeOf(e, a, a);
    const auto k = static_cast<std::size_t>(p - e.pieces.data());
    auto& kept = pieceRanges_[i];
    if (kept.empty()) kept.resize(e.pieces.size());
    if (!kept[k]) {
      // The last piece of a line is never Lagrange, so a next one exists.
      kept[k] = PolyRange(e.poly, p->start, e.pieces[k + 1].start - 1);
    }
    return *kept[k];
  }

  // Whether a range leaves open on which side of t the element lies.
  static bool Straddles(const TValueRange& v, std::int64_t t) { return v.lo <= t && t < v.hi; }

  // The outcomes of the region query's two-phase flag over an interval, or 0 when unknown.
  // Every range is a sound bound of what the element computes there, so outcomes decided from
  // the kept piece bounds hold; only when they leave it open are the elements asked over
  // [a, b] itself: first those whose bound straddles a level the queries compare with, then
  // all.
  unsigned Outcomes(std::int64_t a, std::int64_t b) {
    std::vector<TValueRange>& r = ranges_;
    r.clear();
    hopeless_ = false;
    const std::size_t n = elems_.size();
    refined_.assign(n, false);
    bool known = true;
    for (std::size_t i = 0; i < n; ++i) {
      r.push_back(PieceRangeOf(i, a));
      known = known && r[i].state == TValueRange::Range;
    }
    if (known) {
      const unsigned o = Decide(r);
      if (o == kTrue || o == kFalse) return o;
    }
    // The levels the queries compare with: absent (-1), the level, just above it, and the
    // top of every point that may sit on it.
    std::vector<std::int64_t>& levels = levels_;
    const std::int64_t y = y_;
    levels.assign({-1, y - 1, y});
    for (std::size_t i = 0; i < n; ++i)
      if (elems_[i].isPoint && r[i].state == TValueRange::Range && r[i].lo <= y && y <= r[i].hi)
        levels.push_back(y - elems_[i].height);
    for (int pass = 0; pass < 2; ++pass) {
      for (std::size_t i = 0; i < n; ++i) {
        if (refined_[i]) continue;
        TValueRange& v = r[i];
        if (pass == 0 && v.state == TValueRange::Range &&
            std::none_of(levels.begin(), levels.end(), [&](std::int64_t t) { return Straddles(v, t); }))
          continue;
        refined_[i] = true;
        const TValueRange kept = v;
        v = RangeOf(elems_[i], a, b);
        if (v.state == TValueRange::Unknown) {
          // A line that cannot be evaluated anywhere in the interval: halving will not help.
          const TPiece* p = PieceAt(elems_[i], a);
          hopeless_ = p && p->mode == TPieceMode::Fails;
          return 0;
        }
        if (kept.state == TValueRange::Range && std::max(v.lo, kept.lo) <= std::min(v.hi, kept.hi)) {
          v.lo = std::max(v.lo, kept.lo);
          v.hi = std::min(v.hi, kept.hi);
        }
      }
      const unsigned o = Decide(r);
      if (pass == 1 || o == kTrue || o == kFalse) return o;
    }
    return 0;
  }

  // The outcomes from complete ranges.
  unsigned Decide(const std::vector<TValueRange>& r) const {
    const std::int64_t y = y_;
    // ElementAtLevel: the first point exactly at the level wins at once.
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (!elems_[i].isPoint || r[i].state != TValueRange::Range || r[i].lo != y) continue;
      if (elems_[i].solidus) return kTrue;
      return WinnerOutcomes(r, y - elems_[i].height);
    }
    // Otherwise the last line at the level, if any.
    int lastCertain = -1;
    bool anyPossible = false;
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (elems_[i].isPoint || r[i].state != TValueRange::Range) continue;
      if (r[i].lo <= y && y <= r[i].hi) anyPossible = true;
      if (r[i].lo == y && r[i].hi == y) lastCertain = static_cast<int>(i);
    }
    if (!anyPossible) return WinnerOutcomes(r, y);
    unsigned out = 0;
    bool belowNeeded = false;
    for (std::size_t i = std::max(lastCertain, 0); i < r.size(); ++i) {
      if (elems_[i].isPoint || r[i].state != TValueRange::Range) continue;
      if (!(r[i].lo <= y && y <= r[i].hi)) continue;
      if (elems_[i].solidus)
        out |= kTrue;
      else
        belowNeeded = true;
    }
    if (belowNeeded) out |= WinnerOutcomes(r, y - 1);
    if (lastCertain < 0) out |= WinnerOutcomes(r, y);
    return out;
  }

  std::optional<int> Search(std::int64_t a, std::int64_t b, bool rightwards) {
    constexpr std::int64_t kLeaf = 4;
    const unsigned o = Outcomes(a, b);
    if (o == kTrue) return std::nullopt;
    if (o == kFalse) return static_cast<int>(rightwards ? a : b);
    if (b - a + 1 <= kLeaf || hopeless_) return Walk(a, b, rightwards);
    const std::int64_t mid = a + (b - a) / 2;
    if (rightwards) {
      if (auto r = Search(a, mid, true)) return r;
      return Search(mid + 1, b, true);
    }
    if (auto r = Search(mid + 1, b, false)) return r;
    return Search(a, mid, false);
  }

  // The walk itself over [a, b].
  std::optional<int> Walk(std::int64_t a, std::int64_t b, bool rightwards) const {
    AnsiString text;
    for (std::int64_t k = 0; k <= b - a; ++k) {
      const int x = static_cast<int>(rightwards ? a + k : b - k);
      int level;
      bool two = true;
      diagram_.GetRegionInfo({x, y_}, text, level, two);
      if (!two) return x;
    }
    return std::nullopt;
  }

  const TDiagram& diagram_;
  const int y_;
  bool ok_ = false;
  std::vector<TSearchElem> elems_;
  std::vector<std::vector<std::optional<TValueRange>>> pieceRanges_;
  std::vector<TValueRange> ranges_;
  std::vector<std::int64_t> levels_;
  std::vector<bool> refined_;
  bool hopeless_ = false;
};

// ---------------------------------------------------------------------------------------
// Cooling-curve arcs.

// The straight-line value at x of the segment from e to s, as the arc falls back to it.
bool StraightValue(TPoint s, TPoint e, int x, int& y) {
  const float len = static_cast<float>(static_cast<std::int64_t>(s.X) - e.X);
  if (len == 0) return false;
  // The products are 32-bit integers.
  const auto p1 = static_cast<std::int32_t>(static_cast<std::uint32_t>(e.Y) *
                                            (static_cast<std::uint32_t>(s.X) - static_cast<std::uint32_t>(x)));
  const auto p2 = static_cast<std::int32_t>((static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(e.X)) *
                                            static_cast<std::uint32_t>(s.Y));
  const float q1 = static_cast<float>(static_cast<double>(p1) / len);
  const float q = static_cast<float>(static_cast<double>(p2) / len + static_cast<double>(q1));
  // -2^31 itself truncates to a valid integer; the float next below it does not.
  if (!std::isfinite(q) || q < -2147483648.0f || q >= 2147483648.0f) return false;
  y = static_cast<int>(std::trunc(q));
  return true;
}

bool RoundQuotient(double num, double den, int& out) {
  if (den == 0) return false;
  return RoundToInt(num / den, out);
}

}  // namespace

bool CoolingArcPoints(TPoint s, TPoint e, bool convex, int segmentCount, std::vector<TPoint>& points) {
  points.clear();
  float k, c;
  if (!PerpendicularBisector(e, s, k, c)) return false;
  // A = (xa, ya): the bisector at the height of e (convex, towards the upper right) or of s
  // (concave, towards the lower left); M the centroid of s, e and A.
  int xa;
  if (convex) {
    if (!RoundQuotient(e.Y - static_cast<double>(c), k, xa)) return false;
    if (xa > s.X) xa = s.X;
  } else {
    if (!RoundQuotient(s.Y - static_cast<double>(c), k, xa)) return false;
    if (xa < e.X) xa = e.X;
  }
  int ya;
  if (!RoundToInt(static_cast<double>(xa) * k + c, ya)) return false;
  TPoint m;
  if (!RoundToInt((static_cast<double>(s.X) + e.X + xa) * (1.0 / 3.0), m.X) ||
      !RoundToInt((static_cast<double>(s.Y) + e.Y + ya) * (1.0 / 3.0), m.Y))
    return false;
  float k1, c1, k2, c2;
  if (convex) {
    if (!PerpendicularBisector(e, m, k1, c1) || !PerpendicularBisector(m, s, k2, c2)) return false;
  } else {
    if (!PerpendicularBisector(s, m, k1, c1) || !PerpendicularBisector(m, e, k2, c2)) return false;
  }
  int xo, yo;
  if (!RoundQuotient(static_cast<double>(c2) - c1, static_cast<double>(k1) - k2, xo)) return false;
  if (!RoundToInt(static_cast<double>(xo) * k1 + c1, yo)) return false;
  // 32-bit integer arithmetic that wraps, then a float.
  const std::uint32_t dx = static_cast<std::uint32_t>(xo) - static_cast<std::uint32_t>(s.X);
  const std::uint32_t dy = static_cast<std::uint32_t>(yo) - static_cast<std::uint32_t>(s.Y);
  const float r2 = static_cast<float>(static_cast<std::int32_t>(dx * dx + dy * dy));
  if (segmentCount == 0) return false;
  std::int64_t stepX = (static_cast<std::int64_t>(s.X) - e.X) / segmentCount;
  if (stepX < 1) stepX = 1;

  std::int64_t x = e.X;
  do {
    x += stepX;
    if (x > kIntMax) return false;
    const double dxo = static_cast<double>(x) - xo;
    const double under = static_cast<double>(r2) - dxo * dxo;
    if (!(under >= 0)) return false;
    int d;
    if (!RoundToInt(std::sqrt(under), d)) return false;
    const std::int64_t yy = convex ? static_cast<std::int64_t>(yo) - d : static_cast<std::int64_t>(yo) + d;
    int y;
    // Never above the start (convex) or below the end (concave).
    if ((convex && yy < e.Y) || (!convex && yy > s.Y)) {
      if (!StraightValue(s, e, static_cast<int>(x), y)) return false;
    } else {
      if (yy < kIntMin || yy > kIntMax) return false;
      y = static_cast<int>(yy);
    }
    points.push_back({static_cast<int>(x), y});
  } while (x < static_cast<std::int64_t>(s.X) - stepX);
  points.push_back(s);
  return true;
}

namespace {

// The levels of the elements at one abscissa, each element asked once: a cooling curve asks
// the same column again for every region it passes. Marking lines take no part.
struct TColumnLevel {
  TDiagrElem* e;
  int y;
};
using TColumn = std::vector<TColumnLevel>;

TColumn ColumnAt(const TDiagram& d, int x) {
  TColumn column;
  column.reserve(static_cast<std::size_t>(d.GetElementCount()));
  for (int i = 0; i < d.GetElementCount(); ++i) {
    TDiagrElem* e = d.GetElement(i);
    if (e->IsMarkLine()) continue;
    try {
      column.push_back({e, e->YAtX(x)});
    } catch (EInterpolationError& error) {
      // The report names the concentration as the user reads it.
      if (error.HasElement() && error.Concentration().isEmpty()) error.SetConcentration(ConcentrationText(d, x));
      throw;
    }
  }
  return column;
}

TDiagrElem* AboveIn(const TColumn& column, int y, int& Level) {
  Level = -1;
  TDiagrElem* result = nullptr;
  for (const TColumnLevel& c : column) {
    if (c.y > Level && c.y <= y) {
      Level = c.y;
      result = c.e;
    }
  }
  return result;
}

TDiagrElem* AtLevelIn(const TColumn& column, int y, int& Level) {
  Level = -1;
  TDiagrElem* result = nullptr;
  for (const TColumnLevel& c : column) {
    if (c.y != y) continue;
    result = c.e;
    Level = y;
    if (const TDiagrPoint* p = AsPoint(result)) {
      Level = Clamp32(static_cast<std::int64_t>(y) - p->HeightInUnits());
      return result;
    }
  }
  if (result) Level = Clamp32(static_cast<std::int64_t>(y) - 1);
  return result;
}

AnsiString PhaseNameAboveIn(const TColumn& column, int y) {
  int level;
  const TDiagrElem* e = AboveIn(column, y, level);
  if (const TDiagrLine* l = AsLine(e)) return l->GetMatterUnder();
  if (const TDiagrPoint* p = AsPoint(e)) return p->GetMatterUnder();
  return "L";
}

TCoolingCurveKind RegionInfoIn(const TColumn& column, int y, AnsiString& Text, int& Level, bool& TwoPhase) {
  Text.clear();
  if (const TDiagrElem* e = AtLevelIn(column, y, Level)) {
    y = Level;
    const TDiagrLine* l = AsLine(e);
    const TDiagrPoint* p = AsPoint(e);
    if ((p && p->GetSolidus()) || (l && l->GetSolidus())) {
      Text = PhaseNameAboveIn(column, y) + "  ->  " + (p ? p->GetMatterUnder() : l->GetMatterUnder());
      TwoPhase = true;
      return cckHorizontal;
    }
  }
  const TDiagrElem* e = AboveIn(column, y, Level);
  if (!e) {
    Text.assign(1, 'L');  // not = "L": GCC 12 at -O3 warns a false -Wrestrict there
    TwoPhase = false;
    return cckConcave;
  }
  if (const TDiagrLine* l = AsLine(e)) {
    Text = l->GetMatterUnder();
    TwoPhase = l->GetTwoPhases();
    return l->GetCoolingCurve();
  }
  if (const TDiagrPoint* p = AsPoint(e)) {
    Text = p->GetMatterUnder();
    TwoPhase = p->GetTwoPhases();
    return p->GetCoolingCurve();
  }
  return cckNone;
}

// The time axis by the lever rule; levels[k] is the level of vertex k in diagram units. A
// plateau of share 1 takes half the width, so in one picture size the plateaus of different
// alloys compare as their shares (the eutectic alloy's plateau lasts as long as its cooling
// through the whole range); the other segments take the rest by their drop, so the curve
// still spans the width. Each vertex is rounded once, from the sum of the widths before it.
void LeverRuleTimeAxis(const TDiagram& diagram, int x, const std::vector<int>& levels, int width,
                       TCoolingCurveScan& scan) {
  const std::size_t n = scan.Kinds.size();
  std::vector<double> widths(n, 0.0);
  double shareSum = 0, dropSum = 0;
  std::size_t cooling = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (scan.Kinds[i] == cckHorizontal) {
      widths[i] = PlateauShare(diagram, {x, levels[i + 1]});
      shareSum += widths[i];
    } else {
      const auto lower = std::clamp<std::int64_t>(levels[i], 0, DiagramUnits);
      const auto upper = std::clamp<std::int64_t>(levels[i + 1], 0, DiagramUnits);
      widths[i] = static_cast<double>(std::max<std::int64_t>(lower - upper, 0));
      dropSum += widths[i];
      ++cooling;
    }
  }
  const double plateauWidth = width / 2.0 / std::max(1.0, shareSum);
  const double coolingWidth = width - plateauWidth * shareSum;
  double total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (scan.Kinds[i] == cckHorizontal)
      widths[i] *= plateauWidth;
    else  // segments without any drop at all share the rest evenly
      widths[i] = dropSum > 0 ? widths[i] * coolingWidth / dropSum : coolingWidth / static_cast<double>(cooling);
    total += widths[i];
  }
  // Only plateaus, every one of share 0: the same width each, as without the setting.
  if (!(total > 0)) {
    std::fill(widths.begin(), widths.end(), 1.0);
    total = static_cast<double>(n);
  }
  double before = 0;
  scan.V[0].X = width;
  for (std::size_t k = 1; k <= n; ++k) {
    before += widths[k - 1];
    int offset = 0;
    if (!RoundToInt(k == n ? width : before * width / total, offset)) offset = width;
    scan.V[k].X = Clamp32(static_cast<std::int64_t>(width) - offset);
  }
}

}  // namespace

double PlateauShare(const TDiagram& diagram, TPoint p) {
  AnsiString above;
  int level;
  bool twoPhase = false;
  diagram.GetRegionInfo(p, above, level, twoPhase);
  if (!twoPhase || p.X < 0 || p.X > DiagramUnits) return 1.0;
  // The ends of the two-phase region as the composition walk finds them.
  ClearUpperVectors();
  TLevelSearch search(diagram, p.Y);
  const std::int64_t ra = static_cast<std::int64_t>(p.X) + 1, lb = static_cast<std::int64_t>(p.X) - 1;
  const std::optional<int> xr = search.FirstNotTwoPhase(ra, std::max<std::int64_t>(ra, DiagramUnits), true);
  if (!xr) return 1.0;
  const std::optional<int> xl = search.FirstNotTwoPhase(std::min<std::int64_t>(lb, 0), lb, false);
  if (!xl) return 1.0;
  AnsiString tl, tr;
  bool two = true;
  diagram.GetRegionInfo({*xl, p.Y}, tl, level, two);
  two = true;
  diagram.GetRegionInfo({*xr, p.Y}, tr, level, two);
  const double left = (static_cast<double>(*xr) - p.X) / (static_cast<double>(*xr) - *xl);
  double share = 0;
  if (tl == "L") share += left;
  if (tr == "L") share += 1 - left;
  return tl == "L" || tr == "L" ? share : 1.0;
}

TCoolingCurveScan ScanCoolingCurve(const TDiagram& diagram, int x, int width, int height) {
  TCoolingCurveScan scan;
  scan.V.push_back({width, height});
  // Each query starts at the level the previous one reported.
  int level = DiagramUnits + 1;
  std::vector<int> levels{level};
  const TColumn column = ColumnAt(diagram, x);
  do {
    AnsiString text;
    bool twoPhase = false;
    const TCoolingCurveKind kind = RegionInfoIn(column, level, text, level, twoPhase);
    const int i = static_cast<int>(scan.Kinds.size());
    scan.Kinds.push_back(kind);
    scan.Texts.push_back(std::move(text));
    levels.push_back(level);
    scan.V.push_back({0, Clamp32(RoundDiv(static_cast<std::int64_t>(level) * height, DiagramUnits))});
    if (kind == cckHorizontal) {
      // The plateau is exactly flat.
      const int mid = Clamp32(FloorDiv(static_cast<std::int64_t>(scan.V[i].Y) + scan.V[i + 1].Y, 2));
      scan.V[i].Y = scan.V[i + 1].Y = mid;
    }
  } while (level > 0 && scan.Kinds.size() < MaxCoolingCurveSegments);

  if (diagram.GetPlateausByLeverRule()) {
    LeverRuleTimeAxis(diagram, x, levels, width, scan);
    return scan;
  }
  // Every segment takes the same width; the first may start a little left of the picture.
  const auto n = static_cast<std::int64_t>(scan.Kinds.size());
  const std::int64_t step = RoundDiv(width, n);
  for (std::int64_t k = 0; k <= n; ++k) scan.V[k].X = Clamp32(width - k * step);
  return scan;
}

// ---------------------------------------------------------------------------------------

TDiagrElem* TDiagram::ElementAbove(TPoint P, int& Level) const { return AboveIn(ColumnAt(*this, P.X), P.Y, Level); }

TDiagrElem* TDiagram::ElementAtLevel(TPoint P, int& Level) const { return AtLevelIn(ColumnAt(*this, P.X), P.Y, Level); }

AnsiString TDiagram::PhaseNameAbove(TPoint P) const { return PhaseNameAboveIn(ColumnAt(*this, P.X), P.Y); }

// Every path asks every phase element once at P.X, so asking them all first changes neither
// the answer nor which element's failure reaches the caller.
TCoolingCurveKind TDiagram::GetRegionInfo(TPoint P, AnsiString& Text, int& Level, bool& TwoPhase) const {
  return RegionInfoIn(ColumnAt(*this, P.X), P.Y, Text, Level, TwoPhase);
}

// The same choice as RegionInfoIn makes, without reading the element.
int TDiagram::RegionElementIndex(TPoint P) const {
  const TColumn column = ColumnAt(*this, P.X);
  int level;
  int y = P.Y;
  if (const TDiagrElem* e = AtLevelIn(column, y, level)) {
    const TDiagrLine* l = AsLine(e);
    const TDiagrPoint* p = AsPoint(e);
    if ((p && p->GetSolidus()) || (l && l->GetSolidus())) return IndexOf(e);
    y = level;
  }
  const TDiagrElem* e = AboveIn(column, y, level);
  return e ? IndexOf(e) : -1;
}

void TDiagram::GetPhaseComposition(TPoint P, AnsiString& Text) const {
  // A failing walk leaves "???" in Text, as it always has.
  Text = "???";
  TPhaseComposition c;
  GetPhaseComposition(P, c);
  Text = std::move(c.Text);
}

void TDiagram::GetPhaseComposition(TPoint P, TPhaseComposition& Result) const {
  Result = TPhaseComposition{};
  AnsiString& Text = Result.Text;
  Text = "???";
  AnsiString t0;
  int level;
  bool twoPhase = false;
  GetRegionInfo(P, t0, level, twoPhase);
  if (!twoPhase) {
    Text = "100% " + t0;
    return;
  }
  const std::int64_t x0 = P.X;
  // The walk cannot take a step beyond the 32-bit range.
  if (x0 == kIntMax || x0 == kIntMin) return;
  ClearUpperVectors();
  TLevelSearch search(*this, P.Y);

  const std::int64_t ra = x0 + 1;
  const std::optional<int> xr = search.FirstNotTwoPhase(ra, std::max<std::int64_t>(ra, DiagramUnits), true);
  if (!xr) return;
  AnsiString tr;
  bool two = true;
  GetRegionInfo({*xr, P.Y}, tr, level, two);

  const std::int64_t lb = x0 - 1;
  const std::optional<int> xl = search.FirstNotTwoPhase(std::min<std::int64_t>(lb, 0), lb, false);
  if (!xl) return;
  AnsiString tl;
  two = true;
  GetRegionInfo({*xl, P.Y}, tl, level, two);

  // The ends are held as single-precision floats.
  const float fr = static_cast<float>(*xr), fl = static_cast<float>(*xl);
  const float hundred = 100.0f;
  const double den = static_cast<double>(fr) - fl;
  int n;
  if (den == 0 || !RoundToInt((static_cast<double>(fr) - static_cast<double>(x0)) * hundred / den, n)) return;
  if (tl == tr) {
    tl += "1";
    tr += "2";
  }
  Text = std::to_string(n) + "% " + tl + " / " + std::to_string(100LL - n) + "% " + tr;
  Result.TieLine = TTieLine{{*xl, P.Y}, {*xr, P.Y}, std::move(tl), std::move(tr)};
}

void TDiagram::DrawCoolingCurve(TPicture* Picture, TPoint Q) {
  if (!Picture || ImageMissing()) return;
  const int w = Picture->Width(), h = Picture->Height();
  // The alloy is read on the diagram's picture (Image), the curve scaled to Picture's size.
  const TCoolingCurveScan scan = ScanCoolingCurve(*this, PixelToDiagram(Image, Q).X, w, h);

  TPicture& pic = *Picture;
  pic.Pen().Color = clWhite;
  pic.Pen().Mode = TPenMode::Copy;
  pic.Pen().Style = TPenStyle::Solid;
  pic.Brush().Color = clWhite;
  pic.Brush().Style = TBrushStyle::Solid;
  pic.FillRect({0, 0, w, h});
  pic.Pen().Width = LineThick;

  DrawCoolingCurveScan(*this, scan, pic, *CanvasHint);
}

void DrawCoolingCurveScan(const TDiagram& diagram, const TCoolingCurveScan& scan, TPicture& pic, TCanvasHint& hint) {
  const int fontHeight = pic.Scaled(hint.Font().Height());
  std::vector<TPoint> arc;
  for (std::size_t i = 0; i < scan.Kinds.size(); ++i) {
    const TCoolingCurveKind kind = scan.Kinds[i];
    const TPoint s = scan.V[i], e = scan.V[i + 1];
    switch (kind) {
      case cckStraight:
      case cckHorizontal:
        pic.Pen().Color = kind == cckStraight ? diagram.GetStraightColor() : diagram.GetHorizontalColor();
        pic.MoveTo(s.X, s.Y);
        pic.LineTo(e.X, e.Y);
        break;
      case cckConvex:
      case cckConcave: {
        pic.Pen().Color = kind == cckConvex ? diagram.GetConvexColor() : diagram.GetConcaveColor();
        const bool ok = CoolingArcPoints(s, e, kind == cckConvex, diagram.GetSegmentCount(), arc);
        pic.MoveTo(e.X, e.Y);
        for (const TPoint& a : arc) pic.LineTo(a.X, a.Y);
        if (!ok) {
          // A fault anywhere in the arc: the segment is drawn straight over what was drawn.
          pic.MoveTo(s.X, s.Y);
          pic.LineTo(e.X, e.Y);
        }
        break;
      }
      default:
        break;
    }
    int lx, ly;
    if (kind == cckHorizontal) {
      // From the left end of the plateau, just under it.
      lx = e.X;
      ly = Clamp32(FloorDiv(static_cast<std::int64_t>(s.Y) + e.Y, 2));
    } else {
      lx = Clamp32(FloorDiv(static_cast<std::int64_t>(s.X) + e.X + 1, 2));
      ly = Clamp32(FloorDiv(static_cast<std::int64_t>(s.Y) + e.Y + fontHeight, 2));
    }
    hint.Show(&pic, lx, ly, FromWin1251(scan.Texts[i]));
  }
}

}  // namespace eg
