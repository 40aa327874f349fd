// The teaching page driven with real mouse events on its diagram picture, read back pixel
// by pixel against a second copy of the same diagram drawn on pictures of the same sizes.

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <algorithm>
#include <optional>
#include <utility>

#include "canvas/Globals.h"
#include "canvas/Sights.h"
#include "dialogs/CopyClp.h"
#include "model/DiagrLine.h"
#include "model/DiagramAnalysis.h"
#include "support/ModalDriver.h"
#include "support/WindowFixture.h"
#include "text/Win1251.h"

namespace eg::test {
namespace {

constexpr TPoint TwoPhasePixel{113, 208};    // "L+A", away from every line
constexpr TPoint LiquidPixel{188, 20};       // above every line
constexpr TPoint EutecticPixel{150, 300};    // "A+B", under the eutectic level
constexpr TPoint RightPhasePixel{280, 200};  // "L+B"

// Bounding box of the pixels of one colour; nullopt when there is none.
std::optional<TRect> ColourBox(const TPicture& p, TColor colour) {
  std::optional<TRect> box;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.Pixel(x, y) == colour) {
        if (!box) box = TRect{x, y, x + 1, y + 1};
        box->Left = std::min(box->Left, x);
        box->Top = std::min(box->Top, y);
        box->Right = std::max(box->Right, x + 1);
        box->Bottom = std::max(box->Bottom, y + 1);
      }
  return box;
}

bool Inside(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

TRect Grown(const TRect& r, int by) { return TRect{r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

// Pixels where the pictures differ, outside the excluded rectangles.
int Differences(const TPicture& a, const TPicture& b, std::initializer_list<TRect> excluded = {}) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      if (std::any_of(excluded.begin(), excluded.end(), [&](const TRect& r) { return Inside(r, x, y); })) continue;
      if (a.Pixel(x, y) != b.Pixel(x, y)) ++count;
    }
  return count;
}

int DifferencesInside(const TPicture& a, const TPicture& b, const TRect& r) {
  int count = 0;
  for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, a.Height()); ++y)
    for (int x = std::max(r.Left, 0); x < std::min(r.Right, a.Width()); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) ++count;
  return count;
}

// The row inverted by an XOR line of the white pen.
void InvertRow(TPicture& p, int y) {
  for (int x = 0; x < p.Width(); ++x) p.SetPixel(x, y, p.Pixel(x, y) ^ clWhite);
}
void InvertColumn(TPicture& p, int x) {
  for (int y = 0; y < p.Height(); ++y) p.SetPixel(x, y, p.Pixel(x, y) ^ clWhite);
}

class TeachTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    file = SaveDiagram(BuildEutectic);
    Start(file);
    ASSERT_EQ(GetAppState(), asTeaching);
    teach = View("TeachImage");
    curve = View("TeachCoolingCurveImage");
    strip = View("TeachPercentsImage");
    reference = std::make_unique<TDiagram>("");
    ASSERT_TRUE(reference->LoadFromFile(file));
    // The page shows the diagram with no element active.
    reference->DeselectElement(reference->GetActiveElement());
    referenceImage = TPicture(teach->Picture().Width(), teach->Picture().Height());
    reference->Draw(&referenceImage);
  }

  void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) {
    QMouseEvent e(type, QPointF(pos), QPointF(teach->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(teach, &e);
  }
  void Press(TPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, b, b, {p.X, p.Y}); }
  void MoveHeld(QPoint p) { Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p); }
  void MoveFree(QPoint p) { Send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p); }
  void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, b, Qt::NoButton, p); }
  void Click(TPoint p, Qt::MouseButton b = Qt::LeftButton) {
    Press(p, b);
    Release({p.X, p.Y}, b);
  }

  // What the model says at a pixel of the teaching picture.
  QString RegionText(TPoint pixel) const {
    AnsiString text;
    int level = 0;
    bool two = false;
    reference->GetRegionInfo(PixelToDiagram(referenceImage, pixel), text, level, two);
    return FromWin1251(text);
  }
  QString Composition(TPoint pixel) const {
    AnsiString text;
    reference->GetPhaseComposition(PixelToDiagram(referenceImage, pixel), text);
    return FromWin1251(text);
  }
  // The curve picture of the alloy under the pixel, as the model draws it.
  // Drawn on a picture the fixture keeps: the reference diagram's hint stays on the picture it
  // last wrote to, and a later ReadSettings restores the pixels under it there.
  TPicture ReferenceCurve(TPoint pixel) {
    referenceCurve = TPicture(curve->Picture().Width(), curve->Picture().Height());
    reference->DrawCoolingCurve(&referenceCurve, pixel);
    return referenceCurve;
  }
  TPicture referenceCurve;
  // Where a text of the window's hints lands when it fits (offsets 10 and 10), with room
  // for ink beyond the advance.
  TRect HintBox(TPoint anchor, const QString& text) const {
    const TPicture measure(1, 1);
    return Grown(TRect{anchor.X + 10, anchor.Y + 10, anchor.X + 10 + measure.TextWidth(text),
                       anchor.Y + 10 + measure.TextHeight(text)},
                 3);
  }
  // The ends of the tie line a release at the pixel draws, as the model finds them (pixels
  // of the teaching picture, on the pixel's row); nullopt in a single-phase region.
  std::optional<std::pair<TPoint, TPoint>> TieLine(TPoint pixel) const {
    TPhaseComposition c;
    reference->GetPhaseComposition(PixelToDiagram(referenceImage, pixel), c);
    if (!c.TieLine) return std::nullopt;
    return std::pair{TPoint{DiagramToPixel(referenceImage, c.TieLine->Left).X, pixel.Y},
                     TPoint{DiagramToPixel(referenceImage, c.TieLine->Right).X, pixel.Y}};
  }
  // The diagram after a release: the tie line in a two-phase region (a black row from end to
  // end and an upright mark of 9 pixels at each end), and the permanent cross over it.
  TPicture ReferenceWithCross(TPoint at) const {
    TPicture p = referenceImage;
    if (const auto tie = TieLine(at)) {
      for (int x = tie->first.X; x <= tie->second.X; ++x) p.SetPixel(x, at.Y, clBlack);
      for (const TPoint end : {tie->first, tie->second})
        for (int y = at.Y - 4; y <= at.Y + 4; ++y) p.SetPixel(end.X, y, clBlack);
    }
    DrawCross(p, 25, clBlack, at.X, at.Y);
    return p;
  }
  QString StatusMessage() const { return form->statusBar()->currentMessage(); }

  QString file;
  TImageView* teach = nullptr;
  TImageView* curve = nullptr;
  TImageView* strip = nullptr;
  std::unique_ptr<TDiagram> reference;
  TPicture referenceImage;
};

// The settings page's plateau box changes the next curve the teaching page draws; off again,
// the curve is the one of before, pixel for pixel.
TEST_F(TeachTest, ThePlateauBoxRedrawsTheCurveByTheLeverRule) {
  // Under the eutectic, between the solid solution A and the eutectic composition.
  const TPoint p = EutecticPixel;
  const auto curveAt = [&] {
    Find<QTabBar>("TabSet")->setCurrentIndex(0);
    EXPECT_EQ(GetAppState(), asTeaching);
    Click(p);
    TPicture shown = curve->Picture();
    InvertRow(shown, p.Y);  // the temperature line the release leaves
    return shown;
  };
  const auto toggle = [&] {
    Find<QTabBar>("TabSet")->setCurrentIndex(3);
    ASSERT_EQ(GetAppState(), asSettings);
    Find<QCheckBox>("PlateausByLeverRuleCheckBox")->click();
    reference->ReadSettings();
  };
  const TPicture before = curveAt();
  ASSERT_EQ(Differences(before, ReferenceCurve(p)), 0);
  const std::optional<TRect> equalPlateau = ColourBox(before, clRed);
  ASSERT_TRUE(equalPlateau.has_value());

  toggle();
  ASSERT_TRUE(reference->GetPlateausByLeverRule());
  const TPicture on = curveAt();
  EXPECT_EQ(Differences(on, ReferenceCurve(p)), 0);
  EXPECT_GT(Differences(on, before), 100);
  // Three quarters of the way from A (x 10000) to the eutectic composition (x 50000): its
  // plateau takes that share of half the width instead of a third of the whole.
  const std::optional<TRect> leverPlateau = ColourBox(on, clRed);
  ASSERT_TRUE(leverPlateau.has_value());
  const double share = PlateauShare(*reference, {PixelToDiagram(referenceImage, p).X, 59999});
  EXPECT_NEAR(share, (PixelToDiagram(referenceImage, p).X - 10000) / 40000.0, 0.001);
  const int width = curve->Picture().Width();
  EXPECT_NEAR(leverPlateau->Right - leverPlateau->Left, share * width / 2 + 3, 2)
      << "the plateau, with the pen of width 3 over its ends";
  EXPECT_EQ(leverPlateau->Top, equalPlateau->Top);

  toggle();
  EXPECT_EQ(Differences(curveAt(), before), 0);
}

