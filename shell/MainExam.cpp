// The exam page: curves and phase names dragged onto the regions of the diagram. TExamSession
// judges the drops and keeps the counts; this file paints the marks and shows the results.

#include <QCoreApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "boxes/BoxesEx.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/ExamHlp.h"
#include "model/Diagram.h"
#include "shell/MainForm.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

int TagOf(const QWidget* w) { return w ? w->property("tag").toInt() : -1; }

}  // namespace

QString ExamVerdict(float mark, TAppState& nextState) {
  const TExamVerdict verdict = TExamSession::Verdict(mark);
  nextState = verdict.BackToTeaching ? asTeaching : asExam;
  return verdict.Text;
}

void TMainForm::ExamStartBtnClick() {
  std::vector<AnsiString> names;
  Diagram().GetPhaseNames(names);
  if (!TExamSession::CanStart(names)) {
    ErrorBox(
        QCoreApplication::translate(
            "TMainForm", "Извините. Диаграмма не готова. Для проверки своих знаний откройте правильную диаграмму."),
        hc::NotReadyForExam);
    SetAppState(asTeaching);
    return;
  }

  if (!AskExamStudent()) return;
  // The questions about alloys need no instructions for dragging.
  if (QuizVariantSetting()) {
    ExamQuizStart(names);
    return;
  }

  {
    TExamHelpForm instructions(this);
    instructions.exec();
  }

  FExam.Start(names);
  FExamStarted = QDateTime::currentDateTime();
  // The phase-name field of region i has the tag 100 + i.
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    const int region = TagOf(field) - 100;
    if (region < 1) continue;
    if (region <= FExam.RegionCount()) {
      ShowFieldText(field, FExam.Region(region).PhaseName);
      field->show();
    } else {
      field->hide();
    }
  }

  SetAppState(asExamRunning);
  UpdateExamResult(false);
}

void TMainForm::ExamStopBtnClick() {
  if (FQuizRunning)
    ExamQuizFinish();
  else
    UpdateExamResult(true);
}

void TMainForm::ExamImageDragOver(QWidget* source, int x, int y, bool& accept) {
  QToolTip::hideText();
  // Only our own sources: a drag from another program carries none of them.
  accept = source && !Diagram().ElementAtPixel(TPoint{x, y});
}

void TMainForm::ExamImageDragDrop(QWidget* source, int x, int y) {
  if (GetAppState() != asExamRunning || FQuizRunning) return;
  QToolTip::hideText();

  // The drop is judged in diagram units of the picture as shown: its size enters here.
  const TPoint p = PixelToDiagram(ui->ExamImage->Picture(), TPoint{x, y});
  const bool curveSource =
      source == ui->StraightImage || source == ui->ConvexityImage || source == ui->Image4 || source == ui->ConcaveImage;
  auto* phaseSource = qobject_cast<QLineEdit*>(source);
  if (curveSource) {
    const TExamDrop drop = FExam.DropCurve(Diagram(), p, TagOf(source));
    const TImageView* mark = drop.Right ? ui->CurveOkImage : ui->CurveFailedImage;
    FExamMarks.push_back(TExamMark{mark, p});
    PaintExamMark(mark, x, y);
  } else if (phaseSource && TagOf(phaseSource) > 100) {
    const TExamDrop drop = FExam.DropPhase(Diagram(), p, phaseSource->text());
    const TImageView* mark = drop.Right ? ui->PhaseOkImage : ui->PhaseFailedImage;
    FExamMarks.push_back(TExamMark{mark, p});
    PaintExamMark(mark, x, y);
  }
  UpdateExamResult(FExam.AllRegionsFilled());
}

