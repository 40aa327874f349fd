#pragma once
// The diagram: the document of the program. It owns the elements in an ordered list (the
// drawing, search and file order), keeps one of them active, passes element operations to
// the active one, converts between user values, diagram units and pixels, and reads and
// writes the diagram file.
//
// Limits of a loaded file are taken as stored, so they may be equal or far apart. The
// conversions never divide by zero and never produce an out-of-range integer:
// - a zero range (MinX = MaxX, MinT = MaxT) maps every user value to the start of that
//   axis (x 0, y 100000) and every diagram unit or pixel to MinX or MinT;
// - a picture without width or height maps every pixel to (MinX, MinT);
// - the ranges (MaxX - MinX, MaxT - MinT) are taken in 64 bits, so reversed or extreme
//   limits do not wrap;
// - a result beyond the 32-bit range is held at the nearest end of it.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/Picture.h"
#include "canvas/Sights.h"
#include "model/DiagrElem.h"
#include "model/DiagrmsFormat.h"
#include "text/Win1251.h"

namespace eg {

class TDiagrLine;
class TDiagrMarkLine;
class TDiagrPoint;

// The two ends of the lever rule's tie line through a two-phase point: on its level, the first
// unit on either side where the two-phase region has ended (diagram units), and the phases
// found there, named as the composition text names them.
struct TTieLine {
  TPoint Left{0, 0};
  TPoint Right{0, 0};
  AnsiString LeftPhase;
  AnsiString RightPhase;
};

// What the lever rule gives at a point: the composition text ("100% A", "67% A / 33% B" or
// "???") and, only with a text of two phases, the tie line behind it.
struct TPhaseComposition {
  AnsiString Text;
  std::optional<TTieLine> TieLine;
};

// One step of the constructor's history: what the next undo or redo does, to which element.
struct THistoryStep {
  TChangeKind Kind = TChangeKind::Properties;
  const TDiagrElem* Element = nullptr;
};

class TDiagram : public TDiagrElem {
 public:
  // Name: trimmed, at most 64 characters. Reads the settings (elements' undo depth, the
  // cooling-curve keys and the canvas font).
  explicit TDiagram(std::string_view name);
  ~TDiagram() override;

  // Slots: the diagram has no level, hits everywhere and passes undo and bend queries to
  // its active element. With no element active, Undo takes back the last RemoveElement.
  int YAtX(int x) const override;
  void Undo() override;
  void UndoAll() override;
  void ReadSettings() override;
  bool HitTest(TPoint p) const override;
  // Erases the picture, then draws the inactive elements in list order and the active one last.
  // The drawing is kept: a picture of the same size and canvas state gets a copy of it while
  // no element, active flag or element setting has changed.
  void Draw(TPicture* image) override;
  // Forgets the kept drawing, so that the next Draw draws afresh.
  void DropKeptDrawing();
  void Erase() override;
  bool IsMarkLine() const override;
  std::uint16_t VertexAt(TPoint p) const override;
  bool CanAddBend() const override;
  bool CanDeleteBend() const override;

  // Limits (MinT..MaxT within -273..10000, MinX..MaxX within 0..10000) and substances
  // (at most 16 characters). The setters clamp, notify only on a change and do not ask
  // OnQueryChange; they do not compare the limits with each other.
  void SetMinT(std::int32_t v);
  void SetMaxT(std::int32_t v);
  void SetMinX(std::int32_t v);
  void SetMaxX(std::int32_t v);
  void SetLeftSubstance(std::string_view s);
  void SetRightSubstance(std::string_view s);
  std::int32_t GetMinT() const { return MinT; }
  std::int32_t GetMaxT() const { return MaxT; }
  std::int32_t GetMinX() const { return MinX; }
  std::int32_t GetMaxX() const { return MaxX; }
  const AnsiString& GetSubstanceA() const { return SubstanceA; }
  const AnsiString& GetSubstanceB() const { return SubstanceB; }
  // The file of the last successful save, or of the last load that got past the signature.
  const QString& GetFileName() const { return FileName; }

  // Cooling-curve settings.
  std::int32_t GetSegmentCount() const { return SegmentCount; }
  TColor GetStraightColor() const { return StraightColor; }
  TColor GetConcaveColor() const { return ConcaveColor; }
  TColor GetHorizontalColor() const { return HorizontalColor; }
  TColor GetConvexColor() const { return ConvexColor; }
  std::int32_t GetLineThick() const { return LineThick; }
  // The plateaus last by the lever rule, the other segments by their drop (ScanCoolingCurve).
  bool GetPlateausByLeverRule() const { return PlateausByLeverRule; }
  TCanvasHint& GetCanvasHint() const { return *CanvasHint; }
  // The font of the texts drawn on the pictures; callers copy it.
  const TFont& GetCanvasFont() const;

  // The element list, owned; its order is the drawing, search and file order.
  int GetElementCount() const { return static_cast<int>(Elements.size()); }
  // Null when the index is out of range.
  TDiagrElem* GetElement(int index) const;
  // -1 when e is not in the list.
  int IndexOf(const TDiagrElem* e) const;

