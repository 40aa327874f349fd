// The exported pictures: an SVG that holds the diagram's lines as paths and its texts as text,
// a PDF of the figure's page size that holds the Cyrillic names as text, a PNG whose pixels
// follow the resolution; and the drawing leaves the diagram's own picture and hint as they were.

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamReader>
#include <cmath>

#include "SessionFixture.h"
#include "canvas/Sights.h"
#include "session/Render.h"
#include "support/LanguageScope.h"
#include "support/PdfTools.h"

namespace eg::test {
namespace {

struct TSvgContent {
  bool Parsed = false;
  QString Error;
  // Stroked shapes (paths and polylines) by their stroke colour, and every text.
  QMap<QString, int> Strokes;
  int DashedStrokes = 0;
  QStringList Texts;
};

TSvgContent ReadSvg(const QString& file) {
  TSvgContent c;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return c;
  QXmlStreamReader xml(&f);
  // QSvgGenerator puts the pen on the group around the shapes.
  QStringList strokeStack{QString()};
  QList<bool> dashStack{false};
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType t = xml.readNext();
    if (t == QXmlStreamReader::StartElement) {
      const QXmlStreamAttributes a = xml.attributes();
      QString stroke =
          a.hasAttribute(QStringLiteral("stroke")) ? a.value(QStringLiteral("stroke")).toString() : strokeStack.last();
      const bool dashed = a.hasAttribute(QStringLiteral("stroke-dasharray"))
                              ? a.value(QStringLiteral("stroke-dasharray")) != QLatin1String("none")
                              : dashStack.last();
      strokeStack << stroke;
      dashStack << dashed;
      const QStringView name = xml.name();
      if ((name == QLatin1String("path") || name == QLatin1String("polyline")) && stroke != QLatin1String("none")) {
        ++c.Strokes[stroke.toLower()];
        if (dashed) ++c.DashedStrokes;
      }
      if (name == QLatin1String("text")) c.Texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (name == QLatin1String("text")) {
        strokeStack.removeLast();
        dashStack.removeLast();
      }
    } else if (t == QXmlStreamReader::EndElement) {
      strokeStack.removeLast();
      dashStack.removeLast();
    }
  }
  c.Parsed = !xml.hasError();
  c.Error = xml.errorString();
  return c;
}

class RenderTest : public SessionTest {
 protected:
  // The teaching page's picture with a label written on it and a probe in "L+A".
  TFigure Figure(TFigureContent content) const {
    TFigure f;
    f.Content = content;
    f.Scene.Size = QSize(picture.Width(), picture.Height());
    f.Scene.Labels.push_back({Pixel(InLiquid), QStringLiteral("Жидкость")});
    f.Scene.Probe = TProbeMark{Pixel(InLA), TPoint{Pixel({10000, 50000}).X, Pixel(InLA).Y},
                               TPoint{Pixel({40000, 50000}).X, Pixel(InLA).Y}};
    f.CurveX = InLA.X;
    return f;
  }
};

TEST_F(RenderTest, SvgHoldsTheLinesAsPathsAndTheTextsAsText) {
  // A marking line, drawn dashed on the screen, stays dashed.
  diagram->AddMarkLine("mark", TPoint{0, 90000}, TPoint{100000, 90000});
  diagram->DeselectElement(diagram->GetActiveElement());
  const QString file = dir.file(QStringLiteral("d.svg"));
  ASSERT_TRUE(WriteFigure(file, *diagram, Figure(fcBoth)));
  const TSvgContent svg = ReadSvg(file);
  ASSERT_TRUE(svg.Parsed) << svg.Error.toStdString();
  // The five lines and the marking line in the inactive colour, the cooling curve's segments in
  // theirs, the cross and tie line in black.
  EXPECT_GE(svg.Strokes.value(QStringLiteral("#008000")), 6) << svg.Strokes.keys().join(',').toStdString();
  EXPECT_GE(svg.Strokes.value(QStringLiteral("#0000ff")), 1);
  EXPECT_GE(svg.Strokes.value(QStringLiteral("#000000")), 3);
  EXPECT_GE(svg.DashedStrokes, 1);
  const QString texts = svg.Texts.join('|');
  for (const QString& t : {QStringLiteral("Жидкость"), QStringLiteral("T, °C"), QStringLiteral("B, %"),
                           QStringLiteral("время"), QStringLiteral("100")})
    EXPECT_TRUE(texts.contains(t)) << t.toStdString() << " in " << texts.toStdString();
}

TEST_F(RenderTest, PdfHasTheFigurePageAndTheCyrillicNamesAsText) {
  const QString file = dir.file(QStringLiteral("d.pdf"));
  const TFigure figure = Figure(fcBoth);
  ASSERT_TRUE(WriteFigure(file, *diagram, figure));
  const std::optional<TPdfInfo> info = PdfInfo(file);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Pages, 1);
  const QSizeF size = FigureSize(*diagram, figure);
  EXPECT_NEAR(info->Width, size.width() * 72 / 96, 1.0);
  EXPECT_NEAR(info->Height, size.height() * 72 / 96, 1.0);
  const QString text = PdfText(file);
  EXPECT_TRUE(text.contains(QStringLiteral("Жидкость"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("время"))) << text.toStdString();
}

TEST_F(RenderTest, PrintedPageHasTheHeader) {
  diagram->SetLeftSubstance("\xD1\xE2\xE8\xED\xE5\xF6");  // "Свинец"
  QByteArray bytes;
  const QString file = dir.file(QStringLiteral("page.pdf"));
  {
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    const double k = pdf.resolution() / 96.0;
    p.scale(k, k);
    PaintFigurePage(p, QSizeF(pdf.width() / k, pdf.height() / k), *diagram, Figure(fcDiagram),
                    QStringLiteral("Дата: 25.12.2026"));
  }
  const QString text = PdfText(file);
  for (const QString& t :
       {QStringLiteral("Eutectic"), QStringLiteral("Вещества: Свинец и B"), QStringLiteral("Дата: 25.12.2026")})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << " in " << text.toStdString();
}

// The captions of an exported picture and of a printed page follow the language; the
// diagram's own texts and the axes' symbols do not change.
TEST_F(RenderTest, EnglishCaptions) {
  const TLanguageScope english(ELanguage::English);
  const QString svgFile = dir.file(QStringLiteral("english.svg"));
  ASSERT_TRUE(WriteFigure(svgFile, *diagram, Figure(fcBoth)));
  const TSvgContent svg = ReadSvg(svgFile);
  ASSERT_TRUE(svg.Parsed) << svg.Error.toStdString();
  const QString texts = svg.Texts.join('|');
  for (const QString& t : {QStringLiteral("time"), QStringLiteral("Жидкость"), QStringLiteral("T, °C")})
    EXPECT_TRUE(texts.contains(t)) << t.toStdString() << " in " << texts.toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("время"))) << texts.toStdString();

  const QString pageFile = dir.file(QStringLiteral("english-page.pdf"));
  {
    QPdfWriter pdf(pageFile);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    const double k = pdf.resolution() / 96.0;
    p.scale(k, k);
    PaintFigurePage(p, QSizeF(pdf.width() / k, pdf.height() / k), *diagram, Figure(fcDiagram), QString());
  }
  const QString page = PdfText(pageFile);
  EXPECT_TRUE(page.contains(QStringLiteral("Substances: A and B"))) << page.toStdString();
}

