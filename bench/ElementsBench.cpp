// The element work of a constructor drag: one mouse move erases the previewed line and draws
// it again, sampling the interpolation at every pixel column; and the interpolation alone.

#include <benchmark/benchmark.h>

#include <memory>

#include "canvas/Picture.h"
#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"

namespace eg {
namespace {

// A line with `vertices` vertices across the whole diagram.
std::unique_ptr<TDiagrLine> CurvedLine(int vertices) {
  auto l =
      std::make_unique<TDiagrLine>("l", TPoint{0, 80000}, TPoint{100000, 20000}, cckConcave, "A", false, false, "");
  for (int i = 1; i + 1 < vertices; ++i) l->AddBend({i * 100000 / (vertices - 1), 50000 + (i % 2) * 20000});
  return l;
}

void BM_DragVertexStep(benchmark::State& state) {
  TPicture picture(600, 450);
  auto line = CurvedLine(static_cast<int>(state.range(0)));
  line->Draw(&picture);
  TPoint at = line->GetVertex(2);
  for (auto _ : state) {
    const TPoint next{at.X, at.Y == 50000 ? 52000 : 50000};
    line->EraseVertexMoved(2, at);
    line->DrawVertexMoved(2, next);
    at = next;
  }
}
BENCHMARK(BM_DragVertexStep)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

void BM_YAtX(benchmark::State& state) {
  auto line = CurvedLine(static_cast<int>(state.range(0)));
  int x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(line->YAtX(x));
    x = (x + 997) % 100000;
  }
}
BENCHMARK(BM_YAtX)->Arg(2)->Arg(7);

void BM_DragPointStep(benchmark::State& state) {
  TPicture picture(600, 450);
  TDiagrPoint point("p", {50000, 50000}, cckConcave, "A", false, false, "");
  point.Draw(&picture);
  TPoint at = point.GetPosition();
  for (auto _ : state) {
    const TPoint next{at.X == 50000 ? 51000 : 50000, at.Y};
    point.EraseMoved(at);
    point.DrawMoved(next);
    at = next;
  }
}
BENCHMARK(BM_DragPointStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eg
