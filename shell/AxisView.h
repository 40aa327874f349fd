#pragma once
// One axis of a grown diagram picture, drawn beside it by the page: the temperature ticks on
// its left, the concentration ticks and the substance names below it. It never draws into the
// picture itself, whose pixels the analysis reads, and takes no mouse event (the pointer
// belongs to the page under it).

#include <QRect>
#include <QWidget>
#include <vector>

#include "session/Axes.h"

class QFontMetrics;

namespace eg {

class TAxisView : public QWidget {
  Q_OBJECT

 public:
  // The length of a tick mark and the room between it and its label.
  static constexpr int TickLength = 4;
  static constexpr int LabelGap = 2;

  // The room the axes take beside a picture in a font: left of it (the rotated title "T, °C"
  // and labels of five digits), above it (half a label over the top tick) and below it (a
  // line of labels clear of the lowest temperature label, then a line of names).
  static int LeftRoom(const QFontMetrics& metrics);
  static int TopRoom(const QFontMetrics& metrics);
  static int BottomRoom(const QFontMetrics& metrics);

  explicit TAxisView(TAxisKind kind, QWidget* parent = nullptr);

  // The axis with its ticks in picture pixels; origin is where the picture's pixel 0 lies in
  // this view along the axis, length the picture's extent in view pixels and pictureLength
  // in its own pixels (more than length on a high-density screen). Repaints only on a change.
  void SetAxis(const TAxis& axis, int origin, int length, int pictureLength);
  const TAxis& Axis() const { return FAxis; }

  // Where a tick stands in this view along the axis.
  int TickPos(const TAxisTick& tick) const;
  // The rectangles of the tick labels (in the ticks' order), the title and the substance
  // names, as painted; an empty one is not painted (a title the names leave no room for).
  std::vector<QRect> LabelRects() const;
  QRect TitleRect() const;
  QRect LeftNameRect() const;
  QRect RightNameRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The top of the concentration labels.
  int LabelTop() const;

  TAxisKind FKind;
  TAxis FAxis;
  int FOrigin = 0;
  int FLength = 0;
  int FPictureLength = 0;
};

}  // namespace eg
