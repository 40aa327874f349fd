/*
 * Turns a QImage into a flat byte block and back without any encoding, so pixels, colour table and
 * colour space survive as they are. The block is a fixed header, the colours, the ICC profile and
 * then the rows; the writer and the reader must keep that same order. Whatever the reader cannot
 * accept gives a null image, and a null image is written as an empty array.
 */
#include "canvas/PixelFile.h"

#include <QColorSpace>
#include <QFile>
#include <QList>
#include <cstring>

namespace eg {
namespace {

constexpr char Magic[4] = {'E', 'G', 'P', 'X'};
constexpr quint32 ByteOrderMark = 0x01020304;  // read back as written on the same byte order

// Copied to and from the bytes as it lies in memory, so reordering or resizing a field makes
// existing data unreadable.
struct THeader {
  char Magic[4];
  quint32 ByteOrder;
  qint32 Format;
  qint32 Width;
  qint32 Height;
  qint32 BytesPerLine;
  qint32 ColorCount;
  qint32 ColorSpaceBytes;  // the ICC profile of the image's colour space, after the colours
};

}  // namespace

QByteArray PixelFileBytes(const QImage& image) {
  if (image.isNull()) return {};
  THeader h{};
  std::memcpy(h.Magic, Magic, sizeof Magic);
  h.ByteOrder = ByteOrderMark;
  h.Format = static_cast<qint32>(image.format());
  h.Width = image.width();
  h.Height = image.height();
  h.BytesPerLine = static_cast<qint32>(image.bytesPerLine());
  const QList<QRgb> colors = image.colorTable();
  h.ColorCount = static_cast<qint32>(colors.size());
  const QByteArray icc = image.colorSpace().isValid() ? image.colorSpace().iccProfile() : QByteArray();
  h.ColorSpaceBytes = static_cast<qint32>(icc.size());
  QByteArray out(reinterpret_cast<const char*>(&h), sizeof h);
  out.append(reinterpret_cast<const char*>(colors.constData()), colors.size() * qsizetype(sizeof(QRgb)));
  out.append(icc);
  // Rows go out whole, padding included: an RGB888 row 3 pixels wide holds 9 bytes but takes 12.
  for (int y = 0; y < image.height(); ++y)
    out.append(reinterpret_cast<const char*>(image.constScanLine(y)), h.BytesPerLine);
  return out;
}

QImage ImageFromPixelFile(const QByteArray& bytes) {
  THeader h{};
  if (bytes.size() < qsizetype(sizeof h)) return {};
  std::memcpy(&h, bytes.constData(), sizeof h);
  if (std::memcmp(h.Magic, Magic, sizeof Magic) != 0 || h.ByteOrder != ByteOrderMark) return {};
  if (h.Format <= QImage::Format_Invalid || h.Format >= QImage::NImageFormats || h.Width <= 0 || h.Height <= 0 ||
      h.ColorCount < 0 || h.ColorCount > 256 || h.ColorSpaceBytes < 0)
    return {};
  QImage image(h.Width, h.Height, static_cast<QImage::Format>(h.Format));
  // Rows are copied back by stride, so the new image must have the stride that was written.
  if (image.isNull() || image.bytesPerLine() != h.BytesPerLine) return {};
  const qsizetype colorBytes = h.ColorCount * qsizetype(sizeof(QRgb));
  // The size must match exactly, which keeps every copy below inside the buffer. A 3 x 2 RGB32
  // image with no colours or profile needs 32 + 2 * 12 = 56 bytes.
  if (bytes.size() != qsizetype(sizeof h) + colorBytes + h.ColorSpaceBytes + qsizetype(h.BytesPerLine) * h.Height)
    return {};
  const char* p = bytes.constData() + sizeof h;
  if (h.ColorCount > 0) {
    QList<QRgb> colors(h.ColorCount);
    std::memcpy(colors.data(), p, static_cast<std::size_t>(colorBytes));
    image.setColorTable(colors);
  }
  p += colorBytes;
  if (h.ColorSpaceBytes > 0) {
    const QColorSpace space = QColorSpace::fromIccProfile(QByteArray(p, h.ColorSpaceBytes));
    if (!space.isValid()) return {};
    image.setColorSpace(space);
  }
  p += h.ColorSpaceBytes;
  for (int y = 0; y < h.Height; ++y, p += h.BytesPerLine)
    std::memcpy(image.scanLine(y), p, static_cast<std::size_t>(h.BytesPerLine));
  return image;
}

// A file that cannot be opened gives the same null image as malformed content.
QImage ReadPixelFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ImageFromPixelFile(file.readAll());
}

}  // namespace eg
