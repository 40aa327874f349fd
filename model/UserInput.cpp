#include "model/UserInput.h"

#include <algorithm>
#include <cstdlib>

#include "base/Rounding.h"
#include "canvas/Globals.h"
#include "model/Diagram.h"
#include "settings/Language.h"

namespace eg {

namespace {

// Every tie between two diagram units, Min + (2k + 1) * R / 200000 for an integer range R,
// ends within six decimals; one more digit stands for whatever nonzero digits follow, so the
// rounding to units is exact however many decimals are typed.
constexpr int kExactDecimals = 6;
constexpr int kMaxDecimals = 3;
constexpr std::int64_t kWholeLimit = 2147483648LL;

std::int64_t Pow10(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Mantissa / 10^Scale.
struct TDecimal {
  std::int64_t Mantissa = 0;
  int Scale = 0;
  bool IsWhole() const { return Mantissa % Pow10(Scale) == 0; }
};

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool ParseDecimal(const QString& untrimmed, TDecimal& value) {
  const QString text = TrimmedText(untrimmed);
  qsizetype i = 0;
  const qsizetype end = text.size();
  bool negative = false;
  if (i < end && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  std::int64_t whole = 0;
  const qsizetype wholeStart = i;
  for (; i < end && IsDigit(text[i]); ++i) {
    whole = whole * 10 + (text[i].unicode() - u'0');
    if (whole > kWholeLimit) return false;
  }
  // As for integers: magnitudes up to 2^31, the 32-bit minimum included.
  if (i == wholeStart || (!negative && whole == kWholeLimit)) return false;
  std::int64_t fraction = 0;
  int scale = 0;
  if (i < end && (text[i] == u',' || text[i] == u'.')) {
    ++i;
    const qsizetype fractionStart = i;
    bool more = false;
    for (; i < end && IsDigit(text[i]); ++i) {
      const int digit = text[i].unicode() - u'0';
      if (scale < kExactDecimals) {
        fraction = fraction * 10 + digit;
        ++scale;
      } else if (digit != 0) {
        more = true;
      }
    }
    if (i == fractionStart) return false;
    if (more) {
      fraction = fraction * 10 + 1;
      ++scale;
    }
  }
  if (i != end) return false;
  value.Mantissa = whole * Pow10(scale) + fraction;
  if (negative) value.Mantissa = -value.Mantissa;
  value.Scale = scale;
  return true;
}

// The range of two limits as the diagram's conversions hold it: in single precision.
std::int64_t HeldRange(std::int32_t lo, std::int32_t hi) {
  return static_cast<std::int64_t>(static_cast<float>(static_cast<std::int64_t>(hi) - lo));
}

std::int32_t AxisMin(const TDiagram& d, TUserAxis axis) { return axis == uaConcentration ? d.GetMinX() : d.GetMinT(); }
std::int32_t AxisMax(const TDiagram& d, TUserAxis axis) { return axis == uaConcentration ? d.GetMaxX() : d.GetMaxT(); }

// RoundDiv(n * 100000, r * 10^scale) for n = a * 10^scale + b (0 <= b < 10^scale) and r > 0,
// split so that no product leaves 64 bits.
std::int64_t ScaledUnits(std::int64_t n, std::int64_t r, int scale) {
  if (n < 0) return -ScaledUnits(-n, r, scale);
  const std::int64_t p = Pow10(scale);
  const std::int64_t a = n / p, b = n % p;
  const std::int64_t q1 = a * DiagramUnits / r, r1 = a * DiagramUnits % r;
  const std::int64_t den = r * p, n2 = r1 * p + b * DiagramUnits;
  std::int64_t q = q1 + n2 / den;
  const std::int64_t rest = n2 % den;
  if (2 * rest > den || (2 * rest == den && (q & 1) != 0)) ++q;
  return q;
}

}  // namespace

QLocale UserTextLocale() {
  return CurrentLanguage() == ELanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
}

int UserDecimalsOfRange(std::int64_t range) {
  range = std::llabs(range);
  if (range == 0) return 0;
  int d = 0;
  while (d < kMaxDecimals && range * Pow10(d + 1) <= 1000) ++d;
  return d;
}

int UserDecimals(const TDiagram& diagram, TUserAxis axis) {
  return UserDecimalsOfRange(HeldRange(AxisMin(diagram, axis), AxisMax(diagram, axis)));
}

TUserValueCheck UserTextToDiagram(const TDiagram& diagram, TUserAxis axis, const QString& text, std::int32_t& units) {
  TDecimal v;
  if (!ParseDecimal(text, v)) return uvcNotNumber;
  const std::int32_t min = AxisMin(diagram, axis), max = AxisMax(diagram, axis);
  // Limits read from a file may stand in either order.
  const auto [lo, hi] = std::minmax(min, max);
  const std::int64_t p = Pow10(v.Scale);
  if (v.Mantissa < lo * p) return uvcTooSmall;
  if (v.Mantissa > hi * p) return uvcTooLarge;

  if (v.IsWhole()) {
    const auto whole = static_cast<std::int32_t>(v.Mantissa / p);
    const TPoint u = axis == uaConcentration ? TPoint{whole, diagram.GetMinT()} : TPoint{diagram.GetMinX(), whole};
    const TPoint d = diagram.UserToDiagram(u);
    units = axis == uaConcentration ? d.X : d.Y;
    return uvcInside;
  }
  std::int64_t r = HeldRange(min, max);
  std::int64_t n = v.Mantissa - min * p;
  if (r < 0) {
    r = -r;
    n = -n;
  }
  // A zero range takes every value to the lower edge, as UserToDiagram does.
  const std::int64_t q = r == 0 ? 0 : ScaledUnits(n, r, v.Scale);
  units = Clamp32(axis == uaConcentration ? q : DiagramUnits - q);
  return uvcInside;
}

QString DiagramToUserText(const TDiagram& diagram, TUserAxis axis, std::int32_t units, const QLocale& locale) {
  int d = UserDecimals(diagram, axis);
  if (d == 0) {
    const TPoint u = diagram.DiagramToUser(TPoint{units, units});
    return QString::number(axis == uaConcentration ? u.X : u.Y);
  }
  // Some decimals: the range is at most 1000, so the products stay far inside 64 bits.
  const std::int32_t min = AxisMin(diagram, axis);
  const std::int64_t r = HeldRange(min, AxisMax(diagram, axis));
  const std::int64_t along = axis == uaConcentration ? units : DiagramUnits - static_cast<std::int64_t>(units);
  std::int64_t scaled = min * Pow10(d) + RoundDiv(along * r * Pow10(d), DiagramUnits);
  while (d > 0 && scaled % 10 == 0) {
    scaled /= 10;
    --d;
  }
  const std::int64_t magnitude = std::llabs(scaled), p = Pow10(d);
  QString text = scaled < 0 ? QStringLiteral("-") : QString();
  text += QString::number(magnitude / p);
  if (d > 0) text += locale.decimalPoint() + QString::number(magnitude % p).rightJustified(d, u'0');
  return text;
}

}  // namespace eg
