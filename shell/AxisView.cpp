/*
 * Lays out and paints the ticks, labels and names of one axis. SetAxis stores the axis and its
 * geometry, and the rectangle methods compute their results from these and the font on each call.
 * paintEvent draws at those same rectangles, so what they report and what is painted agree. The
 * static room methods repeat the layout's sums for the caller that reserves the space, so a change
 * to one side needs the same change to the other.
 */
#include "shell/AxisView.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace eg {

namespace {

// The widest temperature label the room is made for.
const QString kWidestLabel = QStringLiteral("00000");

// Kind is not compared: layout and painting go by the view's own FKind, fixed at construction.
bool SameAxis(const TAxis& a, const TAxis& b) {
  if (a.Ticks.size() != b.Ticks.size() || a.Title != b.Title || a.LeftName != b.LeftName || a.RightName != b.RightName)
    return false;
  for (std::size_t i = 0; i < a.Ticks.size(); ++i)
    if (a.Ticks[i].Pixel != b.Ticks[i].Pixel || a.Ticks[i].Label != b.Ticks[i].Label) return false;
  return true;
}

}  // namespace

int TAxisView::LeftRoom(const QFontMetrics& metrics) {
  // From left to right: title column, gap, label, gap, tick. With a font height of 16 and a label
  // width of 35 this is 16 + 2 + 35 + 2 + 4 = 59.
  return metrics.height() + LabelGap + metrics.horizontalAdvance(kWidestLabel) + LabelGap + TickLength;
}

int TAxisView::TopRoom(const QFontMetrics& metrics) { return metrics.height() / 2 + 1; }

int TAxisView::BottomRoom(const QFontMetrics& metrics) {
  const int h = metrics.height();
  // The first term is the same as LabelTop(). With a font height of 16 it is max(5, 9) = 9, and
  // two text lines and one spare pixel make 42.
  return std::max(TickLength + 1, h - h / 2 + 1) + 2 * h + 1;
}

TAxisView::TAxisView(TAxisKind kind, QWidget* parent) : QWidget(parent), FKind(kind) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  FAxis.Kind = kind;
}

void TAxisView::SetAxis(const TAxis& axis, int origin, int length, int pictureLength) {
  if (origin == FOrigin && length == FLength && pictureLength == FPictureLength && SameAxis(axis, FAxis)) return;
  FAxis = axis;
  FOrigin = origin;
  FLength = length;
  FPictureLength = pictureLength;
  update();
}

// A picture pixel in view pixels: by the ratio of the two lengths, never by assuming they agree.
int TAxisView::TickPos(const TAxisTick& tick) const {
  // The length is 0 until SetAxis is called; this avoids the division and puts the tick at the
  // origin.
  if (FPictureLength <= 0) return FOrigin;
  // With origin 10, length 400 and picture length 800, pixel 300 lands at 10 + 150 = 160.
  return FOrigin + static_cast<int>(std::lround(static_cast<double>(tick.Pixel) * FLength / FPictureLength));
}

int TAxisView::LabelTop() const {
  const int h = fontMetrics().height();
  // A temperature label centred on the picture's bottom edge reaches h - h / 2 below it. At height
  // 16 that is 8, so the concentration labels start at 9.
  return std::max(TickLength + 1, h - h / 2 + 1);
}

std::vector<QRect> TAxisView::LabelRects() const {
  const QFontMetrics m = fontMetrics();
  const int h = m.height();
  std::vector<QRect> rects;
  for (const TAxisTick& t : FAxis.Ticks) {
    const int at = TickPos(t);
    const int w = m.horizontalAdvance(t.Label);
    if (FKind == akTemperature) {
      // Right-aligned before the tick, centred on it (as the tick choice measured them).
      rects.emplace_back(width() - TickLength - LabelGap - w, at - h / 2, w, h);
    } else {
      rects.emplace_back(at - w / 2, LabelTop(), w, h);
    }
  }
  return rects;
}

QRect TAxisView::TitleRect() const {
  const QFontMetrics m = fontMetrics();
  const int w = m.horizontalAdvance(FAxis.Title);
  const int h = m.height();
  if (FKind == akTemperature) {
    // Turned upward, in the column at the left, at the middle of the picture.
    return {0, FOrigin + FLength / 2 - w / 2, h, w};
  }
  // Between the names, and only where it keeps clear of both.
  const QRect title(FOrigin + FLength / 2 - w / 2, LabelTop() + h, w, h);
  const QRect left = LeftNameRect(), right = RightNameRect();
  const int gap = h / 2;
  // QRect::right() is the last pixel inside, hence the + 1. With height 16 the gap is 8: after a
  // left name ending at pixel 29 the title must start at 38 or later.
  if ((!left.isNull() && title.left() < left.right() + 1 + gap) ||
      (!right.isNull() && title.right() + 1 + gap > right.left()))
    return {};
  return title;
}

QRect TAxisView::LeftNameRect() const {
  if (FKind != akConcentration || FAxis.LeftName.isEmpty()) return {};
  const QFontMetrics m = fontMetrics();
  return {FOrigin, LabelTop() + m.height(), m.horizontalAdvance(FAxis.LeftName), m.height()};
}

QRect TAxisView::RightNameRect() const {
  if (FKind != akConcentration || FAxis.RightName.isEmpty()) return {};
  const QFontMetrics m = fontMetrics();
  const int w = m.horizontalAdvance(FAxis.RightName);
  return {FOrigin + FLength - w, LabelTop() + m.height(), w, m.height()};
}

void TAxisView::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const std::vector<QRect> labels = LabelRects();
  for (std::size_t i = 0; i < FAxis.Ticks.size(); ++i) {
    const int at = TickPos(FAxis.Ticks[i]);
    if (FKind == akTemperature) {
      p.drawLine(width() - TickLength, at, width() - 1, at);
    } else {
      p.drawLine(at, 0, at, TickLength - 1);
    }
    // LabelRects() gives one rectangle per tick in the same order, so one index serves both.
    p.drawText(labels[i], Qt::AlignCenter | Qt::TextDontClip, FAxis.Ticks[i].Label);
  }
  const QRect title = TitleRect();
  if (FKind == akTemperature) {
    p.save();
    // The origin moves to the lower left corner, from where a turn by -90 degrees makes the text
    // run upward. The rectangle below therefore has its sides swapped back.
    p.translate(title.left(), title.bottom() + 1);
    p.rotate(-90);
    p.drawText(QRect(0, 0, title.height(), title.width()), Qt::AlignCenter | Qt::TextDontClip, FAxis.Title);
    p.restore();
    return;
  }
  p.drawText(LeftNameRect(), Qt::AlignCenter | Qt::TextDontClip, FAxis.LeftName);
  p.drawText(RightNameRect(), Qt::AlignCenter | Qt::TextDontClip, FAxis.RightName);
  // Unlike an absent name, a title without room still has its text, which TextDontClip would paint
  // even into an empty rectangle.
  if (!title.isNull()) p.drawText(title, Qt::AlignCenter | Qt::TextDontClip, FAxis.Title);
}

}  // namespace eg