TEST_F(TeachTest, EnteringThePageDrawsTheDiagramAndClearsTheOtherPictures) {
  EXPECT_EQ(Differences(teach->Picture(), referenceImage), 0);
  EXPECT_FALSE(ColourBox(curve->Picture(), clBlack).has_value());
  EXPECT_FALSE(ColourBox(strip->Picture(), clBlack).has_value());
}

TEST_F(TeachTest, HeldLeftButtonShowsCurveCrossHairAndLines) {
  const TPoint p = TwoPhasePixel;
  Press(p);

  EXPECT_EQ(form->ScreenCursor(), Qt::BlankCursor);
  EXPECT_TRUE(teach->Confined());
  EXPECT_EQ(QWidget::mouseGrabber(), teach);

  // The curve of this alloy with the temperature line across it.
  TPicture expectedCurve = ReferenceCurve(p);
  EXPECT_GT(Differences(expectedCurve, TPicture(expectedCurve.Width(), expectedCurve.Height())), 100)
      << "the model drew no curve";
  InvertRow(expectedCurve, p.Y);
  EXPECT_EQ(Differences(curve->Picture(), expectedCurve), 0);

  // The strip: only the vertical line at the pointer's x.
  TPicture expectedStrip(strip->Picture().Width(), strip->Picture().Height());
  InvertColumn(expectedStrip, p.X);
  EXPECT_EQ(Differences(strip->Picture(), expectedStrip), 0);

  // The cross-hair runs across the whole picture; the region text stands beside it.
  const TPicture& image = teach->Picture();
  EXPECT_EQ(image.Pixel(0, p.Y), referenceImage.Pixel(0, p.Y) ^ clWhite);
  EXPECT_EQ(image.Pixel(p.X, 0), referenceImage.Pixel(p.X, 0) ^ clWhite);
  EXPECT_EQ(image.Pixel(p.X - 4, p.Y - 5), referenceImage.Pixel(p.X - 4, p.Y - 5) ^ clWhite) << "bracket";
  EXPECT_EQ(RegionText(p), QStringLiteral("L+A"));
  EXPECT_GT(DifferencesInside(image, referenceImage, HintBox(p, RegionText(p))), 10);

  Release({p.X, p.Y});
}

TEST_F(TeachTest, ReleaseLeavesCrossRegionTextBarAndCompositionAndNoXorTrace) {
  const TPoint p = TwoPhasePixel;
  Click(p);

  EXPECT_EQ(form->ScreenCursor(), Qt::ArrowCursor);
  EXPECT_FALSE(teach->Confined());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

  // Diagram: a fresh drawing, the permanent cross and the region text; nothing of the
  // cross-hair anywhere else.
  const TRect regionBox = HintBox(p, RegionText(p));
  const TPicture withCross = ReferenceWithCross(p);
  EXPECT_EQ(Differences(teach->Picture(), withCross, {regionBox}), 0);
  EXPECT_EQ(teach->Picture().Pixel(p.X - 12, p.Y), clBlack);
  EXPECT_EQ(teach->Picture().Pixel(p.X, p.Y + 11), clBlack);
  EXPECT_GT(DifferencesInside(teach->Picture(), withCross, regionBox), 10) << "the region text stays";

  // Curve: the line stays at the release temperature.
  TPicture expectedCurve = ReferenceCurve(p);
  InvertRow(expectedCurve, p.Y);
  EXPECT_EQ(Differences(curve->Picture(), expectedCurve), 0);

  // Strip: the composition on its yellow background, centred on the bar.
  const TPicture& s = strip->Picture();
  const QString composition = Composition(p);
  EXPECT_TRUE(composition.startsWith(QStringLiteral("25% A / 75% L"))) << composition.toStdString();
  const std::optional<TRect> text = ColourBox(s, clYellow);
  ASSERT_TRUE(text.has_value());
  const int width = s.TextWidth(composition);
  const int height = s.TextHeight(composition);
  EXPECT_NEAR(text->Left, p.X - width / 2, 2);
  EXPECT_NEAR(text->Right, p.X - width / 2 + width, 2);
  EXPECT_NEAR(text->Top, (s.Height() - height) / 2, 2);
  EXPECT_GT(DifferencesInside(s, TPicture(s.Width(), s.Height()), *text), width * height / 2);
  // Around the text: the bar over the strip's height and its short cross-piece.
  TPicture expectedStrip(s.Width(), s.Height());
  DrawCross(expectedStrip, s.Height(), clBlack, p.X, s.Height() / 2);
  EXPECT_EQ(Differences(s, expectedStrip, {Grown(*text, 2)}), 0);
  EXPECT_EQ(s.Pixel(p.X, 0), clBlack);
  EXPECT_EQ(s.Pixel(p.X, s.Height() - 2), clBlack);
}

