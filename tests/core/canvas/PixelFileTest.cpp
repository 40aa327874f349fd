#include <gtest/gtest.h>

#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QList>
#include <cstring>
#include <string>

#include "canvas/PixelFile.h"

namespace eg {
namespace {

// An image whose every byte differs from its neighbours', so that a shifted row or a lost
// colour shows.
QImage Patterned(QImage::Format format, int width, int height) {
  QImage image(width, height, format);
  if (format == QImage::Format_Indexed8) {
    QList<QRgb> colors;
    for (int i = 0; i < 7; ++i) colors.append(qRgba(30 * i, 255 - 20 * i, 7 * i, 255 - 30 * i));
    image.setColorTable(colors);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, static_cast<uint>((x + 3 * y) % 7));
    return image;
  }
  for (int y = 0; y < height; ++y) {
    uchar* line = image.scanLine(y);
    for (qsizetype i = 0; i < image.bytesPerLine(); ++i) line[i] = static_cast<uchar>(i * 7 + y * 13);
  }
  return image;
}

struct TRoundTripCase {
  const char* Name;
  QImage::Format Format;
  int Width, Height;
  QColorSpace::NamedColorSpace Space = QColorSpace::NamedColorSpace(0);  // 0: none
};

class PixelFileRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

// The formats the PNG decoder gives the program's icons (16-bit RGBA, colour maps, 8-bit
// RGBA) and the common others; odd widths leave padding at the rows' ends.
TEST_P(PixelFileRoundTrip, GivesBackTheSameImage) {
  const TRoundTripCase& c = GetParam();
  QImage image = Patterned(c.Format, c.Width, c.Height);
  if (c.Space != QColorSpace::NamedColorSpace(0)) image.setColorSpace(QColorSpace(c.Space));
  const QImage back = ImageFromPixelFile(PixelFileBytes(image));
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.format(), image.format());
  EXPECT_EQ(back.size(), image.size());
  EXPECT_EQ(back.colorTable(), image.colorTable());
  EXPECT_EQ(back.colorSpace(), image.colorSpace());
  EXPECT_EQ(back, image);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PixelFileRoundTrip,
    ::testing::Values(TRoundTripCase{"Rgba64InSrgb", QImage::Format_RGBA64, 36, 36, QColorSpace::SRgb},
                      TRoundTripCase{"Argb32", QImage::Format_ARGB32, 256, 3},
                      TRoundTripCase{"Rgb32InDisplayP3", QImage::Format_RGB32, 5, 4, QColorSpace::DisplayP3},
                      TRoundTripCase{"Indexed8OddWidth", QImage::Format_Indexed8, 37, 9},
                      TRoundTripCase{"Rgb888OddWidth", QImage::Format_RGB888, 3, 2},
                      TRoundTripCase{"OnePixel", QImage::Format_ARGB32_Premultiplied, 1, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PixelFile, NullImageWritesNothing) { EXPECT_TRUE(PixelFileBytes(QImage()).isEmpty()); }

// Whatever is wrong with the bytes, the answer is a null image, never a crash or a picture
// of other bytes.
TEST(PixelFile, RefusesBytesThatAreNoPixelFile) {
  const QByteArray good = PixelFileBytes(Patterned(QImage::Format_ARGB32, 4, 3));
  auto changed = [&good](qsizetype at, char value) {
    QByteArray b = good;
    b[at] = value;
    return b;
  };
  auto withInt = [&good](qsizetype at, qint32 value) {
    QByteArray b = good;
    std::memcpy(b.data() + at, &value, sizeof value);
    return b;
  };
  // The header: magic 0..3, byte order 4..7, format, width, height, bytes per line, colours,
  // colour space.
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"header only in part", good.left(10)},
      {"last row in part", good.left(good.size() - 1)},
      {"a byte too many", good + 'x'},
      {"other magic", changed(0, 'P')},
      {"other byte order", withInt(4, 0x04030201)},
      {"invalid format", withInt(8, QImage::Format_Invalid)},
      {"unknown format", withInt(8, 1000)},
      {"no width", withInt(12, 0)},
      {"negative height", withInt(16, -3)},
      {"other row length", withInt(20, 12)},
      {"negative colour count", withInt(24, -1)},
      {"negative colour space", withInt(28, -1)},
      {"a PNG", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, '\0')},
  };
  ASSERT_FALSE(ImageFromPixelFile(good).isNull());
  for (const auto& c : cases) EXPECT_TRUE(ImageFromPixelFile(c.Bytes).isNull()) << c.Name;
}

TEST(PixelFile, MissingFileIsANullImage) {
  EXPECT_TRUE(ReadPixelFile(QStringLiteral(":/no/such.pixels")).isNull());
  EXPECT_TRUE(ReadPixelFile(QStringLiteral("/no/such/folder/x.pixels")).isNull());
}

}  // namespace
}  // namespace eg
