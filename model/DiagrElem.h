#pragma once
// The abstract base of everything drawn on a diagram (marking lines, lines, points and the
// diagram itself), the change protocol they share, and the pixel <-> diagram-unit conversions.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "canvas/Picture.h"
#include "model/DiagrmsCodec.h"
#include "model/DiagrmsFormat.h"
#include "model/stacks.h"
#include "text/Win1251.h"

namespace eg {

class TDiagrElem;

// What one recorded change was, so that the undo and redo commands can name it.
enum class TChangeKind : std::uint8_t {
  Properties,  // a setter of the property dialog
  MoveVertex,  // a vertex of a line dragged
  AddBend,
  DeleteBend,
  MovePoint,      // a point dragged
  DeleteElement,  // the diagram's own record
};

// Hooks: a callable bound to a receiver; an empty one is skipped.
using TNotifyEvent = std::function<void(TDiagrElem* sender)>;
using TQueryChangeEvent = std::function<void(TDiagrElem* sender, bool& allow)>;

// Raised by YAtX when the interpolation cannot be evaluated (two vertices share an abscissa
// outside a vertical segment, or a term does not fit 32 bits). HitTest and Paint catch it
// themselves; the analysis lets it reach its caller.
class EInterpolationError : public std::runtime_error {
 public:
  // Why the curve failed: two vertices of one abscissa, or a value beyond the arithmetic.
  enum TFault { ifUnknown, ifSharedAbscissa, ifOutOfRange };

  using std::runtime_error::runtime_error;
  // The element's name and the abscissa (diagram units) it was asked at, so that the report
  // can name them; the English text stays for the log.
  EInterpolationError(const char* what, AnsiString elementName, int x, TFault fault)
      : std::runtime_error(what), elementName_(std::move(elementName)), x_(x), fault_(fault), hasElement_(true) {}

  bool HasElement() const { return hasElement_; }
  const AnsiString& ElementName() const { return elementName_; }
  int X() const { return x_; }
  TFault Fault() const { return fault_; }
  // The concentration of X as the user reads it, filled in by whoever knows the diagram's
  // limits; empty until then.
  const QString& Concentration() const { return concentration_; }
  void SetConcentration(QString text) { concentration_ = std::move(text); }

 private:
  AnsiString elementName_;
  int x_ = 0;
  TFault fault_ = ifUnknown;
  bool hasElement_ = false;
  QString concentration_;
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
// v held at the nearest end of the 32-bit range.
int Clamp32(std::int64_t v);
// Halves to even for an extended-precision value; false when not finite or not within 32 bits.
bool RoundLongDoubleToInt(long double v, int& out);

// Puts a state block back when a drag preview ends, also on an exception.
template <class TBlock>
class TBlockRestore {
 public:
  explicit TBlockRestore(TBlock& block) : block_(block), saved_(block) {}
  ~TBlockRestore() { block_ = saved_; }
  TBlockRestore(const TBlockRestore&) = delete;
  TBlockRestore& operator=(const TBlockRestore&) = delete;

 private:
  TBlock& block_;
  TBlock saved_;
};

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
  // Draw on a picture that was just painted white as a whole: the element's own erase is
  // skipped there, because its white vertex markers would cut the elements drawn before it
  // wherever they meet (the eutectic point, the ends of a solvus).
  void DrawOnBlank(TPicture* image) {
    onBlank_ = true;
    Draw(image);
    onBlank_ = false;
  }
  // Appends the bytes of everything Draw reads of this element, so that the diagram can keep
  // its drawing while none of them changes; false for an element that cannot tell.
  virtual bool AppendDrawKey(std::string& key) const;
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

  // Redo: makes again, bit for bit, what Undo or UndoAll took back, one change at a time;
  // any new change forgets it. Like Undo it does not look at Active; with nothing to redo it
  // does nothing. After UndoAll the steps lead from the first state back through the kept
  // history (a history that forgot its oldest entries joins them in its first step).
  void Redo();
  bool CanRedo() const { return !RedoEntries.empty(); }
  void ClearRedo() { RedoEntries.clear(); }
  // What the next Undo takes back / the next Redo makes again; false when there is none.
  bool NextUndoKind(TChangeKind& kind) const;
  bool NextRedoKind(TChangeKind& kind) const;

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
  // Every new recorded change (not an undo or redo); the diagram forgets its own redo there.
  std::function<void()> OnNewChange;

 protected:
  // True while DrawOnBlank runs.
  bool DrawsOnBlank() const { return onBlank_; }
  bool DoQueryChange();
  void DoChange();
  void DoDestroy();
  void DoActivate();
  void DoDeactivate();

