#pragma once
// A raster picture with a GDI-like canvas: the drawing surface of the diagram, the cooling
// curves, the markers and the hints. Width-1 lines are rasterised here pixel by pixel so that
// XOR drawing is exact (drawing twice restores every pixel) and a line stops before its end
// point, as the markers and drag previews rely on.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace eg {

// 0x00BBGGRR
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
// What Pixel() answers outside the picture.
constexpr TColor clInvalidPixel = 0xFFFFFFFF;

inline QRgb ToQRgb(TColor c) {
  return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}
inline TColor FromQRgb(QRgb c) {
  return static_cast<TColor>(qRed(c)) | (static_cast<TColor>(qGreen(c)) << 8) | (static_cast<TColor>(qBlue(c)) << 16);
}
inline QColor ToQColor(TColor c) { return QColor(ToQRgb(c)); }
inline TColor FromQColor(const QColor& c) { return FromQRgb(c.rgb()); }

enum class TPenStyle { Solid, Dash };
enum class TPenMode { Copy, Xor };
enum class TBrushStyle { Solid, Clear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;
  TPenMode Mode = TPenMode::Copy;
  bool operator==(const TPen&) const = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::Solid;
  bool operator==(const TBrush&) const = default;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A canvas font. Height is the platform's font height: negative for a font given in points
// (-(Size * 96 / 72), rounded), which is how the canvas font is always set here.
struct TFont {
  QString Name = QStringLiteral("Ms Sans Serif");
  int Size = 8;  // points
  TColor Color = clBlack;
  unsigned Style = 0;  // TFontStyle bits
  int Charset = 204;   // RUSSIAN_CHARSET; kept for completeness, Qt picks glyphs itself
  int Height() const;
  void SetHeight(int height);  // negative: character height in pixels
  QFont ToQFont() const;
  bool operator==(const TFont&) const = default;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

// What the canvas carries from one drawing call to the next besides the pixels.
struct TCanvasState {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  QPoint PenPos;
  int DashPhase = 0;
  double WideDashLength = 0;
  // Pen, brush and font equal; with position, also the pen position and the dash phases.
  bool Matches(const TCanvasState& other, bool withPenPosition) const {
    return Pen == other.Pen && Brush == other.Brush && Font == other.Font &&
           (!withPenPosition ||
            (PenPos == other.PenPos && DashPhase == other.DashPhase && WideDashLength == other.WideDashLength));
  }
};

// Told of each drawing call with what it draws, so that the same drawing can be repeated on a
// vector device (an SVG or PDF file, a printer); the pixels are drawn as always. Widths and
// coordinates are this picture's pixels, the drawing scale already applied.
class TPictureRecorder {
 public:
  virtual ~TPictureRecorder() = default;
  virtual void Line(const TPen& pen, int width, QPoint from, QPoint to) = 0;
  // Rectangle: the outline (width pixels inside r) with the pen, the interior with the brush.
  virtual void Rectangle(const TPen& pen, int width, const TBrush& brush, const QRect& r) = 0;
  // Ellipse: r is the box Qt draws it in.
  virtual void Ellipse(const TPen& pen, int width, const TBrush& brush, const QRect& r) = 0;
  virtual void Fill(TColor color, const QRect& r) = 0;
  // Text with its upper-left corner at topLeft, on the brush unless it is clear.
  virtual void Text(const QFont& font, TColor color, const TBrush& brush, QPoint topLeft, const QString& text,
                    const QRect& clip) = 0;
};

class TPicture {
 public:
  TPicture() = default;
  TPicture(int width, int height);  // white
  // A copy takes pixels and canvas state but not the change hook: the hook belongs to the
  // view that shows this picture. Assigning into a shown picture tells its view.
  TPicture(const TPicture& other);
  TPicture& operator=(const TPicture& other);
  TPicture(TPicture&& other) noexcept;
  TPicture& operator=(TPicture&& other) noexcept;
  ~TPicture() = default;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool IsEmpty() const { return image_.isNull(); }
  // Keeps the pixels that still fit; new pixels are white.
  void SetSize(int width, int height);
  // The same without keeping any: every pixel white (for a picture drawn anew at its new size,
  // where copying the old pixels would only cost).
  void SetBlankSize(int width, int height);

  // The drawing scale: pen widths, font heights and the sizes of the marks drawn on the picture
  // grow by it, so that a picture shown larger than designed, or on a high-density screen, looks
  // as at its designed size, only finer. At 1 (the designed size on an ordinary screen) every
  // pixel is drawn as it always was. Coordinates are never scaled: they are this picture's pixels.
  double Scale() const { return scale_; }
  // A value that is not finite and positive sets 1.
  void SetScale(double scale);
  // A length given in designed pixels at this scale, rounded; a non-zero length stays non-zero.
  int Scaled(int length) const;
  // The canvas font as Qt draws it here: at the scale's height, smoothed when scaled.
  QFont ScaledFont() const;

  const QImage& Image() const { return image_; }
  // Replaces the pixels (converted to RGB32); the canvas state stays.
  void SetImage(const QImage& image);

  TPen& Pen() { return pen_; }
  const TPen& Pen() const { return pen_; }
  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

