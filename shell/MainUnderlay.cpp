// The underlay of the constructor: a scanned diagram shown faded under the picture so that the
// teacher can trace it. It is calibrated by two reference points clicked on it, whose
// concentration and temperature the teacher types; it is never part of the diagram file, but
// its image's name and calibration are kept in "<diagram>.kri.underlay" beside it.

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "canvas/widgets/ImageView.h"
#include "dialogs/HandlerGuard.h"
#include "model/Diagram.h"
#include "model/UserInput.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

// Only marked for translation here: the lookup happens in the tr() call that passes it to the file
// dialog, so it follows the language in use at that moment. The text before the bar is the
// description, the text after it the patterns.
const char* const UnderlayImageFilter = QT_TRANSLATE_NOOP("eg::TMainForm", "изображения PNG и JPEG|*.png *.jpg *.jpeg");

// Builds the limits quoted when a typed value is refused. UserToDiagram takes whole points, so
// both corners of the diagram are converted and the axis then picks one coordinate of each. With
// user limits of 0 and 100 the message ends in "от 0 до 100".
QString Range(const TDiagram& diagram, TUserAxis axis) {
  const bool x = axis == uaConcentration;
  const TPoint low = diagram.UserToDiagram({diagram.GetMinX(), diagram.GetMinT()});
  const TPoint high = diagram.UserToDiagram({diagram.GetMaxX(), diagram.GetMaxT()});
  // In the interface language's notation (UserTextLocale); the field reads either separator.
  return QCoreApplication::translate("eg::TMainForm", "от %1 до %2")
      .arg(DiagramToUserText(diagram, axis, x ? low.X : low.Y), DiagramToUserText(diagram, axis, x ? high.X : high.Y));
}

// The concentration and temperature of a reference point, in the diagram's user values.
bool RunUnderlayPointDialog(QWidget* parent, const TDiagram& diagram, TPoint& units) {
  // Modal, and the result is true only after OK with two valid values. On Cancel the caller's
  // units are left untouched.
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("UnderlayPointDialog"));
  dialog.setWindowTitle(QCoreApplication::translate("eg::TMainForm", "Опорная точка подложки"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* concentration = new QLineEdit(&dialog);
  concentration->setObjectName(QStringLiteral("UnderlayConcentrationEdit"));
  auto* temperature = new QLineEdit(&dialog);
  temperature->setObjectName(QStringLiteral("UnderlayTemperatureEdit"));
  form->addRow(QCoreApplication::translate("eg::TMainForm", "Концентрация, %:"), concentration);
  form->addRow(QCoreApplication::translate("eg::TMainForm", "Температура, °C:"), temperature);
  // The form layout was created without a parent; adding it here hands its ownership to the
  // dialog's layout.
  layout->addLayout(form);
  auto* problem = new QLabel(&dialog);
  problem->setObjectName(QStringLiteral("UnderlayPointProblem"));
  problem->setWordWrap(true);
  problem->hide();
  layout->addWidget(problem);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("eg::TMainForm", "ОК"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("eg::TMainForm", "Отмена"));
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // OK goes through this check instead of straight to accept(), so a refused value keeps the
  // dialog open with what was typed. Capturing the locals by reference holds because exec() below
  // runs while they are still alive.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, Guarded([&] {
                     std::int32_t x = 0, y = 0;
                     // Any result but uvcInside is refused, be it unreadable text or a number
                     // outside the range. Concentration is tested first, so with both fields wrong
                     // the label names only that one, and temperature comes up at the next OK.
                     if (UserTextToDiagram(diagram, uaConcentration, concentration->text(), x) != uvcInside) {
                       problem->setText(QCoreApplication::translate("eg::TMainForm", "Концентрация — число %1")
                                            .arg(Range(diagram, uaConcentration)));
                       problem->show();
                       concentration->setFocus();
                       return;
                     }
                     if (UserTextToDiagram(diagram, uaTemperature, temperature->text(), y) != uvcInside) {
                       problem->setText(QCoreApplication::translate("eg::TMainForm", "Температура — число %1")
                                            .arg(Range(diagram, uaTemperature)));
                       problem->show();
                       temperature->setFocus();
                       return;
                     }
                     // Written only once both fields have passed, so the caller never receives
                     // half a point.
                     units = {x, y};
                     dialog.accept();
                   }));
  return dialog.exec() == QDialog::Accepted;
}

// Meaningful only for a diagram that already has a file name; callers test for an empty name
// first.
QString DiagramFolder(const TDiagram& diagram) { return QFileInfo(diagram.GetFileName()).absolutePath(); }

}  // namespace

