// The sample diagrams shipped in examples/: reproducible from their generator, and each one
// reads as the textbook system does (regions, lever rule, cooling curves).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "canvas/Picture.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "model/DiagramAnalysis.h"
#include "model/DiagramCheck.h"
#include "session/Axes.h"
#include "settings/IniEx.h"
#include "settings/IniKeys.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "text/Win1251.h"

#ifndef EG_MAKEEXAMPLES_PATH
#error "EG_MAKEEXAMPLES_PATH names the makeexamples binary"
#endif
#ifndef EG_EXAMPLES_DIR
#error "EG_EXAMPLES_DIR names the examples folder"
#endif

namespace eg::test {
namespace {

const char* const kSamples[] = {"isomorphous-cu-ni.kri", "eutectic-pb-sn.kri", "eutectic-bi-cd.kri", "peritectic.kri",
                                "intermediate-compound.kri"};

QString SamplePath(const char* file) { return QDir(QStringLiteral(EG_EXAMPLES_DIR)).filePath(QLatin1String(file)); }

// The samples are read with the default settings, as a fresh installation has them.
class ExamplesTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_only::SetIniFileName(dir_.file(QStringLiteral("none.INI"))); }
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  std::unique_ptr<TDiagram> Load(const char* file) {
    auto d = std::make_unique<TDiagram>("");
    EXPECT_TRUE(d->LoadFromFile(SamplePath(file))) << file;
    EXPECT_TRUE(boxes_.boxes.empty()) << file;
    return d;
  }

  // Concentration in percent and temperature in degrees to diagram units.
  static TPoint At(const TDiagram& d, double x, double t) {
    const double y = 100000.0 - (t - d.GetMinT()) * 100000.0 / (d.GetMaxT() - d.GetMinT());
    return {static_cast<int>(std::lround(x * 1000)), static_cast<int>(std::lround(y))};
  }

  TempDir dir_;
  RecordingPresenter boxes_;
};

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ExamplesTest, CommittedFilesAreWhatTheGeneratorWrites) {
  QProcess p;
  p.start(QStringLiteral(EG_MAKEEXAMPLES_PATH), {dir_.file(QStringLiteral("out"))});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

  const QStringList filter{QStringLiteral("*.kri")};
  const QStringList written = QDir(dir_.file(QStringLiteral("out"))).entryList(filter, QDir::Files, QDir::Name);
  const QStringList committed = QDir(QStringLiteral(EG_EXAMPLES_DIR)).entryList(filter, QDir::Files, QDir::Name);
  EXPECT_EQ(written, committed);
  for (const QString& name : written) {
    const QByteArray fresh = ReadAll(dir_.file(QStringLiteral("out/") + name));
    ASSERT_FALSE(fresh.isEmpty()) << name.toStdString();
    EXPECT_EQ(fresh, ReadAll(QDir(QStringLiteral(EG_EXAMPLES_DIR)).filePath(name)))
        << name.toStdString() << " differs from the generator's output (cmake --build BUILD --target examples)";
  }
}

// Every sample is ready for the exam, and its phases follow the program's naming: the liquid
// "L", single phases by Latin letters, mixtures of two joined by "+".
TEST_F(ExamplesTest, EverySampleIsReadyForTheExam) {
  const QRegularExpression phase(QStringLiteral("^(L|[A-K])(\\+[A-K])?$"));
  for (const char* file : kSamples) {
    SCOPED_TRACE(file);
    auto d = Load(file);
    std::vector<AnsiString> names;
    d->GetPhaseNames(names);
    EXPECT_GE(names.size(), 2u);
    EXPECT_LE(names.size(), 10u);  // the exam lays out at most ten
    for (const AnsiString& n : names) EXPECT_TRUE(phase.match(FromWin1251(n)).hasMatch()) << n;
    EXPECT_FALSE(d->GetName().empty());
    EXPECT_FALSE(d->GetSubstanceA().empty());
    EXPECT_FALSE(d->GetSubstanceB().empty());
    EXPECT_FALSE(d->IsModified());
  }
}

struct TRegionCase {
  const char* name;
  const char* file;
  double x, t;         // percent, degrees
  const char* region;  // GetRegionInfo's text
  TCoolingCurveKind kind;
  const char* left;  // phases of the composition, left one first; right empty for one phase
  const char* right;
  int leftShare;  // textbook share of the left phase in percent, -1 when not checked
};

