/*
 * Builds lines from dialog values or a checked file record, and hands attribute edits to inherited
 * helpers that ask first, push the whole state block for undo, then apply.
 */
#include "model/DiagrLine.h"

namespace eg {

TDiagrLine::TDiagrLine(std::string_view name, TPoint first, TPoint last, TCoolingCurveKind coolingCurve,
                       std::string_view matterUnder, bool twoPhases, bool solidus, std::string_view alloyFile)
    : TDiagrMarkLine(name, first, last) {
  // Written straight into Data, not through the setters, so construction calls no change hook and
  // leaves no undo entry.
  Data.MatterUnder.Assign(matterUnder);
  Data.CoolingCurve = coolingCurve;
  Data.Solidus = solidus ? 1 : 0;
  Data.TwoPhases = twoPhases ? 1 : 0;
  Data.AlloyFile.Assign(alloyFile);
}

TDiagrLine::TDiagrLine(const TElemInternalData& data)
    : TDiagrMarkLine(CheckedRecord(data, ekLine, LineInternalDataFailedMessage).Name.View(), data.Line.Vertices[0],
                     LastVertexOf(data.Line)) {
  TakeBlock(data);
  ReadSettings();
}

void TDiagrLine::Draw(TPicture* image) { DrawWithPen(image, TPenStyle::Solid); }

bool TDiagrLine::IsMarkLine() const { return false; }

void TDiagrLine::SetMatterUnder(std::string_view s) { ChangeMatterUnder(Data, s); }

void TDiagrLine::SetCoolingCurve(TCoolingCurveKind k) { ChangeCoolingCurve(Data, k); }

// The raw byte is compared: if it holds 7, setting true still records a change and stores 1.
void TDiagrLine::SetSolidus(bool b) { ChangeFlag(Data, &TLineData::Solidus, b); }

void TDiagrLine::SetTwoPhases(bool b) { ChangeFlag(Data, &TLineData::TwoPhases, b); }

// With "a.bmp" stored, " A.BMP " trims to the same name in upper case, so nothing is pushed.
void TDiagrLine::SetAlloyFile(std::string_view s) { ChangeAlloyFile(Data, s); }

}  // namespace eg
