// The schematic of the microstructure panel: the areas of its phases follow the lever-rule
// shares it is given, the same alloy draws the same picture, a single phase shows one phase.

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>

#include "session/Microstructure.h"
#include "support/LanguageScope.h"

namespace eg::test {
namespace {

namespace mc = microstructure_colors;

// Every test but the one for tiny sizes draws at this size. The areas are measured by counting
// pixels, so a much smaller panel would make the shares coarser against the fixed tolerances
// below.
constexpr QSize kPanel{320, 360};

// Pixels of each colour within the structure's field, boundaries left out.
std::map<QRgb, double> FieldShares(const TMicrostructure& m, const QImage& image) {
  const QRect field = MicrostructureField(m, image.size());
  std::map<QRgb, double> count;
  double total = 0;
  for (int y = field.top(); y <= field.bottom(); ++y)
    for (int x = field.left(); x <= field.right(); ++x) {
      // The alpha byte is forced to opaque so that the comparison depends on red, green and blue
      // alone.
      const QRgb c = image.pixel(x, y) | 0xff000000u;
      if (c == mc::Boundary) continue;
      count[c] += 1;
      total += 1;
    }
  for (auto& [c, n] : count) n /= total;
  return count;
}

// A colour that was never drawn has no entry and counts as 0, which EutecticComposition relies on
// for its primary share of 0.0.
double Share(const std::map<QRgb, double>& shares, QRgb c) {
  const auto it = shares.find(c);
  return it == shares.end() ? 0.0 : it->second;
}

// LamellaLeftShare is the left lamella's part of the eutectic, not of the whole field, and is
// checked for mkEutectic only. FirstOnRight chooses which colour the first phase is looked for in;
// the mkTwoSolids checks take the first phase as the left one.
struct TShareCase {
  const char* Name;
  TMicrostructureKind Kind;
  double FirstShare;
  double LamellaLeftShare;
  bool FirstOnRight;
};

class SchematicShares : public ::testing::TestWithParam<TShareCase> {};

TEST_P(SchematicShares, AreasFollowTheLeverRule) {
  const TShareCase& c = GetParam();
  TMicrostructure m;
  m.Kind = c.Kind;
  m.Region = QStringLiteral("A+B");
  m.First = QStringLiteral("A");
  m.FirstShare = c.FirstShare;
  m.FirstOnRight = c.FirstOnRight;
  m.Second = c.Kind == mkLiquidSolid ? QStringLiteral("L") : QStringLiteral("B");
  m.LamellaLeft = QStringLiteral("A");
  m.LamellaRight = QStringLiteral("B");
  m.LamellaLeftShare = c.LamellaLeftShare;
  m.Seed = 40000;
  const QImage image = DrawMicrostructure(m, kPanel);
  ASSERT_EQ(image.size(), kPanel);
  const std::map<QRgb, double> s = FieldShares(m, image);
  // An absolute difference in share, not a relative one: TwoSolidsFewLeft with 0.05 passes from
  // 0.02 to 0.08.
  const double tolerance = 0.03;
  const QRgb first = c.FirstOnRight ? mc::RightPhase : mc::LeftPhase;
  switch (c.Kind) {
    case mkLiquidSolid:
      EXPECT_NEAR(Share(s, first), c.FirstShare, tolerance);
      // The liquid is drawn in two colours, so only their sum is its area. For
      // LiquidWithFewCrystals it must be 0.9 within the tolerance.
      EXPECT_NEAR(Share(s, mc::Liquid) + Share(s, mc::LiquidHatch), 1 - c.FirstShare, tolerance);
      break;
    case mkEutectic: {
      EXPECT_NEAR(Share(s, first), c.FirstShare, tolerance);
      const double eutectic = Share(s, mc::LeftLamella) + Share(s, mc::RightLamella);
      EXPECT_NEAR(eutectic, 1 - c.FirstShare, tolerance);
      // Within the eutectic, its own proportions.
      if (eutectic > 0.2) {
        // Dividing by the eutectic's area turns shares of the field into shares of the eutectic.
        // In MostlyPrimary the eutectic is about 0.15 of the field, too little for a steady ratio,
        // so its 0.6 is not compared.
        EXPECT_NEAR(Share(s, mc::LeftLamella) / eutectic, c.LamellaLeftShare, 0.05);
      }
      break;
    }
    case mkTwoSolids:
      EXPECT_NEAR(Share(s, mc::LeftPhase), c.FirstShare, tolerance);
      EXPECT_NEAR(Share(s, mc::RightPhase), 1 - c.FirstShare, tolerance);
      break;
    default:
      // A kind without checks of its own fails here instead of passing unmeasured.
      FAIL() << "not a two-phase kind";
  }
}

INSTANTIATE_TEST_SUITE_P(Microstructure, SchematicShares,
                         ::testing::Values(TShareCase{"LiquidWithFewCrystals", mkLiquidSolid, 0.1, 0.5, false},
                                           TShareCase{"LiquidHalfSolid", mkLiquidSolid, 0.5, 0.5, false},
                                           TShareCase{"NearlySolidOnTheRight", mkLiquidSolid, 0.92, 0.5, true},
                                           TShareCase{"HypoeutecticHalf", mkEutectic, 0.502, 0.45, false},
                                           TShareCase{"HypoeutecticFewPrimary", mkEutectic, 0.08, 0.45, false},
                                           TShareCase{"HypereutecticPrimaryOnTheRight", mkEutectic, 0.226, 0.45, true},
                                           TShareCase{"EutecticComposition", mkEutectic, 0.0, 0.3, false},
                                           TShareCase{"MostlyPrimary", mkEutectic, 0.85, 0.6, false},
                                           TShareCase{"TwoSolidsThird", mkTwoSolids, 0.33, 0.5, false},
                                           TShareCase{"TwoSolidsMostlyLeft", mkTwoSolids, 0.9, 0.5, false},
                                           TShareCase{"TwoSolidsFewLeft", mkTwoSolids, 0.05, 0.5, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Alloys from here differ in the seed alone, so any difference between their pictures comes from
// it.
TMicrostructure Eutectic(std::uint32_t seed) {
  TMicrostructure m;
  m.Kind = mkEutectic;
  m.Region = m.Second = QStringLiteral("A+B");
  m.First = QStringLiteral("A");
  m.FirstShare = 0.4;
  m.LamellaLeft = QStringLiteral("A");
  m.LamellaRight = QStringLiteral("B");
  m.Seed = seed;
  return m;
}

TEST(Microstructure, TheSameAlloyDrawsTheSamePicture) {
  const QImage a = DrawMicrostructure(Eutectic(61900), kPanel);
  EXPECT_EQ(a, DrawMicrostructure(Eutectic(61900), kPanel));
  EXPECT_NE(a, DrawMicrostructure(Eutectic(40000), kPanel));
}

// The legend is told in the language shown; the picture above it stays the same.
TEST(Microstructure, TheLegendFollowsTheLanguage) {
  const TMicrostructure m = Eutectic(61900);
  const QImage russian = DrawMicrostructure(m, kPanel);
  QImage english;
  {
    const TLanguageScope scope(ELanguage::English);
    english = DrawMicrostructure(m, kPanel);
  }
  const QRect field = MicrostructureField(m, russian.size());
  EXPECT_EQ(russian.copy(field), english.copy(field));
  // Starts on the row below the field. If the field does not begin at row 0, the rectangle reaches
  // past the image's bottom; QImage::copy fills that part alike in both copies, so it cannot cause
  // a difference.
  const QRect legend(0, field.bottom() + 1, russian.width(), russian.height() - field.height());
  EXPECT_NE(russian.copy(legend), english.copy(legend));
}

TEST(Microstructure, ASinglePhaseShowsOnePhaseInGrains) {
  TMicrostructure m;
  m.Kind = mkSinglePhase;
  m.Region = m.First = QStringLiteral("A");
  m.Seed = 5000;
  const QImage image = DrawMicrostructure(m, kPanel);
  const std::map<QRgb, double> s = FieldShares(m, image);
  // Exactly 1 is expected because boundaries are left out of the total: one colour divided by
  // itself.
  EXPECT_DOUBLE_EQ(Share(s, mc::LeftPhase), 1.0);
  // Grains, so boundaries: a fair part of the field, but far from all of it.
  const QRect field = MicrostructureField(m, image.size());
  // Counted separately, since FieldShares drops the boundaries, and divided by the whole field. A
  // field of 100 by 100 would need more than 100 and fewer than 2000 such pixels.
  int boundary = 0;
  for (int y = field.top(); y <= field.bottom(); ++y)
    for (int x = field.left(); x <= field.right(); ++x) boundary += (image.pixel(x, y) | 0xff000000u) == mc::Boundary;
  const double share = static_cast<double>(boundary) / (field.width() * field.height());
  EXPECT_GT(share, 0.01);
  EXPECT_LT(share, 0.2);
}

TEST(Microstructure, TheLiquidIsShadedWithoutGrains) {
  TMicrostructure m;
  m.Kind = mkLiquid;
  m.Region = m.First = QStringLiteral("L");
  const QImage image = DrawMicrostructure(m, kPanel);
  const std::map<QRgb, double> s = FieldShares(m, image);
  // The tolerance covers only the rounding of two quotients, so a single pixel of another counted
  // colour fails the test.
  EXPECT_NEAR(Share(s, mc::Liquid) + Share(s, mc::LiquidHatch), 1.0, 1e-12);
  EXPECT_GT(Share(s, mc::LiquidHatch), 0.0);
}

TEST(Microstructure, TinySizesDrawWithoutFault) {
  // A QImage of 0 by 0 is null, so for the empty size the drawing must still return an image that
  // has pixels.
  for (const QSize size : {QSize(1, 1), QSize(0, 0), QSize(3, 200), QSize(200, 3)}) {
    const QImage image = DrawMicrostructure(Eutectic(1), size);
    EXPECT_FALSE(image.isNull());
  }
}

}  // namespace
}  // namespace eg::test
