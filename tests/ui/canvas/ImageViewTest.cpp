/*
 * Feeds synthetic Qt events to a TImageView and checks the signals, sizes and pixels that come
 * back. The fixture's lambdas turn the mouse signals into records in one shared vector, which the
 * mouse tests compare whole, so a missing, extra or reordered signal fails as well as a wrong
 * coordinate. Events go through sendEvent, which returns after delivery, so results can be checked
 * on the next line. Repaints are different: they wait for processEvents, and the paint test
 * depends on that.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <vector>

#include "canvas/widgets/ImageView.h"

namespace eg {
namespace {

// One shape for four signals with different arguments. For 'd' and 'u' the button field is the
// button that changed, for 'm' it is the mask of buttons held, and for 'c' the button and
// modifiers are stored as 0 because DblClick carries neither.
struct MouseRecord {
  char kind;  // 'd' down, 'm' move, 'u' up, 'c' double click
  int button;
  int modifiers;
  int x, y;
  bool operator==(const MouseRecord&) const = default;
};

// Lets gtest print a readable mismatch. A left press with Shift at (10, 20) comes out as "d b1
// m33554432 (10,20)", since the flags are printed as plain integers.
std::ostream& operator<<(std::ostream& os, const MouseRecord& r) {
  return os << r.kind << " b" << r.button << " m" << r.modifiers << " (" << r.x << "," << r.y << ")";
}

class ImageViewTest : public testing::Test {
 protected:
  ImageViewTest() : view(120, 80) {
    QObject::connect(&view, &TImageView::MouseDown, [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
      records.push_back({'d', int(b), int(m), x, y});
    });
    QObject::connect(&view, &TImageView::MouseMove, [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) {
      records.push_back({'m', int(b), int(m), x, y});
    });
    QObject::connect(&view, &TImageView::MouseUp, [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
      records.push_back({'u', int(b), int(m), x, y});
    });
    QObject::connect(&view, &TImageView::DblClick, [this](int x, int y) { records.push_back({'c', 0, 0, x, y}); });
  }

  // The two button arguments follow Qt's convention: button is the one that caused the event, so a
  // move passes NoButton, and buttons is the state after the event, so a press includes its button
  // and a release leaves it out.
  void Send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent e(type, pos, view.mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(&view, &e);
  }

  TImageView view;
  std::vector<MouseRecord> records;
};

TEST_F(ImageViewTest, HasThePicturesFixedSize) {
  EXPECT_EQ(view.size(), QSize(120, 80));
  EXPECT_EQ(view.minimumSize(), QSize(120, 80));
  EXPECT_EQ(view.maximumSize(), QSize(120, 80));
  view.SetPictureSize(200, 50);
  EXPECT_EQ(view.size(), QSize(200, 50));
  EXPECT_EQ(view.Picture().Width(), 200);
  // The new size reaches the picture directly and not through the view, so the widget has to
  // follow its picture's own change.
  view.Picture().SetImage(QImage(30, 40, QImage::Format_RGB32));
  EXPECT_EQ(view.size(), QSize(30, 40)) << "any change of the picture's size";
  TImageView empty;
  EXPECT_EQ(empty.size(), QSize(0, 0));
  empty.SetPictureSize(10, 20);
  EXPECT_EQ(empty.sizeHint(), QSize(10, 20));
}

TEST_F(ImageViewTest, ForwardsMouseInPicturePixels) {
  EXPECT_TRUE(view.hasMouseTracking());
  Send(QEvent::MouseMove, {5.5, 6.2}, Qt::NoButton, Qt::NoButton);
  Send(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  // The expected record has LeftButton although the event's button is NoButton, because a move
  // reports the held mask.
  Send(QEvent::MouseMove, {11.9, 21}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  // A negative fraction tells rounding down from truncation: -3.5 must give -4, where a cast to
  // int would give -3. The row 200 is beyond the height of 80 and still passes through unchanged.
  Send(QEvent::MouseMove, {-3.5, 200}, Qt::NoButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {130, 90}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
  Send(QEvent::MouseButtonPress, {1, 2}, Qt::RightButton, Qt::RightButton);
  const std::vector<MouseRecord> expected = {
      {'m', 0, 0, 5, 6},
      {'d', Qt::LeftButton, Qt::ShiftModifier, 10, 20},
      {'m', Qt::LeftButton, Qt::ShiftModifier, 11, 21},
      {'m', Qt::LeftButton, 0, -4, 200},  // outside the picture unless confined
      {'u', Qt::LeftButton, Qt::ControlModifier, 130, 90},
      {'d', Qt::RightButton, 0, 1, 2},
  };
  EXPECT_EQ(records, expected);
}

TEST_F(ImageViewTest, DoubleClickIsAlsoASecondPress) {
  Send(QEvent::MouseButtonPress, {7, 8}, Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {7, 8}, Qt::LeftButton, Qt::NoButton);
  // Qt sends the double-click event in place of the second press. The view has to emit DblClick
  // and then MouseDown from this one event, so a receiver that counts presses and releases still
  // sees them paired.
  Send(QEvent::MouseButtonDblClick, {7, 8}, Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {7, 8}, Qt::LeftButton, Qt::NoButton);
  const std::vector<MouseRecord> expected = {
      {'d', Qt::LeftButton, 0, 7, 8}, {'u', Qt::LeftButton, 0, 7, 8}, {'c', 0, 0, 7, 8},
      {'d', Qt::LeftButton, 0, 7, 8}, {'u', Qt::LeftButton, 0, 7, 8},
  };
  EXPECT_EQ(records, expected);
}

TEST_F(ImageViewTest, ConfinedPositionsStayWithinThePicturePlusOne) {
  view.show();
  // Confining clamps x to 0..120 and y to 0..80, with the picture's width and height themselves
  // included. So (-50, 40) becomes (0, 40), (500, -2) becomes (120, 0) and (120.7, 80.3) becomes
  // (120, 80).
  view.SetConfined(true);
  EXPECT_TRUE(view.Confined());
  Send(QEvent::MouseMove, {-50, 40}, Qt::NoButton, Qt::LeftButton);
  Send(QEvent::MouseMove, {500, -2}, Qt::NoButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {120.7, 80.3}, Qt::LeftButton, Qt::NoButton);
  view.SetConfined(false);
  // With confinement off, the same position that gave (120, 0) comes through as (500, -2).
  Send(QEvent::MouseMove, {500, -2}, Qt::NoButton, Qt::NoButton);
  const std::vector<MouseRecord> expected = {
      {'m', Qt::LeftButton, 0, 0, 40},
      {'m', Qt::LeftButton, 0, 120, 0},
      {'u', Qt::LeftButton, 0, 120, 80},
      {'m', 0, 0, 500, -2},
  };
  EXPECT_EQ(records, expected);
}

TEST_F(ImageViewTest, ForwardsDragAndDropForTheReceiverToAccept) {
  view.setAcceptDrops(true);
  std::vector<QPoint> positions;
  // The position is stored before the format is looked at, so a refused drag leaves an entry too.
  // That is why (3, 4) stands twice in the expected list.
  QObject::connect(&view, &TImageView::DragEnter, [&](QDragEnterEvent* e, int x, int y) {
    positions.push_back({x, y});
    if (e->mimeData()->hasFormat("application/x-eg-test")) e->acceptProposedAction();
  });
  QObject::connect(&view, &TImageView::DragOver, [&](QDragMoveEvent* e, int x, int y) {
    positions.push_back({x, y});
    // Acceptance may change during one drag: x 40 is below 60 and accepted, x 90 is not.
    if (x < 60) e->acceptProposedAction();
  });
  QByteArray dropped;
  QObject::connect(&view, &TImageView::DragDrop, [&](QDropEvent* e, int x, int y) {
    positions.push_back({x, y});
    dropped = e->mimeData()->data("application/x-eg-test");
    e->acceptProposedAction();
  });

  QMimeData ours, foreign;
  ours.setData("application/x-eg-test", "curve 2");
  foreign.setText("text");

  // The receiver does nothing with this event, so the view must leave it unaccepted and not accept
  // on the receiver's behalf.
  QDragEnterEvent enterForeign({3, 4}, Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &enterForeign);
  EXPECT_FALSE(enterForeign.isAccepted());

  QDragEnterEvent enter({3, 4}, Qt::CopyAction, &ours, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &enter);
  EXPECT_TRUE(enter.isAccepted());

  QDragMoveEvent overLeft({40, 5}, Qt::CopyAction, &ours, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &overLeft);
  EXPECT_TRUE(overLeft.isAccepted());
  QDragMoveEvent overRight({90, 5}, Qt::CopyAction, &ours, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &overRight);
  EXPECT_FALSE(overRight.isAccepted());

  QDropEvent drop({41, 33}, Qt::CopyAction, &ours, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(dropped, QByteArray("curve 2"));

  const std::vector<QPoint> expected = {{3, 4}, {3, 4}, {40, 5}, {90, 5}, {41, 33}};
  EXPECT_EQ(positions, expected);
}

TEST_F(ImageViewTest, ShowsThePictureAndCoalescesRepaints) {
  view.show();
  // Lets the paint caused by show() happen before the counter is installed, otherwise it would be
  // counted with the one under test.
  QApplication::processEvents();

  struct PaintCounter : QObject {
    int paints = 0;
    // Returning false passes the event on, so the view still paints while it is being counted.
    bool eventFilter(QObject*, QEvent* e) override {
      paints += e->type() == QEvent::Paint;
      return false;
    }
  } counter;
  view.installEventFilter(&counter);

  TPicture& p = view.Picture();
  p.Pen().Color = clRed;
  for (int i = 0; i < 40; ++i) {
    p.MoveTo(0, i);
    p.LineTo(120, i);
  }
  p.SetPixel(100, 70, clBlue);
  // 40 lines and one pixel have been drawn, yet the count is 0, because painting waits for the
  // event loop. The next processEvents must then fold all of them into a single paint.
  EXPECT_EQ(counter.paints, 0) << "no painting inside the drawing code";
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);

  // The grab comes after the count is checked because it renders the widget again. The conversion
  // is needed since QImage comparison also looks at the pixel format.
  const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(120, 80));
  EXPECT_EQ(shown, p.Image());
}

// The chosen frame and the focus frame lie over the picture, never in it, and the focus
// frame shows only for a focus that came from the keyboard.
TEST_F(ImageViewTest, FramesArePaintedOverThePicture) {
  view.setFocusPolicy(Qt::TabFocus);
  view.show();
  QApplication::processEvents();
  // A copy of the picture before any frame is shown; the later comparisons with it prove that the
  // frames never got into the picture itself.
  const QImage picture = view.Picture().Image();
  auto shown = [this] { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  ASSERT_EQ(shown(), picture);

  view.SetHighlighted(true);
  // Pixel (1, 1) lies within the frame at the edge, while (60, 40) is the middle of the 120 x 80
  // picture and must keep its white.
  EXPECT_EQ(shown().pixelColor(1, 1), view.palette().color(QPalette::Highlight));
  EXPECT_EQ(shown().pixelColor(60, 40), QColor(Qt::white));
  EXPECT_EQ(view.Picture().Image(), picture);
  view.SetHighlighted(false);
  EXPECT_EQ(shown(), picture);

  std::vector<bool> changes;
  QObject::connect(&view, &TImageView::FocusFrameChanged, [&](bool on) { changes.push_back(on); });
  struct {
    const char* name;
    Qt::FocusReason reason;
    bool frame;
  } const cases[] = {
      {"Tab", Qt::TabFocusReason, true},           {"the window back", Qt::ActiveWindowFocusReason, true},
      {"the mouse", Qt::MouseFocusReason, false},  {"the program", Qt::OtherFocusReason, false},
      {"Shift+Tab", Qt::BacktabFocusReason, true},
  };
  for (const auto& c : cases) {
    // The events are sent straight to the view with no FocusOut between them, so the frame's state
    // carries over from one case to the next and the order of the cases matters.
    QFocusEvent in(QEvent::FocusIn, c.reason);
    QCoreApplication::sendEvent(&view, &in);
    EXPECT_EQ(view.FocusFrameShown(), c.frame) << c.name;
  }
  // The signal reports changes, not focus events. The five cases give true, true, false, false,
  // true, and dropping the repeats leaves true, false, true.
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
  // Even with a keyboard reason, losing the focus takes the frame away.
  QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&view, &away);
  EXPECT_FALSE(view.FocusFrameShown());
  EXPECT_EQ(view.Picture().Image(), picture);
}

}  // namespace
}  // namespace eg
