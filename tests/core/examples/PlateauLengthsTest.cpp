// The classic way to find the eutectic composition from cooling curves: with the plateaus
// timed by the lever rule, the eutectic plateaus of Pb - 18.3, 40 and 61.9 % Sn last as
// 0 : 0.5 : 1.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <string>

#include "model/Diagram.h"
#include "model/DiagramAnalysis.h"
#include "settings/IniEx.h"
#include "settings/IniKeys.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "text/Win1251.h"

#ifndef EG_EXAMPLES_DIR
#error "EG_EXAMPLES_DIR names the examples folder"
#endif

namespace eg::test {
namespace {

struct TPlateauCase {
  const char* name;
  int width;
  // Off by at most one pixel at each end of the plateau of 40 % and of 61.9 % (whose
  // plateau is half the width), over the lever rule's own 21.7 / 43.6 = 0.4977.
  double tolerance;
};
void PrintTo(const TPlateauCase& c, std::ostream* os) { *os << c.name; }

class PlateauLengths : public ::testing::TestWithParam<TPlateauCase> {
 protected:
  void SetUp() override {
    testing_only::SetIniFileName(dir_.file(QStringLiteral("EG.INI")));
    SetIniSection(QLatin1String(ini::CCPlateausByLeverRule.Section));
    ASSERT_TRUE(WriteIniInteger(QLatin1String(ini::CCPlateausByLeverRule.Key), 1));
    d_ = std::make_unique<TDiagram>("");
    ASSERT_TRUE(d_->LoadFromFile(QDir(QStringLiteral(EG_EXAMPLES_DIR)).filePath(QStringLiteral("eutectic-pb-sn.kri"))));
    ASSERT_TRUE(d_->GetPlateausByLeverRule());
  }
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  // The width of the one plateau of the alloy with x per mille of tin.
  int Plateau(int x, int width) const {
    const TCoolingCurveScan scan = ScanCoolingCurve(*d_, x, width, 417);
    int plateaus = 0, length = -1;
    for (std::size_t i = 0; i < scan.Kinds.size(); ++i) {
      if (scan.Kinds[i] != cckHorizontal) continue;
      ++plateaus;
      length = scan.V[i].X - scan.V[i + 1].X;
    }
    EXPECT_EQ(plateaus, 1) << x;
    EXPECT_EQ(scan.V.front().X, width);
    EXPECT_EQ(scan.V.back().X, 0);
    return length;
  }

  TempDir dir_;
  RecordingPresenter boxes_;
  std::unique_ptr<TDiagram> d_;
};

TEST_P(PlateauLengths, GoAsZeroHalfAndOne) {
  const int w = GetParam().width;
  const int at183 = Plateau(18300, w), at40 = Plateau(40000, w), at619 = Plateau(61900, w);
  // The eutectic alloy transforms whole: half the width.
  EXPECT_NEAR(at619, w / 2.0, 1.0);
  // The end of the eutectic line: hardly any liquid left.
  EXPECT_LE(at183, 1);
  EXPECT_NEAR(static_cast<double>(at40) / at619, 0.5, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Examples, PlateauLengths,
                         ::testing::Values(TPlateauCase{"DefaultPicture", 201, 0.025},
                                           TPlateauCase{"WidePicture", 2000, 0.004}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlateauShares, AreTheLeverRuleOfTheLiquidOverTheEutectic) {
  TempDir dir;
  RecordingPresenter boxes;
  testing_only::SetIniFileName(dir.file(QStringLiteral("none.INI")));
  TDiagram d("");
  ASSERT_TRUE(d.LoadFromFile(QDir(QStringLiteral(EG_EXAMPLES_DIR)).filePath(QStringLiteral("eutectic-pb-sn.kri"))));
  // Just above the eutectic line.
  const TDiagrElem* eutectic = d.FindElement(ToWin1251(QStringLiteral("Эвтектическая линия")));
  ASSERT_NE(eutectic, nullptr);
  const int above = eutectic->YAtX(40000) - 1;
  EXPECT_NEAR(PlateauShare(d, {18300, above}), 0.0, 1e-4);
  EXPECT_NEAR(PlateauShare(d, {40000, above}), (40 - 18.3) / (61.9 - 18.3), 1e-4);
  EXPECT_EQ(PlateauShare(d, {61900, above}), 1.0);
  testing_only::SetIniFileName(QString());
}

}  // namespace
}  // namespace eg::test
