// The exam's second variant: questions about alloys marked on the exam diagram. TExamQuiz
// chooses the alloys and judges the answers; this file holds the settings' controls, the panel
// of questions, the cross on the diagram, the result box and the record.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "boxes/BoxesEx.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/HandlerGuard.h"
#include "model/Diagram.h"
#include "settings/IniKeys.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

// The parent owns the field. It takes whole percents from 0 to 100, and the caller still has to
// put it into a layout.
QSpinBox* PercentField(QWidget* parent, const QString& name) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(name);
  field->setRange(0, 100);
  field->setSuffix(QStringLiteral(" %"));
  return field;
}

// The items of the curve's list: the prompt, then the curves in the order of the page's pictures.
QString QuizCurveItemText(int item) {
  // The index is the combo row: 0 is the prompt, 1 to 3 are named here and the default stands for
  // row 4. ExamQuizStart adds its pictures in this same order and RetranslateExamQuiz renames rows
  // by index, so a change of order here must be made there too.
  switch (item) {
    case 0:
      return QCoreApplication::translate("TMainForm", "— выберите —");
    case 1:
      return QCoreApplication::translate("TMainForm", "прямая");
    case 2:
      return QCoreApplication::translate("TMainForm", "выпуклая");
    case 3:
      return QCoreApplication::translate("TMainForm", "горизонтальная");
    default:
      return QCoreApplication::translate("TMainForm", "вогнутая");
  }
}

}  // namespace

void TMainForm::AddExamQuizControls() {
  // The settings page: in the right column under the teacher's password button, where the
  // page has room at its designed size.
  FQuizVariantCheck =
      new QCheckBox(QCoreApplication::translate("TMainForm", "Экзамен с вопросами о сплавах"), ui->TuningPage);
  FQuizVariantCheck->setObjectName(QStringLiteral("QuizVariantCheck"));
  FQuizVariantCheck->setGeometry(356, 412, 250, 20);
  FQuizVariantCheck->setStatusTip(QCoreApplication::translate(
      "TMainForm", "экзамен спрашивает об отмеченных на диаграмме сплавах: кривую охлаждения, фазы и их доли"));
  FShareToleranceLabel = new QLabel(QCoreApplication::translate("TMainForm", "Допуск долей фаз, %"), ui->TuningPage);
  FShareToleranceLabel->setObjectName(QStringLiteral("ShareToleranceLabel"));
  FShareToleranceLabel->setGeometry(376, 436, 150, 20);
  FShareToleranceEdit = new QSpinBox(ui->TuningPage);
  FShareToleranceEdit->setObjectName(QStringLiteral("ShareToleranceEdit"));
  // The range is set before valueChanged is connected: narrowing it may move the value, and that
  // must not be written as the user's setting.
  FShareToleranceEdit->setRange(ini::ShareTolerance.Min, ini::ShareTolerance.Max);
  FShareToleranceEdit->setGeometry(530, 434, 56, 22);
  FShareToleranceEdit->setStatusTip(
      QCoreApplication::translate("TMainForm", "насколько ответ о доле фазы может отличаться от верного"));
  // The signal is clicked, not toggled, because setChecked does not emit it. Neither the filling
  // from the stored setting nor the step back after a failed write therefore causes another write.
  // The box has already changed when the handler runs, so undoing means setting the opposite of
  // what was read.
  connect(FQuizVariantCheck, &QCheckBox::clicked, this, Guarded([this] {
            const bool quiz = FQuizVariantCheck->isChecked();
            // A setting that cannot be stored is not shown as changed.
            if (!WriteQuizVariantSetting(quiz)) FQuizVariantCheck->setChecked(!quiz);
          }));
  // Unlike clicked, valueChanged is also emitted when code sets the value, which is why
  // FillExamQuizSettings blocks the signals while it loads the number.
  connect(FShareToleranceEdit, &QSpinBox::valueChanged, this,
          Guarded([this] { WriteShareToleranceSetting(FShareToleranceEdit->value()); }));
  FillExamQuizSettings();
}

