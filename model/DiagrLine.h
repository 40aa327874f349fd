#pragma once
// A phase-boundary line: a marking line whose region attributes describe the region below it,
// drawn with a solid pen.

#include "model/DiagrMarkLine.h"

namespace eg {

class TDiagrLine : public TDiagrMarkLine {
 public:
  // From the dialog: active, two vertices; MatterUnder cut to 16 and AlloyFile to 255
  // characters, nothing trimmed.
  TDiagrLine(std::string_view name, TPoint first, TPoint last, TCoolingCurveKind coolingCurve,
             std::string_view matterUnder, bool twoPhases, bool solidus, std::string_view alloyFile);
  // From a file record of kind 0 with at least two vertices; active.
  // Throws EInternalDataFailed.
  explicit TDiagrLine(const TElemInternalData& data);

  void Draw(TPicture* image) override;
  bool IsMarkLine() const override;

  // Attribute changes, each one undoable change of an active line.
  void SetMatterUnder(std::string_view s);
  void SetCoolingCurve(TCoolingCurveKind k);
  void SetSolidus(bool b);
  void SetTwoPhases(bool b);
  // Trimmed; a change of letter case alone is not taken.
  void SetAlloyFile(std::string_view s);
};

}  // namespace eg