void PrintTo(const TRegionCase& c, std::ostream* os) { *os << c.name; }

class SampleRegions : public ExamplesTest, public ::testing::WithParamInterface<TRegionCase> {};

TEST_P(SampleRegions, RegionAndCompositionAsInTheTextbook) {
  const TRegionCase& c = GetParam();
  auto d = Load(c.file);
  AnsiString text;
  int level = 0;
  bool two = false;
  const TPoint p = At(*d, c.x, c.t);
  EXPECT_EQ(d->GetRegionInfo(p, text, level, two), c.kind);
  EXPECT_EQ(text, c.region);
  EXPECT_EQ(two, *c.right != 0);

  AnsiString composition;
  d->GetPhaseComposition(p, composition);
  if (!*c.right) {
    EXPECT_EQ(composition, std::string("100% ") + c.left);
    return;
  }
  const QRegularExpression shares(QStringLiteral("^(\\d+)% (\\S+) / (\\d+)% (\\S+)$"));
  const QRegularExpressionMatch m = shares.match(FromWin1251(composition));
  ASSERT_TRUE(m.hasMatch()) << composition;
  EXPECT_EQ(m.captured(2), QLatin1String(c.left)) << composition;
  EXPECT_EQ(m.captured(4), QLatin1String(c.right)) << composition;
  EXPECT_EQ(m.captured(1).toInt() + m.captured(3).toInt(), 100) << composition;
  if (c.leftShare >= 0) {
    EXPECT_NEAR(m.captured(1).toInt(), c.leftShare, 2) << composition;
  }
}

constexpr auto S = cckStraight;
constexpr auto V = cckConvex;
constexpr auto C = cckConcave;

