#pragma once
// A widget that shows its own TPicture and reports the mouse and drag-and-drop in picture
// pixels. A picture set by SetPictureSize has the widget's size; one set by SetShownSize has
// the widget's size in device pixels (twice as many each way on a screen of ratio 2), so it is
// drawn at the screen's resolution and shown 1:1 on its pixels. The view paints only the image
// (no erased background), so redrawing never flickers.

#include <QImage>
#include <QPoint>
#include <QTransform>
#include <QWidget>

#include "canvas/Picture.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace eg {

class TImageView : public QWidget {
  Q_OBJECT

 public:
  explicit TImageView(QWidget* parent = nullptr);
  TImageView(int width, int height, QWidget* parent = nullptr);
  ~TImageView() override;

  // The picture shown; its changes repaint the view (coalesced), a change of its size
  // resizes the view.
  TPicture& Picture() { return FPicture; }
  const TPicture& Picture() const { return FPicture; }
  // New pixels are white; the view takes the size; the picture's drawing scale is 1.
  void SetPictureSize(int width, int height);
  // The view takes size; the picture gets it in device pixels, all white, and the drawing scale
  // factor * device pixel ratio (factor: how much larger than designed the view is shown).
  // True when the picture's size or scale changed, so that its owner draws it anew.
  bool SetShownSize(QSize size, double factor);
  // Picture pixels per widget pixel: the device pixel ratio for a shown size, otherwise 1.
  double PixelRatio() const { return FPixelRatio; }
  // A picture pixel's place in the widget's coordinates.
  QPoint WidgetPos(int x, int y) const;

  // While confined, the view holds the mouse grab, so that the release reaches it even
  // outside, and reports positions clamped to 0..width and 0..height.
  void SetConfined(bool confined);
  bool Confined() const { return FConfined; }

  QSize sizeHint() const override;

  // A frame along the view's edge that marks the picture as chosen; painted over the
  // picture, it moves and resizes nothing.
  void SetHighlighted(bool highlighted);
  bool Highlighted() const { return FHighlighted; }
  // The focus frame shows while the view has the focus from the keyboard (Tab, or a key the
  // owner handled: ShowFocusFrame); a focus given by the program or the mouse shows none.
  bool FocusFrameShown() const { return FFocusFrame; }
  void ShowFocusFrame();

  // An image shown faded under the picture (never in it: the picture keeps its white for the
  // elements' erasing and the markers' XOR). imageToFraction maps the image's pixel indices to
  // fractions of the picture's width and height, so it follows the picture at any size.
  void SetUnderlay(const QImage& image, const QTransform& imageToFraction);
  void ClearUnderlay();
  bool HasUnderlay() const { return !FUnderlay.isNull(); }
  const QTransform& UnderlayToFraction() const { return FUnderlayToFraction; }

 signals:
  // Mouse tracking is on: MouseMove also arrives without a button.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  // A double click arrives as DblClick followed by a MouseDown of its second press.
  void DblClick(int x, int y);
  // The event arrives ignored; a receiver that wants the drop accepts it
  // (acceptProposedAction). Drops must be switched on with setAcceptDrops(true).
  void DragEnter(QDragEnterEvent* event, int x, int y);
  void DragOver(QDragMoveEvent* event, int x, int y);
  void DragDrop(QDropEvent* event, int x, int y);
  // The focus frame appeared or went.
  void FocusFrameChanged(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void PictureChanged();
  void SetFocusFrame(bool shown);
  QPoint PicturePos(const QPointF& widgetPos) const;

  TPicture FPicture;
  QSize FShownSize;
  // Set by SetShownSize: the picture follows the screen's device pixel ratio.
  bool FDevicePixels = false;
  double FPixelRatio = 1.0;
  double FFactor = 1.0;
  bool FConfined = false;
  bool FHighlighted = false;
  bool FFocusFrame = false;
  QImage FUnderlay;
  QTransform FUnderlayToFraction;
};

}  // namespace eg
