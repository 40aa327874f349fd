// Short solid wide strokes are drawn from cached pixel stamps: they must be exactly the
// pixels Qt's own stroker gives, wherever the stroke lies, also across the picture's edges.

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <random>

#include "canvas/Picture.h"

namespace eg {
namespace {

TEST(WideStroke, StampsMatchTheStrokerEverywhere) {
  std::mt19937 rng(2026);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int k = 0; k < 3000; ++k) {
    // Up to the widest stamp (64) and past it.
    const int width = k % 50 == 0 ? uniform(65, 80) : uniform(2, 64);
    const int x0 = uniform(-90, 470), y0 = uniform(-90, 510);
    int dx = uniform(-64, 64), dy = uniform(-64, 64);
    if (k % 3 == 0) dx = uniform(-2, 2);  // the curves' one-pixel samples
    if (dx == 0 && dy == 0) dy = 1;
    const TColor colour = static_cast<TColor>(rng()) & 0xFFFFFF;

    TPicture picture(377, 417);
    picture.Clear(0x123456);
    QImage expected = picture.Image().copy();
    {
      QPainter p(&expected);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(x0, y0, x0 + dx, y0 + dy);
    }
    picture.Pen() = TPen{colour, width, TPenStyle::Solid, TPenMode::Copy};
    picture.MoveTo(x0, y0);
    picture.LineTo(x0 + dx, y0 + dy);
    ASSERT_EQ(picture.Image(), expected) << "width " << width << " from (" << x0 << ", " << y0 << ") by (" << dx << ", "
                                         << dy << ")";
  }
}

// Dashed wide strokes as a marking line draws them: runs of short strokes whose dashes run
// on from one to the next. Strokes inside one dash or one gap are drawn without Qt's dasher;
// every run must give the pixels of Qt's dashed strokes, each with the dash offset the run
// reached, at every phase and across the ends of dashes, also for strokes the stamps do not
// cover.
TEST(WideStroke, DashedRunsMatchTheDasherAtEveryPhase) {
  std::mt19937 rng(1224);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int k = 0; k < 400; ++k) {
    const int width = k % 10 == 0 ? uniform(65, 80) : uniform(2, 64);
    const int steps = uniform(5, 60);
    // Steep like a marking line across a tall picture, flat, or steps of whole pixels along
    // an axis, which meet the dashes' ends exactly.
    const int kind = k % 3;
    const TColor colour = static_cast<TColor>(rng()) & 0xFFFFFF;
    TPicture picture(377, 417);
    picture.Clear(0x123456);
    QImage expected = picture.Image().copy();
    picture.Pen() = TPen{colour, width, TPenStyle::Dash, TPenMode::Copy};
    int x = uniform(-20, 380), y = uniform(-20, 420);
    picture.MoveTo(x, y);
    double length = 0;
    for (int i = 0; i < steps; ++i) {
      int dx = 0, dy = 0;
      if (kind == 0) {
        dx = uniform(0, 1);
        dy = uniform(4, 7);
      } else if (kind == 1) {
        dx = uniform(-70, 70);
        dy = uniform(-3, 3);
      } else {
        dx = uniform(1, 2 * width);
      }
      if (dx == 0 && dy == 0) dx = 1;
      {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(ToQColor(colour), width, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setDashOffset(length / width);
        p.setPen(pen);
        p.drawLine(x, y, x + dx, y + dy);
      }
      length = std::fmod(length + std::hypot(static_cast<double>(dx), static_cast<double>(dy)), 6.0 * width);
      x += dx;
      y += dy;
      picture.LineTo(x, y);
      ASSERT_EQ(picture.Image(), expected)
          << "run " << k << ", width " << width << ", stroke " << i << " by (" << dx << ", " << dy << ")";
    }
  }
}

}  // namespace
}  // namespace eg
