// The underlay's calibration (scan pixels <-> diagram units <-> picture pixels), its painting
// onto pictures of several sizes, and the file beside the diagram with its refusals.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <cmath>
#include <limits>

#include "canvas/UnderlayPainting.h"
#include "model/DiagrElem.h"
#include "model/Underlay.h"
#include "support/LanguageScope.h"
#include "support/TempDir.h"

namespace eg {
namespace {

// A synthetic scan: a grid of black lines, 3 pixels wide, on white. Vertical line k is centred
// on column 50 + 60k and stands for X 10000 + 10000k; horizontal line k on row 30 + 50k for
// Y 10000 + 15000k (diagram units).
constexpr int GridW = 400, GridH = 300;
int GridColumn(int k) { return 50 + 60 * k; }
int GridRow(int k) { return 30 + 50 * k; }
TPoint GridUnits(int kx, int ky) { return {10000 + 10000 * kx, 10000 + 15000 * ky}; }

QImage GridImage() {
  QImage image(GridW, GridH, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int k = 0; GridColumn(k) + 1 < GridW; ++k)
    for (int y = 0; y < GridH; ++y)
      for (int dx = -1; dx <= 1; ++dx) image.setPixel(GridColumn(k) + dx, y, qRgb(0, 0, 0));
  for (int k = 0; GridRow(k) + 1 < GridH; ++k)
    for (int x = 0; x < GridW; ++x)
      for (int dy = -1; dy <= 1; ++dy) image.setPixel(x, GridRow(k) + dy, qRgb(0, 0, 0));
  return image;
}

TUnderlayRef GridRef(int kx, int ky) { return {QPointF(GridColumn(kx), GridRow(ky)), GridUnits(kx, ky)}; }

// Calibrates on the outermost crossings, (50, 30) and (350, 280), so the crossings between them
// are free to serve as independent checks.
TUnderlayCalibration GridCalibration() {
  const auto c = TUnderlayCalibration::Make(GridRef(0, 0), GridRef(5, 5));
  EXPECT_TRUE(c.has_value());
  return *c;
}

TEST(UnderlayCalibration, MapsBothReferencePointsExactly) {
  // Awkward values, so that a rounding error would show.
  const TUnderlayRef a{QPointF(13.37, 291.01), {3333, 97777}};
  const TUnderlayRef b{QPointF(377.7, 7.3), {88889, 1234}};
  const auto c = TUnderlayCalibration::Make(a, b);
  ASSERT_TRUE(c);
  // QPointF's == allows for a tiny rounding difference, so these comparisons hold within Qt's
  // tolerance rather than bit for bit.
  EXPECT_EQ(c->ImageToUnits(a.Image), QPointF(a.Units.X, a.Units.Y));
  EXPECT_EQ(c->ImageToUnits(b.Image), QPointF(b.Units.X, b.Units.Y));
  EXPECT_EQ(c->UnitsToImage(QPointF(b.Units.X, b.Units.Y)), b.Image);
  // The painting transform is the same mapping.
  const QPointF f = c->ImageToFraction().map(b.Image);
  // ImageToFraction yields shares of the diagram's extent, so multiplying by DiagramUnits brings
  // them back to units.
  EXPECT_NEAR(f.x() * DiagramUnits, b.Units.X, 1e-6);
  EXPECT_NEAR(f.y() * DiagramUnits, b.Units.Y, 1e-6);
}

// Darkness-weighted centre of the samples around a guess: where a blurred line lies.
double LineCentre(const QImage& picture, bool alongX, int fixed, int guess) {
  // The lightest of the 13 samples is taken as the background, so a faded line is found as well as
  // a black one. The guess must lie at least 6 pixels inside the picture, and the window must hold
  // no second line.
  int lightest = 0;
  for (int i = guess - 6; i <= guess + 6; ++i)
    lightest = std::max(lightest, qGray(alongX ? picture.pixel(i, fixed) : picture.pixel(fixed, i)));
  double sum = 0, weight = 0;
  for (int i = guess - 6; i <= guess + 6; ++i) {
    // A sample weighs as much as it is darker than the background. With grey 155 at 100, 205 at
    // 101 and 255 elsewhere, the weights are 100 and 50, and the centre is 15050 / 150 = 100.33.
    const int d = lightest - qGray(alongX ? picture.pixel(i, fixed) : picture.pixel(fixed, i));
    sum += double(d) * i;
    weight += d;
  }
  // An even window has no line and no weight; the far-off value avoids a division by zero and
  // makes the caller's one-pixel check fail.
  return weight > 0 ? sum / weight : -1e9;
}

class UnderlayPictureSizes : public testing::TestWithParam<QSize> {};

TEST_P(UnderlayPictureSizes, ThirdGridPointWithinAPixel) {
  const QSize size = GetParam();
  const TUnderlayCalibration c = GridCalibration();
  // Line 3 across, line 2 down: neither was a reference.
  const TPoint expected = DiagramToPixel(TPicture(size.width(), size.height()), GridUnits(3, 2));
  // The calibration gives a fractional position while DiagramToPixel gives whole pixels, hence the
  // tolerance of one pixel.
  const QPointF mapped = c.ImageToPicture(QPointF(GridColumn(3), GridRow(2)), size);
  EXPECT_LE(std::fabs(mapped.x() - expected.X), 1.0);
  EXPECT_LE(std::fabs(mapped.y() - expected.Y), 1.0);

  // As painted: find the lines in the picture, away from the crossing lines.
  QImage picture(size, QImage::Format_RGB32);
  // The picture is not filled beforehand, so the white checked below has to come from
  // PaintUnderlay.
  QPainter p(&picture);
  PaintUnderlay(p, GridImage(), c.ImageToFraction(), size);
  p.end();
  // Samples are taken halfway between grid lines, where no crossing line darkens them: Y 47500
  // lies between the lines at 40000 and 55000, and X 45000 between those at 40000 and 50000. The
  // zero coordinates are not used.
  const int midRow = DiagramToPixel(TPicture(size.width(), size.height()), {0, 10000 + 15000 * 2 + 7500}).Y;
  const int midColumn = DiagramToPixel(TPicture(size.width(), size.height()), {10000 + 10000 * 3 + 5000, 0}).X;
  EXPECT_LE(std::fabs(LineCentre(picture, true, midRow, expected.X) - expected.X), 1.0);
  EXPECT_LE(std::fabs(LineCentre(picture, false, midColumn, expected.Y) - expected.Y), 1.0);
  // Faded: white stays white, black shows at the underlay's opacity.
  EXPECT_EQ(qGray(picture.pixel(midColumn, midRow)), 255);
  // Black over white at opacity p leaves 255 * (1 - p); an opacity of 0.4, for instance, would
  // give 153.
  EXPECT_NEAR(qGray(picture.pixel(expected.X, midRow)), std::lround(255 * (1 - UnderlayOpacity)), 3);
}

// The sizes differ in proportion from the 400 by 300 scan, one even being taller than wide, so the
// two axes must be scaled independently.
INSTANTIATE_TEST_SUITE_P(
    Underlay, UnderlayPictureSizes,
    testing::Values(QSize(350, 280), QSize(700, 560), QSize(523, 411), QSize(1234, 777), QSize(260, 500)),
    [](const testing::TestParamInfo<QSize>& info) {
      // Through QString: GCC 12's -O3 warns falsely (-Wrestrict) on "W" + std::string.
      return QStringLiteral("W%1H%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

TEST(UnderlayPainting, PictureWhiteShowsTheUnderlayColoursStayExactly) {
  // Four pixels are enough: 0 and 3 stay white in the picture and must show the underlay, while 1
  // and 2 carry colours that must cover it.
  QImage under(4, 1, QImage::Format_RGB32);
  under.fill(qRgb(0, 0, 255));
  QImage picture(4, 1, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setPixel(1, 0, qRgb(255, 0, 0));
  picture.setPixel(2, 0, qRgb(254, 255, 255));  // nearly white is a colour
  QImage shown(4, 1, QImage::Format_RGB32);
  QPainter p(&shown);
  // Stretched lays the whole image over the whole picture. Both are 4 by 1 here, so each pixel
  // lands on its own counterpart.
  const QTransform fill = TUnderlayCalibration::Stretched(under.size()).ImageToFraction();
  PaintUnderlay(p, under, fill, shown.size());
  PaintOverUnderlay(p, QRect(0, 0, 4, 1), picture);
  p.end();
  const int faded = static_cast<int>(std::lround(255 * (1 - UnderlayOpacity)));
  // The painter's opacity is 8-bit.
  EXPECT_NEAR(qRed(shown.pixel(0, 0)), faded, 2);
  // Blue keeps its full value at any opacity, because both the underlay's blue and the white
  // beneath have 255 there; only red and green show the fading.
  EXPECT_EQ(qBlue(shown.pixel(0, 0)), 255);
  // The picture's own colours are drawn at full strength, without blending, so they can be
  // compared exactly.
  EXPECT_EQ(shown.pixel(1, 0), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(2, 0), qRgb(254, 255, 255));
  EXPECT_EQ(shown.pixel(3, 0), shown.pixel(0, 0));
}

struct TDegenerateCase {
  const char* Name;
  TUnderlayRef Second;
};

class UnderlayDegenerate : public testing::TestWithParam<TDegenerateCase> {};

TEST_P(UnderlayDegenerate, Refused) {
  // Each axis gets its scale from the difference between the two references. If they share a pixel
  // column, 10 and 10, there is nothing to divide by; if they share a unit value, the scale is
  // zero and cannot be inverted. Either makes the calibration useless, so Make returns nothing.
  const TUnderlayRef first{QPointF(10, 20), {1000, 2000}};
  EXPECT_FALSE(TUnderlayCalibration::Make(first, GetParam().Second));
}

// NaN is unequal to everything, itself included, so a check for equal coordinates alone would let
// it through.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Concentration is the X unit and temperature the Y unit: the first row repeats the first
// reference's 1000, the second its 2000. The other values differ, so in the first four rows one
// shared coordinate alone must cause the refusal.
INSTANTIATE_TEST_SUITE_P(Underlay, UnderlayDegenerate,
                         testing::Values(TDegenerateCase{"SameConcentration", {QPointF(50, 90), {1000, 9000}}},
                                         TDegenerateCase{"SameTemperature", {QPointF(50, 90), {9000, 2000}}},
                                         TDegenerateCase{"SameImageColumn", {QPointF(10, 90), {9000, 9000}}},
                                         TDegenerateCase{"SameImageRow", {QPointF(50, 20), {9000, 9000}}},
                                         TDegenerateCase{"SamePoint", {QPointF(10, 20), {1000, 2000}}},
                                         TDegenerateCase{"NotFinite", {QPointF(NaN, 90), {9000, 9000}}}),
                         [](const testing::TestParamInfo<TDegenerateCase>& info) { return info.param.Name; });

TEST(UnderlayFile, RoundTrip) {
  test::TempDir dir;
  const QString name = UnderlayFileName(dir.file(QStringLiteral("d.kri")));
  // The suffix is added to the full file name; the diagram's own extension stays.
  EXPECT_EQ(name, dir.file(QStringLiteral("d.kri.underlay")));
  const auto c = TUnderlayCalibration::Make({QPointF(12.25, 300.5), {0, 100000}}, {QPointF(640.75, 20), {100000, 0}});
  ASSERT_TRUE(c);
  // The image name has a folder, a space and Cyrillic letters, all of which must survive. No such
  // picture exists in the folder, yet the file reads back: reading it does not depend on the
  // image.
  ASSERT_TRUE(WriteUnderlayFile(name, {QStringLiteral("скан/страница 12.png"), *c}));
  const auto back = ReadUnderlayFile(name);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Image, QStringLiteral("скан/страница 12.png"));
  EXPECT_EQ(back->Calibration.First().Image, c->First().Image);
  EXPECT_EQ(back->Calibration.First().Units, c->First().Units);
  EXPECT_EQ(back->Calibration.Second().Image, c->Second().Image);
  EXPECT_EQ(back->Calibration.Second().Units, c->Second().Units);
}

struct TBadFileCase {
  const char* Name;
  const char* Text;
};

class UnderlayBadFile : public testing::TestWithParam<TBadFileCase> {};

TEST_P(UnderlayBadFile, Refused) {
  test::TempDir dir;
  const QString name = dir.file(QStringLiteral("d.kri.underlay"));
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(GetParam().Text);
  // Closing flushes the text to disk; without it the reader could find an empty file and refuse it
  // for the wrong reason.
  f.close();
  EXPECT_FALSE(ReadUnderlayFile(name));
}

// The # operator puts each argument into the JSON exactly as spelled, so 3.5 and 3e12 reach the
// parser unchanged. EG_POINT(1, 2, 3.5, 4) becomes
// {"imageX":1,"imageY":2,"unitsX":3.5,"unitsY":4}, and neighbouring literals join into one string.
#define EG_POINT(ix, iy, ux, uy) "{\"imageX\":" #ix ",\"imageY\":" #iy ",\"unitsX\":" #ux ",\"unitsY\":" #uy "}"
// From OtherFormat on, the rows are well-formed JSON with one thing wrong in each. The points (1,
// 2) to (3, 4) and (5, 6) to (7, 8) differ in every coordinate and would calibrate.
// SameTemperature gives unitsY 4 twice, so values from a file meet the same condition as those
// given to Make. 3e12 is a whole number but exceeds 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Underlay, UnderlayBadFile,
    testing::Values(
        TBadFileCase{"Empty", ""}, TBadFileCase{"NotJson", "image=scan.png"}, TBadFileCase{"NotAnObject", "[1,2]"},
        TBadFileCase{
            "OtherFormat",
            "{\"format\":2,\"image\":\"a.png\",\"points\":[" EG_POINT(1, 2, 3, 4) "," EG_POINT(5, 6, 7, 8) "]}"},
        TBadFileCase{"NoImage", "{\"format\":1,\"points\":[" EG_POINT(1, 2, 3, 4) "," EG_POINT(5, 6, 7, 8) "]}"},
        TBadFileCase{"OnePoint", "{\"format\":1,\"image\":\"a.png\",\"points\":[" EG_POINT(1, 2, 3, 4) "]}"},
        TBadFileCase{
            "FractionalUnits",
            "{\"format\":1,\"image\":\"a.png\",\"points\":[" EG_POINT(1, 2, 3.5, 4) "," EG_POINT(5, 6, 7, 8) "]}"},
        TBadFileCase{
            "UnitsBeyond32Bits",
            "{\"format\":1,\"image\":\"a.png\",\"points\":[" EG_POINT(1, 2, 3e12, 4) "," EG_POINT(5, 6, 7, 8) "]}"},
        TBadFileCase{
            "SameTemperature",
            "{\"format\":1,\"image\":\"a.png\",\"points\":[" EG_POINT(1, 2, 3, 4) "," EG_POINT(5, 6, 7, 4) "]}"},
        TBadFileCase{"TextForNumber",
                     "{\"format\":1,\"image\":\"a.png\",\"points\":[{\"imageX\":\"1\",\"imageY\":2,"
                     "\"unitsX\":3,\"unitsY\":4}," EG_POINT(5, 6, 7, 8) "]}"}),
    [](const testing::TestParamInfo<TBadFileCase>& info) { return info.param.Name; });
#undef EG_POINT

TEST(UnderlayFile, MissingOversizedOrFolderRefused) {
  test::TempDir dir;
  EXPECT_FALSE(ReadUnderlayFile(dir.file(QStringLiteral("none.underlay"))));
  // The folder exists, so a mere test for existence would not be enough to refuse it.
  EXPECT_FALSE(ReadUnderlayFile(dir.path()));
  QFile big(dir.file(QStringLiteral("big.underlay")));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write(QByteArray(70 * 1024, ' '));
  big.close();
  EXPECT_FALSE(ReadUnderlayFile(big.fileName()));
}

TEST(UnderlayImagePath, InsideTheFolderOrAbsoluteOnly) {
  test::TempDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("diagrams/scans")));
  const QString folder = dir.file(QStringLiteral("diagrams"));
  // Creates an empty file, closed again when f goes out of scope. Resolving a path needs the file
  // to exist, not to hold an image.
  auto touch = [](const QString& name) {
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  };
  touch(folder + QStringLiteral("/scans/page.png"));
  touch(dir.file(QStringLiteral("outside.png")));

  EXPECT_EQ(ResolveUnderlayImage(folder, QStringLiteral("scans/page.png")), folder + QStringLiteral("/scans/page.png"));
  EXPECT_EQ(ResolveUnderlayImage(folder, QStringLiteral("./scans/page.png")),
            folder + QStringLiteral("/scans/page.png"));
  // The file exists in both refused cases, so its place is the reason. The second path starts
  // inside the folder and climbs out only later: scans, back to diagrams, then up to its parent.
  // Looking only for a leading ".." would miss it.
  EXPECT_FALSE(ResolveUnderlayImage(folder, QStringLiteral("../outside.png")));
  EXPECT_FALSE(ResolveUnderlayImage(folder, QStringLiteral("scans/../../outside.png")));
  EXPECT_FALSE(ResolveUnderlayImage(folder, QString()));
  // An absolute path is what the program's own file dialog gave.
  EXPECT_EQ(ResolveUnderlayImage(folder, dir.file(QStringLiteral("outside.png"))),
            dir.file(QStringLiteral("outside.png")));
  // A link in the folder that leads out of it.
  ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("outside.png")), folder + QStringLiteral("/link.png")));
  // The link's own path lies inside the folder, so the text of the path tells nothing; the link
  // has to be followed before the place is judged.
  EXPECT_FALSE(ResolveUnderlayImage(folder, QStringLiteral("link.png")));

  // This is the way back from ResolveUnderlayImage: a picture inside the folder is stored relative
  // to it, one outside by its absolute path. Both results are forms that the resolver accepted
  // above.
  EXPECT_EQ(UnderlayImageReference(folder, folder + QStringLiteral("/scans/page.png")),
            QStringLiteral("scans/page.png"));
  EXPECT_EQ(UnderlayImageReference(folder, dir.file(QStringLiteral("outside.png"))),
            dir.file(QStringLiteral("outside.png")));
}

