/*
 * Places a page's children from the rectangles they had when they were added. Each setGeometry
 * starts again from those, so rounding does not build up over repeated resizing. It first decides
 * whether the bands open, then turns the remaining room into one factor for the picture group, and
 * from both derives each child's rectangle according to its kind. Anchors are indices into
 * FEntries, so a picture must be added before the controls anchored to it. The calculations use
 * layout coordinates starting at (0, 0); the real corner is added last.
 */
#include "canvas/widgets/DesignedLayout.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "canvas/widgets/ImageView.h"

namespace eg {

TDesignedLayout::TDesignedLayout(QWidget* parent, QSize designedSize) : QLayout(parent), FDesignedSize(designedSize) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

TDesignedLayout::~TDesignedLayout() {
  // The layout owns the items but not their widgets, which belong to their parent widget.
  for (TEntry& e : FEntries) delete e.Item;
}

// Returns -1 for a widget not in the layout. A null w would match an item that holds no widget, so
// AddAnchored and AnchorY test the picture pointer first.
int TDesignedLayout::EntryOf(const QWidget* w) const {
  for (std::size_t i = 0; i < FEntries.size(); ++i)
    if (FEntries[i].Item->widget() == w) return static_cast<int>(i);
  return -1;
}

void TDesignedLayout::AddPicture(QWidget* picture) {
  addChildWidget(picture);
  // The present geometry becomes the designed one, so the widget must stand at its designed place
  // before it is added.
  FEntries.push_back(TEntry{new QWidgetItem(picture), kPicture, picture->geometry()});
  invalidate();
}

void TDesignedLayout::AddAnchored(QWidget* control, QWidget* xPicture, TEdge xEdge, QWidget* yPicture, TEdge yEdge) {
  addChildWidget(control);
  TEntry e{new QWidgetItem(control), kAnchored, control->geometry()};
  // A picture not yet added counts like null: the index is -1, the edge falls back to edNone and
  // the control gets no shift from it.
  e.XPicture = xPicture ? EntryOf(xPicture) : -1;
  e.XEdge = e.XPicture < 0 ? edNone : xEdge;
  e.YPicture = yPicture ? EntryOf(yPicture) : -1;
  e.YEdge = e.YPicture < 0 ? edNone : yEdge;
  FEntries.push_back(e);
  invalidate();
}

void TDesignedLayout::AddAnchored(QWidget* control) {
  const QRect r = control->geometry();
  QWidget* xPicture = nullptr;
  QWidget* yPicture = nullptr;
  int bestRight = INT_MIN;
  int bestBottom = INT_MIN;
  for (const TEntry& e : FEntries) {
    if (e.Kind != kPicture) continue;
    const QRect& p = e.Designed;
    const int right = p.x() + p.width();
    const int bottom = p.y() + p.height();
    // Rectangles that merely touch share nothing: a picture with rows 0 to 99 has bottom 100, and
    // a control at y = 100 fails 100 < 100.
    const bool sharesRows = r.top() < bottom && p.top() < r.y() + r.height();
    const bool sharesColumns = r.left() < right && p.left() < r.x() + r.width();
    // Of pictures ending at 200 and 320, a control at x = 330 takes the one at 320. On a tie the
    // picture added first stays.
    if (sharesRows && right <= r.x() && right > bestRight) {
      bestRight = right;
      xPicture = e.Item->widget();
    }
    if (sharesColumns && bottom <= r.y() && bottom > bestBottom) {
      bestBottom = bottom;
      yPicture = e.Item->widget();
    }
  }
  AddAnchored(control, xPicture, edRight, yPicture, edBottom);
}

void TDesignedLayout::AnchorY(QWidget* control, QWidget* picture, TEdge edge) {
  const int i = EntryOf(control);
  if (i < 0) return;
  TEntry& e = FEntries[static_cast<std::size_t>(i)];
  e.YPicture = picture ? EntryOf(picture) : -1;
  e.YEdge = e.YPicture < 0 ? edNone : edge;
  invalidate();
}

void TDesignedLayout::AddFollower(QWidget* child, bool moveX, bool moveY, bool growWidth, bool growHeight) {
  addChildWidget(child);
  TEntry e{new QWidgetItem(child), kFollower, child->geometry()};
  e.MoveX = moveX;
  e.MoveY = moveY;
  e.GrowW = growWidth;
  e.GrowH = growHeight;
  FEntries.push_back(e);
  invalidate();
}

void TDesignedLayout::addItem(QLayoutItem* item) {
  // Takes over the item; its geometry at this moment is kept as its place within the layout.
  FEntries.push_back(TEntry{item, kPlain, item->geometry()});
  invalidate();
}

QLayoutItem* TDesignedLayout::itemAt(int index) const {
  return index >= 0 && index < count() ? FEntries[static_cast<std::size_t>(index)].Item : nullptr;
}

// Ownership of the returned item passes to the caller.
QLayoutItem* TDesignedLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  QLayoutItem* item = FEntries[static_cast<std::size_t>(index)].Item;
  // Anchors refer to entries by index: the ones on the taken picture stay where they are.
  for (TEntry& e : FEntries) {
    for (auto [picture, edge] : {std::pair{&e.XPicture, &e.XEdge}, std::pair{&e.YPicture, &e.YEdge}}) {
      if (*picture == index) {
        *picture = -1;
        *edge = edNone;
      } else if (*picture > index) {
        // The erase below moves later entries down by one: when entry 1 is taken, an anchor on
        // entry 3 must become 2.
        --*picture;
      }
    }
  }
  FEntries.erase(FEntries.begin() + index);
  invalidate();
  return item;
}

