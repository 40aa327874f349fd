/*
 * Produces the picture of an alloy's structure at a diagram point, either loaded from the file its
 * element names or drawn from the phases there. DescribeMicrostructure turns the region text and
 * the lever rule into a kind, phase names, shares and a seed; DrawMicrostructure needs only that
 * description. Shares become pixel areas: grains grow around scattered centres, then are shrunk
 * inside a matrix or handed out whole between two solids. The seed depends on the point's x alone,
 * so points above one another on the diagram share it. Field and legend use the same colours and
 * row height, which must stay in step.
 */
#include "session/Microstructure.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "session/AlloyPicture.h"
#include "text/Win1251.h"

namespace eg {

namespace {

namespace mc = microstructure_colors;

// A small generator of our own: std's distributions differ between libraries, so the same
// seed would draw other grains elsewhere.
class TGrainRandom {
 public:
  explicit TGrainRandom(std::uint32_t seed) : State(seed * 0x9e3779b97f4a7c15ull + 0x2545f4914f6cdd1dull) {}
  // A SplitMix64 step: the state moves on by a fixed odd constant, wrapping at 64 bits, and a
  // mixed copy yields its upper 32 bits.
  std::uint32_t Next() {
    State += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // 0 <= result < 1.
  double Unit() { return Next() / 4294967296.0; }

 private:
  std::uint64_t State;
};

struct TRegion {
  AnsiString Text;
  bool TwoPhase = false;
};

TRegion RegionAt(const TDiagram& d, TPoint p) {
  TRegion r;
  int level;
  d.GetRegionInfo(p, r.Text, level, r.TwoPhase);
  return r;
}

// An arrow in the region text marks a plateau; DescribeMicrostructure then looks lower.
bool IsPlateau(const AnsiString& text) { return text.find("->") != AnsiString::npos; }

// The lever rule at p: the tie line and the left end's share.
struct TLever {
  TTieLine Tie;
  double LeftShare = 0;
};

std::optional<TLever> LeverAt(const TDiagram& d, TPoint p) {
  TPhaseComposition c;
  d.GetPhaseComposition(p, c);
  // A tie line without length is refused too, which keeps the division below from dividing by
  // zero.
  if (!c.TieLine || c.TieLine->Right.X <= c.TieLine->Left.X) return std::nullopt;
  TLever lever{*c.TieLine, 0};
  // The left share is the distance to the right end over the whole length: ends at 20 and 60 with
  // p at 30 give 30 / 40 = 0.75.
  lever.LeftShare =
      (static_cast<double>(lever.Tie.Right.X) - p.X) / (static_cast<double>(lever.Tie.Right.X) - lever.Tie.Left.X);
  lever.LeftShare = std::clamp(lever.LeftShare, 0.0, 1.0);
  return lever;
}

// Fills m as a eutectic when the region's element at p is a eutectic line (see the header).
bool AsEutectic(const TDiagram& d, TPoint p, const TLever& here, TMicrostructure& m) {
  // Every return of false comes before m is written, so the caller can go on and describe two
  // plain solids in the same m.
  const TDiagrElem* e = d.GetElement(d.RegionElementIndex(p));
  const TDiagrLine* line = dynamic_cast<const TDiagrLine*>(e);
  const TDiagrPoint* point = dynamic_cast<const TDiagrPoint*>(e);
  // A null element makes both casts null and ends here, so e can be used freely below.
  if (!((line && line->GetSolidus()) || (point && point->GetSolidus()))) return false;
  // The line's height at this alloy's x; y grows downwards, so level - 1 is above the line and
  // level + 1 below it.
  const int level = e->YAtX(p.X);
  if (level < 0 || level > DiagramUnits) return false;
  // Just above: where the plateau's upper end lies, as the cooling curve scans it.
  const TPoint above{p.X, point ? level - point->HeightInUnits() : level - 1};
  const TRegion top = RegionAt(d, above);
  // The composition of the liquid that freezes at the line. It stays the alloy's own x when only
  // liquid lies above, and then there are no primary crystals.
  int liquidX = p.X;
  QString primary;
  double primaryShare = 0;
  bool primaryOnRight = false;
  if (top.TwoPhase) {
    const std::optional<TLever> lever = LeverAt(d, above);
    if (!lever) return false;
    // The end that is not liquid has crystallised first. With L at 40, the solid at 80 and p at
    // 50, the left share is 0.75, so the primary crystals on the right take 0.25.
    if (lever->Tie.LeftPhase == "L" && lever->Tie.RightPhase != "L") {
      liquidX = lever->Tie.Left.X;
      primary = FromWin1251(lever->Tie.RightPhase);
      primaryShare = 1 - lever->LeftShare;
      primaryOnRight = true;
    } else if (lever->Tie.RightPhase == "L" && lever->Tie.LeftPhase != "L") {
      liquidX = lever->Tie.Right.X;
      primary = FromWin1251(lever->Tie.LeftPhase);
      primaryShare = lever->LeftShare;
    } else {
      return false;
    }
  } else if (top.Text != "L") {
    return false;
  }
  // The two solids just below the line; where they cannot be told, those at p.
  std::optional<TLever> below = LeverAt(d, {p.X, level + 1});
  if (!below || below->Tie.LeftPhase == "L" || below->Tie.RightPhase == "L") below = here;
  const int xl = below->Tie.Left.X, xr = below->Tie.Right.X;
  // In a eutectic the liquid splits into two solids on either side of it. A liquid outside them,
  // as in a peritectic, is no eutectic.
  if (!(xl < liquidX && liquidX < xr)) return false;
  m.Kind = mkEutectic;
  m.First = primary;
  m.FirstShare = primaryShare;
  m.FirstOnRight = primaryOnRight;
  // The mixture goes by the whole region's text, so m.Region must be set before the call.
  m.Second = m.Region;
  m.LamellaLeft = FromWin1251(below->Tie.LeftPhase);
  m.LamellaRight = FromWin1251(below->Tie.RightPhase);
  // The lever rule once more, with the liquid in place of the alloy: solids at 10 and 90 and
  // liquid at 40 give 50 / 80 = 0.625.
  m.LamellaLeftShare = (static_cast<double>(xr) - liquidX) / (static_cast<double>(xr) - xl);
  return true;
}

// FNV-1a over the four bytes of x, lowest first; taking them by shifts makes the result
// independent of the machine's byte order.
std::uint32_t AlloySeed(int x) {
  std::uint32_t h = 2166136261u;
  for (int i = 0; i < 4; ++i) h = (h ^ ((static_cast<std::uint32_t>(x) >> (8 * i)) & 0xffu)) * 16777619u;
  return h;
}

// Halves round to even in the default rounding mode, so a share and its remainder still add up:
// 0.125 gives 12 and 0.875 gives 88, not 13 and 88.
int Percent(double share) { return static_cast<int>(std::nearbyint(std::clamp(share, 0.0, 1.0) * 100)); }

// Equal swatches mean a plain box; a differing second one is drawn over the first as stripes.
struct TLegendRow {
  QRgb Swatch;
  QRgb Swatch2;
  QString Text;
};

// DrawMicrostructure prints these rows and MicrostructureField counts them to reserve their
// height. A new kind needs its rows here as well as its case in DrawField.
std::vector<TLegendRow> Legend(const TMicrostructure& m) {
  // A solid beside liquid or eutectic keeps the colour of its side of the tie line, as DrawField
  // also chooses it.
  const QRgb first = m.FirstOnRight ? mc::RightPhase : mc::LeftPhase;
  const QString pct = QStringLiteral(" %");
  switch (m.Kind) {
    case mkLiquid:
      return {{mc::Liquid, mc::LiquidHatch, QCoreApplication::translate("eg::Microstructure", "L: жидкость, 100 %")}};
    case mkSinglePhase:
      return {{mc::LeftPhase, mc::LeftPhase,
               QCoreApplication::translate("eg::Microstructure", "%1: зёрна, 100 %").arg(m.First)}};
    case mkLiquidSolid:
      return {{first, first,
               QCoreApplication::translate("eg::Microstructure", "%1: кристаллы, %2")
                       .arg(m.First)
                       .arg(Percent(m.FirstShare)) +
                   pct},
              {mc::Liquid, mc::LiquidHatch,
               QCoreApplication::translate("eg::Microstructure", "%1: жидкость, %2")
                       .arg(m.Second)
                       .arg(Percent(1 - m.FirstShare)) +
                   pct}};
    case mkEutectic: {
      std::vector<TLegendRow> rows;
      // Without primary crystals the first share is 0, so the eutectic's row alone reads 100 %.
      if (!m.First.isEmpty())
        rows.push_back({first, first,
                        QCoreApplication::translate("eg::Microstructure", "%1: первичные кристаллы, %2")
                                .arg(m.First)
                                .arg(Percent(m.FirstShare)) +
                            pct});
      rows.push_back({mc::LeftLamella, mc::RightLamella,
                      QCoreApplication::translate("eg::Microstructure", "эвтектика %1: %2")
                              .arg(m.Second)
                              .arg(Percent(1 - m.FirstShare)) +
                          pct});
      return rows;
    }
    case mkTwoSolids:
      return {{mc::LeftPhase, mc::LeftPhase, QStringLiteral("%1: %2").arg(m.First).arg(Percent(m.FirstShare)) + pct},
              {mc::RightPhase, mc::RightPhase,
               QStringLiteral("%1: %2").arg(m.Second).arg(Percent(1 - m.FirstShare)) + pct}};
  }
  return {};
}

QFont LegendFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  return font;
}

int LegendRowHeight() { return QFontMetrics(LegendFont()).height() + 4; }

// The nearest and the second nearest grain centre of every pixel of the field.
struct TGrains {
  int W = 0, H = 0;
  std::vector<QPointF> Sites;
  std::vector<int> Owner;
  // Nearest distance over the second nearest: 0 at a centre, 1 on a boundary.
  std::vector<double> Ratio;
};

// Gives each pixel to its nearest centre and records how close it is to a boundary. Every pixel is
// compared with every centre, so the time grows with pixels times grains.
TGrains GrowGrains(int w, int h, std::uint32_t seed) {
  TGrains g;
  g.W = w;
  g.H = h;
  TGrainRandom random(seed);
  // Centres jittered on a grid, so that grains come out of one size.
  const double cell = std::max(12.0, std::sqrt(static_cast<double>(w) * h / 70.0));
  // The cell size aims at about 70 grains: 400 by 280 pixels give cells of 40, thus 10 columns and
  // 7 rows. Small fields get fewer, as a cell is never under 12 pixels.
  const int cols = std::max(1, static_cast<int>(std::lround(w / cell)));
  const int rows = std::max(1, static_cast<int>(std::lround(h / cell)));
  // The jitter keeps a centre between 0.1 and 0.9 of its cell, so no two centres coincide.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      g.Sites.emplace_back((c + 0.1 + 0.8 * random.Unit()) * w / cols, (r + 0.1 + 0.8 * random.Unit()) * h / rows);
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  g.Owner.resize(n);
  g.Ratio.resize(n);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double d1 = 1e300, d2 = 1e300;
      int owner = 0;
      for (std::size_t i = 0; i < g.Sites.size(); ++i) {
        // Measured from the middle of the pixel, hence the added half.
        const double dx = x + 0.5 - g.Sites[i].x(), dy = y + 0.5 - g.Sites[i].y();
        const double d = dx * dx + dy * dy;
        // The former nearest becomes the second nearest; dropping it would lose the distance to
        // the neighbouring grain.
        if (d < d1) {
          d2 = d1;
          d1 = d;
          owner = static_cast<int>(i);
        } else if (d < d2) {
          d2 = d;
        }
      }
      const std::size_t k = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
      g.Owner[k] = owner;
      // The distances are squares, so the root is taken of their quotient. With a single centre
      // there is no second distance, and the field's longer side serves as the measure.
      g.Ratio[k] = g.Sites.size() > 1 ? std::sqrt(d1 / d2) : std::sqrt(d1) / std::max(w, h);
    }
  }
  return g;
}

