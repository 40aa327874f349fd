/*
 * Turns the main window's place and state into settings text and back, and fits a stored rectangle
 * onto the screens at hand. Reading parses the geometry first and gives up without touching the
 * caller's structure when it is unusable. Every settings access here holds a section guard before
 * it switches to the "Window" section. Clamping is a separate step that works on plain rectangles,
 * so the reader returns the place exactly as stored.
 */
#include "shell/WindowPlace.h"

#include <QStringList>
#include <algorithm>

#include "settings/IniEx.h"

namespace eg {

namespace {

constexpr const char* WindowSection = "Window";
constexpr const char* GeometryKey = "Geometry";
constexpr const char* ShowKey = "Show";
constexpr const char* MicrostructureKey = "Microstructure";

}  // namespace

QString WindowGeometryText(const QRect& r) {
  return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Blanks around the numbers are allowed and x and y may be negative, as on a screen left of the
// first. r is written only on success.
bool ParseWindowGeometry(const QString& text, QRect& r) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return false;
  int v[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    v[i] = parts[i].trimmed().toInt(&ok);
    if (!ok) return false;
  }
  if (v[2] <= 0 || v[3] <= 0) return false;
  r = QRect(v[0], v[1], v[2], v[3]);
  return true;
}

QString WindowShowText(TWindowShow show) {
  switch (show) {
    case TWindowShow::Maximized:
      return QStringLiteral("maximized");
    case TWindowShow::FullScreen:
      return QStringLiteral("fullscreen");
    case TWindowShow::Normal:
      break;
  }
  return QStringLiteral("normal");
}

TWindowShow ParseWindowShow(const QString& text) {
  const QString t = text.trimmed().toLower();
  if (t == QLatin1String("maximized")) return TWindowShow::Maximized;
  if (t == QLatin1String("fullscreen")) return TWindowShow::FullScreen;
  return TWindowShow::Normal;
}

QRect ClampWindowRect(const QRect& stored, const QList<QRect>& available, QSize minimum) {
  if (available.isEmpty()) return stored;
  QRect screen = available.first();
  // Only a larger overlap replaces the choice, so the first screen stays when nothing overlaps and
  // the earlier one wins a tie.
  long long best = 0;
  for (const QRect& a : available) {
    const QRect common = a.intersected(stored);
    const long long area = common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
    if (area > best) {
      best = area;
      screen = a;
    }
  }
  QRect r = stored;
  // The minimum is applied last and wins over a smaller screen.
  r.setWidth(std::max(minimum.width(), std::min(r.width(), screen.width())));
  r.setHeight(std::max(minimum.height(), std::min(r.height(), screen.height())));
  // A window larger than the screen keeps its top-left corner on it (the title bar reachable).
  const int x = std::max(screen.left(), std::min(r.left(), screen.left() + screen.width() - r.width()));
  // Same rule as for x. There, a window 800 wide stored at 1900 on a screen from 0 to 1920 moves
  // to 1920 - 800 = 1120.
  const int y = std::max(screen.top(), std::min(r.top(), screen.top() + screen.height() - r.height()));
  r.moveTo(x, y);
  return r;
}

// The current section is the settings page's business: it is put back after every access.
bool ReadWindowPlace(TWindowPlace& place) {
  const TIniSectionGuard guard;
  SetIniSection(QLatin1String(WindowSection));
  QRect r;
  if (!ParseWindowGeometry(ReadIniString(QLatin1String(GeometryKey), QString()), r)) return false;
  place.Geometry = r;
  // A missing or unknown state reads as Normal and does not reject the geometry.
  place.Show = ParseWindowShow(ReadIniString(QLatin1String(ShowKey), QString()));
  return true;
}

void WriteWindowPlace(const TWindowPlace& place) {
  const TIniSectionGuard guard;
  SetIniSection(QLatin1String(WindowSection));
  WriteIniString(QLatin1String(GeometryKey), WindowGeometryText(place.Geometry));
  WriteIniString(QLatin1String(ShowKey), WindowShowText(place.Show));
}

bool ReadMicrostructureShown() {
  const TIniSectionGuard guard;
  SetIniSection(QLatin1String(WindowSection));
  return ReadIniInteger(QLatin1String(MicrostructureKey), 0) == 1;
}

void WriteMicrostructureShown(bool shown) {
  const TIniSectionGuard guard;
  SetIniSection(QLatin1String(WindowSection));
  WriteIniInteger(QLatin1String(MicrostructureKey), shown ? 1 : 0);
}

}  // namespace eg
