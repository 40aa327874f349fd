#include "canvas/widgets/ImageView.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

void TImageView::SetPictureSize(int width, int height) { FPicture.SetSize(width, height); }

void TImageView::PictureChanged() {
  const QSize size(FPicture.Width(), FPicture.Height());
  if (size != FShownSize) {
    FShownSize = size;
    setFixedSize(size);
  }
  update();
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
  int x = static_cast<int>(std::clamp(std::floor(widgetPos.x()), -1e9, 1e9));
  int y = static_cast<int>(std::clamp(std::floor(widgetPos.y()), -1e9, 1e9));
  if (FConfined) {
    x = std::clamp(x, 0, FPicture.Width());
    y = std::clamp(y, 0, FPicture.Height());
  }
  return {x, y};
}

void TImageView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  if (!FPicture.IsEmpty()) p.drawImage(r.topLeft(), FPicture.Image(), r);
  // A picture smaller than the widget (only while a layout has not yet applied the size).
  const QRegion rest = QRegion(r) - QRegion(0, 0, FPicture.Width(), FPicture.Height());
  for (const QRect& part : rest) p.fillRect(part, Qt::white);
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
