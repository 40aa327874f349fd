/*
 * Turns a diagram, its cooling curve and their axes into vector drawing and writes it as PNG, SVG
 * or PDF. The diagram and the curve draw on a TPicture whose recorder collects the calls; these
 * are replayed on a QPainter in the picture's pixels, while axes, frames and the page heading are
 * painted directly. PaintFigure lays the parts out in units of 1/96 inch, using the same room that
 * FigureSize adds up, so the two must change together. WriteFigure scales those units to the
 * target, renders into memory and passes the bytes to SaveBytes. Drawing temporarily alters the
 * diagram, so guards restore its pictures and active element.
 */
#include "session/Render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/Picture.h"
#include "canvas/Sights.h"
#include "model/DiagrElem.h"
#include "model/Diagram.h"
#include "model/DiagramAnalysis.h"
#include "model/UserInput.h"
#include "session/Axes.h"
#include "text/Win1251.h"

namespace eg {

namespace {

const QString kFallbackFamily = QStringLiteral("DejaVu Sans");
// The axes' texts, in figure units (pixels of a 96 dpi screen): 9 points.
constexpr int kAxisFontPixels = 12;
constexpr int kTickLength = 4;
constexpr int kLabelGap = 2;
// Between the diagram and the curve when both are shown.
constexpr int kFigureGap = 24;
// Half the height of the upright marks at the tie line's ends, as the teaching page draws them.
constexpr int kTieLineMarkHalf = 4;

// Collects what a picture draws and paints it again on a painter, in the picture's pixels.
// Consecutive lines with one pen that join end to start become one polyline, so a curve drawn
// as many short lines is one path (and its dashes run along it).
class TVectorRecorder final : public TPictureRecorder {
 public:
  // Lines A-B, B-C and C-D with one pen leave a single path A, B, C, D. Only the last operation is
  // looked at, so anything recorded in between starts a new path and the painting order is kept.
  void Line(const TPen& pen, int width, QPoint from, QPoint to) override {
    if (!ops_.empty()) {
      TOp& last = ops_.back();
      if (last.Kind == TOp::kPath && last.Pen == pen && last.Width == width && last.Points.last() == from) {
        last.Points << to;
        return;
      }
    }
    TOp op;
    op.Kind = TOp::kPath;
    op.Pen = pen;
    op.Width = width;
    op.Points << from << to;
    ops_.push_back(std::move(op));
  }
  void Rectangle(const TPen& pen, int width, const TBrush& brush, const QRect& r) override {
    AddBox(TOp::kRect, pen, width, brush, r);
  }
  void Ellipse(const TPen& pen, int width, const TBrush& brush, const QRect& r) override {
    AddBox(TOp::kEllipse, pen, width, brush, r);
  }
  void Fill(TColor color, const QRect& r) override {
    TOp op;
    op.Kind = TOp::kFill;
    op.Brush = TBrush{color, TBrushStyle::Solid};
    op.Box = r;
    ops_.push_back(std::move(op));
  }
  // The font goes through ExportFont already here, so Replay measures and draws with the same
  // font. The box carries only the top left corner; its size is left empty because Replay works
  // out the extent from the text. The clip is not kept: text is cut only by the clip set on the
  // painter.
  void Text(const QFont& font, TColor color, const TBrush& brush, QPoint topLeft, const QString& text,
            const QRect& /*clip*/) override {
    TOp op;
    op.Kind = TOp::kText;
    op.Font = ExportFont(font);
    op.Pen.Color = color;
    op.Brush = brush;
    op.Box = QRect(topLeft, QSize());
    op.Text = text;
    ops_.push_back(std::move(op));
  }

