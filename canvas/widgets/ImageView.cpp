#include "canvas/widgets/ImageView.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "canvas/UnderlayPainting.h"

namespace eg {

TImageView::TImageView(QWidget* parent) : TImageView(0, 0, parent) {}

TImageView::TImageView(int width, int height, QWidget* parent) : QWidget(parent), FPicture(width, height) {
  // Every pixel is painted from the picture: no background erase, no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  FPicture.SetOnChanged([this] { PictureChanged(); });
  FShownSize = QSize(FPicture.Width(), FPicture.Height());
  setFixedSize(FShownSize);
}

TImageView::~TImageView() {
  FPicture.SetOnChanged(nullptr);
  if (FConfined) releaseMouse();
}

void TImageView::SetPictureSize(int width, int height) {
  FDevicePixels = false;
  FPixelRatio = 1.0;
  FFactor = 1.0;
  FPicture.SetScale(1.0);
  FPicture.SetSize(width, height);
}

bool TImageView::SetShownSize(QSize size, double factor) {
  const double ratio = devicePixelRatioF();
  const int w = std::max(0, static_cast<int>(std::lround(size.width() * ratio)));
  const int h = std::max(0, static_cast<int>(std::lround(size.height() * ratio)));
  const double scale = factor * ratio;
  const bool changed = w != FPicture.Width() || h != FPicture.Height() || scale != FPicture.Scale();
  FDevicePixels = true;
  FPixelRatio = ratio;
  FFactor = factor;
  FPicture.SetScale(scale);
  FShownSize = size;
  setFixedSize(size);
  // Its owner draws it anew: the old pixels are not worth copying.
  FPicture.SetBlankSize(w, h);
  if (changed) update();
  return changed;
}

QPoint TImageView::WidgetPos(int x, int y) const {
  if (FPixelRatio == 1.0) return {x, y};
  return {static_cast<int>(std::lround(x / FPixelRatio)), static_cast<int>(std::lround(y / FPixelRatio))};
}

void TImageView::PictureChanged() {
  // A picture resized from outside (new pixels set) takes the view with it.
  const QSize size(static_cast<int>(std::lround(FPicture.Width() / FPixelRatio)),
                   static_cast<int>(std::lround(FPicture.Height() / FPixelRatio)));
  if (size != FShownSize) {
    FShownSize = size;
    setFixedSize(size);
  }
  update();
}

bool TImageView::event(QEvent* event) {
  // Moved to a screen of another pixel ratio: the layout gives the picture its new size.
  if (event->type() == QEvent::ScreenChangeInternal && FDevicePixels && devicePixelRatioF() != FPixelRatio) {
    if (QWidget* parent = parentWidget(); parent && parent->layout()) {
      parent->layout()->invalidate();
      parent->layout()->activate();
    } else {
      SetShownSize(FShownSize, FFactor);
    }
  }
  return QWidget::event(event);
}

QSize TImageView::sizeHint() const { return FShownSize; }

void TImageView::SetConfined(bool confined) {
  if (confined == FConfined) return;
  FConfined = confined;
  if (confined)
    grabMouse();
  else
    releaseMouse();
}

QPoint TImageView::PicturePos(const QPointF& widgetPos) const {
  // Floor, so that a position just left of or above the picture is negative, not 0.
  int x = static_cast<int>(std::clamp(std::floor(widgetPos.x() * FPixelRatio), -1e9, 1e9));
  int y = static_cast<int>(std::clamp(std::floor(widgetPos.y() * FPixelRatio), -1e9, 1e9));
  if (FConfined) {
    x = std::clamp(x, 0, FPicture.Width());
    y = std::clamp(y, 0, FPicture.Height());
  }
  return {x, y};
}

void TImageView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  if (!FUnderlay.isNull() && !FPicture.IsEmpty()) {
    const double k = FPixelRatio;
    p.fillRect(r, Qt::white);
    p.save();
    p.setClipRect(r);
    p.scale(1.0 / k, 1.0 / k);
    const QSize size(FPicture.Width(), FPicture.Height());
    PaintUnderlay(p, FUnderlay, FUnderlayToFraction, size);
    const QRect source =
        QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k).toAlignedRect() & QRect(QPoint(0, 0), size);
    PaintOverUnderlay(p, source, FPicture.Image());
    p.restore();
  } else if (FPixelRatio == 1.0) {
    if (!FPicture.IsEmpty()) p.drawImage(r.topLeft(), FPicture.Image(), r);
    // A picture smaller than the widget (only while a layout has not yet applied the size).
    const QRegion rest = QRegion(r) - QRegion(0, 0, FPicture.Width(), FPicture.Height());
    for (const QRect& part : rest) p.fillRect(part, Qt::white);
  } else {
    // Device pixels onto device pixels: the painter's ratio maps the widget's rectangle onto
    // the picture's, one to one.
    const double k = FPixelRatio;
    const QRectF source(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
    p.fillRect(r, Qt::white);
    if (!FPicture.IsEmpty()) p.drawImage(QRectF(r), FPicture.Image(), source);
  }
  // Both frames lie over the picture, never in it: the picture stays what was drawn.
  if (FHighlighted) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
  }
  if (FFocusFrame && hasFocus()) {
    // Black and white dashes, seen on white and on a line of the diagram alike.
    const QRect frame =
        rect().adjusted(FHighlighted ? 4 : 1, FHighlighted ? 4 : 1, FHighlighted ? -5 : -2, FHighlighted ? -5 : -2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(frame);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(frame);
  }
}

void TImageView::SetUnderlay(const QImage& image, const QTransform& imageToFraction) {
  FUnderlay = image;
  FUnderlayToFraction = imageToFraction;
  update();
}

void TImageView::ClearUnderlay() {
  if (FUnderlay.isNull()) return;
  FUnderlay = QImage();
  FUnderlayToFraction = QTransform();
  update();
}

void TImageView::SetHighlighted(bool highlighted) {
  if (highlighted == FHighlighted) return;
  FHighlighted = highlighted;
  update();
}

void TImageView::SetFocusFrame(bool shown) {
  if (shown == FFocusFrame) return;
  FFocusFrame = shown;
  update();
  emit FocusFrameChanged(shown);
}

void TImageView::ShowFocusFrame() {
  if (hasFocus()) SetFocusFrame(true);
}

void TImageView::focusInEvent(QFocusEvent* event) {
  // A window or a popup that took the focus for a while gives it back as it was.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
    SetFocusFrame(true);
  else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
    SetFocusFrame(false);
  QWidget::focusInEvent(event);
}

void TImageView::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) SetFocusFrame(false);
  update();
  QWidget::focusOutEvent(event);
}

void TImageView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = PicturePos(event->position());
  emit MouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = PicturePos(event->position());
  emit MouseMove(event->buttons(), event->modifiers(), pos.x(), pos.y());
}

void TImageView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = PicturePos(event->position());
  emit MouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TImageView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint pos = PicturePos(event->position());
  emit DblClick(pos.x(), pos.y());
  emit MouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TImageView::dragEnterEvent(QDragEnterEvent* event) {
  event->ignore();
  const QPoint pos = PicturePos(event->position());
  emit DragEnter(event, pos.x(), pos.y());
}

void TImageView::dragMoveEvent(QDragMoveEvent* event) {
  event->ignore();
  const QPoint pos = PicturePos(event->position());
  emit DragOver(event, pos.x(), pos.y());
}

void TImageView::dropEvent(QDropEvent* event) {
  event->ignore();
  const QPoint pos = PicturePos(event->position());
  emit DragDrop(event, pos.x(), pos.y());
}

}  // namespace eg
