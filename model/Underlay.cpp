/*
 * Maps scan pixels to diagram units and picture pixels through two reference points, keeps that
 * calibration with the scan's name in a small JSON file, and finds and loads the scan.
 * Calibrations come from Make, which refuses degenerate points, or from Stretched, whose points
 * differ by construction, so the conversions can divide without checking. Reading a file passes
 * its points through Make again. The name stored in the file is made by UnderlayImageReference and
 * turned back into a path by ResolveUnderlayImage, whose result suits LoadUnderlayImage.
 */
#include "model/Underlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>

#include "model/DiagrElem.h"

namespace eg {

namespace {

// A file beside a diagram holds a few numbers and a name.
constexpr qint64 MaxUnderlayFileSize = 64 * 1024;
constexpr qint64 MaxImageFileSize = 64LL * 1024 * 1024;
constexpr int MaxImageSide = 12000;
// In megabytes. The largest scan the side limit admits, 12000 x 12000 at 4 bytes a pixel, takes
// 576,000,000 bytes and fits.
constexpr int ImageAllocationLimitMb = 600;

// Along one axis: the first reference gives a, the second b; t = 1 exactly at the second, so
// both map onto their units without a rounding error.
double Along(double v, double v1, double v2, double w1, double w2) {
  // Needs v1 != v2. With v1 = 100, v2 = 300, w1 = 0 and w2 = 1000, v = 150 gives t = 0.25 and the
  // result 250; values outside v1..v2 extrapolate along the same line.
  const double t = (v - v1) / (v2 - v1);
  return w1 + t * (w2 - w1);
}

QJsonObject RefToJson(const TUnderlayRef& r) {
  return QJsonObject{{QStringLiteral("imageX"), r.Image.x()},
                     {QStringLiteral("imageY"), r.Image.y()},
                     {QStringLiteral("unitsX"), r.Units.X},
                     {QStringLiteral("unitsY"), r.Units.Y}};
}

bool JsonInt(const QJsonValue& v, std::int32_t& out) {
  if (!v.isDouble()) return false;
  const double d = v.toDouble();
  // JSON numbers arrive as doubles, so the range is checked before the cast, which is undefined
  // for a value that does not fit. 1.5 is refused, and so is -2147483648, since the bound is
  // symmetric.
  if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 2147483647.0) return false;
  out = static_cast<std::int32_t>(d);
  return true;
}

std::optional<TUnderlayRef> RefFromJson(const QJsonValue& v) {
  if (!v.isObject()) return std::nullopt;
  const QJsonObject o = v.toObject();
  const QJsonValue x = o.value(QStringLiteral("imageX"));
  const QJsonValue y = o.value(QStringLiteral("imageY"));
  TUnderlayRef r;
  // Scan coordinates may be fractional, but units must be whole. A failure may leave r half
  // filled, which does no harm as r is then dropped.
  if (!x.isDouble() || !y.isDouble() || !JsonInt(o.value(QStringLiteral("unitsX")), r.Units.X) ||
      !JsonInt(o.value(QStringLiteral("unitsY")), r.Units.Y))
    return std::nullopt;
  r.Image = QPointF(x.toDouble(), y.toDouble());
  return r;
}

}  // namespace

std::optional<TUnderlayCalibration> TUnderlayCalibration::Make(const TUnderlayRef& first, const TUnderlayRef& second) {
  const bool finite = std::isfinite(first.Image.x()) && std::isfinite(first.Image.y()) &&
                      std::isfinite(second.Image.x()) && std::isfinite(second.Image.y());
  if (!finite) return std::nullopt;
  // ImageToUnits divides by the difference of the scan coordinates and UnitsToImage by that of the
  // units, so both pairs must differ on both axes.
  if (first.Image.x() == second.Image.x() || first.Image.y() == second.Image.y()) return std::nullopt;
  if (first.Units.X == second.Units.X || first.Units.Y == second.Units.Y) return std::nullopt;
  return TUnderlayCalibration(first, second);
}

TUnderlayCalibration TUnderlayCalibration::Stretched(QSize imageSize) {
  // An empty or invalid size counts as 1 x 1, which keeps the two corners apart. For an 800 x 600
  // scan, pixel (400, 300) lands on half of DiagramUnits along both axes.
  const double w = std::max(1, imageSize.width());
  const double h = std::max(1, imageSize.height());
  return TUnderlayCalibration({QPointF(0, 0), {0, 0}}, {QPointF(w, h), {DiagramUnits, DiagramUnits}});
}