// The russian notation of the program, whatever the machine's locale.
class RussianLocale {
 public:
  RussianLocale() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  ~RussianLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

TEST_F(TeachTest, TwoPhaseReleaseDrawsTheTieLineAndShowsThePhasesUntilTheNextPress) {
  const RussianLocale russian;
  const TPoint p = TwoPhasePixel;
  Click(p);
  // Row 208 is level 49880: the solid A there holds 7.47 % B, the liquid from 37.351 % on.
  const auto tie = TieLine(p);
  ASSERT_TRUE(tie.has_value());
  EXPECT_EQ(tie->first, (TPoint{28, 208}));
  EXPECT_EQ(tie->second, (TPoint{141, 208}));
  EXPECT_EQ(Differences(teach->Picture(), ReferenceWithCross(p), {HintBox(p, RegionText(p))}), 0);
  EXPECT_EQ(teach->Picture().Pixel(28, 204), clBlack) << "the mark at the left end";
  EXPECT_EQ(teach->Picture().Pixel(141, 212), clBlack) << "the mark at the right end";
  EXPECT_EQ(teach->Picture().Pixel(27, 208), referenceImage.Pixel(27, 208)) << "nothing beyond the ends";
  EXPECT_EQ(teach->Picture().Pixel(142, 208), referenceImage.Pixel(142, 208));
  EXPECT_EQ(StatusMessage(), QStringLiteral("A: 7,5 % B   L: 37,4 % B"));

  // The next press draws the diagram anew: the tie line and the message go with the cross.
  const TRect tieBox{27, p.Y - 5, 143, p.Y + 6};
  Press(EutecticPixel);
  EXPECT_EQ(DifferencesInside(teach->Picture(), referenceImage, tieBox), 0);
  EXPECT_TRUE(StatusMessage().isEmpty()) << StatusMessage().toStdString();
  Release({EutecticPixel.X, EutecticPixel.Y});
  // Under the eutectic the tie line runs from the solid A to the solid B.
  EXPECT_EQ(StatusMessage(), QStringLiteral("A: 10,0 % B   B: 90,0 % B"));
  EXPECT_EQ(Differences(teach->Picture(), ReferenceWithCross(EutecticPixel),
                        {HintBox(EutecticPixel, RegionText(EutecticPixel))}),
            0);

  // So does the repaint button.
  Find<QAbstractButton>("TeachRepaintBtn")->click();
  EXPECT_EQ(Differences(teach->Picture(), referenceImage), 0);
  EXPECT_TRUE(StatusMessage().isEmpty());
}

TEST_F(TeachTest, SinglePhaseReleaseDrawsNothingExtra) {
  for (const TPoint p : {LiquidPixel, TPoint{10, 300}}) {
    SCOPED_TRACE(RegionText(p).toStdString());
    ASSERT_FALSE(TieLine(p).has_value());
    Click(p);
    // Only the cross and the region text: the picture a release drew before there were tie lines.
    TPicture expected = referenceImage;
    DrawCross(expected, 25, clBlack, p.X, p.Y);
    EXPECT_EQ(Differences(teach->Picture(), expected, {HintBox(p, RegionText(p))}), 0);
    EXPECT_TRUE(StatusMessage().isEmpty()) << StatusMessage().toStdString();
  }
}

// A hint the status bar shows since the release is not ours to take away.
TEST_F(TeachTest, ThePressLeavesAHintShownSinceTheRelease) {
  Click(TwoPhasePixel);
  ASSERT_FALSE(StatusMessage().isEmpty());
  form->statusBar()->showMessage(QStringLiteral("подсказка"));
  Press(EutecticPixel);
  EXPECT_EQ(StatusMessage(), QStringLiteral("подсказка"));
  Release({EutecticPixel.X, EutecticPixel.Y});
}

TEST_F(TeachTest, LiquidRegionIsNamedLAndIsAllLiquid) {
  Click(LiquidPixel);
  EXPECT_EQ(RegionText(LiquidPixel), QStringLiteral("L"));
  EXPECT_EQ(Composition(LiquidPixel), QStringLiteral("100% L"));
  const std::optional<TRect> text = ColourBox(strip->Picture(), clYellow);
  ASSERT_TRUE(text.has_value());
  EXPECT_NEAR(text->Right - text->Left, strip->Picture().TextWidth(QStringLiteral("100% L")), 2);
}

TEST_F(TeachTest, CompositionNearTheStripsEndIsKeptInside) {
  for (const TPoint p : {TPoint{372, 300}, TPoint{3, 300}}) {
    Click(p);
    const std::optional<TRect> text = ColourBox(strip->Picture(), clYellow);
    ASSERT_TRUE(text.has_value()) << p.X;
    EXPECT_GE(text->Left, 0) << p.X;
    EXPECT_LE(text->Right, strip->Picture().Width()) << p.X;
    EXPECT_EQ(strip->Picture().Pixel(p.X, 0), clBlack) << "the bar stays at the pointer";
  }
}

TEST_F(TeachTest, DragFollowsThePointerAndLeavesOnlyTheLastPlace) {
  const TPoint first = TwoPhasePixel;
  const TPoint last = RightPhasePixel;
  Press(first);
  MoveHeld({EutecticPixel.X, EutecticPixel.Y});
  MoveHeld({last.X, last.Y});

  // While held: every marker is at the pointer, nothing is left at the earlier places.
  TPicture expectedCurve = ReferenceCurve(last);
  InvertRow(expectedCurve, last.Y);
  EXPECT_EQ(Differences(curve->Picture(), expectedCurve), 0);
  TPicture expectedStrip(strip->Picture().Width(), strip->Picture().Height());
  InvertColumn(expectedStrip, last.X);
  EXPECT_EQ(Differences(strip->Picture(), expectedStrip), 0);
  const TPicture& image = teach->Picture();
  EXPECT_EQ(image.Pixel(0, last.Y), referenceImage.Pixel(0, last.Y) ^ clWhite);
  EXPECT_EQ(image.Pixel(0, first.Y), referenceImage.Pixel(0, first.Y));
  EXPECT_EQ(image.Pixel(first.X, 0), referenceImage.Pixel(first.X, 0));
  EXPECT_EQ(DifferencesInside(image, referenceImage, HintBox(first, RegionText(first))), 0)
      << "the first region text was taken back";

  Release({last.X, last.Y});
  EXPECT_EQ(Differences(teach->Picture(), ReferenceWithCross(last), {HintBox(last, RegionText(last))}), 0);
  EXPECT_EQ(strip->Picture().Pixel(first.X, 0), clWhite);
  EXPECT_EQ(strip->Picture().Pixel(last.X, 0), clBlack);
  EXPECT_EQ(Differences(curve->Picture(), expectedCurve), 0) << "the line stays on the last curve";
}

TEST_F(TeachTest, MovesWithoutAHeldButtonChangeNothing) {
  MoveFree({TwoPhasePixel.X, TwoPhasePixel.Y});
  EXPECT_EQ(Differences(teach->Picture(), referenceImage), 0);

  Click(TwoPhasePixel);
  const TPicture image = teach->Picture();
  const TPicture c = curve->Picture();
  const TPicture s = strip->Picture();
  MoveFree({LiquidPixel.X, LiquidPixel.Y});
  EXPECT_EQ(Differences(teach->Picture(), image), 0);
  EXPECT_EQ(Differences(curve->Picture(), c), 0);
  EXPECT_EQ(Differences(strip->Picture(), s), 0);
}

TEST_F(TeachTest, PositionsOutsideThePictureAreHeldAtItsEdgesUntilTheRelease) {
  Press(TwoPhasePixel);
  MoveHeld({-40, 600});  // left of and below the picture
  const int w = teach->Picture().Width();
  EXPECT_EQ(strip->Picture().Pixel(0, 0), clBlack) << "the strip's line is at x 0";
  EXPECT_EQ(strip->Picture().Pixel(TwoPhasePixel.X, 0), clWhite);

  // Over the right edge and above the picture, where the button is let go: the release
  // still reaches the picture.
  MoveHeld({w + 100, -30});
  Release({w + 100, -30});
  EXPECT_FALSE(teach->Confined());
  EXPECT_EQ(form->ScreenCursor(), Qt::ArrowCursor);
  // The region text there is kept inside the picture, left of the corner.
  EXPECT_EQ(Differences(teach->Picture(), ReferenceWithCross(TPoint{w, 0}), {TRect{w - 80, 0, w, 40}}), 0);
  EXPECT_EQ(teach->Picture().Pixel(w - 5, 0), clBlack) << "the cross at the clamped place";
}

TEST_F(TeachTest, OtherButtonsLabelTheRegionUntilTheNextLeftPress) {
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button == Qt::RightButton ? "right" : "middle");
    form->TeachRepaintBtnClick();
    const TPicture measure(1, 1);
    auto labelBox = [&](TPoint p) {
      return Grown(TRect{p.X, p.Y, p.X + measure.TextWidth(RegionText(p)), p.Y + measure.TextHeight(RegionText(p))}, 3);
    };
    Press(TwoPhasePixel, button);
    EXPECT_EQ(form->ScreenCursor(), Qt::BlankCursor);
    EXPECT_FALSE(teach->Confined()) << "no drag";
    Release({TwoPhasePixel.X, TwoPhasePixel.Y}, button);
    EXPECT_EQ(form->ScreenCursor(), Qt::ArrowCursor);
    Click(LiquidPixel, button);

