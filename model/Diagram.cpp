#include "model/Diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "canvas/Globals.h"
#include "canvas/Sights.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "settings/IniEx.h"
#include "settings/IniKeys.h"

namespace eg {

namespace {

constexpr std::size_t kSubstanceCapacity = 16;

// Halves to even into 64 bits, far enough beyond the 32-bit range that a sum with a 32-bit
// limit still saturates correctly; NaN gives 0.
std::int64_t RoundSaturated(double v) {
  constexpr double kBound = 1e15;
  if (std::isnan(v)) return 0;
  if (v >= kBound) return static_cast<std::int64_t>(kBound);
  if (v <= -kBound) return -static_cast<std::int64_t>(kBound);
  return static_cast<std::int64_t>(std::nearbyint(v));
}

// A range of two 32-bit limits, held in single precision as the conversions use it.
float Range(std::int32_t lo, std::int32_t hi) {
  return static_cast<float>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo));
}

std::string_view CutName(std::string_view s) { return s.substr(0, std::min(s.size(), ElemNameCapacity)); }

}  // namespace

TDiagram::TDiagram(std::string_view name) : TDiagrElem(name), CanvasHint(std::make_unique<TCanvasHint>()) {
  CanvasHint->SetTransparent(true);
  ReadSettings();
}

TDiagram::~TDiagram() {
  // Elements go first, in list order, and before the hint.
  DestroyElements();
  CanvasHint.reset();
}

void TDiagram::DestroyElements() {
  ForgetHistory();
  // Out of the list first: a destroy hook that looks at the diagram sees no dead slots.
  std::vector<std::unique_ptr<TDiagrElem>> doomed;
  doomed.swap(Elements);
  for (auto& e : doomed) e.reset();
}

// ---- slots

int TDiagram::YAtX(int) const { return -1; }

void TDiagram::Undo() {
  if (!GetActiveElement() && !Removed.empty()) {
    UndoRemoval();
    return;
  }
  PassToActive(&TDiagrElem::Undo);
}

void TDiagram::UndoAll() { PassToActive(&TDiagrElem::UndoAll); }

void TDiagram::PassToActive(void (TDiagrElem::*op)()) {
  if (!DoQueryChange()) return;
  TDiagrElem* e = GetActiveElement();
  if (!e) return;
  (e->*op)();
  DoChange();
}

void TDiagram::ReadSettings() {
  if (!DoQueryChange()) return;
  for (auto& e : Elements) e->ReadSettings();

  TIniSectionGuard guard;
  ConvexColor = static_cast<TColor>(ReadIniSetting(ini::ConvexityCoolingCurveColor));
  ConcaveColor = static_cast<TColor>(ReadIniSetting(ini::ConcaveCoolingCurveColor));
  StraightColor = static_cast<TColor>(ReadIniSetting(ini::StraightCoolingCurveColor));
  HorizontalColor = static_cast<TColor>(ReadIniSetting(ini::HorizontalCoolingCurveColor));
  SegmentCount = ReadIniSetting(ini::QuantityOfCCSegments);
  LineThick = ReadIniSetting(ini::LineThick);
  PlateausByLeverRule = ReadIniSetting(ini::CCPlateausByLeverRule) != 0;
  TFont font;
  SetIniSection(QStringLiteral("Picture_parameters"));
  font.Name = ReadIniString(QStringLiteral("CanvasFontName"), QStringLiteral("Ms Sans Serif"));
  font.Color = static_cast<TColor>(ReadIniSetting(ini::CanvasFontColor));
  font.Size = ReadIniSetting(ini::CanvasFontSize);
  BitsToFontStyle(ReadIniSetting(ini::CanvasFontStyle), font);
  font.Charset = ReadIniSetting(ini::CanvasFontCharset);
  CanvasHint->SetFont(font);
}

bool TDiagram::HitTest(TPoint) const { return true; }

namespace {

// What Erase paints with: its white rectangle looks the same whatever the pen's width.
void SetErasePaint(TPen& pen, TBrush& brush) {
  pen.Color = clWhite;
  pen.Style = TPenStyle::Solid;
  pen.Mode = TPenMode::Copy;
  brush.Color = clWhite;
  brush.Style = TBrushStyle::Solid;
}

}  // namespace

bool TDiagram::DrawKey(const TPicture& image, std::string& key) const {
  key.clear();
  AppendBytes(key, image.Width());
  AppendBytes(key, image.Height());
  AppendBytes(key, image.Scale());
  AppendBytes(key, GetActiveIndex());
  for (auto& e : Elements)
    if (!e->AppendDrawKey(key)) return false;
  return true;
}

