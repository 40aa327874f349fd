#pragma once
// The main window's size, place and state as the settings file keeps them, and the clamping
// that keeps a restored window on a screen that exists.

#include <QList>
#include <QRect>
#include <QString>

namespace eg {

enum class TWindowShow { Normal, Maximized, FullScreen };

struct TWindowPlace {
  QRect Geometry;  // the normal (not maximised) geometry of the client area with the menu
  TWindowShow Show = TWindowShow::Normal;
};

// "x,y,width,height"; a text that is no such rectangle (or an empty one) gives false.
QString WindowGeometryText(const QRect& r);
bool ParseWindowGeometry(const QString& text, QRect& r);
QString WindowShowText(TWindowShow show);
TWindowShow ParseWindowShow(const QString& text);

// The stored rectangle moved onto the screen it overlaps most (the first when it overlaps
// none), no larger than that screen's available area and no smaller than minimum. No
// screens: the rectangle unchanged.
QRect ClampWindowRect(const QRect& stored, const QList<QRect>& available, QSize minimum);

// The settings file's section "Window", keys "Geometry" and "Show". Reading leaves the
// current section as it was; false when nothing usable is stored.
bool ReadWindowPlace(TWindowPlace& place);
void WriteWindowPlace(const TWindowPlace& place);

// The same section's key "Microstructure": whether the microstructure panel is shown (1) or
// not (0, also when the key is missing).
bool ReadMicrostructureShown();
void WriteMicrostructureShown(bool shown);

}  // namespace eg