int TDesignedLayout::count() const { return static_cast<int>(FEntries.size()); }

QSize TDesignedLayout::sizeHint() const { return FDesignedSize; }

QSize TDesignedLayout::minimumSize() const { return FDesignedSize; }

void TDesignedLayout::AddBand(bool vertical, int at, int size) {
  FBands.push_back(TBand{vertical, at, size});
  invalidate();
}

bool TDesignedLayout::OpensBands(QSize size) const {
  if (FBands.empty()) return false;
  const QSize full = BaseSize(true);
  // The bands open all together or not at all, and both directions must fit. A designed 800 x 600
  // with a vertical band of 40 and a horizontal one of 30 opens at 840 x 630, but not at 900 x
  // 620.
  return size.width() >= full.width() && size.height() >= full.height();
}

QPoint TDesignedLayout::BandShift(QPoint designed, bool open) const {
  QPoint shift;
  if (!open) return shift;
  for (const TBand& b : FBands) {
    // A band at 300 of size 40 moves x = 300 to 340 and leaves 299 alone. Since only the top left
    // corner is passed in, a rectangle that starts before a band and reaches across it neither
    // moves nor widens.
    if (b.Vertical && designed.x() >= b.At) shift.rx() += b.Size;
    if (!b.Vertical && designed.y() >= b.At) shift.ry() += b.Size;
  }
  return shift;
}

QRect TDesignedLayout::Base(const QRect& designed, bool open) const {
  return designed.translated(BandShift(designed.topLeft(), open));
}

QSize TDesignedLayout::BaseSize(bool open) const {
  QSize s = FDesignedSize;
  if (open)
    for (const TBand& b : FBands) s += b.Vertical ? QSize(b.Size, 0) : QSize(0, b.Size);
  return s;
}

QRect TDesignedLayout::Group() const {
  QRect g;
  for (const TEntry& e : FEntries)
    if (e.Kind == kPicture) g |= e.Designed;
  return g;
}

// The room beyond the designed size and the open bands goes to the picture group; the factor
// that fits both ways wins. Never below 1: a smaller size (before the first layout) shows the
// designed places.
double TDesignedLayout::FactorFor(QSize size) const {
  const QRect g = Group();
  // Without pictures there is nothing to scale, and the divisions below would have a zero divisor.
  if (g.isEmpty()) return 1.0;
  const QSize base = BaseSize(OpensBands(size));
  // With a group of 400 x 300 in a designed 800 x 600 without bands, a size of 1000 x 660 gives fx
  // = 600 / 400 = 1.5 and fy = 360 / 300 = 1.2, so the factor is 1.2.
  const double fx = static_cast<double>(g.width() + size.width() - base.width()) / g.width();
  const double fy = static_cast<double>(g.height() + size.height() - base.height()) / g.height();
  return std::max(1.0, std::min(fx, fy));
}

