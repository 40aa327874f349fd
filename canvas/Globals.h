#pragma once
// Small stateless helpers shared by the model, the dialogs and the main window. The
// helpers that work on edit boxes need widgets and live in canvas/widgets/GlobalsEdit.h.

#include <QFont>
#include <QString>
#include <cstdint>

#include "base/Point.h"
#include "canvas/Picture.h"

namespace eg {

// Text without its leading and trailing blanks and control characters (codes up to 32).
QString TrimmedText(const QString& text);

// A decimal integer with an optional sign, blanks and control characters at both ends
// ignored; false when the text is no integer or does not fit in 32 bits.
bool TryStrToInt(const QString& text, std::int32_t& value);
// The same, throwing EConvertError (base/ConvertError.h) with the offending text.
std::int32_t StrToInt(const QString& text);

void MakePoint(std::int32_t x, std::int32_t y, TPoint& point);

// Exchanges a and b when b < a and says so. Used to order the limits of a new diagram.
bool OrderPair(std::int32_t& a, std::int32_t& b);

// "X=<x> / T=<y>"
QString CoordText(TPoint point);

// Font style packed as bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
int FontStyleToBits(const TFont& font);
int FontStyleToBits(const QFont& font);
// Sets exactly the styles whose bits are set; bits above 3 are ignored.
void BitsToFontStyle(int bits, TFont& font);
void BitsToFontStyle(int bits, QFont& font);

// Fills the whole picture with white; the canvas pen and brush are left as they were.
void ClearImage(TPicture& picture);

// The line y = k*x + c through the midpoint of a and b, perpendicular to ab, in single
// precision. False (k and c untouched) when a.Y == b.Y: the slope would divide by zero.
[[nodiscard]] bool PerpendicularBisector(TPoint a, TPoint b, float& k, float& c);

}  // namespace eg
