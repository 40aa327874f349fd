// The microstructure panel on the samples: which element names each region, what the
// schematic of textbook alloys shows, and the pictures the samples name.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <cmath>
#include <memory>
#include <string>

#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "session/AlloyPicture.h"
#include "session/Microstructure.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "text/Win1251.h"

#ifndef EG_MAKEPICTURES_PATH
#error "EG_MAKEPICTURES_PATH names the makepictures binary"
#endif

namespace eg::test {
namespace {

const char* const kSamples[] = {"isomorphous-cu-ni.kri", "eutectic-pb-sn.kri", "eutectic-bi-cd.kri", "peritectic.kri",
                                "intermediate-compound.kri"};

QString SamplePath(const char* file) { return QDir(QStringLiteral(EG_EXAMPLES_DIR)).filePath(QLatin1String(file)); }

class MicrostructureSamples : public ::testing::Test {
 protected:
  void SetUp() override { testing_only::SetIniFileName(dir_.file(QStringLiteral("none.INI"))); }
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  std::unique_ptr<TDiagram> Load(const char* file) {
    auto d = std::make_unique<TDiagram>("");
    EXPECT_TRUE(d->LoadFromFile(SamplePath(file))) << file;
    return d;
  }

  static TPoint At(const TDiagram& d, double x, double t) {
    const double y = 100000.0 - (t - d.GetMinT()) * 100000.0 / (d.GetMaxT() - d.GetMinT());
    return {static_cast<int>(std::lround(x * 1000)), static_cast<int>(std::lround(y))};
  }

