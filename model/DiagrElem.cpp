#include "model/DiagrElem.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "base/Rounding.h"
#include "boxes/BoxesEx.h"
#include "settings/IniEx.h"
#include "settings/IniKeys.h"

namespace eg {

namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

int PixelAxisToDiagram(int p, int size) {
  if (size <= 0) return 0;
  // The product is exact; the division is the floating one.
  return RoundPixel(static_cast<double>(static_cast<std::int64_t>(p) * DiagramUnits) / size);
}

int DiagramAxisToPixel(int p, int size) {
  if (size <= 0) return 0;
  return Clamp32(RoundDiv(static_cast<std::int64_t>(p) * size, DiagramUnits));
}

}  // namespace

int Clamp32(std::int64_t v) { return static_cast<int>(v < kIntMin ? kIntMin : v > kIntMax ? kIntMax : v); }

int RoundPixel(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(kIntMin)) return static_cast<int>(kIntMin);
  if (v >= static_cast<double>(kIntMax)) return static_cast<int>(kIntMax);
  return static_cast<int>(std::nearbyint(v));
}

bool RoundLongDoubleToInt(long double v, int& out) {
  if (!std::isfinite(v)) return false;
  // rintl rounds as nearbyintl does (the current mode: halves to even) but compiles to one
  // instruction; the interpolation calls this for every term of every sample.
  const long double r = std::rintl(v);
  if (r < static_cast<long double>(kIntMin) || r > static_cast<long double>(kIntMax)) return false;
  out = static_cast<int>(r);
  return true;
}

// Where a picture's size enters every answer: a pixel means a diagram point only with the
// size of the picture it lies on, so callers pass the picture as shown (a grown one included).
TPoint PixelToDiagram(const TPicture* image, TPoint p) {
  if (!image) return {};
  return {PixelAxisToDiagram(p.X, image->Width()), PixelAxisToDiagram(p.Y, image->Height())};
}

TPoint DiagramToPixel(const TPicture* image, TPoint p) {
  if (!image) return {};
  return {DiagramAxisToPixel(p.X, image->Width()), DiagramAxisToPixel(p.Y, image->Height())};
}

TDiagrElem::TDiagrElem(std::string_view name)
    : Name(TrimBlanks(name.substr(0, std::min(name.size(), ElemNameCapacity)))) {
  // The setting's range lies within the stack's.
  UndoStack = std::make_unique<TAnyValueStack>(static_cast<std::uint16_t>(ReadIniSetting(ini::ElementsUndoMaxCount)));
}

TDiagrElem::~TDiagrElem() {
  DoDestroy();
  UndoStack.reset();
}

void TDiagrElem::SetName(std::string_view name) {
  name = name.substr(0, std::min(name.size(), ElemNameCapacity));
  if (name == std::string_view(Name)) return;
  if (!DoQueryChange()) return;
  Name.assign(name);
  DoChange();
}

bool TDiagrElem::AppendDrawKey(std::string&) const { return false; }

void TDiagrElem::AppendElemDrawKey(std::string& key) const {
  AppendBytes(key, typeid(*this).hash_code());
  AppendBytes(key, Active);
  AppendBytes(key, MarkerSize);
  AppendBytes(key, ActiveColor);
  AppendBytes(key, InactiveColor);
  AppendBytes(key, MarkerColor);
}

void TDiagrElem::AttachImage(TPicture* image) {
  Image = image;
  const long double w = image ? image->Width() : 0;
  const long double h = image ? image->Height() : 0;
  ScaleX = static_cast<float>(w * 0.00001L);
  ScaleY = static_cast<float>(h * 0.00001L);
}

bool TDiagrElem::ImageMissing() const {
  if (Image) return false;
  ErrorBox(QStringLiteral("INTERNAL ERROR: image not defined."), hc::InternalError);
  return true;
}

bool TDiagrElem::CanUndo() const { return UndoStack && !UndoStack->IsEmpty(); }

bool TDiagrElem::CanUndoAll() const { return UndoStack && !UndoStack->Clean(); }

void TDiagrElem::SetActive(bool value) {
  if (value == Active) return;
  Active = value;
  if (value)
    DoActivate();
  else
    DoDeactivate();
}

bool TDiagrElem::DoQueryChange() {
  bool allow = true;
  if (OnQueryChange) OnQueryChange(this, allow);
  return allow;
}

void TDiagrElem::DoChange() {
  Modified = true;
  if (OnChange) OnChange(this);
}

void TDiagrElem::DoDestroy() {
  if (OnDestroy) OnDestroy(this);
}

void TDiagrElem::DoActivate() {
  if (OnActivate) OnActivate(this);
}

void TDiagrElem::DoDeactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

void TDiagrElem::PushUndo(const void* block, std::uint16_t size, TChangeKind kind) {
  if (UndoStack->Clean()) {
    UndoKinds.clear();
    Forgot = false;
  }
  const bool full = UndoStack->Count() >= UndoStack->Capacity();
  UndoKinds.reserve(UndoKinds.size() + 1);
  UndoStack->Push(block, size);
  if (full && !UndoKinds.empty()) {
    ForgottenKind = UndoKinds.front();
    UndoKinds.erase(UndoKinds.begin());
    Forgot = true;
  }
  UndoKinds.push_back(kind);
}