  // New elements from the dialogs (diagram units, names cut to 64 characters): appended,
  // made the single active element, given the diagram's hooks, then OnChange. Null when
  // OnQueryChange refuses.
  TDiagrLine* AddLine(std::string_view name, TPoint first, TPoint last, TCoolingCurveKind coolingCurve,
                      std::string_view matterUnder, bool twoPhases, bool solidus, std::string_view alloyFile);
  TDiagrPoint* AddPoint(std::string_view name, TPoint position, TCoolingCurveKind coolingCurve,
                        std::string_view matterUnder, bool twoPhases, bool solidus, std::string_view alloyFile);
  TDiagrMarkLine* AddMarkLine(std::string_view name, TPoint first, TPoint last);
  // Elements from file records: appended, given the hooks, made active; no query, no
  // OnChange. A bad record throws EInternalDataFailed and adds nothing.
  TDiagrLine* AddLineFromInternalData(const TElemInternalData& data);
  TDiagrPoint* AddPointFromInternalData(const TElemInternalData& data);
  TDiagrMarkLine* AddMarkLineFromInternalData(const TElemInternalData& data);
  // Destroys e and removes it; an element that is not in the list is left alone.
  void DeleteElement(TDiagrElem* e);

  // First element whose name equals name (cut to 64) exactly, case-sensitively.
  TDiagrElem* FindElement(std::string_view name) const;
  // Some element's name, upper-cased, equals name cut to 64, trimmed and upper-cased.
  bool NameExists(std::string_view name) const;
  // "line", "point", "markline" or "unknown" and the first free six-digit number.
  void MakeUniqueName(int kind, AnsiString& name) const;
  // Element names sorted ignoring case.
  void GetElementNames(std::vector<AnsiString>& list) const;
  // The phases under the lines, sorted ignoring case, neighbours equal after trimming and
  // upper-casing removed: the exam's vocabulary.
  void GetPhaseNames(std::vector<AnsiString>& list) const;

  // Activation: e becomes active (or, with active false, nothing is), every other element
  // inactive. Fires the diagram's OnActivate before and OnDeactivate after.
  void SetElementActivation(TDiagrElem* e, bool active);
  void ActivateByIndex(int i);
  void ActivateElement(TDiagrElem* e);
  void SelectElement(TDiagrElem* e);
  void DeselectElement(TDiagrElem* e);
  int GetActiveIndex() const;
  TDiagrElem* GetActiveElement() const;

  // The diagram's own flag or any element's.
  bool IsModified() const;
  // Clears every flag without notifications (after a save or load).
  void ClearModified();
  bool ActiveCanUndo() const;
  bool ActiveCanUndoAll() const;

  // The history of the constructor (DiagramHistory.cpp). Undo and redo act on the active
  // element's own history. Removals are the diagram's: with no element active, Undo puts the
  // last removed element back at its place, active, with its data and its own history; Redo
  // removes it again while it is the active element (or none is) and has nothing of its own
  // to redo. A new change of any element, an added or deleted element forgets the removals'
  // redo; the elements' own redo is forgotten by their own new changes.
  void Redo();
  // The undo and redo commands are usable.
  bool CanUndoStep() const;
  bool CanRedoStep() const;
  // What they would do; false when nothing.
  bool NextUndoStep(THistoryStep& step) const;
  bool NextRedoStep(THistoryStep& step) const;
  // The delete command: e leaves the list (a member only) and waits in the history, which
  // keeps as many removals as an element keeps changes; the oldest is then destroyed, and all
  // are when the elements are replaced (loading) or the diagram goes. Asks OnQueryChange,
  // then OnChange.
  void RemoveElement(TDiagrElem* e);
  // Removed elements the history holds (oldest first), for tests.
  int GetRemovedCount() const { return static_cast<int>(Removed.size()); }

  // Pixel of the diagram's picture: the active element when it is hit, else the last one hit.
  TDiagrElem* ElementAtPixel(TPoint p) const;

  // User values (X, T) <-> diagram units <-> pixels of the diagram's picture, rounded
  // halves to even (see the file comment for degenerate limits).
  TPoint UserToDiagram(TPoint u) const;
  TPoint DiagramToUser(TPoint p) const;
  TPoint PixelToUser(TPoint p) const;

  // Analysis of a point (diagram units).
  // The nearest phase element at or above p; Level its level, -1 with none.
  TDiagrElem* ElementAbove(TPoint P, int& Level) const;
  // A phase element whose level at P.X is exactly P.Y (a point wins over lines).
  TDiagrElem* ElementAtLevel(TPoint P, int& Level) const;
  AnsiString PhaseNameAbove(TPoint P) const;
  TCoolingCurveKind GetRegionInfo(TPoint P, AnsiString& Text, int& Level, bool& TwoPhase) const;
  // The index of the element GetRegionInfo reads the region at P from: the solidus element at
  // P's level for a plateau, else the nearest element above; -1 in the liquid above them all.
  int RegionElementIndex(TPoint P) const;
  void GetPhaseComposition(TPoint P, AnsiString& Text) const;
  // The same text, and in a two-phase region the tie line it was found from.
  void GetPhaseComposition(TPoint P, TPhaseComposition& Result) const;
  // The cooling curve of the alloy under pixel Q of the diagram's picture.
  void DrawCoolingCurve(TPicture* Picture, TPoint Q);