// The exam page's panel, over the legend and the hint, which the questions do not use; made
// with the page (DressPage).
void TMainForm::BuildExamQuizPanel() {
  // Built once and reused for each exam; a second call would otherwise leave two panels. Until the
  // first call the pointer is null, and ExamQuizEnd and RetranslateExamQuiz test for that.
  if (FQuizPanel) return;
  FQuizPanel = new QFrame(ui->ExamPage);
  FQuizPanel->setObjectName(QStringLiteral("ExamQuizPanel"));
  FQuizPanel->setFrameShape(QFrame::StyledPanel);
  FQuizPanel->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(FQuizPanel);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(3);
  FQuizTitle = new QLabel(FQuizPanel);
  FQuizTitle->setObjectName(QStringLiteral("ExamQuizTitle"));
  FQuizTitle->setWordWrap(true);
  layout->addWidget(FQuizTitle);

  // The two pages share one layout, and ExamQuizShowQuestion shows one of them according to
  // FQuizStep: 0 asks for the curve and the phases, 1 for the shares. A hidden page takes no room
  // in the layout.
  FQuizAskPage = new QWidget(FQuizPanel);
  auto* ask = new QVBoxLayout(FQuizAskPage);
  ask->setContentsMargins(0, 0, 0, 0);
  ask->setSpacing(2);
  FQuizCurveLabel = new QLabel(QCoreApplication::translate("TMainForm", "Кривая охлаждения:"), FQuizAskPage);
  ask->addWidget(FQuizCurveLabel);
  FQuizCurve = new QComboBox(FQuizAskPage);
  FQuizCurve->setObjectName(QStringLiteral("ExamQuizCurve"));
  FQuizCurve->setIconSize(QSize(36, 24));
  ask->addWidget(FQuizCurve);
  FQuizPhaseLabel = new QLabel(QCoreApplication::translate("TMainForm", "Фазы:"), FQuizAskPage);
  ask->addWidget(FQuizPhaseLabel);
  FQuizPhase = new QComboBox(FQuizAskPage);
  FQuizPhase->setObjectName(QStringLiteral("ExamQuizPhase"));
  FQuizPhase->setEditable(true);
  // A phase name may be typed freely, but Enter must not add it to the list, which would then
  // offer the student's own text beside the exam's names.
  FQuizPhase->setInsertPolicy(QComboBox::NoInsert);
  ask->addWidget(FQuizPhase);
  layout->addWidget(FQuizAskPage);

  FQuizSharePage = new QWidget(FQuizPanel);
  auto* share = new QVBoxLayout(FQuizSharePage);
  share->setContentsMargins(0, 0, 0, 0);
  share->setSpacing(2);
  FQuizShare1Label = new QLabel(FQuizSharePage);
  FQuizShare1 = PercentField(FQuizSharePage, QStringLiteral("ExamQuizShare1"));
  FQuizShare2Label = new QLabel(FQuizSharePage);
  FQuizShare2 = PercentField(FQuizSharePage, QStringLiteral("ExamQuizShare2"));
  for (QWidget* w : {static_cast<QWidget*>(FQuizShare1Label), static_cast<QWidget*>(FQuizShare1),
                     static_cast<QWidget*>(FQuizShare2Label), static_cast<QWidget*>(FQuizShare2)})
    share->addWidget(w);
  layout->addWidget(FQuizSharePage);
  // The stretch takes the spare height, so the button stays at the bottom whichever page is shown.
  layout->addStretch(1);

  FQuizNextBtn = new QPushButton(QCoreApplication::translate("TMainForm", "Далее"), FQuizPanel);
  FQuizNextBtn->setObjectName(QStringLiteral("ExamQuizNextBtn"));
  FQuizNextBtn->setAutoDefault(false);
  layout->addWidget(FQuizNextBtn);
  connect(FQuizNextBtn, &QPushButton::clicked, this, Guarded([this] { ExamQuizNextClick(); }));
  FQuizPanel->hide();
}

