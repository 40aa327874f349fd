/*
 * Draws temporary marks straight into a TPicture and takes them away again without redrawing it. A
 * TSight erases itself by repeating the same XOR strokes, so a move paints at the old place,
 * changes the state and paints at the new one. A TCanvasHint copies the pixels below its text into
 * FBackground before writing and copies them back later. THintSight nests the two, with the marker
 * on top. Both ways rely on the picture staying unchanged between painting a mark and removing it.
 */
#include "canvas/Sights.h"

#include <QFontMetrics>
#include <algorithm>
#include <climits>

namespace eg {

namespace {

// Pixel arithmetic on anchors and offsets that may come from damaged data: saturate
// instead of overflowing.
int Sat(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

void Line(TPicture& c, int x0, int y0, int x1, int y1) {
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

}  // namespace

// ---- TSight ----

void TSight::Paint() {
  // Show stores even a null picture and marks itself visible; painting is then simply skipped.
  if (!FImage || FImage->IsEmpty()) return;
  TPicture& c = *FImage;
  FSavedPen = c.Pen();
  c.Pen() = TPen{clWhite, 1, TPenStyle::Solid, TPenMode::Xor};
  const int w = c.Width(), h = c.Height();
  const int x = FX, y = FY;
  switch (FStyle) {
    case sgCrossHairBrackets: {
      Line(c, 0, y, w, y);
      Line(c, x, 0, x, h);
      // Each bracket's two strokes share their corner pixel, which XOR leaves unchanged.
      const long long o = c.Scaled(5), i = c.Scaled(2);
      // If Scaled gives o = 5 and i = 2, a centre of (100, 80) puts this bracket's strokes from
      // (95, 75) towards (98, 75) and towards (95, 78). The other three mirror it.
      Line(c, Sat(x - o), Sat(y - o), Sat(x - i), Sat(y - o));
      Line(c, Sat(x - o), Sat(y - o), Sat(x - o), Sat(y - i));
      Line(c, Sat(x - o), Sat(y + o), Sat(x - i), Sat(y + o));
      Line(c, Sat(x - o), Sat(y + o), Sat(x - o), Sat(y + i));
      Line(c, Sat(x + o), Sat(y - o), Sat(x + i), Sat(y - o));
      Line(c, Sat(x + o), Sat(y - o), Sat(x + o), Sat(y - i));
      Line(c, Sat(x + o), Sat(y + o), Sat(x + i), Sat(y + o));
      Line(c, Sat(x + o), Sat(y + o), Sat(x + o), Sat(y + i));
      break;
    }
    case sgHorizontal:
      Line(c, 0, y, w, y);
      break;
    case sgVertical:
      Line(c, x, 0, x, h);
      break;
    case sgCrossHair:
      Line(c, 0, y, w, y);
      Line(c, x, 0, x, h);
      break;
    default:
      break;
  }
  c.Pen() = FSavedPen;
}

void TSight::Show(TPicture* image, int x, int y, TSightStyle style) {
  FVisible = true;
  FImage = image;
  FX = x;
  FY = y;
  FStyle = style;
  Paint();
}

void TSight::Move(int x, int y) {
  if (!FVisible) return;
  // Erases the marker, so it must run while FX and FY still hold the old position.
  Paint();
  FX = x;
  FY = y;
  Paint();
}

void TSight::Hide() {
  if (!FVisible) return;
  // Paint does not look at FVisible; the test above is what keeps a second Hide from drawing the
  // marker back.
  Paint();
  FVisible = false;
}

TColor TSight::PixelUnder() const {
  if (!FVisible || !FImage) return 0;
  return FImage->Pixel(FX, FY);
}

// ---- TCanvasHint ----

void TCanvasHint::SetImage(TPicture* image) {
  if (image) FImage = image;
}

void TCanvasHint::Paint() {
  if (!FImage || FImage->IsEmpty()) return;
  TPicture& c = *FImage;
  FSavedFont = c.Font();
  // Set before the measuring below, because TextWidth and TextHeight go by the canvas's current
  // font.
  c.Font() = FFont;
  FSavedBrush = c.Brush();
  if (FTransparent) {
    c.Brush().Style = TBrushStyle::Clear;
  } else {
    c.Brush().Style = TBrushStyle::Solid;
    c.Brush().Color = FBackColor;
  }
  // Comes after the font is copied, so that FTextColor wins over the colour FFont carries.
  c.Font().Color = FTextColor;

  FRect.Right = Sat(static_cast<long long>(FRect.Left) + c.TextWidth(FText));
  FRect.Bottom = Sat(static_cast<long long>(FRect.Top) + c.TextHeight(FText));
  if (FKeepInside) {
    // Too far right or down: the text goes to the other side of its anchor.
    if (FRect.Right > c.Width()) {
      // Text width plus twice the offset mirrors the text about its anchor. With anchor 190,
      // scaled offset 10, width 50 and a picture 200 wide, 200..250 sticks out; d = 70 gives
      // 130..180, which ends 10 before the anchor.
      const long long d = static_cast<long long>(FRect.Right) - FRect.Left + 2LL * c.Scaled(FOffsetX);
      FRect.Left = Sat(FRect.Left - d);
      FRect.Right = Sat(FRect.Right - d);
    }
    if (FRect.Bottom > c.Height()) {
      const long long d = static_cast<long long>(FRect.Bottom) - FRect.Top + 2LL * c.Scaled(FOffsetY);
      FRect.Top = Sat(FRect.Top - d);
      FRect.Bottom = Sat(FRect.Bottom - d);
    }
    // Must follow the flip, which can push the text off the left edge. Width 150 at anchor 100
    // without offset in a picture 200 wide flips to -50..100 and is then moved to 0..150.
    if (FRect.Left < 0) {
      FRect.Right = Sat(static_cast<long long>(FRect.Right) - FRect.Left);
      FRect.Left = 0;
    }
    if (FRect.Top < 0) {
      FRect.Bottom = Sat(static_cast<long long>(FRect.Bottom) - FRect.Top);
      FRect.Top = 0;
    }
  }

  // Glyphs may reach beyond the text's advance (italics, overhanging letters): save their
  // ink as well, so that restoring leaves no trace.
  const QFontMetrics fm(c.ScaledFont());
  // boundingRect counts from the start of the baseline while FRect.Top is the top of the line,
  // hence the ascent. One spare pixel is added on each side.
  const QRect ink = fm.boundingRect(FText).translated(FRect.Left, FRect.Top + fm.ascent()).adjusted(-1, -1, 1, 1);
  FSavedRect = FRect;
  if (!FText.isEmpty()) {
    FSavedRect.Left = std::min(FSavedRect.Left, ink.left());
    FSavedRect.Top = std::min(FSavedRect.Top, ink.top());
    // QRect::right() is the last column inside, TRect's Right the one after it.
    FSavedRect.Right = std::max(FSavedRect.Right, ink.right() + 1);
    FSavedRect.Bottom = std::max(FSavedRect.Bottom, ink.bottom() + 1);
  }
  // Only the part inside the picture is worth keeping.
  FSavedRect.Left = std::max(FSavedRect.Left, 0);
  FSavedRect.Top = std::max(FSavedRect.Top, 0);
  FSavedRect.Right = std::min(FSavedRect.Right, c.Width());
  FSavedRect.Bottom = std::min(FSavedRect.Bottom, c.Height());
  // A text wholly outside the picture would give a negative size here. With Left 300 and Right cut
  // to 200, Right becomes 300 and the saved area is empty.
  if (FSavedRect.Right < FSavedRect.Left) FSavedRect.Right = FSavedRect.Left;
  if (FSavedRect.Bottom < FSavedRect.Top) FSavedRect.Bottom = FSavedRect.Top;
  FBackground.SetSize(FSavedRect.Width(), FSavedRect.Height());
  // Has to happen before TextOut, or the text itself would be saved as background.
  FBackground.CopyRect({0, 0, FSavedRect.Width(), FSavedRect.Height()}, c, FSavedRect);
  FBackgroundOf = &c;

  // Clipped to what was saved, so that restoring is exact whatever the font draws.
  c.TextOut(FRect.Left, FRect.Top, FText, FSavedRect);

  c.Brush() = FSavedBrush;
  c.Font() = FSavedFont;
}

int TCanvasHint::ScaledOffset(int offset) const { return FImage ? FImage->Scaled(offset) : offset; }

void TCanvasHint::RestoreBackground() {
  // Pixels saved from another picture (SetImage switched it) would only damage this one.
  if (!FImage || FImage != FBackgroundOf || FBackground.IsEmpty()) return;
  FImage->CopyRect(FSavedRect, FBackground, {0, 0, FBackground.Width(), FBackground.Height()});
}

void TCanvasHint::Show(TPicture* image, int x, int y, const QString& text) {
  FVisible = true;
  FImage = image;
  // ScaledOffset asks FImage for the scale, so the picture must be stored first.
  FRect.Left = Sat(static_cast<long long>(x) + ScaledOffset(FOffsetX));
  FRect.Top = Sat(static_cast<long long>(y) + ScaledOffset(FOffsetY));
  FText = text;
  Paint();
}

void TCanvasHint::Repaint() {
  FVisible = true;
  // Paint saves the background anew, so the old text must already be gone from the picture;
  // otherwise it would be saved as part of it.
  Paint();
}

void TCanvasHint::Move(int x, int y, const QString& text) {
  if (!FVisible) return;
  // Needs the FSavedRect and FBackground of the last painting, both of which Paint overwrites.
  RestoreBackground();
  FRect.Left = Sat(static_cast<long long>(x) + ScaledOffset(FOffsetX));
  FRect.Top = Sat(static_cast<long long>(y) + ScaledOffset(FOffsetY));
  FText = text;
  Paint();
}

template <class T>
void TCanvasHint::Restyle(T& field, const T& value) {
  if (FVisible) {
    RestoreBackground();
    field = value;
    Paint();
  } else {
    field = value;
  }
}

void TCanvasHint::SetFont(const TFont& font) { Restyle(FFont, font); }

void TCanvasHint::SetOffsetX(int value) {
  if (value != FOffsetX) Restyle(FOffsetX, value);
}

void TCanvasHint::SetOffsetY(int value) {
  if (value != FOffsetY) Restyle(FOffsetY, value);
}

void TCanvasHint::SetTransparent(bool value) {
  if (value != FTransparent) Restyle(FTransparent, value);
}

int TCanvasHint::TextWidth(const QString& text) const { return FImage ? FImage->TextWidth(text) : 0; }

int TCanvasHint::TextHeight(const QString& text) const { return FImage ? FImage->TextHeight(text) : 0; }

// ---- THintSight ----

void THintSight::Show(TPicture* image, int x, int y, TSightStyle style, const QString& text) {
  // Sets the marker's fields directly, since TSight::Show would also paint the marker before the
  // text is there.
  FVisible = true;
  FImage = image;
  FX = x;
  FY = y;
  FStyle = style;
  FHint.Show(image, x, y, text);
  Paint();
}

void THintSight::Move(int x, int y, const QString& text) {
  if (!FVisible) return;
  // The hint's saved pixels hold no marker strokes. Were they put back first, this XOR pass would
  // draw strokes there instead of removing them.
  Paint();
  FX = x;
  FY = y;
  FHint.Move(x, y, text);
  Paint();
}

// ---- DrawCross ----

void DrawCross(TPicture& image, int size, TColor color, int x, int y) {
  const TPen saved = image.Pen();
  image.Pen() = TPen{color, 1, TPenStyle::Solid, TPenMode::Copy};
  // Integer division: sizes 6 and 7 both give arms of 3.
  const int half = size / 2;
  Line(image, Sat(static_cast<long long>(x) - half), y, Sat(static_cast<long long>(x) + half), y);
  Line(image, x, Sat(static_cast<long long>(y) - half), x, Sat(static_cast<long long>(y) + half));
  image.Pen() = saved;
}

}  // namespace eg
