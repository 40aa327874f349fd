// The start of the questions about alloys, which runs while the student waits: the typical
// diagram, and the worst case of a region that has no point to find, where the search spends
// every attempt it has.

#include <benchmark/benchmark.h>

#include "bench/SampleDiagrams.h"
#include "canvas/Picture.h"
#include "model/Diagram.h"
#include "session/ExamQuiz.h"

namespace eg {
namespace {

void BM_StartExamQuiz(benchmark::State& state) {
  static const std::unique_ptr<TDiagram> d = samples::MakeTypicalDiagram();
  TPicture image(463, 449);
  d->Draw(&image);
  std::vector<AnsiString> names;
  d->GetPhaseNames(names);
  // A name no region holds: its two points are searched for in vain.
  if (state.range(0) != 0) names.push_back("Z");
  std::uint32_t seed = 1;
  for (auto _ : state) {
    TExamQuiz quiz;
    quiz.Start(*d, image, names, seed++, 2, 3);
    benchmark::DoNotOptimize(quiz.QuestionCount());
  }
}
BENCHMARK(BM_StartExamQuiz)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eg
