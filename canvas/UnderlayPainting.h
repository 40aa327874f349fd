#pragma once
// How an underlay (a scanned diagram traced in the constructor) is painted under a picture:
// faded over white, the picture then over it with its white transparent, so that the white
// shows what is under and every colour of the picture stays exactly as drawn.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>

class QPainter;

namespace eg {

// The underlay's opacity over white.
inline constexpr double UnderlayOpacity = 0.35;

// The painter's transform from the underlay to a picture of the size. imageToFraction maps the
// underlay's pixel indices (pixel k's centre at k) to fractions of the picture's width and
// height, whose pixel indices are fraction * size; QPainter puts pixel k's centre at k + 0.5.
QTransform UnderlayPaintTransform(const QTransform& imageToFraction, QSize picture);

// Paints the picture's rectangle white and the faded underlay over it; the painter works in
// the picture's pixels.
void PaintUnderlay(QPainter& painter, const QImage& underlay, const QTransform& imageToFraction, QSize picture);

// The part source of the picture over what PaintUnderlay painted, the painter working in the
// picture's pixels; the picture's white pixels show what is under.
void PaintOverUnderlay(QPainter& painter, const QRect& source, const QImage& picture);

}  // namespace eg
