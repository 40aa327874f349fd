/*
 * Judges each curve or phase name dropped on the diagram and keeps the score of one exam. Start
 * copies the phase names into a fixed array of regions. Each drop asks the diagram what lies under
 * the point, maps that text to a region, updates the region's mark and logs the result. The
 * counts, the running mark and the giving-up test are worked out anew from the region marks, not
 * from the log. Verdicts exist as Russian source texts for records and as translations of them for
 * display.
 */
#include "session/ExamSession.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "model/Diagram.h"
#include "settings/Language.h"

namespace eg {

namespace {

// Compared in single precision, as the mark is held, so that a mark of 2.51 is 2.51.
constexpr float FirstLimit = 2.51f;
constexpr float SecondLimit = 3.51f;
constexpr float ThirdLimit = 4.51f;

// The verdicts from the lowest mark up, and the text of an exam given up. The records keep
// these Russian texts whatever the language, so that a record reads the same everywhere.
const char* const Verdicts[] = {
    QT_TRANSLATE_NOOP("eg::TExamSession", "Вам нужна дополнительная подготовка."),
    QT_TRANSLATE_NOOP("eg::TExamSession", "Желательно повторить материал."),
    QT_TRANSLATE_NOOP("eg::TExamSession",
                      "После повторения пройденного можете переходить к изучению более сложных диаграмм."),
    QT_TRANSLATE_NOOP("eg::TExamSession", "Вы можете переходить к изучению более сложных диаграмм."),
};
const char* const GiveUp = QT_TRANSLATE_NOOP(
    "eg::TExamSession", "Вы отказались от экзамена. Попробуйте повторить материал и начать экзамен снова.");

// The Russian source text is the lookup key; with no translation installed, translate returns it
// unchanged.
QString Shown(const char* text) { return QCoreApplication::translate("eg::TExamSession", text); }

// A limit belongs to the verdict above it: 2.5 gives 0, 2.51 gives 1 and 4.51 gives 3.
int VerdictIndex(float mark) {
  if (mark < FirstLimit) return 0;
  if (mark < SecondLimit) return 1;
  if (mark < ThirdLimit) return 2;
  return 3;
}

QString Trimmed(const QString& text) { return FromWin1251(TrimBlanks(ToWin1251(text))); }

// Wrong is final: a later right drop of the same sort does not restore the region.
void JudgeMark(TExamMark& mark, bool right) {
  if (!right)
    mark = emWrong;
  else if (mark != emWrong)
    mark = emRight;
}

}  // namespace

bool TExamSession::Start(const std::vector<AnsiString>& phaseNames) {
  if (!CanStart(phaseNames)) return false;
  FRegionCount = std::min(static_cast<int>(phaseNames.size()), MaxRegions);
  // All slots are cleared, not just those in use, so no mark of an earlier exam survives.
  FRegions.fill(TExamRegion{});
  FDrops.clear();
  for (int i = 0; i < FRegionCount; ++i)
    FRegions[static_cast<std::size_t>(i)].PhaseName = FromWin1251(TrimBlanks(phaseNames[static_cast<std::size_t>(i)]));
  return true;
}

int TExamSession::FindRegion(const AnsiString& regionText) const {
  const QString t = FromWin1251(TrimBlanks(regionText));
  // Scanned from the end, so names "A", "B", "A" give 3 for "A". Before a successful Start the
  // count is 0 and so is the result.
  for (int i = FRegionCount; i >= 1; --i)
    if (Trimmed(Region(i).PhaseName) == t) return i;
  return 0;
}

TExamDrop TExamSession::Judge(int region, bool right, bool curve) {
  if (region > 0) {
    TExamRegion& r = FRegions[static_cast<std::size_t>(region - 1)];
    JudgeMark(curve ? r.CurveMark : r.PhaseMark, right);
  }
  // Read after the mark is set, so the drop that fills the last gap already reports it.
  return TExamDrop{right, region, AllRegionsFilled()};
}

TExamDrop TExamSession::DropCurve(const TDiagram& diagram, TPoint p, int curveKind) {
  AnsiString text;
  int level = 0;
  bool twoPhase = false;
  const TCoolingCurveKind kind = diagram.GetRegionInfo(p, text, level, twoPhase);
  // Rightness comes from the diagram at p, not from the exam's regions, so a drop can be right and
  // still count for region 0.
  const TExamDrop drop = Judge(FindRegion(text), static_cast<int>(kind) == curveKind, true);
  FDrops.push_back(TExamDropEntry{true, curveKind, QString(), p, drop.Region, drop.Right});
  return drop;
}

TExamDrop TExamSession::DropPhase(const TDiagram& diagram, TPoint p, const QString& phaseName) {
  AnsiString text;
  int level = 0;
  bool twoPhase = false;
  diagram.GetRegionInfo(p, text, level, twoPhase);
  const bool right = FromWin1251(TrimBlanks(text)) == Trimmed(phaseName);
  const TExamDrop drop = Judge(FindRegion(text), right, false);
  FDrops.push_back(TExamDropEntry{false, 0, Trimmed(phaseName), p, drop.Region, drop.Right});
  return drop;
}

// A wrong mark fills its place as well as a right one.
bool TExamSession::AllRegionsFilled() const {
  for (int i = 1; i <= FRegionCount; ++i)
    if (Region(i).CurveMark == emNone || Region(i).PhaseMark == emNone) return false;
  return true;
}

TExamCounts TExamSession::Counts() const {
  TExamCounts c;
  c.Regions = FRegionCount;
  for (int i = 1; i <= FRegionCount; ++i) {
    const TExamRegion& r = Region(i);
    // Marks are counted, not drops: three wrong curves on one region add one to CurvesGiven and
    // nothing to CurvesRight.
    if (r.CurveMark != emNone) ++c.CurvesGiven;
    if (r.CurveMark == emRight) ++c.CurvesRight;
    if (r.PhaseMark != emNone) ++c.PhasesGiven;
    if (r.PhaseMark == emRight) ++c.PhasesRight;
  }
  return c;
}

float TExamSession::Mark() const {
  const TExamCounts c = Counts();
  const int given = c.CurvesGiven + c.PhasesGiven;
  // Three right out of four give 3.75.
  return given == 0 ? 0.0f : static_cast<float>(5.0 * (c.CurvesRight + c.PhasesRight) / given);
}

bool TExamSession::GivenUp() const {
  const TExamCounts c = Counts();
  // Each region holds two marks, so five regions need ten.
  return c.CurvesGiven + c.PhasesGiven < 2 * c.Regions;
}

TExamVerdict TExamSession::Verdict(float mark) {
  const int i = VerdictIndex(mark);
  return {Shown(Verdicts[i]), i == 0};
}

QString TExamSession::RecordedVerdict(float mark) { return QString::fromUtf8(Verdicts[VerdictIndex(mark)]); }

QString TExamSession::RecordedGiveUpText() { return QString::fromUtf8(GiveUp); }

QString TExamSession::ShownRecordedText(const QString& recorded) {
  if (recorded == QString::fromUtf8(GiveUp)) return Shown(GiveUp);
  for (const char* v : Verdicts)
    if (recorded == QString::fromUtf8(v)) return Shown(v);
  return recorded;
}

QString TExamSession::MarkText(float mark) {
  // English always with a point; Russian with the system's separator, as before.
  const QLocale locale = CurrentLanguage() == ELanguage::English ? QLocale::c() : QLocale::system();
  return locale.toString(static_cast<double>(mark), 'f', 2);
}

QString TExamSession::GiveUpText() { return Shown(GiveUp); }

QString TExamSession::FinalText(float mark) {
  // Both values go into one arg call, so a percent sign inside the first is not taken for a
  // placeholder.
  return QCoreApplication::translate("eg::TExamSession", "Экзамен окончен. Ваш результат:  %1.  %2")
      .arg(MarkText(mark), Verdict(mark).Text);
}

}  // namespace eg