INSTANTIATE_TEST_SUITE_P(
    Examples, SampleRegions,
    ::testing::Values(
        // Copper - nickel: 35 % Ni at 1250 degrees lies in the lens with a liquid of 31.5 %
        // and a solid of 42.5 %: 68 % liquid.
        TRegionCase{"CuNi_liquid", "isomorphous-cu-ni.kri", 35, 1300, "L", C, "L", "", -1},
        TRegionCase{"CuNi_lens", "isomorphous-cu-ni.kri", 35, 1250, "L+A", V, "L", "A", 68},
        TRegionCase{"CuNi_solid", "isomorphous-cu-ni.kri", 35, 1150, "A", C, "A", "", -1},
        TRegionCase{"CuNi_pureCu", "isomorphous-cu-ni.kri", 0, 1050, "A", C, "A", "", -1},
        TRegionCase{"CuNi_lensNearNi", "isomorphous-cu-ni.kri", 90, 1430, "L+A", V, "L", "A", -1},
        // Lead - tin: 40 % Sn at 150 degrees, alpha of about 11 % and beta of 98 %: 67 % alpha.
        TRegionCase{"PbSn_liquid", "eutectic-pb-sn.kri", 40, 300, "L", C, "L", "", -1},
        TRegionCase{"PbSn_liquidAlpha", "eutectic-pb-sn.kri", 40, 200, "L+A", V, "A", "L", -1},
        TRegionCase{"PbSn_liquidBeta", "eutectic-pb-sn.kri", 80, 195, "L+B", V, "L", "B", -1},
        TRegionCase{"PbSn_alpha", "eutectic-pb-sn.kri", 10, 200, "A", C, "A", "", -1},
        TRegionCase{"PbSn_alphaBeta", "eutectic-pb-sn.kri", 40, 150, "A+B", S, "A", "B", 67},
        TRegionCase{"PbSn_belowSolvus", "eutectic-pb-sn.kri", 10, 50, "A+B", S, "A", "B", -1},
        TRegionCase{"PbSn_beta", "eutectic-pb-sn.kri", 99.2, 150, "B", C, "B", "", -1},
        // Bismuth - cadmium: no solubility, the solid phases are the pure metals at the edges.
        TRegionCase{"BiCd_liquid", "eutectic-bi-cd.kri", 40, 200, "L", C, "L", "", -1},
        TRegionCase{"BiCd_liquidBi", "eutectic-bi-cd.kri", 20, 180, "L+A", V, "A", "L", -1},
        TRegionCase{"BiCd_liquidCd", "eutectic-bi-cd.kri", 70, 200, "L+B", V, "L", "B", -1},
        TRegionCase{"BiCd_solid", "eutectic-bi-cd.kri", 30, 120, "A+B", S, "A", "B", 70},
        TRegionCase{"BiCd_pureBi", "eutectic-bi-cd.kri", 0, 200, "A", C, "A", "", -1},
        // Peritectic: L + A -> B at 1000 degrees (A up to 15 %, B at 35 %, liquid at 60 %).
        TRegionCase{"Peri_liquidA", "peritectic.kri", 20, 1050, "L+A", V, "A", "L", -1},
        TRegionCase{"Peri_alpha", "peritectic.kri", 5, 1100, "A", C, "A", "", -1},
        TRegionCase{"Peri_alphaBeta", "peritectic.kri", 25, 900, "A+B", S, "A", "B", -1},
        TRegionCase{"Peri_liquidB", "peritectic.kri", 50, 980, "L+B", V, "B", "L", -1},
        TRegionCase{"Peri_beta", "peritectic.kri", 50, 800, "B", C, "B", "", -1},
        TRegionCase{"Peri_liquid", "peritectic.kri", 80, 1000, "L", C, "L", "", -1},
        // Intermediate compound B at 40 %: two eutectic systems side by side.
        TRegionCase{"Comp_liquidA", "intermediate-compound.kri", 10, 600, "L+A", V, "A", "L", -1},
        TRegionCase{"Comp_alphaCompound", "intermediate-compound.kri", 20, 400, "A+B", S, "A", "B", -1},
        TRegionCase{"Comp_liquidCompoundLeft", "intermediate-compound.kri", 30, 600, "L+B", V, "L", "B", -1},
        TRegionCase{"Comp_compound", "intermediate-compound.kri", 40, 700, "B", C, "B", "", -1},
        TRegionCase{"Comp_liquidCompoundRight", "intermediate-compound.kri", 55, 700, "L+B", V, "B", "L", -1},
        TRegionCase{"Comp_compoundGamma", "intermediate-compound.kri", 60, 450, "B+C", S, "B", "C", -1},
        TRegionCase{"Comp_liquidGamma", "intermediate-compound.kri", 85, 680, "L+C", V, "L", "C", -1},
        TRegionCase{"Comp_gamma", "intermediate-compound.kri", 98, 500, "C", C, "C", "", -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct TTieLineCase {
  const char* name;
  const char* file;
  double x, t;  // percent, degrees
  // The phases at the ends and their compositions in percent of the right-hand substance,
  // within tolerance: a textbook's values to the percent, the sample's own lines closer.
  const char* left;
  double leftX;
  const char* right;
  double rightX;
  double tolerance;
  const char* phases;  // the compositions as the teaching page writes them; nullptr: not checked
};

void PrintTo(const TTieLineCase& c, std::ostream* os) { *os << c.name; }

class SampleTieLines : public ExamplesTest, public ::testing::WithParamInterface<TTieLineCase> {};

// The other half of the lever rule: where the tie line through the alloy ends, and so what
// each phase holds. The ends are those the fractions are computed from.
TEST_P(SampleTieLines, EndsAndPhaseCompositionsAsInTheTextbook) {
  const TTieLineCase& c = GetParam();
  auto d = Load(c.file);
  const TPoint p = At(*d, c.x, c.t);
  TPhaseComposition composition;
  d->GetPhaseComposition(p, composition);
  AnsiString text;
  d->GetPhaseComposition(p, text);
  EXPECT_EQ(composition.Text, text) << "both forms give the same text";
  ASSERT_TRUE(composition.TieLine.has_value()) << composition.Text;
  const TTieLine& tie = *composition.TieLine;
  EXPECT_EQ(tie.Left.Y, p.Y);
  EXPECT_EQ(tie.Right.Y, p.Y);
  EXPECT_EQ(tie.LeftPhase, c.left);
  EXPECT_EQ(tie.RightPhase, c.right);
  EXPECT_NEAR(tie.Left.X / 1000.0, c.leftX, c.tolerance);
  EXPECT_NEAR(tie.Right.X / 1000.0, c.rightX, c.tolerance);
  // The share of the left phase in the text is the lever rule over these very ends.
  const double share = (tie.Right.X - p.X) * 100.0 / (tie.Right.X - tie.Left.X);
  EXPECT_EQ(text.substr(0, text.find('%')), std::to_string(std::lround(share))) << text;
  if (c.phases) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QString phases = FromWin1251(tie.LeftPhase) + QStringLiteral(": ") +
                           ConcentrationText(*d, tie.Left.X, russian) + QStringLiteral("   ") +
                           FromWin1251(tie.RightPhase) + QStringLiteral(": ") +
                           ConcentrationText(*d, tie.Right.X, russian);
    EXPECT_EQ(phases, QString::fromUtf8(c.phases));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SampleTieLines,
    ::testing::Values(
        // Copper - nickel at 1250 degrees: a liquid of 31.5 % Ni and a solid of 42.5 % Ni.
        TTieLineCase{"CuNi_lens", "isomorphous-cu-ni.kri", 35, 1250, "L", 31.5, "A", 42.5, 1.0,
                     "L: 31,5 % Ni   A: 42,5 % Ni"},
        // Lead - tin at 150 degrees: alpha of about 11 % Sn, beta of 98 % Sn.
        TTieLineCase{"PbSn_alphaBeta", "eutectic-pb-sn.kri", 40, 150, "A", 11, "B", 98, 1.0,
                     "A: 11,7 % Sn   B: 98,1 % Sn"},
        // Bismuth - cadmium: nothing dissolves, the solids are the pure metals.
        TTieLineCase{"BiCd_solid", "eutectic-bi-cd.kri", 30, 120, "A", 0, "B", 100, 1.0, "A: 0,2 % Cd   B: 99,8 % Cd"},
        // The other two-phase regions, against the sample's own lines.
        TTieLineCase{"PbSn_liquidAlpha", "eutectic-pb-sn.kri", 40, 200, "A", 16.140, "L", 55.366, 0.1, nullptr},
        TTieLineCase{"PbSn_liquidBeta", "eutectic-pb-sn.kri", 80, 195, "L", 72.027, "B", 98.113, 0.1, nullptr},
        TTieLineCase{"BiCd_liquidBi", "eutectic-bi-cd.kri", 20, 180, "A", 0.473, "L", 30.180, 0.1, nullptr},
        TTieLineCase{"BiCd_liquidCd", "eutectic-bi-cd.kri", 70, 200, "L", 52.416, "B", 99.505, 0.1, nullptr},
        TTieLineCase{"Peri_liquidA", "peritectic.kri", 20, 1050, "A", 11.683, "L", 47.564, 0.1, nullptr},
        TTieLineCase{"Peri_alphaBeta", "peritectic.kri", 25, 900, "A", 13.711, "B", 33.791, 0.1, nullptr},
        TTieLineCase{"Peri_liquidB", "peritectic.kri", 50, 980, "B", 41.160, "L", 65.379, 0.1, nullptr},
        TTieLineCase{"Comp_liquidA", "intermediate-compound.kri", 10, 600, "A", 2.663, "L", 10.285, 0.1, nullptr},
        TTieLineCase{"Comp_alphaCompound", "intermediate-compound.kri", 20, 400, "A", 5.5, "B", 37.5, 0.1,
                     "A: 5,5 % B   B: 37,5 % B"},
        TTieLineCase{"Comp_liquidCompoundRight", "intermediate-compound.kri", 55, 700, "B", 42.340, "L", 65.352, 0.1,
                     nullptr},
        TTieLineCase{"Comp_compoundGamma", "intermediate-compound.kri", 60, 450, "B", 42.5, "C", 94, 0.1,
                     "B: 42,5 % B   C: 94,0 % B"}),
    [](const auto& info) { return std::string(info.param.name); });

// A single-phase alloy has no tie line: the whole of it is the one phase.
TEST_F(ExamplesTest, NoTieLineInASinglePhaseRegion) {
  const struct {
    const char* file;
    double x, t;
  } cases[] = {{"isomorphous-cu-ni.kri", 35, 1150}, {"isomorphous-cu-ni.kri", 35, 1300},
               {"eutectic-pb-sn.kri", 10, 200},     {"eutectic-bi-cd.kri", 40, 200},
               {"peritectic.kri", 50, 800},         {"intermediate-compound.kri", 40, 700}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.x) + " " + std::to_string(c.t));
    auto d = Load(c.file);
    TPhaseComposition composition;
    d->GetPhaseComposition(At(*d, c.x, c.t), composition);
    EXPECT_EQ(composition.Text.substr(0, 5), "100% ");
    EXPECT_FALSE(composition.TieLine.has_value());
  }
}

struct TCurveCase {
  const char* name;
  const char* file;
  double x;                         // percent
  std::vector<const char*> labels;  // segment texts from the bottom up
};

void PrintTo(const TCurveCase& c, std::ostream* os) { *os << c.name; }

class SampleCurves : public ExamplesTest, public ::testing::WithParamInterface<TCurveCase> {};

// The curve as the teaching page scans it: segment labels from the bottom up, and a plateau
// exactly where the alloy crosses a transformation at constant temperature.
TEST_P(SampleCurves, CoolingCurveAsInTheTextbook) {
  const TCurveCase& c = GetParam();
  auto d = Load(c.file);
  const TCoolingCurveScan scan = ScanCoolingCurve(*d, static_cast<int>(std::lround(c.x * 1000)), 201, 417);
  std::vector<std::string> labels(scan.Texts.begin(), scan.Texts.end());
  EXPECT_EQ(labels, std::vector<std::string>(c.labels.begin(), c.labels.end()));
  for (std::size_t i = 0; i < scan.Kinds.size(); ++i) {
    const bool plateau = labels[i].find("->") != std::string::npos;
    EXPECT_EQ(scan.Kinds[i] == cckHorizontal, plateau) << labels[i];
    if (plateau) {
      EXPECT_EQ(scan.V[i].Y, scan.V[i + 1].Y) << "a plateau is flat";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SampleCurves,
    ::testing::Values(
        TCurveCase{"CuNi_pureCopper", "isomorphous-cu-ni.kri", 0, {"A", "L  ->  A", "L"}},
        TCurveCase{"CuNi_alloy", "isomorphous-cu-ni.kri", 50, {"A", "L+A", "L"}},
        TCurveCase{"CuNi_pureNickel", "isomorphous-cu-ni.kri", 100, {"A", "L  ->  A", "L"}},
        TCurveCase{"PbSn_pureLead", "eutectic-pb-sn.kri", 0, {"A", "L  ->  A", "L"}},
        TCurveCase{"PbSn_solvusAlloy", "eutectic-pb-sn.kri", 10, {"A+B", "A", "L+A", "L"}},
        TCurveCase{"PbSn_hypoeutectic", "eutectic-pb-sn.kri", 40, {"A+B", "L+A  ->  A+B", "L+A", "L"}},
        TCurveCase{"PbSn_eutectic", "eutectic-pb-sn.kri", 61.9, {"A+B", "L  ->  A+B", "L"}},
        TCurveCase{"PbSn_hypereutectic", "eutectic-pb-sn.kri", 80, {"A+B", "L+B  ->  A+B", "L+B", "L"}},
        TCurveCase{"PbSn_pureTin", "eutectic-pb-sn.kri", 100, {"B", "L  ->  B", "L"}},
        TCurveCase{"BiCd_hypoeutectic", "eutectic-bi-cd.kri", 20, {"A+B", "L+A  ->  A+B", "L+A", "L"}},
        TCurveCase{"BiCd_eutectic", "eutectic-bi-cd.kri", 40, {"A+B", "L  ->  A+B", "L"}},
        TCurveCase{"BiCd_hypereutectic", "eutectic-bi-cd.kri", 70, {"A+B", "L+B  ->  A+B", "L+B", "L"}},
        TCurveCase{"Peri_alphaOnly", "peritectic.kri", 5, {"A", "L+A", "L"}},
        TCurveCase{"Peri_belowPeritectic", "peritectic.kri", 25, {"A+B", "L+A  ->  A+B", "L+A", "L"}},
        TCurveCase{"Peri_peritecticPoint", "peritectic.kri", 35, {"B", "L+A  ->  B", "L+A", "L"}},
        // Within the point's narrow band the whole alloy turns into B, on either side of it.
        TCurveCase{"Peri_leftInPointBand", "peritectic.kri", 34.9, {"B", "B", "L+A  ->  B", "L+A", "L"}},
        TCurveCase{"Peri_rightInPointBand", "peritectic.kri", 35.1, {"B", "B", "L+A  ->  B", "L+A", "L"}},
        TCurveCase{"Peri_liquidLeft", "peritectic.kri", 45, {"B", "L+B", "L+A  ->  L+B", "L+A", "L"}},
        TCurveCase{"Peri_betaOnly", "peritectic.kri", 80, {"B", "L+B", "L"}},
        TCurveCase{"Comp_firstEutectic", "intermediate-compound.kri", 25, {"A+B", "L  ->  A+B", "L"}},
        TCurveCase{"Comp_leftOfCompound", "intermediate-compound.kri", 30, {"A+B", "L+B  ->  A+B", "L+B", "L"}},
        TCurveCase{"Comp_compound", "intermediate-compound.kri", 40, {"B", "L  ->  B", "L"}},
        TCurveCase{"Comp_rightOfCompound", "intermediate-compound.kri", 55, {"B+C", "L+B  ->  B+C", "L+B", "L"}},
        TCurveCase{"Comp_secondEutectic", "intermediate-compound.kri", 70, {"B+C", "L  ->  B+C", "L"}},
        TCurveCase{"Comp_pureB", "intermediate-compound.kri", 100, {"C", "L  ->  C", "L"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A point answers for a band around it whose width and drop follow the point-size setting.
// Outside the box a point covers at the largest size the lines alone must decide, so that no
// answer there depends on the setting: the lines reach the edges and meet each other.
class PointSizeIndependence : public ExamplesTest {
 protected:
  std::unique_ptr<TDiagram> LoadWithPointSize(const char* file, int size) {
    SetIniSection(QLatin1String(ini::PointSizeInPercents.Section));
    EXPECT_TRUE(WriteIniInteger(QLatin1String(ini::PointSizeInPercents.Key), size));
    return Load(file);
  }

  struct TAnswer {
    AnsiString text;
    TCoolingCurveKind kind;
    bool operator==(const TAnswer&) const = default;
  };

  static TAnswer Answer(const TDiagram& d, TPoint p) {
    TAnswer a;
    int level = 0;
    bool two = false;
    a.kind = d.GetRegionInfo(p, a.text, level, two);
    return a;
  }

  static constexpr int kDefault = 5, kLargest = 15;
  static constexpr int kShownFaults = 5;
};

TEST_F(PointSizeIndependence, RegionsOutsideThePointsAreTheSameForEverySize) {
  for (const char* file : kSamples) {
    SCOPED_TRACE(file);
    std::vector<std::unique_ptr<TDiagram>> sized;
    for (int size = 1; size <= kLargest; ++size) sized.push_back(LoadWithPointSize(file, size));
    const TDiagram& largest = *sized.back();
    // The boxes at the largest size, and probe columns across each of them as well as every
    // 2 % of the width; rows every 2 % of the height.
    struct TBox {
      int left, right, top, bottom;  // the band's abscissas excluded, the levels included
    };
    std::vector<TBox> boxes;
    std::set<int> columns;
    for (int x = 0; x <= DiagramUnits; x += 2000) columns.insert(x);
    for (int i = 0; i < largest.GetElementCount(); ++i) {
      const auto* point = dynamic_cast<const TDiagrPoint*>(largest.GetElement(i));
      if (!point) continue;
      ASSERT_EQ(point->WidthInUnits(), kLargest * 100);
      const TPoint at = point->GetPosition();
      const int half = point->WidthInUnits() / 2, drop = point->HeightInUnits() / 2;
      boxes.push_back({at.X - half, at.X + half, at.Y - drop, at.Y + drop});
      for (int x = at.X - half; x <= at.X + half; x += 100)
        if (x >= 0 && x <= DiagramUnits) columns.insert(x);
    }
    auto inBox = [&boxes](TPoint p) {
      return std::any_of(boxes.begin(), boxes.end(), [p](const TBox& b) {
        return b.left < p.X && p.X < b.right && b.top <= p.Y && p.Y <= b.bottom;
      });
    };
    int faults = 0;
    for (const int x : columns) {
      for (int y = 0; y <= DiagramUnits; y += 2000) {
        if (inBox({x, y})) continue;
        const TAnswer reference = Answer(*sized[kDefault - 1], {x, y});
        for (int size = 1; size <= kLargest; ++size) {
          const TAnswer a = Answer(*sized[size - 1], {x, y});
          if (a != reference && ++faults <= kShownFaults) {
            ADD_FAILURE() << "x " << x << " y " << y << " size " << size << ": " << a.text << " ("
                          << static_cast<int>(a.kind) << "), at the default size " << reference.text << " ("
                          << static_cast<int>(reference.kind) << ")";
          }
        }
      }
    }
    EXPECT_EQ(faults, 0);
  }
}

// The lever rule walks along the level until the two-phase region ends: with lines that reach
// the edges a single-phase region must still end every walk inside the diagram.
TEST_F(PointSizeIndependence, EveryCompositionIsFoundAtEverySize) {
  for (const char* file : kSamples) {
    for (const int size : {1, kDefault, kLargest}) {
      SCOPED_TRACE(std::string(file) + ", size " + std::to_string(size));
      auto d = LoadWithPointSize(file, size);
      int faults = 0;
      for (int x = 0; x <= DiagramUnits; x += 2000) {
        for (int y = 0; y <= DiagramUnits; y += 2000) {
          AnsiString composition;
          d->GetPhaseComposition({x, y}, composition);
          if (composition == "???" && ++faults <= kShownFaults) ADD_FAILURE() << "x " << x << " y " << y;
        }
      }
      EXPECT_EQ(faults, 0);
    }
  }
}

// Where teachers saw the answer change with the setting.
TEST_F(PointSizeIndependence, KnownAlloysAnswerAlikeAtEverySize) {
  const struct {
    const char* file;
    double x, t;
    const char* composition;
  } cases[] = {{"eutectic-pb-sn.kri", 0.1, 35, "100% A"},
               {"intermediate-compound.kri", 39.8, 300, "100% B"},
               {"eutectic-pb-sn.kri", 0, 325.5, "100% A"}};
  for (const auto& c : cases) {
    for (int size = 1; size <= kLargest; ++size) {
      SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.x) + " % at " + std::to_string(c.t) + ", size " +
                   std::to_string(size));
      auto d = LoadWithPointSize(c.file, size);
      AnsiString composition;
      d->GetPhaseComposition(At(*d, c.x, c.t), composition);
      EXPECT_EQ(composition, c.composition);
    }
  }
}

AnsiString RegionAt(const TDiagram& d, int x, int y) {
  AnsiString text;
  int level = 0;
  bool two = false;
  d.GetRegionInfo({x, y}, text, level, two);
  return text;
}

// Where lines meet, the earlier of equal levels names the region: in the columns next to a
// line's end the region must be the one on one side or the other, never a stray third one
// (the lever rule walks unit by unit and would stop at it). Levels close to the meeting point
// itself are left out: there the regions between converging lines are rightly that thin.
TEST_F(ExamplesTest, NoStrayColumnsWhereLinesMeet) {
  for (const char* file : kSamples) {
    SCOPED_TRACE(file);
    auto d = Load(file);
    std::set<std::pair<int, int>> ends;
    int strays = 0;
    for (int i = 0; i < d->GetElementCount(); ++i) {
      const auto* line = dynamic_cast<const TDiagrMarkLine*>(d->GetElement(i));
      if (!line) continue;
      const TPoint first = line->GetData().Vertices[0], last = line->GetLastVertex();
      ends.insert({first.X, first.Y});
      ends.insert({last.X, last.Y});
    }
    for (const auto& [xe, ye] : ends) {
      for (int y = 500; y < 100000; y += 500) {
        if (std::abs(y - ye) < 1000) continue;
        const AnsiString left = RegionAt(*d, std::max(0, xe - 40), y);
        const AnsiString right = RegionAt(*d, std::min(100000, xe + 40), y);
        for (int x = std::max(0, xe - 30); x <= std::min(100000, xe + 30); ++x) {
          const AnsiString here = RegionAt(*d, x, y);
          if (here != left && here != right && ++strays <= 5) {
            ADD_FAILURE() << "x " << x << " y " << y << ": " << here << " between " << left << " and " << right;
          }
        }
      }
    }
  }
}

// The checker finds nothing to mend in a sample, on the picture sizes the program shows it.
TEST_F(ExamplesTest, TheCheckerFindsNothingInASample) {
  for (const char* file : kSamples) {
    for (const TPoint size : {TPoint{377, 417}, TPoint{350, 280}, TPoint{1131, 1251}}) {
      SCOPED_TRACE(std::string(file) + " at " + std::to_string(size.X) + "x" + std::to_string(size.Y));
      auto d = Load(file);
      TPicture picture(size.X, size.Y);
      d->Draw(&picture);
      for (const TDiagramFinding& f : CheckDiagram(*d)) ADD_FAILURE() << f.Kind << ": " << f.Text.toStdString();
    }
  }
}

}  // namespace
}  // namespace eg::test