// The ratio below which exactly share of the pixels lie: the grains shrunk to that share.
double ShareThreshold(const TGrains& g, double share) {
  // The results -1 and 2 lie outside every ratio, which stays at or below the root of 2 even for a
  // single grain, so a "less than" test takes no pixel or all of them.
  if (share <= 0) return -1;
  if (share >= 1) return 2;
  // A copy, because nth_element reorders its input and Ratio is indexed by pixel.
  std::vector<double> sorted = g.Ratio;
  const auto k = static_cast<std::size_t>(std::nearbyint(share * static_cast<double>(sorted.size())));
  if (k == 0) return -1;
  if (k >= sorted.size()) return 2;
  // Puts the k-th smallest ratio at k without a full sort: of 1000 pixels with distinct ratios, a
  // share of 0.3 leaves 300 below the threshold.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(k), sorted.end());
  return sorted[k];
}

// Whole grains for the first phase, in a seeded order, as long as they bring the area
// nearer to its share.
std::vector<bool> PickGrains(const TGrains& g, double share, std::uint32_t seed) {
  // Grain sizes in pixels, since grains differ in area and counting them would miss the share.
  std::vector<std::size_t> area(g.Sites.size(), 0);
  for (int o : g.Owner) ++area[static_cast<std::size_t>(o)];
  std::vector<std::size_t> order(g.Sites.size());
  std::iota(order.begin(), order.end(), 0);
  // The altered seed starts another sequence than the one that placed the centres.
  TGrainRandom random(seed ^ 0x5bd1e995u);
  for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random.Next() % i]);
  const double target = share * static_cast<double>(g.Owner.size());
  std::vector<bool> first(g.Sites.size(), false);
  double sum = 0;
  for (std::size_t i : order) {
    // With a target of 500 and 450 reached, a grain of 120 is passed over (70 off instead of 50)
    // and a later one of 80 is taken (30 off). The loop goes on after a refusal because a smaller
    // grain may still fit.
    if (std::abs(sum + static_cast<double>(area[i]) - target) < std::abs(sum - target)) {
      first[i] = true;
      sum += static_cast<double>(area[i]);
    }
  }
  return first;
}