void TDiagram::Draw(TPicture* image) {
  AttachImage(image);
  // A redraw of an unchanged diagram (each press and release on the teaching page) is a copy
  // of the kept pixels: drawing the curves anew costs milliseconds.
  const bool keep = image && DrawKey(*image, KeyScratch);
  // The state the drawing reads once Erase has set its paint: the rest of the pen and brush
  // the caller left (a cross, a hint) does not matter.
  TCanvasState before = image ? image->CanvasState() : TCanvasState{};
  SetErasePaint(before.Pen, before.Brush);
  if (keep && !Kept.key.empty() && KeyScratch == Kept.key && before.Matches(Kept.before, !Kept.penFree)) {
    for (auto& e : Elements) e->AttachImage(image);
    *image = Kept.after;
    return;
  }
  // Forgotten first: a drawing cut short by an exception is not kept.
  Kept.key.clear();
  if (image) image->StartPenTrace();
  Erase();
  TDiagrElem* active = GetActiveElement();
  for (auto& e : Elements)
    if (e.get() != active) e->DrawOnBlank(image);
  if (active) active->Draw(image);
  if (!keep) return;
  Kept.before = before;
  Kept.penFree = image->PenSetBeforeRead();
  Kept.after = *image;
  Kept.key.swap(KeyScratch);
}

void TDiagram::DropKeptDrawing() {
  Kept.key.clear();
  Kept.after = TPicture();
}

void TDiagram::Erase() {
  if (ImageMissing()) return;
  SetErasePaint(Image->Pen(), Image->Brush());
  Image->Rectangle(0, 0, Image->Width(), Image->Height());
}

bool TDiagram::IsMarkLine() const { return true; }

std::uint16_t TDiagram::VertexAt(TPoint p) const {
  const TDiagrElem* e = GetActiveElement();
  return e ? e->VertexAt(p) : 0;
}

bool TDiagram::CanAddBend() const {
  const TDiagrElem* e = GetActiveElement();
  return e && e->CanAddBend();
}

bool TDiagram::CanDeleteBend() const {
  const TDiagrElem* e = GetActiveElement();
  return e && e->CanDeleteBend();
}

// ---- limits and substances

void TDiagram::SetMinT(std::int32_t v) { SetLimit(MinT, v, -273, 10000); }

void TDiagram::SetMaxT(std::int32_t v) { SetLimit(MaxT, v, -273, 10000); }

void TDiagram::SetMinX(std::int32_t v) { SetLimit(MinX, v, 0, 10000); }

void TDiagram::SetMaxX(std::int32_t v) { SetLimit(MaxX, v, 0, 10000); }

void TDiagram::SetLimit(std::int32_t& limit, std::int32_t v, std::int32_t lo, std::int32_t hi) {
  // Compared before clamping: a value beyond the range still notifies when it clamps to the
  // current one.
  if (v == limit) return;
  limit = std::clamp(v, lo, hi);
  DoChange();
}

void TDiagram::SetLeftSubstance(std::string_view s) { SetSubstance(SubstanceA, s); }

void TDiagram::SetRightSubstance(std::string_view s) { SetSubstance(SubstanceB, s); }

void TDiagram::SetSubstance(AnsiString& substance, std::string_view s) {
  s = s.substr(0, std::min(s.size(), kSubstanceCapacity));
  if (s == substance) return;
  substance = AnsiString(s);
  DoChange();
}

const TFont& TDiagram::GetCanvasFont() const { return CanvasHint->Font(); }

// ---- element list

TDiagrElem* TDiagram::GetElement(int index) const {
  if (index < 0 || index >= GetElementCount()) return nullptr;
  return Elements[static_cast<std::size_t>(index)].get();
}

int TDiagram::IndexOf(const TDiagrElem* e) const {
  if (!e) return -1;
  for (std::size_t i = 0; i < Elements.size(); ++i)
    if (Elements[i].get() == e) return static_cast<int>(i);
  return -1;
}

void TDiagram::CopyHooksTo(TDiagrElem* e) {
  e->OnQueryChange = OnQueryChange;
  e->OnChange = OnChange;
  e->OnActivate = OnActivate;
  e->OnDeactivate = OnDeactivate;
  e->OnNewChange = [this] { ForgetRedoRemovals(); };
}

