#pragma once
// Transient marks over a picture that never redraw the picture underneath: XOR markers
// (painting one twice removes it exactly) and one-line text hints that save the pixels
// under their text and put them back.

#include <QString>
#include <cstdint>

#include "base/Point.h"
#include "canvas/Picture.h"

namespace eg {

// Marker styles. Any other value draws nothing.
using TSightStyle = std::uint8_t;
constexpr TSightStyle sgCrossHairBrackets = 1;  // cross-hair plus four corner brackets
constexpr TSightStyle sgHorizontal = 2;
constexpr TSightStyle sgVertical = 3;
constexpr TSightStyle sgCrossHair = 4;

// A marker of lines through a point, painted in XOR with a white pen of width 1.
class TSight {
 public:
  TSight() = default;
  virtual ~TSight() = default;
  TSight(const TSight&) = delete;
  TSight& operator=(const TSight&) = delete;

  // One XOR painting in the current style; the canvas pen is left as it was.
  void Paint();
  // Does not remove an earlier painting: show on a fresh picture or after Hide.
  void Show(TPicture* image, int x, int y, TSightStyle style);
  void ShowAt(TPicture* image, TPoint point, TSightStyle style) { Show(image, point.X, point.Y, style); }
  // Only while visible; a hidden marker keeps even its stored position.
  void Move(int x, int y);
  void MoveTo(TPoint point) { Move(point.X, point.Y); }
  void Hide();
  // The picture's colour at the centre while visible (the centre of a cross-hair is
  // inverted twice and keeps its colour), otherwise 0. A centre outside the picture (the
  // confined pointer may reach one pixel beyond it) gives clInvalidPixel.
  TColor PixelUnder() const;

  int X() const { return FX; }
  int Y() const { return FY; }
  TPicture* Image() const { return FImage; }
  TSightStyle Style() const { return FStyle; }
  bool Visible() const { return FVisible; }

 protected:
  int FX = 0;
  int FY = 0;
  TPicture* FImage = nullptr;  // not owned
  TSightStyle FStyle = 0;
  bool FVisible = false;
  TPen FSavedPen;
};

// A one-line text written onto a picture beside an anchor point. The pixels under the
// text are saved first, so that RestoreBackground removes the text again.
class TCanvasHint {
 public:
  TCanvasHint() = default;
  ~TCanvasHint() = default;
  TCanvasHint(const TCanvasHint&) = delete;
  TCanvasHint& operator=(const TCanvasHint&) = delete;

  // Stores image unless it is null.
  void SetImage(TPicture* image);
  // Saves the pixels under the text's rectangle and writes the text (keep-inside applied).
  void Paint();
  // Puts the saved pixels back over the text's rectangle.
  void RestoreBackground();

  // Does not restore the background under an earlier showing.
  void Show(TPicture* image, int x, int y, const QString& text);
  void ShowAt(TPicture* image, TPoint point, const QString& text) { Show(image, point.X, point.Y, text); }
  // Writes the text again at the current rectangle, after the picture was redrawn.
  void Repaint();
  // Only while visible.
  void Move(int x, int y, const QString& text);

  const TFont& Font() const { return FFont; }
  // A visible text is rewritten with the new font at the same anchor.
  void SetFont(const TFont& font);

  int OffsetX() const { return FOffsetX; }
  int OffsetY() const { return FOffsetY; }
  bool Transparent() const { return FTransparent; }
  // A visible text is rewritten at once; the offsets move it only at the next Show or Move.
  void SetOffsetX(int value);
  void SetOffsetY(int value);
  void SetTransparent(bool value);

  TColor TextColor() const { return FTextColor; }
  TColor BackColor() const { return FBackColor; }
  bool KeepInside() const { return FKeepInside; }
  // Take effect at the next painting.
  void SetTextColor(TColor color) { FTextColor = color; }
  void SetBackColor(TColor color) { FBackColor = color; }
  void SetKeepInside(bool value) { FKeepInside = value; }

  // Size of text with the font the picture's canvas has now (not Font); 0 without a picture.
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  TPicture* Image() const { return FImage; }
  const TRect& Rect() const { return FRect; }
  const QString& Text() const { return FText; }
  bool Visible() const { return FVisible; }

 private:
  // Stores value; a visible text is taken away first and written again after.
  template <class T>
  void Restyle(T& field, const T& value);
  // The offsets are designed pixels: they grow with the picture's drawing scale.
  int ScaledOffset(int offset) const;

  TPicture* FImage = nullptr;  // not owned
  TRect FRect;
  TFont FFont;
  TColor FTextColor = clBlack;
  TColor FBackColor = clYellow;
  TFont FSavedFont;
  // The pixels saved from under FSavedRect; FSavedBrush holds the canvas brush while painting.
  TPicture FBackground;
  const TPicture* FBackgroundOf = nullptr;  // the picture FBackground was saved from
  TRect FSavedRect;
  TBrush FSavedBrush;
  bool FVisible = false;
  QString FText;
  int FOffsetX = 0;
  int FOffsetY = 0;
  bool FTransparent = false;
  bool FKeepInside = true;
};

// A marker that carries its own text hint, so that both move together.
class THintSight : public TSight {
 public:
  THintSight() = default;

  // The text is written first, the XOR marker over it.
  void Show(TPicture* image, int x, int y, TSightStyle style, const QString& text);
  void ShowAt(TPicture* image, TPoint point, TSightStyle style, const QString& text) {
    Show(image, point.X, point.Y, style, text);
  }
  // Only while visible. The marker is removed before the text's background is restored and
  // painted after the new text is written, so neither leaves traces in the other.
  void Move(int x, int y, const QString& text);
  void MoveTo(TPoint point, const QString& text) { Move(point.X, point.Y, text); }
  // Hide is the marker's own: the text stays until the picture is redrawn or the text moves.

  TCanvasHint& Hint() { return FHint; }
  const TCanvasHint& Hint() const { return FHint; }

 private:
  TCanvasHint FHint;
};

// A permanent (copy-mode, solid, width 1) cross through (x, y) with arms of size div 2
// pixels; the canvas pen is restored afterwards.
void DrawCross(TPicture& image, int size, TColor color, int x, int y);

}  // namespace eg
