#include "model/DiagramCheck.h"

#include <QCoreApplication>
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

QString Tr(const char* text) { return QCoreApplication::translate("eg::DiagramCheck", text); }

// The forms of an element's kind the sentences need, in the source language's cases.
struct TWords {
  const char* Nominative;    // "Линия"
  const char* Lower;         // "линия"
  const char* Genitive;      // "линии"
  const char* Accusative;    // "линию"
  const char* Instrumental;  // "линией"
};

constexpr TWords kPointWords = {
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "Точка"), QT_TRANSLATE_NOOP("eg::DiagramCheck", "точка"),
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "точки"), QT_TRANSLATE_NOOP("eg::DiagramCheck", "точку"),
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "точкой")};
constexpr TWords kMarkLineWords = {
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "Линия разметки"), QT_TRANSLATE_NOOP("eg::DiagramCheck", "линия разметки"),
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "линии разметки"), QT_TRANSLATE_NOOP("eg::DiagramCheck", "линию разметки"),
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "линией разметки")};
constexpr TWords kLineWords = {
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "Линия"), QT_TRANSLATE_NOOP("eg::DiagramCheck", "линия"),
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "линии"), QT_TRANSLATE_NOOP("eg::DiagramCheck", "линию"),
    QT_TRANSLATE_NOOP("eg::DiagramCheck", "линией")};

// The forms of e's kind, translated.
struct TKindWords {
  QString Nominative, Lower, Genitive, Accusative, Instrumental;
};

TKindWords WordsOf(const TDiagrElem* e) {
  const TWords& w = AsPoint(e) ? kPointWords : e->IsMarkLine() ? kMarkLineWords : kLineWords;
  return {Tr(w.Nominative), Tr(w.Lower), Tr(w.Genitive), Tr(w.Accusative), Tr(w.Instrumental)};
}

QString U(const char* s) { return QString::fromUtf8(s); }

// A name or a region's text in quotation marks.
QString InQuotes(const QString& text) {
  //: A name in quotation marks
  return QCoreApplication::translate("eg::DiagramCheck", "«%1»").arg(text);
}

// «name», or "без имени" for an element without one.
QString Quoted(const AnsiString& name) {
  const AnsiString t = TrimBlanks(name);
  //: Stands for the name of an element that has none
  return t.empty() ? QCoreApplication::translate("eg::DiagramCheck", "без имени") : InQuotes(FromWin1251(name));
}

QString Matter(const AnsiString& s) { return InQuotes(FromWin1251(s)); }

QString TemperatureText(const TDiagram& d, int y) { return DiagramToUserText(d, uaTemperature, y) + U(" °C"); }

QString PlaceText(const TDiagram& d, TPoint p) { return ConcentrationText(d, p.X) + U(", ") + TemperatureText(d, p.Y); }

