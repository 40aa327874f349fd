// Short solid wide strokes are drawn from cached pixel stamps: they must be exactly the
// pixels Qt's own stroker gives, wherever the stroke lies, also across the picture's edges.

#include <gtest/gtest.h>

#include <QPainter>
#include <random>

#include "canvas/Picture.h"

namespace eg {
namespace {

TEST(WideStroke, StampsMatchTheStrokerEverywhere) {
  std::mt19937 rng(2026);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int k = 0; k < 3000; ++k) {
    const int width = uniform(2, 16);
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

}  // namespace
}  // namespace eg
