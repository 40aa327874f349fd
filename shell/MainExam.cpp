// The exam page: curves and phase names dragged onto the regions of the diagram.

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

#include "canvas/widgets/GlobalsEdit.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/BoxesEx.h"
#include "dialogs/ExamHlp.h"
#include "model/Diagram.h"
#include "shell/MainForm.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

// Compared in single precision, as the mark is held, so that a mark of 2.51 is 2.51.
constexpr float FirstLimit = 2.51f;
constexpr float SecondLimit = 3.51f;
constexpr float ThirdLimit = 4.51f;

// Two decimals with the user's decimal separator.
QString MarkText(float mark) { return QLocale::system().toString(static_cast<double>(mark), 'f', 2); }

QString Trimmed(const QString& text) { return FromWin1251(TrimBlanks(ToWin1251(text))); }

int TagOf(const QWidget* w) { return w ? w->property("tag").toInt() : -1; }

}  // namespace

QString ExamVerdict(float mark, TAppState& nextState) {
  nextState = asExam;
  if (mark < FirstLimit) {
    nextState = asTeaching;
    return QStringLiteral("Вам нужна дополнительная подготовка.");
  }
  if (mark < SecondLimit) return QStringLiteral("Желательно повторить материал.");
  if (mark < ThirdLimit)
    return QStringLiteral("После повторения пройденного можете переходить к изучению более сложных диаграмм.");
  return QStringLiteral("Вы можете переходить к изучению более сложных диаграмм.");
}

void TMainForm::ExamStartBtnClick() {
  std::vector<AnsiString> names;
  Diagram().GetPhaseNames(names);
  const int c = static_cast<int>(names.size());
  if (c < 2) {
    ErrorBox(QStringLiteral("Извините. Диаграмма не готова. Для проверки своих знаний откройте правильную диаграмму."),
             hc::NotReadyForExam);
    SetAppState(asTeaching);
    return;
  }
  FExamRegionCount = std::min(c, static_cast<int>(FExamRegions.size()));

  {
    TExamHelpForm instructions(this);
    instructions.exec();
  }

  FExamRegions.fill(TExamRegion{});
  std::vector<QLineEdit*> fields;
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (TagOf(e) > 100) fields.push_back(e);
  std::sort(fields.begin(), fields.end(), [](QLineEdit* a, QLineEdit* b) { return TagOf(a) < TagOf(b); });
  std::size_t next = 0;
  for (QLineEdit* field : fields) {
    const int region = TagOf(field) - 100;
    if (next < names.size() && region <= static_cast<int>(FExamRegions.size())) {
      ShowFieldText(field, FromWin1251(TrimBlanks(names[next++])));
      field->show();
      FExamRegions[region - 1].PhaseName = field->text();
    } else {
      field->hide();
    }
  }

  SetAppState(asExamRunning);
  UpdateExamResult(false);
}

void TMainForm::ExamStopBtnClick() { UpdateExamResult(true); }

void TMainForm::ExamImageDragOver(QWidget* source, int x, int y, bool& accept) {
  QToolTip::hideText();
  // Only our own sources: a drag from another program carries none of them.
  accept = source && !Diagram().ElementAtPixel(TPoint{x, y});
}

