#pragma once
// A worksheet for the students and its answer key: alloys chosen on the diagram (from a seed,
// so the same seed gives the same sheet), the tasks for each and the program's answers, written
// as one PDF of two parts.

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Point.h"
#include "model/DiagrmsFormat.h"

namespace eg {

class TDiagram;

struct TWorksheetAlloy {
  int Number = 0;
  // On the worksheet's diagram picture, and in diagram units as the analysis takes it.
  TPoint Pixel{0, 0};
  TPoint Point{0, 0};
  // "X = 40,0 % Sn   T = 150 °C": the marked temperature is the alloy's own.
  QString Position;
  // The answers: the region's name, its cooling-curve kind, the phase fractions and, in a
  // two-phase region, the compositions of the two phases (empty otherwise).
  QString Region;
  TCoolingCurveKind Kind = cckNone;
  bool TwoPhase = false;
  QString Fractions;
  QString Phases;
};

struct TWorksheet {
  std::uint32_t Seed = 0;
  QSize PictureSize{377, 417};
  std::vector<TWorksheetAlloy> Alloys;
};

// Asks for one alloy in each region.
constexpr int OneAlloyPerRegion = 0;
constexpr int MaxWorksheetAlloys = 20;

// The answers for the alloy at pixel of a diagram picture of pictureSize, from the analysis.
TWorksheetAlloy WorksheetAnswers(const TDiagram& diagram, QSize pictureSize, TPoint pixel);

// Chooses alloyCount alloys (1..20; OneAlloyPerRegion for one in each region) inside regions,
// clear of the lines, spread over the regions and numbered from left to right. Without a seed
// one is drawn and kept in the sheet, so that it can be printed on it and the sheet made again.
TWorksheet MakeWorksheet(const TDiagram& diagram, int alloyCount, std::optional<std::uint32_t> seed,
                         QSize pictureSize = QSize(377, 417));

// The tasks, then the answer key, as a PDF (A4): its bytes, empty when it cannot be painted.
QByteArray WorksheetPdf(TDiagram& diagram, const TWorksheet& sheet);
// Writes it as SaveBytes does; false on any failure.
bool WriteWorksheet(const QString& fileName, TDiagram& diagram, const TWorksheet& sheet);

}  // namespace eg
