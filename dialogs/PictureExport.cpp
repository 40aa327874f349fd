#include "dialogs/PictureExport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

const QString kPictureFilter = QStringLiteral("рисунок PNG (*.png);;рисунок SVG (*.svg);;документ PDF (*.pdf)");
const QString kPdfFilter = QStringLiteral("документ PDF (*.pdf)");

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
  h->setContentsMargins(0, 0, 0, 0);
  edit = new QLineEdit(row);
  edit->setMinimumWidth(280);
  browse = new QPushButton(QStringLiteral("Обзор…"), row);
  h->addWidget(edit);
  h->addWidget(browse);
  return row;
}

QDialogButtonBox* OkCancel(QDialog* form) {
  auto* buttons = new QDialogButtonBox(form);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, form, Guarded([form] { form->accept(); }));
  QObject::connect(buttons, &QDialogButtonBox::rejected, form, Guarded([form] { form->reject(); }));
  return buttons;
}

}  // namespace

TExportForm::TExportForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ExportForm"));
  setWindowTitle(QStringLiteral("Экспорт рисунка"));
  auto* layout = new QVBoxLayout(this);
  auto* what = new QGroupBox(QStringLiteral("Что сохранить"), this);
  auto* whatLayout = new QVBoxLayout(what);
  FContent = new QButtonGroup(this);
  const QString captions[] = {QStringLiteral("&Диаграмму"), QStringLiteral("&Кривую охлаждения"),
                              QStringLiteral("Диаграмму и кривую &рядом")};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(captions[i], what);
    FContent->addButton(b, i);
    whatLayout->addWidget(b);
  }
  FContent->button(0)->setChecked(true);
  layout->addWidget(what);

  auto* form = new QFormLayout;
  QPushButton* browse = nullptr;
  form->addRow(QStringLiteral("&Файл (.png, .svg, .pdf):"), FileRow(this, FFile, browse));
  FDpi = new QSpinBox(this);
  FDpi->setRange(96, 600);
  FDpi->setValue(300);
  FDpi->setSuffix(QStringLiteral(" точек на дюйм"));
  form->addRow(QStringLiteral("Р&азрешение PNG:"), FDpi);
  layout->addLayout(form);
  layout->addWidget(OkCancel(this));
  connect(browse, &QPushButton::clicked, this, Guarded([this] { BrowseBtnClick(); }));
  // The resolution matters for a PNG only.
  connect(FFile, &QLineEdit::textChanged, this, Guarded([this](const QString& s) {
            FDpi->setEnabled(!HasSuffix(s, {"svg", "pdf"}));
          }));
}

void TExportForm::SetChoice(const TExportChoice& choice) {
  if (QAbstractButton* b = FContent->button(choice.Content)) b->setChecked(true);
  FFile->setText(choice.FileName);
  FDpi->setValue(choice.Dpi);
}

TExportChoice TExportForm::Choice() const {
  return {std::max(0, FContent->checkedId()), FFile->text().trimmed(), FDpi->value()};
}

void TExportForm::accept() {
  if (!HasSuffix(FFile->text().trimmed(), {"png", "svg", "pdf"})) {
    WarningBox(QStringLiteral("Укажите имя файла с расширением .png, .svg или .pdf"));
    FFile->setFocus();
    FFile->selectAll();
    return;
  }
  QDialog::accept();
}

void TExportForm::BrowseBtnClick() {
  const QString name =
      QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт рисунка"), FFile->text(), kPictureFilter);
  if (!name.isEmpty()) FFile->setText(name);
}

TWorksheetForm::TWorksheetForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WorksheetForm"));
  setWindowTitle(QStringLiteral("Рабочий лист"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  FPerRegion = new QCheckBox(QStringLiteral("по &одному в каждой области"), this);
  FPerRegion->setChecked(true);
  form->addRow(QString(), FPerRegion);
  FAlloys = new QSpinBox(this);
  FAlloys->setRange(1, 20);
  FAlloys->setValue(4);
  FAlloys->setEnabled(false);
  form->addRow(QStringLiteral("&Число сплавов:"), FAlloys);
  FSeed = new QLineEdit(this);
  FSeed->setPlaceholderText(QStringLiteral("необязательно"));
  FSeed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), FSeed));
  form->addRow(QStringLiteral("&Вариант (число):"), FSeed);
  QPushButton* browse = nullptr;
  form->addRow(QStringLiteral("&Файл (.pdf):"), FileRow(this, FFile, browse));
  layout->addLayout(form);
  layout->addWidget(OkCancel(this));
  connect(FPerRegion, &QCheckBox::toggled, this, Guarded([this](bool on) { FAlloys->setEnabled(!on); }));
  connect(browse, &QPushButton::clicked, this, Guarded([this] { BrowseBtnClick(); }));
}

void TWorksheetForm::SetChoice(const TWorksheetChoice& choice) {
  FPerRegion->setChecked(choice.Alloys <= 0);
  if (choice.Alloys > 0) FAlloys->setValue(choice.Alloys);
  FSeed->setText(choice.Seed ? QString::number(*choice.Seed) : QString());
  FFile->setText(choice.FileName);
}

TWorksheetChoice TWorksheetForm::Choice() const {
  TWorksheetChoice c;
  c.Alloys = FPerRegion->isChecked() ? 0 : FAlloys->value();
  bool ok = false;
  const qulonglong seed = FSeed->text().trimmed().toULongLong(&ok);
  if (ok && seed <= 0xFFFFFFFFull) c.Seed = static_cast<std::uint32_t>(seed);
  c.FileName = FFile->text().trimmed();
  return c;
}

void TWorksheetForm::accept() {
  const QString seed = FSeed->text().trimmed();
  bool ok = true;
  if (!seed.isEmpty() && seed.toULongLong(&ok) > 0xFFFFFFFFull) ok = false;
  if (!ok) {
    WarningBox(QStringLiteral("Вариант - целое число от 0 до 4294967295 или пустое поле"));
    FSeed->setFocus();
    FSeed->selectAll();
    return;
  }
  if (!HasSuffix(FFile->text().trimmed(), {"pdf"})) {
    WarningBox(QStringLiteral("Укажите имя файла с расширением .pdf"));
    FFile->setFocus();
    FFile->selectAll();
    return;
  }
  QDialog::accept();
}

void TWorksheetForm::BrowseBtnClick() {
  const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Рабочий лист"), FFile->text(), kPdfFilter);
  if (!name.isEmpty()) FFile->setText(name);
}

}  // namespace eg
