// Draws the pictures of the exam page into resources/pictures/: the four cooling-curve
// pictures (73 x 50) and the four marks (21 x 21) that a drop paints on the diagram. Run by
// the exam_pictures target; the PNGs it writes are committed, so the build needs no painter.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>
#include <functional>

namespace {

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QPen Stroke(const QColor& color, qreal width) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

bool Save(const QImage& image, const QString& folder, const char* name) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// Curves fall from the upper left to the lower right, like the cooling curves the
// teaching page draws; the horizontal one is the plateau.
QImage CurvePicture(const std::function<void(QPainterPath&)>& shape) {
  QImage image = Blank(73, 50);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Stroke(Qt::black, 4));
  QPainterPath path;
  shape(path);
  p.drawPath(path);
  return image;
}

QImage Mark(const std::function<void(QPainter&)>& draw) {
  QImage image = Blank(21, 21);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  bool ok = true;

  ok &= Save(CurvePicture([](QPainterPath& path) {
               path.moveTo(9, 8);
               path.lineTo(64, 42);
             }),
             folder, "straight");
  // Bulging upwards: it stays high, then falls steeply.
  ok &= Save(CurvePicture([](QPainterPath& path) {
               path.moveTo(9, 8);
               path.quadTo(58, 6, 64, 42);
             }),
             folder, "convex");
  ok &= Save(CurvePicture([](QPainterPath& path) {
               path.moveTo(9, 25);
               path.lineTo(64, 25);
             }),
             folder, "horizontal");
  // Sagging downwards: it falls steeply, then levels off.
  ok &= Save(CurvePicture([](QPainterPath& path) {
               path.moveTo(9, 8);
               path.quadTo(15, 44, 64, 42);
             }),
             folder, "concave");

  // Right curve: a green tick.
  ok &= Save(Mark([](QPainter& p) {
               p.setPen(Stroke(QColor(0x00, 0xA0, 0x00), 3.5));
               QPainterPath tick;
               tick.moveTo(3.5, 11);
               tick.lineTo(8.5, 16);
               tick.lineTo(17.5, 4.5);
               p.drawPath(tick);
             }),
             folder, "curve_ok");
  // Wrong curve: a dark cross.
  ok &= Save(Mark([](QPainter& p) {
               p.setPen(Stroke(QColor(0x20, 0x20, 0x20), 3.5));
               p.drawLine(QPointF(4.5, 4.5), QPointF(16.5, 16.5));
               p.drawLine(QPointF(16.5, 4.5), QPointF(4.5, 16.5));
             }),
             folder, "curve_failed");
  // Right phase: three coloured discs.
  ok &= Save(Mark([](QPainter& p) {
               p.setPen(Qt::NoPen);
               p.setBrush(QColor(0xE0, 0x20, 0x20));
               p.drawEllipse(QPointF(10.5, 5.5), 4.5, 4.5);
               p.setBrush(QColor(0x10, 0xA0, 0x10));
               p.drawEllipse(QPointF(5.5, 14.5), 4.5, 4.5);
               p.setBrush(QColor(0x20, 0x40, 0xE0));
               p.drawEllipse(QPointF(15.5, 14.5), 4.5, 4.5);
             }),
             folder, "phase_ok");
  // Wrong phase: a dark "no" sign, a ring struck through.
  ok &= Save(Mark([](QPainter& p) {
               p.setPen(Stroke(QColor(0x20, 0x20, 0x20), 3));
               p.setBrush(Qt::NoBrush);
               p.drawEllipse(QPointF(10.5, 10.5), 7.5, 7.5);
               p.drawLine(QPointF(5.2, 15.8), QPointF(15.8, 5.2));
             }),
             folder, "phase_failed");

  return ok ? 0 : 1;
}