QPointF TUnderlayCalibration::ImageToUnits(QPointF image) const {
  return {Along(image.x(), FFirst.Image.x(), FSecond.Image.x(), FFirst.Units.X, FSecond.Units.X),
          Along(image.y(), FFirst.Image.y(), FSecond.Image.y(), FFirst.Units.Y, FSecond.Units.Y)};
}

QPointF TUnderlayCalibration::UnitsToImage(QPointF units) const {
  return {Along(units.x(), FFirst.Units.X, FSecond.Units.X, FFirst.Image.x(), FSecond.Image.x()),
          Along(units.y(), FFirst.Units.Y, FSecond.Units.Y, FFirst.Image.y(), FSecond.Image.y())};
}

QPointF TUnderlayCalibration::ImageToPicture(QPointF image, QSize picture) const {
  const QPointF u = ImageToUnits(image);
  // A quarter of DiagramUnits on a picture 800 pixels wide gives x = 200.
  return {u.x() * picture.width() / DiagramUnits, u.y() * picture.height() / DiagramUnits};
}

QPointF TUnderlayCalibration::PictureToImage(QPointF picture, QSize pictureSize) const {
  // The size is a divisor here, unlike in ImageToPicture, hence the lower bound of 1.
  const double w = std::max(1, pictureSize.width());
  const double h = std::max(1, pictureSize.height());
  return UnitsToImage(QPointF(picture.x() * DiagramUnits / w, picture.y() * DiagramUnits / h));
}

QTransform TUnderlayCalibration::ImageToFraction() const {
  // The same map as ImageToUnits, written as scale and offset for a matrix. If scan x 100 and 300
  // stand for 3000 and 7000 units, sx = 20 and dx = 3000 - 100 * 20 = 1000, so x = 200 gives 5000.
  // The zeros in the matrix mean no rotation or shear.
  const double sx = double(FSecond.Units.X - FFirst.Units.X) / (FSecond.Image.x() - FFirst.Image.x());
  const double sy = double(FSecond.Units.Y - FFirst.Units.Y) / (FSecond.Image.y() - FFirst.Image.y());
  const double dx = FFirst.Units.X - FFirst.Image.x() * sx;
  const double dy = FFirst.Units.Y - FFirst.Image.y() * sy;
  return QTransform(sx / DiagramUnits, 0, 0, sy / DiagramUnits, dx / DiagramUnits, dy / DiagramUnits);
}

QString UnderlayFileName(const QString& diagramFile) { return diagramFile + QStringLiteral(".underlay"); }

bool WriteUnderlayFile(const QString& fileName, const TUnderlaySettings& settings) {
  // ReadUnderlayFile accepts only this format number and exactly two points; the keys must stay
  // the same on both sides.
  const QJsonObject root{{QStringLiteral("format"), 1},
                         {QStringLiteral("image"), settings.Image},
                         {QStringLiteral("points"), QJsonArray{RefToJson(settings.Calibration.First()),
                                                               RefToJson(settings.Calibration.Second())}}};
  // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed write
  // leaves an earlier file as it was.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray data = QJsonDocument(root).toJson(QJsonDocument::Indented);
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

std::optional<TUnderlaySettings> ReadUnderlayFile(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.isFile() || info.size() > MaxUnderlayFileSize) return std::nullopt;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // One byte past the limit is asked for, so a file that grew after the size check above is still
  // noticed.
  const QByteArray data = file.read(MaxUnderlayFileSize + 1);
  if (data.size() > MaxUnderlayFileSize) return std::nullopt;
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject root = doc.object();
  // toInt gives 0 for a missing or non-numeric value, and toArray below gives an empty array for
  // anything but an array, so these checks cover wrong types too.
  if (root.value(QStringLiteral("format")).toInt() != 1) return std::nullopt;
  const QJsonValue image = root.value(QStringLiteral("image"));
  const QJsonArray points = root.value(QStringLiteral("points")).toArray();
  if (!image.isString() || image.toString().isEmpty() || points.size() != 2) return std::nullopt;
  const std::optional<TUnderlayRef> first = RefFromJson(points[0]);
  const std::optional<TUnderlayRef> second = RefFromJson(points[1]);
  if (!first || !second) return std::nullopt;
  const std::optional<TUnderlayCalibration> calibration = TUnderlayCalibration::Make(*first, *second);
  if (!calibration) return std::nullopt;
  return TUnderlaySettings{image.toString(), *calibration};
}