// The mark lies to the right of and below the drop point; at the right or lower edge it is
// moved back inside the picture, or the student would see little or nothing of it. Only its
// figure is painted: its white ground would cut a gap into a line of the diagram nearby.
void TMainForm::PaintExamMark(const TImageView* mark, int x, int y) {
  TPicture& image = ui->ExamImage->Picture();
  const TPicture& size = ui->CurveOkImage->Picture();
  const int w0 = std::min(size.Width(), mark->Picture().Width());
  const int h0 = std::min(size.Height(), mark->Picture().Height());
  // On a grown or high-density picture the mark grows with it, smoothed; what is nearly white
  // is its ground.
  TPicture scaled;
  const TPicture* m = &mark->Picture();
  int w = w0, h = h0;
  if (image.Scale() != 1.0) {
    w = image.Scaled(w0);
    h = image.Scaled(h0);
    scaled.SetImage(
        mark->Picture().Image().copy(0, 0, w0, h0).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m = &scaled;
  }
  auto ground = [m, &scaled](TColor c) {
    if (m != &scaled) return c == clWhite;
    const QRgb q = ToQRgb(c);
    return qRed(q) > 0xE0 && qGreen(q) > 0xE0 && qBlue(q) > 0xE0;
  };
  const int left = std::max(0, std::min(x, image.Width() - w));
  const int top = std::max(0, std::min(y, image.Height() - h));
  for (int my = 0; my < h; ++my)
    for (int mx = 0; mx < w; ++mx)
      if (const TColor c = m->Pixel(mx, my); !ground(c)) image.SetPixel(left + mx, top + my, c);
}

// The drag is made ready at the press and runs once the mouse moves (ExamInputEvent), so that
// a press and release in place is a click that chooses the source instead.
void TMainForm::ExamSourceMouseDown(QWidget* source) {
  if (!source || !source->isVisible() || FQuizRunning) return;
  delete FExamPendingDrag.data();
  auto* drag = new QDrag(source);
  drag->setMimeData(MakeExamDragData(source));
  QPixmap pixmap;
  if (auto* view = qobject_cast<TImageView*>(source)) {
    pixmap = QPixmap::fromImage(view->Picture().Image());
  } else if (auto* edit = qobject_cast<QLineEdit*>(source)) {
    const QFontMetrics metrics(edit->font());
    pixmap = QPixmap(metrics.horizontalAdvance(edit->text()) + 8, metrics.height() + 4);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    p.setFont(edit->font());
    p.drawText(pixmap.rect(), Qt::AlignCenter, edit->text());
  }
  if (!pixmap.isNull()) {
    drag->setPixmap(pixmap);
    // The picture hangs below and to the right of the pointer, where the mark will land.
    drag->setHotSpot(QPoint(-4, -4));
  }
  FExamPendingDrag = drag;
}

QWidget* TMainForm::ExamDragSource(const QMimeData* data) const {
  if (!data || !data->hasFormat(QLatin1String(ExamDragMimeType))) return nullptr;
  bool ok = false;
  const int tag = QString::fromLatin1(data->data(QLatin1String(ExamDragMimeType))).toInt(&ok);
  if (!ok) return nullptr;
  for (QWidget* w : {static_cast<QWidget*>(ui->StraightImage), static_cast<QWidget*>(ui->ConvexityImage),
                     static_cast<QWidget*>(ui->Image4), static_cast<QWidget*>(ui->ConcaveImage)})
    if (TagOf(w) == tag) return w;
  if (tag > 100)
    for (QLineEdit* e : findChildren<QLineEdit*>())
      if (TagOf(e) == tag) return e;
  return nullptr;
}

QMimeData* TMainForm::MakeExamDragData(QWidget* source) const {
  auto* data = new QMimeData;
  data->setData(QLatin1String(ExamDragMimeType), QByteArray::number(TagOf(source)));
  return data;
}

namespace {

// The result labels end at the page's right edge; with two-digit counts the text would be cut
// off there, so it gets a smaller font (from the designed size down, not below 6 points).
void SetFittingText(QLabel* label, const QString& text) {
  QFont font = label->font();
  QVariant designed = label->property("designedPointSize");
  if (!designed.isValid()) {
    designed = font.pointSizeF();
    label->setProperty("designedPointSize", designed);
  }
  if (designed.toDouble() > 0) {
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    for (double size = designed.toDouble(); size >= 6.0; size -= 0.5) {
      font.setPointSizeF(size);
      if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
    if (font != label->font()) label->setFont(font);
  }
  label->setText(text);
}

}  // namespace

// The four result labels; entering the exam page shows them with zeros.
void TMainForm::ShowExamResult(const TExamCounts& c, float mark) {
  FShownExamCounts = c;
  FShownExamMark = mark;
  FExamResultShown = true;
  SetFittingText(ui->ExamCountLabel, QCoreApplication::translate("TMainForm", "Заполнить областей: %1").arg(c.Regions));
  SetFittingText(ui->CurvesResultLabel, QCoreApplication::translate("TMainForm", "Кривых: %1 верно %2 мимо %3")
                                            .arg(c.CurvesGiven)
                                            .arg(c.CurvesRight)
                                            .arg(c.CurvesGiven - c.CurvesRight));
  SetFittingText(ui->PhasesResultLabel, QCoreApplication::translate("TMainForm", "Фаз: %1 верно %2 неверно %3")
                                            .arg(c.PhasesGiven)
                                            .arg(c.PhasesRight)
                                            .arg(c.PhasesGiven - c.PhasesRight));
  SetFittingText(ui->ExamTotalLabel,
                 QCoreApplication::translate("TMainForm", "Оценка: ") + TExamSession::MarkText(mark));
}

void TMainForm::UpdateExamResult(bool finishing) {
  if (finishing && FExam.GivenUp()) {
    SaveExamRecord();
    WarningBox(TExamSession::GiveUpText());
    SetAppState(asTeaching);
    return;
  }
  const float mark = FExam.Mark();
  ShowExamResult(FExam.Counts(), mark);
  if (finishing) {
    const bool backToTeaching = TExamSession::Verdict(mark).BackToTeaching;
    SaveExamRecord();
    WarningBox(TExamSession::FinalText(mark));
    SetAppState(backToTeaching ? asTeaching : asExam);
  }
}

}  // namespace eg