TEST(UnderlayImage, PngAndJpegOnly) {
  test::TempDir dir;
  const QImage grid = GridImage();
  ASSERT_TRUE(grid.save(dir.file(QStringLiteral("g.png")), "PNG"));
  ASSERT_TRUE(grid.save(dir.file(QStringLiteral("g.jpg")), "JPEG"));
  ASSERT_TRUE(grid.save(dir.file(QStringLiteral("g.bmp")), "BMP"));
  // The name promises a PNG but the content is plain text, so the extension must not decide. The
  // BMP is the opposite case: a real image in a format that is not accepted.
  QFile text(dir.file(QStringLiteral("text.png")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not an image");
  text.close();

  EXPECT_EQ(LoadUnderlayImage(dir.file(QStringLiteral("g.png"))).size(), grid.size());
  // JPEG changes pixel values, so only the size is compared.
  EXPECT_EQ(LoadUnderlayImage(dir.file(QStringLiteral("g.jpg"))).size(), grid.size());
  QString why;
  for (const char* bad : {"g.bmp", "text.png", "missing.png"}) {
    // Cleared each time, or the reason left by the previous file would pass for this one's.
    why.clear();
    EXPECT_TRUE(LoadUnderlayImage(dir.file(QString::fromLatin1(bad)), &why).isNull()) << bad;
    EXPECT_FALSE(why.isEmpty()) << bad;
  }
  EXPECT_TRUE(LoadUnderlayImage(dir.path(), &why).isNull());
}

// Why an image is refused, as the status line shows it after "not loaded:", in both languages.
TEST(UnderlayImage, TheRefusalsSayWhyInBothLanguages) {
  test::TempDir dir;
  ASSERT_TRUE(GridImage().save(dir.file(QStringLiteral("g.bmp")), "BMP"));
  const struct Case {
    const char* what;
    QString file;
    const char* russian;
    const char* english;
  } cases[] = {
      {"missing", dir.file(QStringLiteral("missing.png")), "файл не найден", "the file was not found"},
      {"a folder", dir.path(), "это не файл", "it is not a file"},
      {"another format", dir.file(QStringLiteral("g.bmp")), "это не изображение PNG или JPEG",
       "it is not a PNG or JPEG image"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString why;
    EXPECT_TRUE(LoadUnderlayImage(c.file, &why).isNull());
    EXPECT_EQ(why.toStdString(), c.russian);
    // The scope ends with the loop body, so the next case starts in Russian again. The second load
    // has to replace the Russian text in why, not add to it.
    TLanguageScope english(ELanguage::English);
    EXPECT_TRUE(LoadUnderlayImage(c.file, &why).isNull());
    EXPECT_EQ(why.toStdString(), c.english);
  }
}

}  // namespace
}  // namespace eg