bool TDiagrElem::QueryAndPush(const void* block, std::uint16_t size, TChangeKind kind) {
  if (!DoQueryChange()) return false;
  PushUndo(block, size, kind);
  RedoEntries.clear();
  if (OnNewChange) OnNewChange();
  return true;
}

void TDiagrElem::UndoBlock(void* block, std::uint16_t size) {
  if (!DoQueryChange()) return;
  // Everything is allocated before the pop, which raises on an empty history.
  const auto* bytes = static_cast<const unsigned char*>(block);
  TRedoEntry entry{std::vector<unsigned char>(bytes, bytes + size),
                   UndoKinds.empty() ? TChangeKind::Properties : UndoKinds.back()};
  RedoEntries.reserve(RedoEntries.size() + 1);
  UndoStack->Pop(block, size);
  if (!UndoKinds.empty()) UndoKinds.pop_back();
  RedoEntries.push_back(std::move(entry));
  DoChange();
}

void TDiagrElem::UndoAllBlock(void* block, std::uint16_t size) {
  if (!DoQueryChange()) return;
  if (UndoStack->Clean()) UndoStack->PopPrime(block, size);  // raises: nothing to return to
  // The states to redo, oldest first: the kept entries, then the current state. Without a
  // forgotten entry the oldest kept one is the first state itself, which needs no step.
  const auto* bytes = static_cast<const unsigned char*>(block);
  std::vector<std::vector<unsigned char>> states;
  states.reserve(UndoStack->Count() + 1u);
  states.emplace_back(bytes, bytes + size);
  std::vector<unsigned char> entry(size);
  while (!UndoStack->IsEmpty()) {
    UndoStack->Pop(entry.data(), size);
    states.push_back(entry);
  }
  std::reverse(states.begin() + 1, states.end());
  std::rotate(states.begin(), states.begin() + 1, states.end());  // current last
  // Step i leads to states[i]: the change of UndoKinds[i - 1], the first one (only after a
  // forgotten entry) the forgotten change.
  auto kindOf = [this](std::size_t i) {
    if (i == 0) return ForgottenKind;
    return i - 1 < UndoKinds.size() ? UndoKinds[i - 1] : TChangeKind::Properties;
  };
  const std::size_t first = Forgot ? 0 : 1;
  RedoEntries.reserve(RedoEntries.size() + states.size());
  for (std::size_t i = states.size(); i-- > first;) RedoEntries.push_back({std::move(states[i]), kindOf(i)});
  UndoStack->PopPrime(block, size);
  UndoStack->Clear();
  UndoKinds.clear();
  Forgot = false;
  DoChange();
}

void* TDiagrElem::StateBlock(std::uint16_t& size) {
  size = 0;
  return nullptr;
}

void TDiagrElem::Redo() {
  if (RedoEntries.empty()) return;
  std::uint16_t size = 0;
  void* block = StateBlock(size);
  if (!block || !DoQueryChange()) return;
  TRedoEntry& entry = RedoEntries.back();
  PushUndo(block, size, entry.Kind);
  std::memcpy(block, entry.Block.data(), std::min<std::size_t>(size, entry.Block.size()));
  RedoEntries.pop_back();
  DoChange();
}

bool TDiagrElem::NextUndoKind(TChangeKind& kind) const {
  if (!CanUndo()) return false;
  kind = UndoKinds.empty() ? TChangeKind::Properties : UndoKinds.back();
  return true;
}

bool TDiagrElem::NextRedoKind(TChangeKind& kind) const {
  if (RedoEntries.empty()) return false;
  kind = RedoEntries.back().Kind;
  return true;
}

void TDiagrElem::ReadElemSettings() {
  // A colour is the int's bit pattern (0x00BBGGRR); the sizes' ranges fit their fields.
  ActiveColor = static_cast<TColor>(ReadIniSetting(ini::ActiveColor));
  InactiveColor = static_cast<TColor>(ReadIniSetting(ini::InactiveColor));
  MarkerColor = static_cast<TColor>(ReadIniSetting(ini::MarkerColor));
  MarkerSize = static_cast<std::uint8_t>(ReadIniSetting(ini::MarkerSize));
}

int TDiagrElem::TolX() const { return ScaleX > 0 ? RoundPixel(MarkerSize / static_cast<double>(ScaleX)) : 0; }

int TDiagrElem::TolY() const { return ScaleY > 0 ? RoundPixel(MarkerSize / static_cast<double>(ScaleY)) : 0; }

void TDiagrElem::MarkerBox(TPoint v, int& left, int& top, int& right, int& bottom) const {
  MarkerBox(v, MarkerSize, left, top, right, bottom);
}

void TDiagrElem::MarkerBox(TPoint v, int size, int& left, int& top, int& right, int& bottom) const {
  const double x = static_cast<double>(v.X) * ScaleX, y = static_cast<double>(v.Y) * ScaleY;
  left = RoundPixel(x - size);
  top = RoundPixel(y - size);
  right = RoundPixel(x + size);
  bottom = RoundPixel(y + size);
}

int TDiagrElem::DrawnMarkerSize() const { return Image ? Image->Scaled(MarkerSize) : MarkerSize; }

int TDiagrElem::ScaledX(std::int64_t x) const { return RoundPixel(static_cast<double>(x) * ScaleX); }

int TDiagrElem::ScaledY(std::int64_t y) const { return RoundPixel(static_cast<double>(y) * ScaleY); }

}  // namespace eg
