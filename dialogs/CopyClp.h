#pragma once
// Asks which picture goes to the clipboard: 1 the diagram, 6 the cooling curve, 2 nothing.

#include <QDialog>
#include <memory>

class QPushButton;

namespace Ui {
class TCopyForm;
}

namespace eg {

class TCopyForm : public QDialog {
  Q_OBJECT

 public:
  explicit TCopyForm(QWidget* parent = nullptr);
  ~TCopyForm() override;

  QPushButton* CopyDiagramBtn() const;
  QPushButton* CopyCoolingCurveBtn() const;
  QPushButton* CloseBtn() const;

  // Esc and the close box give 2: copy nothing.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  std::unique_ptr<Ui::TCopyForm> ui;
};

}  // namespace eg
