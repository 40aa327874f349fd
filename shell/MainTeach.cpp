// The teaching page: the cooling curve, the region and the phase composition under the mouse.
// TTeachingProbe answers what they are; this file draws them and the markers.

#include <QCoreApplication>
#include <QStatusBar>
#include <QToolTip>
#include <algorithm>
#include <exception>
#include <optional>

#include "canvas/Globals.h"
#include "canvas/Sights.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/MicrostructureWindow.h"
#include "model/Diagram.h"
#include "model/UserInput.h"
#include "session/Axes.h"
#include "session/Microstructure.h"
#include "session/TeachingProbe.h"
#include "shell/MainForm.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

// Half the height of the upright marks at the tie line's ends.
constexpr int TieLineMarkHalf = 4;

// The tie line from one end to the other, both included, with an upright mark at each end.
// Copy mode with the canvas pen kept, as the cross is drawn: the next drawing of the diagram
// takes it away.
void DrawTieLine(TPicture& image, TPoint left, TPoint right) {
  const TPen saved = image.Pen();
  image.Pen() = TPen{clBlack, 1, TPenStyle::Solid, TPenMode::Copy};
  image.MoveTo(left.X, left.Y);
  image.LineTo(right.X + 1, right.Y);
  const int half = image.Scaled(TieLineMarkHalf);
  for (const TPoint end : {left, right}) {
    image.MoveTo(end.X, end.Y - half);
    image.LineTo(end.X, end.Y + half + 1);
  }
  image.Pen() = saved;
}

}  // namespace

void TMainForm::ClearTieLineMessage() {
  // Only our own message: a hint shown since then stays.
  if (!FTieLineMessage.isEmpty() && statusBar()->currentMessage() == FTieLineMessage) statusBar()->clearMessage();
  FTieLineMessage.clear();
  FTeachReleasePixel.reset();
}

void TMainForm::TeachImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/, int x, int y) {
  QToolTip::hideText();
  SetScreenCursor(Qt::BlankCursor);
  try {
    TPicture& image = ui->TeachImage->Picture();
    const TProbeReading reading = TTeachingProbe::Read(Diagram(), image, TPoint{x, y});
    const QString& text = reading.RegionText;

    if (button != Qt::LeftButton) {
      // A label for the student: it stays until the picture is drawn anew.
      const TFont savedFont = image.Font();
      const TBrush savedBrush = image.Brush();
      image.Font() = Diagram().GetCanvasFont();
      image.Brush().Style = TBrushStyle::Clear;
      // A label cut off at the right or lower edge could read as another phase ("A" of
      // "A+B"), so there it is moved back inside the picture.
      int left = x;
      int top = y;
      if (left + image.TextWidth(text) > image.Width()) left = std::max(0, image.Width() - image.TextWidth(text));
      if (top + image.TextHeight(text) > image.Height()) top = std::max(0, image.Height() - image.TextHeight(text));
      KeepTeachOverlayCurrent();
      image.TextOut(left, top, text);
      image.Font() = savedFont;
      image.Brush() = savedBrush;
      RememberTeachLabel(TPoint{left, top}, text);
      return;
    }

    TPicture& strip = ui->TeachPercentsImage->Picture();
    TPicture& curve = ui->TeachCoolingCurveImage->Picture();
    ClearImage(strip);
    Diagram().Draw(&image);
    ClearTieLineMessage();
    // A second press without a release (a lost release) must not nest the capture.
    if (!FDragging) CaptureCursor(ui->TeachImage);
    FDragging = true;
    Diagram().DrawCoolingCurve(&curve, reading.CurvePixel);
    FDiagramSight->Show(&image, x, y, sgCrossHairBrackets, text);
    FPercentsSight->Show(&strip, x, y, sgVertical);
    FCurveSight->Show(&curve, x, y, sgHorizontal);
  } catch (...) {
    AbortTeachDrag();
    throw;
  }
}

