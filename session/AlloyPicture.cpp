/*
 * Turns the picture name held by a diagram into a path inside that diagram's folder, then loads
 * it. The name is first checked as text, then the file it leads to is checked on disk, and a
 * failure at either stage gives an empty path and so a null image.
 */
#include "session/AlloyPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

namespace eg {

QString ResolveAlloyPicturePath(const QString& diagramFile, const QString& alloyFile) {
  QString name = alloyFile.trimmed();
  if (name.isEmpty() || diagramFile.isEmpty()) return {};
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (name.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(name)) return {};
  // Tested by hand because Qt treats "C:" as an absolute path only on Windows.
  if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) return {};
  for (const QString& part : name.split(QLatin1Char('/')))
    if (part == QLatin1String("..")) return {};

  const QString folder = QFileInfo(diagramFile).absolutePath();
  const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
  if (canonicalFolder.isEmpty()) return {};
  const QFileInfo candidate(QDir(folder).filePath(name));
  const QString canonical = candidate.canonicalFilePath();
  if (canonical.isEmpty()) return {};
  // The closing slash ends the match at a folder boundary: without it, /data/ab/x.png would pass
  // for the folder /data/a. A root folder already has one.
  const QString prefix =
      canonicalFolder.endsWith(QLatin1Char('/')) ? canonicalFolder : canonicalFolder + QLatin1Char('/');
  if (!canonical.startsWith(prefix)) return {};
  if (!QFileInfo(canonical).isFile()) return {};
  return canonical;
}

QImage LoadAlloyPicture(const QString& diagramFile, const QString& alloyFile) {
  const QString path = ResolveAlloyPicturePath(diagramFile, alloyFile);
  if (path.isEmpty()) return {};
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

}  // namespace eg
