#include "session/Axes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "base/Rounding.h"
#include "canvas/Picture.h"
#include "model/DiagrElem.h"
#include "model/Diagram.h"
#include "text/Win1251.h"

namespace eg {

namespace {

std::int64_t Pow10(int e) {
  std::int64_t p = 1;
  for (int i = 0; i < e; ++i) p *= 10;
  return p;
}

// n / 10^decimals in the locale's notation; n == 0 gives "0", never "-0".
QString FixedText(std::int64_t n, int decimals, const QLocale& locale) {
  QLocale plain = locale;
  plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
  if (decimals == 0) return plain.toString(static_cast<qlonglong>(n));
  // The nearest double to n / 10^decimals prints back as exactly those digits.
  return plain.toString(static_cast<double>(n) / static_cast<double>(Pow10(decimals)), 'f', decimals);
}

// The range of two limits as the model's conversions hold it: in single precision.
std::int64_t HeldRange(std::int32_t lo, std::int32_t hi) {
  return static_cast<std::int64_t>(static_cast<float>(static_cast<std::int64_t>(hi) - lo));
}

const QString kTemperatureTitle = QStringLiteral("T, °C");

QString ConcentrationTitle(const QString& right) {
  return right.isEmpty() ? QStringLiteral("%") : right + QStringLiteral(", %");
}

QString SubstanceName(const AnsiString& name) { return FromWin1251(name).trimmed(); }

struct TCandidate {
  std::int64_t Mantissa;  // 1, 2 or 5
  int Exponent;           // step = Mantissa * 10^Exponent
};

double StepOf(TCandidate c) { return static_cast<double>(c.Mantissa) * std::pow(10.0, c.Exponent); }

TCandidate Next(TCandidate c) {
  if (c.Mantissa == 1) return {2, c.Exponent};
  if (c.Mantissa == 2) return {5, c.Exponent};
  return {1, c.Exponent + 1};
}

TCandidate Previous(TCandidate c) {
  if (c.Mantissa == 5) return {2, c.Exponent};
  if (c.Mantissa == 2) return {1, c.Exponent};
  return {5, c.Exponent - 1};
}

}  // namespace

int TScaledLabelMetrics::Width(const QString& text) const {
  return static_cast<int>(std::ceil(base_.Width(text) * scale_ - 1e-9));
}

int TScaledLabelMetrics::Height() const { return static_cast<int>(std::ceil(base_.Height() * scale_ - 1e-9)); }

int AxisLabelGap(const TAxisLabelMetrics& metrics) { return std::max(2, (metrics.Height() + 1) / 2); }

int ReadoutDecimals(double range, int size) { return size > 0 && range != 0 && std::abs(range) < size ? 1 : 0; }

TAxis ScaleAxis(TAxisKind kind, double lo, double hi, const TPicture& picture, const TAxisLabelMetrics& metrics,
                const QLocale& locale) {
  TAxis axis;
  axis.Kind = kind;
  axis.Title = kind == akTemperature ? kTemperatureTitle : ConcentrationTitle(QString());
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo == hi) return axis;

  const bool across = kind == akConcentration;
  const int length = std::max(0, across ? picture.Width() : picture.Height());
  const double a = std::min(lo, hi), b = std::max(lo, hi), range = b - a;
  const int gap = AxisLabelGap(metrics);
  // Along the axis, so a label is centred on its tick: its width across, its height upward.
  const auto extent = [&](const QString& label) { return across ? metrics.Width(label) : metrics.Height(); };
  const auto toPixel = [&](double v) {
    const int units = RoundPixel((v - lo) * DiagramUnits / (hi - lo));
    return across ? DiagramToPixel(picture, TPoint{units, 0}).X
                  : DiagramToPixel(picture, TPoint{0, DiagramUnits - units}).Y;
  };

  // No label is narrower than one digit: a step whose neighbours stand closer than that
  // crowds, whatever it is, so the search starts there (less a pixel of rounding at each).
  int least = metrics.Height();
  if (across) {
    least = std::numeric_limits<int>::max();
    for (char digit = '0'; digit <= '9'; ++digit) least = std::min(least, metrics.Width(QString(QChar(digit))));
  }
  const double minStep = range * std::max(0, least + gap - 2) / std::max(1, length);
  TCandidate c{1, static_cast<int>(std::floor(std::log10(std::max(minStep, range * 1e-12)))) - 1};
  // A step beyond the range may still leave one tick, and one tick never crowds.
  while (StepOf(c) < std::min(minStep, range)) c = Next(c);

