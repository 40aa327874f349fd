// The teaching probe: a pixel in; the region, the curve to draw and the composition out.

#include <gtest/gtest.h>

#include <QLocale>
#include <string>

#include "SessionFixture.h"
#include "session/TeachingProbe.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace eg::test {
namespace {

struct TProbeCase {
  const char* Name;
  TPoint At;  // diagram units
  const char* Region;
  bool TwoPhase;
  const char* Composition;  // nullptr: a lever-rule text of two phases
};

class ProbeRegions : public SessionTest, public ::testing::WithParamInterface<TProbeCase> {};

TEST_P(ProbeRegions, ReadAndCompose) {
  const TProbeCase& c = GetParam();
  const TPoint pixel = Pixel(c.At);
  const TProbeReading r = TTeachingProbe::Read(*diagram, picture, pixel);
  EXPECT_EQ(r.RegionText, QString::fromLatin1(c.Region));
  EXPECT_EQ(r.TwoPhase, c.TwoPhase);
  EXPECT_EQ(r.CurvePixel, pixel);

  const TProbeComposition comp = TTeachingProbe::Composition(*diagram, picture, pixel);
  if (c.Composition) {
    EXPECT_EQ(comp.Text, QString::fromLatin1(c.Composition));
  } else {
    // "x% P / y% Q" with the two phases of the region, the shares adding up to 100.
    const QStringList parts = comp.Text.split(QStringLiteral(" / "));
    ASSERT_EQ(parts.size(), 2) << comp.Text.toStdString();
    const int left = parts[0].section(QLatin1Char('%'), 0, 0).toInt();
    const int right = parts[1].section(QLatin1Char('%'), 0, 0).toInt();
    EXPECT_EQ(left + right, 100) << comp.Text.toStdString();
  }
  // The tie line exactly where the model's lever rule found its ends, on the pixel's row.
  TPhaseComposition model;
  diagram->GetPhaseComposition(PixelToDiagram(picture, pixel), model);
  EXPECT_EQ(comp.TieLineLeft.has_value(), c.TwoPhase);
  EXPECT_EQ(comp.TieLineRight.has_value(), c.TwoPhase);
  EXPECT_EQ(comp.PhasesText.isEmpty(), !c.TwoPhase);
  if (!c.TwoPhase || !model.TieLine) return;
  EXPECT_EQ(*comp.TieLineLeft, (TPoint{DiagramToPixel(picture, model.TieLine->Left).X, pixel.Y}));
  EXPECT_EQ(*comp.TieLineRight, (TPoint{DiagramToPixel(picture, model.TieLine->Right).X, pixel.Y}));
  EXPECT_LT(comp.TieLineLeft->X, pixel.X);
  EXPECT_GT(comp.TieLineRight->X, pixel.X);
}

// The phases named as the composition text names them, each with its concentration of the
// right-hand substance in the locale's notation.
TEST_F(SessionTest, PhaseCompositionsInTheDiagramsUnits) {
  // Row 208 lies at level 49880 (PixelToDiagram); there the solidus of A meets it at x 7470
  // and the liquid begins at 37351, just past the liquidus at 37350.
  const TPoint pixel = Pixel(InLA);
  ASSERT_EQ(PixelToDiagram(picture, pixel).Y, 49880);
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  const TProbeComposition comp = TTeachingProbe::Composition(*diagram, picture, pixel, russian);
  EXPECT_EQ(comp.PhasesText, QStringLiteral("A: 7,5 % B   L: 37,4 % B"));
  EXPECT_EQ(TTeachingProbe::Composition(*diagram, picture, pixel, QLocale::c()).PhasesText,
            QStringLiteral("A: 7.5 % B   L: 37.4 % B"));
  EXPECT_TRUE(comp.Text.endsWith(QStringLiteral("% A / 42% L")) || comp.Text.endsWith(QStringLiteral("% A / 41% L")))
      << comp.Text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Teaching, ProbeRegions,
                         ::testing::Values(TProbeCase{"Liquid", InLiquid, "L", false, "100% L"},
                                           TProbeCase{"SolidA", InA, "A", false, "100% A"},
                                           TProbeCase{"SolidB", InB, "B", false, "100% B"},
                                           TProbeCase{"LiquidAndA", InLA, "L+A", true, nullptr},
                                           TProbeCase{"LiquidAndB", InLB, "L+B", true, nullptr},
                                           TProbeCase{"Eutectic", InAB, "A+B", true, nullptr}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The same pixel on a picture of another size is another alloy.
TEST_F(SessionTest, TheProbeMapsThePixelByThePictureSize) {
  const TPoint pixel = Pixel(InLA);
  const TPicture half(picture.Width() / 2, picture.Height() / 2);
  EXPECT_EQ(TTeachingProbe::Read(*diagram, half, pixel).RegionText, QStringLiteral("A+B"));
}

// A confined mouse reaches one pixel beyond the right and lower edges; a lost grab may report
// any position. Each gives a reading, that of the diagram's point beyond the edge.
TEST_F(SessionTest, OutsideThePictureTheProbeStillAnswers) {
  const TPoint outside[] = {{-1, -1},
                            {-50, 200},
                            {picture.Width(), picture.Height()},
                            {picture.Width() + 40, 10},
                            {100, picture.Height() + 40}};
  for (const TPoint p : outside) {
    const TProbeReading r = TTeachingProbe::Read(*diagram, picture, p);
    AnsiString text;
    int level = 0;
    bool two = false;
    diagram->GetRegionInfo(PixelToDiagram(picture, p), text, level, two);
    EXPECT_EQ(r.RegionText, FromWin1251(text)) << p.X << "," << p.Y;
    EXPECT_FALSE(r.RegionText.isEmpty()) << p.X << "," << p.Y;
    EXPECT_EQ(r.CurvePixel, p);
    EXPECT_FALSE(TTeachingProbe::Composition(*diagram, picture, p).Text.isEmpty()) << p.X << "," << p.Y;
  }
  // Above the top edge is the liquid.
  EXPECT_EQ(TTeachingProbe::Read(*diagram, picture, TPoint{picture.Width() / 2, -20}).RegionText, QStringLiteral("L"));
}

}  // namespace
}  // namespace eg::test