    // Two labels, nothing else: no cross-hair, no curve, no strip.
    const TRect first = labelBox(TwoPhasePixel);
    const TRect second = labelBox(LiquidPixel);
    EXPECT_EQ(Differences(teach->Picture(), referenceImage, {first, second}), 0);
    EXPECT_GT(DifferencesInside(teach->Picture(), referenceImage, first), 10);
    EXPECT_GT(DifferencesInside(teach->Picture(), referenceImage, second), 5);
    EXPECT_FALSE(ColourBox(strip->Picture(), clBlack).has_value());

    // The next left press draws the diagram anew.
    Press(EutecticPixel);
    EXPECT_EQ(DifferencesInside(teach->Picture(), referenceImage, first), 0);
    EXPECT_EQ(DifferencesInside(teach->Picture(), referenceImage, second), 0);
    Release({EutecticPixel.X, EutecticPixel.Y});
  }
}

TEST_F(TeachTest, LabelsAtTheRightAndLowerEdgesStayWholeInsideThePicture) {
  const int w = referenceImage.Width();
  const int h = referenceImage.Height();
  struct {
    const char* name;
    TPoint at;
  } const cases[] = {
      {"right edge", TPoint{w - 4, 300}},
      {"lower edge", TPoint{150, h - 3}},
      {"lower right corner", TPoint{w - 1, h - 1}},
      {"room enough", EutecticPixel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->TeachRepaintBtnClick();
    Click(c.at, Qt::RightButton);
    // The label as the diagram's canvas font writes it, ending at the edge it would cross.
    TPicture expected = referenceImage;
    expected.Font() = reference->GetCanvasFont();
    expected.Brush().Style = TBrushStyle::Clear;
    const QString text = RegionText(c.at);
    const int left = std::min(c.at.X, w - expected.TextWidth(text));
    const int top = std::min(c.at.Y, h - expected.TextHeight(text));
    expected.TextOut(left, top, text);
    EXPECT_EQ(Differences(teach->Picture(), expected), 0) << text.toStdString();
  }
}

TEST_F(TeachTest, RepaintRemovesLabelsCrossesAndClearsCurveAndStrip) {
  Click(TwoPhasePixel);
  Click(LiquidPixel, Qt::RightButton);
  Find<QAbstractButton>("TeachRepaintBtn")->click();
  EXPECT_EQ(Differences(teach->Picture(), referenceImage), 0);
  const TPicture white(curve->Picture().Width(), curve->Picture().Height());
  EXPECT_EQ(Differences(curve->Picture(), white), 0);
  EXPECT_EQ(Differences(strip->Picture(), TPicture(strip->Picture().Width(), strip->Picture().Height())), 0);
}

TEST_F(TeachTest, OpenButtonPutsTheOpenedDiagramOnThePage) {
  const QString other = SaveDiagram(
      [](TDiagram& d) {
        d.AddLine("flat", TPoint{0, 50000}, TPoint{100000, 50000}, cckConcave, "S", false, false, "");
      },
      QStringLiteral("other.kri"));
  form->Dialogs().AskOpenFileName = [&](QWidget*, const QString&, QString& name) {
    name = other;
    return true;
  };
  Click(TwoPhasePixel);
  Click(LiquidPixel, Qt::RightButton);
  Find<QAbstractButton>("TeachOpenBtn")->click();

  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(form->Diagram().GetFileName(), other);
  TDiagram expected("");
  ASSERT_TRUE(expected.LoadFromFile(other));
  expected.DeselectElement(expected.GetActiveElement());
  TPicture expectedImage(referenceImage.Width(), referenceImage.Height());
  expected.Draw(&expectedImage);
  EXPECT_EQ(Differences(teach->Picture(), expectedImage), 0) << "labels and crosses of the old diagram are gone";
  EXPECT_EQ(Differences(curve->Picture(), TPicture(curve->Picture().Width(), curve->Picture().Height())), 0);
  EXPECT_EQ(Differences(strip->Picture(), TPicture(strip->Picture().Width(), strip->Picture().Height())), 0);

  // The page works on the new diagram at once.
  Click(TwoPhasePixel);
  const std::optional<TRect> text = ColourBox(strip->Picture(), clYellow);
  ASSERT_TRUE(text.has_value());
  EXPECT_NEAR(text->Right - text->Left, strip->Picture().TextWidth(QStringLiteral("100% L")), 2);
}

TEST_F(TeachTest, CopyButtonOffersTheDiagramOrTheCoolingCurve) {
  Click(TwoPhasePixel);
  struct {
    const char* name;
    std::function<QAbstractButton*(TCopyForm*)> answer;  // nullptr: Esc
    const TImageView* copied;
  } const cases[] = {
      {"diagram", [](TCopyForm* f) { return f->CopyDiagramBtn(); }, teach},
      {"cooling curve", [](TCopyForm* f) { return f->CopyCoolingCurveBtn(); }, curve},
      {"cancel", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage marker(3, 3, QImage::Format_RGB32);
    marker.fill(Qt::magenta);
    QGuiApplication::clipboard()->setImage(marker);
    ModalDriver driver;
    driver.Then(
        [&](QWidget* w) {
          auto* form = qobject_cast<TCopyForm*>(w);
          if (c.answer)
            c.answer(form)->click();
          else
            PressKey(w, Qt::Key_Escape);
        },
        "eg::TCopyForm");
    Find<QAbstractButton>("TeachCopyBtn")->click();
    EXPECT_TRUE(driver.Done());
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, c.copied ? c.copied->Picture().Image() : marker);
  }
}

TEST_F(TeachTest, AWindowOpenedDuringADragGetsTheMouse) {
  form->activateWindow();
  Press(TwoPhasePixel);
  ASSERT_EQ(QWidget::mouseGrabber(), teach);
  bool grabbed = true;
  Qt::CursorShape cursor = Qt::BlankCursor;
  ModalDriver driver;
  driver.Then(
      [&](QWidget* w) {
        grabbed = QWidget::mouseGrabber() != nullptr;
        cursor = form->ScreenCursor();
        PressKey(w, Qt::Key_Escape);
      },
      "eg::TCopyForm");
  // As a shortcut pressed while the button is held opens it.
  form->TeachCopyBtnClick();
  EXPECT_TRUE(driver.Done());
  EXPECT_FALSE(grabbed);
  EXPECT_EQ(cursor, Qt::ArrowCursor);
  EXPECT_FALSE(teach->Confined());
  // The cross-hair and its region text were taken back; the release that follows changes nothing.
  EXPECT_EQ(Differences(teach->Picture(), referenceImage), 0);
  const TPicture before = teach->Picture();
  Release({TwoPhasePixel.X, TwoPhasePixel.Y});
  EXPECT_EQ(teach->Picture().Image(), before.Image());
}

}  // namespace
}  // namespace eg::test

