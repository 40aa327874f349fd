#pragma once
// The diagram checker: the faults a teacher should mend before students meet them, each
// with the element it concerns and a sentence in the interface language. Widget-free, so
// that the constructor, the save command and egtool give the same findings.

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/Win1251.h"

namespace eg {

class TDiagram;

struct TDiagramFinding {
  // A stable id: "vertical-segment", "not-evaluable", "unnamed-region", "liquid-below-solid",
  // "crossing", "duplicate", "two-phase-flag", "solidus-not-horizontal", "outside-limits".
  std::string Kind;
  // The element in the diagram's list and its name.
  int ElementIndex = -1;
  AnsiString ElementName;
  // What a teacher reads.
  QString Text;
  // The concentrations affected (diagram units, first <= second), where the fault has a range.
  std::optional<std::pair<int, int>> Range;
};

struct TDiagramCheckOptions {
  // Step of the probe grid of the region rules, in diagram units on both axes.
  int GridStep = 250;
};

// Every finding, in the order of the rules above and, within a rule, of the elements.
std::vector<TDiagramFinding> CheckDiagram(const TDiagram& diagram, const TDiagramCheckOptions& options = {});

// A concentration as the user reads it: the user value of abscissa x (diagram units) to the
// axis's decimals, the decimal separator of UserTextLocale(), "%" and the right-hand substance
// ("61,9 % Sn").
QString ConcentrationText(const TDiagram& diagram, int x);

}  // namespace eg
