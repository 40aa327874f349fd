#pragma once
// The rename dialog: a new name for the open diagram, preset with the current one. It only
// checks it; the caller reads it after OK and renames the diagram.

#include <QDialog>
#include <memory>

#include "text/Win1251.h"

class QLineEdit;
class QPushButton;

namespace Ui {
class TRenameDiagramForm;
}

namespace eg {

class TDiagram;

class TRenameDiagramForm : public QDialog {
  Q_OBJECT

 public:
  // The diagram supplies the current name; it must outlive the dialog.
  explicit TRenameDiagramForm(const TDiagram& diagram, QWidget* parent = nullptr);
  ~TRenameDiagramForm() override;

  // Presets the current name, selected; runs when the dialog is shown, once per opening.
  void FormActivate();
  // Closes with 1 unless the name is empty; then it stays open (result 0).
  void OkBtnClick();
  int CheckFields();

  // The name after OK, as the diagram keeps it.
  AnsiString GetDiagramName() const;

  QLineEdit* DiagramNameEdit() const;
  QPushButton* OkBtn() const;
  QPushButton* CancelBtn() const;

  // Esc and the close box give 2.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TRenameDiagramForm> ui;
  const TDiagram& FDiagram;
};

}  // namespace eg