// Boundaries: between grains of a solid phase, and around a grain on the matrix's side.
std::vector<bool> Boundaries(const TGrains& g, const std::vector<std::uint8_t>& area) {
  const int w = g.W, h = g.H;
  const auto at = [w](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
  };
  std::vector<bool> boundary(area.size(), false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t k = at(x, y);
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const std::size_t n = at(nx, ny);
        // The outline takes the matrix pixel, so the grain keeps its full area.
        if (area[k] == 0 && area[n] != 0) boundary[k] = true;
        // Only the right and lower neighbours count here; looking all four ways would mark both
        // sides and double the line. Grains of different phases have different owners, so the edge
        // between phases is covered too.
        if (area[k] != 0 && area[n] != 0 && g.Owner[n] != g.Owner[k] && (dx > 0 || dy > 0)) boundary[k] = true;
      }
    }
  return boundary;
}

// The grains shrunk to the share that shows once the outlines are drawn: the outlines take
// pixels of the matrix, so the grains are sized again for what is left visible.
std::vector<std::uint8_t> ShrunkGrains(const TGrains& g, double share, std::vector<bool>& boundary) {
  std::vector<std::uint8_t> area(g.Owner.size(), 0);
  double target = share;
  // Each pass rebuilds area and boundary together before target moves, so the pair handed back
  // belongs together whichever way the loop ends.
  for (int pass = 0; pass < 4; ++pass) {
    const double threshold = ShareThreshold(g, std::clamp(target, 0.0, 1.0));
    for (std::size_t k = 0; k < area.size(); ++k) area[k] = g.Ratio[k] < threshold ? 1 : 0;
    boundary = Boundaries(g, area);
    double grains = 0, visible = 0;
    for (std::size_t k = 0; k < area.size(); ++k) {
      if (boundary[k]) continue;
      visible += 1;
      grains += area[k];
    }
    // No visible pixel would mean a division by zero, and shares of 0 and 1 need no correction.
    if (visible == 0 || share <= 0 || share >= 1) break;
    // If half the pixels are grains and outlines take a tenth, the grains show as 0.5 / 0.9 =
    // 0.556; the next pass then aims at 0.444.
    const double error = share - grains / visible;
    if (std::abs(error) < 0.002) break;
    target += error;
  }
  return area;
}

