#pragma once
// The instructions a student reads before an exam.

#include <QDialog>
#include <QFont>
#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace Ui {
class TExamHelpForm;
}

namespace eg {

// The instructions, 13 lines joined by CR LF, no line break after the last one.
QString ExamInstructionsText();

class TExamHelpForm : public QDialog {
  Q_OBJECT

 public:
  explicit TExamHelpForm(QWidget* parent = nullptr);
  ~TExamHelpForm() override;

  QPlainTextEdit* Memo1() const;
  QPushButton* Button1() const;

  // The close box and Esc give 2, as everywhere in the program.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FormCreate();
  // The instructions in the language now chosen, in the largest font that fits.
  void RetranslateTexts();
  void FitFont(const QString& text);

  std::unique_ptr<Ui::TExamHelpForm> ui;
  QFont FDesignFont;
};

}  // namespace eg