void TMainForm::AddUnderlayCommands() {
  // The dialog is called through this member, so the click handling depends on the callable and
  // not on the dialog itself.
  FAskUnderlayPoint = RunUnderlayPointDialog;
  ui->mPaste->addSeparator();
  FUnderlayItem = ui->mPaste->addAction(QString());
  FUnderlayItem->setObjectName(QStringLiteral("mmUnderlay"));
  FRemoveUnderlayItem = ui->mPaste->addAction(QString());
  FRemoveUnderlayItem->setObjectName(QStringLiteral("mmRemoveUnderlay"));
  // Both actions must exist by now: the texts are set on the pair after a check of the first one
  // only.
  RetranslateUnderlay();
  connect(FUnderlayItem, &QAction::triggered, this, Guarded([this] { mmUnderlayClick(); }));
  connect(FRemoveUnderlayItem, &QAction::triggered, this, Guarded([this] { mmRemoveUnderlayClick(); }));
  // New actions start enabled, so they are brought into line with the current state at once.
  UnderlayStateChanged(GetAppState());
}

void TMainForm::RetranslateUnderlay() {
  if (!FUnderlayItem) return;
  FUnderlayItem->setText(tr("Подложка…"));
  FUnderlayItem->setStatusTip(tr("изображение диаграммы под конструктором, чтобы её обвести"));
  FRemoveUnderlayItem->setText(tr("Убрать подложку"));
  FRemoveUnderlayItem->setStatusTip(tr("убрать изображение из-под конструктора"));
}

// FUnderlayStep is 0 when no click is awaited, 1 before the first reference point and 2 before the
// second. Leaving the constructor at step 2 resets it to 0 and returning makes it 1, so the first
// point has to be clicked again. A repeated call within the constructor leaves step 2 as it is.
void TMainForm::UnderlayStateChanged(TAppState state) {
  if (!FUnderlayItem) return;
  const bool constructor = state == asConstructor;
  FUnderlayItem->setEnabled(constructor);
  FRemoveUnderlayItem->setEnabled(constructor && HasUnderlay());
  // A calibration waits for clicks on the constructor only; back there, an underlay not yet
  // calibrated asks for its points again.
  if (!constructor)
    FUnderlayStep = 0;
  else if (HasUnderlay() && !FUnderlayCalibration && FUnderlayStep == 0)
    FUnderlayStep = 1;
}

// The hint memo is overwritten only while the constructor is the current state; elsewhere the note
// goes to the status bar alone.
void TMainForm::UnderlayNote(const QString& text) {
  statusBar()->showMessage(text);
  if (GetAppState() == asConstructor) ui->ConstructorHintMemo->setPlainText(text);
}

// Expects FUnderlayImage to be set already. The transform takes image pixels to fractions of the
// picture, so it does not depend on the picture's size in pixels.
void TMainForm::ShowUnderlay(const QTransform& imageToFraction) {
  ui->DiagramConstructorImage->SetUnderlay(FUnderlayImage, imageToFraction);
  if (FRemoveUnderlayItem) FRemoveUnderlayItem->setEnabled(GetAppState() == asConstructor);
}

// Clears the memory and the view but leaves the file beside the diagram alone. That lets loading
// another image and restoring start from here without losing the stored calibration.
void TMainForm::DropUnderlay() {
  FUnderlayImage = QImage();
  FUnderlayImageFile.clear();
  FUnderlayCalibration.reset();
  FUnderlayStep = 0;
  ui->DiagramConstructorImage->ClearUnderlay();
  if (FRemoveUnderlayItem) FRemoveUnderlayItem->setEnabled(false);
}

void TMainForm::mmUnderlayClick() {
  QString name = FUnderlayImageFile;
  // The trailing slash makes the dialog start in the diagram's folder with no file chosen. An
  // underlay already loaded is offered by its own name instead.
  if (name.isEmpty() && !Diagram().GetFileName().isEmpty()) name = DiagramFolder(Diagram()) + QLatin1Char('/');
  if (!FDialogs.AskOpenFileName || !FDialogs.AskOpenFileName(this, tr(UnderlayImageFilter), name)) return;
  QString why;
  // Loaded into a local first: if this fails, the present underlay and its calibration stay.
  const QImage image = LoadUnderlayImage(name, &why);
  if (image.isNull()) {
    UnderlayNote(tr("Подложка не загружена: %1").arg(why));
    return;
  }
  DropUnderlay();
  FUnderlayImage = image;
  FUnderlayImageFile = name;
  ShowUnderlay(TUnderlayCalibration::Stretched(image.size()).ImageToFraction());
  FUnderlayStep = 1;
  UnderlayNote(tr("Подложка: щёлкните первую опорную точку на подложке."));
}

void TMainForm::mmRemoveUnderlayClick() {
  // Read before DropUnderlay, which clears the image.
  const bool had = HasUnderlay();
  DropUnderlay();
  // Removed for good: the diagram opens without it next time.
  const QString file = Diagram().GetFileName();
  if (!file.isEmpty() && QFileInfo(UnderlayFileName(file)).isFile()) QFile::remove(UnderlayFileName(file));
  if (had) UnderlayNote(tr("Подложка убрана."));
}

