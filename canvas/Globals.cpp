/*
 * Parses text into 32-bit integers, formats points, packs font styles into bits and fills or
 * measures simple shapes. StrToInt builds on TryStrToInt, which first cuts blanks through
 * TrimmedText. Both font types use the same style bits, so a value packed from one can be applied
 * to the other.
 */
#include "canvas/Globals.h"

#include <limits>

#include "base/ConvertError.h"

namespace eg {

QString TrimmedText(const QString& text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b].unicode() <= 32) ++b;
  while (e > b && text[e - 1].unicode() <= 32) --e;
  return text.mid(b, e - b);
}

bool TryStrToInt(const QString& untrimmed, std::int32_t& value) {
  const QString text = TrimmedText(untrimmed);
  qsizetype i = 0;
  const qsizetype end = text.size();
  if (i == end) return false;
  bool negative = false;
  if (text[i] == u'+' || text[i] == u'-') {
    negative = text[i] == u'-';
    ++i;
  }
  if (i == end) return false;
  // Magnitudes up to 2^31, so that the 32-bit minimum fits.
  long long v = 0;
  for (; i < end; ++i) {
    const char16_t ch = text[i].unicode();
    if (ch < u'0' || ch > u'9') return false;
    v = v * 10 + (ch - u'0');
    // Checked at each digit, so v cannot overflow however long the text is.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  // "2147483648" passes the loop and fails here, while "-2147483648" has been negated and fits.
  if (v > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

std::int32_t StrToInt(const QString& text) {
  std::int32_t v = 0;
  // Quotes the text as given, blanks included.
  if (!TryStrToInt(text, v)) throw EConvertError(("'" + text + "' is not a valid integer value").toStdString());
  return v;
}

void MakePoint(std::int32_t x, std::int32_t y, TPoint& point) {
  point.X = x;
  point.Y = y;
}

bool OrderPair(std::int32_t& a, std::int32_t& b) {
  if (!(b < a)) return false;
  std::swap(a, b);
  return true;
}

QString CoordText(TPoint point) {
  return QStringLiteral("X=") + QString::number(point.X) + QStringLiteral(" / ") + QStringLiteral("T=") +
         QString::number(point.Y);
}

int FontStyleToBits(const TFont& font) {
  return static_cast<int>(font.Style & (fsBold | fsItalic | fsUnderline | fsStrikeOut));
}

int FontStyleToBits(const QFont& font) {
  int bits = 0;
  if (font.bold()) bits |= fsBold;
  if (font.italic()) bits |= fsItalic;
  if (font.underline()) bits |= fsUnderline;
  if (font.strikeOut()) bits |= fsStrikeOut;
  return bits;
}

void BitsToFontStyle(int bits, TFont& font) {
  font.Style = static_cast<unsigned>(bits) & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
}

void BitsToFontStyle(int bits, QFont& font) {
  font.setBold(bits & fsBold);
  font.setItalic(bits & fsItalic);
  font.setUnderline(bits & fsUnderline);
  font.setStrikeOut(bits & fsStrikeOut);
}

void ClearImage(TPicture& picture) {
  // Copies, since the pen and brush are changed in place below. FillRect paints with the brush and
  // does nothing when its style is Clear, hence the solid white one.
  const TPen pen = picture.Pen();
  const TBrush brush = picture.Brush();
  picture.Pen().Color = clWhite;
  picture.Pen().Style = TPenStyle::Solid;
  picture.Brush() = TBrush{clWhite, TBrushStyle::Solid};
  picture.FillRect({0, 0, picture.Width(), picture.Height()});
  picture.Pen() = pen;
  picture.Brush() = brush;
}

// For a = (0, 0) and b = (4, 2), dy is -2 and dx is 4, so k = -2 and c = 1 - 2 * -2 = 5; the line
// passes the midpoint (2, 1).
bool PerpendicularBisector(TPoint a, TPoint b, float& k, float& c) {
  // Widened first, as the difference of two 32-bit coordinates may not fit in 32 bits.
  const long long dy = static_cast<long long>(a.Y) - b.Y;
  if (dy == 0) return false;
  const long long dx = static_cast<long long>(b.X) - a.X;
  // The quotient of two integers rounded to double and then to float is the correctly
  // rounded float.
  const float kk = static_cast<float>(static_cast<double>(dx) / static_cast<double>(dy));
  const long double half = 0.5f;
  // Uses the rounded slope kk, so that c matches the k handed back.
  const long double cc = (static_cast<long double>(a.Y) + b.Y) * half -
                         (static_cast<long double>(a.X) + b.X) * half * static_cast<long double>(kk);
  k = kk;
  c = static_cast<float>(cc);
  return true;
}

}  // namespace eg
