/*
 * Turns a click on one of three buttons into the dialog's result, so a caller learns the choice
 * from that number alone; the clipboard itself is not touched here.
 */
#include "dialogs/CopyClp.h"

#include <QEvent>

#include "boxes/BoxesEx.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/ElemDialogs.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "ui_CopyClp.h"

namespace eg {

TCopyForm::TCopyForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TCopyForm>()) {
  ui->setupUi(this);
  setFixedSize(236, 88);
  connect(ui->CopyDiagramBtn, &QPushButton::clicked, this, Guarded([this] { done(mrOk); }));
  connect(ui->CopyCoolingCurveBtn, &QPushButton::clicked, this, Guarded([this] { done(mrYes); }));
  connect(ui->CloseBtn, &QPushButton::clicked, this, Guarded([this] { done(mrCancel); }));
  // No help button fits, but F1 explains the choice as in every other dialog.
  BindHelpTopic(this, nullptr, HelpPage::CopyDialog);
  CenterOnScreen(this);
}

// Defaulted here, where ui_CopyClp.h has made Ui::TCopyForm complete, as deleting it through the
// unique_ptr requires.
TCopyForm::~TCopyForm() = default;

void TCopyForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

QPushButton* TCopyForm::CopyDiagramBtn() const { return ui->CopyDiagramBtn; }
QPushButton* TCopyForm::CopyCoolingCurveBtn() const { return ui->CopyCoolingCurveBtn; }
QPushButton* TCopyForm::CloseBtn() const { return ui->CloseBtn; }

// QDialog's own reject would end with 0; mrCancel makes leaving by Esc equal to a click on
// CloseBtn.
void TCopyForm::reject() { done(mrCancel); }

}  // namespace eg