namespace eg::test {
namespace {

// A phase line through (10000,20000), (50000,60000) and (10000,80000): its first and last
// vertices share an abscissa, so its level cannot be worked out between x 10000 and 50000,
// and every analysis there fails.
void BuildUnevaluable(TDiagram& d) {
  d.AddLine("ok", TPoint{0, 90000}, TPoint{100000, 90000}, cckConvex, "A+B", true, true, "");
  TDiagrLine* bad = d.AddLine("bad", TPoint{10000, 20000}, TPoint{10000, 80000}, cckConvex, "A", false, false, "");
  ASSERT_NE(bad, nullptr);
  bad->AddBend(TPoint{50000, 60000});
}

class TeachFailureTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Start(SaveDiagram(BuildUnevaluable));
    ASSERT_EQ(GetAppState(), asTeaching);
    teach = View("TeachImage");
  }
  TImageView* teach = nullptr;
  const TPoint failing = DiagramToPixel(TPicture(377, 417), TPoint{30000, 50000});
  const TPoint working = DiagramToPixel(TPicture(377, 417), TPoint{80000, 50000});
};

TEST_F(TeachFailureTest, AFailingAnalysisEndsTheDragBeforeItIsReported) {
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(button == Qt::LeftButton ? "left" : "right");
    EXPECT_THROW(form->TeachImageMouseDown(button, Qt::NoModifier, failing.X, failing.Y), EInterpolationError);
    // The error box that reports it must get the mouse.
    EXPECT_FALSE(teach->Confined());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(form->ScreenCursor(), Qt::ArrowCursor);
    const TPicture before = teach->Picture();
    form->TeachImageMouseUp(button, Qt::NoModifier, failing.X, failing.Y);
    EXPECT_EQ(teach->Picture().Image(), before.Image()) << "no drag was left to end";
  }
}

