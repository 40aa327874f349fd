// The shipped phase composition against the literal walk along the level, on random
// diagrams: the same text, or the same exception, every time.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AnalysisFixture.h"
#include "bench/LiteralComposition.h"
#include "bench/SampleDiagrams.h"
#include "canvas/Picture.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"

namespace eg::test {
namespace {

// The result of a composition: its text, or the message of what it threw.
std::string Outcome(const std::function<AnsiString()>& f) {
  try {
    return "text: " + f();
  } catch (const std::exception& e) {
    return std::string("exception: ") + e.what();
  }
}

class RandomDiagram {
 public:
  explicit RandomDiagram(unsigned seed) : rng_(seed) {}

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::unique_ptr<TDiagram> Make() {
    auto d = std::make_unique<TDiagram>("Random");
    static const char* const kNames[] = {"A", "B", "A+B", "L+A", "L+B"};
    const int count = Uniform(1, 7);
    for (int k = 0; k < count; ++k) {
      const char* matter = kNames[Uniform(0, 4)];
      const bool two = Chance(0.8), solidus = Chance(0.2);
      const auto kind = static_cast<TCoolingCurveKind>(Uniform(0, 2));
      const int what = Uniform(0, 9);
      if (what < 6) {
        // Vertices sorted by X; now and then two share an abscissa (a vertical segment, or
        // a curve that cannot be evaluated) or all share a level.
        const int n = Uniform(2, what < 3 ? 3 : 7);
        const bool flat = Chance(0.2);
        const int base = Uniform(5000, 95000);
        std::vector<TPoint> v;
        int x = Uniform(-2000, 50000);
        for (int i = 0; i < n; ++i) {
          v.push_back({x, flat ? base : std::clamp(base + Uniform(-25000, 25000), -1000, 101000)});
          x += Chance(0.08) ? 0 : Uniform(1, 80000 / n + 1);
        }
        const AnsiString name = "line" + std::to_string(k);
        TDiagrLine* l = d->AddLine(name, v.front(), v.back(), kind, matter, two, solidus, "");
        for (int i = 1; i + 1 < n; ++i) l->AddBend(v[i]);
      } else if (what < 9) {
        d->AddPoint("point" + std::to_string(k), {Uniform(0, 100000), Uniform(0, 100000)}, kind, matter, two, solidus,
                    "");
      } else {
        d->AddMarkLine("mark" + std::to_string(k), {Uniform(0, 100000), Uniform(0, 100000)},
                       {Uniform(0, 100000), Uniform(0, 100000)});
      }
    }
    return d;
  }

  // Probe points: anywhere, on the level of some element, or a little below it.
  TPoint Probe(const TDiagram& d) {
    TPoint p{Uniform(-5, 100005), Uniform(0, 100000)};
    if (!Chance(0.2) && d.GetElementCount() > 0) {
      const TDiagrElem* e = d.GetElement(Uniform(0, d.GetElementCount() - 1));
      try {
        const int y = e->YAtX(p.X);
        if (y >= 0) p.Y = Chance(0.5) ? y : y + Uniform(1, 5000);
      } catch (const std::exception&) {
      }
    }
    return p;
  }

