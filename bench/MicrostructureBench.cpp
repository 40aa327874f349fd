// The microstructure panel's schematic, drawn on every release while the panel is open: each
// kind at the panel's size and at twice its size; and the description of the typical
// diagram's probe (the lever rule, asked again above and below a eutectic line).

#include <benchmark/benchmark.h>

#include <QSize>

#include "bench/SampleDiagrams.h"
#include "model/Diagram.h"
#include "session/Microstructure.h"

namespace eg {
namespace {

void BM_DrawMicrostructure(benchmark::State& state) {
  TMicrostructure m;
  m.Kind = static_cast<TMicrostructureKind>(state.range(0));
  m.Region = QStringLiteral("A+B");
  m.First = QStringLiteral("A");
  m.FirstShare = m.Kind == mkSinglePhase || m.Kind == mkLiquid ? 1.0 : 0.4;
  m.Second = QStringLiteral("B");
  m.LamellaLeft = QStringLiteral("A");
  m.LamellaRight = QStringLiteral("B");
  m.Seed = 40000;
  const int scale = static_cast<int>(state.range(1));
  const QSize size(320 * scale, 360 * scale);
  for (auto _ : state) benchmark::DoNotOptimize(DrawMicrostructure(m, size));
}
BENCHMARK(BM_DrawMicrostructure)
    ->ArgsProduct({{mkLiquid, mkSinglePhase, mkLiquidSolid, mkEutectic, mkTwoSolids}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

void BM_DescribeMicrostructure(benchmark::State& state) {
  static const std::unique_ptr<TDiagram> d = samples::MakeTypicalDiagram();
  for (auto _ : state) benchmark::DoNotOptimize(DescribeMicrostructure(*d, samples::TypicalProbe));
}
BENCHMARK(BM_DescribeMicrostructure)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eg
