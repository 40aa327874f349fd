// The analysis on a typical and a crowded diagram (also with a vertex far outside it): the phase composition against
// the literal walk it stands for, the cooling curve, the whole diagram, and the teaching page's mouse interactions
// (press, move, release) as the window performs them.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSize>
#include <algorithm>
#include <chrono>
#include <cmath>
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
  explicit TTeachingPage(TSample& sample, QSize curveSize = {201, 417}, QSize stripSize = {377, 25})
      : s(sample), curve(curveSize.width(), curveSize.height()), strip(stripSize.width(), stripSize.height()) {
    hint.SetOffsetX(10);
    hint.SetOffsetY(10);
  }
  TSample& s;
  TPicture curve;
  TPicture strip;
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

// The teaching page at 3840 x 2160 full screen. The pictures grow as TDesignedLayout grows
// them: the page's fixed room (the designed client area 786 x 484 less the picture group
// 633 x 445, the union of the diagram, curve and strip in MainForm.ui) stays, the rest goes to
// the group, and the smaller of the width and height factors wins:
//   factor = min((3840 - 153) / 633, (2160 - 39) / 445) = min(5.83, 4.77) = 4.77.
// The whole screen counts as client area (the menu and status bars are left out), so the
// pictures are a little larger than the real ones. At device pixel ratio 2 each side has twice
// the pixels (factor 9.53 in device pixels).
struct TTeachingSizes {
  double factor;  // device pixels per designed pixel
  QSize diagram, curve, strip;
};

TTeachingSizes TeachingSizes(QSize client, int ratio) {
  const QSize designedClient(786, 484), group(633, 445);
  const double fx = static_cast<double>(group.width() + client.width() - designedClient.width()) / group.width();
  const double fy = static_cast<double>(group.height() + client.height() - designedClient.height()) / group.height();
  const double f = std::max(1.0, std::min(fx, fy));
  auto scaled = [&](int w, int h) {
    return QSize(static_cast<int>(std::lround(w * f)) * ratio, static_cast<int>(std::lround(h * f)) * ratio);
  };
  return {f * ratio, scaled(377, 417), scaled(201, 417), scaled(377, 25)};
}

const QSize FullScreen4K(3840, 2160);

void SetCounters(benchmark::State& state, const TTeachingSizes& z) {
  state.counters["factor"] = z.factor;
  state.counters["pixels"] = static_cast<double>(z.diagram.width()) * z.diagram.height();
}

// The stress diagram on its own picture at the given size, so the default-sized samples stay.
TSample& LargeSample(QSize size) {
  static TSample s{samples::MakeStressDiagram(), samples::StressProbe};
  s.picture.SetSize(size.width(), size.height());
  s.diagram->Draw(&s.picture);
  return s;
}

void BM_DrawDiagram4K(benchmark::State& state) {
  const TTeachingSizes z = TeachingSizes(FullScreen4K, static_cast<int>(state.range(0)));
  TSample& s = LargeSample(z.diagram);
  TPicture picture(z.diagram.width(), z.diagram.height());
  for (auto _ : state) {
    s.diagram->DropKeptDrawing();
    s.diagram->Draw(&picture);
  }
  SetCounters(state, z);
}
BENCHMARK(BM_DrawDiagram4K)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_DrawKeptDiagram4K(benchmark::State& state) {
  const TTeachingSizes z = TeachingSizes(FullScreen4K, static_cast<int>(state.range(0)));
  TSample& s = LargeSample(z.diagram);
  TPicture picture(z.diagram.width(), z.diagram.height());
  s.diagram->Draw(&picture);
  for (auto _ : state) {
    picture.SetPixel(0, 0, clBlack);
    s.diagram->Draw(&picture);
  }
  SetCounters(state, z);
}
BENCHMARK(BM_DrawKeptDiagram4K)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TeachingPress4K(benchmark::State& state) {
  const TTeachingSizes z = TeachingSizes(FullScreen4K, static_cast<int>(state.range(0)));
  TSample& s = LargeSample(z.diagram);
  TTeachingPage page(s, z.curve, z.strip);
  for (auto _ : state) page.Press(s.Pixel());
  SetCounters(state, z);
}
BENCHMARK(BM_TeachingPress4K)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TeachingMove4K(benchmark::State& state) {
  const TTeachingSizes z = TeachingSizes(FullScreen4K, static_cast<int>(state.range(0)));
  TSample& s = LargeSample(z.diagram);
  TTeachingPage page(s, z.curve, z.strip);
  const TPoint q = s.Pixel();
  page.Press(q);
  int dx = 0;
  for (auto _ : state) {
    dx = (dx + 1) % 16;
    page.Move({q.X + dx - 8, q.Y});
  }
  SetCounters(state, z);
}
BENCHMARK(BM_TeachingMove4K)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TeachingRelease4K(benchmark::State& state) {
  const TTeachingSizes z = TeachingSizes(FullScreen4K, static_cast<int>(state.range(0)));
  TSample& s = LargeSample(z.diagram);
  TTeachingPage page(s, z.curve, z.strip);
  page.Press(s.Pixel());
  for (auto _ : state) page.Release(s.Pixel());
  SetCounters(state, z);
}
BENCHMARK(BM_TeachingRelease4K)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A resize redraw as the window performs it (TeachRepaintBtnClick after the layout): the
// pictures take the new size, the diagram is drawn at it, the curve and strip are cleared. The
// client alternates with one a pixel smaller each way, so every iteration has a new size.
void TeachingResize(benchmark::State& state, QSize client, int ratio, bool scaled = false) {
  const TTeachingSizes z[2] = {TeachingSizes(client, ratio), TeachingSizes(client - QSize(1, 1), ratio)};
  if (z[0].diagram == z[1].diagram) state.SkipWithError("the two sizes give the same pictures");
  TSample& s = LargeSample(z[1].diagram);
  TPicture curve(z[1].curve.width(), z[1].curve.height()), strip(z[1].strip.width(), z[1].strip.height());
  int i = 0;
  for (auto _ : state) {
    const TTeachingSizes& n = z[i];
    i = 1 - i;
    // As the page's views take a new size: blank, then drawn anew.
    s.picture.SetBlankSize(n.diagram.width(), n.diagram.height());
    curve.SetBlankSize(n.curve.width(), n.curve.height());
    strip.SetBlankSize(n.strip.width(), n.strip.height());
    if (scaled) {
      s.picture.SetScale(n.factor);
      curve.SetScale(n.factor);
      strip.SetScale(n.factor);
    }
    s.diagram->Draw(&s.picture);
    ClearImage(strip);
    ClearImage(curve);
  }
  s.picture.SetScale(1);
  SetCounters(state, z[0]);
}

void BM_TeachingResize(benchmark::State& state) { TeachingResize(state, {787, 485}, 1); }
BENCHMARK(BM_TeachingResize)->Unit(benchmark::kMillisecond);

void BM_TeachingResize4K(benchmark::State& state) {
  TeachingResize(state, FullScreen4K, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TeachingResize4K)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same with the drawing scale the window's views set (TImageView::SetShownSize): pens,
// marks and text grow with the pictures.
void BM_TeachingResize4KScaled(benchmark::State& state) {
  TeachingResize(state, FullScreen4K, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_TeachingResize4KScaled)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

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