  const auto ticksOf = [&](TCandidate at) {
    const double step = StepOf(at);
    const int decimals = std::max(0, -at.Exponent);
    std::vector<TAxisTick> ticks;
    const double first = std::ceil(a / step - 1e-9), last = std::floor(b / step + 1e-9);
    for (auto k = static_cast<std::int64_t>(first); k <= static_cast<std::int64_t>(last); ++k) {
      // The label's digits as an integer: k * step * 10^decimals.
      const std::int64_t digits = at.Exponent >= 0 ? k * at.Mantissa * Pow10(at.Exponent) : k * at.Mantissa;
      const double value =
          at.Exponent >= 0 ? static_cast<double>(digits) : static_cast<double>(digits) / Pow10(decimals);
      if (value < a || value > b) continue;
      ticks.push_back({value == 0 ? 0.0 : value, toPixel(value), FixedText(digits, decimals, locale)});
    }
    return ticks;
  };
  const auto crowded = [&](const std::vector<TAxisTick>& ticks) {
    // In picture order: the temperature's pixels fall as the values rise.
    std::vector<const TAxisTick*> order;
    for (const TAxisTick& t : ticks) order.push_back(&t);
    std::sort(order.begin(), order.end(), [](const TAxisTick* x, const TAxisTick* y) { return x->Pixel < y->Pixel; });
    for (std::size_t i = 1; i < order.size(); ++i) {
      const int e1 = extent(order[i - 1]->Label), e2 = extent(order[i]->Label);
      const int end1 = order[i - 1]->Pixel - e1 / 2 + e1;
      const int start2 = order[i]->Pixel - e2 / 2;
      if (start2 - end1 < gap) return true;
    }
    return false;
  };
  const auto finish = [&](std::vector<TAxisTick> chosen, TCandidate at) {
    axis.Ticks = std::move(chosen);
    axis.Step = StepOf(at);
    axis.Decimals = std::max(0, -at.Exponent);
    for (const TAxisTick& t : axis.Ticks) axis.MaxLabelWidth = std::max(axis.MaxLabelWidth, metrics.Width(t.Label));
    return axis;
  };

  std::vector<TAxisTick> previous;
  TCandidate previousStep = c;
  // Each round multiplies the step by at least 2; far fewer rounds than this reach one tick.
  for (int round = 0; round < 200; ++round, c = Next(c)) {
    const double step = StepOf(c);
    // Neighbours need at least the gap between them: more ticks than that cannot fit.
    if (std::floor(b / step) - std::ceil(a / step) > length / 2.0 + 2) continue;
    std::vector<TAxisTick> ticks = ticksOf(c);
    if (ticks.empty()) {
      // The step outgrew the room between its multiples: one tick, the middle one of the
      // last step that had any (the first finer one that has, when this was the first try).
      for (int down = 0; previous.empty() && down < 200; ++down) {
        previousStep = Previous(previousStep);
        previous = ticksOf(previousStep);
      }
      if (previous.empty()) return axis;
      return finish({previous[previous.size() / 2]}, previousStep);
    }
    if (ticks.size() == 1 || !crowded(ticks)) return finish(std::move(ticks), c);
    previous = std::move(ticks);
    previousStep = c;
  }
  return axis;
}

TAxis ConcentrationAxis(const TDiagram& diagram, const TPicture& picture, const TAxisLabelMetrics& metrics,
                        const QLocale& locale) {
  TAxis axis = ScaleAxis(akConcentration, diagram.GetMinX(), diagram.GetMaxX(), picture, metrics, locale);
  axis.LeftName = SubstanceName(diagram.GetSubstanceA());
  axis.RightName = SubstanceName(diagram.GetSubstanceB());
  axis.Title = ConcentrationTitle(axis.RightName);
  return axis;
}

TAxis TemperatureAxis(const TDiagram& diagram, const TPicture& picture, const TAxisLabelMetrics& metrics,
                      const QLocale& locale) {
  return ScaleAxis(akTemperature, diagram.GetMinT(), diagram.GetMaxT(), picture, metrics, locale);
}

QString PointerReadout(const TDiagram& diagram, const TPicture& picture, TPoint pixel, const QLocale& locale) {
  const int w = picture.Width(), h = picture.Height();
  pixel.X = std::clamp(pixel.X, 0, std::max(0, w));
  pixel.Y = std::clamp(pixel.Y, 0, std::max(0, h));
  const TPoint d = PixelToDiagram(picture, pixel);

  // DiagramToUser in exact integers, so a reading without decimals is its very number and one
  // with a decimal rounds the same way: X = MinX + x * RX / 100000, T = MinT + (100000 - y) *
  // RT / 100000.
  const std::int64_t rx = HeldRange(diagram.GetMinX(), diagram.GetMaxX());
  const std::int64_t rt = HeldRange(diagram.GetMinT(), diagram.GetMaxT());
  const int dx = ReadoutDecimals(static_cast<double>(rx), w);
  const int dt = ReadoutDecimals(static_cast<double>(rt), h);
  const std::int64_t sx = Pow10(dx), st = Pow10(dt);
  const std::int64_t x = diagram.GetMinX() * sx + RoundDiv(d.X * rx * sx, DiagramUnits);
  const std::int64_t t =
      diagram.GetMinT() * st + RoundDiv((static_cast<std::int64_t>(DiagramUnits) - d.Y) * rt * st, DiagramUnits);

  const QString name = SubstanceName(diagram.GetSubstanceB());
  QString text = QStringLiteral("X = ") + FixedText(x, dx, locale) + QStringLiteral(" %");
  if (!name.isEmpty()) text += QLatin1Char(' ') + name;
  return text + QStringLiteral("   T = ") + FixedText(t, dt, locale) + QStringLiteral(" °C");
}

QString ConcentrationText(const TDiagram& diagram, int x, const QLocale& locale) {
  const std::int64_t rx = HeldRange(diagram.GetMinX(), diagram.GetMaxX());
  // Held within a thousand diagram widths, so that the product stays in 64 bits whatever the
  // limits; no point of a picture lies that far out.
  const std::int64_t u = std::clamp<std::int64_t>(x, -1000LL * DiagramUnits, 1000LL * DiagramUnits);
  const std::int64_t tenths = diagram.GetMinX() * std::int64_t{10} + RoundDiv(u * rx, DiagramUnits / 10);
  const QString name = SubstanceName(diagram.GetSubstanceB());
  QString text = FixedText(tenths, 1, locale) + QStringLiteral(" %");
  if (!name.isEmpty()) text += QLatin1Char(' ') + name;
  return text;
}

}  // namespace eg