QString UnderlayImageReference(const QString& diagramFolder, const QString& imageFile) {
  // canonicalFilePath follows links and is empty for a path that does not exist; in that case the
  // name is returned as given.
  const QString folder = QFileInfo(diagramFolder).canonicalFilePath();
  const QString image = QFileInfo(imageFile).canonicalFilePath();
  if (!folder.isEmpty() && !image.isEmpty()) {
    // For the folder /d/work, /d/work/scans/a.png becomes "scans/a.png", while /d/b.png gives
    // "../b.png" and is kept as given. On Windows a file on another drive has no relative path and
    // comes back absolute.
    const QString relative = QDir(folder).relativeFilePath(image);
    if (!relative.isEmpty() && !QDir::isAbsolutePath(relative) && !relative.startsWith(QLatin1String("../")) &&
        relative != QLatin1String(".."))
      return relative;
  }
  return imageFile;
}

std::optional<QString> ResolveUnderlayImage(const QString& diagramFolder, const QString& reference) {
  if (reference.isEmpty() || reference.contains(QChar(0))) return std::nullopt;
  if (QDir::isAbsolutePath(reference)) return QDir::cleanPath(reference);
  // Whole parts are compared, and before cleanPath can fold them away: "a/../b.png" is refused,
  // "a..b.png" is not.
  const QStringList parts = reference.split(QLatin1Char('/'));
  for (const QString& part : parts)
    if (part == QLatin1String("..")) return std::nullopt;
  const QString path = QDir::cleanPath(QDir(diagramFolder).filePath(reference));
  // A link inside the folder must not lead out of it.
  const QString real = QFileInfo(path).canonicalFilePath();
  const QString folder = QFileInfo(diagramFolder).canonicalFilePath();
  // The added slash keeps /d/work2 from passing as inside /d/work. A scan that does not exist has
  // an empty real path and skips this test, so the caller gets its path and LoadUnderlayImage can
  // report it as not found.
  if (!real.isEmpty() && (folder.isEmpty() || !real.startsWith(folder + QLatin1Char('/')))) return std::nullopt;
  return path;
}

QImage LoadUnderlayImage(const QString& fileName, QString* why) {
  // Each refusal returns a null image and sets *why if the caller gave one; on success *why is
  // left untouched.
  auto fail = [why](const char* text) {
    if (why) *why = QCoreApplication::translate("eg::Underlay", text);
    return QImage();
  };
  const QFileInfo info(fileName);
  if (!info.exists()) return fail(QT_TRANSLATE_NOOP("eg::Underlay", "файл не найден"));
  if (!info.isFile()) return fail(QT_TRANSLATE_NOOP("eg::Underlay", "это не файл"));
  if (info.size() > MaxImageFileSize) return fail(QT_TRANSLATE_NOOP("eg::Underlay", "файл слишком велик"));
  QImageReader reader(fileName);
  // The content decides the format, so a wrong file suffix does not matter.
  reader.setDecideFormatFromContent(true);
  // In Qt 6 this limit is static and holds for every QImageReader in the process.
  reader.setAllocationLimit(ImageAllocationLimitMb);
  const QByteArray format = reader.format();
  if (format != "png" && format != "jpeg")
    return fail(QT_TRANSLATE_NOOP("eg::Underlay", "это не изображение PNG или JPEG"));
  // Taken before the pixels are decoded. If the size cannot be determined it is invalid, with
  // negative sides, which pass this test and leave the verdict to read().
  const QSize size = reader.size();
  if (size.width() > MaxImageSide || size.height() > MaxImageSide)
    return fail(QT_TRANSLATE_NOOP("eg::Underlay", "изображение слишком велико"));
  QImage image = reader.read();
  if (image.isNull() || image.width() < 1 || image.height() < 1)
    return fail(QT_TRANSLATE_NOOP("eg::Underlay", "изображение повреждено"));
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace eg
