#include "model/DiagramCheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>

#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "model/UserInput.h"

namespace eg {

namespace {

constexpr int kAbsent = std::numeric_limits<int>::min();
// Levels closer than this (diagram units, a tenth of a pixel at the default size) count as
// touching, not as one line above the other.
constexpr int kTouch = 50;
// Columns of the crossing and evaluation scans.
constexpr int kScanStep = 100;
// How far a line's levels may stray above its sampled ones between two scan columns.
constexpr std::int64_t kTopMargin = 2000;
// How far below a line's end the region beside it is asked.
constexpr int kBelowEnd = 100;

const TDiagrLine* AsLine(const TDiagrElem* e) { return dynamic_cast<const TDiagrLine*>(e); }
const TDiagrPoint* AsPoint(const TDiagrElem* e) { return dynamic_cast<const TDiagrPoint*>(e); }
const TDiagrMarkLine* AsCurve(const TDiagrElem* e) { return dynamic_cast<const TDiagrMarkLine*>(e); }

// The forms of an element's kind the sentences need.
struct TWords {
  const char* Nominative;    // "Линия"
  const char* Lower;         // "линия"
  const char* Genitive;      // "линии"
  const char* Accusative;    // "линию"
  const char* Instrumental;  // "линией"
};

TWords WordsOf(const TDiagrElem* e) {
  if (AsPoint(e)) return {"Точка", "точка", "точки", "точку", "точкой"};
  if (e->IsMarkLine())
    return {"Линия разметки", "линия разметки", "линии разметки", "линию разметки", "линией разметки"};
  return {"Линия", "линия", "линии", "линию", "линией"};
}

QString U(const char* s) { return QString::fromUtf8(s); }

// «name», or "без имени" for an element without one.
QString Quoted(const AnsiString& name) {
  const AnsiString t = TrimBlanks(name);
  return t.empty() ? U("без имени") : U("«") + FromWin1251(name) + U("»");
}

QString Matter(const AnsiString& s) { return U("«") + FromWin1251(s) + U("»"); }

QString TemperatureText(const TDiagram& d, int y) { return DiagramToUserText(d, uaTemperature, y) + U(" °C"); }

QString PlaceText(const TDiagram& d, TPoint p) { return ConcentrationText(d, p.X) + U(", ") + TemperatureText(d, p.Y); }

QString RangeText(const TDiagram& d, int lo, int hi) {
  if (lo == hi) return U("при концентрации ") + ConcentrationText(d, lo);
  return U("при концентрациях от ") + ConcentrationText(d, lo) + U(" до ") + ConcentrationText(d, hi);
}

// A region whose every phase is a liquid ("L", "L1+L2").
bool IsLiquidName(const AnsiString& name) {
  const AnsiString upper = AnsiUpperCase(TrimBlanks(name));
  if (upper.empty()) return false;
  std::size_t start = 0;
  while (start <= upper.size()) {
    const std::size_t plus = std::min(upper.find('+', start), upper.size());
    const AnsiString phase = TrimBlanks(std::string_view(upper).substr(start, plus - start));
    if (phase.empty() || phase[0] != 'L') return false;
    start = plus + 1;
  }
  return true;
}

AnsiString MatterOf(const TDiagrElem* e) {
  if (const TDiagrLine* l = AsLine(e)) return l->GetMatterUnder();
  if (const TDiagrPoint* p = AsPoint(e)) return p->GetMatterUnder();
  return {};
}

bool IsPhaseElement(const TDiagrElem* e) { return AsPoint(e) || AsLine(e); }

// The level of a phase element at x as the region query reads it: kAbsent where it has none
// (the query takes no level below 0) or cannot be evaluated.
int LevelAt(const TDiagrElem* e, int x) {
  int y = -1;
  if (const TDiagrLine* l = AsLine(e)) {
    if (!l->TryYAtX(x, y)) return kAbsent;
  } else {
    try {
      y = e->YAtX(x);
    } catch (const EInterpolationError&) {
      return kAbsent;
    }
  }
  return y < 0 ? kAbsent : y;
}

int MinVertexX(const TDiagrMarkLine& l) {
  int m = l.GetVertex(1).X;
  for (int i = 2; i <= l.GetVertexCount(); ++i) m = std::min(m, l.GetVertex(i).X);
  return m;
}

int MaxVertexX(const TDiagrMarkLine& l) {
  int m = l.GetVertex(1).X;
  for (int i = 2; i <= l.GetVertexCount(); ++i) m = std::max(m, l.GetVertex(i).X);
  return m;
}

// The region text at p as the teaching page names it; nullopt where the query fails.
std::optional<AnsiString> RegionText(const TDiagram& d, TPoint p) {
  try {
    AnsiString text;
    int level = -1;
    bool two = false;
    d.GetRegionInfo(p, text, level, two);
    return text;
  } catch (const EInterpolationError&) {
    return std::nullopt;
  }
}

// A phase line's levels on the scan columns of its span within the diagram.
struct TSampled {
  int index;
  const TDiagrLine* line;
  int lo, hi;          // span within the diagram
  int minY, maxY;      // of the sampled values
  std::vector<int> y;  // at Grid(lo), Grid(lo) + step, ..., hi
};

// The abscissas where a phase element may have a level, with a margin: outside them it
// answers -1 (absent) and takes no part in the region query.
struct TSpan {
  std::int64_t lo, hi;
  int index;
  const TDiagrLine* line = nullptr;  // or a point
  const TDiagrPoint* point = nullptr;
  // About the smallest level it takes (a point's level, a line's sampled one less a margin):
  // a query below it need not evaluate the element.
  std::int64_t top = std::numeric_limits<std::int64_t>::min();
};

std::optional<TSpan> SpanOf(const TDiagrElem* e, int index) {
  if (const TDiagrPoint* p = AsPoint(e)) {
    const std::int64_t px = p->GetPosition().X, w = p->WidthInUnits();
    return TSpan{px - w - 1, px + w + 1, index, nullptr, p};
  }
  if (const TDiagrLine* l = AsLine(e)) {
    // A vertical segment answers within the marker's tolerance of its abscissa.
    const float scale = l->GetScaleX();
    const std::int64_t tol = scale > 0 ? static_cast<std::int64_t>(l->GetMarkerSize() / scale) + 2 : 0;
    return TSpan{static_cast<std::int64_t>(MinVertexX(*l)) - tol - 1,
                 static_cast<std::int64_t>(MaxVertexX(*l)) + tol + 1, index, l, nullptr};
  }
  return std::nullopt;
}

class TChecker {
 public:
  TChecker(const TDiagram& d, const TDiagramCheckOptions& o) : d_(d), grid_(std::max(1, o.GridStep)) {
    SampleLines();
    std::size_t next = 0;
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      std::optional<TSpan> s = SpanOf(d_.GetElement(i), i);
      if (!s) continue;
      if (const TDiagrPoint* p = AsPoint(d_.GetElement(i))) s->top = LevelAt(p, p->GetPosition().X);
      while (next < sampled_.size() && sampled_[next].index < i) ++next;
      if (next < sampled_.size() && sampled_[next].index == i) {
        const TSampled& t = sampled_[next];
        std::int64_t top = t.minY;
        for (int k = 1; k <= t.line->GetVertexCount(); ++k) top = std::min<std::int64_t>(top, t.line->GetVertex(k).Y);
        s->top = top - kTopMargin;
      }
      spans_.push_back(*s);
    }
  }