  // Current pen position for MoveTo/LineTo.
  QPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y);
  // From the pen position up to, not including, (x, y); the pen position becomes (x, y).
  // A wide pen (width above 1) paints its round ends, so a line of zero length leaves a round
  // dot of the pen's width; its dashes run on from one LineTo to the next until a MoveTo.
  void LineTo(int x, int y);

  // Outline with the pen, interior with the brush; right and bottom are exclusive.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // Ellipse inscribed in the box (right and bottom exclusive), pen outline and brush interior.
  void Ellipse(int x1, int y1, int x2, int y2);
  // The rectangle in the brush colour, no outline (nothing when the brush is clear).
  void FillRect(const TRect& r);

  // Text at (x, y) as its upper-left corner in the font's colour, on the brush colour unless
  // the brush is clear.
  void TextOut(int x, int y, const QString& text);
  // The same, touching no pixel outside clip (a hint that saved only that area).
  void TextOut(int x, int y, const QString& text, const TRect& clip);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  // Copies the source rectangle of src into dst of this picture (same size, clipped).
  void CopyRect(const TRect& dst, const TPicture& src, const TRect& srcRect);

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

  TCanvasState CanvasState() const { return {pen_, brush_, font_, penPos_, dashPhase_, wideDashLength_}; }
  // For a caller that keeps a drawing: whether the drawing since StartPenTrace set the pen
  // position (MoveTo) before any line read it, so that neither its pixels nor the position
  // it leaves depend on the position it started from.
  void StartPenTrace() {
    penMoved_ = false;
    penReadFirst_ = false;
  }
  bool PenSetBeforeRead() const { return penMoved_ && !penReadFirst_; }

  // Told after every change of the pixels, so that a view can repaint.
  void SetOnChanged(std::function<void()> f) { onChanged_ = std::move(f); }
  // Plain colour fill of the whole picture (white by default); pen and brush stay.
  void Clear(TColor c = clWhite);
  // Not owned; null for none. Like the change hook it stays with this picture: copies and
  // assignments neither take nor replace it.
  void SetRecorder(TPictureRecorder* recorder) { recorder_ = recorder; }

 private:
  void Changed() {
    if (onChanged_) onChanged_();
  }
  // The areas drawn on since the pixels were last taken from a picture (sourceKey_), so that
  // taking that picture's pixels again copies only those (the kept diagram at each press).
  void Touch(long long left, long long top, long long right, long long bottom);  // inclusive
  void TouchAll() {
    whiteOnly_ = false;
    touchedAll_ = true;
    touched_.clear();
  }
  void TookPixelsOf(const QImage& source) {
    whiteOnly_ = false;
    sourceKey_ = source.cacheKey();
    touchedAll_ = source.isNull();
    touched_.clear();
  }
  // The pixels for writing, taken once per stroke: QImage's non-const access checks for
  // sharing on every call, which cost more than the plotting itself.
  struct TRaster {
    QRgb* bits = nullptr;
    qsizetype stride = 0;  // in pixels
    int width = 0, height = 0;
    void Plot(int x, int y, QRgb c, TPenMode mode) const {
      if (x < 0 || y < 0 || x >= width || y >= height) return;
      QRgb& p = bits[y * stride + x];
      p = mode == TPenMode::Xor ? (p ^ (c & 0x00FFFFFFu)) | 0xFF000000u : c;
    }
  };
  TRaster Raster();
  void Resize(int width, int height, bool keep);
  void ThinLine(int x0, int y0, int x1, int y1);
  void WideLine(int x0, int y0, int x1, int y1, int width);
  void WideDot(int x, int y, int width);
  void DrawText(int x, int y, const QString& text, const QRect& clip);

  QImage image_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  QPoint penPos_{0, 0};
  int dashPhase_ = 0;
  // Length drawn since the last MoveTo, so that the dashes of a wide pen run on across a curve
  // drawn as many short lines.
  double wideDashLength_ = 0;
  double scale_ = 1.0;
  std::function<void()> onChanged_;
  TPictureRecorder* recorder_ = nullptr;
  bool penMoved_ = false;
  bool penReadFirst_ = false;
  qint64 sourceKey_ = 0;
  bool touchedAll_ = true;
  std::vector<QRect> touched_;
  // Every pixel is white for certain (made or resized blank, cleared white, nothing drawn
  // since): painting white on it can be left out. Every drawing clears it through Touch.
  bool whiteOnly_ = false;
  // Of a large picture, the tiles of kTile x kTile pixels drawn on since it was last all
  // white, so that before its buffer goes back to the pool, painting just those makes it white
  // again for the next picture (a resize at 4K fills 57 MiB otherwise).
  static constexpr int kTile = 16;
  void StartTiles();                                         // all white now
  void MarkTiles(int left, int top, int right, int bottom);  // inclusive, inside the picture
  // Called just before image_ takes other pixels.
  void ReleaseImage();
  std::vector<std::uint8_t> tiles_;
  int tileColumns_ = 0;
  bool tilesKnown_ = false;
};

// Rounding of a double to the nearest integer with halves to even; false when the value is
// not finite or does not fit in 32 bits.
bool RoundToInt(double v, int& out);

}  // namespace eg
