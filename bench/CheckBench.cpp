// The diagram checker, which runs at every save of a diagram with problems and on request: it
// must answer well within a second on the largest sample, on the stress diagrams and on a
// crowded teacher's file.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SampleDiagrams.h"
#include "canvas/Picture.h"
#include "model/DiagrLine.h"
#include "model/Diagram.h"
#include "model/DiagramCheck.h"

#ifndef EG_EXAMPLES_DIR
#error "EG_EXAMPLES_DIR names the examples folder"
#endif

namespace eg {
namespace {

// count lines of three vertices spread over the diagram, many of them crossing.
std::unique_ptr<TDiagram> MakeCrowdedDiagram(int count) {
  auto d = std::make_unique<TDiagram>("Crowded");
  for (int i = 0; i < count; ++i) {
    const int x = (i * 7919) % 80000, y = (i * 104729) % 90000;
    TDiagrLine* l =
        d->AddLine("e" + std::to_string(i), {x, y}, {x + 20000, y + 5000}, cckConvex, "A+B", true, false, "");
    l->AddBend({x + 8000, y + 3000});
  }
  return d;
}

std::unique_ptr<TDiagram> Diagram(int which) {
  switch (which) {
    case 0: {
      auto d = std::make_unique<TDiagram>("");
      d->LoadFromFile(QStringLiteral(EG_EXAMPLES_DIR "/intermediate-compound.kri"));
      return d;
    }
    case 1:
      return samples::MakeStressDiagram();
    case 2:
      return samples::MakeFarVertexDiagram();
    default:
      return MakeCrowdedDiagram(which);
  }
}

// 0: the largest sample, 1: the stress diagram, 2: its far vertex, larger: that many lines.
void BM_CheckDiagram(benchmark::State& state) {
  auto d = Diagram(static_cast<int>(state.range(0)));
  TPicture picture(377, 417);
  d->Draw(&picture);
  std::size_t findings = 0;
  for (auto _ : state) {
    const auto f = CheckDiagram(*d);
    findings = f.size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["elements"] = d->GetElementCount();
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckDiagram)->Arg(0)->Arg(1)->Arg(2)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eg
