#pragma once
// Coordinates as the user types and reads them in the element dialogs: user values with a
// decimal comma or point, converted to diagram units and back by the diagram's limits.

#include <QLocale>
#include <QString>
#include <cstdint>

namespace eg {

class TDiagram;

// The axis of a user value: concentration X (MinX..MaxX to the right) or temperature T
// (MinT..MaxT upwards).
enum TUserAxis { uaConcentration, uaTemperature };

// What a typed value is, in the codes of CheckEditRange: no number, inside the limits, above
// the upper one, below the lower one (tested first).
enum TUserValueCheck { uvcNotNumber = 0, uvcInside = 1, uvcTooLarge = 2, uvcTooSmall = 3 };

// The decimals a range of user values shows: the most d (at most 3) with range * 10^d <= 1000,
// so that one step of the last decimal spans at least 100 diagram units (a thousandth of the
// diagram). 0..100 gives one decimal, 0..10 two, 0..7 two, 0..2000 none; an empty range none.
int UserDecimalsOfRange(std::int64_t range);
// The same for an axis of the diagram (its range as the conversions hold it).
int UserDecimals(const TDiagram& diagram, TUserAxis axis);

// Reads text as a user value of the axis: blanks around it, an optional sign, digits and at
// most one decimal comma or point followed by digits ("61,9", "61.9", "-5", "+95"). Checks it
// against the axis's limits (either order) and, when inside, gives the nearest diagram unit in
// units. A whole number goes through UserToDiagram, so that it is stored as ever.
TUserValueCheck UserTextToDiagram(const TDiagram& diagram, TUserAxis axis, const QString& text, std::int32_t& units);

// The locale user values are shown in: the default one (its decimal comma on a Russian
// machine) while the interface is Russian, a decimal point once it is English.
QLocale UserTextLocale();

// The user value of a diagram unit of the axis, rounded halves to even to the axis's decimals
// and written with the locale's decimal separator, trailing zeros dropped ("61,9", "62"). With
// no decimals it is DiagramToUser's number.
QString DiagramToUserText(const TDiagram& diagram, TUserAxis axis, std::int32_t units,
                          const QLocale& locale = UserTextLocale());

}  // namespace eg
