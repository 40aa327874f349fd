#include "session/ExamQuiz.h"

#include <QByteArray>
#include <algorithm>
#include <random>

#include "canvas/Picture.h"
#include "model/Diagram.h"

namespace eg {

namespace {

// Samples tried for each point wanted, before the search gives a region up.
constexpr int AttemptsPerPoint = 4000;

// rng's next value in 0..n-1: mt19937's output is the same everywhere, the standard's
// distributions are not.
int Below(std::mt19937& rng, int n) {
  return static_cast<int>((static_cast<std::uint64_t>(rng()) * static_cast<std::uint64_t>(n)) >> 32);
}

QString Trimmed(const QString& text) { return FromWin1251(TrimBlanks(ToWin1251(text))); }

struct TRegionAt {
  AnsiString Text;
  TCoolingCurveKind Kind = cckNone;
  bool TwoPhase = false;
  bool operator==(const TRegionAt&) const = default;
};

TRegionAt RegionAt(const TDiagram& diagram, TPoint p) {
  TRegionAt r;
  int level = 0;
  r.Kind = diagram.GetRegionInfo(p, r.Text, level, r.TwoPhase);
  return r;
}

// The leading percent of a composition text "67% A / 33% B".
std::optional<int> LeadingPercent(const AnsiString& text) {
  const std::size_t end = text.find('%');
  if (end == AnsiString::npos || end == 0) return std::nullopt;
  bool ok = false;
  const int n = QByteArray(text.data(), static_cast<qsizetype>(end)).toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

std::uint32_t TExamQuiz::Seed(const QString& student, const QDate& date) {
  const QByteArray bytes = (Trimmed(student) + QLatin1Char('|') + date.toString(QStringLiteral("yyyy-MM-dd"))).toUtf8();
  std::uint32_t h = 2166136261u;
  for (const char c : bytes) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

bool TExamQuiz::Start(const TDiagram& diagram, const TPicture& image, const std::vector<AnsiString>& phaseNames,
                      std::uint32_t seed, int perRegion, int tolerance) {
  if (!FExam.Start(phaseNames)) return false;
  FQuestions.clear();
  FCurrent = 0;
  FTolerance = std::max(0, tolerance);
  perRegion = std::max(1, perRegion);
  const int w = image.Width(), h = image.Height();
  if (w < 3 || h < 3) return true;

  std::mt19937 rng(seed);
  std::vector<int> found(static_cast<std::size_t>(FExam.RegionCount()) + 1, 0);
  int wanted = FExam.RegionCount() * perRegion;
  for (int attempt = 0; wanted > 0 && attempt < AttemptsPerPoint * FExam.RegionCount() * perRegion; ++attempt) {
    const TPoint p{Below(rng, DiagramUnits + 1), Below(rng, DiagramUnits + 1)};
    const TPoint q = DiagramToPixel(image, p);
    if (q.X < 1 || q.Y < 1 || q.X > w - 2 || q.Y > h - 2) continue;
    const TRegionAt at = RegionAt(diagram, p);
    const int region = FExam.FindRegion(at.Text);
    if (region == 0 || found[static_cast<std::size_t>(region)] >= perRegion || at.Kind >= cckNone) continue;
    bool clear = true;
    for (int dy = -1; dy <= 1 && clear; ++dy)
      for (int dx = -1; dx <= 1 && clear; ++dx) {
        const TPoint n{q.X + dx, q.Y + dy};
        clear = !diagram.ElementAtPixel(n) && RegionAt(diagram, PixelToDiagram(image, n)) == at;
      }
    if (!clear) continue;

    TQuizQuestion question;
    question.At = p;
    question.Region = region;
    question.RegionName = FExam.Region(region).PhaseName;
    question.CurveKind = static_cast<int>(at.Kind);
    if (at.TwoPhase) {
      TPhaseComposition composition;
      diagram.GetPhaseComposition(p, composition);
      const std::optional<int> share = LeadingPercent(composition.Text);
      if (composition.TieLine && share) {
        question.SharesAsked = true;
        question.Phase1 = FromWin1251(TrimBlanks(composition.TieLine->LeftPhase));
        question.Phase2 = FromWin1251(TrimBlanks(composition.TieLine->RightPhase));
        question.Share1 = *share;
        question.Share2 = 100 - *share;
      }
    }
    FQuestions.push_back(question);
    ++found[static_cast<std::size_t>(region)];
    --wanted;
  }
  // Fisher-Yates by hand: std::shuffle's order differs between standard libraries.
  for (int i = QuestionCount() - 1; i > 0; --i)
    std::swap(FQuestions[static_cast<std::size_t>(i)], FQuestions[static_cast<std::size_t>(Below(rng, i + 1))]);
  return true;
}

bool TExamQuiz::Answer(const TQuizAnswer& answer) {
  if (Finished()) return false;
  TQuizQuestion& q = FQuestions[static_cast<std::size_t>(FCurrent)];
  q.Answered = true;
  q.Answer = answer;
  q.Answer.PhaseName = Trimmed(answer.PhaseName);
  q.CurveRight = answer.CurveKind == q.CurveKind;
  q.PhaseRight = !q.Answer.PhaseName.isEmpty() && q.Answer.PhaseName == Trimmed(q.RegionName);
  q.Share1Right = q.SharesAsked && answer.Share1 && ShareRight(*answer.Share1, q.Share1, FTolerance);
  q.Share2Right = q.SharesAsked && answer.Share2 && ShareRight(*answer.Share2, q.Share2, FTolerance);
  ++FCurrent;
  return true;
}

int TExamQuiz::Given() const {
  int n = 0;
  for (const TQuizQuestion& q : FQuestions)
    if (q.Answered) n += q.SharesAsked ? 4 : 2;
  return n;
}

int TExamQuiz::Right() const {
  int n = 0;
  for (const TQuizQuestion& q : FQuestions)
    if (q.Answered) n += int{q.CurveRight} + int{q.PhaseRight} + int{q.Share1Right} + int{q.Share2Right};
  return n;
}

TExamCounts TExamQuiz::Counts() const {
  TExamCounts c;
  c.Regions = FExam.RegionCount();
  for (const TQuizQuestion& q : FQuestions) {
    if (!q.Answered) continue;
    ++c.CurvesGiven;
    c.CurvesRight += int{q.CurveRight};
    c.PhasesGiven += q.SharesAsked ? 3 : 1;
    c.PhasesRight += int{q.PhaseRight} + int{q.Share1Right} + int{q.Share2Right};
  }
  return c;
}

float TExamQuiz::Mark() const {
  const int given = Given();
  return given == 0 ? 0.0f : static_cast<float>(5.0 * Right() / given);
}

}  // namespace eg
