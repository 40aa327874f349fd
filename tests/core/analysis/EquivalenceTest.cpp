// The shipped phase composition against the literal walk along the level, on random
// diagrams: the same text, or the same exception, every time.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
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
  int twoPhaseProbes = 0, compared = 0, failures = 0, open = 0;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    RandomDiagram gen(seed);
    auto d = gen.Make();
    // Half of them drawn, so that vertical segments have their tolerance.
    TPicture picture(gen.Chance(0.5) ? 377 : 50, 417);
    if (gen.Chance(0.5)) d->Draw(&picture);
    for (int k = 0; k < 8; ++k) {
      const TPoint p = gen.Probe(*d);
      const std::string expected = Outcome([&] { return reference::LiteralPhaseComposition(*d, p); });
      const std::string actual = Outcome([&] {
        AnsiString text;
        d->GetPhaseComposition(p, text);
        return text;
      });
      ASSERT_EQ(actual, expected) << "seed " << seed << " probe (" << p.X << ", " << p.Y << ")";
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

}  // namespace
}  // namespace eg::test
