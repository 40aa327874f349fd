#pragma once
// The diagram's pictures on any paint device: a PNG at a chosen resolution, an SVG or PDF
// file, a printer's page. The diagram and the cooling curve are drawn on a picture of the
// page's size, as the window draws them, and every line, mark and text that drawing makes is
// painted again as a vector; the axes, the labels written on the teaching picture and the
// last probe are added around and over it.

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "base/Point.h"

class QPainter;

namespace eg {

class TDiagram;

// A region's name written on the teaching picture (the right button): its upper-left corner.
struct TRegionLabel {
  TPoint At{0, 0};
  QString Text;
};

// The teaching page's last probe: the pressed pixel and, in a two-phase region, the tie line.
struct TProbeMark {
  TPoint Pixel{0, 0};
  std::optional<TPoint> TieLineLeft;
  std::optional<TPoint> TieLineRight;
};

// A numbered alloy of a worksheet: a dot at the pixel and its number beside it.
struct TAlloyMark {
  int Number = 0;
  TPoint Pixel{0, 0};
};

// What the diagram's picture shows: its size and drawing scale as on the page, and what was
// drawn over the diagram there. Pixels are the picture's.
struct TDiagramScene {
  QSize Size{377, 417};
  double Scale = 1.0;
  std::vector<TRegionLabel> Labels;
  std::optional<TProbeMark> Probe;
  std::vector<TAlloyMark> Alloys;
  // Every element drawn inactive, without the active one's vertex marks (a worksheet).
  bool Blank = false;
};

enum TFigureContent { fcDiagram, fcCurve, fcBoth };

// A figure: the diagram with its axes, the cooling curve with its temperature axis, or both
// side by side. Its units are pixels of a 96 dpi screen.
struct TFigure {
  TFigureContent Content = fcDiagram;
  TDiagramScene Scene;
  QSize CurveSize{201, 417};
  // The alloy of the curve (diagram units); without one the curve's frame stays empty.
  std::optional<int> CurveX;
  // A row of the curve picture marked across it: the probe's temperature, as the teaching page
  // keeps it on its curve.
  std::optional<int> CurveLevel;
};

// The font of the texts on exported pictures: the canvas font when the system has it, else a
// font with Cyrillic letters.
QFont ExportFont(const QFont& wanted);

// Paints the diagram's picture at (0, 0) in its own pixels: the elements as drawn on a picture
// of scene.Size, then the probe's tie line and cross, the labels and the alloys.
void PaintDiagramScene(QPainter& painter, TDiagram& diagram, const TDiagramScene& scene);
// Paints the cooling curve of the alloy at abscissa x (diagram units) at (0, 0) on a picture
// of size pixels, as the window's curve picture shows it.
void PaintCoolingCurve(QPainter& painter, const TDiagram& diagram, int x, QSize size, double scale = 1.0);

// The figure's extent in its units.
QSizeF FigureSize(const TDiagram& diagram, const TFigure& figure);
// Paints the figure with its upper-left corner at (0, 0).
void PaintFigure(QPainter& painter, TDiagram& diagram, const TFigure& figure);

// A printed page of page's extent (figure units, from its upper-left corner): a header with the
// diagram's name, its substances and the date, and under it the figure as large as fits.
void PaintFigurePage(QPainter& painter, const QSizeF& page, TDiagram& diagram, const TFigure& figure,
                     const QString& date);

enum TPictureFormat { pfNone, pfPng, pfSvg, pfPdf };
// By the file's extension, case ignored: .png, .svg, .pdf; pfNone for any other.
TPictureFormat PictureFormatOf(const QString& fileName);

constexpr int MinExportDpi = 96;
constexpr int MaxExportDpi = 600;
// The PNG's pixels for a figure of that extent at dpi.
QSize PngSize(QSizeF figureSize, int dpi);

// Writes the figure into fileName in the format its extension names (dpi for a PNG only,
// held within 96..600). Nothing replaces an existing file until the new one is complete: any
// failure leaves it as it was and answers false. No message is shown.
bool WriteFigure(const QString& fileName, TDiagram& diagram, const TFigure& figure, int dpi = MinExportDpi);
// Replaces fileName with bytes only once they are all written (QSaveFile); false on any failure,
// the old file then as it was.
bool SaveBytes(const QString& fileName, const QByteArray& bytes);

}  // namespace eg
