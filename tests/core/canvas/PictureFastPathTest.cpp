// The picture's quick paths for large pictures against the plain operations they replace:
// a resize that copies rows instead of painting the old image over a white one, fills of
// whole areas in one run, and large pixel buffers that are reused once freed.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "canvas/Picture.h"

namespace eg {
namespace {

// A picture of distinct pixels, so that a misplaced row or column shows.
TPicture Patterned(int w, int h, unsigned seed) {
  TPicture p(w, h);
  QImage img(w, h, QImage::Format_RGB32);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | (rng() & 0xFFFFFFu);
  }
  p.SetImage(img);
  return p;
}

// The resize as it was: a white image with the old one painted over it.
QImage PlainResized(const QImage& old, int w, int h) {
  QImage next(std::max(0, w), std::max(0, h), QImage::Format_RGB32);
  next.fill(Qt::white);
  if (!old.isNull() && w > 0 && h > 0) {
    QPainter p(&next);
    p.drawImage(0, 0, old);
  }
  return next;
}

// Picture sizes on both sides of the size from which buffers are pooled (16 MiB).
const std::vector<QSize> kSizes = {{0, 0},     {1, 1},       {5, 0},       {0, 5},       {7, 3},    {377, 417},
                                   {378, 416}, {2100, 2100}, {2104, 2098}, {2048, 2048}, {3000, 1}, {1, 3000}};

TEST(PictureFastPath, ResizeKeepsTheOldPixelsAndWhitensTheRest) {
  unsigned seed = 1;
  for (const QSize from : kSizes)
    for (const QSize to : kSizes) {
      TPicture p = Patterned(from.width(), from.height(), seed++);
      const QImage expected = PlainResized(p.Image(), to.width(), to.height());
      p.SetSize(to.width(), to.height());
      ASSERT_EQ(p.Image(), expected) << from.width() << "x" << from.height() << " to " << to.width() << "x"
                                     << to.height();
    }
}

// A reused buffer still holds the pixels of the picture that had it: every new pixel must be
// written, whether the picture is made anew or resized into it.
TEST(PictureFastPath, ReusedBuffersStartWhite) {
  for (int round = 0; round < 3; ++round) {
    {
      TPicture dirty = Patterned(2100, 2100, 7 + round);
      TPicture dirty2 = Patterned(2104, 2098, 9 + round);
    }
    TPicture fresh(2100, 2100);
    QImage white(2100, 2100, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_EQ(fresh.Image(), white);
    TPicture small(10, 10);
    small.SetPixel(3, 3, clRed);
    small.SetSize(2104, 2098);
    QImage expected(2104, 2098, QImage::Format_RGB32);
    expected.fill(Qt::white);
    expected.setPixel(3, 3, ToQRgb(clRed));
    ASSERT_EQ(small.Image(), expected);
  }
}

// Copies of a large picture share or copy its pooled buffer; each keeps its pixels whatever
// happens to the others.
TEST(PictureFastPath, CopiesOfALargePictureStayApart) {
  auto original = std::make_unique<TPicture>(Patterned(2100, 2100, 3));
  const QImage pixels = original->Image().copy();
  TPicture shared(*original);
  TPicture assigned(2100, 2100);
  assigned = *original;
  original->SetPixel(0, 0, clRed);
  original.reset();
  TPicture other(2100, 2100);  // may take the freed buffer
  other.SetPixel(5, 5, clBlue);
  EXPECT_EQ(shared.Image(), pixels);
  EXPECT_EQ(assigned.Image(), pixels);
  shared.SetPixel(1, 1, clGreen);
  EXPECT_EQ(assigned.Image(), pixels);
  EXPECT_EQ(shared.Pixel(1, 1), clGreen);
}

// A large picture assigned the same kept picture again copies only what was drawn on it
// since: whatever was drawn, and however much, it must come back whole; a changed source is
// taken whole.
TEST(PictureFastPath, RetakingAKeptPictureUndoesEveryDrawing) {
  const TPicture kept = Patterned(3000, 3000, 11);  // above the size copied in place
  TPicture shown(3000, 3000);
  shown = kept;
  auto drawings = std::vector<std::function<void(TPicture&)>>{
      [](TPicture& p) {
        p.Pen() = TPen{clWhite, 1, TPenStyle::Solid, TPenMode::Xor};
        p.MoveTo(0, 1500);
        p.LineTo(3000, 1500);
        p.MoveTo(1500, 0);
        p.LineTo(1500, 3000);
      },
      [](TPicture& p) {
        p.Pen() = TPen{clRed, 5, TPenStyle::Dash, TPenMode::Copy};
        p.MoveTo(-100, 2999);
        p.LineTo(2999, -100);
        p.LineTo(2000000000, 5);
      },
      [](TPicture& p) {
        p.Font().Size = 30;
        p.TextOut(2950, 2970, QStringLiteral("Жидкость"));
        p.Brush() = TBrush{clBlue, TBrushStyle::Solid};
        p.FillRect({-5, -5, 7, 9});
        p.Rectangle(100, 100, 40, 50);
        p.Ellipse(2990, 10, 3010, 30);
        p.SetPixel(2999, 2999, clGreen);
        p.CopyRect({10, 2990, 60, 3010}, p, {0, 0, 50, 20});
      },
      [](TPicture& p) {
        // More strokes than areas are listed: the whole picture comes back.
        p.Pen() = TPen{clBlack, 1, TPenStyle::Solid, TPenMode::Copy};
        for (int i = 0; i < 200; ++i) {
          p.MoveTo(i * 15, 0);
          p.LineTo(i * 15, 3000);
        }
      },
  };
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    drawings[i](shown);
    ASSERT_NE(shown.Image(), kept.Image()) << i;
    shown = kept;
    ASSERT_EQ(shown.Image(), kept.Image()) << i;
  }
  TPicture changed = kept;
  shown = changed;
  changed.SetPixel(7, 7, clRed);
  shown.SetPixel(1, 1, clBlue);
  shown = changed;
  EXPECT_EQ(shown.Image(), changed.Image());
}

// A large picture that lets go of its buffer paints white again only the places it drew on,
// and the next picture takes the buffer as white. Whatever was drawn, by whichever operation,
// the next picture must start white and draw exactly as on a buffer filled white anew. Each
// drawing stays in a small part of the picture, so that a place left unmarked shows.
TEST(PictureFastPath, BuffersGivenBackWhiteComeBackWhite) {
  using TDraw = std::function<void(TPicture&)>;
  const std::vector<std::pair<const char*, TDraw>> drawings = {
      {"a thin dashed line",
       [](TPicture& p) {
         p.Pen() = TPen{clRed, 1, TPenStyle::Dash, TPenMode::Copy};
         p.MoveTo(-50, 7);
         p.LineTo(2150, 7);
       }},
      {"a curve of short wide strokes",
       [](TPicture& p) {
         p.Pen() = TPen{clBlue, 3, TPenStyle::Solid, TPenMode::Copy};
         p.MoveTo(0, 1000);
         for (int x = 2; x < 2100; x += 2) p.LineTo(x, 1000 + (x % 37));
       }},
      {"a wide dashed line",
       [](TPicture& p) {
         p.Pen() = TPen{clGreen, 7, TPenStyle::Dash, TPenMode::Copy};
         p.MoveTo(2095, -20);
         p.LineTo(2095, 2099);
       }},
      {"a wide XOR dot and stroke",
       [](TPicture& p) {
         p.Pen() = TPen{clWhite, 5, TPenStyle::Solid, TPenMode::Xor};
         p.MoveTo(300, 20);
         p.LineTo(300, 20);
         p.LineTo(2000, 40);
       }},
      {"a rectangle",
       [](TPicture& p) {
         p.Pen() = TPen{clBlack, 2, TPenStyle::Solid, TPenMode::Copy};
         p.Brush() = TBrush{clYellow, TBrushStyle::Solid};
         p.Rectangle(15, 1500, 47, 1533);
       }},
      {"an ellipse over the corner",
       [](TPicture& p) {
         p.Brush() = TBrush{clYellow, TBrushStyle::Solid};
         p.Ellipse(2080, 2080, 2120, 2120);
       }},
      {"a fill",
       [](TPicture& p) {
         p.FillRect({1000, 17, 1003, 2099});
       }},
      {"a fill of the whole",
       [](TPicture& p) {
         p.Brush() = TBrush{TColor{0x123456}, TBrushStyle::Solid};
         p.FillRect({0, 0, 2100, 2100});
       }},
      {"text",
       [](TPicture& p) {
         p.Font().Size = 30;
         p.Brush() = TBrush{clYellow, TBrushStyle::Solid};
         p.TextOut(2070, 1500, QStringLiteral("Жидкость"));
       }},
      {"a copy",
       [](TPicture& p) {
         p.SetPixel(20, 20, clRed);
         p.CopyRect({500, 600, 531, 617}, p, {15, 15, 46, 32});
       }},
      {"pixels at the corners",
       [](TPicture& p) {
         p.SetPixel(2099, 0, clRed);
         p.SetPixel(0, 2099, clRed);
         p.SetPixel(2099, 2099, clRed);
       }},
  };
  QImage white(2100, 2100, QImage::Format_RGB32);
  white.fill(Qt::white);
  auto expectWhiteAndDrawnAlike = [&](const char* what, const char* how, const TDraw& draw) {
    TPicture next(2100, 2100);
    ASSERT_EQ(next.Image(), white) << what << ", " << how;
    TPicture resized(10, 10);
    resized.SetBlankSize(2100, 2100);
    ASSERT_EQ(resized.Image(), white) << what << ", " << how << ", resized";
    TPicture plain;
    plain.SetImage(white);  // the allocator's memory, filled here
    draw(next);
    draw(plain);
    ASSERT_EQ(next.Image(), plain.Image()) << what << ", " << how;
  };
  for (const auto& [what, draw] : drawings) {
    {
      TPicture p(2100, 2100);
      draw(p);
      p.SetBlankSize(2104, 2098);  // the only holder: gives its buffer back
    }
    expectWhiteAndDrawnAlike(what, "alone", draw);
    for (const bool drawnOnAfter : {false, true}) {
      // A kept copy shares the buffer and lets go of it last: the picture resized while the
      // copy still shows the pixels must leave them, drawn on since or not.
      auto p = std::make_unique<TPicture>(2100, 2100);
      draw(*p);
      TPicture kept = *p;
      const QImage drawn = kept.Image().copy();
      if (drawnOnAfter) p->SetPixel(1, 1, clBlue);
      p->SetBlankSize(2104, 2098);
      p.reset();
      ASSERT_EQ(kept.Image(), drawn) << what;
      kept = TPicture(5, 5);
      expectWhiteAndDrawnAlike(what, drawnOnAfter ? "kept, drawn on after" : "kept", draw);
    }
  }
}

struct TArea {
  int l, t, r, b;
};

// Every pixel inside the clipped area in one colour, the rest untouched.
QImage PlainFilled(QImage img, TArea a, QRgb c) {
  const int l = std::max(std::min(a.l, a.r), 0), r = std::min(std::max(a.l, a.r), img.width());
  const int t = std::max(std::min(a.t, a.b), 0), b = std::min(std::max(a.t, a.b), img.height());
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) img.setPixel(x, y, c);
  return img;
}

