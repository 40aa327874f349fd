#pragma once
// The new-diagram dialog: the name, the two substances and the concentration and temperature
// limits of a new diagram. It only checks them; the caller reads them after OK, orders each
// pair of limits and makes the diagram.

#include <QDialog>
#include <cstdint>
#include <memory>

#include "text/Win1251.h"

class QLineEdit;
class QPushButton;

namespace Ui {
class TNewDiagrForm;
}

namespace eg {

class TNewDiagrForm : public QDialog {
  Q_OBJECT

 public:
  explicit TNewDiagrForm(QWidget* parent = nullptr);
  ~TNewDiagrForm() override;

  // Empties the fields and offers the name "noname"; runs when the dialog is shown, once per
  // opening.
  void FormActivate();
  // Runs the checks; closes with 1 when they pass, otherwise stays open (result 0).
  void OkBtnClick();
  // The checks in their order: 1 when all pass, 0 after the first failure has been shown.
  int CheckFields();

  // The values after OK: texts as the diagram keeps them; each limit as typed (a pair may
  // stand in either order).
  AnsiString GetDiagramName() const;
  AnsiString GetSubstanceA() const;
  AnsiString GetSubstanceB() const;
  std::int32_t GetMinX() const;
  std::int32_t GetMaxX() const;
  std::int32_t GetMinT() const;
  std::int32_t GetMaxT() const;

  QLineEdit* DiagramNameEdit() const;
  QLineEdit* AEdit() const;
  QLineEdit* BEdit() const;
  QLineEdit* MinXEdit() const;
  QLineEdit* MaxXEdit() const;
  QLineEdit* MinTEdit() const;
  QLineEdit* MaxTEdit() const;
  QPushButton* OkBtn() const;
  QPushButton* HelpBtn() const;
  QPushButton* CloseBtn() const;

  // Esc and the close box give 2.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TNewDiagrForm> ui;
};

}  // namespace eg