void TMainForm::FillExamQuizSettings() {
  FQuizVariantCheck->setChecked(QuizVariantSetting());
  // Without the blocker, loading the stored tolerance would emit valueChanged and write it
  // straight back.
  const QSignalBlocker quiet(FShareToleranceEdit);
  FShareToleranceEdit->setValue(ShareToleranceSetting());
}

// Covers the area from the top of the legend to the bottom of the hint, or more if the contents
// need it. QRect::bottom() is top + height - 1, hence the + 1: a top of 10 and a bottom of 209
// give a height of 200. The panel must exist already, so ExamQuizStart calls DressPage first.
void TMainForm::PlaceExamQuizPanel() {
  const QRect top = ui->LegendLabel->geometry();
  const QRect bottom = ui->ExamHelpMemo->geometry();
  FQuizPanel->setGeometry(top.left(), top.top(), std::max(top.width(), bottom.width()),
                          std::max(bottom.bottom() - top.top() + 1, FQuizPanel->minimumSizeHint().height()));
  FQuizPanel->raise();
}

void TMainForm::ExamQuizStart(const std::vector<AnsiString>& names) {
  // The hit tests are those of the picture the diagram was drawn on last.
  Diagram().Draw(&ui->ExamImage->Picture());
  // The seed comes from the student's name and the day's date, so it is the same for a second
  // start on that day. It is kept in a field because the record stores it as well.
  FQuizSeed = TExamQuiz::Seed(FExamStudent.Name, QDate::currentDate());
  FQuiz.Start(Diagram(), ui->ExamImage->Picture(), names, FQuizSeed, ReadIniSetting(ini::QuizAlloysPerRegion),
              ShareToleranceSetting());
  // With nothing to ask, the method leaves before FQuizRunning is set or the panel is touched, so
  // there is nothing to undo.
  if (FQuiz.QuestionCount() == 0) {
    ErrorBox(
        QCoreApplication::translate(
            "TMainForm", "Извините. Диаграмма не готова. Для проверки своих знаний откройте правильную диаграмму."),
        hc::NotReadyForExam);
    SetAppState(asTeaching);
    return;
  }
  FExamStarted = QDateTime::currentDateTime();

  // The curve pictures of the page, in their order there, and the exam's phase names.
  DressPage(pgExam);
  FQuizCurve->clear();
  // The prompt carries -1 as its data while the curves carry their picture's tag, so a curve left
  // unchosen reaches the answer as kind -1.
  FQuizCurve->addItem(QuizCurveItemText(0), -1);
  const TImageView* const curves[] = {ui->StraightImage, ui->ConvexityImage, ui->Image4, ui->ConcaveImage};
  int item = 1;
  for (const TImageView* view : curves)
    FQuizCurve->addItem(QIcon(QPixmap::fromImage(view->Picture().Image())), QuizCurveItemText(item++),
                        view->property("tag").toInt());
  FQuizPhase->clear();
  // Regions are numbered from 1, so the last index is RegionCount() itself.
  for (int i = 1; i <= FQuiz.Exam().RegionCount(); ++i) FQuizPhase->addItem(FQuiz.Exam().Region(i).PhaseName);

  // Set before the first question is shown, since PaintExamQuizCross paints nothing without it. It
  // also makes ExamSelect refuse to choose a curve or phase for placing.
  FQuizRunning = true;
  SetAppState(asExamRunning);
  ui->ExamHelpMemo->setPlainText(
      QCoreApplication::translate("TMainForm", "Экзамен: ответьте на вопросы о сплаве, отмеченном крестом."));
  PlaceExamQuizPanel();
  FQuizPanel->show();
  ShowExamResult(FQuiz.Counts(), FQuiz.Mark());
  ExamQuizShowQuestion();
}

