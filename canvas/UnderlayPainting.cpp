#include "canvas/UnderlayPainting.h"

#include <QPainter>

namespace eg {

QTransform UnderlayPaintTransform(const QTransform& imageToFraction, QSize picture) {
  return QTransform::fromTranslate(-0.5, -0.5) * imageToFraction *
         QTransform::fromScale(picture.width(), picture.height()) * QTransform::fromTranslate(0.5, 0.5);
}

void PaintUnderlay(QPainter& painter, const QImage& underlay, const QTransform& imageToFraction, QSize picture) {
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), picture), Qt::white);
  painter.setClipRect(QRect(QPoint(0, 0), picture), Qt::IntersectClip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setOpacity(UnderlayOpacity);
  painter.setTransform(UnderlayPaintTransform(imageToFraction, picture), true);
  painter.drawImage(QPointF(0, 0), underlay);
  painter.restore();
}

void PaintOverUnderlay(QPainter& painter, const QRect& source, const QImage& picture) {
  // White is the picture's background: it lets the underlay through; every other colour is
  // painted as it is, so a line keeps its colour also over the scan's ink.
  QImage part = picture.copy(source).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < part.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
    for (int x = 0; x < part.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) line[x] = 0;
  }
  painter.drawImage(source.topLeft(), part);
}

}  // namespace eg