  // Paints in recorded order, later operations covering earlier ones. The painter's pen, brush and
  // font are changed and not put back, so callers wrap this in save() and restore().
  void Replay(QPainter& p) const {
    for (const TOp& op : ops_) {
      switch (op.Kind) {
        case TOp::kPath:
          p.setPen(LinePen(op));
          p.setBrush(Qt::NoBrush);
          // A line that ends where it started has no length to stroke, so it is painted as a dot.
          if (op.Points.size() == 2 && op.Points[0] == op.Points[1])
            p.drawPoint(op.Points[0]);
          else
            p.drawPolyline(op.Points);
          break;
        case TOp::kRect: {
          if (op.Brush.Style == TBrushStyle::Solid) p.fillRect(op.Box, ToQColor(op.Brush.Color));
          QPen pen(ToQColor(op.Pen.Color), op.Width);
          pen.setJoinStyle(Qt::MiterJoin);
          p.setPen(pen);
          p.setBrush(Qt::NoBrush);
          // The outline is moved inwards by half the pen, so its outer edge is the same at any
          // width. For a box with left 10 and width 5, a pen of 1 runs from 10.5 to 15.5 and a pen
          // of 3 from 11.5 to 14.5; both cover 10 to 16.
          const double half = op.Width / 2.0;
          p.drawRect(QRectF(op.Box.left() + half, op.Box.top() + half, op.Box.width() + 1 - op.Width,
                            op.Box.height() + 1 - op.Width));
          break;
        }
        case TOp::kEllipse:
          // Unlike the rectangle's, this outline is centred on the box's edge, so half the pen's
          // width falls outside the box.
          p.setPen(QPen(ToQColor(op.Pen.Color), op.Width));
          if (op.Brush.Style == TBrushStyle::Solid)
            p.setBrush(ToQColor(op.Brush.Color));
          else
            p.setBrush(Qt::NoBrush);
          p.drawEllipse(QRectF(op.Box));
          break;
        case TOp::kFill:
          p.fillRect(op.Box, ToQColor(op.Brush.Color));
          break;
        case TOp::kText: {
          // The recorded corner is the top of the text, but drawText at a point expects the
          // baseline, hence the added ascent. The background is filled only for a solid brush; a
          // clear one leaves what lies below visible.
          const QFontMetrics fm(op.Font);
          if (op.Brush.Style == TBrushStyle::Solid)
            p.fillRect(QRect(op.Box.topLeft(), QSize(fm.horizontalAdvance(op.Text), fm.height())),
                       ToQColor(op.Brush.Color));
          p.setFont(op.Font);
          p.setPen(ToQColor(op.Pen.Color));
          p.drawText(QPointF(op.Box.left(), op.Box.top() + fm.ascent()), op.Text);
          break;
        }
      }
    }
  }

 private:
  // Kind decides which fields count: a path uses Pen, Width and Points; a rectangle or ellipse
  // Pen, Width, Brush and Box; a fill the brush's colour and Box; a text Font, the pen's colour,
  // Brush, the corner of Box and Text.
  struct TOp {
    enum TKind { kPath, kRect, kEllipse, kFill, kText } Kind = kPath;
    TPen Pen;
    int Width = 1;
    TBrush Brush;
    QPolygon Points;
    QRect Box;
    QFont Font;
    QString Text;
  };

  // Qt measures dash patterns in pen widths, so 6 and 2 mean pixels only for a pen of width 1.
  // Wider dashed pens keep Qt's own pattern, which grows with them.
  static QPen LinePen(const TOp& op) {
    QPen pen(ToQColor(op.Pen.Color), op.Width, op.Pen.Style == TPenStyle::Dash ? Qt::DashLine : Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    // A width-1 dash as the canvas draws it (6 on, 2 off) rather than Qt's width-relative one.
    if (op.Pen.Style == TPenStyle::Dash && op.Width <= 1) pen.setDashPattern({6.0, 2.0});
    return pen;
  }

  // A rectangle or an ellipse in its box.
  void AddBox(TOp::TKind kind, const TPen& pen, int width, const TBrush& brush, const QRect& r) {
    TOp op;
    op.Kind = kind;
    op.Pen = pen;
    op.Width = width;
    op.Brush = brush;
    op.Box = r;
    ops_.push_back(std::move(op));
  }

  std::vector<TOp> ops_;
};

// The diagram draws itself on the export's picture, which makes that its current picture:
// the picture the window showed is given back to it and to every element afterwards.
class TAttachedImagesRestore {
 public:
  explicit TAttachedImagesRestore(TDiagram& diagram) : diagram_(diagram), own_(diagram.GetImage()) {
    for (int i = 0; i < diagram.GetElementCount(); ++i) elements_.push_back(diagram.GetElement(i)->GetImage());
  }
  // The diagram comes first, so each element's own saved picture is set last, whatever the
  // diagram's AttachImage does to its elements. Elements are matched by index and must not be
  // reordered while the guard lives; the second bound stops reading past the saved list if
  // elements were added.
  ~TAttachedImagesRestore() {
    diagram_.AttachImage(own_);
    for (int i = 0; i < diagram_.GetElementCount() && i < static_cast<int>(elements_.size()); ++i)
      diagram_.GetElement(i)->AttachImage(elements_[static_cast<std::size_t>(i)]);
  }
  TAttachedImagesRestore(const TAttachedImagesRestore&) = delete;
  TAttachedImagesRestore& operator=(const TAttachedImagesRestore&) = delete;