  void SampleLines() {
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrLine* l = AsLine(d_.GetElement(i));
      if (!l) continue;
      TSampled s{i,
                 l,
                 std::max(MinVertexX(*l), 0),
                 std::min(MaxVertexX(*l), DiagramUnits),
                 std::numeric_limits<int>::max(),
                 std::numeric_limits<int>::min(),
                 {}};
      if (s.lo >= s.hi) continue;
      bool fails = false;
      for (std::int64_t x = Grid(s.lo); x <= s.hi; x += kScanStep) {
        int y;
        if (!l->TryYAtX(static_cast<int>(x), y)) {
          fails = true;  // told by the evaluation rule
          break;
        }
        s.y.push_back(y);
        s.minY = std::min(s.minY, y);
        s.maxY = std::max(s.maxY, y);
      }
      if (!fails && !s.y.empty()) sampled_.push_back(std::move(s));
    }
  }

  std::vector<TDiagramFinding> Run() {
    Evaluation();
    UnnamedRegions();
    LiquidBelowSolid();
    Crossings();
    Duplicates();
    TwoPhaseFlags();
    SolidusNotHorizontal();
    OutsideLimits();
    return std::move(findings_);
  }

 private:
  void Add(const char* kind, int index, QString text, std::optional<std::pair<int, int>> range = std::nullopt) {
    TDiagramFinding f;
    f.Kind = kind;
    f.ElementIndex = index;
    f.ElementName = d_.GetElement(index)->GetName();
    f.Text = std::move(text);
    f.Range = range;
    findings_.push_back(std::move(f));
  }

