#pragma once
// The phase composition exactly as it is defined: a walk along the level one diagram unit at
// a time with the full region query at every step. The reference the shipped composition is
// measured and checked against.

#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "model/Diagram.h"

namespace eg::reference {

// ends: where given, the abscissae the walk stopped at when the text is one of two phases.
inline AnsiString LiteralPhaseComposition(const TDiagram& d, TPoint p,
                                          std::optional<std::pair<int, int>>* ends = nullptr) {
  if (ends) ends->reset();
  AnsiString text = "???";
  AnsiString t0, tr, tl;
  int level;
  bool twoPhase = false;
  d.GetRegionInfo(p, t0, level, twoPhase);
  if (!twoPhase) return "100% " + t0;
  const int x0 = p.X;
  if (x0 == INT_MAX || x0 == INT_MIN) return text;
  do {
    p.X = p.X + 1;
    d.GetRegionInfo(p, tr, level, twoPhase);
  } while (twoPhase && p.X < 100000);
  if (twoPhase) return text;
  const float xr = static_cast<float>(p.X);
  p.X = x0;
  do {
    p.X = p.X - 1;
    d.GetRegionInfo(p, tl, level, twoPhase);
  } while (twoPhase && p.X > 0);
  if (twoPhase) return text;
  const float xl = static_cast<float>(p.X);
  const float hundred = 100.0f;
  const double den = static_cast<double>(xr) - xl;
  int n;
  if (den == 0 || !RoundToInt((static_cast<double>(xr) - x0) * hundred / den, n)) return text;
  if (tl == tr) {
    tl += "1";
    tr += "2";
  }
  if (ends) *ends = std::pair{static_cast<int>(xl), static_cast<int>(xr)};
  return std::to_string(n) + "% " + tl + " / " + std::to_string(100LL - n) + "% " + tr;
}

}  // namespace eg::reference
