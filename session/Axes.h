#pragma once
// The axes of a diagram picture and the pointer's readout, without a window: which ticks to
// draw where and with what labels, and the status bar's text for a pixel. The page draws them;
// the model is only asked through its conversions (user values -> diagram units -> pixels),
// so a tick sits where the analysis puts that value.

#include <QFontMetrics>
#include <QLocale>
#include <QString>
#include <vector>

#include "base/Point.h"

namespace eg {

class TDiagram;
class TPicture;

// Measures tick labels in pixels. The window measures with its font (TFontLabelMetrics);
// tests use a fixed font so the choice of steps is the same on every machine.
class TAxisLabelMetrics {
 public:
  virtual ~TAxisLabelMetrics() = default;
  virtual int Width(const QString& text) const = 0;
  // The height of a line of labels (every label has one line).
  virtual int Height() const = 0;
};

class TFontLabelMetrics : public TAxisLabelMetrics {
 public:
  explicit TFontLabelMetrics(const QFontMetrics& metrics) : metrics_(metrics) {}
  int Width(const QString& text) const override { return metrics_.horizontalAdvance(text); }
  int Height() const override { return metrics_.height(); }

 private:
  QFontMetrics metrics_;
};

// Measures in the pixels of a picture that has more pixels than the widget showing it (a
// high-density screen): the widget's metrics times the picture's pixels per widget pixel,
// rounded up, so the ticks chosen on the picture keep their labels apart on the widget.
class TScaledLabelMetrics : public TAxisLabelMetrics {
 public:
  TScaledLabelMetrics(const TAxisLabelMetrics& base, double scale) : base_(base), scale_(scale) {}
  int Width(const QString& text) const override;
  int Height() const override;

 private:
  const TAxisLabelMetrics& base_;
  double scale_;
};

// The least room between two neighbouring labels along the axis: half a line of the font,
// at least 2 pixels, so the gap grows with the font.
int AxisLabelGap(const TAxisLabelMetrics& metrics);

enum TAxisKind {
  akConcentration,  // along the picture's width, the lower limit at the left
  akTemperature,    // along the picture's height, the lower limit at the bottom
};

struct TAxisTick {
  double Value = 0;  // % of the right-hand substance or °C
  // Along the axis: x for the concentration, y (growing downward) for the temperature.
  int Pixel = 0;
  // The value in the locale's notation, no group separators, Step's decimals, never "-0".
  QString Label;
};

// Labels are centred on their ticks along the axis (a concentration label's width, a
// temperature label's height), so the end labels reach half a label beyond the picture:
// the page keeps that margin.
struct TAxis {
  TAxisKind Kind = akConcentration;
  // Ascending values; every one within the range, neighbours Step apart.
  std::vector<TAxisTick> Ticks;
  // 1, 2 or 5 times a power of ten: the finest such step whose labels keep AxisLabelGap
  // apart. 0 when the range is empty.
  double Step = 0;
  int Decimals = 0;
  // The widest label: the room the temperature labels take left of the picture.
  int MaxLabelWidth = 0;
  // "T, °C" or "Sn, %" (just "%" without a right-hand substance).
  QString Title;
  // The substances at the left and right ends of the concentration axis; empty for the
  // temperature.
  QString LeftName;
  QString RightName;
};

// The diagram's axes on a picture of its page: MinX..MaxX across the width, MinT..MaxT up
// the height (MaxT at y 0). A zero range gives no ticks; reversed limits (a loaded file may
// hold them) give the ticks of the range between them, placed as the conversions place them.
TAxis ConcentrationAxis(const TDiagram& diagram, const TPicture& picture, const TAxisLabelMetrics& metrics,
                        const QLocale& locale = QLocale());
TAxis TemperatureAxis(const TDiagram& diagram, const TPicture& picture, const TAxisLabelMetrics& metrics,
                      const QLocale& locale = QLocale());

// The ticks of any real range lo..hi (lo at the left or bottom), mapped to 0..100000 diagram
// units and through them to the picture. The diagram's limits are integers; this is the scale
// under them, also for ranges that integer limits cannot hold (0..6,67).
TAxis ScaleAxis(TAxisKind kind, double lo, double hi, const TPicture& picture, const TAxisLabelMetrics& metrics,
                const QLocale& locale = QLocale());

// How many decimals the readout shows for a range laid over size pixels: one where a pixel
// spans less than one unit (% or °C), so that the decimal tells neighbouring pixels apart;
// none where a pixel spans a unit or more, or the range is empty.
int ReadoutDecimals(double range, int size);

// The status bar's text for a pixel of the diagram's picture: "X = 40,0 % Sn   T = 150 °C".
// The pixel goes to diagram units as the analysis takes it (PixelToDiagram), then to user
// values as DiagramToUser does, rounded halves to even to ReadoutDecimals (with no decimals
// the numbers are DiagramToUser's, which holds them within 32 bits). A pixel beyond the picture (a pointer held while
// dragging out) reads the nearest edge.
QString PointerReadout(const TDiagram& diagram, const TPicture& picture, TPoint pixel,
                       const QLocale& locale = QLocale());

// The concentration at diagram unit x as the user reads it, always with one decimal: "11,7 % Sn"
// ("11,7 %" when the right-hand substance has no name). Converted as PointerReadout converts.
QString ConcentrationText(const TDiagram& diagram, int x, const QLocale& locale = QLocale());

}  // namespace eg
