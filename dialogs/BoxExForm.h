#pragma once
// The message box window behind WarningBox, ErrorBox, YesNoBox and the others: one shared
// window, reconfigured by every call and shown modally.

#include <QColor>
#include <QDialog>
#include <memory>

#include "boxes/BoxesEx.h"

class QLabel;
class QPushButton;

namespace Ui {
class TBoxExForm;
}

namespace eg {

class TBoxExForm : public QDialog {
  Q_OBJECT

 public:
  explicit TBoxExForm(QWidget* parent = nullptr);
  ~TBoxExForm() override;

  // Fills the window for one call of the message-box functions (caption, text, colours,
  // buttons, help context), shows it modally and returns the modal result.
  int Execute(const TBoxRequest& request);

  // Places the shown buttons by the code of their visibility; the design places come
  // back when all four are shown, other combinations leave them where they are.
  void ArrangeButtons();
  // The visibility code: 1 Yes, 10 No, 100 Cancel, 1000 Help.
  int ButtonCode() const;

  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int context) { FHelpContext = context; }

  QColor TextColor() const;
  QColor BackgroundColor() const;
  QString Text() const;

  QPushButton* YesBtn() const;
  QPushButton* NoBtn() const;
  QPushButton* CancelBtn() const;
  QPushButton* HelpBtn() const;
  QLabel* StaticText() const;

  void reject() override;

 public slots:
  void HelpBtnClick();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormActivate();
  void FormHide();
  // Returns true when the key was handled by the window itself.
  bool FormKeyDown(QKeyEvent* event);
  void Configure(const TBoxRequest& request);
  void FitText();
  // The caption of the kind last shown, in the language now chosen.
  void RetranslateTexts();

  std::unique_ptr<Ui::TBoxExForm> ui;
  int FHelpContext = 0;
  TBoxKind FKind = TBoxKind::Warning;
  int FYesBtnLeft = 0;
  int FNoBtnLeft = 0;
  int FCancelBtnLeft = 0;
  int FHelpBtnLeft = 0;
  bool FCentrePending = false;
  QString FText;
};

// Creates the shared message window and installs it as the presenter of the message-box
// functions. Call it once right after the QApplication exists, before the main window.
// Later calls return the same window.
TBoxExForm* InstallBoxExForm();
// The shared window, or nullptr before InstallBoxExForm.
TBoxExForm* BoxExForm();

// Moves a top-level window so that it stands in the middle of its screen.
void CenterOnScreen(QWidget* window);

}  // namespace eg