 private:
  TDiagram& diagram_;
  // Borrowed pointers: the pictures must outlive the guard, which neither copies nor deletes them.
  TPicture* own_;
  std::vector<TPicture*> elements_;
};

// Draws the active element as an inactive one while it lives, without telling anybody: the
// window would draw its pages anew at each change of the active element.
class TQuietDeactivation {
 public:
  // Takes a null element and then does nothing. Otherwise the element must be active, because the
  // destructor activates it without asking what it was. The handlers are set aside before
  // SetActive(false) and cleared explicitly, as a moved-from handler is not bound to be empty.
  explicit TQuietDeactivation(TDiagrElem* e) : e_(e) {
    if (!e_) return;
    activate_ = std::move(e_->OnActivate);
    deactivate_ = std::move(e_->OnDeactivate);
    e_->OnActivate = nullptr;
    e_->OnDeactivate = nullptr;
    e_->SetActive(false);
  }
  ~TQuietDeactivation() {
    if (!e_) return;
    // Activation comes before the handlers return; the other way round it would notify the window.
    e_->SetActive(true);
    e_->OnActivate = std::move(activate_);
    e_->OnDeactivate = std::move(deactivate_);
  }
  TQuietDeactivation(const TQuietDeactivation&) = delete;
  TQuietDeactivation& operator=(const TQuietDeactivation&) = delete;