QString RangeText(const TDiagram& d, int lo, int hi) {
  if (lo == hi)
    return QCoreApplication::translate("eg::DiagramCheck", "при концентрации %1").arg(ConcentrationText(d, lo));
  return QCoreApplication::translate("eg::DiagramCheck", "при концентрациях от %1 до %2")
      .arg(ConcentrationText(d, lo), ConcentrationText(d, hi));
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
              //: %1 the line, %2 where (at concentrations from ... to ...), %3 the shared abscissa
              QCoreApplication::translate("eg::DiagramCheck",
                                          "Линия %1 не может быть вычислена %2: у двух её вершин одна абсцисса "
                                          "(%3). Ученики увидят там сообщение об ошибке.")
                  .arg(name, RangeText(d_, *first, *last), ConcentrationText(d_, *shared)),
              std::make_pair(*first, *last));
        else
          Add("not-evaluable", i,
              //: %1 the line, %2 where (at concentrations from ... to ...)
              QCoreApplication::translate("eg::DiagramCheck",
                                          "Линия %1 не может быть вычислена %2: её вершины лежат слишком далеко за "
                                          "пределами диаграммы.")
                  .arg(name, RangeText(d_, *first, *last)),
              std::make_pair(*first, *last));
      } else if (shared) {
        // Every vertex on one abscissa: a level only there, no region under it.
        Add("vertical-segment", i,
            //: %1 the line, %2 its concentration
            QCoreApplication::translate("eg::DiagramCheck",
                                        "Линия %1 вертикальна (%2): программа находит её уровень только при этой "
                                        "концентрации, области под ней нет.")
                .arg(name, ConcentrationText(d_, *shared)),
            std::make_pair(*shared, *shared));
      }
    }
  }

  void UnnamedRegions() {
    for (int i = 0; i < d_.GetElementCount(); ++i) {
      const TDiagrElem* e = d_.GetElement(i);
      if (!IsPhaseElement(e) || !TrimBlanks(MatterOf(e)).empty()) continue;
      Add("unnamed-region", i,
          //: %1 the element's kind (line, point), %2 its name; the field of its dialog
          QCoreApplication::translate("eg::DiagramCheck",
                                      "Область под %1 %2 не названа: поле «Вещество под %1» пусто, ученики "
                                      "увидят пустое название.")
              .arg(WordsOf(e).Instrumental, Quoted(e->GetName())));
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
          //: %1 %2 the element's kind and name, %3 its region; %4 %5 the element above, %6 its region;
          //: %7 where (at concentrations from ... to ...)
          QCoreApplication::translate("eg::DiagramCheck",
                                      "Под %1 %2 область названа %3, хотя выше проходит %4 %5 с областью %6: "
                                      "ученики увидят жидкость в твёрдой области %7.")
              .arg(WordsOf(e).Instrumental, Quoted(e->GetName()), Matter(MatterOf(e)), WordsOf(above).Lower,
                   Quoted(above->GetName()), Matter(MatterOf(above)), RangeText(d_, g.lo, g.hi)),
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
        //: %1 the line, %2 its end (concentration, temperature), %3 its region, %4 the liquid there
        const char* sentence = left ? QT_TRANSLATE_NOOP("eg::DiagramCheck",
                                                        "За левым концом линии %1 (%2) область %3 ничем не закрыта: "
                                                        "ученики увидят там жидкость %4. Доведите линию до соседней "
                                                        "или поставьте точку.")
                                    : QT_TRANSLATE_NOOP("eg::DiagramCheck",
                                                        "За правым концом линии %1 (%2) область %3 ничем не закрыта: "
                                                        "ученики увидят там жидкость %4. Доведите линию до соседней "
                                                        "или поставьте точку.");
        Add("liquid-below-solid", i,
            Tr(sentence).arg(Quoted(l->GetName()), PlaceText(d_, ends[k]), Matter(l->GetMatterUnder()), Matter(*text)),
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
            //: %1 %2 the two lines, %3 the concentration
            f.Text = QCoreApplication::translate("eg::DiagramCheck",
                                                 "Линии %1 и %2 пересекаются при концентрации около %3 не в общей "
                                                 "вершине: за точкой пересечения области под ними меняются местами.")
                         .arg(Quoted(q.line->GetName()), Quoted(p.line->GetName()), ConcentrationText(d_, mid));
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
        key.assign(1, 'p');  // a char, not a literal: GCC 12's -O3 warns wrongly on the latter
        put(p->GetPosition());
      } else if (const TDiagrMarkLine* l = AsCurve(e)) {
        key.assign(1, l->IsMarkLine() ? 'm' : 'l');
        for (int k = 1; k <= l->GetVertexCount(); ++k) put(l->GetVertex(k));
      } else {
        continue;
      }
      const TKindWords w = WordsOf(e);
      if (auto [it, inserted] = shapes.try_emplace(key, i); !inserted) {
        const TDiagrElem* first = d_.GetElement(it->second);
        Add("duplicate", i,
            //: %1 %2 the element's kind and name, %3 %4 those of the one it repeats (of the same kind)
            QCoreApplication::translate("eg::DiagramCheck",
                                        "%1 %2 повторяет %3 %4: они лежат в одном и том же месте, лишнюю удалите.")
                .arg(w.Nominative, Quoted(e->GetName()), w.Accusative, Quoted(first->GetName())));
        continue;
      }
      const AnsiString name = AnsiUpperCase(TrimBlanks(e->GetName()));
      if (name.empty()) continue;
      if (auto [it, inserted] = names.try_emplace(name, i); !inserted)
        Add("duplicate", i,
            //: %1 %2 the element's kind and name, %3 %4 those of the element of the same name
            QCoreApplication::translate("eg::DiagramCheck",
                                        "%1 %2 названа так же, как %3 %4: по имени их не различить.")
                .arg(w.Nominative, Quoted(e->GetName()), WordsOf(d_.GetElement(it->second)).Lower,
                     Quoted(d_.GetElement(it->second)->GetName())));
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
      const QString kind = WordsOf(e).Instrumental;
      //: The check box of the element's dialog; %1 the element's kind (line, point)
      const QString box = QCoreApplication::translate("eg::DiagramCheck", "«Две фазы под %1»").arg(kind);
      if (plus)
        Add("two-phase-flag", i,
            //: %1 the region, %2 %3 the element's kind and name, %4 the check box
            QCoreApplication::translate("eg::DiagramCheck",
                                        "Область %1 под %2 %3 — смесь двух фаз, но флажок %4 снят: состав по "
                                        "правилу отрезков не будет показан.")
                .arg(Matter(matter), kind, Quoted(e->GetName()), box));
      else
        Add("two-phase-flag", i,
            //: %1 %2 the element's kind and name, %3 the check box, %4 the region
            QCoreApplication::translate("eg::DiagramCheck",
                                        "Под %1 %2 отмечен флажок %3, но в названии области %4 одна фаза.")
                .arg(kind, Quoted(e->GetName()), box, Matter(matter)));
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
          //: %1 the line, %2 %3 the temperatures of its ends
          QCoreApplication::translate("eg::DiagramCheck",
                                      "Линия %1 отмечена флажком «Линия солидус», но не горизонтальна (от %2 до %3): "
                                      "площадка на кривой охлаждения будет на неверной температуре.")
              .arg(Quoted(l->GetName()), TemperatureText(d_, bottom), TemperatureText(d_, top)),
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
              //: %1 the point, %2 where it is (concentration, temperature)
              QCoreApplication::translate("eg::DiagramCheck", "Точка %1 лежит за пределами диаграммы (%2).")
                  .arg(Quoted(e->GetName()), PlaceText(d_, p->GetPosition())));
      } else if (const TDiagrMarkLine* l = AsCurve(e)) {
        for (int k = 1; k <= l->GetVertexCount(); ++k) {
          if (!outside(l->GetVertex(k))) continue;
          Add("outside-limits", i,
              //: %1 the vertex's number, %2 %3 the line's kind and name, %4 where the vertex is
              QCoreApplication::translate("eg::DiagramCheck", "Вершина %1 %2 %3 лежит за пределами диаграммы (%4).")
                  .arg(QString::number(k), WordsOf(e).Genitive, Quoted(e->GetName()), PlaceText(d_, l->GetVertex(k))));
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