// Positions are scaled from the group's corner, sizes on their own; both rounded once, so
// that factor 1 gives the designed rectangle exactly. The open bands before a rectangle move
// it by their own size: a band between two pictures (the axis under the teaching diagram,
// above the composition strip) is no picture and does not grow.
QRect TDesignedLayout::ScaledRect(const QRect& designed, double factor, bool open) const {
  const QPoint origin = Group().topLeft();
  const QPoint shift = BandShift(designed.topLeft(), open);
  auto scale = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
  // With the group's corner at x = 10 and factor 1.5, a picture at 210 of width 100 goes to 10 +
  // 300 = 310 with width 150; an open vertical band of 40 before it makes that 350.
  return {origin.x() + scale(designed.x() - origin.x()) + shift.x(),
          origin.y() + scale(designed.y() - origin.y()) + shift.y(), scale(designed.width()), scale(designed.height())};
}

int TDesignedLayout::EdgeShift(int picture, TEdge edge, double factor, bool open) const {
  if (picture < 0 || edge == edNone) return 0;
  const QRect& designed = FEntries[static_cast<std::size_t>(picture)].Designed;
  // Both rectangles include the picture's own band shift, so it cancels out and only the growth
  // remains. The control's band shift comes from Base in setGeometry.
  const QRect d = Base(designed, open);
  const QRect s = ScaledRect(designed, factor, open);
  switch (edge) {
    case edLeft:
      return s.x() - d.x();
    case edTop:
      return s.y() - d.y();
    case edRight:
      // A picture at the group's corner x = 10 with width 100 and factor 1.5 has its right edge go
      // from 110 to 160, so the control moves by 50.
      return s.x() + s.width() - (d.x() + d.width());
    case edBottom:
      return s.y() + s.height() - (d.y() + d.height());
    case edNone:
      break;
  }
  return 0;
}

// Works for a size the layout does not have yet and changes nothing; setGeometry uses the same
// functions, so the two agree. An unknown picture gives an empty rectangle.
QRect TDesignedLayout::PictureRect(const QWidget* picture, QSize size) const {
  const int i = EntryOf(picture);
  if (i < 0) return {};
  return ScaledRect(FEntries[static_cast<std::size_t>(i)].Designed, FactorFor(size), OpensBands(size));
}

void TDesignedLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  // The bands and the factor are stored before any child moves, so the callbacks below read the
  // new values.
  FBandsOpen = OpensBands(rect.size());
  const bool open = FBandsOpen;
  FFactor = FactorFor(rect.size());
  // Followers go by the whole difference to the designed size, regardless of bands and factor.
  // Below that size they stay as designed instead of shrinking.
  const int dw = std::max(0, rect.width() - FDesignedSize.width());
  const int dh = std::max(0, rect.height() - FDesignedSize.height());
  bool resized = false;
  for (const TEntry& e : FEntries) {
    QWidget* w = e.Item->widget();
    QRect r = e.Designed;
    switch (e.Kind) {
      case kPicture:
        r = ScaledRect(e.Designed, FFactor, open);
        break;
      case kAnchored:
        r = Base(e.Designed, open);
        r.translate(EdgeShift(e.XPicture, e.XEdge, FFactor, open), EdgeShift(e.YPicture, e.YEdge, FFactor, open));
        break;
      case kFollower:
        r.translate(e.MoveX ? dw : 0, e.MoveY ? dh : 0);
        r.setSize(r.size() + QSize(e.GrowW ? dw : 0, e.GrowH ? dh : 0));
        break;
      case kPlain:
        break;
    }
    // From layout coordinates to those of the parent widget.
    r.translate(rect.topLeft());
    // Only the group's pictures are drawn at their shown size; a picture anchored beside them
    // (the exam's sources and marks) keeps its own pixels.
    auto* view = e.Kind == kPicture ? qobject_cast<TImageView*>(w) : nullptr;
    // The size goes through SetShownSize, so only the position is left to set here.
    if (view) {
      if (view->SetShownSize(r.size(), FFactor)) resized = true;
      view->move(r.topLeft());
    } else if (w) {
      w->setGeometry(r);
    } else if (e.Kind == kPlain) {
      // Reached by plain items without a widget, such as spacers or nested layouts.
      e.Item->setGeometry(r);
    }
  }
  // Called once after the loop, so that the handler finds all children in place, and before
  // OnLaidOut.
  if (resized && OnPicturesResized) OnPicturesResized();
  if (OnLaidOut) OnLaidOut();
}

}  // namespace eg