void TMainForm::TeachImageMouseMove(Qt::KeyboardModifiers /*shift*/, int x, int y) {
  if (!FDragging) return;
  QToolTip::hideText();
  try {
    FPercentsSight->Move(x, y);
    const TProbeReading reading = TTeachingProbe::Read(Diagram(), ui->TeachImage->Picture(), TPoint{x, y});
    FDiagramSight->Move(x, y, reading.RegionText);
    TPicture& curve = ui->TeachCoolingCurveImage->Picture();
    // The new curve wipes the old line, so the marker is shown afresh, not moved.
    Diagram().DrawCoolingCurve(&curve, reading.CurvePixel);
    FCurveSight->Show(&curve, x, y, sgHorizontal);
  } catch (...) {
    AbortTeachDrag();
    throw;
  }
}

void TMainForm::TeachImageMouseUp(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, int x, int y) {
  // The arrow comes back however the release ends, a failing analysis included.
  struct TArrowOnExit {
    TMainForm* Form;
    ~TArrowOnExit() { Form->SetScreenCursor(Qt::ArrowCursor); }
  } arrow{this};
  if (FDragging) {
    FPercentsSight->Hide();
    ReleaseCursor();
    FDragging = false;

    TPicture& image = ui->TeachImage->Picture();
    TPicture& strip = ui->TeachPercentsImage->Picture();
    // Removing the cross-hair before the redraw leaves the same pixels, but the marker no
    // longer believes it is painted, so nobody later moves it over this picture.
    FDiagramSight->Hide();
    // The composition comes first, so that its tie line lies under the cross and the region
    // text; an analysis that fails is reported once they are drawn, as it always was.
    std::optional<TProbeComposition> composition;
    std::exception_ptr failure;
    try {
      composition = TTeachingProbe::Composition(Diagram(), image, TPoint{x, y}, UserTextLocale());
    } catch (...) {
      failure = std::current_exception();
    }
    Diagram().Draw(&image);
    if (composition && composition->TieLineLeft && composition->TieLineRight)
      DrawTieLine(image, *composition->TieLineLeft, *composition->TieLineRight);
    DrawCross(image, image.Scaled(25), clBlack, x, y);
    const int h = strip.Height();
    DrawCross(strip, h, clBlack, x, h / 2);
    FDiagramSight->Hint().Repaint();
    // For the export: what this picture now shows over the diagram.
    RememberTeachProbe(TPoint{x, y}, composition ? composition->TieLineLeft : std::nullopt,
                       composition ? composition->TieLineRight : std::nullopt);
    if (failure) {
      ClearMicrostructure();
      std::rethrow_exception(failure);
    }

    ShowTeachComposition(*composition, x);
    FTeachReleasePixel = TPoint{x, y};
    // The curve keeps its line at the release temperature.
    FMicrostructurePoint = PixelToDiagram(image, TPoint{x, y});
    FMicrostructureCaption = TeachReleaseCaption(TPoint{x, y});
    UpdateMicrostructure();
  }
}

void TMainForm::ShowTeachComposition(const TProbeComposition& composition, int x) {
  TPicture& strip = ui->TeachPercentsImage->Picture();
  const int h = strip.Height();
  const QString& s = composition.Text;
  FCanvasHint->SetImage(&strip);
  const int left = x - FCanvasHint->TextWidth(s) / 2;
  const int top = (h - FCanvasHint->TextHeight(s)) / 2;
  FCanvasHint->Show(&strip, left - strip.Scaled(FCanvasHint->OffsetX()), top - strip.Scaled(FCanvasHint->OffsetY()), s);
  if (!composition.PhasesText.isEmpty()) {
    FTieLineMessage = composition.PhasesText;
    statusBar()->showMessage(FTieLineMessage);
    ShowPhasesOnStrip(FTieLineMessage);
  }
}

QString TMainForm::TeachReleaseCaption(TPoint pixel) const {
  const TPicture& image = ui->TeachImage->Picture();
  return PointerReadout(Diagram(), image, pixel) + QStringLiteral(":  ") +
         TTeachingProbe::Read(Diagram(), image, pixel).RegionText;
}

