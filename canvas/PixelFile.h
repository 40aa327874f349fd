#pragma once

// Ready pixels for the pictures the start shows (the window icon, the first page's icons):
// a decoded image stored as its own bits, so that showing it needs neither an image decoder
// nor the search for the image format plugins. The build writes them from the PNG sources.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace eg {

// The image's format, size, colour table, colour space and bits; its resolution is the
// running program's default, as for a PNG that names none. The bits keep the byte order of
// the machine that wrote them (every platform the program is built for is little-endian).
QByteArray PixelFileBytes(const QImage& image);
// The image, or a null one for bytes that are no pixel file (or one of another byte order).
QImage ImageFromPixelFile(const QByteArray& bytes);
// A pixel file read from path (a resource ":/..."), or a null image.
QImage ReadPixelFile(const QString& path);

}  // namespace eg