TEST_F(TeachFailureTest, AMoveIntoAFailingPlaceEndsTheDragAndTakesTheMarkersBack) {
  const TPicture before = teach->Picture();
  form->TeachImageMouseDown(Qt::LeftButton, Qt::NoModifier, working.X, working.Y);
  ASSERT_TRUE(teach->Confined());
  ASSERT_NE(teach->Picture().Pixel(0, working.Y), before.Pixel(0, working.Y));
  EXPECT_THROW(form->TeachImageMouseMove(Qt::NoModifier, failing.X, failing.Y), EInterpolationError);
  EXPECT_FALSE(teach->Confined());
  EXPECT_EQ(form->ScreenCursor(), Qt::ArrowCursor);
  EXPECT_EQ(teach->Picture().Pixel(0, working.Y), before.Pixel(0, working.Y)) << "the cross-hair was taken back";
  EXPECT_EQ(teach->Picture().Pixel(working.X, 0), before.Pixel(working.X, 0));
  EXPECT_EQ(teach->Picture().Image(), before.Image()) << "the region text went with the cross-hair";
  EXPECT_EQ(View("TeachPercentsImage")->Picture().Pixel(working.X, 0), clWhite) << "the strip's line too";
}

// ---- The fields under the picture: the share of each substance at its edge of the diagram.