void TMainForm::RetranslateTeachRelease() {
  if (!FTeachReleasePixel || !FDiagram) return;
  const TPoint pixel = *FTeachReleasePixel;
  TPicture& image = ui->TeachImage->Picture();
  TPicture& strip = ui->TeachPercentsImage->Picture();
  if (pixel.X < 0 || pixel.Y < 0 || pixel.X >= image.Width() || pixel.Y >= image.Height()) return;
  std::optional<TProbeComposition> asked;
  try {
    asked = TTeachingProbe::Composition(Diagram(), image, pixel, UserTextLocale());
  } catch (const std::exception&) {
    // The release itself told its failure; the strip keeps what it shows.
    return;
  }
  const TProbeComposition& composition = *asked;
  // The strip holds only the release's cross and texts: it is written again whole.
  ClearTieLineMessage();
  ClearImage(strip);
  const int h = strip.Height();
  DrawCross(strip, h, clBlack, pixel.X, h / 2);
  ShowTeachComposition(composition, pixel.X);
  FTeachReleasePixel = pixel;
  if (FMicrostructurePoint) {
    FMicrostructureCaption = TeachReleaseCaption(pixel);
    UpdateMicrostructure();
  }
}

void TMainForm::UpdateMicrostructure() {
  // Off, nothing is drawn: the item draws it when it is checked.
  if (!FMicrostructureWindow || !FMicrostructureItem->isChecked()) return;
  if (!FMicrostructurePoint || !FDiagram) {
    FMicrostructureWindow->Clear();
    FPageMicrostructure->Clear();
    return;
  }
  // Both places hold it, so that it stays when a resize moves the panel.
  const QImage image = MicrostructureImage(Diagram(), *FMicrostructurePoint, TMicrostructurePanel::PictureSize());
  FMicrostructureWindow->ShowImage(image, FMicrostructureCaption);
  FPageMicrostructure->ShowImage(image, FMicrostructureCaption);
}

void TMainForm::ClearMicrostructure() {
  FMicrostructurePoint.reset();
  FMicrostructureCaption.clear();
  if (FMicrostructureWindow) FMicrostructureWindow->Clear();
  if (FPageMicrostructure) FPageMicrostructure->Clear();
}

void TMainForm::AbortTeachDrag() {
  // The mouse grab would keep the error box from the mouse; the markers drawn so far are
  // taken back while their pictures are still as they left them.
  FPercentsSight->Hide();
  // The region text goes with its cross-hair (the marker first: it was painted over the text).
  const bool regionShown = FDiagramSight->Visible();
  FDiagramSight->Hide();
  if (regionShown) FDiagramSight->Hint().RestoreBackground();
  if (FDragging) ReleaseCursor();
  FDragging = false;
  SetScreenCursor(Qt::ArrowCursor);
}

void TMainForm::ShowPhasesOnStrip(const QString& text) {
  // The designed strip has no room beside the fractions; a larger one has, on one side or
  // the other of them. Where neither side holds it, the status bar alone shows it.
  const TImageView* view = ui->TeachPercentsImage;
  TPicture& strip = ui->TeachPercentsImage->Picture();
  const QSize designed = view->property("pictureSize").toSize();
  if (strip.Width() <= designed.width() && strip.Height() <= designed.height()) return;
  const TRect& fractions = FCanvasHint->Rect();
  FPhasesHint->SetImage(&strip);
  const int width = FPhasesHint->TextWidth(text);
  const int gap = FPhasesHint->TextWidth(QStringLiteral("   "));
  int left = fractions.Right + gap;
  if (left + width > strip.Width()) left = fractions.Left - gap - width;
  if (left < 0) return;
  FPhasesHint->Show(&strip, left, fractions.Top, text);
}

void TMainForm::TeachRepaintBtnClick() {
  ClearTieLineMessage();
  Diagram().Draw(&ui->TeachImage->Picture());
  ClearImage(ui->TeachPercentsImage->Picture());
  ClearImage(ui->TeachCoolingCurveImage->Picture());
}

void TMainForm::TeachCopyBtnClick() { ConstructorCopyBtnClick(); }

}  // namespace eg