 private:
  TDiagrElem* e_;
  TNotifyEvent activate_, deactivate_;
};

// The tie line and its end marks as the teaching page draws them.
void DrawTieLine(TPicture& image, TPoint left, TPoint right) {
  // The whole pen is set, because the diagram has just drawn on this picture and may have left
  // another one.
  image.Pen() = TPen{clBlack, 1, TPenStyle::Solid, TPenMode::Copy};
  image.MoveTo(left.X, left.Y);
  image.LineTo(right.X + 1, right.Y);
  const int half = image.Scaled(kTieLineMarkHalf);
  for (const TPoint end : {left, right}) {
    image.MoveTo(end.X, end.Y - half);
    image.LineTo(end.X, end.Y + half + 1);
  }
}

// The size is given in pixels, not points: a point size would be resolved against the target's own
// resolution, 1200 dpi for the PDF, and then scaled again by the painter.
QFont AxisFont() {
  QFont f = ExportFont(QFont(kFallbackFamily));
  f.setPixelSize(kAxisFontPixels);
  return f;
}

// The room the axes take around a picture.
struct TRoom {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// From the outside in, the left side holds the rotated title, a gap, five digits, a gap and the
// tick. With a text height of 14 and "00000" 35 wide that is 14 + 2 + 35 + 2 + 4 = 57. The top
// leaves half a label's height for a tick at the upper edge. The bottom is max(5, 8) + 28 + 1 =
// 37: space to clear the lowest temperature label, then a row of numbers and a row of names.
TRoom DiagramRoom(const QFontMetrics& m) {
  const int h = m.height();
  TRoom r;
  r.Left = h + kLabelGap + m.horizontalAdvance(QStringLiteral("00000")) + kLabelGap + kTickLength;
  r.Top = h / 2 + 1;
  r.Right = m.horizontalAdvance(QStringLiteral("100")) / 2 + 2;
  r.Bottom = std::max(kTickLength + 1, h - h / 2 + 1) + 2 * h + 1;
  return r;
}

// Left and top stay as for the diagram, so with both shown the two pictures begin at the same
// height.
TRoom CurveRoom(const QFontMetrics& m) {
  TRoom r = DiagramRoom(m);
  // Under the curve only the word for its time axis.
  r.Bottom = kTickLength + m.height() + 2;
  return r;
}

// Expects the painter to hold the font that m measures and the pen to draw with. The empty picture
// only tells TemperatureAxis the size; the tick pixels it returns count from the picture's top,
// and the added 0.5 puts each tick line on the middle of its pixel row.
void DrawTemperatureAxis(QPainter& p, const TDiagram& diagram, QPoint origin, QSize size, const QFontMetrics& m) {
  const TPicture sized(size.width(), size.height());
  const TFontLabelMetrics metrics(m);
  const TAxis axis = TemperatureAxis(diagram, sized, metrics, UserTextLocale());
  const int h = m.height();
  for (const TAxisTick& t : axis.Ticks) {
    const int y = origin.y() + t.Pixel;
    p.drawLine(QPointF(origin.x() - kTickLength, y + 0.5), QPointF(origin.x(), y + 0.5));
    const int w = m.horizontalAdvance(t.Label);
    p.drawText(QRect(origin.x() - kTickLength - kLabelGap - w, y - h / 2, w, h), Qt::AlignCenter | Qt::TextDontClip,
               t.Label);
  }
  const int tw = m.horizontalAdvance(axis.Title);
  // The same sum as the left side in DiagramRoom, so for a picture placed at that room's offset
  // the title starts exactly at the figure's edge.
  const int left = origin.x() - kTickLength - kLabelGap - m.horizontalAdvance(QStringLiteral("00000")) - kLabelGap - h;
  p.save();
  // After the turn by -90 degrees the text runs upwards, so it starts half its length below the
  // picture's middle to end up centred.
  p.translate(left, origin.y() + size.height() / 2 + tw / 2);
  p.rotate(-90);
  p.drawText(QRect(0, 0, tw, h), Qt::AlignCenter | Qt::TextDontClip, axis.Title);
  p.restore();
}

void DrawConcentrationAxis(QPainter& p, const TDiagram& diagram, QPoint origin, QSize size, const QFontMetrics& m) {
  const TPicture sized(size.width(), size.height());
  const TFontLabelMetrics metrics(m);
  const TAxis axis = ConcentrationAxis(diagram, sized, metrics, UserTextLocale());
  const int h = m.height();
  const int bottom = origin.y() + size.height();
  // A temperature label at the picture's lower edge reaches h - h / 2 below it; the numbers start
  // one unit further down. DiagramRoom reserves the space with the same expression, so both must
  // change together.
  const int labelTop = bottom + std::max(kTickLength + 1, h - h / 2 + 1);
  for (const TAxisTick& t : axis.Ticks) {
    const int x = origin.x() + t.Pixel;
    p.drawLine(QPointF(x + 0.5, bottom), QPointF(x + 0.5, bottom + kTickLength));
    const int w = m.horizontalAdvance(t.Label);
    p.drawText(QRect(x - w / 2, labelTop, w, h), Qt::AlignCenter | Qt::TextDontClip, t.Label);
  }
  const int namesTop = labelTop + h;
  QRect left, right;
  if (!axis.LeftName.isEmpty()) {
    left = QRect(origin.x(), namesTop, m.horizontalAdvance(axis.LeftName), h);
    p.drawText(left, Qt::AlignCenter | Qt::TextDontClip, axis.LeftName);
  }
  if (!axis.RightName.isEmpty()) {
    const int w = m.horizontalAdvance(axis.RightName);
    right = QRect(origin.x() + size.width() - w, namesTop, w, h);
    p.drawText(right, Qt::AlignCenter | Qt::TextDontClip, axis.RightName);
  }
  const int w = m.horizontalAdvance(axis.Title);
  const QRect title(origin.x() + size.width() / 2 - w / 2, namesTop, w, h);
  const int gap = h / 2;
  // The title is left out when it would come closer than half a text height to a component's name.
  // With a height of 14 and a left name whose last column is 100, it must start at 108 or later. A
  // null rectangle stands for an absent name and sets no limit.
  if ((left.isNull() || title.left() >= left.right() + 1 + gap) &&
      (right.isNull() || title.right() + 1 + gap <= right.left()))
    p.drawText(title, Qt::AlignCenter | Qt::TextDontClip, axis.Title);
}

// The line runs half a unit outside the picture, so its one-unit stroke surrounds the picture
// without covering its edge pixels. The black pen set here stays on the painter for the axes drawn
// next.
void DrawFrame(QPainter& p, QPoint origin, QSize size) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(origin.x() - 0.5, origin.y() - 0.5, size.width() + 1, size.height() + 1));
}

}  // namespace

// Only a family the font database lacks is replaced; size, weight and slant stay as wanted.
QFont ExportFont(const QFont& wanted) {
  QFont f = wanted;
  if (!QFontDatabase::hasFamily(f.family())) f.setFamilies({kFallbackFamily});
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Works in the scene's pixels with the origin at the picture's corner, so the caller translates
// and scales the painter first. Recording is finished before the painter is touched.
void PaintDiagramScene(QPainter& painter, TDiagram& diagram, const TDiagramScene& scene) {
  TPicture picture(scene.Size.width(), scene.Size.height());
  picture.SetScale(scene.Scale);
  TVectorRecorder recorder;
  picture.SetRecorder(&recorder);
  {
    // The order of the two guards matters: the active element is switched back first, then the
    // pictures are reattached. The block ends both before the probe and labels are drawn.
    const TAttachedImagesRestore restore(diagram);
    const TQuietDeactivation quiet(scene.Blank ? diagram.GetActiveElement() : nullptr);
    // A kept drawing would be copied, not drawn: nothing would be recorded.
    diagram.DropKeptDrawing();
    diagram.Draw(&picture);
    // Anything kept during this drawing was made for the export's picture and scale, so it must
    // not be reused for the window.
    diagram.DropKeptDrawing();
  }
  if (const auto& probe = scene.Probe) {
    if (probe->TieLineLeft && probe->TieLineRight) DrawTieLine(picture, *probe->TieLineLeft, *probe->TieLineRight);
    DrawCross(picture, picture.Scaled(25), clBlack, probe->Pixel.X, probe->Pixel.Y);
  }
  picture.Font() = diagram.GetCanvasFont();
  // With a clear brush the recorded labels get no background box, so the diagram shows between the
  // letters.
  picture.Brush().Style = TBrushStyle::Clear;
  for (const TRegionLabel& l : scene.Labels) picture.TextOut(l.At.X, l.At.Y, l.Text);
  // The recorder is declared after the picture and so destroyed before it; unhooking it leaves the
  // picture no dangling pointer.
  picture.SetRecorder(nullptr);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Keeps strokes and labels that overrun the picture out of the room for the axes. It replaces
  // any clip the caller had set until restore() brings that back.
  painter.setClipRect(QRect(QPoint(0, 0), scene.Size));
  recorder.Replay(painter);
  if (!scene.Alloys.empty()) {
    QFont f = ExportFont(picture.ScaledFont());
    f.setBold(true);
    painter.setFont(f);
    const QFontMetrics fm(f);
    const double r = 3.0 * scene.Scale;
    for (const TAlloyMark& a : scene.Alloys) {
      const QPointF c(a.Pixel.X + 0.5, a.Pixel.Y + 0.5);
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::black);
      painter.drawEllipse(c, r, r);
      painter.setPen(Qt::black);
      const QString n = QString::number(a.Number);
      double x = c.x() + r + 2;
      // A number that would cross the right edge moves to the left of its dot. In a scene 400 wide
      // at scale 1, a dot at 395.5 with a number 7 wide would end at 407.5, so the number starts
      // at 383.5 instead.
      if (x + fm.horizontalAdvance(n) > scene.Size.width()) x = c.x() - r - 2 - fm.horizontalAdvance(n);
      painter.drawText(QPointF(x, c.y() - r), n);
    }
  }
  painter.restore();
}

void PaintCoolingCurve(QPainter& painter, const TDiagram& diagram, int x, QSize size, double scale) {
  const int w = size.width(), h = size.height();
  TPicture pic(w, h);
  pic.SetScale(scale);
  TVectorRecorder recorder;
  pic.SetRecorder(&recorder);
  const TCoolingCurveScan scan = ScanCoolingCurve(diagram, x, w, h);
  // The curve as TDiagram::DrawCoolingCurve draws it; its texts through a hint of our own with
  // the diagram's hint settings, so the diagram's hint stays on the window's curve.
  const TCanvasHint& shown = diagram.GetCanvasHint();
  TCanvasHint hint;
  // Every setting that shapes the texts has to be copied by hand; one left out would keep the new
  // hint's default, and the exported curve would differ from the window's.
  hint.SetFont(shown.Font());
  hint.SetOffsetX(shown.OffsetX());
  hint.SetOffsetY(shown.OffsetY());
  hint.SetTransparent(shown.Transparent());
  hint.SetTextColor(shown.TextColor());
  hint.SetBackColor(shown.BackColor());
  hint.SetKeepInside(shown.KeepInside());
  pic.Pen().Mode = TPenMode::Copy;
  pic.Pen().Style = TPenStyle::Solid;
  pic.Pen().Width = diagram.GetLineThick();
  DrawCoolingCurveScan(diagram, scan, pic, hint);
  pic.SetRecorder(nullptr);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(QRect(QPoint(0, 0), size));
  recorder.Replay(painter);
  painter.restore();
}

namespace {

// A picture of a high-density screen (drawing scale above 1) has more pixels than its designed
// size: the figure keeps the designed size, in which its axes and texts are laid out.
double SceneScale(const TFigure& figure) {
  // The result is used as a divisor, so zero, negative, infinite and NaN scales all become 1.
  const double s = figure.Scene.Scale;
  return std::isfinite(s) && s > 0 ? s : 1.0;
}
// At scale 1.5, 1200 x 901 pixels are shown as 800 x 601 units. The lower limit of 1 keeps a tiny
// or empty picture from losing its frame and axes to a zero size.
QSize Shown(QSize pixels, double scale) {
  return {std::max(1, static_cast<int>(std::lround(pixels.width() / scale))),
          std::max(1, static_cast<int>(std::lround(pixels.height() / scale)))};
}

}  // namespace

// The diagram is not needed, because the rooms are measured from fixed sample texts and not from
// its actual labels. With both parts shown the widths and the gap add up, while the height is that
// of the taller part.
QSizeF FigureSize(const TDiagram& /*diagram*/, const TFigure& figure) {
  const QFontMetrics m(AxisFont());
  const TRoom d = DiagramRoom(m), c = CurveRoom(m);
  const double scale = SceneScale(figure);
  const QSize ds = Shown(figure.Scene.Size, scale), cs = Shown(figure.CurveSize, scale);
  const double dw = d.Left + ds.width() + d.Right, dh = d.Top + ds.height() + d.Bottom;
  const double cw = c.Left + cs.width() + c.Right, ch = c.Top + cs.height() + c.Bottom;
  switch (figure.Content) {
    case fcDiagram:
      return {dw, dh};
    case fcCurve:
      return {cw, ch};
    case fcBoth:
      return {dw + kFigureGap + cw, std::max(dh, ch)};
  }
  return {dw, dh};
}

void PaintFigure(QPainter& painter, TDiagram& diagram, const TFigure& figure) {
  const QFont font = AxisFont();
  const QFontMetrics m(font);
  painter.save();
  painter.setFont(font);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QSizeF total = FigureSize(diagram, figure);
  painter.fillRect(QRectF(QPointF(0, 0), total), Qt::white);
  const double scale = SceneScale(figure);
  const QSize shownDiagram = Shown(figure.Scene.Size, scale), shownCurve = Shown(figure.CurveSize, scale);
  int left = 0;
  if (figure.Content != fcCurve) {
    const TRoom r = DiagramRoom(m);
    const QPoint origin(r.Left, r.Top);
    painter.save();
    painter.translate(origin);
    // Brings the scene's pixels back to the designed size: 1200 pixels at scale 1.5 fill 800
    // units. The save and restore around it let the frame and axes be drawn unscaled.
    painter.scale(1 / scale, 1 / scale);
    PaintDiagramScene(painter, diagram, figure.Scene);
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    DrawFrame(painter, origin, shownDiagram);
    DrawTemperatureAxis(painter, diagram, origin, shownDiagram, m);
    DrawConcentrationAxis(painter, diagram, origin, shownDiagram, m);
    // The full width of the diagram with its room, plus the gap: the same offset FigureSize counts
    // before the curve. With the curve alone it stays 0.
    left = r.Left + shownDiagram.width() + r.Right + kFigureGap;
  }
  if (figure.Content != fcDiagram) {
    const TRoom r = CurveRoom(m);
    const QPoint origin(left + r.Left, r.Top);
    // With no alloy column chosen, the frame, the temperature axis and the word for time are still
    // painted around an empty field.
    if (figure.CurveX) {
      painter.save();
      painter.translate(origin);
      painter.scale(1 / scale, 1 / scale);
      PaintCoolingCurve(painter, diagram, *figure.CurveX, figure.CurveSize, scale);
      if (figure.CurveLevel) {
        // The painter is still shrunk by the scale here, so a pen as wide as the scale comes out
        // one unit thick. The level is in the curve's pixels, and the line is drawn after the
        // curve to lie over it.
        painter.setPen(QPen(Qt::black, scale));
        const double y = *figure.CurveLevel + 0.5;
        painter.drawLine(QPointF(0, y), QPointF(figure.CurveSize.width(), y));
      }
      painter.restore();
    }
    painter.setPen(QPen(Qt::black, 1));
    DrawFrame(painter, origin, shownCurve);
    DrawTemperatureAxis(painter, diagram, origin, shownCurve, m);
    const QString time = QCoreApplication::translate("eg::Render", "время");
    const int w = m.horizontalAdvance(time);
    painter.drawText(QRect(origin.x() + shownCurve.width() - w, origin.y() + shownCurve.height() + 2, w, m.height()),
                     Qt::AlignCenter | Qt::TextDontClip, time);
  }
  painter.restore();
}

// The page is measured in the painter's current units, with its corner at the origin. A long name
// is shortened with an ellipsis, while the substances and the date share one line from opposite
// ends.
void PaintFigurePage(QPainter& painter, const QSizeF& page, TDiagram& diagram, const TFigure& figure,
                     const QString& date) {
  QFont title = AxisFont();
  title.setPixelSize(16);
  title.setBold(true);
  QFont text = AxisFont();
  const QFontMetricsF tm(title), xm(text);
  const QString name = FromWin1251(diagram.GetName());
  const QString substances = QCoreApplication::translate("eg::Render", "Вещества: %1 и %2")
                                 .arg(FromWin1251(diagram.GetSubstanceA()), FromWin1251(diagram.GetSubstanceB()));
  painter.save();
  painter.setPen(Qt::black);
  double y = 0;
  painter.setFont(title);
  painter.drawText(QRectF(0, y, page.width(), tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   tm.elidedText(name, Qt::ElideRight, page.width()));
  y += tm.height() + 2;
  painter.setFont(text);
  painter.drawText(QRectF(0, y, page.width(), xm.height()), Qt::AlignLeft | Qt::AlignVCenter, substances);
  painter.drawText(QRectF(0, y, page.width(), xm.height()), Qt::AlignRight | Qt::AlignVCenter, date);
  y += xm.height() + 4;
  painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
  y += 12;
  const QSizeF size = FigureSize(diagram, figure);
  const double room = page.height() - y;
  if (size.width() > 0 && size.height() > 0 && room > 0) {
    // The smaller ratio fits the figure both ways and may also enlarge it: 350 x 300 in a space of
    // 700 x 900 gets min(2, 3) = 2. It is centred across the page and starts right below the
    // heading. Without any height left, only the heading is painted.
    const double k = std::min(page.width() / size.width(), room / size.height());
    painter.translate((page.width() - size.width() * k) / 2, y);
    painter.scale(k, k);
    PaintFigure(painter, diagram, figure);
  }
  painter.restore();
}

// Only what follows the last dot counts, in any letter case: "a.b.PNG" is a PNG, and a name
// without a suffix gives pfNone.
TPictureFormat PictureFormatOf(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("png")) return pfPng;
  if (suffix == QLatin1String("svg")) return pfSvg;
  if (suffix == QLatin1String("pdf")) return pfPdf;
  return pfNone;
}

// Rounds up so that no partly covered edge pixel is cut: 501 units at a factor of 3.125 give
// 1565.625 and so 1566 pixels. The tiny subtraction keeps a product that is whole but for rounding
// error from gaining an extra pixel.
QSize PngSize(QSizeF figureSize, int dpi) {
  const double k = std::clamp(dpi, MinExportDpi, MaxExportDpi) / 96.0;
  return {static_cast<int>(std::ceil(figureSize.width() * k - 1e-9)),
          static_cast<int>(std::ceil(figureSize.height() * k - 1e-9))};
}

bool WriteFigure(const QString& fileName, TDiagram& diagram, const TFigure& figure, int dpi) {
  const TPictureFormat format = PictureFormatOf(fileName);
  if (format == pfNone) return false;
  // Clamped as in PngSize, so the image's size and the painter's scale agree. The value affects
  // only PNG; the other two formats use fixed resolutions.
  dpi = std::clamp(dpi, MinExportDpi, MaxExportDpi);
  const QSizeF size = FigureSize(diagram, figure);
  // Into memory first: the painters report no write error, so the file gets only complete bytes.
  QByteArray bytes;
  switch (format) {
    case pfPng: {
      QImage image(PngSize(size, dpi), QImage::Format_RGB32);
      image.fill(Qt::white);
      // PNG stores its resolution per metre: 300 dpi becomes 11811.
      const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
      image.setDotsPerMeterX(dpm);
      image.setDotsPerMeterY(dpm);
      QPainter p(&image);
      p.scale(dpi / 96.0, dpi / 96.0);
      PaintFigure(p, diagram, figure);
      p.end();
      QBuffer buffer(&bytes);
      // An image too large to allocate is null: nothing can be painted on it, and save() then
      // returns false.
      if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
      break;
    }
    case pfSvg: {
      QBuffer buffer(&bytes);
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      // The size takes whole numbers only, while the view box keeps the exact figure. Both, like
      // the resolution, must be set before painting begins. The generator opens the buffer itself
      // and writes the document at end(), so bytes is incomplete until then.
      svg.setSize(size.toSize());
      svg.setViewBox(QRectF(QPointF(0, 0), size));
      svg.setResolution(96);
      svg.setTitle(FromWin1251(diagram.GetName()));
      QPainter p;
      if (!p.begin(&svg)) return false;
      PaintFigure(p, diagram, figure);
      if (!p.end()) return false;
      break;
    }
    case pfPdf: {
      QBuffer buffer(&bytes);
      if (!buffer.open(QIODevice::WriteOnly)) return false;
      QPdfWriter pdf(&buffer);
      pdf.setResolution(1200);
      pdf.setTitle(FromWin1251(diagram.GetName()));
      pdf.setCreator(QStringLiteral("Eutectographics"));
      // The page is the figure: 72 points an inch, the figure 96 units an inch.
      pdf.setPageSize(QPageSize(size * 72.0 / 96.0, QPageSize::Point, QString(), QPageSize::ExactMatch));
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter p;
      if (!p.begin(&pdf)) return false;
      // 1200 / 96 = 12.5 device units per figure unit. A figure 960 wide makes a page of 720
      // points, or 10 inches, which is 12000 device units and again 960 x 12.5. The zero margins
      // above put the painter's origin at the page's corner.
      const double k = pdf.resolution() / 96.0;
      p.scale(k, k);
      PaintFigure(p, diagram, figure);
      if (!p.end()) return false;
      break;
    }
    case pfNone:
      return false;
  }
  return SaveBytes(fileName, bytes);
}

// Empty content is refused, so a rendering that produced nothing cannot wipe an existing file.
// QSaveFile writes to a temporary file beside the target, and only a successful commit() puts it
// in place; after any failure the earlier file is still there.
bool SaveBytes(const QString& fileName, const QByteArray& bytes) {
  if (bytes.isEmpty() || fileName.isEmpty()) return false;
  QSaveFile file(fileName);
  // A folder where no temporary file can be made is a failed save, not a direct overwrite.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The explicit flush meets a full disk that a small file would meet only inside commit().
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace eg
