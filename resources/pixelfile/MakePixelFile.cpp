// Writes the ready pixels of a PNG for the start (canvas/PixelFile.h):
//   make_pixel_file IN.png OUT.pixels
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <cstdio>

#include "canvas/PixelFile.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // A wrong argument count exits with 2, a file that cannot be read or written with 1, so a build
  // script can tell them apart.
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_pixel_file IN.png OUT.pixels\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "make_pixel_file: cannot read %s\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  const QByteArray bytes = eg::PixelFileBytes(image);
  // QFile buffers, so a full disk may show only at the flush; its result counts as much as the
  // write's.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
    std::fprintf(stderr, "make_pixel_file: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