void TMainForm::ExamImageDragDrop(QWidget* source, int x, int y) {
  if (GetAppState() != asExamRunning) return;
  QToolTip::hideText();

  TPicture& image = ui->ExamImage->Picture();
  AnsiString regionText;
  int level = 0;
  bool twoPhase = false;
  const TCoolingCurveKind kind =
      Diagram().GetRegionInfo(PixelToDiagram(image, TPoint{x, y}), regionText, level, twoPhase);
  const QString t = FromWin1251(TrimBlanks(regionText));

  // FindExamRegion: the last matching record wins.
  int r = 0;
  for (int i = FExamRegionCount; i >= 1; --i) {
    if (Trimmed(FExamRegions[i - 1].PhaseName) == t) {
      r = i;
      break;
    }
  }

  // The mark lies to the right of and below the drop point; at the right or lower edge it is
  // moved back inside the picture, or the student would see little or nothing of it. Only its
  // figure is painted: its white ground would cut a gap into a line of the diagram nearby.
  auto paintMark = [&](const TImageView* mark) {
    const TPicture& m = mark->Picture();
    const TPicture& size = ui->CurveOkImage->Picture();
    const int w = std::min(size.Width(), m.Width());
    const int h = std::min(size.Height(), m.Height());
    const int left = std::max(0, std::min(x, image.Width() - w));
    const int top = std::max(0, std::min(y, image.Height() - h));
    for (int my = 0; my < h; ++my)
      for (int mx = 0; mx < w; ++mx)
        if (const TColor c = m.Pixel(mx, my); c != clWhite) image.SetPixel(left + mx, top + my, c);
  };
  auto judge = [](TExamMark& mark, bool right) {
    if (!right)
      mark = emWrong;
    else if (mark != emWrong)
      mark = emRight;
  };

  const bool curveSource =
      source == ui->StraightImage || source == ui->ConvexityImage || source == ui->Image4 || source == ui->ConcaveImage;
  auto* phaseSource = qobject_cast<QLineEdit*>(source);
  if (curveSource) {
    const bool right = static_cast<int>(kind) == TagOf(source);
    paintMark(right ? ui->CurveOkImage : ui->CurveFailedImage);
    if (r > 0) judge(FExamRegions[r - 1].CurveMark, right);
  } else if (phaseSource && TagOf(phaseSource) > 100) {
    const bool right = t == Trimmed(phaseSource->text());
    paintMark(right ? ui->PhaseOkImage : ui->PhaseFailedImage);
    if (r > 0) judge(FExamRegions[r - 1].PhaseMark, right);
  }

  // AllRegionsFilled
  bool filled = true;
  for (int i = 0; i < FExamRegionCount; ++i)
    if (FExamRegions[i].CurveMark == emNone || FExamRegions[i].PhaseMark == emNone) filled = false;
  UpdateExamResult(filled);
}

void TMainForm::ExamSourceMouseDown(QWidget* source) {
  if (!source || !source->isVisible()) return;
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
  drag->exec(Qt::CopyAction, Qt::CopyAction);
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
void TMainForm::ShowExamResult(int regions, int curvesGiven, int curvesRight, int phasesGiven, int phasesRight,
                               float mark) {
  SetFittingText(ui->ExamCountLabel, QStringLiteral("Заполнить областей: %1").arg(regions));
  SetFittingText(
      ui->CurvesResultLabel,
      QStringLiteral("Кривых: %1 верно %2 мимо %3").arg(curvesGiven).arg(curvesRight).arg(curvesGiven - curvesRight));
  SetFittingText(
      ui->PhasesResultLabel,
      QStringLiteral("Фаз: %1 верно %2 неверно %3").arg(phasesGiven).arg(phasesRight).arg(phasesGiven - phasesRight));
  SetFittingText(ui->ExamTotalLabel, QStringLiteral("Оценка: ") + MarkText(mark));
}

void TMainForm::UpdateExamResult(bool finishing) {
  const int n = FExamRegionCount;
  int curvesGiven = 0, curvesRight = 0, phasesGiven = 0, phasesRight = 0;
  for (int i = 0; i < n; ++i) {
    const TExamRegion& region = FExamRegions[i];
    if (region.CurveMark != emNone) ++curvesGiven;
    if (region.CurveMark == emRight) ++curvesRight;
    if (region.PhaseMark != emNone) ++phasesGiven;
    if (region.PhaseMark == emRight) ++phasesRight;
  }

  if (finishing && curvesGiven + phasesGiven < 2 * n) {
    WarningBox(QStringLiteral("Вы отказались от экзамена. Попробуйте повторить материал и начать экзамен снова."));
    SetAppState(asTeaching);
    return;
  }

  const int given = curvesGiven + phasesGiven;
  const float mark = given == 0 ? 0.0f : static_cast<float>(5.0 * (curvesRight + phasesRight) / given);
  ShowExamResult(n, curvesGiven, curvesRight, phasesGiven, phasesRight, mark);

  if (finishing) {
    TAppState next = asExam;
    const QString verdict = ExamVerdict(mark, next);
    WarningBox(QStringLiteral("Экзамен окончен. Ваш результат:  %1.  %2").arg(MarkText(mark), verdict));
    SetAppState(next);
  }
}

}  // namespace eg
