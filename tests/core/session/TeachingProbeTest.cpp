// The teaching probe: a pixel in; the region, the curve to draw and the composition out.

#include <gtest/gtest.h>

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
  EXPECT_FALSE(comp.TieLineLeft.has_value());
  EXPECT_FALSE(comp.TieLineRight.has_value());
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
