#include <gtest/gtest.h>

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include "canvas/PixelFile.h"

namespace eg {
namespace {

// The icons the program shows are the ready pixels the build wrote: each is its PNG source,
// pixel for pixel and in the decoder's own format, and every source has them.
TEST(IconPixels, AreTheirSourcesDecoded) {
  const struct {
    QString Pixels;   // a folder of ready pixels
    QString Sources;  // the PNGs they are made of
  } sets[] = {
      {QStringLiteral(":/icons"), QStringLiteral(EG_RESOURCES_DIR "/icons")},
      {QStringLiteral(EG_PIXELS_DIR "/desktop"), QStringLiteral(EG_RESOURCES_DIR "/desktop")},
  };
  for (const auto& set : sets) {
    const QStringList made = QDir(set.Pixels).entryList({QStringLiteral("*.pixels")}, QDir::Files);
    ASSERT_FALSE(made.isEmpty()) << set.Pixels.toStdString();
    for (const QString& name : made) {
      const QString source =
          set.Sources + QLatin1Char('/') + QFileInfo(name).completeBaseName() + QStringLiteral(".png");
      const QImage expected(source);
      ASSERT_FALSE(expected.isNull()) << source.toStdString();
      const QImage shown = ReadPixelFile(set.Pixels + QLatin1Char('/') + name);
      EXPECT_EQ(shown.format(), expected.format()) << name.toStdString();
      EXPECT_EQ(shown, expected) << name.toStdString();
      EXPECT_EQ(shown.colorSpace(), expected.colorSpace()) << name.toStdString();
      EXPECT_EQ(shown.dotsPerMeterX(), expected.dotsPerMeterX()) << name.toStdString();
    }
  }
  // The tool bar's icons: each PNG in the folder has its ready pixels.
  const QStringList pngs =
      QDir(QStringLiteral(EG_RESOURCES_DIR "/icons")).entryList({QStringLiteral("*.png")}, QDir::Files);
  for (const QString& png : pngs)
    EXPECT_TRUE(
        QFileInfo::exists(QStringLiteral(":/icons/") + QFileInfo(png).completeBaseName() + QStringLiteral(".pixels")))
        << png.toStdString();
}

}  // namespace
}  // namespace eg