TEST(PictureFastPath, AreaFillsMatchPixelByPixel) {
  const std::vector<TArea> areas = {
      {0, 0, 41, 23},
      {-5, -5, 100, 100},
      {3, 2, 40, 20},
      {40, 20, 3, 2},
      {0, 5, 41, 6},
      {10, 0, 11, 23},
      {-2147483647, -2147483647, 2147483647, 2147483647},
      {41, 23, 50, 50},
      {5, 5, 5, 9},
      {-10, -10, 0, 30},
  };
  for (const TColor colour : {clWhite, clBlack, TColor{0x123456}, TColor{0x7F7F7F}})
    for (const TArea& a : areas)
      for (const int width : {1, 3}) {
        // Pen and brush alike: the outline and the interior are one area.
        TPicture p = Patterned(41, 23, 5);
        const QImage expected = PlainFilled(p.Image(), a, ToQRgb(colour));
        p.Pen() = TPen{colour, width, TPenStyle::Solid, TPenMode::Copy};
        p.Brush() = TBrush{colour, TBrushStyle::Solid};
        p.Rectangle(a.l, a.t, a.r, a.b);
        ASSERT_EQ(p.Image(), expected) << "rectangle " << a.l << "," << a.t << "," << a.r << "," << a.b;
        if (a.l <= a.r && a.t <= a.b) {
          TPicture f = Patterned(41, 23, 5);
          f.Brush() = TBrush{colour, TBrushStyle::Solid};
          f.FillRect({a.l, a.t, a.r, a.b});
          ASSERT_EQ(f.Image(), expected) << "fill " << a.l << "," << a.t << "," << a.r << "," << a.b;
        }
      }
}

}  // namespace
}  // namespace eg

