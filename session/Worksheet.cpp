/*
 * Makes a worksheet from a phase diagram and prints it as a PDF of tasks followed by answers.
 * MakeWorksheet draws random pixels from a seed, keeps those lying well inside a named region,
 * spreads the choice over the regions and has WorksheetAnswers fill in the text for each chosen
 * pixel. WorksheetPdf then hands the finished sheet to TSheetPainter, whose Tasks must run before
 * Answers, since both move one shared vertical position down the pages. Pixels refer throughout to
 * a picture of the sheet's PictureSize, so choosing, answering and drawing must use the same size.
 */
#include "session/Worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <exception>
#include <random>

#include "canvas/Picture.h"
#include "model/DiagrElem.h"
#include "model/Diagram.h"
#include "model/UserInput.h"
#include "session/Axes.h"
#include "session/Render.h"
#include "session/TeachingProbe.h"
#include "text/Win1251.h"

namespace eg {

namespace {

// Candidates drawn for the choice, and the rings (pixels) around one that must lie in its region:
// the clearest candidates are taken first, and a narrow region (a solid solution at an edge)
// still gets one a couple of pixels from its lines.
constexpr int kCandidates = 2500;
// In ascending order: Clearance stops at the first ring that fails, so its count tells how far the
// region reaches.
constexpr int kRings[] = {2, 4, 7, 11, 16, 22, 28};
// No candidate nearer the picture's edge than this, nor nearer another chosen alloy.
constexpr int kEdgeMargin = 2;
constexpr int kAlloySpacing = 24;

// A drawn pixel that passed at least the smallest ring.
struct TCandidate {
  TPoint Pixel;
  QString Key;
  int Clearance = 0;  // the rings passed
};

// The region's text, trimmed and in upper case, serves as its identity, so regions with the same
// text count as one. ok is false when the diagram cannot interpolate at the pixel; a region
// without a name gives ok with an empty key. Other exceptions pass through.
QString RegionKey(const TDiagram& diagram, const TPicture& picture, TPoint pixel, bool& ok) {
  ok = false;
  try {
    AnsiString text;
    int level = -1;
    bool two = false;
    diagram.GetRegionInfo(PixelToDiagram(picture, pixel), text, level, two);
    ok = true;
    return FromWin1251(text).trimmed().toUpper();
  } catch (const EInterpolationError&) {
    return {};
  }
}

// How many rings around pixel lie wholly in its region (eight points each); -1 when the pixel's
// own region cannot be told or has no name.
int Clearance(const TDiagram& diagram, const TPicture& picture, TPoint pixel, const QString& key) {
  // Ends between 0 and 7, the number of rings. The caller has already found key and made sure it
  // is not empty.
  int passed = 0;
  for (const int r : kRings) {
    // About r divided by the square root of 2 in whole pixels, which keeps the diagonal points
    // near the same circle: r = 2 gives 1, r = 28 gives 19.
    const int d = r * 7 / 10;
    const TPoint around[] = {{r, 0}, {-r, 0}, {0, r}, {0, -r}, {d, d}, {d, -d}, {-d, d}, {-d, -d}};
    for (const TPoint o : around) {
      const TPoint q{pixel.X + o.X, pixel.Y + o.Y};
      // A ring crossing the picture's edge fails. The edge margin of 2 lets the smallest ring fit
      // for every candidate: from x = 2 it reaches column 0, from x = w - 3 column w - 1.
      if (q.X < 0 || q.Y < 0 || q.X >= picture.Width() || q.Y >= picture.Height()) return passed;
      bool ok = false;
      if (RegionKey(diagram, picture, q, ok) != key || !ok) return passed;
    }
    ++passed;
  }
  return passed;
}

// True for an empty list, so the first alloy is always accepted.
bool FarFromAll(TPoint p, const std::vector<TPoint>& chosen) {
  for (const TPoint c : chosen) {
    const long long dx = p.X - c.X, dy = p.Y - c.Y;
    // Squares are compared, sparing the root: 24 * 24 = 576. An offset of (20, 14) gives 596 and
    // passes, (20, 13) gives 569 and is too near.
    if (dx * dx + dy * dy < static_cast<long long>(kAlloySpacing) * kAlloySpacing) return false;
  }
  return true;
}

}  // namespace

// Leaves Number for MakeWorksheet to assign. Interpolation errors are not caught here;
// MakeWorksheet passes only pixels whose region lookup has already succeeded at this size.
TWorksheetAlloy WorksheetAnswers(const TDiagram& diagram, QSize pictureSize, TPoint pixel) {
  // Nothing is drawn on it: it supplies the size by which pixels and diagram units are converted.
  const TPicture picture(pictureSize.width(), pictureSize.height());
  TWorksheetAlloy a;
  a.Pixel = pixel;
  a.Point = PixelToDiagram(picture, pixel);
  const QLocale locale = UserTextLocale();
  a.Position = PointerReadout(diagram, picture, pixel, locale);
  AnsiString text;
  int level = -1;
  a.Kind = diagram.GetRegionInfo(a.Point, text, level, a.TwoPhase);
  a.Region = FromWin1251(text);
  const TProbeComposition c = TTeachingProbe::Composition(diagram, picture, pixel, locale);
  a.Fractions = c.Text;
  a.Phases = c.PhasesText;
  return a;
}

TWorksheet MakeWorksheet(const TDiagram& diagram, int alloyCount, std::optional<std::uint32_t> seed,
                         QSize pictureSize) {
  TWorksheet sheet;
  sheet.PictureSize = pictureSize;
  // Only without a seed of the teacher's: the one drawn is printed on the sheet.
  sheet.Seed = seed ? *seed : static_cast<std::uint32_t>(std::random_device{}());
  // OneAlloyPerRegion is both the lower bound and a mode of its own, so any smaller count selects
  // that mode too.
  alloyCount = std::clamp(alloyCount, OneAlloyPerRegion, MaxWorksheetAlloys);
  const int w = pictureSize.width(), h = pictureSize.height();
  // Keeps the divisors of the remainders below positive. The sheet returned has its size and seed
  // but no alloys.
  if (w <= 2 * kEdgeMargin || h <= 2 * kEdgeMargin) return sheet;
  const TPicture picture(w, h);

  // mt19937's sequence is fixed by the standard; the distributions are not, so the numbers are
  // taken from it directly and the same seed gives the same sheet everywhere.
  std::mt19937 rng(sheet.Seed);
  std::vector<QString> order;  // the regions in the order first met
  std::vector<std::vector<TCandidate>> groups;
  for (int i = 0; i < kCandidates; ++i) {
    // Braces fix the order of evaluation, x before y, which the repeatable sequence depends on.
    // Two numbers are taken per pass before any test, so a rejected pixel does not shift the later
    // ones. For a width of 377 the remainder is 0..372 and x is 2..374.
    const TPoint p{kEdgeMargin + static_cast<int>(rng() % static_cast<std::uint32_t>(w - 2 * kEdgeMargin)),
                   kEdgeMargin + static_cast<int>(rng() % static_cast<std::uint32_t>(h - 2 * kEdgeMargin))};
    bool ok = false;
    const QString key = RegionKey(diagram, picture, p, ok);
    if (!ok || key.isEmpty()) continue;
    const int clearance = Clearance(diagram, picture, p, key);
    // Not even the smallest ring fits: the pixel is too near a line for its region to be read by
    // eye.
    if (clearance < 1) continue;
    TCandidate c{p, key, clearance};
    // order and groups run in parallel: the key at an index names the group at that index.
    const auto at = std::find(order.begin(), order.end(), key);
    if (at == order.end()) {
      order.push_back(key);
      groups.push_back({c});
    } else {
      groups[static_cast<std::size_t>(at - order.begin())].push_back(c);
    }
  }
  // Each region's clearest candidates first; among equals the order drawn.
  for (auto& g : groups)
    std::stable_sort(g.begin(), g.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.Clearance > b.Clearance; });