struct TEdgeCase {
  const char* Name;
  std::int32_t MinX, MaxX;
  const char* Left;
  const char* Right;
};
void PrintTo(const TEdgeCase& c, std::ostream* os) { *os << c.Name; }

class TeachEdgeTest : public TeachTest, public ::testing::WithParamInterface<TEdgeCase> {};

TEST_P(TeachEdgeTest, EachFieldShowsItsSubstanceShareAtItsEdge) {
  const TEdgeCase& c = GetParam();
  form->Diagram().SetLeftSubstance("Pb");
  form->Diagram().SetRightSubstance("Sn");
  form->Diagram().SetMinX(c.MinX);
  form->Diagram().SetMaxX(c.MaxX);
  SetAppState(asTeaching);
  EXPECT_EQ(Find<QLineEdit>("TeachAEdit")->text(), QString::fromUtf8(c.Left));
  EXPECT_EQ(Find<QLineEdit>("TeachBEdit")->text(), QString::fromUtf8(c.Right));
}

INSTANTIATE_TEST_SUITE_P(, TeachEdgeTest,
                         ::testing::Values(TEdgeCase{"Whole", 0, 100, "100% Pb", "100% Sn"},
                                           TEdgeCase{"Middle", 20, 60, "80% Pb", "60% Sn"},
                                           TEdgeCase{"LeftPart", 0, 6, "100% Pb", "6% Sn"},
                                           TEdgeCase{"RightPart", 50, 100, "50% Pb", "100% Sn"},
                                           TEdgeCase{"Narrow", 61, 62, "39% Pb", "62% Sn"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace eg::test
