#pragma once
// The exam without its window: the regions to fill, the judging of each drop, the counts,
// the running mark and the verdict. The window paints the marks and shows the texts; this
// class decides them, so the core tests can drive an exam without a window.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "base/Point.h"
#include "model/DiagrmsFormat.h"
#include "text/Win1251.h"

namespace eg {

class TDiagram;

// Judgement of the drops of one sort on one exam region; only ever worsens.
enum TExamMark : std::uint8_t { emNone = 0, emRight = 1, emWrong = 2 };

struct TExamRegion {
  TExamMark CurveMark = emNone;
  QString PhaseName;
  TExamMark PhaseMark = emNone;
};

struct TExamCounts {
  int Regions = 0;
  int CurvesGiven = 0;
  int CurvesRight = 0;
  int PhasesGiven = 0;
  int PhasesRight = 0;
};

// What a drop came to: whether the dropped thing is right where it fell (the mark to paint),
// the region it was counted for (0: none of the exam's regions) and whether every region
// now holds both a curve and a phase name.
struct TExamDrop {
  bool Right = false;
  int Region = 0;
  bool AllFilled = false;
};

// One drop as the exam judged it, kept for the exam's record: a curve picture (its kind) or a
// phase name, where it fell (diagram units), the region it counted for (0: none) and whether
// it was right there.
struct TExamDropEntry {
  bool Curve = false;
  int CurveKind = 0;
  QString PhaseName;
  TPoint At{0, 0};
  int Region = 0;
  bool Right = false;
};

struct TExamVerdict {
  QString Text;
  // A mark below the first limit sends the student back to the teaching page.
  bool BackToTeaching = false;
};

class TExamSession {
 public:
  static constexpr int MaxRegions = 10;

  // An exam needs at least two phase names.
  static bool CanStart(const std::vector<AnsiString>& phaseNames) { return phaseNames.size() >= 2; }
  // A fresh exam over the first MaxRegions phase names (trimmed); false, and nothing
  // changes, when the names are too few.
  bool Start(const std::vector<AnsiString>& phaseNames);

  int RegionCount() const { return FRegionCount; }
  // Region 1..RegionCount.
  const TExamRegion& Region(int region) const { return FRegions[static_cast<std::size_t>(region - 1)]; }

  // The exam region whose phase name is the region text (trimmed); the last match wins;
  // 0 when none is.
  int FindRegion(const AnsiString& regionText) const;

  // A curve of kind curveKind, or a phase name, dropped at point p (diagram units).
  TExamDrop DropCurve(const TDiagram& diagram, TPoint p, int curveKind);
  TExamDrop DropPhase(const TDiagram& diagram, TPoint p, const QString& phaseName);

  bool AllRegionsFilled() const;
  // Every judged drop since Start, in order.
  const std::vector<TExamDropEntry>& Drops() const { return FDrops; }
  TExamCounts Counts() const;
  // Five times the share of right drops among the judged ones; 0 before any.
  float Mark() const;
  // Stopping before every region holds both drops is giving up.
  bool GivenUp() const;

  // The texts in the language shown now.
  static TExamVerdict Verdict(float mark);
  // Two decimals: with the user's decimal separator in Russian, a point in English.
  static QString MarkText(float mark);
  static QString GiveUpText();
  static QString FinalText(float mark);
  // The verdict and the giving up as a record keeps them: the Russian texts, whatever the
  // language shown.
  static QString RecordedVerdict(float mark);
  static QString RecordedGiveUpText();
  // A kept verdict or giving up in the language shown now; any other text as it is.
  static QString ShownRecordedText(const QString& recorded);

 private:
  TExamDrop Judge(int region, bool right, bool curve);

  std::int32_t FRegionCount = 0;
  std::array<TExamRegion, MaxRegions> FRegions{};  // region i at index i - 1
  std::vector<TExamDropEntry> FDrops;
};

}  // namespace eg
