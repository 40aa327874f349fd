#include "session/ExamQuiz.h"

#include <QByteArray>
#include <algorithm>
#include <random>

#include "canvas/Picture.h"
#include "model/Diagram.h"

namespace eg {

namespace {

// Samples tried for each point wanted, before the search gives it up: a region of a 5000th of
// the picture is still found nearly always.
constexpr int AttemptsPerPoint = 20000;
// How far around a point (pixels) the region stays the same and no element is hit: a point a
// pixel beside a line would lie under its drawing, and one more keeps the student's cross from
// standing on the line.
constexpr int ClearPixels = 2;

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

TQuizQuestion MakeQuestion(const TDiagram& diagram, TPoint p, int region, const QString& regionName,
                           const TRegionAt& at) {
  TQuizQuestion question;
  question.At = p;
  question.Region = region;
  question.RegionName = regionName;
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
  return question;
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
  if (w <= 2 * ClearPixels || h <= 2 * ClearPixels) return true;

  // Each point of each region has a stream of its own, so that the picture's size, which
  // decides only about candidates next to a line, seldom changes the other points.
  for (int region = 1; region <= FExam.RegionCount(); ++region)
    for (int slot = 0; slot < perRegion; ++slot) {
      std::seed_seq streamSeed{seed, static_cast<std::uint32_t>(region), static_cast<std::uint32_t>(slot)};
      std::mt19937 stream(streamSeed);
      for (int attempt = 0; attempt < AttemptsPerPoint; ++attempt) {
        const TPoint p{Below(stream, DiagramUnits + 1), Below(stream, DiagramUnits + 1)};
        const TPoint q = DiagramToPixel(image, p);
        if (q.X < ClearPixels || q.Y < ClearPixels || q.X >= w - ClearPixels || q.Y >= h - ClearPixels) continue;
        const TRegionAt at = RegionAt(diagram, p);
        if (FExam.FindRegion(at.Text) != region || at.Kind >= cckNone) continue;
        bool clear = true;
        for (int dy = -ClearPixels; dy <= ClearPixels && clear; ++dy)
          for (int dx = -ClearPixels; dx <= ClearPixels && clear; ++dx) {
            const TPoint n{q.X + dx, q.Y + dy};
            clear = !diagram.ElementAtPixel(n) && RegionAt(diagram, PixelToDiagram(image, n)) == at;
          }
        if (!clear) continue;
        FQuestions.push_back(MakeQuestion(diagram, p, region, FExam.Region(region).PhaseName, at));
        break;
      }
    }
  std::mt19937 rng(seed);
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