  // The class, the active flag, the colours and the marker size, for AppendDrawKey.
  void AppendElemDrawKey(std::string& key) const;
  template <class T>
  static void AppendBytes(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  // Steps 3 and 4 of a change: ask, and when allowed push the whole state block (named kind)
  // and forget the redo.
  bool QueryAndPush(const void* block, std::uint16_t size, TChangeKind kind = TChangeKind::Properties);
  // One change of the state block: nothing when inactive or unchanged; otherwise ask, push
  // the whole block, apply, DoChange.
  template <class TBlock, class TApply>
  void ChangeBlock(TBlock& block, bool unchanged, TApply&& apply, TChangeKind kind = TChangeKind::Properties) {
    if (!Active || unchanged) return;
    if (!QueryAndPush(&block, sizeof block, kind)) return;
    apply();
    DoChange();
  }
  // The region attributes, which lines and points hold in the same fields of their blocks.
  // MatterUnder: its first 16 characters, compared exactly.
  template <class TBlock>
  void ChangeMatterUnder(TBlock& block, std::string_view s) {
    s = s.substr(0, std::min(s.size(), block.MatterUnder.Capacity));
    ChangeBlock(block, s == block.MatterUnder.View(), [&] { block.MatterUnder.Assign(s); });
  }
  template <class TBlock>
  void ChangeCoolingCurve(TBlock& block, TCoolingCurveKind k) {
    ChangeBlock(block, k == block.CoolingCurve, [&] { block.CoolingCurve = k; });
  }
  // A Boolean byte of the block; whatever a file left there, the setter stores 0 or 1.
  template <class TBlock>
  void ChangeFlag(TBlock& block, std::uint8_t TBlock::*flag, bool b) {
    const std::uint8_t v = b ? 1 : 0;
    ChangeBlock(block, v == block.*flag, [&] { block.*flag = v; });
  }
  // AlloyFile: trimmed, at most 255 characters; a change of letter case alone is not taken.
  template <class TBlock>
  void ChangeAlloyFile(TBlock& block, std::string_view s) {
    AnsiString t = TrimBlanks(s);
    if (t.size() > block.AlloyFile.Capacity) t.resize(block.AlloyFile.Capacity);
    ChangeBlock(block, AnsiUpperCase(t) == AnsiUpperCase(block.AlloyFile.View()), [&] { block.AlloyFile.Assign(t); });
  }
  // Undo / UndoAll of a concrete element on its state block.
  void UndoBlock(void* block, std::uint16_t size);
  void UndoAllBlock(void* block, std::uint16_t size);
  // The state block Redo writes; null for an element without one (the diagram).
  virtual void* StateBlock(std::uint16_t& size);
  // Colors (ActiveColor, InactiveColor, MarkerColor) and MarkerSize from "Picture_parameters".
  // The caller holds a TIniSectionGuard; the section is left at "Picture_parameters".
  void ReadElemSettings();
  // MarkerSize / ScaleX and MarkerSize / ScaleY rounded; 0 while no picture gives a scale.
  // Where the picture's size enters the answers: the hit tests and the region search take
  // MarkerSize in the picture's own pixels, so in diagram units their tolerance shrinks as the
  // picture grows (the drawn markers grow instead, by the picture's drawing scale).
  int TolX() const;
  int TolY() const;
  // Marker box of a position in diagram units: MarkerSize pixels around it, by the scale (the
  // box the hit tests use); with a size, that many pixels around it.
  void MarkerBox(TPoint v, int& left, int& top, int& right, int& bottom) const;
  void MarkerBox(TPoint v, int size, int& left, int& top, int& right, int& bottom) const;
  // The half-size of a marker as drawn: MarkerSize at the picture's drawing scale.
  int DrawnMarkerSize() const;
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

 private:
  // Pushes onto UndoStack with its kind, keeping UndoKinds beside the ring.
  void PushUndo(const void* block, std::uint16_t size, TChangeKind kind);
  struct TRedoEntry {
    std::vector<unsigned char> Block;
    TChangeKind Kind;
  };

  bool onBlank_ = false;
  // The kinds of the entries of UndoStack, oldest first; the kind of the newest entry the
  // ring forgot, and whether it forgot any since it was last Clean.
  std::vector<TChangeKind> UndoKinds;
  TChangeKind ForgottenKind = TChangeKind::Properties;
  bool Forgot = false;
  // Newest last.
  std::vector<TRedoEntry> RedoEntries;
};

}  // namespace eg