template <class T>
T* TDiagram::Append(std::unique_ptr<T> e, bool fromDialog) {
  T* raw = e.get();
  Elements.push_back(std::move(e));
  ForgetRedoRemovals();
  if (fromDialog) {
    // The element's own activation fires before it has hooks; the diagram's do fire.
    try {
      SetElementActivation(raw, true);
    } catch (...) {
      // A hook that fails (a redraw meeting a line it cannot evaluate) must not leave the
      // new element without hooks or the diagram looking unchanged.
      CopyHooksTo(raw);
      Modified = true;
      throw;
    }
    CopyHooksTo(raw);
    DoChange();
  } else if (BulkAdding) {
    // Activating each in turn would walk the whole list and notify (a redraw of the window)
    // for every record of the file. The newest keeps its state and waits for its hooks; the
    // one before it goes inactive quietly, before it gets them.
    if (BulkLast) {
      BulkLast->SetActive(false);
      CopyHooksTo(BulkLast);
    }
    BulkLast = raw;
  } else {
    CopyHooksTo(raw);
    SetElementActivation(raw, true);
  }
  return raw;
}

TDiagram::TLoadError TDiagram::ReadFileInBulk(const QString& fileName, TReadProgress& progress) {
  // Every element reads its settings as it is made.
  const TIniReadBatch settingsOnce;
  BulkAdding = true;
  BulkLast = nullptr;
  auto finish = [this] {
    BulkAdding = false;
    TDiagrElem* last = std::exchange(BulkLast, nullptr);
    if (!last) return;
    CopyHooksTo(last);
    SetElementActivation(last, true);
  };
  TLoadError r;
  try {
    r = ReadFile(fileName, progress);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return r;
}

TDiagrLine* TDiagram::AddLine(std::string_view name, TPoint first, TPoint last, TCoolingCurveKind coolingCurve,
                              std::string_view matterUnder, bool twoPhases, bool solidus, std::string_view alloyFile) {
  if (!DoQueryChange()) return nullptr;
  return Append(std::make_unique<TDiagrLine>(CutName(name), first, last, coolingCurve, matterUnder, twoPhases, solidus,
                                             alloyFile),
                true);
}

TDiagrPoint* TDiagram::AddPoint(std::string_view name, TPoint position, TCoolingCurveKind coolingCurve,
                                std::string_view matterUnder, bool twoPhases, bool solidus,
                                std::string_view alloyFile) {
  if (!DoQueryChange()) return nullptr;
  return Append(
      std::make_unique<TDiagrPoint>(CutName(name), position, coolingCurve, matterUnder, twoPhases, solidus, alloyFile),
      true);
}

TDiagrMarkLine* TDiagram::AddMarkLine(std::string_view name, TPoint first, TPoint last) {
  if (!DoQueryChange()) return nullptr;
  return Append(std::make_unique<TDiagrMarkLine>(CutName(name), first, last), true);
}

TDiagrLine* TDiagram::AddLineFromInternalData(const TElemInternalData& data) {
  return Append(std::make_unique<TDiagrLine>(data), false);
}

TDiagrPoint* TDiagram::AddPointFromInternalData(const TElemInternalData& data) {
  return Append(std::make_unique<TDiagrPoint>(data), false);
}

TDiagrMarkLine* TDiagram::AddMarkLineFromInternalData(const TElemInternalData& data) {
  return Append(std::make_unique<TDiagrMarkLine>(data), false);
}

void TDiagram::DeleteElement(TDiagrElem* e) {
  if (!e) return;
  const int i = IndexOf(e);
  if (i < 0) return;
  if (!DoQueryChange()) return;
  ForgetRedoRemovals();
  // Out of the list before it goes, so that its destroy hook sees no dead slot.
  std::unique_ptr<TDiagrElem> doomed = std::move(Elements[static_cast<std::size_t>(i)]);
  Elements.erase(Elements.begin() + i);
  doomed.reset();
  DoChange();
}

TDiagrElem* TDiagram::FindElement(std::string_view name) const {
  name = CutName(name);
  for (auto& e : Elements)
    if (e->GetName() == name) return e.get();
  return nullptr;
}

bool TDiagram::NameExists(std::string_view name) const {
  const AnsiString wanted = NormalizedName(CutName(name));
  for (auto& e : Elements)
    if (AnsiUpperCase(e->GetName()) == wanted) return true;
  return false;
}

void TDiagram::MakeUniqueName(int kind, AnsiString& name) const {
  const char* word = kind == ekLine ? "line" : kind == ekPoint ? "point" : kind == ekMarkLine ? "markline" : "unknown";
  char buf[32];
  for (int n = 1; n <= 999999; ++n) {
    std::snprintf(buf, sizeof buf, "%s%06d", word, n);
    name = buf;
    if (!NameExists(name)) return;
  }
}

namespace {
void SortIgnoringCase(std::vector<AnsiString>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const AnsiString& a, const AnsiString& b) { return AnsiCompareText(a, b) < 0; });
}
}  // namespace

void TDiagram::GetElementNames(std::vector<AnsiString>& list) const {
  list.clear();
  for (auto& e : Elements) list.push_back(e->GetName());
  SortIgnoringCase(list);
}

