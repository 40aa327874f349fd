#pragma once
// A scanned diagram traced under the constructor's picture: the calibration that maps the
// scan's pixels onto diagram units, and the small file beside the diagram that keeps the
// scan's name and calibration (the scan itself is never stored in the diagram file).
//
// Pixel coordinates are pixel indices: the centre of pixel k is at k, on the scan as on the
// picture, so that the picture pixel of diagram units u is round(u * size / DiagramUnits),
// as DiagramToPixel gives it.

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <optional>

#include "base/Point.h"

namespace eg {

// A reference point: where it lies on the scan and the diagram units it stands for.
struct TUnderlayRef {
  QPointF Image;
  TPoint Units{0, 0};
};

class TUnderlayCalibration {
 public:
  // Two points define the scale and offset of each axis independently; refused (nullopt)
  // when they share a concentration or a temperature (in units or on the scan) or a
  // coordinate is not finite.
  static std::optional<TUnderlayCalibration> Make(const TUnderlayRef& first, const TUnderlayRef& second);
  // The scan stretched over the whole picture: shown so before it is calibrated.
  static TUnderlayCalibration Stretched(QSize imageSize);

  const TUnderlayRef& First() const { return FFirst; }
  const TUnderlayRef& Second() const { return FSecond; }

  // Scan pixel -> diagram units; the reference points map exactly onto their units.
  QPointF ImageToUnits(QPointF image) const;
  QPointF UnitsToImage(QPointF units) const;
  // Scan pixel -> picture pixel of a picture of the size.
  QPointF ImageToPicture(QPointF image, QSize picture) const;
  QPointF PictureToImage(QPointF picture, QSize pictureSize) const;
  // Scan pixel -> the fraction of the picture's width and height (diagram units / DiagramUnits).
  QTransform ImageToFraction() const;

 private:
  TUnderlayCalibration(const TUnderlayRef& first, const TUnderlayRef& second) : FFirst(first), FSecond(second) {}
  TUnderlayRef FFirst;
  TUnderlayRef FSecond;
};

// What the file beside the diagram keeps.
struct TUnderlaySettings {
  // Relative to the diagram's folder, or an absolute path the file dialog gave.
  QString Image;
  TUnderlayCalibration Calibration = TUnderlayCalibration::Stretched(QSize(1, 1));
};

// "<diagram file>.underlay".
QString UnderlayFileName(const QString& diagramFile);
// Written whole or not at all; false when it cannot be.
bool WriteUnderlayFile(const QString& fileName, const TUnderlaySettings& settings);
// Nullopt for a missing, oversized or damaged file, or one whose calibration is refused.
std::optional<TUnderlaySettings> ReadUnderlayFile(const QString& fileName);

// How the file names a scan: its path relative to the diagram's folder when it lies inside,
// else the absolute path as given.
QString UnderlayImageReference(const QString& diagramFolder, const QString& imageFile);
// The scan a stored reference names: a relative path without ".." inside the diagram's folder
// (also after links are followed), or an absolute path; nullopt for anything else.
std::optional<QString> ResolveUnderlayImage(const QString& diagramFolder, const QString& reference);

// A PNG or JPEG scan, read with limits; a null image for anything else (*why says what).
QImage LoadUnderlayImage(const QString& fileName, QString* why = nullptr);

}  // namespace eg
