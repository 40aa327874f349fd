/*
 * Builds two dialogs in code, one for exporting a picture and one for a worksheet, which only
 * collect settings and write no file. The caller puts a choice in with SetChoice, runs the dialog
 * and takes the result from Choice. Both share the helpers for the file row, the buttons and the
 * suffix test. Widgets are created without texts, and RetranslateTexts supplies these at the end
 * of construction and after each language change. Each accept() checks the input and closes the
 * dialog only when it is valid.
 */
#include "dialogs/PictureExport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "boxes/BoxesEx.h"
#include "dialogs/HandlerGuard.h"

namespace eg {

namespace {

QString PictureFilter() {
  return QCoreApplication::translate("eg::PictureExport",
                                     "рисунок PNG (*.png);;рисунок SVG (*.svg);;документ PDF (*.pdf)");
}
QString PdfFilter() { return QCoreApplication::translate("eg::PictureExport", "документ PDF (*.pdf)"); }

// Compares what follows the last dot, in lower case, so the suffixes passed in must be lower case
// and without a dot. "plot.v2.PNG" gives "png" and matches; "plot" gives an empty suffix and does
// not.
bool HasSuffix(const QString& fileName, std::initializer_list<const char*> suffixes) {
  const QString s = QFileInfo(fileName).suffix().toLower();
  for (const char* x : suffixes)
    if (s == QLatin1String(x)) return true;
  return false;
}

// A file name edit with its "Обзор…" button in one row.
QWidget* FileRow(QWidget* parent, QLineEdit*& edit, QPushButton*& browse) {
  auto* row = new QWidget(parent);
  auto* h = new QHBoxLayout(row);
  // Without this the row would be indented against the other fields of the form by its layout's
  // own margins.
  h->setContentsMargins(0, 0, 0, 0);
  edit = new QLineEdit(row);
  edit->setMinimumWidth(280);
  browse = new QPushButton(row);
  h->addWidget(edit);
  h->addWidget(browse);
  return row;
}

QDialogButtonBox* OkCancel(QDialog* form, QPushButton*& ok, QPushButton*& cancel) {
  auto* buttons = new QDialogButtonBox(form);
  // The text is left empty for RetranslateButtons to set, so that it can follow the language.
  ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  // accept() is virtual, so this reaches the checks in the derived form and not QDialog's version
  // directly.
  QObject::connect(buttons, &QDialogButtonBox::accepted, form, Guarded([form] { form->accept(); }));
  QObject::connect(buttons, &QDialogButtonBox::rejected, form, Guarded([form] { form->reject(); }));
  return buttons;
}

void RetranslateButtons(QPushButton* ok, QPushButton* cancel, QPushButton* browse) {
  ok->setText(QCoreApplication::translate("eg::PictureExport", "OK"));
  cancel->setText(QCoreApplication::translate("eg::PictureExport", "Отмена"));
  browse->setText(QCoreApplication::translate("eg::PictureExport", "Обзор…"));
}

// A label of a form row, standing for its field as QFormLayout's own would.
QLabel* RowLabel(QWidget* parent, QWidget* field) {
  auto* label = new QLabel(parent);
  // QLabel takes "&" as a shortcut mark only when it has a buddy; otherwise the sign itself would
  // be drawn.
  label->setBuddy(field);
  return label;
}

}  // namespace

TExportForm::TExportForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ExportForm"));
  auto* layout = new QVBoxLayout(this);
  FWhat = new QGroupBox(this);
  auto* whatLayout = new QVBoxLayout(FWhat);
  FContent = new QButtonGroup(this);
  // The ids 0, 1 and 2 are the values of TExportChoice::Content, and RetranslateTexts gives each
  // button its meaning by the same id. A new option needs a change in both places.
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(FWhat);
    FContent->addButton(b, i);
    whatLayout->addWidget(b);
  }
  FContent->button(0)->setChecked(true);
  layout->addWidget(FWhat);

  auto* form = new QFormLayout;
  QWidget* fileRow = FileRow(this, FFile, FBrowseBtn);
  FFileLabel = RowLabel(this, fileRow);
  form->addRow(FFileLabel, fileRow);
  FDpi = new QSpinBox(this);
  // The spin box forces values into this range, including those from SetChoice: 1200 becomes 600.
  FDpi->setRange(96, 600);
  FDpi->setValue(300);
  FDpiLabel = RowLabel(this, FDpi);
  form->addRow(FDpiLabel, FDpi);
  layout->addLayout(form);
  layout->addWidget(OkCancel(this, FOkBtn, FCancelBtn));
  // Touches all the labels and buttons, so it must run after the last of them has been created.
  RetranslateTexts();
  connect(FBrowseBtn, &QPushButton::clicked, this, Guarded([this] { BrowseBtnClick(); }));
  // The resolution matters for a PNG only.
  connect(FFile, &QLineEdit::textChanged, this, Guarded([this](const QString& s) {
            // An unfinished or unknown suffix leaves the field enabled: "plot.sv" keeps it active
            // and "plot.svg" turns it off.
            FDpi->setEnabled(!HasSuffix(s, {"svg", "pdf"}));
          }));
}

