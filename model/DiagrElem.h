#pragma once
// The abstract base of everything drawn on a diagram (marking lines, lines, points and the
// diagram itself), the change protocol they share, and the pixel <-> diagram-unit conversions.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "canvas/Picture.h"
#include "model/DiagrmsCodec.h"
#include "model/DiagrmsFormat.h"
#include "model/stacks.h"
#include "text/Win1251.h"

namespace eg {

class TDiagrElem;

// Hooks: a callable bound to a receiver; an empty one is skipped.
using TNotifyEvent = std::function<void(TDiagrElem* sender)>;
using TQueryChangeEvent = std::function<void(TDiagrElem* sender, bool& allow)>;

// Raised by YAtX when the interpolation cannot be evaluated (two vertices share an abscissa
// outside a vertical segment, or a term does not fit 32 bits). HitTest and Paint catch it
// themselves; the analysis lets it reach its caller.
class EInterpolationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// EInternalDataFailed (a file record that cannot be an element of the class reading it) is
// declared with the file codec.

// Diagram units span 0..100000 on both axes of the picture.
constexpr int DiagramUnits = 100000;
// Name capacity of every element (Str[64]).
constexpr std::size_t ElemNameCapacity = 64;

// Pixel of image -> diagram units: round(P * 100000 / size), halves to even. A picture without
// pixels gives 0 on that axis.
TPoint PixelToDiagram(const TPicture* image, TPoint p);
inline TPoint PixelToDiagram(const TPicture& image, TPoint p) { return PixelToDiagram(&image, p); }
// Diagram units -> pixel of image: round(P * size * 0.00001), computed exactly (integer product,
// rounding division by 100000, halves to even).
TPoint DiagramToPixel(const TPicture* image, TPoint p);
inline TPoint DiagramToPixel(const TPicture& image, TPoint p) { return DiagramToPixel(&image, p); }

// Helpers for pixel geometry: round halves to even and clamp into 32 bits (NaN gives 0), for
// places where a far-off value only means "off the picture".
int RoundPixel(double v);
// Halves to even for an extended-precision value; false when not finite or not within 32 bits.
bool RoundLongDoubleToInt(long double v, int& out);

class TDiagrElem {
 public:
  // Name: at most its first 64 characters, trimmed of blanks and control characters.
  // Reads ElementsUndoMaxCount ("Settings") for the undo depth.
  explicit TDiagrElem(std::string_view name);
  virtual ~TDiagrElem();
  TDiagrElem(const TDiagrElem&) = delete;
  TDiagrElem& operator=(const TDiagrElem&) = delete;

  // The eleven operations, in their fixed slot order.
  // 0: ordinate (diagram units) at abscissa x, -1 where the element has none.
  virtual int YAtX(int x) const = 0;
  // 1, 2: undo the last change / return to the state before the first change.
  virtual void Undo() = 0;
  virtual void UndoAll() = 0;
  // 3: display settings from the settings file.
  virtual void ReadSettings() = 0;
  // 4: p (pixels of the attached picture) lies on the element.
  virtual bool HitTest(TPoint p) const = 0;
  // 5: attach the picture and draw in the current colours; 6: paint over in white.
  virtual void Draw(TPicture* image) = 0;
  virtual void Erase() = 0;
  // 7: true only for a marking line in the narrow sense.
  virtual bool IsMarkLine() const = 0;
  // 8: 1-based number of the vertex whose marker contains p, 0 for none.
  virtual std::uint16_t VertexAt(TPoint p) const = 0;
  // 9, 10
  virtual bool CanAddBend() const = 0;
  virtual bool CanDeleteBend() const = 0;

  // Cuts to 64 characters, no trimming; not undoable and does not need Active.
  void SetName(std::string_view name);
  void AttachImage(TPicture* image);
  // Shows the internal-error box when no picture is attached.
  bool ImageMissing() const;
  bool CanUndo() const;
  bool CanUndoAll() const;
  void SetActive(bool value);

  const AnsiString& GetName() const { return Name; }
  bool GetActive() const { return Active; }
  bool GetModified() const { return Modified; }
  // For the diagram after a save or load: no notification.
  void SetModified(bool value) { Modified = value; }
  std::uint8_t GetMarkerSize() const { return MarkerSize; }
  TColor GetActiveColor() const { return ActiveColor; }
  TColor GetInactiveColor() const { return InactiveColor; }
  TColor GetMarkerColor() const { return MarkerColor; }
  float GetScaleX() const { return ScaleX; }
  float GetScaleY() const { return ScaleY; }
  TPicture* GetImage() const { return Image; }
  const TAnyValueStack* GetUndoStack() const { return UndoStack.get(); }

  TQueryChangeEvent OnQueryChange;
  TNotifyEvent OnChange;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

 protected:
  bool DoQueryChange();
  void DoChange();
  void DoDestroy();
  void DoActivate();
  void DoDeactivate();

  // Steps 3 and 4 of a change: ask, and when allowed push the whole state block. The caller
  // checks Active and equality first, applies the change afterwards and then calls DoChange.
  bool QueryAndPush(const void* block, std::uint16_t size);
  // Undo / UndoAll of a concrete element on its state block.
  void UndoBlock(void* block, std::uint16_t size);
  void UndoAllBlock(void* block, std::uint16_t size);
  // Colors (ActiveColor, InactiveColor, MarkerColor) and MarkerSize from "Picture_parameters".
  // The caller holds a TIniSectionGuard; the section is left at "Picture_parameters".
  void ReadElemSettings();
  // MarkerSize / ScaleX and MarkerSize / ScaleY rounded; 0 while no picture gives a scale.
  int TolX() const;
  int TolY() const;
  // Position of diagram units on the attached picture, by its scale.
  int ScaledX(std::int64_t x) const;
  int ScaledY(std::int64_t y) const;

  AnsiString Name;
  bool Active = false;
  std::uint8_t MarkerSize = 4;
  TColor ActiveColor = clRed;
  TColor InactiveColor = clGreen;
  TColor MarkerColor = clBlack;
  std::unique_ptr<TAnyValueStack> UndoStack;
  float ScaleX = 0;
  float ScaleY = 0;
  TPicture* Image = nullptr;  // not owned
  bool Modified = false;
};

}  // namespace eg
