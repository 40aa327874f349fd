// The worksheet: its alloys lie inside regions (one in each when asked), the same seed gives
// the same alloys and answers, the answers are what the analysis gives at the points, and the
// PDF holds the tasks and the answer key.

#include <QFile>
#include <set>

#include "SessionFixture.h"
#include "model/DiagramAnalysis.h"
#include "session/TeachingProbe.h"
#include "session/Worksheet.h"
#include "support/LanguageScope.h"
#include "support/PdfTools.h"
#include "text/Win1251.h"

namespace eg::test {
namespace {

class WorksheetTest : public SessionTest {};

bool SameAlloys(const TWorksheet& a, const TWorksheet& b) {
  if (a.Alloys.size() != b.Alloys.size()) return false;
  for (std::size_t i = 0; i < a.Alloys.size(); ++i) {
    const TWorksheetAlloy &x = a.Alloys[i], &y = b.Alloys[i];
    if (x.Pixel != y.Pixel || x.Point != y.Point || x.Region != y.Region || x.Fractions != y.Fractions ||
        x.Phases != y.Phases || x.Kind != y.Kind || x.Position != y.Position)
      return false;
  }
  return true;
}

TEST_F(WorksheetTest, OneAlloyInEachRegion) {
  const TWorksheet sheet = MakeWorksheet(*diagram, OneAlloyPerRegion, 12345u);
  std::set<QString> regions;
  for (const TWorksheetAlloy& a : sheet.Alloys) regions.insert(a.Region);
  EXPECT_EQ(regions, (std::set<QString>{"L", "L+A", "L+B", "A", "B", "A+B"}));
  EXPECT_EQ(sheet.Alloys.size(), regions.size());
  // Numbered from left to right.
  for (std::size_t i = 0; i < sheet.Alloys.size(); ++i) {
    EXPECT_EQ(sheet.Alloys[i].Number, static_cast<int>(i) + 1);
    if (i > 0) {
      EXPECT_LE(sheet.Alloys[i - 1].Pixel.X, sheet.Alloys[i].Pixel.X);
    }
  }
}

TEST_F(WorksheetTest, AnswersAreTheAnalysisAtThePoints) {
  const TWorksheet sheet = MakeWorksheet(*diagram, 8, 99u);
  ASSERT_EQ(sheet.Alloys.size(), 8u);
  const TPicture sized(sheet.PictureSize.width(), sheet.PictureSize.height());
  for (const TWorksheetAlloy& a : sheet.Alloys) {
    SCOPED_TRACE(a.Number);
    EXPECT_EQ(a.Point, PixelToDiagram(sized, a.Pixel));
    AnsiString text;
    int level = -1;
    bool two = false;
    EXPECT_EQ(a.Kind, diagram->GetRegionInfo(a.Point, text, level, two));
    EXPECT_EQ(a.Region, FromWin1251(text));
    EXPECT_EQ(a.TwoPhase, two);
    TPhaseComposition c;
    diagram->GetPhaseComposition(a.Point, c);
    EXPECT_EQ(a.Fractions, FromWin1251(c.Text));
    EXPECT_EQ(a.Phases.isEmpty(), !c.TieLine.has_value());
    EXPECT_EQ(a.Phases, TTeachingProbe::Composition(*diagram, sized, a.Pixel).PhasesText);
    // Clear of the lines: the region two pixels around is the same.
    for (const TPoint o : {TPoint{2, 0}, TPoint{-2, 0}, TPoint{0, 2}, TPoint{0, -2}}) {
      AnsiString around;
      diagram->GetRegionInfo(PixelToDiagram(sized, TPoint{a.Pixel.X + o.X, a.Pixel.Y + o.Y}), around, level, two);
      EXPECT_EQ(around, text);
    }
    // Its cooling curve has segments to draw.
    EXPECT_FALSE(ScanCoolingCurve(*diagram, a.Point.X, 201, 417).Kinds.empty());
  }
}

TEST_F(WorksheetTest, TheSameSeedGivesTheSameSheet) {
  const TWorksheet a = MakeWorksheet(*diagram, 5, 2026u);
  const TWorksheet b = MakeWorksheet(*diagram, 5, 2026u);
  EXPECT_EQ(a.Seed, 2026u);
  EXPECT_TRUE(SameAlloys(a, b));
  const TWorksheet other = MakeWorksheet(*diagram, 5, 2027u);
  EXPECT_FALSE(SameAlloys(a, other));
  // Without a seed one is drawn and kept: it makes the same sheet again.
  const TWorksheet drawn = MakeWorksheet(*diagram, 5, std::nullopt);
  EXPECT_TRUE(SameAlloys(drawn, MakeWorksheet(*diagram, 5, drawn.Seed)));
}

TEST_F(WorksheetTest, PdfHoldsTheTasksAndTheAnswerKey) {
  const TWorksheet sheet = MakeWorksheet(*diagram, OneAlloyPerRegion, 7u);
  const QString file = dir.file(QStringLiteral("sheet.pdf"));
  ASSERT_TRUE(WriteWorksheet(file, *diagram, sheet));
  const std::optional<TPdfInfo> info = PdfInfo(file);
  ASSERT_TRUE(info);
  EXPECT_GE(info->Pages, 2);
  EXPECT_NEAR(info->Width, 595.3, 1.0);  // A4
  EXPECT_NEAR(info->Height, 841.9, 1.0);
  const QString text = PdfText(file);
  const qsizetype answers = text.indexOf(QStringLiteral("Ответы"));
  ASSERT_GT(answers, 0) << text.toStdString();
  const QString tasks = text.left(answers), key = text.mid(answers);
  EXPECT_TRUE(tasks.contains(QStringLiteral("Рабочий лист")));
  EXPECT_TRUE(tasks.contains(QStringLiteral("Вариант (число для повторения листа): 7")));
  for (const TWorksheetAlloy& a : sheet.Alloys) {
    SCOPED_TRACE(a.Number);
    const QString head = QStringLiteral("Сплав %1:").arg(a.Number);
    EXPECT_TRUE(tasks.contains(head));
    EXPECT_TRUE(key.contains(head));
    // The tasks do not give the answers away; the key has them.
    EXPECT_FALSE(tasks.contains(QStringLiteral("Доли фаз: ") + a.Fractions));
    EXPECT_TRUE(key.contains(QStringLiteral("Доли фаз: ") + a.Fractions)) << a.Fractions.toStdString();
    EXPECT_TRUE(key.contains(QStringLiteral("(область): ") + a.Region));
    if (!a.Phases.isEmpty()) {
      // pdftotext may run the spaces together.
      EXPECT_TRUE(key.simplified().contains(a.Phases.simplified())) << a.Phases.toStdString();
    }
  }
  // The same seed writes the same text.
  const QString again = dir.file(QStringLiteral("again.pdf"));
  ASSERT_TRUE(WriteWorksheet(again, *diagram, MakeWorksheet(*diagram, OneAlloyPerRegion, 7u)));
  EXPECT_EQ(PdfText(again), text);
}

// In English the sheet and its key speak English (a point in the numbers) and the answers the
// diagram gives stay its own; with a Latin diagram no Cyrillic letter is left.
TEST_F(WorksheetTest, AnEnglishSheetHasNoRussianText) {
  const TLanguageScope english(ELanguage::English);
  const TWorksheet sheet = MakeWorksheet(*diagram, OneAlloyPerRegion, 7u);
  const QString file = dir.file(QStringLiteral("english.pdf"));
  ASSERT_TRUE(WriteWorksheet(file, *diagram, sheet));
  const QString text = PdfText(file);
  const qsizetype answers = text.indexOf(QStringLiteral("Answers"));
  ASSERT_GT(answers, 0) << text.toStdString();
  const QString tasks = text.left(answers), key = text.mid(answers);
  for (const QString& t : {QStringLiteral("Worksheet"), QStringLiteral("Name: "), QStringLiteral("Tasks"),
                           QStringLiteral("Diagram: Eutectic"), QStringLiteral("Substances: A and B"),
                           QStringLiteral("Variant (the number that repeats the sheet): 7"),
                           QStringLiteral("Cooling curve:"), QStringLiteral("time")})
    EXPECT_TRUE(tasks.contains(t)) << t.toStdString() << " in " << tasks.toStdString();
  for (const TWorksheetAlloy& a : sheet.Alloys) {
    SCOPED_TRACE(a.Number);
    EXPECT_TRUE(tasks.contains(QStringLiteral("Alloy %1:").arg(a.Number)));
    EXPECT_TRUE(key.contains(QStringLiteral("(region): ") + a.Region));
    EXPECT_TRUE(key.contains(QStringLiteral("Phase shares: ") + a.Fractions)) << a.Fractions.toStdString();
    EXPECT_FALSE(a.Position.contains(QLatin1Char(','))) << a.Position.toStdString();
    EXPECT_FALSE(a.Phases.contains(QLatin1Char(','))) << a.Phases.toStdString();
  }
  EXPECT_TRUE(key.contains(QStringLiteral("single-phase region")));
  EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
}

}  // namespace
}  // namespace eg::test