// Fills the field pixel by pixel. The image must have 32-bit pixels, since its lines are written
// as QRgb, and the field must lie within it.
void DrawField(const TMicrostructure& m, QImage& image, const QRect& field) {
  const int w = field.width(), h = field.height();
  // The legend may have used up the whole height.
  if (w <= 0 || h <= 0) return;
  const double hatch = std::max(6.0, std::min(w, h) / 30.0);
  const auto liquid = [hatch](int x, int y) {
    // Diagonal stripes: x + y is constant along each, and the dark part is the first 0.15 of every
    // period.
    const double t = (x + y) / hatch;
    return t - std::floor(t) < 0.15 ? mc::LiquidHatch : mc::Liquid;
  };
  if (m.Kind == mkLiquid) {
    // No grains to grow.
    for (int y = 0; y < h; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(field.top() + y)) + field.left();
      for (int x = 0; x < w; ++x) line[x] = liquid(x, y);
    }
    return;
  }
  const TGrains g = GrowGrains(w, h, m.Seed);
  const QRgb first = m.FirstOnRight ? mc::RightPhase : mc::LeftPhase;
  // What each pixel is: 0 the matrix (liquid or eutectic), 1 the first phase, 2 the second.
  std::vector<std::uint8_t> area(g.Owner.size(), 0);
  std::vector<bool> boundary;
  switch (m.Kind) {
    case mkLiquid:
      break;
    case mkSinglePhase:
      std::fill(area.begin(), area.end(), 1);
      break;
    case mkLiquidSolid:
    case mkEutectic:
      area = ShrunkGrains(g, m.FirstShare, boundary);
      break;
    case mkTwoSolids: {
      const std::vector<bool> picked = PickGrains(g, m.FirstShare, m.Seed);
      // Whole grains change phase here, so the shares are met only as closely as the grain sizes
      // allow.
      for (std::size_t k = 0; k < area.size(); ++k) area[k] = picked[static_cast<std::size_t>(g.Owner[k])] ? 1 : 2;
      break;
    }
  }
  // ShrunkGrains has already made the outlines it sized the grains for; the other kinds get theirs
  // here.
  if (boundary.empty()) boundary = Boundaries(g, area);
  // Each eutectic colony has lamellae of its own direction.
  std::vector<double> angle(g.Sites.size());
  TGrainRandom random(m.Seed ^ 0x27d4eb2fu);
  // Half a turn covers every direction a stripe can have.
  for (double& a : angle) a = random.Unit() * 3.14159265358979;
  const double period = std::max(5.0, std::min(w, h) / 40.0);

  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(field.top() + y)) + field.left();
    for (int x = 0; x < w; ++x) {
      const std::size_t k = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
      QRgb c;
      // Tested first, so outlines lie over whatever area the pixel belongs to.
      if (boundary[k]) {
        c = mc::Boundary;
      } else if (area[k] == 1) {
        c = first;
      } else if (area[k] == 2) {
        c = mc::RightPhase;
      } else if (m.Kind == mkEutectic) {
        const double a = angle[static_cast<std::size_t>(g.Owner[k])];
        // The position across the lamellae, counted in periods. The fraction below the left share
        // takes the left colour: a share of 0.625 and a period of 8 give stripes 5 and 3 pixels
        // wide.
        const double t = (x * std::cos(a) + y * std::sin(a)) / period;
        c = t - std::floor(t) < m.LamellaLeftShare ? mc::LeftLamella : mc::RightLamella;
      } else {
        c = liquid(x, y);
      }
      line[x] = c;
    }
  }
}

}  // namespace