  // The diagram file. Both trim the name first; an empty name gives false and no message.
  // A failed save leaves any earlier file as it was, the diagram modified and its FileName
  // as before.
  bool SaveToFile(const QString& fileName);
  // False and a message naming the trouble when the file is refused (missing, unreadable,
  // a folder, a special file, too large) or is no diagram file (nothing changes), or when
  // the reading stops after the signature (damaged, an element that cannot be made, no
  // memory): what was read before stays and the diagram counts as loaded partially.
  bool LoadFromFile(const QString& fileName);

  // A file beyond this many element records (MaxDiagramFileSize bytes) is refused unread.
  static constexpr std::int64_t MaxElementRecords = 100000;
  static constexpr std::int64_t MaxDiagramFileSize =
      static_cast<std::int64_t>(DiagramFileHeaderSize + ElemRecordSize * MaxElementRecords);

  enum class TLoadError {
    None,
    NotFound,
    NoReadPermission,
    Folder,
    SpecialFile,
    TooLarge,
    CannotOpen,
    NotADiagram,
    Damaged,
    ElementFailed,
    Aborted,
    OutOfMemory,
  };
  // How the last LoadFromFile that got past the name and the veto ended.
  TLoadError GetLoadError() const { return LoadError; }
  // The last load stopped after the signature, so the diagram holds only part of FileName:
  // saving over that file would lose the rest. A successful save clears it.
  bool IsLoadedPartially() const { return LoadedPartially; }
  // Records of that file (counted from its size, a cut-off record included) not read.
  std::int64_t GetUnreadRecordCount() const { return UnreadRecords; }

 private:
  // The history's side of the element list (DiagramHistory.cpp).
  struct TRemoved {
    std::unique_ptr<TDiagrElem> Element;
    int Index = 0;
  };
  void UndoRemoval();
  void RedoRemoval();
  // Element index into the removals' history.
  void TakeOut(int index);
  void ForgetRedoRemovals() { Reremovable.clear(); }
  void ForgetHistory();
  // Newest last.
  std::vector<TRemoved> Removed;
  // Removals undone, their elements back in the list; newest last.
  std::vector<TDiagrElem*> Reremovable;

  template <class T>
  T* Append(std::unique_ptr<T> e, bool fromDialog);
  void CopyHooksTo(TDiagrElem* e);
  // Undo and UndoAll: op on the active element, then the diagram's own change.
  void PassToActive(void (TDiagrElem::*op)());
  void SetLimit(std::int32_t& limit, std::int32_t v, std::int32_t lo, std::int32_t hi);
  void SetSubstance(AnsiString& substance, std::string_view s);
  // The header fields the diagram holds, and taking them over from a header.
  TDiagramFileHeader Header() const;
  void TakeHeader(const TDiagramFileHeader& h);
  void DestroyElements();
  QByteArray Serialize() const;
  // Where a read got to: past the signature the diagram has been changed.
  struct TReadProgress {
    bool PastSignature = false;
    std::int64_t RecordsRead = 0;
  };
  TLoadError ReadFile(const QString& fileName, TReadProgress& progress);
  // ReadFile with the elements appended in bulk: each but the last goes inactive without a
  // notification, and the last one is made the single active element once at the end, also
  // when the read stops early or throws. The end state is that of appending them one by one.
  TLoadError ReadFileInBulk(const QString& fileName, TReadProgress& progress);

  AnsiString SubstanceA;
  AnsiString SubstanceB;
  std::vector<std::unique_ptr<TDiagrElem>> Elements;
  std::int32_t MinT = 0;
  std::int32_t MaxT = 2000;
  std::int32_t MinX = 0;
  std::int32_t MaxX = 100;
  QString FileName;
  TLoadError LoadError = TLoadError::None;
  bool LoadedPartially = false;
  std::int64_t UnreadRecords = 0;
  std::int32_t SegmentCount = 10;
  TColor StraightColor = clBlack;
  TColor ConcaveColor = clGreen;
  TColor HorizontalColor = clRed;
  TColor ConvexColor = clBlue;
  std::int32_t LineThick = 3;
  bool PlateausByLeverRule = false;
  std::unique_ptr<TCanvasHint> CanvasHint;
  // While ReadFileInBulk runs: the last element appended (still without hooks), null before
  // the first.
  bool BulkAdding = false;
  TDiagrElem* BulkLast = nullptr;

  // The last drawing and what it was drawn from. A drawing that never read the pen position
  // before setting it is kept whatever position the picture starts from.
  struct TKeptDrawing {
    std::string key;  // empty: nothing kept
    TCanvasState before;
    bool penFree = false;
    TPicture after;
  };
  // The key of everything the drawing on image reads; false when an element cannot tell.
  bool DrawKey(const TPicture& image, std::string& key) const;
  TKeptDrawing Kept;
  std::string KeyScratch;
};

}  // namespace eg