  TempDir dir_;
  RecordingPresenter boxes_;
};

AnsiString MatterUnder(const TDiagrElem* e) {
  if (const auto* l = dynamic_cast<const TDiagrLine*>(e)) return l->GetMatterUnder();
  if (const auto* p = dynamic_cast<const TDiagrPoint*>(e)) return p->GetMatterUnder();
  return "?";
}

AnsiString AlloyFileOf(const TDiagrElem* e) {
  if (const auto* l = dynamic_cast<const TDiagrLine*>(e)) return l->GetAlloyFile();
  if (const auto* p = dynamic_cast<const TDiagrPoint*>(e)) return p->GetAlloyFile();
  return {};
}

// The element the query names is the one the region's text comes from, everywhere: in the
// liquid there is none; on a plateau it is the solidus, whose region is the text after the arrow.
TEST_F(MicrostructureSamples, TheRegionsElementNamesTheRegion) {
  for (const char* file : kSamples) {
    SCOPED_TRACE(file);
    auto d = Load(file);
    int checked = 0;
    for (int x = 0; x <= DiagramUnits; x += 1237) {
      for (int y = 0; y <= DiagramUnits; y += 311) {
        AnsiString text;
        int level;
        bool two = false;
        d->GetRegionInfo({x, y}, text, level, two);
        const int index = d->RegionElementIndex({x, y});
        const std::size_t arrow = text.find("  ->  ");
        if (index < 0) {
          EXPECT_EQ(text, "L") << x << "," << y;
        } else if (arrow != AnsiString::npos) {
          EXPECT_EQ(MatterUnder(d->GetElement(index)), text.substr(arrow + 6)) << x << "," << y;
        } else {
          EXPECT_EQ(MatterUnder(d->GetElement(index)), text) << x << "," << y;
        }
        ++checked;
      }
    }
    EXPECT_GT(checked, 1000);
  }
  // A plateau is a single level, which a grid misses: the Pb - Sn eutectic line itself.
  auto d = Load("eutectic-pb-sn.kri");
  const TDiagrElem* line = d->FindElement(ToWin1251(QStringLiteral("Эвтектическая линия")));
  ASSERT_NE(line, nullptr);
  const TPoint onLine{40000, line->YAtX(40000)};
  AnsiString text;
  int level;
  bool two = false;
  d->GetRegionInfo(onLine, text, level, two);
  EXPECT_EQ(text, "L+A  ->  A+B");
  EXPECT_EQ(d->RegionElementIndex(onLine), d->IndexOf(line));
}

struct TSchematicCase {
  const char* Name;
  const char* File;
  double X, T;  // percent, degrees
  TMicrostructureKind Kind;
  const char* First;
  double FirstShare;  // the textbook's lever rule, in 0..1; -1 where it gives no round one
  const char* Second;
};

class SampleSchematics : public MicrostructureSamples, public ::testing::WithParamInterface<TSchematicCase> {};

TEST_P(SampleSchematics, AsTheLeverRuleHasIt) {
  const TSchematicCase& c = GetParam();
  auto d = Load(c.File);
  const std::optional<TMicrostructure> m = DescribeMicrostructure(*d, At(*d, c.X, c.T));
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->Kind, c.Kind);
  EXPECT_EQ(m->First, QString::fromUtf8(c.First));
  // The samples' lines are rounded to the diagram's units and their ends kept off the edges.
  if (c.FirstShare >= 0) {
    EXPECT_NEAR(m->FirstShare, c.FirstShare, 0.015);
  }
  EXPECT_EQ(m->Second, QString::fromUtf8(c.Second));
}

// Pb - Sn: the eutectic at 61,9 % Sn between 18,3 % and 97,8 % at 183 degrees.
INSTANTIATE_TEST_SUITE_P(
    Microstructure, SampleSchematics,
    ::testing::Values(
        TSchematicCase{"PbSnLiquid", "eutectic-pb-sn.kri", 40, 300, mkLiquid, "L", 1, ""},
        TSchematicCase{"PbSnSolidSolution", "eutectic-pb-sn.kri", 10, 200, mkSinglePhase, "A", 1, ""},
        // The tie line at 150 degrees and 40 % is another than at 183: the primary share is
        // that of just above the eutectic line, (61,9 - 40) / (61,9 - 18,3).
        TSchematicCase{"PbSnHypoeutectic", "eutectic-pb-sn.kri", 40, 150, mkEutectic, "A", 0.502, "A+B"},
        TSchematicCase{"PbSnHypoeutecticJustBelow", "eutectic-pb-sn.kri", 30, 182, mkEutectic, "A", 0.731, "A+B"},
        TSchematicCase{"PbSnHypereutectic", "eutectic-pb-sn.kri", 70, 150, mkEutectic, "B", 0.226, "A+B"},
        TSchematicCase{"PbSnEutecticAlloy", "eutectic-pb-sn.kri", 61.9, 150, mkEutectic, "", 0, "A+B"},
        // Below the solvus, B comes out of A in the solid: no eutectic.
        TSchematicCase{"PbSnBelowTheSolvus", "eutectic-pb-sn.kri", 10, 50, mkTwoSolids, "A", -1, "B"},
        TSchematicCase{"BiCdHypoeutectic", "eutectic-bi-cd.kri", 20, 120, mkEutectic, "A", 0.503, "A+B"},
        TSchematicCase{"CuNiLens", "isomorphous-cu-ni.kri", 40, 1280, mkLiquidSolid, "A", -1, "L"},
        // L + A -> B: the liquid lies beyond both solids, so no eutectic below the line.
        TSchematicCase{"PeritecticBelowTheLine", "peritectic.kri", 25, 900, mkTwoSolids, "A", -1, "B"},
        // The compound's side of the eutectic A + compound: primary compound.
        TSchematicCase{"CompoundHypereutectic", "intermediate-compound.kri", 30, 400, mkEutectic, "B", 0.417, "A+B"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MicrostructureSamples, TwoPhaseSharesAreTheCompositionsShares) {
  // Where the textbook gives no round share: the schematic's share is the composition's.
  struct TAt {
    const char* File;
    double X, T;
  };
  for (const TAt& at : {TAt{"eutectic-pb-sn.kri", 10, 50}, TAt{"isomorphous-cu-ni.kri", 40, 1280},
                        TAt{"peritectic.kri", 25, 900}, TAt{"eutectic-pb-sn.kri", 40, 220}}) {
    SCOPED_TRACE(std::string(at.File) + " " + std::to_string(at.X) + " " + std::to_string(at.T));
    auto d = Load(at.File);
    const TPoint p = At(*d, at.X, at.T);
    const std::optional<TMicrostructure> m = DescribeMicrostructure(*d, p);
    ASSERT_TRUE(m.has_value());
    TPhaseComposition c;
    d->GetPhaseComposition(p, c);
    ASSERT_TRUE(c.TieLine.has_value());
    const double left = (c.TieLine->Right.X - p.X) / static_cast<double>(c.TieLine->Right.X - c.TieLine->Left.X);
    EXPECT_NEAR(m->FirstOnRight ? 1 - m->FirstShare : m->FirstShare, left, 1e-9);
  }
}

TEST_F(MicrostructureSamples, PictureAndSchematicFollowTheElement) {
  auto d = Load("eutectic-pb-sn.kri");
  const QSize size(320, 360);
  // The eutectic alloy's element names the picture beside the file: it is shown as it is.
  const QImage picture = MicrostructureImage(*d, At(*d, 61.9, 150), size);
  const QImage committed(SamplePath("pb-sn-eutectic.png"));
  ASSERT_FALSE(committed.isNull());
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), committed.convertToFormat(QImage::Format_RGB32));
  // The eutectic line names none: the schematic.
  const TPoint p = At(*d, 40, 150);
  const QImage schematic = MicrostructureImage(*d, p, size);
  EXPECT_EQ(schematic, DrawMicrostructure(*DescribeMicrostructure(*d, p), size));
  // A smaller panel gets the picture scaled down, its shape kept.
  const QImage small = MicrostructureImage(*d, At(*d, 61.9, 150), QSize(100, 200));
  EXPECT_EQ(small.size(), QSize(100, 100));
}

TEST_F(MicrostructureSamples, EveryPictureTheSamplesNameLiesBesideThem) {
  int named = 0;
  for (const char* file : kSamples) {
    auto d = Load(file);
    for (int i = 0; i < d->GetElementCount(); ++i) {
      const QString name = FromWin1251(AlloyFileOf(d->GetElement(i)));
      if (name.isEmpty()) continue;
      ++named;
      EXPECT_FALSE(LoadAlloyPicture(SamplePath(file), name).isNull()) << file << ": " << name.toStdString();
    }
  }
  EXPECT_GT(named, 0);
}

TEST_F(MicrostructureSamples, CommittedPicturesAreWhatTheGeneratorDraws) {
  QProcess p;
  p.start(QStringLiteral(EG_MAKEPICTURES_PATH), {dir_.file(QStringLiteral("out"))});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QStringList filter{QStringLiteral("*.png")};
  const QStringList written = QDir(dir_.file(QStringLiteral("out"))).entryList(filter, QDir::Files, QDir::Name);
  EXPECT_EQ(written, QDir(QStringLiteral(EG_EXAMPLES_DIR)).entryList(filter, QDir::Files, QDir::Name));
  for (const QString& name : written) {
    const QImage fresh(dir_.file(QStringLiteral("out/") + name));
    ASSERT_FALSE(fresh.isNull()) << name.toStdString();
    // Pixels, not bytes: another zlib may pack the same pixels otherwise.
    EXPECT_EQ(fresh, QImage(QDir(QStringLiteral(EG_EXAMPLES_DIR)).filePath(name)))
        << name.toStdString() << " differs from the generator's output (cmake --build BUILD --target example_pictures)";
  }
}

}  // namespace
}  // namespace eg::test
