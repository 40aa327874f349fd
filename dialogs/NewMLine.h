#pragma once
// The marking-line dialog: a new marking line, or the properties of an existing one (its name
// and its two ends). It only checks its fields; the caller reads them after OK.

#include <QDialog>
#include <memory>

#include "model/DiagrmsFormat.h"
#include "text/Win1251.h"

class QLineEdit;
class QPushButton;

namespace Ui {
class TNewMarkLineForm;
}

namespace eg {

class TDiagram;
class TDiagrMarkLine;

class TNewMarkLineForm : public QDialog {
  Q_OBJECT

 public:
  // The diagram supplies the names, the limits and the conversion to user values; it must
  // outlive the dialog.
  explicit TNewMarkLineForm(const TDiagram& diagram, QWidget* parent = nullptr);
  ~TNewMarkLineForm() override;

  // The marking line whose properties are edited, or null for a new one. Set before showing.
  const TDiagrMarkLine* EditedMarkLine = nullptr;

  // Fills the fields; runs when the dialog is shown, once per opening.
  void FormActivate();
  // Runs the checks; closes with 1 when they pass, otherwise stays open (result 0).
  void OkBtnClick();
  // The checks in their order: 1 when all pass, 0 after the first failure has been shown.
  int CheckFields();

  // The values after OK: the name as the diagram keeps it, the ends in diagram units (each
  // typed user value rounded to the nearest unit).
  AnsiString GetElementName() const;
  TPoint GetFirstUnits() const;
  TPoint GetLastUnits() const;
  // The same as whole user values (DiagramToUser of the units).
  TPoint GetFirstPoint() const;
  TPoint GetLastPoint() const;

  QLineEdit* ElementNameEdit() const;
  QLineEdit* BeginOfLineXEdit() const;
  QLineEdit* BeginOfLineTEdit() const;
  QLineEdit* EndOfLineXEdit() const;
  QLineEdit* EndOfLineTEdit() const;
  QPushButton* OkBtn() const;
  QPushButton* HelpBtn() const;
  QPushButton* CloseBtn() const;

  // Esc and the close box give 2.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TNewMarkLineForm> ui;
  const TDiagram& FDiagram;
};

}  // namespace eg
