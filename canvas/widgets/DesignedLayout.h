#pragma once
// A layout that keeps a page exactly as designed at its designed size and lets its pictures
// take the room a larger size gives. The pictures form one group scaled uniformly (the
// smaller of the width and height factors, so they keep their aspect ratios); every other
// control keeps its size and moves with the picture edge it is anchored to. Children that
// follow the layout's own edges (a tab set, a button column) are added as followers.

#include <QLayout>
#include <QRect>
#include <functional>
#include <vector>

namespace eg {

class TDesignedLayout : public QLayout {
 public:
  enum TEdge { edNone, edLeft, edTop, edRight, edBottom };

  // designedSize: the size at which every child stands at its designed geometry; it is also
  // the layout's minimum.
  TDesignedLayout(QWidget* parent, QSize designedSize);
  ~TDesignedLayout() override;

  // A picture of the group, at its present (designed) geometry. A TImageView gets its new
  // size through SetShownSize (in device pixels, with the factor as its drawing scale), so
  // that it is drawn anew, never scaled.
  void AddPicture(QWidget* picture);
  // A control that moves with one picture edge horizontally and one vertically (edNone:
  // it stays), keeping its designed distance to that edge.
  void AddAnchored(QWidget* control, QWidget* xPicture, TEdge xEdge, QWidget* yPicture, TEdge yEdge);
  // The same with the anchors found from the designed places: horizontally the nearest
  // right edge left of the control among the pictures beside it (sharing rows), vertically
  // the nearest lower edge above it among the pictures over it (sharing columns).
  void AddAnchored(QWidget* control);
  // Moves an anchored control vertically with another picture edge.
  void AnchorY(QWidget* control, QWidget* picture, TEdge edge);
  // A child that follows the layout's right or lower edge (move) or stretches with it (grow).
  void AddFollower(QWidget* child, bool moveX, bool moveY, bool growWidth, bool growHeight);

  // Room for a page's axes, taken out of the growth: once the layout is larger than its
  // designed size by every band together, a band of size pixels opens at designed coordinate
  // at (x for a vertical band, y for a horizontal one), moving whatever stands there or beyond
  // (followers and plain items excepted); the pictures then grow by the room that is left.
  // Smaller, no band opens, so the designed size stays exactly as designed.
  void AddBand(bool vertical, int at, int size);
  // Whether the bands are open at the present geometry.
  bool BandsOpen() const { return FBandsOpen; }

  // The pictures' factor at the present geometry (1 at the designed size).
  double Factor() const { return FFactor; }
  // Where a picture stands for a layout rectangle of size size (origin 0, 0).
  QRect PictureRect(const QWidget* picture, QSize size) const;

  // Called after a setGeometry that gave one or more TImageViews a new picture size.
  std::function<void()> OnPicturesResized;
  // Called after every setGeometry, once the children stand at their places.
  std::function<void()> OnLaidOut;

  // QLayout
  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  enum TKind { kPicture, kAnchored, kFollower, kPlain };
  struct TEntry {
    QLayoutItem* Item = nullptr;
    TKind Kind = kPlain;
    QRect Designed;
    int XPicture = -1;  // entry index of the anchor picture
    TEdge XEdge = edNone;
    int YPicture = -1;
    TEdge YEdge = edNone;
    bool MoveX = false, MoveY = false, GrowW = false, GrowH = false;
  };

  struct TBand {
    bool Vertical = false;
    int At = 0;
    int Size = 0;
  };

  int EntryOf(const QWidget* w) const;
  bool OpensBands(QSize size) const;
  // How far the open bands at or before a designed place move it.
  QPoint BandShift(QPoint designed, bool open) const;
  // The designed rectangle moved by the open bands before it.
  QRect Base(const QRect& designed, bool open) const;
  QSize BaseSize(bool open) const;
  double FactorFor(QSize size) const;
  QRect ScaledRect(const QRect& designed, double factor, bool open) const;
  int EdgeShift(int picture, TEdge edge, double factor, bool open) const;
  QRect Group() const;

  std::vector<TEntry> FEntries;
  QSize FDesignedSize;
  double FFactor = 1.0;
  std::vector<TBand> FBands;
  bool FBandsOpen = false;
};

}  // namespace eg