void TExportForm::RetranslateTexts() {
  setWindowTitle(tr("Экспорт рисунка"));
  FWhat->setTitle(tr("Что сохранить"));
  FContent->button(0)->setText(tr("&Диаграмму"));
  FContent->button(1)->setText(tr("&Кривую охлаждения"));
  FContent->button(2)->setText(tr("Диаграмму и кривую &рядом"));
  FFileLabel->setText(tr("&Файл (.png, .svg, .pdf):"));
  FDpi->setSuffix(tr(" точек на дюйм"));
  FDpiLabel->setText(tr("Р&азрешение PNG:"));
  RetranslateButtons(FOkBtn, FCancelBtn, FBrowseBtn);
}

void TExportForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

// A Content without a button leaves the selection unchanged. Setting a different file name also
// fires textChanged, which brings the state of the resolution field up to date.
void TExportForm::SetChoice(const TExportChoice& choice) {
  if (QAbstractButton* b = FContent->button(choice.Content)) b->setChecked(true);
  FFile->setText(choice.FileName);
  FDpi->setValue(choice.Dpi);
}

TExportChoice TExportForm::Choice() const {
  // checkedId() is -1 when nothing is checked, and max turns that into 0, the first option. The
  // resolution is returned even while its field is disabled.
  return {std::max(0, FContent->checkedId()), FFile->text().trimmed(), FDpi->value()};
}

// Returning without QDialog::accept() keeps the dialog open. " plot.PNG " passes, since it is
// trimmed and compared in lower case; "plot.jpg" and "plot" bring up the warning.
void TExportForm::accept() {
  if (!HasSuffix(FFile->text().trimmed(), {"png", "svg", "pdf"})) {
    WarningBox(tr("Укажите имя файла с расширением .png, .svg или .pdf"));
    FFile->setFocus();
    FFile->selectAll();
    return;
  }
  QDialog::accept();
}

void TExportForm::BrowseBtnClick() {
  const QString name = QFileDialog::getSaveFileName(this, tr("Экспорт рисунка"), FFile->text(), PictureFilter());
  // A cancelled file dialog returns an empty string, and the name already entered is then kept.
  if (!name.isEmpty()) FFile->setText(name);
}

