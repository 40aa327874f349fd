#pragma once
// Diagrams built in code for the benchmarks and the analysis tests: a typical eutectic
// system with limited solid solubility, and a crowded one whose two-phase region spans
// almost the whole width at its probe level.

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"

namespace eg::samples {

// A line through the given vertices (sorted by X), attributes as named.
inline TDiagrLine* AddPolyLine(TDiagram& d, std::initializer_list<TPoint> vertices, TCoolingCurveKind kind,
                               const char* matter, bool twoPhases, bool solidus) {
  const TPoint* v = vertices.begin();
  const auto n = static_cast<int>(vertices.size());
  const AnsiString name = "line" + std::to_string(d.GetElementCount() + 1);
  TDiagrLine* line = d.AddLine(name, v[0], v[n - 1], kind, matter, twoPhases, solidus, "");
  // Bends go in before the last vertex, so adding them in order keeps the vertices sorted.
  for (int i = 1; i + 1 < n; ++i) line->AddBend(v[i]);
  return line;
}

// Liquidus lines meeting at the eutectic (40000, 60000), the eutectic solidus, the solidus
// and solvus lines of both solid solutions, a eutectic point and two marking lines.
inline std::unique_ptr<TDiagram> MakeTypicalDiagram() {
  auto d = std::make_unique<TDiagram>("Typical");
  d->SetLeftSubstance("A");
  d->SetRightSubstance("B");
  AddPolyLine(*d, {{0, 20000}, {20000, 36000}, {40000, 60000}}, cckConvex, "L+A", true, false);
  AddPolyLine(*d, {{40000, 60000}, {70000, 40000}, {100000, 25000}}, cckConvex, "L+B", true, false);
  AddPolyLine(*d, {{6000, 60000}, {90000, 60000}}, cckStraight, "A+B", true, true);
  AddPolyLine(*d, {{0, 20000}, {6000, 60000}}, cckConcave, "A", false, false);
  AddPolyLine(*d, {{2000, 100000}, {4000, 75000}, {6000, 60000}}, cckStraight, "A+B", true, false);
  AddPolyLine(*d, {{90000, 60000}, {100000, 25000}}, cckConcave, "B", false, false);
  AddPolyLine(*d, {{90000, 60000}, {95000, 80000}, {97000, 100000}}, cckStraight, "A+B", true, false);
  d->AddPoint("point000001", {40000, 58750}, cckStraight, "A+B", true, true, "");
  d->AddMarkLine("markline000001", {40000, 0}, {40000, 100000});
  d->AddMarkLine("markline000002", {0, 60000}, {100000, 60000});
  return d;
}
// Between the left liquidus and the eutectic solidus.
constexpr TPoint TypicalProbe{25000, 52000};

// 30 elements: 18 lines of 7 vertices, 2 edge lines, 6 points, 4 marking lines. At the probe
// level the region is two-phase from x 2500 to 97500; lines above and below it come close to
// the level without crossing it, points and marking lines sit on it.
inline std::unique_ptr<TDiagram> MakeStressDiagram() {
  auto d = std::make_unique<TDiagram>("Stress");
  auto wave = [&](int x0, int x1, int base, int amplitude, double phase, const char* matter, bool two) {
    TPoint v[7];
    for (int i = 0; i < 7; ++i) {
      const int x = x0 + (x1 - x0) * i / 6;
      v[i] = {x, base + static_cast<int>(amplitude * std::sin(phase + i * 0.9))};
    }
    AddPolyLine(*d, {v[0], v[1], v[2], v[3], v[4], v[5], v[6]}, cckConvex, matter, two, false);
  };
  // The span: one two-phase line over the whole region, and more above it and across it.
  wave(2500, 97500, 30000, 5000, 0.0, "L+S", true);
  for (int k = 0; k < 11; ++k) {
    const int x0 = 2500 + 7000 * (k % 5), x1 = x0 + 40000 + 3000 * k;
    wave(x0, std::min(x1, 97500), 38000 + 700 * k, 3000 + 200 * k, 0.7 * k, "L+S", true);
  }
  // Below the level: single-phase and two-phase regions that never reach it.
  for (int k = 0; k < 6; ++k) {
    const int x0 = 15000 * k, x1 = x0 + 25000;
    wave(x0, std::min(x1, 100000), 62000 + 4000 * k, 4000, 1.3 * k, k % 2 ? "S1" : "S1+S2", k % 2 == 0);
  }
  AddPolyLine(*d, {{0, 5000}, {2499, 5000}}, cckConcave, "A", false, false);
  AddPolyLine(*d, {{97501, 5000}, {100000, 5000}}, cckConcave, "B", false, false);
  for (int k = 0; k < 6; ++k) {
    const bool above = k % 2 == 0;
    d->AddPoint("point" + std::to_string(k), {12000 + 14000 * k, above ? 46000 : 56000}, cckStraight,
                above ? "L+S" : "S1", above, false, "");
  }
  for (int k = 0; k < 4; ++k)
    d->AddMarkLine("mark" + std::to_string(k), {20000 * k + 10000, 0}, {20000 * k + 30000, 100000});
  return d;
}
constexpr TPoint StressProbe{50000, 50000};

// The stress diagram and one more line below the level whose last vertex lies far right of
// the diagram, as a legal file may hold it: its terms' float products come near their range.
inline std::unique_ptr<TDiagram> MakeFarVertexDiagram() {
  auto d = MakeStressDiagram();
  d->SetName("Far vertex");
  AddPolyLine(
      *d,
      {{3000, 90000}, {20000, 91000}, {40000, 89000}, {60000, 92000}, {80000, 90000}, {97000, 91000}, {3500000, 90000}},
      cckConcave, "S1", false, false);
  return d;
}
constexpr TPoint FarVertexProbe = StressProbe;

}  // namespace eg::samples
