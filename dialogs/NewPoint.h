#pragma once
// The point dialog: a new point, or the properties of an existing one. It only checks its
// fields; the caller reads them after OK and changes the diagram.

#include <QDialog>
#include <memory>

#include "model/DiagrmsFormat.h"
#include "text/Win1251.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TNewPointForm;
}

namespace eg {

class TDiagram;
class TDiagrPoint;

class TNewPointForm : public QDialog {
  Q_OBJECT

 public:
  // The diagram supplies the names, the limits and the conversion to user values; it must
  // outlive the dialog.
  explicit TNewPointForm(const TDiagram& diagram, QWidget* parent = nullptr);
  ~TNewPointForm() override;

  // The point whose properties are edited, or null for a new point. Set before showing; only read.
  const TDiagrPoint* EditedPoint = nullptr;

  // Fills the fields; runs when the dialog is shown, once per opening (getting the focus back
  // after an error box keeps what the user typed).
  void FormActivate();
  // Runs the checks; closes with 1 when they pass, otherwise stays open (result 0).
  void OkBtnClick();
  void AlloyOpenFileBtnClick();
  // The checks in their order: 1 when all pass, 0 after the first failure has been shown.
  int CheckFields();

  // The values after OK: texts as the diagram keeps them, coordinates in diagram units (each
  // typed user value rounded to the nearest unit).
  AnsiString GetElementName() const;
  TPoint GetPositionUnits() const;
  // The same as whole user values (DiagramToUser of the units).
  TPoint GetPosition() const;
  TCoolingCurveKind GetCoolingCurve() const;
  bool GetTwoPhases() const;
  bool GetSolidus() const;
  AnsiString GetMatterUnder() const;
  AnsiString GetAlloyFile() const;

  QLineEdit* ElementNameEdit() const;
  QGroupBox* CoolingCurveRadioGroup() const;
  // The selected item: 0 "Прямая", 1 "Выгнутая", 2 "Вогнутая".
  int CoolingCurveIndex() const;
  void SetCoolingCurveIndex(int index);
  QCheckBox* TwoPhasesCheckBox() const;
  QCheckBox* SolidusCheckBox() const;
  QLineEdit* XCoordEdit() const;
  QLineEdit* TCoordEdit() const;
  QLineEdit* AlloyEdit() const;
  QPushButton* AlloyOpenFileBtn() const;
  QLineEdit* MatterUnderEdit() const;
  QPushButton* OkBtn() const;
  QPushButton* HelpBtn() const;
  QPushButton* CloseBtn() const;

  // Esc and the close box give 2.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TNewPointForm> ui;
  const TDiagram& FDiagram;
  QButtonGroup* FCoolingCurveGroup = nullptr;
};

}  // namespace eg