TWorksheetForm::TWorksheetForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WorksheetForm"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  FPerRegion = new QCheckBox(this);
  FPerRegion->setChecked(true);
  form->addRow(QString(), FPerRegion);
  FAlloys = new QSpinBox(this);
  FAlloys->setRange(1, 20);
  FAlloys->setValue(4);
  // Set by hand to match the checked box above, because the toggled signal is connected only later
  // and would not report the initial state.
  FAlloys->setEnabled(false);
  FAlloysLabel = RowLabel(this, FAlloys);
  form->addRow(FAlloysLabel, FAlloys);
  FSeed = new QLineEdit(this);
  // Ten digits are the length of 4294967295, the largest seed. The pattern still lets 9999999999
  // through, so accept() has to test the value as well. FSeed is the validator's parent and
  // deletes it.
  FSeed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), FSeed));
  FSeedLabel = RowLabel(this, FSeed);
  form->addRow(FSeedLabel, FSeed);
  QWidget* fileRow = FileRow(this, FFile, FBrowseBtn);
  FFileLabel = RowLabel(this, fileRow);
  form->addRow(FFileLabel, fileRow);
  layout->addLayout(form);
  layout->addWidget(OkCancel(this, FOkBtn, FCancelBtn));
  RetranslateTexts();
  connect(FPerRegion, &QCheckBox::toggled, this, Guarded([this](bool on) { FAlloys->setEnabled(!on); }));
  connect(FBrowseBtn, &QPushButton::clicked, this, Guarded([this] { BrowseBtnClick(); }));
}

void TWorksheetForm::RetranslateTexts() {
  setWindowTitle(tr("Рабочий лист"));
  FPerRegion->setText(tr("по &одному в каждой области"));
  FAlloysLabel->setText(tr("&Число сплавов:"));
  FSeed->setPlaceholderText(tr("необязательно"));
  FSeedLabel->setText(tr("&Вариант (число):"));
  FFileLabel->setText(tr("&Файл (.pdf):"));
  RetranslateButtons(FOkBtn, FCancelBtn, FBrowseBtn);
}

void TWorksheetForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

// Zero or less in Alloys stands for one alloy per region; the count field then keeps its old
// value, ready for when the box is cleared.
void TWorksheetForm::SetChoice(const TWorksheetChoice& choice) {
  FPerRegion->setChecked(choice.Alloys <= 0);
  if (choice.Alloys > 0) FAlloys->setValue(choice.Alloys);
  // A seed of 0 is a real value and appears as "0"; only a missing seed gives an empty field.
  FSeed->setText(choice.Seed ? QString::number(*choice.Seed) : QString());
  FFile->setText(choice.FileName);
}

TWorksheetChoice TWorksheetForm::Choice() const {
  TWorksheetChoice c;
  // The reverse of SetChoice: 0 reports the per-region mode, which cannot clash with a count, as
  // the spin box starts at 1.
  c.Alloys = FPerRegion->isChecked() ? 0 : FAlloys->value();
  bool ok = false;
  const qulonglong seed = FSeed->text().trimmed().toULongLong(&ok);
  // Empty text fails to convert, so Seed is not assigned; a number above 32 bits is left out in
  // the same way and not cut down by the cast.
  if (ok && seed <= 0xFFFFFFFFull) c.Seed = static_cast<std::uint32_t>(seed);
  c.FileName = FFile->text().trimmed();
  return c;
}

void TWorksheetForm::accept() {
  const QString seed = FSeed->text().trimmed();
  // Starts as true so that an empty seed, which skips the conversion, counts as valid.
  bool ok = true;
  // The conversion writes ok before the comparison is made. "4294967296" converts but is too
  // large, so ok is cleared here; text that is no number has already cleared it and returns 0.
  if (!seed.isEmpty() && seed.toULongLong(&ok) > 0xFFFFFFFFull) ok = false;
  if (!ok) {
    WarningBox(tr("Вариант - целое число от 0 до 4294967295 или пустое поле"));
    FSeed->setFocus();
    FSeed->selectAll();
    return;
  }
  // The seed is tested before the file name, so when both are wrong only the seed is reported at
  // first.
  if (!HasSuffix(FFile->text().trimmed(), {"pdf"})) {
    WarningBox(tr("Укажите имя файла с расширением .pdf"));
    FFile->setFocus();
    FFile->selectAll();
    return;
  }
  QDialog::accept();
}

void TWorksheetForm::BrowseBtnClick() {
  const QString name = QFileDialog::getSaveFileName(this, tr("Рабочий лист"), FFile->text(), PdfFilter());
  // Cancelling gives an empty name and leaves the field alone. A chosen name still has to pass the
  // suffix test in accept().
  if (!name.isEmpty()) FFile->setText(name);
}

}  // namespace eg
