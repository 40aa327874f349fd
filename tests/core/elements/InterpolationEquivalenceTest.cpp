// The curve's evaluation against the plain one it stands for: every product in extended
// precision, every denominator and numerator taken anew for each abscissa. The drawing
// evaluates the curve at every pixel column through the quicker path, so any difference
// would move pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "ElemFixture.h"
#include "model/DiagrMarkLine.h"

namespace eg {
namespace {

using test::ElemTest;

float PlainProductStep(float acc, std::int64_t factor) {
  constexpr long double kOverflow = 0x1.ffffffp+127L;
  const long double v = static_cast<long double>(acc) * static_cast<long double>(factor);
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  if (v >= kOverflow) return std::numeric_limits<float>::infinity();
  if (v <= -kOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

bool PlainTerm(int y, float num, float den, int& term) {
  return RoundLongDoubleToInt(static_cast<long double>(y) * num / den, term);
}

// TryYAtX as it was written before the drawing's evaluation was made quicker.
bool PlainYAtX(const TDiagrMarkLine& m, int x, int& y) {
  const int s = m.SegmentAt(x);
  if (s < 0) {
    y = -1;
    return true;
  }
  const TPoint a = m.GetVertex(s), b = m.GetVertex(s + 1);
  if (a.X == b.X) {
    const std::int64_t sum = static_cast<std::int64_t>(a.Y) + b.Y;
    y = static_cast<int>(sum >= 0 ? sum / 2 : -((-sum + 1) / 2));
    return true;
  }
  const int n = std::min<int>(m.GetVertexCount(), MaxVertexCount);
  std::int64_t total = 0;
  for (int i = 1; i <= n; ++i) {
    float num = 1, den = 1;
    const std::int64_t xi = m.GetVertex(i).X;
    for (int k = 1; k <= n; ++k) {
      if (k == i) continue;
      const std::int64_t xk = m.GetVertex(k).X;
      num = PlainProductStep(num, x - xk);
      den = PlainProductStep(den, xi - xk);
    }
    if (den == 0) return false;
    int t;
    if (!PlainTerm(m.GetVertex(i).Y, num, den, t)) return false;
    total += t;
  }
  if (total < std::numeric_limits<int>::min() || total > std::numeric_limits<int>::max()) return false;
  y = static_cast<int>(total);
  return true;
}

std::unique_ptr<TDiagrMarkLine> Through(const std::vector<TPoint>& v) {
  auto m = std::make_unique<TDiagrMarkLine>("m", v.front(), v.back());
  for (std::size_t i = 1; i + 1 < v.size(); ++i) m->AddBend(v[i]);
  return m;
}

// Every abscissa of the diagram in steps, the vertices and their neighbours, and abscissas
// far outside, where the factors leave the range double holds exactly.
void ExpectSameEverywhere(const TDiagrMarkLine& m, const char* what) {
  std::vector<int> xs;
  for (int x = -3000; x <= 103000; x += 37) xs.push_back(x);
  for (int i = 1; i <= m.GetVertexCount(); ++i)
    for (int d = -2; d <= 2; ++d)
      xs.push_back(static_cast<int>(
          std::clamp<std::int64_t>(static_cast<std::int64_t>(m.GetVertex(i).X) + d, INT32_MIN, INT32_MAX)));
  for (int x : {INT32_MIN, INT32_MIN + 1, -(1 << 29) - 1, -(1 << 29), 1 << 29, (1 << 29) + 1, INT32_MAX - 1, INT32_MAX})
    xs.push_back(x);
  for (int x : xs) {
    int fast = 12345, plain = 12345;
    const bool fastOk = m.TryYAtX(x, fast), plainOk = PlainYAtX(m, x, plain);
    ASSERT_EQ(fastOk, plainOk) << what << " at " << x;
    if (plainOk) {
      ASSERT_EQ(fast, plain) << what << " at " << x;
    }
  }
}

using InterpolationEquivalence = ElemTest;

TEST_F(InterpolationEquivalence, SampleShapes) {
  const std::vector<std::vector<TPoint>> shapes = {
      {{0, 50000}, {100000, 50000}},
      {{2500, 30000}, {18333, 34000}, {34166, 35000}, {50000, 31000}, {65833, 26000}, {81666, 25000}, {97500, 29000}},
      {{10000, 0}, {30000, 100000}},
      // A vertical segment, and two vertices on one abscissa with others around them.
      {{50000, 0}, {50000, 100000}},
      {{10000, 10000}, {50000, 20000}, {50000, 80000}, {90000, 30000}},
      // Factors on either side of the largest a float holds exactly (2^24), and products
      // of such factors that come near the float range.
      {{0, 10}, {1 << 24, 20000}, {(1 << 24) + 3, -7}, {(1 << 25) + 1, 99999}},
      {{-(1 << 24) + 1, 5}, {-1, 100000}, {1, 0}, {(1 << 24) - 1, 77777}},
      {{-16000000, 1}, {-8000000, 2}, {-1, 3}, {1, 4}, {8000000, 5}, {16000000, 6}, {16777000, 100000}},
      // Far off, as a damaged file may hold them: products overflow the float range.
      {{3000, 90000}, {20000, 91000}, {40000, 89000}, {60000, 92000}, {80000, 90000}, {97000, 91000}, {3500000, 90000}},
      {{-2000000000, -2000000000}, {0, 50000}, {2000000000, 2000000000}},
      {{INT32_MIN, INT32_MAX}, {-5, 7}, {1, -3}, {6, 100000}, {1000, -100000}, {INT32_MAX - 1, INT32_MIN}},
      {{0, INT32_MAX}, {1, INT32_MIN}, {2, INT32_MAX}, {3, INT32_MIN}, {4, INT32_MAX}, {5, 0}, {6, 1}},
  };
  for (const auto& v : shapes) {
    auto m = Through(v);
    ExpectSameEverywhere(*m, "shape");
  }
}

TEST_F(InterpolationEquivalence, RandomLines) {
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> inDiagram(0, 100000), count(2, 7), anywhere(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int> pick(0, 9);
  for (int line = 0; line < 300; ++line) {
    std::vector<TPoint> v;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
      // Mostly inside the diagram, now and then anywhere in the 32-bit range.
      const bool far = pick(rng) == 0;
      v.push_back({far ? anywhere(rng) : inDiagram(rng), far ? anywhere(rng) : inDiagram(rng)});
    }
    auto m = Through(v);
    ExpectSameEverywhere(*m, "random line");
  }
}

// The two steps directly, where the quicker arithmetic changes form: factors at the edge of
// the exact range, quotients on and near half-integers, values at the edge of the int range.
TEST(InterpolationArithmetic, ProductStepMatchesExtendedPrecision) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::int64_t> factor(-(std::int64_t{1} << 33), std::int64_t{1} << 33);
  std::uniform_real_distribution<float> mant(-2, 2);
  std::uniform_int_distribution<int> expo(-140, 127);
  std::vector<float> accs = {0.0f,
                             -0.0f,
                             1.0f,
                             std::numeric_limits<float>::max(),
                             -std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::denorm_min(),
                             0x1.fffffep100f};
  for (int i = 0; i < 2000; ++i) accs.push_back(std::ldexp(mant(rng), expo(rng)));
  std::vector<std::int64_t> factors = {0,
                                       1,
                                       -1,
                                       (1 << 29) - 1,
                                       1 << 29,
                                       (1 << 29) + 1,
                                       -(1 << 29),
                                       -(1 << 29) - 1,
                                       std::int64_t{1} << 32,
                                       -(std::int64_t{1} << 32) + 1};
  for (int i = 0; i < 200; ++i) factors.push_back(factor(rng) >> (i % 30));
  for (float a : accs)
    for (std::int64_t f : factors) {
      const float fast = LagrangeProductStep(a, f), plain = PlainProductStep(a, f);
      if (std::isnan(plain))
        ASSERT_TRUE(std::isnan(fast)) << a << " * " << f;
      else
        ASSERT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(plain)) << a << " * " << f;
    }
}

TEST(InterpolationArithmetic, TermMatchesExtendedPrecision) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> anyY(INT32_MIN, INT32_MAX), smallY(-100000, 100000);
  std::uniform_real_distribution<float> mant(-2, 2);
  std::uniform_int_distribution<int> expo(-30, 60);
  // The quick term both with the division and with the reciprocal taken once.
  auto check = [](int y, float num, float den) {
    int plain = 777;
    const bool plainOk = PlainTerm(y, num, den, plain);
    const double reciprocal = LagrangeReciprocal(den);
    for (const bool byReciprocal : {false, true}) {
      int fast = 777;
      const bool fastOk =
          byReciprocal ? LagrangeTermByReciprocal(y, num, den, reciprocal, fast) : LagrangeTerm(y, num, den, fast);
      ASSERT_EQ(fastOk, plainOk) << y << " * " << num << " / " << den << (byReciprocal ? " by reciprocal" : "");
      if (plainOk) {
        ASSERT_EQ(fast, plain) << y << " * " << num << " / " << den << (byReciprocal ? " by reciprocal" : "");
      }
    }
  };
  // Exact halves, either side of them, and the edges of the int range.
  for (int y : {1, 3, 5, -1, -3, 7, 1 << 28, (1 << 29) - 1, 1 << 29, -(1 << 29) + 1})
    for (float den : {2.0f, -2.0f, 4.0f, 6.0f, 0x1p-20f}) {
      check(y, 1.0f, den);
      check(y, std::nextafter(1.0f, 2.0f), den);
      check(y, std::nextafter(1.0f, 0.0f), den);
    }
  for (float v : {2147483647.0f, 2147483648.0f, -2147483648.0f, 1e9f, 999999999.5f, 1.5e9f})
    for (int y : {1, -1, 2}) check(y, v, 1.0f);
  check(1, 1.0f, 0.0f);
  check(0, 1.0f, 0.0f);
  check(1, std::numeric_limits<float>::infinity(), 3.0f);
  check(1, std::numeric_limits<float>::quiet_NaN(), 3.0f);
  for (int i = 0; i < 200000; ++i) {
    const int y = i % 2 ? smallY(rng) : anyY(rng);
    const float num = std::ldexp(mant(rng), expo(rng)), den = std::ldexp(mant(rng), expo(rng));
    check(y, num, den);
    // The nearest quotient to a half-integer that this y and den allow.
    const float half = static_cast<float>((std::round(static_cast<double>(num) * y / den) + 0.5) * den / y);
    if (std::isfinite(half)) check(y, half, den);
  }
}

}  // namespace
}  // namespace eg