void TDiagram::GetPhaseNames(std::vector<AnsiString>& list) const {
  list.clear();
  for (auto& e : Elements)
    if (auto* line = dynamic_cast<const TDiagrLine*>(e.get())) list.push_back(line->GetMatterUnder());
  if (list.size() <= 1) return;
  SortIgnoringCase(list);
  // Drop the first of two equal neighbours until no neighbours are equal.
  bool removed = true;
  while (removed && list.size() >= 2) {
    removed = false;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
      if (NormalizedName(list[i]) == NormalizedName(list[i + 1])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        break;
      }
    }
  }
}

// ---- activation

void TDiagram::SetElementActivation(TDiagrElem* e, bool active) {
  DoActivate();
  for (auto& el : Elements) el->SetActive(el.get() == e ? active : false);
  DoDeactivate();
}

void TDiagram::ActivateByIndex(int i) {
  if (i < 0 || i >= GetElementCount()) return;
  SetElementActivation(Elements[static_cast<std::size_t>(i)].get(), true);
}

void TDiagram::ActivateElement(TDiagrElem* e) { ActivateByIndex(IndexOf(e)); }

void TDiagram::SelectElement(TDiagrElem* e) {
  if (!e || !DoQueryChange()) return;
  SetElementActivation(e, true);
}

void TDiagram::DeselectElement(TDiagrElem* e) {
  if (!e || !DoQueryChange()) return;
  SetElementActivation(e, false);
}

int TDiagram::GetActiveIndex() const {
  for (int i = GetElementCount() - 1; i >= 0; --i)
    if (Elements[static_cast<std::size_t>(i)]->GetActive()) return i;
  return -1;
}

TDiagrElem* TDiagram::GetActiveElement() const { return GetElement(GetActiveIndex()); }

// ---- modified state

bool TDiagram::IsModified() const {
  if (Modified) return true;
  return std::any_of(Elements.begin(), Elements.end(), [](const auto& e) { return e->GetModified(); });
}

void TDiagram::ClearModified() {
  for (auto& e : Elements) e->SetModified(false);
  Modified = false;
}

bool TDiagram::ActiveCanUndo() const {
  const TDiagrElem* e = GetActiveElement();
  return e && e->CanUndo();
}

bool TDiagram::ActiveCanUndoAll() const {
  const TDiagrElem* e = GetActiveElement();
  return e && e->CanUndoAll();
}

// The hit tests work in pixels of the picture drawn last (Image): their tolerances are pixel
// sizes, so they are the one place where the shown size changes an answer.
TDiagrElem* TDiagram::ElementAtPixel(TPoint p) const {
  const TDiagrElem* active = GetActiveElement();
  TDiagrElem* result = nullptr;
  bool activeHit = false;
  for (auto& e : Elements) {
    if (!e->HitTest(p)) continue;
    result = e.get();
    if (e.get() == active) activeHit = true;
  }
  return activeHit ? const_cast<TDiagrElem*>(active) : result;
}

// ---- conversions

TPoint TDiagram::UserToDiagram(TPoint u) const {
  const float rx = Range(MinX, MaxX);
  const float rt = Range(MinT, MaxT);
  TPoint p;
  p.X = rx == 0 ? 0
                : Clamp32(RoundSaturated(static_cast<double>(static_cast<std::int64_t>(u.X) - MinX) * DiagramUnits /
                                         static_cast<double>(rx)));
  const std::int64_t y = rt == 0 ? 0
                                 : RoundSaturated(static_cast<double>(static_cast<std::int64_t>(u.Y) - MinT) *
                                                  DiagramUnits / static_cast<double>(rt));
  p.Y = Clamp32(DiagramUnits - y);
  return p;
}

TPoint TDiagram::DiagramToUser(TPoint p) const {
  const double rx = Range(MinX, MaxX);
  const double rt = Range(MinT, MaxT);
  TPoint u;
  u.X = Clamp32(MinX + RoundSaturated(static_cast<double>(p.X) * rx / DiagramUnits));
  u.Y = Clamp32(MinT + RoundSaturated(rt - static_cast<double>(p.Y) * rt / DiagramUnits));
  return u;
}

TPoint TDiagram::PixelToUser(TPoint p) const {
  const double rx = Range(MinX, MaxX);
  const double rt = Range(MinT, MaxT);
  const int w = Image ? Image->Width() : 0;
  const int h = Image ? Image->Height() : 0;
  TPoint u{MinX, MinT};
  if (w > 0) u.X = Clamp32(MinX + RoundSaturated(static_cast<double>(p.X) * rx / w));
  if (h > 0) u.Y = Clamp32(MinT + RoundSaturated((static_cast<double>(h) - p.Y) * rt / h));
  return u;
}

}  // namespace eg