std::optional<TMicrostructure> DescribeMicrostructure(const TDiagram& diagram, TPoint p) {
  TRegion region = RegionAt(diagram, p);
  // On a plateau's own level the structure is the one it leaves below.
  for (int i = 0; i < 3 && IsPlateau(region.Text) && p.Y < std::numeric_limits<int>::max(); ++i) {
    // Downwards by at most three units, with the loop's test keeping y from overflowing. The
    // lowered p is used from here on; its x, and so the seed, stays the same.
    ++p.Y;
    region = RegionAt(diagram, p);
  }
  TMicrostructure m;
  m.Region = FromWin1251(region.Text);
  m.Seed = AlloySeed(p.X);
  if (!region.TwoPhase) {
    m.Kind = region.Text == "L" ? mkLiquid : mkSinglePhase;
    m.First = m.Region;
    return m;
  }
  const std::optional<TLever> lever = LeverAt(diagram, p);
  // A two-phase region without a usable tie line has no shares to draw, so there is no
  // description.
  if (!lever) return std::nullopt;
  const QString left = FromWin1251(lever->Tie.LeftPhase), right = FromWin1251(lever->Tie.RightPhase);
  if (left == QLatin1String("L") || right == QLatin1String("L")) {
    m.Kind = mkLiquidSolid;
    m.FirstOnRight = left == QLatin1String("L");
    m.First = m.FirstOnRight ? right : left;
    // The lever gives the left end's share, so a solid on the right gets the remainder.
    m.FirstShare = m.FirstOnRight ? 1 - lever->LeftShare : lever->LeftShare;
    m.Second = QStringLiteral("L");
    return m;
  }
  // Tried before the plain mixture, because a eutectic also consists of two solids and would
  // otherwise be drawn as separate grains.
  if (AsEutectic(diagram, p, *lever, m)) return m;
  m.Kind = mkTwoSolids;
  m.First = left;
  m.FirstShare = lever->LeftShare;
  m.Second = right;
  return m;
}

