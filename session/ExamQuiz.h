#pragma once
// The exam's second variant without its window: questions about alloys at points chosen on
// the diagram. For each point the student names the cooling curve, the phases present and, in
// a two-phase region, the share of each phase; every sub-answer counts into the exam's mark.
// The points follow from a seed (the student's name and the date), so an attempt can be told
// again from its record.

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Point.h"
#include "session/ExamSession.h"
#include "text/Win1251.h"

namespace eg {

class TDiagram;
class TPicture;

struct TQuizAnswer {
  int CurveKind = -1;  // -1: none chosen
  QString PhaseName;
  std::optional<int> Share1;  // percent, of the question's Phase1
  std::optional<int> Share2;
};

struct TQuizQuestion {
  TPoint At{0, 0};  // diagram units
  int Region = 0;   // the exam's region 1..RegionCount
  QString RegionName;
  int CurveKind = 0;
  // The shares are asked: a two-phase region whose tie line the lever rule found.
  bool SharesAsked = false;
  QString Phase1;    // the tie line's left phase
  QString Phase2;    // its right one
  int Share1 = 100;  // percent, as the composition text gives them
  int Share2 = 0;
  bool Answered = false;
  TQuizAnswer Answer;
  bool CurveRight = false;
  bool PhaseRight = false;
  bool Share1Right = false;
  bool Share2Right = false;
};

class TExamQuiz {
 public:
  // 32-bit FNV-1a of the UTF-8 bytes of the trimmed name, a "|" and the date as yyyy-MM-dd:
  // the same on every platform, unlike std::hash.
  static std::uint32_t Seed(const QString& student, const QDate& date);
  // An answered share is right within tolerance percent of the program's, both ends included.
  static bool ShareRight(int answer, int share, int tolerance) {
    const long long d = static_cast<long long>(answer) - share;
    return (d < 0 ? -d : d) <= tolerance;
  }

  // A fresh quiz over the exam's regions (TExamSession::Start's names): perRegion points in
  // each region, drawn from seed, in an order drawn from it too. The diagram must have been
  // drawn on image last (its hit tests are that picture's): a point is taken only when the
  // pixels around it (±2) lie in the same region and no element is hit there. A region the
  // search does not find a point in has no question. The same seed, diagram and picture size
  // give the same questions; another size may change a point that lies near a line. False
  // when the exam cannot start.
  bool Start(const TDiagram& diagram, const TPicture& image, const std::vector<AnsiString>& phaseNames,
             std::uint32_t seed, int perRegion, int tolerance);

  const TExamSession& Exam() const { return FExam; }
  int Tolerance() const { return FTolerance; }
  int QuestionCount() const { return static_cast<int>(FQuestions.size()); }
  // Question 0..QuestionCount - 1.
  const TQuizQuestion& Question(int i) const { return FQuestions[static_cast<std::size_t>(i)]; }
  const std::vector<TQuizQuestion>& Questions() const { return FQuestions; }
  // The question to answer next; QuestionCount when every one is answered.
  int Current() const { return FCurrent; }
  bool Finished() const { return FCurrent >= QuestionCount(); }

  // Judges answer as that of the current question and moves on; false when none is left.
  bool Answer(const TQuizAnswer& answer);

  // The sub-answers of the answered questions: a curve, the phases, each share asked.
  int Given() const;
  int Right() const;
  // The exam's counts: the curves as curves, the phase names and shares as phases.
  TExamCounts Counts() const;
  // Five times the share of right sub-answers among the given ones; 0 before any.
  float Mark() const;
  // Stopping before every question is answered is giving up.
  bool GivenUp() const { return !Finished(); }

 private:
  TExamSession FExam;
  std::vector<TQuizQuestion> FQuestions;
  int FCurrent = 0;
  int FTolerance = 3;
};

}  // namespace eg