// Shows the current question at the current step with its fields emptied, so whatever was typed
// there is lost. Call it only while a question remains, because the title reads the current one.
void TMainForm::ExamQuizShowQuestion() {
  ShowExamQuizTitle();
  if (FQuizStep == 0) {
    FQuizCurve->setCurrentIndex(0);
    // Index -1 together with the empty edit text keeps the list from suggesting its first phase.
    FQuizPhase->setCurrentIndex(-1);
    FQuizPhase->setEditText(QString());
  } else {
    FQuizShare1->setValue(0);
    FQuizShare2->setValue(0);
  }
  FQuizAskPage->setVisible(FQuizStep == 0);
  FQuizSharePage->setVisible(FQuizStep == 1);
  // The cross is painted into the picture itself, so the diagram is drawn anew to remove the
  // previous one before the next is added.
  Diagram().Draw(&ui->ExamImage->Picture());
  PaintExamQuizCross();
}

// Changes only texts, so RetranslateExamQuiz can call it in the middle of a question without
// clearing the answers. Current() counts from 0: the third question has index 2 and is shown as 3.
void TMainForm::ShowExamQuizTitle() {
  const TQuizQuestion& q = FQuiz.Question(FQuiz.Current());
  if (FQuizStep == 0) {
    FQuizTitle->setText(
        QCoreApplication::translate("TMainForm", "Сплав %1 из %2: выберите кривую охлаждения, назовите фазы и их доли")
            .arg(FQuiz.Current() + 1)
            .arg(FQuiz.QuestionCount()));
  } else {
    FQuizTitle->setText(QCoreApplication::translate("TMainForm", "Сплав %1 из %2: доли фаз по правилу отрезков")
                            .arg(FQuiz.Current() + 1)
                            .arg(FQuiz.QuestionCount()));
    FQuizShare1Label->setText(QCoreApplication::translate("TMainForm", "Доля «%1»:").arg(q.Phase1));
    FQuizShare2Label->setText(QCoreApplication::translate("TMainForm", "Доля «%1»:").arg(q.Phase2));
  }
}

void TMainForm::RetranslateExamQuiz() {
  FQuizVariantCheck->setText(QCoreApplication::translate("TMainForm", "Экзамен с вопросами о сплавах"));
  FQuizVariantCheck->setStatusTip(QCoreApplication::translate(
      "TMainForm", "экзамен спрашивает об отмеченных на диаграмме сплавах: кривую охлаждения, фазы и их доли"));
  FShareToleranceLabel->setText(QCoreApplication::translate("TMainForm", "Допуск долей фаз, %"));
  FShareToleranceEdit->setStatusTip(
      QCoreApplication::translate("TMainForm", "насколько ответ о доле фазы может отличаться от верного"));
  if (!FQuizPanel) return;  // made later, in the language of then
  FQuizCurveLabel->setText(QCoreApplication::translate("TMainForm", "Кривая охлаждения:"));
  FQuizPhaseLabel->setText(QCoreApplication::translate("TMainForm", "Фазы:"));
  FQuizNextBtn->setText(QCoreApplication::translate("TMainForm", "Далее"));
  // Only the texts change; the chosen row and each row's curve kind stay as they were.
  for (int i = 0; i < FQuizCurve->count(); ++i) FQuizCurve->setItemText(i, QuizCurveItemText(i));
  if (!FQuizRunning) return;
  ui->ExamHelpMemo->setPlainText(
      QCoreApplication::translate("TMainForm", "Экзамен: ответьте на вопросы о сплаве, отмеченном крестом."));
  if (!FQuiz.Finished()) ShowExamQuizTitle();
}