// Returns true when the click was used for calibration, even if the dialog was cancelled or the
// pair refused; false leaves it to the caller's usual handling.
bool TMainForm::UnderlayMouseDown(Qt::MouseButton button, int x, int y) {
  if (FUnderlayStep == 0 || button != Qt::LeftButton || GetAppState() != asConstructor || !HasUnderlay()) return false;
  const TImageView& view = *ui->DiagramConstructorImage;
  const QSize picture(view.Picture().Width(), view.Picture().Height());
  // The image as it is shown now: stretched, or calibrated by an earlier pair.
  const QTransform toFraction = view.UnderlayToFraction();
  bool invertible = false;
  const QTransform fromFraction = toFraction.inverted(&invertible);
  // Without an inverse the click cannot be traced back to the image, and an empty picture would
  // mean dividing by zero below.
  if (!invertible || picture.isEmpty()) return false;
  // A click at x = 150 on a picture 600 wide gives 0.25; if an image 2000 pixels wide spans that
  // width, the inverse yields image x = 500. The reference point is thus kept in image pixels and
  // survives a resize between the two clicks.
  const QPointF fraction(double(x) / picture.width(), double(y) / picture.height());
  TUnderlayRef ref;
  ref.Image = fromFraction.map(fraction);
  // Cancelling keeps the step and any first point, so the same prompt is repeated.
  if (!FAskUnderlayPoint || !FAskUnderlayPoint(this, Diagram(), ref.Units)) {
    UnderlayNote(FUnderlayStep == 1 ? tr("Подложка: щёлкните первую опорную точку на подложке.")
                                    : tr("Подложка: щёлкните вторую опорную точку на подложке."));
    return true;
  }
  if (FUnderlayStep == 1) {
    FUnderlayFirst = ref;
    FUnderlayStep = 2;
    UnderlayNote(tr("Подложка: щёлкните вторую опорную точку на подложке."));
    return true;
  }
  const std::optional<TUnderlayCalibration> calibration = TUnderlayCalibration::Make(FUnderlayFirst, ref);
  // The step stays 2 and the first point is kept, so only the second has to be clicked again.
  if (!calibration) {
    UnderlayNote(
        tr("Опорные точки должны различаться и концентрацией, и температурой. Щёлкните другую вторую опорную точку."));
    return true;
  }
  // Must be set before SaveUnderlayBeside, which returns at once when there is no calibration.
  FUnderlayCalibration = calibration;
  FUnderlayStep = 0;
  ShowUnderlay(calibration->ImageToFraction());
  SaveUnderlayBeside();
  UnderlayNote(tr("Подложка откалибрована: она следует за диаграммой."));
  return true;
}

void TMainForm::SaveUnderlayBeside() {
  const QString file = Diagram().GetFileName();
  // Nothing is written for a diagram with no file or with unsaved changes; the calibration then
  // lives only in memory until a later call finds the diagram saved.
  if (!FUnderlayCalibration || file.isEmpty() || Diagram().IsModified()) return;
  // The image is stored as a reference made against the diagram's folder, the same folder
  // RestoreUnderlay resolves it against.
  const TUnderlaySettings settings{UnderlayImageReference(DiagramFolder(Diagram()), FUnderlayImageFile),
                                   *FUnderlayCalibration};
  if (!WriteUnderlayFile(UnderlayFileName(file), settings))
    statusBar()->showMessage(tr("Не удалось записать файл подложки %1").arg(UnderlayFileName(file)));
}

void TMainForm::RestoreUnderlay() {
  // Comes first so that every early return below leaves no underlay from the previous diagram.
  DropUnderlay();
  const QString file = Diagram().GetFileName();
  if (file.isEmpty()) return;
  const QString beside = UnderlayFileName(file);
  // Having no such file is the ordinary case and passes without a message.
  if (!QFileInfo::exists(beside)) return;
  const std::optional<TUnderlaySettings> settings = ReadUnderlayFile(beside);
  if (!settings) {
    statusBar()->showMessage(tr("Файл подложки повреждён: подложки нет"));
    return;
  }
  const std::optional<QString> image = ResolveUnderlayImage(DiagramFolder(Diagram()), settings->Image);
  if (!image) {
    statusBar()->showMessage(tr("Изображение подложки должно лежать в папке диаграммы: подложки нет"));
    return;
  }
  QString why;
  FUnderlayImage = LoadUnderlayImage(*image, &why);
  if (FUnderlayImage.isNull()) {
    statusBar()->showMessage(tr("Подложка не загружена: %1").arg(why));
    return;
  }
  FUnderlayImageFile = *image;
  // The step stays 0 after DropUnderlay, so a restored underlay is shown calibrated and asks for
  // no clicks.
  FUnderlayCalibration = settings->Calibration;
  ShowUnderlay(settings->Calibration.ImageToFraction());
}

}  // namespace eg
