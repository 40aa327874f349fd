// The analysis on a typical and a crowded diagram (also with a vertex far outside it): the phase composition against
// the literal walk it stands for, the cooling curve, the whole diagram, and the teaching page's mouse interactions
// (press, move, release) as the window performs them.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/LiteralComposition.h"
#include "bench/SampleDiagrams.h"
#include "canvas/Globals.h"
#include "canvas/Picture.h"
#include "canvas/Sights.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"

namespace eg {
namespace {

struct TSample {
  std::unique_ptr<TDiagram> diagram;
  TPoint probe;  // diagram units
  TPicture picture{377, 417};
  TPoint Pixel() const { return DiagramToPixel(picture, probe); }
};

TSample& Sample(int which) {
  static TSample samples[3] = {{samples::MakeTypicalDiagram(), samples::TypicalProbe},
                               {samples::MakeStressDiagram(), samples::StressProbe},
                               {samples::MakeFarVertexDiagram(), samples::FarVertexProbe}};
  TSample& s = samples[which];
  s.diagram->Draw(&s.picture);
  return s;
}

const char* Name(int which) {
  static const char* const names[] = {"typical", "stress", "far vertex"};
  return names[which];
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_PhaseComposition(benchmark::State& state) {
  TSample& s = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(Name(static_cast<int>(state.range(0))));
  // The literal walk once, for the ratio.
  auto t0 = std::chrono::steady_clock::now();
  const AnsiString literal = reference::LiteralPhaseComposition(*s.diagram, s.probe);
  const double literalSeconds = Seconds(std::chrono::steady_clock::now() - t0);

  AnsiString text;
  std::int64_t n = 0;
  t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    s.diagram->GetPhaseComposition(s.probe, text);
    benchmark::DoNotOptimize(text);
    ++n;
  }
  const double fastSeconds = Seconds(std::chrono::steady_clock::now() - t0) / static_cast<double>(n);
  if (text != literal) state.SkipWithError("the composition differs from the literal walk");
  state.counters["literal_ms"] = literalSeconds * 1e3;
  state.counters["speedup"] = literalSeconds / fastSeconds;
}
BENCHMARK(BM_PhaseComposition)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PhaseCompositionLiteral(benchmark::State& state) {
  TSample& s = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(Name(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(reference::LiteralPhaseComposition(*s.diagram, s.probe));
}
BENCHMARK(BM_PhaseCompositionLiteral)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawCoolingCurve(benchmark::State& state) {
  TSample& s = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(Name(static_cast<int>(state.range(0))));
  TPicture curve(201, 417);
  for (auto _ : state) s.diagram->DrawCoolingCurve(&curve, s.Pixel());
}
BENCHMARK(BM_DrawCoolingCurve)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawDiagram(benchmark::State& state) {
  TSample& s = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(Name(static_cast<int>(state.range(0))));
  TPicture picture(377, 417);
  for (auto _ : state) {
    s.diagram->DropKeptDrawing();
    s.diagram->Draw(&picture);
  }
  s.diagram->Draw(&s.picture);
}
BENCHMARK(BM_DrawDiagram)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The redraw of an unchanged diagram over a picture that was drawn on since.
void BM_DrawKeptDiagram(benchmark::State& state) {
  TSample& s = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(Name(static_cast<int>(state.range(0))));
  TPicture picture(377, 417);
  s.diagram->Draw(&picture);
  for (auto _ : state) {
    picture.SetPixel(0, 0, clBlack);
    s.diagram->Draw(&picture);
  }
  s.diagram->Draw(&s.picture);
}
BENCHMARK(BM_DrawKeptDiagram)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The teaching page: the diagram picture with the cross and the region text, the curve with
// its level line, the composition strip with its vertical line.
struct TTeachingPage {
  explicit TTeachingPage(TSample& sample) : s(sample) {
    hint.SetOffsetX(10);
    hint.SetOffsetY(10);
  }
  TSample& s;
  TPicture curve{201, 417};
  TPicture strip{377, 25};
  THintSight cross;
  TSight level, column;
  TCanvasHint hint;

  void Press(TPoint q) {
    s.diagram->Draw(&s.picture);
    AnsiString text;
    int lvl;
    bool two;
    s.diagram->GetRegionInfo(PixelToDiagram(s.picture, q), text, lvl, two);
    cross.Show(&s.picture, q.X, q.Y, sgCrossHairBrackets, FromWin1251(text));
    s.diagram->DrawCoolingCurve(&curve, q);
    level.Show(&curve, 0, q.Y, sgHorizontal);
    ClearImage(strip);
    column.Show(&strip, q.X, 0, sgVertical);
  }
  void Move(TPoint q) {
    AnsiString text;
    int lvl;
    bool two;
    s.diagram->GetRegionInfo(PixelToDiagram(s.picture, q), text, lvl, two);
    cross.Move(q.X, q.Y, FromWin1251(text));
    s.diagram->DrawCoolingCurve(&curve, q);
    level.Show(&curve, 0, q.Y, sgHorizontal);
    column.Move(q.X, 0);
  }
  void Release(TPoint q) {
    column.Hide();
    s.diagram->Draw(&s.picture);
    DrawCross(s.picture, 25, clBlack, q.X, q.Y);
    DrawCross(strip, strip.Height(), clBlack, q.X, strip.Height() / 2);
    AnsiString text;
    s.diagram->GetPhaseComposition(PixelToDiagram(s.picture, q), text);
    const QString t = FromWin1251(text);
    hint.Show(&strip, q.X - strip.TextWidth(t) / 2 - 10, (strip.Height() - strip.TextHeight(t)) / 2 - 10, t);
  }
};

void BM_TeachingPress(benchmark::State& state) {
  TSample& s = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(Name(static_cast<int>(state.range(0))));
  TTeachingPage page(s);
  for (auto _ : state) page.Press(s.Pixel());
}
BENCHMARK(BM_TeachingPress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TeachingMove(benchmark::State& state) {
  TSample& s = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(Name(static_cast<int>(state.range(0))));
  TTeachingPage page(s);
  const TPoint q = s.Pixel();
  page.Press(q);
  int dx = 0;
  for (auto _ : state) {
    dx = (dx + 1) % 16;
    page.Move({q.X + dx - 8, q.Y});
  }
}
BENCHMARK(BM_TeachingMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TeachingRelease(benchmark::State& state) {
  TSample& s = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(Name(static_cast<int>(state.range(0))));
  TTeachingPage page(s);
  page.Press(s.Pixel());
  for (auto _ : state) page.Release(s.Pixel());
}
BENCHMARK(BM_TeachingRelease)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One sample step of a line as the elements paint it: a width-3 stroke of one pixel.
void BM_WideLineStep(benchmark::State& state) {
  TPicture picture(377, 417);
  picture.Pen().Width = 3;
  int x = 0;
  picture.MoveTo(0, 200);
  for (auto _ : state) {
    x = (x + 1) % 377;
    if (x == 0) picture.MoveTo(0, 200);
    picture.LineTo(x, 200 + (x & 7));
  }
}
BENCHMARK(BM_WideLineStep);

}  // namespace
}  // namespace eg

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Default settings: no settings file is read or written.
  eg::SetIniFileNameOverride(QString());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