// A small red cross, figure only, as the exam paints its marks: small enough that a narrow
// region keeps its lines in sight.
void TMainForm::PaintExamQuizCross() {
  if (!FQuizRunning || FQuiz.Finished()) return;
  TPicture& image = ui->ExamImage->Picture();
  const TPoint p = DiagramToPixel(image, FQuiz.Question(FQuiz.Current()).At);
  // Sizes go through Scaled so that the cross grows with the picture. With r = 4 and thick = 1, d
  // runs from -4 to 4 and each diagonal gets two pixels per row, at d and d + 1. Pixels outside
  // the picture are skipped, so an alloy at the edge gets a clipped cross.
  const int r = image.Scaled(4);
  const int thick = std::max(1, image.Scaled(1));
  for (int d = -r; d <= r; ++d)
    for (int t = 0; t <= thick; ++t) {
      for (const TPoint q : {TPoint{p.X + d + t, p.Y + d}, TPoint{p.X + d + t, p.Y - d}})
        if (q.X >= 0 && q.Y >= 0 && q.X < image.Width() && q.Y < image.Height()) image.SetPixel(q.X, q.Y, clRed);
    }
}

// Handles both steps of a question. The first stores the curve and the phases and, if shares are
// asked, returns to show the second page without answering yet. Otherwise, or after the second
// step, the complete answer goes to FQuiz once.
void TMainForm::ExamQuizNextClick() {
  if (!FQuizRunning || FQuiz.Finished()) return;
  const TQuizQuestion& q = FQuiz.Question(FQuiz.Current());
  if (FQuizStep == 0) {
    // Starts from a fresh answer so that the shares of the previous alloy are not carried into a
    // question that asks none.
    FQuizAnswer = TQuizAnswer{};
    FQuizAnswer.CurveKind = FQuizCurve->currentData().toInt();
    FQuizAnswer.PhaseName = FQuizPhase->currentText();
    // The shares are asked once the phases are named, so that their names tell nothing.
    if (q.SharesAsked) {
      FQuizStep = 1;
      ExamQuizShowQuestion();
      return;
    }
  } else {
    FQuizAnswer.Share1 = FQuizShare1->value();
    FQuizAnswer.Share2 = FQuizShare2->value();
  }
  // Must be back at 0 before ExamQuizShowQuestion, which picks the page by it; the next alloy
  // begins with its curve.
  FQuizStep = 0;
  FQuiz.Answer(FQuizAnswer);
  ShowExamResult(FQuiz.Counts(), FQuiz.Mark());
  if (FQuiz.Finished())
    ExamQuizFinish();
  else
    ExamQuizShowQuestion();
}

// Also called by ExamInputStateChanged for every state but the running exam, so it must bear
// repeated calls and a panel not yet built. FQuiz keeps its results, which ExamQuizFinish reads
// afterwards.
void TMainForm::ExamQuizEnd() {
  FQuizRunning = false;
  FQuizStep = 0;
  if (FQuizPanel) FQuizPanel->hide();
}

// The record is written first, for an exam given up too, and before a message box waits for the
// student. The panel is hidden by then, so no further answer can be given.
void TMainForm::ExamQuizFinish() {
  SaveExamQuizRecord();
  ExamQuizEnd();
  if (FQuiz.GivenUp()) {
    WarningBox(TExamSession::GiveUpText());
    SetAppState(asTeaching);
    return;
  }
  const float mark = FQuiz.Mark();
  WarningBox(TExamSession::FinalText(mark));
  SetAppState(TExamSession::Verdict(mark).BackToTeaching ? asTeaching : asExam);
}

void TMainForm::SaveExamQuizRecord() {
  const TExamRecord record = BuildExamRecord(FQuiz, FQuizSeed, Diagram(), FExamStudent.Name, FExamStudent.Group,
                                             FExamStarted, QDateTime::currentDateTime());
  const QString folder = ResultsFolderSetting();
  const TRecordWriteResult written = WriteExamRecord(folder, record);
  // A failed write is only reported; ExamQuizFinish goes on to show the result.
  if (!written.Ok()) ErrorBox(RecordWriteErrorText(written, folder), hc::CannotSaveRecord);
}

}  // namespace eg
