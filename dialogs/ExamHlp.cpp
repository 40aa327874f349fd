#include "dialogs/ExamHlp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>

#include "boxes/BoxesEx.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/HandlerGuard.h"
#include "ui_ExamHlp.h"

namespace eg {

QString ExamInstructionsText() {
  // The "c" of "cлева" is a Latin letter; the text keeps it.
  static const char* const kLines[] = {
      "",
      QT_TRANSLATE_NOOP("eg::ExamHlp", "              ВЫ СДАЁТЕ ЭКЗАМЕН - ПРОЧТИТЕ ИНСТРУКЦИИ."),
      "",
      "",
      QT_TRANSLATE_NOOP("eg::ExamHlp",
                        "1. ПРАВИЛА: Однофазные области на диаграмме нумеруются латинскими буквами "
                        "cлева направо и сверху вниз по алфавиту."),
      "",
      QT_TRANSLATE_NOOP("eg::ExamHlp",
                        "2. ИСКЛЮЧЕНИЯ: Жидкая фаза. Поскольку студенты, как правило, знают, что жидкость на "
                        "диаграмме находится выше \"линии ликвидус\" (т.е. сверху), однофазная и имеет вогнутую "
                        "\"кривую охлаждения\", то эта область из экзамена исключена."),
      "",
      QT_TRANSLATE_NOOP("eg::ExamHlp",
                        "3. ЦЕЛЬ: Вам необходимо расставить по местам кривые охлаждения и фазовые составы. Экзамен "
                        "окончится, когда все составы будут отнесены на диаграмму и каждому из них будет "
                        "соответствовать своя кривая. ЕСЛИ ДВА фазовых состава или две кривые бросить на область, "
                        "зачтена будет одна - неправильная. Можете использовать это, чтобы узнать свойства области, "
                        "где Вы ошиблись."),
      "",
      QT_TRANSLATE_NOOP("eg::ExamHlp",
                        "4. МЕТОД: Как кривые, так и области надо брать мышью (нажав левую клавишу) и тащить на "
                        "диаграмму, при этом клавишу не отпуская. Отпустив клавишу, Вы \"бросите\" объект на "
                        "диаграмму. После этого сравните значок с легендой или обратите внимание на окно "
                        "\"Результат\"."),
      "",
      QT_TRANSLATE_NOOP("eg::ExamHlp", "5. ОЦЕНКА: По пятибалльной шкале с двумя знаками после запятой."),
  };
  QStringList lines;
  // An empty line stays empty: it has no entry of its own in the translation.
  for (const char* line : kLines) lines << (*line ? QCoreApplication::translate("eg::ExamHlp", line) : QString());
  return lines.join(QStringLiteral("\r\n"));
}

TExamHelpForm::TExamHelpForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TExamHelpForm>()) {
  ui->setupUi(this);
  setFixedSize(535, 360);
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { done(mrOk); }));
  FormCreate();
  CenterOnScreen(this);
}

TExamHelpForm::~TExamHelpForm() = default;

void TExamHelpForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui->retranslateUi(this);
  RetranslateTexts();
}

void TExamHelpForm::FormCreate() {
  FDesignFont = ui->Memo1->font();
  RetranslateTexts();
  ui->Button1->setFocus();
}

void TExamHelpForm::RetranslateTexts() {
  // The memo keeps lines by LF; the stored text's CR LF would show as stray characters.
  const QString text = ExamInstructionsText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Fitted again from the designed size: the other language may need more room or less.
  ui->Memo1->setFont(FDesignFont);
  FitFont(text);
  ui->Memo1->setPlainText(text);
}

// The student should see the whole of the instructions without scrolling: the memo's font
// gets smaller (not below 7 points) until the text fits the designed field.
void TExamHelpForm::FitFont(const QString& text) {
  QPlainTextEdit* memo = ui->Memo1;
  const int frame = 2 * memo->frameWidth();
  const QSize room(memo->width() - frame, memo->height() - frame);
  QFont font = memo->font();
  for (double size = font.pointSizeF(); size >= 7.0; size -= 0.5) {
    font.setPointSizeF(size);
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(memo->document()->documentMargin());
    doc.setTextWidth(room.width());
    doc.setPlainText(text);
    if (doc.size().height() <= room.height()) break;
  }
  memo->setFont(font);
}

QPlainTextEdit* TExamHelpForm::Memo1() const { return ui->Memo1; }
QPushButton* TExamHelpForm::Button1() const { return ui->Button1; }

void TExamHelpForm::reject() { done(mrCancel); }

}  // namespace eg
