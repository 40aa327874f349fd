// The cost of one password check at the stored iteration count: it must stay well under a
// second on a classroom machine, and a guess costs an attacker as much.

#include <benchmark/benchmark.h>

#include "session/TeacherLock.h"

namespace eg {
namespace {

void BM_CheckPassword(benchmark::State& state) {
  const QString stored = MakePasswordHash(QStringLiteral("учитель"), static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CheckPasswordHash(stored, QStringLiteral("ученик")));
}
BENCHMARK(BM_CheckPassword)->Arg(1000)->Arg(TeacherLockIterations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eg