namespace eg {
namespace {

// A picture believed all white skips white fills: every way of putting other pixels into it
// must end that belief, or the erase that follows would leave them.
TEST(PictureWhiteFill, AnEraseAfterEveryKindOfChangeLeavesOnlyWhite) {
  const std::pair<const char*, std::function<void(TPicture&)>> changes[] = {
      {"line", [](TPicture& p) { p.MoveTo(1, 1), p.LineTo(30, 20); }},
      {"pixel", [](TPicture& p) { p.SetPixel(5, 5, clRed); }},
      {"text", [](TPicture& p) { p.TextOut(2, 2, QStringLiteral("A+B")); }},
      {"cleared black", [](TPicture& p) { p.Clear(clBlack); }},
      {"image set", [](TPicture& p) { p.SetImage(QImage(40, 30, QImage::Format_RGB32)); }},
      {"copied from a drawn one",
       [](TPicture& p) {
         TPicture other(40, 30);
         other.SetPixel(3, 3, clBlue);
         p = other;
       }},
      {"kept through a resize",
       [](TPicture& p) {
         p.SetPixel(3, 3, clBlue);
         p.SetSize(50, 40);
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    for (const bool rectangle : {false, true}) {
      TPicture p(40, 30);
      p.SetBlankSize(45, 35);
      change(p);
      p.Pen() = TPen{clWhite, 1, TPenStyle::Solid, TPenMode::Copy};
      p.Brush() = TBrush{clWhite, TBrushStyle::Solid};
      if (rectangle)
        p.Rectangle(0, 0, p.Width(), p.Height());
      else
        p.FillRect({0, 0, p.Width(), p.Height()});
      QImage white(p.Image().size(), QImage::Format_RGB32);
      white.fill(Qt::white);
      EXPECT_TRUE(p.Image() == white) << (rectangle ? "rectangle" : "fill");
    }
  }
}

}  // namespace
}  // namespace eg