struct TDpiCase {
  const char* Name;
  int Dpi;
  // The resolution the file is written at (held within 96..600).
  int Written;
};
void PrintTo(const TDpiCase& c, std::ostream* os) { *os << c.Name; }

class PngDpiTest : public RenderTest, public ::testing::WithParamInterface<TDpiCase> {};

TEST_P(PngDpiTest, PixelsFollowTheResolution) {
  const QString file = dir.file(QStringLiteral("d.png"));
  const TFigure figure = Figure(fcDiagram);
  ASSERT_TRUE(WriteFigure(file, *diagram, figure, GetParam().Dpi));
  const QImage image(file);
  ASSERT_FALSE(image.isNull());
  const QSizeF size = FigureSize(*diagram, figure);
  const double k = GetParam().Written / 96.0;
  EXPECT_EQ(image.width(), static_cast<int>(std::ceil(size.width() * k - 1e-9)));
  EXPECT_EQ(image.height(), static_cast<int>(std::ceil(size.height() * k - 1e-9)));
  EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, GetParam().Written, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Dpi, PngDpiTest,
                         ::testing::Values(TDpiCase{"Screen", 96, 96}, TDpiCase{"Print300", 300, 300},
                                           TDpiCase{"Print600", 600, 600}, TDpiCase{"BelowTheLeast", 10, 96},
                                           TDpiCase{"BeyondTheMost", 5000, 600}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RenderTest, PngAt300DpiOfTheDesignedPicture) {
  // 377 x 417 pixels on the screen are 3.93 x 4.34 inches with the axes' room.
  const TFigure figure = Figure(fcDiagram);
  const QSizeF size = FigureSize(*diagram, figure);
  EXPECT_EQ(PngSize(size, 300), QSize(static_cast<int>(std::ceil(size.width() * 3.125 - 1e-9)),
                                      static_cast<int>(std::ceil(size.height() * 3.125 - 1e-9))));
  EXPECT_GT(size.width(), 377);
  EXPECT_GT(size.height(), 417);
}

TEST_F(RenderTest, HighDensityPictureKeepsTheDesignedSize) {
  // A picture drawn at scale 2 has twice the pixels; the figure, and so the PNG's pixels per
  // inch, stay those of the designed picture.
  TFigure designed = Figure(fcBoth);
  TFigure dense = designed;
  dense.Scene.Size *= 2;
  dense.Scene.Scale = 2;
  dense.CurveSize *= 2;
  EXPECT_EQ(FigureSize(*diagram, dense), FigureSize(*diagram, designed));
  const QString file = dir.file(QStringLiteral("dense.png"));
  ASSERT_TRUE(WriteFigure(file, *diagram, dense, 192));
  EXPECT_EQ(QImage(file).size(), PngSize(FigureSize(*diagram, designed), 192));
}

TEST_F(RenderTest, FormatByExtension) {
  EXPECT_EQ(PictureFormatOf(QStringLiteral("a.png")), pfPng);
  EXPECT_EQ(PictureFormatOf(QStringLiteral("/x/a.PNG")), pfPng);
  EXPECT_EQ(PictureFormatOf(QStringLiteral("a.svg")), pfSvg);
  EXPECT_EQ(PictureFormatOf(QStringLiteral("a.Pdf")), pfPdf);
  EXPECT_EQ(PictureFormatOf(QStringLiteral("a.bmp")), pfNone);
  EXPECT_EQ(PictureFormatOf(QStringLiteral("pdf")), pfNone);
  EXPECT_FALSE(WriteFigure(dir.file(QStringLiteral("a.bmp")), *diagram, Figure(fcDiagram)));
  EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("a.bmp"))));
}