  // Lines the region query cannot evaluate somewhere on their span.
  void Evaluation() {
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrLine* l = AsLine(d_.GetElement(i));
      if (!l) continue;
      const int n = l->GetVertexCount();
      std::optional<int> shared;
      for (int a = 1; a <= n && !shared; ++a)
        for (int b = a + 1; b <= n && !shared; ++b)
          if (l->GetVertex(a).X == l->GetVertex(b).X) shared = l->GetVertex(a).X;
      const int lo = MinVertexX(*l), hi = MaxVertexX(*l);
      // Where the query may ask: the span, within the diagram.
      const std::int64_t from = std::max(lo, 0), to = std::min(hi, DiagramUnits);
      std::optional<int> first, last;
      for (std::int64_t x = from; x <= to; x = x == to ? to + 1 : std::min(x + kScanStep, to)) {
        int y;
        if (l->TryYAtX(static_cast<int>(x), y)) continue;
        if (!first) first = static_cast<int>(x);
        last = static_cast<int>(x);
      }
      const QString name = Quoted(l->GetName());
      if (first) {
        if (shared)
          Add("vertical-segment", i,
              U("Линия ") + name + U(" не может быть вычислена ") + RangeText(d_, *first, *last) +
                  U(": у двух её вершин одна абсцисса (") + ConcentrationText(d_, *shared) +
                  U("). Ученики увидят там сообщение об ошибке."),
              std::make_pair(*first, *last));
        else
          Add("not-evaluable", i,
              U("Линия ") + name + U(" не может быть вычислена ") + RangeText(d_, *first, *last) +
                  U(": её вершины лежат слишком далеко за пределами диаграммы."),
              std::make_pair(*first, *last));
      } else if (shared) {
        // Every vertex on one abscissa: a level only there, no region under it.
        Add("vertical-segment", i,
            U("Линия ") + name + U(" вертикальна (") + ConcentrationText(d_, *shared) +
                U("): программа находит её уровень только при этой концентрации, области под ней нет."),
            std::make_pair(*shared, *shared));
      }
    }
  }

  void UnnamedRegions() {
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrElem* e = d_.GetElement(i);
      if (!IsPhaseElement(e) || !TrimBlanks(MatterOf(e)).empty()) continue;
      const TWords w = WordsOf(e);
      Add("unnamed-region", i,
          U("Область под ") + U(w.Instrumental) + U(" ") + Quoted(e->GetName()) +
              U(" не названа: поле «Вещество под ") + U(w.Instrumental) +
              U("» пусто, ученики увидят пустое название."));
    }
  }

  // "L" where the solid should be: under an element named liquid below a solid region, found
  // on the probe grid, and beside the end of a line where nothing closes the region below it.
  void LiquidBelowSolid() {
    struct TGroup {
      int lo = 0, hi = 0;
      int above = -1;
    };
    std::map<int, TGroup> groups;  // by the element whose region answers "L"
    struct TLevel {
      int y;
      int index;
    };
    std::vector<TLevel> column;
    for (std::int64_t x = 0; x <= DiagramUnits; x += grid_) {
      column.clear();
      for (const TSpan& sp : spans_) {
        if (x < sp.lo || x > sp.hi) continue;
        int y = -1;
        if (sp.line ? !sp.line->TryYAtX(static_cast<int>(x), y) : (y = sp.point->YAtX(static_cast<int>(x)), false))
          continue;
        if (y < 0) continue;
        column.push_back({y, sp.index});
      }
      std::sort(column.begin(), column.end(),
                [](const TLevel& a, const TLevel& b) { return a.y != b.y ? a.y < b.y : a.index < b.index; });
      std::size_t next = 0;
      int current = -1, currentLevel = -1, solidAbove = -1, confirmed = -1;
      for (std::int64_t y = 0; y <= DiagramUnits; y += grid_) {
        for (; next < column.size() && column[next].y <= y; ++next) {
          const TLevel& c = column[next];
          // The nearest level at or above wins, the first element of equal levels.
          if (c.y > currentLevel) {
            if (current >= 0 && !IsLiquidName(MatterOf(d_.GetElement(current)))) solidAbove = current;
            current = c.index;
            currentLevel = c.y;
          } else if (!IsLiquidName(MatterOf(d_.GetElement(c.index)))) {
            solidAbove = c.index;
          }
        }
        if (current < 0 || solidAbove < 0 || current == confirmed) continue;
        if (!IsLiquidName(MatterOf(d_.GetElement(current)))) continue;
        // The quick column says "L": the model's own answer decides, where it can give one.
        const std::optional<AnsiString> text = RegionText(d_, {static_cast<int>(x), static_cast<int>(y)});
        if (text && !IsLiquidName(*text)) continue;
        confirmed = current;
        auto [it, inserted] = groups.try_emplace(current, TGroup{static_cast<int>(x), static_cast<int>(x), solidAbove});
        if (!inserted) {
          it->second.lo = std::min(it->second.lo, static_cast<int>(x));
          it->second.hi = std::max(it->second.hi, static_cast<int>(x));
        }
      }
    }
    for (const auto& [index, g] : groups) {
      const TDiagrElem* e = d_.GetElement(index);
      const TDiagrElem* above = d_.GetElement(g.above);
      Add("liquid-below-solid", index,
          U("Под ") + U(WordsOf(e).Instrumental) + U(" ") + Quoted(e->GetName()) + U(" область названа ") +
              Matter(MatterOf(e)) + U(", хотя выше проходит ") + U(WordsOf(above).Lower) + U(" ") +
              Quoted(above->GetName()) + U(" с областью ") + Matter(MatterOf(above)) +
              U(": ученики увидят жидкость в твёрдой области ") + RangeText(d_, g.lo, g.hi) + U("."),
          std::make_pair(g.lo, g.hi));
    }

    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrLine* l = AsLine(d_.GetElement(i));
      if (!l || TrimBlanks(l->GetMatterUnder()).empty() || IsLiquidName(l->GetMatterUnder())) continue;
      const TPoint ends[2] = {l->GetFirstVertex(), l->GetLastVertex()};
      if (ends[0].X == ends[1].X) continue;  // a vertical line: told above
      for (int k = 0; k < 2; ++k) {
        const bool left = (ends[k].X < ends[1 - k].X);
        const std::int64_t x = static_cast<std::int64_t>(ends[k].X) + (left ? -1 : 1);
        const std::int64_t y = static_cast<std::int64_t>(ends[k].Y) + kBelowEnd;
        if (x < 0 || x > DiagramUnits || y < 0 || y > DiagramUnits) continue;
        // Only the model's "L" counts; the quick answer spares asking it elsewhere. Where the
        // query fails the students see the error report instead: told above.
        if (!QuickAnswerIsLiquid(x, y)) continue;
        const std::optional<AnsiString> text = RegionText(d_, {static_cast<int>(x), static_cast<int>(y)});
        if (!text || !IsLiquidName(*text)) continue;
        Add("liquid-below-solid", i,
            U("За ") + U(left ? "левым" : "правым") + U(" концом линии ") + Quoted(l->GetName()) + U(" (") +
                PlaceText(d_, ends[k]) + U(") область ") + Matter(l->GetMatterUnder()) +
                U(" ничем не закрыта: ученики увидят там жидкость ") + Matter(*text) +
                U(". Доведите линию до соседней или поставьте точку."),
            std::make_pair(static_cast<int>(x), static_cast<int>(x)));
      }
    }
  }

  // The region of the nearest element at or above (x, y) is liquid, or there is none; an
  // element that cannot be evaluated there leaves the answer to the model.
  bool QuickAnswerIsLiquid(std::int64_t x, std::int64_t y) const {
    int best = -1, bestLevel = -1;
    for (const TSpan& sp : spans_) {
      if (x < sp.lo || x > sp.hi || y < sp.top) continue;
      int level = -1;
      if (sp.line) {
        if (!sp.line->TryYAtX(static_cast<int>(x), level)) return true;
        if (level < 0) level = kAbsent;
      } else {
        level = sp.point->YAtX(static_cast<int>(x));
        if (level < 0) level = kAbsent;
      }
      if (level != kAbsent && level > bestLevel && level <= y) {
        best = sp.index;
        bestLevel = level;
      }
    }
    return best < 0 || IsLiquidName(MatterOf(d_.GetElement(best)));
  }

  // Phase lines that pass from one side of another to its other side away from a vertex they
  // share.
  void Crossings() {
    // By the start of their spans, so that each line meets only those its span overlaps; each
    // pair is told on the later element of the two.
    const std::vector<TSampled>& lines = sampled_;
    std::vector<std::size_t> order(lines.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lines[a].lo < lines[b].lo; });
    struct TCrossing {
      std::size_t later, earlier;
      TDiagramFinding finding;
    };
    std::vector<TCrossing> crossings;
    for (std::size_t i = 0; i < order.size(); ++i) {
      for (std::size_t j = i + 1; j < order.size() && lines[order[j]].lo < lines[order[i]].hi; ++j) {
        const std::size_t a = std::min(order[i], order[j]), b = std::max(order[i], order[j]);
        const TSampled& p = lines[a];
        const TSampled& q = lines[b];
        const int lo = std::max(p.lo, q.lo), hi = std::min(p.hi, q.hi);
        if (lo >= hi || p.maxY + kTouch < q.minY || q.maxY + kTouch < p.minY) continue;
        int lastSign = 0, lastX = 0;
        for (std::int64_t x = Grid(lo); x <= hi; x += kScanStep) {
          const int yp = p.y[static_cast<std::size_t>((x - Grid(p.lo)) / kScanStep)];
          const int yq = q.y[static_cast<std::size_t>((x - Grid(q.lo)) / kScanStep)];
          const std::int64_t diff = static_cast<std::int64_t>(yp) - yq;
          const int sign = diff > kTouch ? 1 : diff < -kTouch ? -1 : 0;
          if (sign == 0) continue;
          if (lastSign != 0 && sign != lastSign && !SharesVertexIn(*p.line, *q.line, lastX, static_cast<int>(x))) {
            const int mid = static_cast<int>((lastX + x) / 2);
            TDiagramFinding f;
            f.Kind = "crossing";
            f.ElementIndex = q.index;
            f.ElementName = q.line->GetName();
            f.Text = U("Линии ") + Quoted(q.line->GetName()) + U(" и ") + Quoted(p.line->GetName()) +
                     U(" пересекаются при концентрации около ") + ConcentrationText(d_, mid) +
                     U(" не в общей вершине: за точкой пересечения области под ними меняются местами.");
            f.Range = std::make_pair(lastX, static_cast<int>(x));
            crossings.push_back({b, a, std::move(f)});
            break;
          }
          lastSign = sign;
          lastX = static_cast<int>(x);
        }
      }
    }
    // In the order of the elements, as the other rules.
    std::sort(crossings.begin(), crossings.end(), [](const TCrossing& x, const TCrossing& y) {
      return x.later != y.later ? x.later < y.later : x.earlier < y.earlier;
    });
    for (TCrossing& c : crossings) findings_.push_back(std::move(c.finding));
  }

  // The first scan column at or right of x.
  static std::int64_t Grid(std::int64_t x) { return (x + kScanStep - 1) / kScanStep * kScanStep; }

  static bool SharesVertexIn(const TDiagrLine& a, const TDiagrLine& b, int lo, int hi) {
    for (int i = 1; i <= a.GetVertexCount(); ++i) {
      const TPoint v = a.GetVertex(i);
      if (v.X < lo || v.X > hi) continue;
      for (int k = 1; k <= b.GetVertexCount(); ++k) {
        const TPoint w = b.GetVertex(k);
        if (std::abs(static_cast<std::int64_t>(v.X) - w.X) <= kTouch &&
            std::abs(static_cast<std::int64_t>(v.Y) - w.Y) <= kTouch)
          return true;
      }
    }
    return false;
  }

  void Duplicates() {
    std::map<std::string, int> shapes;
    std::map<AnsiString, int> names;
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrElem* e = d_.GetElement(i);
      std::string key;
      auto put = [&key](TPoint p) {
        key.append(reinterpret_cast<const char*>(&p.X), sizeof p.X);
        key.append(reinterpret_cast<const char*>(&p.Y), sizeof p.Y);
      };
      if (const TDiagrPoint* p = AsPoint(e)) {
        key = "p";
        put(p->GetPosition());
      } else if (const TDiagrMarkLine* l = AsCurve(e)) {
        key = l->IsMarkLine() ? "m" : "l";
        for (int k = 1; k <= l->GetVertexCount(); ++k) put(l->GetVertex(k));
      } else {
        continue;
      }
      const TWords w = WordsOf(e);
      if (auto [it, inserted] = shapes.try_emplace(key, i); !inserted) {
        const TDiagrElem* first = d_.GetElement(it->second);
        Add("duplicate", i,
            U(w.Nominative) + U(" ") + Quoted(e->GetName()) + U(" повторяет ") + U(w.Accusative) + U(" ") +
                Quoted(first->GetName()) + U(": они лежат в одном и том же месте, лишнюю удалите."));
        continue;
      }
      const AnsiString name = AnsiUpperCase(TrimBlanks(e->GetName()));
      if (name.empty()) continue;
      if (auto [it, inserted] = names.try_emplace(name, i); !inserted)
        Add("duplicate", i,
            U(w.Nominative) + U(" ") + Quoted(e->GetName()) + U(" названа так же, как ") +
                U(WordsOf(d_.GetElement(it->second)).Lower) + U(" ") + Quoted(d_.GetElement(it->second)->GetName()) +
                U(": по имени их не различить."));
    }
  }

  void TwoPhaseFlags() {
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrElem* e = d_.GetElement(i);
      bool flag;
      if (const TDiagrLine* l = AsLine(e))
        flag = l->GetTwoPhases();
      else if (const TDiagrPoint* p = AsPoint(e))
        flag = p->GetTwoPhases();
      else
        continue;
      const AnsiString matter = TrimBlanks(MatterOf(e));
      if (matter.empty()) continue;  // told as an unnamed region
      const bool plus = matter.find('+') != AnsiString::npos;
      if (plus == flag) continue;
      const TWords w = WordsOf(e);
      const QString box = U("«Две фазы под ") + U(w.Instrumental) + U("»");
      if (plus)
        Add("two-phase-flag", i,
            U("Область ") + Matter(matter) + U(" под ") + U(w.Instrumental) + U(" ") + Quoted(e->GetName()) +
                U(" — смесь двух фаз, но флажок ") + box + U(" снят: состав по правилу отрезков не будет показан."));
      else
        Add("two-phase-flag", i,
            U("Под ") + U(w.Instrumental) + U(" ") + Quoted(e->GetName()) + U(" отмечен флажок ") + box +
                U(", но в названии области ") + Matter(matter) + U(" одна фаза."));
    }
  }

  void SolidusNotHorizontal() {
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrLine* l = AsLine(d_.GetElement(i));
      if (!l || !l->GetSolidus()) continue;
      int top = l->GetVertex(1).Y, bottom = top;
      for (int k = 2; k <= l->GetVertexCount(); ++k) {
        top = std::min(top, l->GetVertex(k).Y);
        bottom = std::max(bottom, l->GetVertex(k).Y);
      }
      if (top == bottom) continue;
      Add("solidus-not-horizontal", i,
          U("Линия ") + Quoted(l->GetName()) + U(" отмечена флажком «Линия солидус», но не горизонтальна (от ") +
              TemperatureText(d_, bottom) + U(" до ") + TemperatureText(d_, top) +
              U("): площадка на кривой охлаждения будет на неверной температуре."),
          std::make_pair(MinVertexX(*l), MaxVertexX(*l)));
    }
  }

  void OutsideLimits() {
    auto outside = [](TPoint p) { return p.X < 0 || p.X > DiagramUnits || p.Y < 0 || p.Y > DiagramUnits; };
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrElem* e = d_.GetElement(i);
      if (const TDiagrPoint* p = AsPoint(e)) {
        if (outside(p->GetPosition()))
          Add("outside-limits", i,
              U("Точка ") + Quoted(e->GetName()) + U(" лежит за пределами диаграммы (") +
                  PlaceText(d_, p->GetPosition()) + U(")."));
      } else if (const TDiagrMarkLine* l = AsCurve(e)) {
        for (int k = 1; k <= l->GetVertexCount(); ++k) {
          if (!outside(l->GetVertex(k))) continue;
          Add("outside-limits", i,
              U("Вершина ") + QString::number(k) + U(" ") + U(WordsOf(e).Genitive) + U(" ") + Quoted(e->GetName()) +
                  U(" лежит за пределами диаграммы (") + PlaceText(d_, l->GetVertex(k)) + U(")."));
          break;
        }
      }
    }
  }

  const TDiagram& d_;
  const int grid_;
  std::vector<TSampled> sampled_;  // the phase lines that can be evaluated on their span
  std::vector<TSpan> spans_;       // of the phase elements, in list order
  std::vector<TDiagramFinding> findings_;
};

}  // namespace

QString ConcentrationText(const TDiagram& diagram, int x) {
  QString text = DiagramToUserText(diagram, uaConcentration, x) + U(" %");
  const AnsiString b = TrimBlanks(diagram.GetSubstanceB());
  if (!b.empty()) text += U(" ") + FromWin1251(b);
  return text;
}

std::vector<TDiagramFinding> CheckDiagram(const TDiagram& diagram, const TDiagramCheckOptions& options) {
  return TChecker(diagram, options).Run();
}

}  // namespace eg