 private:
  std::mt19937 rng_;
};

TEST_F(AnalysisTest, CompositionEqualsTheLiteralWalkOnRandomDiagrams) {
  int twoPhaseProbes = 0, compared = 0, failures = 0, open = 0, tieLines = 0;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    RandomDiagram gen(seed);
    auto d = gen.Make();
    // Half of them drawn, so that vertical segments have their tolerance.
    TPicture picture(gen.Chance(0.5) ? 377 : 50, 417);
    if (gen.Chance(0.5)) d->Draw(&picture);
    for (int k = 0; k < 8; ++k) {
      const TPoint p = gen.Probe(*d);
      std::optional<std::pair<int, int>> ends;
      const std::string expected = Outcome([&] { return reference::LiteralPhaseComposition(*d, p, &ends); });
      const std::string actual = Outcome([&] {
        AnsiString text;
        d->GetPhaseComposition(p, text);
        return text;
      });
      ASSERT_EQ(actual, expected) << "seed " << seed << " probe (" << p.X << ", " << p.Y << ")";
      // The tie line's ends are where the literal walk stopped, and only with a two-phase text.
      TPhaseComposition result;
      const std::string withEnds = Outcome([&] {
        d->GetPhaseComposition(p, result);
        return result.Text;
      });
      ASSERT_EQ(withEnds, expected) << "seed " << seed << " probe (" << p.X << ", " << p.Y << ")";
      ASSERT_EQ(result.TieLine.has_value(), ends.has_value()) << "seed " << seed;
      if (ends) {
        EXPECT_EQ(result.TieLine->Left, (TPoint{ends->first, p.Y})) << "seed " << seed;
        EXPECT_EQ(result.TieLine->Right, (TPoint{ends->second, p.Y})) << "seed " << seed;
        ++tieLines;
      }
      ++compared;
      if (expected.find("exception") != std::string::npos)
        ++failures;
      else if (expected.find("100% ") == std::string::npos)
        ++twoPhaseProbes;
      if (expected.find("???") != std::string::npos) ++open;
    }
  }
  // The diagrams must exercise the walk, not only single-phase points.
  EXPECT_GT(twoPhaseProbes, compared / 10);
  EXPECT_GT(failures, 0);
  EXPECT_GT(open, 0);
  EXPECT_GT(tieLines, compared / 10);
  std::printf("%d probes: %d two-phase, %d failing, %d open\n", compared, twoPhaseProbes, failures, open);
}

TEST_F(AnalysisTest, CompositionEqualsTheLiteralWalkOnTheSamples) {
  auto typical = samples::MakeTypicalDiagram();
  auto stress = samples::MakeStressDiagram();
  TPicture picture(377, 417);
  std::mt19937 rng(7);
  for (TDiagram* d : {typical.get(), stress.get()}) {
    d->Draw(&picture);
    for (int k = 0; k < (d == stress.get() ? 3 : 12); ++k) {
      // Rows of the picture, as the teaching page probes them.
      const TPoint p = PixelToDiagram(picture, {static_cast<int>(rng() % 377), static_cast<int>(rng() % 417)});
      AnsiString text;
      d->GetPhaseComposition(p, text);
      EXPECT_EQ(text, reference::LiteralPhaseComposition(*d, p)) << d->GetName() << " (" << p.X << ", " << p.Y << ")";
    }
  }
}

// ---- vertices and values anywhere in the 32-bit range

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Elements of a diagram as a file may hold them: vertices sorted by X as the line keeps them.
struct FarLine {
  std::vector<TPoint> v;
  bool two = true;
  bool solidus = false;
  const char* matter = "L+A";
};

struct FarCase {
  const char* name;
  std::vector<FarLine> lines;
  std::vector<TPoint> points;  // two-phase points "A+B"
  bool drawn;                  // drawn: vertical segments have their tolerance
  std::vector<TPoint> probes;
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<TDiagram> MakeFarDiagram(const FarCase& c) {
  auto d = std::make_unique<TDiagram>("Far");
  int k = 0;
  for (const FarLine& l : c.lines) {
    TDiagrLine* line =
        d->AddLine("line" + std::to_string(++k), l.v.front(), l.v.back(), cckConvex, l.matter, l.two, l.solidus, "");
    for (std::size_t i = 1; i + 1 < l.v.size(); ++i) line->AddBend(l.v[i]);
  }
  for (const TPoint& p : c.points) d->AddPoint("point" + std::to_string(++k), p, cckStraight, "A+B", true, false, "");
  return d;
}

// A two-phase band above the level of the probes (50000) from 10000 to 90000; the far lines
// cross the level inside it, so that the walks end on them, far from the probes.
const FarLine kBand{{{10000, 30000}, {90000, 30000}}, true, false, "L+A"};
const std::vector<TPoint> kProbes{{50000, 50000}, {15000, 50000}, {85000, 50000}, {30000, 48000}, {70000, 52000}};

std::vector<TPoint> With(std::vector<TPoint> a, std::initializer_list<TPoint> b) {
  a.insert(a.end(), b);
  return a;
}

const FarCase kFarCases[] = {
    // The reported file: a seven-vertex line one of whose vertices lies far right.
    {"far_right_vertex",
     {kBand,
      {{{2000, 40000},
        {20000, 44000},
        {40000, 48000},
        {55000, 51000},
        {70000, 55000},
        {95000, 60000},
        {3000001, 45000}},
       false,
       false,
       "B"}},
     {},
     false,
     kProbes},
    {"far_left_vertex",
     {kBand,
      {{{-3500000, 55000},
        {5000, 60000},
        {20000, 57000},
        {40000, 53000},
        {60000, 49000},
        {80000, 45000},
        {98000, 42000}},
       false,
       false,
       "A"}},
     {},
     false,
     kProbes},
    {"far_vertices_both_sides",
     {kBand,
      {{{-40000000, 50000}, {10000, 42000}, {50000, 58000}, {90000, 42000}, {40000000, 50000}}, false, false, "B"},
      {{{-2000000000, 49000}, {30000, 49500}, {2000000000, 49000}}, true, false, "L+B"}},
     {},
     true,
     kProbes},
    // Terms near the 32-bit limits: the line from the top of the range to its bottom.
    {"extreme_ordinates",
     {kBand,
      {{{-2000000000, kMax}, {50000, 50000}, {2000000000, kMin}}, false, false, "B"},
      {{{kMin, kMin}, {40000, 47000}, {kMax, kMax}}, true, false, "L+B"}},
     {},
     false,
     kProbes},
    {"extreme_abscissas",
     {kBand, {{{kMin, 60000}, {kMax, 40000}}, false, false, "B"}, {{{kMin, 49000}, {kMax, 49000}}, true, true, "A+B"}},
     {},
     true,
     kProbes},
    // Products beyond the float range inside the diagram: the line fails there, and the
    // composition throws where the walk reaches it; and one whose products overflow only on
    // the far side of its far vertices.
    {"products_beyond_the_float_range",
     {kBand,
      {{{kMin, 50000},
        {-1000000000, 50000},
        {-1000, 40000},
        {60000, 50000},
        {1000000000, 50000},
        {kMax - 1, 0},
        {kMax, 50000}},
       true,
       false,
       "L+B"}},
     {},
     false,
     kProbes},
    {"shared_abscissas",
     {kBand, {{{kMin, 0}, {kMin, 100000}, {kMax, 100000}, {kMax, 0}}, true, false, "L+B"}},
     {},
     true,
     kProbes},
    // Vertical lines, with their tolerance when drawn, at the ends of the range and in the
    // diagram across the level.
    {"vertical_parts",
     {kBand,
      {{{kMin, 0}, {kMin, 100000}}, false, false, "B"},
      {{{kMax, 0}, {kMax, 100000}}, false, false, "B"},
      {{{60000, 40000}, {60000, 60000}}, false, false, "C"},
      {{{30000, 45000}, {30000, 55000}}, false, true, "D"}},
     {},
     true,
     With(kProbes, {{59000, 50000}, {61000, 50000}, {kMax - 1, 50000}})},
    {"points_at_the_ends_of_the_range",
     {kBand},
     {{kMin, 50000}, {kMax, 50000}, {kMax - 3, 49000}, {50000, 47000}, {20000, 49000}},
     false,
     With(kProbes, {{kMax - 5, 50000}, {kMin + 5, 50000}})},
    // Levels below the diagram, where absent elements answer at the level, and the ends of
    // the range.
    {"levels_below_zero",
     {kBand, {{{0, -1}, {100000, -1}}, true, true, "L+B"}, {{{20000, -100}, {3000001, -50}}, false, false, "B"}},
     {{40000, -1}},
     false,
     {{40000, -1}, {40100, -1}, {50000, -1}, {50000, -2}, {30000, -60}, {1, -1}, {50000, kMin}, {50000, kMax}}},
};

class FarVertexTest : public AnalysisTest, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarVertexTest, CompositionEqualsTheLiteralWalk) {
  const FarCase& c = GetParam();
  auto d = MakeFarDiagram(c);
  TPicture picture(377, 417);
  if (c.drawn) d->Draw(&picture);
  for (const TPoint& p : c.probes) {
    const std::string expected = Outcome([&] { return reference::LiteralPhaseComposition(*d, p); });
    const std::string actual = Outcome([&] {
      AnsiString text;
      d->GetPhaseComposition(p, text);
      return text;
    });
    EXPECT_EQ(actual, expected) << "probe (" << p.X << ", " << p.Y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Analysis, FarVertexTest, ::testing::ValuesIn(kFarCases),
                         [](const ::testing::TestParamInfo<FarCase>& info) { return std::string(info.param.name); });

// Random diagrams whose lines now and then reach far outside the diagram or to the ends of
// the 32-bit range.
TEST_F(AnalysisTest, CompositionEqualsTheLiteralWalkWithFarVertices) {
  int compared = 0, differentFromSingle = 0, tieLines = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    RandomDiagram gen(seed * 7919);
    auto d = gen.Make();
    // One more line with a far vertex and a two-phase band around the probe levels.
    const int far = gen.Chance(0.3) ? (gen.Chance(0.5) ? kMax : kMin)
                                    : (gen.Chance(0.5) ? 1 : -1) * gen.Uniform(3000000, 2000000000);
    std::vector<TPoint> v;
    const int n = gen.Uniform(2, 7);
    for (int i = 0; i + 1 < n; ++i) v.push_back({gen.Uniform(0, 100000), gen.Uniform(20000, 80000)});
    v.push_back({far, gen.Chance(0.2) ? kMax : gen.Uniform(20000, 80000)});
    std::sort(v.begin(), v.end(), [](TPoint a, TPoint b) { return a.X < b.X; });
    TDiagrLine* l = d->AddLine("far", v.front(), v.back(), cckConvex, "L+B", gen.Chance(0.7), gen.Chance(0.1), "");
    for (int i = 1; i + 1 < n; ++i) l->AddBend(v[static_cast<std::size_t>(i)]);
    d->AddLine("top", {0, 10000}, {100000, 10000}, cckConvex, "L+A", true, false, "");
    TPicture picture(377, 417);
    if (gen.Chance(0.5)) d->Draw(&picture);
    for (int k = 0; k < 6; ++k) {
      const TPoint p = gen.Probe(*d);
      std::optional<std::pair<int, int>> ends;
      const std::string expected = Outcome([&] { return reference::LiteralPhaseComposition(*d, p, &ends); });
      const std::string actual = Outcome([&] {
        AnsiString text;
        d->GetPhaseComposition(p, text);
        return text;
      });
      ASSERT_EQ(actual, expected) << "seed " << seed << " probe (" << p.X << ", " << p.Y << ")";
      // The tie line's ends are where the literal walk stopped, and only with a two-phase text.
      TPhaseComposition result;
      const std::string withEnds = Outcome([&] {
        d->GetPhaseComposition(p, result);
        return result.Text;
      });
      ASSERT_EQ(withEnds, expected) << "seed " << seed << " probe (" << p.X << ", " << p.Y << ")";
      ASSERT_EQ(result.TieLine.has_value(), ends.has_value()) << "seed " << seed;
      if (ends) {
        EXPECT_EQ(result.TieLine->Left, (TPoint{ends->first, p.Y})) << "seed " << seed;
        EXPECT_EQ(result.TieLine->Right, (TPoint{ends->second, p.Y})) << "seed " << seed;
        ++tieLines;
      }
      ++compared;
      if (expected.find("100% ") == std::string::npos) ++differentFromSingle;
    }
  }
  EXPECT_GT(differentFromSingle, compared / 10);
  EXPECT_GT(tieLines, 0);
}

}  // namespace
}  // namespace eg::test