  std::vector<TPoint> chosen;
  // One cursor per region. Candidates skipped as too near need no second look, because chosen only
  // grows.
  std::vector<std::size_t> next(groups.size(), 0);
  // In the one-per-region mode this is an upper limit: a region whose candidates are all too near
  // the chosen ones gets no alloy.
  const std::size_t wanted = alloyCount == OneAlloyPerRegion ? groups.size() : static_cast<std::size_t>(alloyCount);
  // Round by round, one more alloy from each region, until enough or none is left.
  bool any = true;
  while (chosen.size() < wanted && any) {
    // Set again only when a region gives an alloy; a round without one ends the loop, even short
    // of wanted.
    any = false;
    for (std::size_t g = 0; g < groups.size() && chosen.size() < wanted; ++g) {
      auto& list = groups[g];
      while (next[g] < list.size() && !FarFromAll(list[next[g]].Pixel, chosen)) ++next[g];
      if (next[g] >= list.size()) continue;
      chosen.push_back(list[next[g]++].Pixel);
      any = true;
    }
    // A single round is the whole mode: one attempt for each region.
    if (alloyCount == OneAlloyPerRegion) break;
  }
  // Numbers then run from left to right on the diagram, and from top to bottom within a column,
  // rather than in the order of choice.
  std::sort(chosen.begin(), chosen.end(), [](TPoint a, TPoint b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
  int number = 0;
  for (const TPoint p : chosen) {
    TWorksheetAlloy a = WorksheetAnswers(diagram, pictureSize, p);
    a.Number = ++number;
    sheet.Alloys.push_back(a);
  }
  return sheet;
}

namespace {

// The page in figure units (96 an inch), A4 portrait, and its margin.
constexpr double kPageWidth = 210.0 / 25.4 * 96;
// The page comes to about 793.7 by 1122.5 units.
constexpr double kPageHeight = 297.0 / 25.4 * 96;
// Half an inch on each side.
constexpr double kMargin = 48;

// Lays the sheet out from top to bottom: y_ is the next free position, and each drawing step moves
// it down past what it drew. The writer, painter, diagram and sheet are held by reference and must
// outlive this object.
class TSheetPainter {
 public:
  TSheetPainter(QPdfWriter& writer, QPainter& painter, TDiagram& diagram, const TWorksheet& sheet)
      : writer_(writer), p_(painter), diagram_(diagram), sheet_(sheet) {
    text_ = ExportFont(QFont(QStringLiteral("DejaVu Sans")));
    // Sizes are in figure units, since the painter is already scaled; the title and bold fonts are
    // copied from this one and so share its family.
    text_.setPixelSize(12);
    title_ = text_;
    title_.setPixelSize(18);
    title_.setBold(true);
    bold_ = text_;
    bold_.setBold(true);
  }

  void Tasks() {
    Header(QCoreApplication::translate("eg::Worksheet", "Рабочий лист"));
    Line(text_, QCoreApplication::translate("eg::Worksheet",
                                            "Фамилия, имя: ______________________________   Дата: __________"));
    y_ += 6;
    Diagram();
    Line(bold_, QCoreApplication::translate("eg::Worksheet", "Задания"));
    Paragraph(QCoreApplication::translate(
        "eg::Worksheet",
        "Для каждого сплава, отмеченного на диаграмме, при отмеченной температуре: 1) назовите "
        "фазы; 2) начертите кривую охлаждения сплава; 3) определите доли фаз и их составы."));
    for (const TWorksheetAlloy& a : sheet_.Alloys) {
      // An estimate of the alloy's whole block, reserved at once so that its heading, questions
      // and frame stay together: six text lines, the frame's height of 190 and 16 for gaps.
      const double block = 3 * LineHeight() + kCurveBox.height() + 3 * LineHeight() + 16;
      Room(block);
      Line(bold_, QCoreApplication::translate("eg::Worksheet", "Сплав %1:  %2").arg(a.Number).arg(a.Position));
      Line(text_,
           QCoreApplication::translate("eg::Worksheet", "1) Фазы: ____________________________________________"));
      Line(text_, QCoreApplication::translate("eg::Worksheet", "2) Кривая охлаждения:"));
      EmptyCurveBox();
      Line(text_,
           QCoreApplication::translate("eg::Worksheet", "3) Доли фаз: _________________________________________"));
      Line(text_,
           QCoreApplication::translate("eg::Worksheet", "    Составы фаз: _____________________________________"));
      y_ += 12;
    }
  }

  void Answers() {
    // A new page even when the last one has room, so the answers can be kept apart from the tasks.
    // y_ has to be reset by hand here, as Room does on its own page breaks.
    writer_.newPage();
    y_ = kMargin;
    Header(QCoreApplication::translate("eg::Worksheet", "Ответы"));
    Diagram();
    for (const TWorksheetAlloy& a : sheet_.Alloys) {
      const double block = 2 * LineHeight() + kCurveBox.height() + 3 * LineHeight() + 16;
      // As in Tasks, the block moves to a new page as a whole; Curve relies on this, for it does
      // not call Room itself.
      Room(block);
      Line(bold_, QCoreApplication::translate("eg::Worksheet", "Сплав %1:  %2").arg(a.Number).arg(a.Position));
      Line(text_, QCoreApplication::translate("eg::Worksheet", "1) Фазы (область): %1").arg(a.Region));
      Line(text_, QCoreApplication::translate("eg::Worksheet", "2) Кривая охлаждения:"));
      Curve(diagram_, a);
      Line(text_, QCoreApplication::translate("eg::Worksheet", "3) Доли фаз: %1").arg(a.Fractions));
      Line(text_,
           QCoreApplication::translate("eg::Worksheet", "    Составы фаз: %1")
               .arg(a.Phases.isEmpty() ? QCoreApplication::translate(
                                             "eg::Worksheet", "однофазная область: состав фазы равен составу сплава")
                                       : a.Phases));
      y_ += 12;
    }
  }

 private:
  // Shared by the empty frame and the answer's curve, so both take the same height on the page.
  static constexpr QSizeF kCurveBox{200, 190};

  double LineHeight() const { return QFontMetricsF(text_).height() + 4; }

  // The lowest usable position is about 1122.5 - 48 = 1074.5. Painter settings are left alone;
  // only y_ goes back to the top. Anything that has computed a position from y_ must do so after
  // this call.
  void Room(double height) {
    if (y_ + height <= kPageHeight - kMargin) return;
    writer_.newPage();
    y_ = kMargin;
  }

  // Does not wrap: text longer than the page's width runs on. drawText takes the baseline, hence
  // the ascent added to y_.
  void Line(const QFont& font, const QString& text) {
    const QFontMetricsF m(font);
    Room(m.height() + 4);
    p_.setFont(font);
    p_.setPen(Qt::black);
    p_.drawText(QPointF(kMargin, y_ + m.ascent()), text);
    y_ += m.height() + 4;
  }

  void Paragraph(const QString& text) {
    p_.setFont(text_);
    const QRectF area(kMargin, y_, kPageWidth - 2 * kMargin, kPageHeight);
    // Measured before Room, which may change y_; the rectangle for drawing is therefore built anew
    // from the current y_.
    const QRectF used = p_.boundingRect(area, Qt::TextWordWrap, text);
    Room(used.height());
    p_.drawText(QRectF(kMargin, y_, area.width(), used.height()), Qt::TextWordWrap, text);
    y_ += used.height() + 8;
  }

  void Header(const QString& title) {
    Line(title_, title);
    const QString name = FromWin1251(diagram_.GetName());
    Line(text_, QCoreApplication::translate("eg::Worksheet", "Диаграмма: %1")
                    .arg(name.isEmpty() ? QCoreApplication::translate("eg::Worksheet", "(без имени)") : name));
    Line(text_, QCoreApplication::translate("eg::Worksheet", "Вещества: %1 и %2")
                    .arg(FromWin1251(diagram_.GetSubstanceA()), FromWin1251(diagram_.GetSubstanceB())));
    Line(text_,
         QCoreApplication::translate("eg::Worksheet", "Вариант (число для повторения листа): %1").arg(sheet_.Seed));
    y_ += 6;
  }

  void Diagram() {
    TFigure figure;
    figure.Content = fcDiagram;
    figure.Scene.Size = sheet_.PictureSize;
    figure.Scene.Blank = true;
    // Number and pixel come from the sheet, so the marks agree with the numbered tasks below.
    for (const TWorksheetAlloy& a : sheet_.Alloys) figure.Scene.Alloys.push_back({a.Number, a.Pixel});
    const QSizeF size = FigureSize(diagram_, figure);
    // Shrinks to the width between the margins (about 697.7) and to a height of 520, but never
    // enlarges. A figure of 600 by 650 gets k = 0.8 and takes 480 by 520.
    const double k = std::min({1.0, (kPageWidth - 2 * kMargin) / size.width(), 520.0 / size.height()});
    Room(size.height() * k);
    p_.save();
    // Half of the unused width goes to the left, which centres the figure; the shift comes before
    // the scale and so is in page units.
    p_.translate(kMargin + (kPageWidth - 2 * kMargin - size.width() * k) / 2, y_);
    p_.scale(k, k);
    PaintFigure(p_, diagram_, figure);
    p_.restore();
    y_ += size.height() * k + 10;
  }

  // The frame with its two axes named, for the student's sketch.
  void EmptyCurveBox() {
    // The inset of 24 leaves room for the T written 22 to the left of the axis.
    const QRectF box(kMargin + 24, y_, kCurveBox.width(), kCurveBox.height());
    p_.setPen(QPen(Qt::black, 1));
    p_.setBrush(Qt::NoBrush);
    p_.drawLine(box.bottomLeft(), box.topLeft());
    p_.drawLine(box.bottomLeft(), box.bottomRight());
    p_.setFont(text_);
    p_.drawText(QPointF(box.left() - 22, box.top() + 10), QStringLiteral("T"));
    p_.drawText(QPointF(box.right() - 40, box.bottom() + 14), QCoreApplication::translate("eg::Worksheet", "время"));
    // The extra 20 covers the time label, whose baseline lies 14 below the frame.
    y_ += kCurveBox.height() + 20;
  }

  void Curve(TDiagram& diagram, const TWorksheetAlloy& a) {
    TFigure figure;
    figure.Content = fcCurve;
    figure.Scene.Size = sheet_.PictureSize;
    // The curve picture takes the diagram picture's height, so that a pixel row means the same
    // temperature in both; CurveLevel below depends on it.
    figure.CurveSize = QSize(320, sheet_.PictureSize.height());
    figure.CurveX = a.Point.X;
    // The marked temperature.
    figure.CurveLevel = a.Pixel.Y;
    const QSizeF size = FigureSize(diagram, figure);
    // Fitted by height alone; the width follows in proportion. A figure 475 high gets k = 0.4.
    const double k = kCurveBox.height() / size.height();
    p_.save();
    p_.translate(kMargin + 24, y_);
    p_.scale(k, k);
    PaintFigure(p_, diagram, figure);
    p_.restore();
    y_ += kCurveBox.height() + 20;
  }

  QPdfWriter& writer_;
  QPainter& p_;
  TDiagram& diagram_;
  const TWorksheet& sheet_;
  QFont text_, title_, bold_;
  double y_ = kMargin;
};

}  // namespace

// Returns empty bytes when the buffer, the painter's start or its end fails.
QByteArray WorksheetPdf(TDiagram& diagram, const TWorksheet& sheet) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  QPdfWriter pdf(&buffer);
  pdf.setResolution(600);
  pdf.setTitle(QCoreApplication::translate("eg::Worksheet", "Рабочий лист: ") + FromWin1251(diagram.GetName()));
  pdf.setCreator(QStringLiteral("Eutectographics"));
  // Set before painting begins, so the first page has it too. With zero margins the origin is the
  // paper's corner, and kMargin alone keeps the border.
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&pdf)) return {};
  // 600 / 96 = 6.25 device dots for each figure unit; from here on layout is in units of 1/96
  // inch.
  const double k = pdf.resolution() / 96.0;
  p.scale(k, k);
  TSheetPainter sheetPainter(pdf, p, diagram, sheet);
  sheetPainter.Tasks();
  sheetPainter.Answers();
  // Ending the painter completes the document, so bytes may be handed out only after it succeeds.
  if (!p.end()) return {};
  return bytes;
}

bool WriteWorksheet(const QString& fileName, TDiagram& diagram, const TWorksheet& sheet) {
  return SaveBytes(fileName, WorksheetPdf(diagram, sheet));
}

}  // namespace eg