QRect MicrostructureField(const TMicrostructure& m, QSize size) {
  // The 6 pixels are 4 above the first row and 2 below the last, matching the offset in
  // DrawMicrostructure. Two rows of 18 pixels take 42, leaving 258 of a height of 300.
  const int legend = static_cast<int>(Legend(m).size()) * LegendRowHeight() + 6;
  return QRect(0, 0, size.width(), std::max(0, size.height() - legend));
}

QImage DrawMicrostructure(const TMicrostructure& m, QSize size) {
  // At least one pixel each way, as a painter cannot open on a null image; RGB32 is the layout
  // DrawField writes.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(mc::Background);
  const QRect field = MicrostructureField(m, image.size());
  DrawField(m, image, field);

  QPainter painter(&image);
  painter.setFont(LegendFont());
  const int rowHeight = LegendRowHeight();
  const int swatch = rowHeight - 6;
  // QRect's bottom is its last line, hence the 1; an empty field has bottom -1, and the legend
  // then starts at 4.
  int top = field.bottom() + 1 + 4;
  for (const TLegendRow& row : Legend(m)) {
    const QRect box(4, top + 2, swatch, swatch);
    painter.fillRect(box, QColor::fromRgb(row.Swatch));
    if (row.Swatch2 != row.Swatch)
      for (int x = box.left() + 1; x <= box.right(); x += 3)
        painter.fillRect(x, box.top(), 1, box.height(), QColor::fromRgb(row.Swatch2));
    painter.setPen(QColor::fromRgb(mc::Boundary));
    // A one-pixel pen draws the right and lower edges just outside the rectangle, so it is made
    // smaller to stay on the swatch.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(box.right() + 6, top, image.width() - box.right() - 8, rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, row.Text);
    top += rowHeight;
  }
  return image;
}

QImage MicrostructureImage(const TDiagram& diagram, TPoint p, QSize size) {
  const TDiagrElem* e = diagram.GetElement(diagram.RegionElementIndex(p));
  AnsiString alloyFile;
  if (const TDiagrPoint* point = dynamic_cast<const TDiagrPoint*>(e)) alloyFile = point->GetAlloyFile();
  if (const TDiagrLine* line = dynamic_cast<const TDiagrLine*>(e)) alloyFile = line->GetAlloyFile();
  const QString name = FromWin1251(alloyFile).trimmed();
  // A named picture takes precedence over drawing; if it cannot be loaded the result is a null
  // image, not a drawn structure.
  if (!name.isEmpty()) {
    const QImage picture = LoadAlloyPicture(diagram.GetFileName(), name);
    if (picture.isNull() || size.isEmpty()) return {};
    // Pictures are never enlarged. A larger one keeps its proportions: 800 by 600 in a space of
    // 400 by 400 becomes 400 by 300.
    if (picture.width() <= size.width() && picture.height() <= size.height()) return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  const std::optional<TMicrostructure> m = DescribeMicrostructure(diagram, p);
  if (!m || size.isEmpty()) return {};
  return DrawMicrostructure(*m, size);
}

}  // namespace eg