TEST_F(RenderTest, DrawingLeavesTheDiagramOnItsPicture) {
  // The hit tests and conversions refer to the picture the diagram was last drawn on, and its
  // hint to the curve it labelled: an export must give both back.
  TPicture curve(201, 417);
  diagram->DrawCoolingCurve(&curve, Pixel(InLA));
  const TCanvasHint& hint = diagram->GetCanvasHint();
  const QString hintText = hint.Text();
  ASSERT_EQ(hint.Image(), &curve);
  QImage out(800, 600, QImage::Format_RGB32);
  QPainter p(&out);
  PaintFigure(p, *diagram, Figure(fcBoth));
  p.end();
  EXPECT_EQ(diagram->GetImage(), &picture);
  for (int i = 0; i < diagram->GetElementCount(); ++i) EXPECT_EQ(diagram->GetElement(i)->GetImage(), &picture);
  EXPECT_EQ(hint.Image(), &curve);
  EXPECT_EQ(hint.Text(), hintText);
  // And the next drawing on the page's picture is the same as before.
  TPicture again(picture.Width(), picture.Height());
  diagram->Draw(&again);
  diagram->Draw(&picture);
  EXPECT_EQ(again.Image(), picture.Image());
}

TEST_F(RenderTest, ReplayPaintsWhatThePictureDraws) {
  // The replay on an image of the picture's size lands on the raster drawing's lines: every
  // pixel the raster drawing paints green has green within a pixel in the replay.
  diagram->DeselectElement(diagram->GetActiveElement());
  diagram->Draw(&picture);
  QImage replay(picture.Width(), picture.Height(), QImage::Format_RGB32);
  replay.fill(Qt::white);
  QPainter p(&replay);
  TDiagramScene scene;
  scene.Size = replay.size();
  PaintDiagramScene(p, *diagram, scene);
  p.end();
  int raster = 0, missed = 0;
  for (int y = 1; y + 1 < picture.Height(); ++y)
    for (int x = 1; x + 1 < picture.Width(); ++x) {
      if (picture.Pixel(x, y) != clGreen) continue;
      ++raster;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const QColor c = replay.pixelColor(x + dx, y + dy);
          near = c.green() > 80 && c.red() < 120 && c.blue() < 120;
        }
      if (!near) ++missed;
    }
  ASSERT_GT(raster, 1000);
  EXPECT_LT(missed, raster / 100) << missed << " of " << raster;
}

}  // namespace
}  // namespace eg::test
