// Pictures out of the window: the export of the current page's picture to PNG, SVG or PDF,
// printing with its preview, and the worksheet with its answer key. The drawing is
// session/Render's and session/Worksheet's; this file asks, picks the page's picture and
// reports.

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "boxes/BoxesEx.h"
#include "canvas/Sights.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/PictureExport.h"
#include "model/DiagrElem.h"
#include "model/Diagram.h"
#include "session/Worksheet.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

// The program's one message for a file it could not write.
QString CannotSaveText() { return QCoreApplication::translate("eg::TMainForm", "Не удаётся сохранить файл диаграммы"); }

// The commands' texts, set at the start and again when the language changes.
struct TPictureItem {
  // Object name given to the action. RetranslatePictureCommands finds the item by it, so it must
  // match the name passed to NewItem in AddPictureCommands; an entry with no such action is
  // skipped without a word.
  const char* Name;
  // Both texts are only marked for translation here and stay in the source language. tr() looks
  // them up when they are set, under the same context as the marking, eg::TMainForm.
  const char* Caption;
  const char* Tip;
};
constexpr TPictureItem PictureItems[] = {
    {"mmExportPicture", QT_TRANSLATE_NOOP("eg::TMainForm", "Экспорт рисунка…"),
     QT_TRANSLATE_NOOP("eg::TMainForm", "сохраняет диаграмму и кривую охлаждения в файл PNG, SVG или PDF")},
    {"mmPrint", QT_TRANSLATE_NOOP("eg::TMainForm", "Печать…"),
     QT_TRANSLATE_NOOP("eg::TMainForm", "печатает диаграмму и кривую охлаждения")},
    {"mmPrintPreview", QT_TRANSLATE_NOOP("eg::TMainForm", "Предварительный просмотр"),
     QT_TRANSLATE_NOOP("eg::TMainForm", "показывает страницу так, как она будет напечатана")},
    {"mmWorksheet", QT_TRANSLATE_NOOP("eg::TMainForm", "Рабочий лист…"),
     QT_TRANSLATE_NOOP("eg::TMainForm", "составляет рабочий лист со сплавами на диаграмме и ответы к нему (PDF)")},
};

// Makes an item without text; RetranslatePictureCommands supplies it. The parent owns the action
// and has to be the form itself, because the lookup by name covers direct children only.
QAction* NewItem(QObject* parent, const char* name) {
  auto* item = new QAction(parent);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

}  // namespace

// Installs the default dialogs as replaceable functions, then builds the menu items. Each click
// handler gives up if its function is empty, so the dialogs can be swapped without touching the
// commands.
void TMainForm::AddPictureCommands() {
  FPictureDialogs.AskExport = [](QWidget* parent, int& content, QString& fileName, int& dpi) {
    TExportForm form(parent);
    // The arguments go in as the proposal and come back as the choice. On cancel they are left as
    // they were, and false tells the caller to stop.
    form.SetChoice({content, fileName, dpi});
    if (form.exec() != QDialog::Accepted) return false;
    const TExportChoice c = form.Choice();
    content = c.Content;
    fileName = c.FileName;
    dpi = c.Dpi;
    return true;
  };
  FPictureDialogs.AskWorksheet = [](QWidget* parent, int& alloys, std::optional<std::uint32_t>& seed,
                                    QString& fileName) {
    TWorksheetForm form(parent);
    form.SetChoice({alloys, seed, fileName});
    if (form.exec() != QDialog::Accepted) return false;
    const TWorksheetChoice c = form.Choice();
    alloys = c.Alloys;
    seed = c.Seed;
    fileName = c.FileName;
    return true;
  };
  FPictureDialogs.AskPrinter = [](QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Печать"));
    return dialog.exec() == QDialog::Accepted;
  };
  // The preview asks for its pages through paintRequested, possibly more than once, and each
  // request runs paint again. Capturing paint by reference holds because exec() returns only after
  // the dialog has closed, while the caller's function still exists.
  FPictureDialogs.ShowPreview = [](QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Предварительный просмотр"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     Guarded([&paint](QPrinter* p) { paint(*p); }));
    dialog.exec();
  };

  // Before "Выход", after the file commands; the designed menu stays as it was.
  QAction* exportItem = NewItem(this, "mmExportPicture");
  exportItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  QAction* printItem = NewItem(this, "mmPrint");
  printItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  QAction* previewItem = NewItem(this, "mmPrintPreview");
  // Each insertion lands directly before the exit item, so the order of these calls is the order
  // in the menu: export, print, preview, separator, exit.
  ui->mFile->insertAction(ui->mmExit, exportItem);
  ui->mFile->insertAction(ui->mmExit, printItem);
  ui->mFile->insertAction(ui->mmExit, previewItem);
  ui->mFile->insertSeparator(ui->mmExit);
  QAction* sheetItem = NewItem(this, "mmWorksheet");
  // Has to follow the creation of all four items, since it finds them by name among the form's
  // children; an item made later would stay without text until the next language change.
  RetranslatePictureCommands();
  ui->mService->addSeparator();
  ui->mService->addAction(sheetItem);
  connect(exportItem, &QAction::triggered, this, Guarded([this] { mmExportPictureClick(); }));
  connect(printItem, &QAction::triggered, this, Guarded([this] { mmPrintClick(); }));
  connect(previewItem, &QAction::triggered, this, Guarded([this] { mmPrintPreviewClick(); }));
  connect(sheetItem, &QAction::triggered, this, Guarded([this] { mmWorksheetClick(); }));
  // Nothing to draw while a diagram loads.
  connect(ui->mFile, &QMenu::aboutToShow, this, Guarded([this, exportItem, printItem, previewItem] {
            const bool on = FDiagram && GetAppState() != asLoading;
            for (QAction* a : {exportItem, printItem, previewItem}) a->setEnabled(on);
          }));
  connect(ui->mService, &QMenu::aboutToShow, this,
          Guarded([this, sheetItem] { sheetItem->setEnabled(FDiagram && GetAppState() != asLoading); }));
}

// Runs once at the start and can be repeated at will: it replaces texts only and leaves shortcuts,
// connections and enabled flags alone.
void TMainForm::RetranslatePictureCommands() {
  for (const TPictureItem& entry : PictureItems)
    if (auto* item = findChild<QAction*>(QLatin1String(entry.Name), Qt::FindDirectChildrenOnly)) {
      item->setText(tr(entry.Caption));
      item->setStatusTip(tr(entry.Tip));
    }
}

// ---- what the teaching page drew over its diagram

void TMainForm::KeepTeachOverlayCurrent() {
  // The page draws its diagram anew at every press, release, repaint and resize, which takes
  // the labels and the cross away; the pixels tell whether that has happened since.
  if (!FTeachOverlay.Snapshot.isNull() && FTeachOverlay.Snapshot == ui->TeachImage->Picture().Image()) return;
  // Drops labels, probe and snapshot together. With a null snapshot CurrentFigure takes nothing
  // from the overlay.
  FTeachOverlay = TTeachOverlay{};
}

// To be called once the label is on the picture: the snapshot must already contain it, or the next
// comparison would find other pixels and discard every label kept so far.
void TMainForm::RememberTeachLabel(TPoint at, const QString& text) {
  FTeachOverlay.Labels.push_back({at, text});
  FTeachOverlay.Snapshot = ui->TeachImage->Picture().Image();
}

// A new probe starts the overlay afresh, so labels of an earlier one don't carry over. The
// tie-line ends are optional and are stored as given.
void TMainForm::RememberTeachProbe(TPoint pixel, std::optional<TPoint> tieLeft, std::optional<TPoint> tieRight) {
  FTeachOverlay = TTeachOverlay{};
  FTeachOverlay.Probe = TProbeMark{pixel, tieLeft, tieRight};
  // The region's name the cross-hair left beside the cross.
  const TCanvasHint& hint = FDiagramSight->Hint();
  // The hint counts only if it is showing, has text and lies on this very picture; the address
  // comparison rules out a hint placed on another one.
  if (hint.Visible() && hint.Image() == &ui->TeachImage->Picture() && !hint.Text().isEmpty())
    FTeachOverlay.Labels.push_back({TPoint{hint.Rect().Left, hint.Rect().Top}, hint.Text()});
  FTeachOverlay.Snapshot = ui->TeachImage->Picture().Image();
}

// ---- the figure

TFigure TMainForm::CurrentFigure(TFigureContent content) const {
  // Any page other than the constructor and the exam falls back to the teaching picture.
  const int page = ui->Notebook->currentIndex();
  const TPicture* picture = &ui->TeachImage->Picture();
  if (page == pgConstructor) picture = &ui->DiagramConstructorImage->Picture();
  if (page == pgExam) picture = &ui->ExamImage->Picture();
  TFigure f;
  f.Content = content;
  f.Scene.Size = QSize(picture->Width(), picture->Height());
  f.Scene.Scale = picture->Scale();
  const TPicture& curve = ui->TeachCoolingCurveImage->Picture();
  f.CurveSize = QSize(curve.Width(), curve.Height());
  // The null test comes first because two null images compare equal, which would let an empty
  // overlay pass for a current one.
  const bool overlay = page == pgTeaching && !FTeachOverlay.Snapshot.isNull() &&
                       FTeachOverlay.Snapshot == ui->TeachImage->Picture().Image();
  if (overlay) {
    f.Scene.Labels = FTeachOverlay.Labels;
    f.Scene.Probe = FTeachOverlay.Probe;
  }
  // The curve is the last probe's, as the teaching page shows it beside the diagram.
  if (overlay && FTeachOverlay.Probe) {
    // CurveX is a diagram coordinate, while CurveLevel remains a pixel row. CurveX stays empty
    // without a current probe, and the export and printing code reads that as "no curve to draw".
    f.CurveX = PixelToDiagram(*picture, FTeachOverlay.Probe->Pixel).X;
    f.CurveLevel = FTeachOverlay.Probe->Pixel.Y;
  }
  return f;
}

// Reports a failure itself, so a caller needs no message of its own; the result only tells whether
// the file was written.
bool TMainForm::ExportPicture(const QString& fileName, TFigureContent content, int dpi) {
  const TFigure figure = CurrentFigure(content);
  bool written = false;
  try {
    written = WriteFigure(fileName, Diagram(), figure, dpi);
  } catch (const std::bad_alloc&) {
    // A picture too large for the memory is a file not written.
    written = false;
  }
  if (!written) ErrorBox(CannotSaveText(), hc::CannotSave);
  return written;
}

void TMainForm::mmExportPictureClick() {
  // The same test as at the menu's opening, repeated because a shortcut can arrive without the
  // menu having been shown.
  if (!FDiagram || GetAppState() == asLoading || !FPictureDialogs.AskExport) return;
  // The dialog works on copies, so a cancelled one leaves the remembered choice intact.
  int content = FExportContent;
  QString fileName = FExportFileName;
  int dpi = FExportDpi;
  if (!FPictureDialogs.AskExport(this, content, fileName, dpi)) return;
  // Keeps the value within 0 to 2 before the cast below: a 3 becomes 2, a -1 becomes 0.
  FExportContent = std::clamp(content, 0, 2);
  FExportFileName = fileName;
  FExportDpi = dpi;
  const auto what = static_cast<TFigureContent>(FExportContent);
  // The choice is already remembered at this point, so after the warning the next dialog proposes
  // it again. Off the teaching page CurveX is always empty, and only the diagram alone can be
  // exported.
  if (what != fcDiagram && !CurrentFigure(what).CurveX) {
    WarningBox(
        tr("Кривая охлаждения ещё не построена: выберите сплав левой кнопкой мыши на диаграмме "
           "страницы \"Обучение\""));
    return;
  }
  ExportPicture(fileName, what, dpi);
}

// ---- printing

void TMainForm::PrintPictures(QPrinter& printer) {
  // Tries diagram and curve together and, with no curve, settles for the diagram without a
  // warning, unlike the export.
  const TFigure probe = CurrentFigure(fcBoth);
  const TFigure figure = probe.CurveX ? probe : CurrentFigure(fcDiagram);
  QPainter p;
  if (!p.begin(&printer)) {
    ErrorBox(tr("Не удаётся напечатать рисунок"), hc::CannotSave);
    return;
  }
  // The page is laid out in units of 1/96 inch. At 600 dpi k is 6.25, so a printable width of 4800
  // device pixels becomes 768 units, which the painter's scale turns back into 4800.
  const double k = printer.resolution() / 96.0;
  const QRectF area = printer.pageRect(QPrinter::DevicePixel);
  p.scale(k, k);
  PaintFigurePage(p, QSizeF(area.width() / k, area.height() / k), Diagram(), figure,
                  tr("Дата: ") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
  p.end();
}

void TMainForm::mmPrintClick() {
  if (!FDiagram || GetAppState() == asLoading || !FPictureDialogs.AskPrinter) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(FromWin1251(Diagram().GetName()));
  if (!FPictureDialogs.AskPrinter(this, printer)) return;
  PrintPictures(printer);
}

void TMainForm::mmPrintPreviewClick() {
  if (!FDiagram || GetAppState() == asLoading || !FPictureDialogs.ShowPreview) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(FromWin1251(Diagram().GetName()));
  // The figure is built anew at each request, by the same PrintPictures that prints, so preview
  // and paper share one layout.
  FPictureDialogs.ShowPreview(this, printer, [this](QPrinter& p) { PrintPictures(p); });
}

// ---- the worksheet

bool TMainForm::SaveWorksheet(const QString& fileName, int alloys, std::optional<std::uint32_t> seed) {
  // The designed picture's size, so that a seed gives the same sheet in every window and in egtool.
  const TWorksheet sheet = MakeWorksheet(Diagram(), alloys, seed);
  bool written = false;
  try {
    written = WriteWorksheet(fileName, Diagram(), sheet);
  } catch (const std::bad_alloc&) {
    written = false;
  }
  if (!written) ErrorBox(CannotSaveText(), hc::CannotSave);
  return written;
}

void TMainForm::mmWorksheetClick() {
  if (!FDiagram || GetAppState() == asLoading || !FPictureDialogs.AskWorksheet) return;
  int alloys = FWorksheetAlloys;
  // An empty seed is a valid value and is passed on and remembered as empty.
  std::optional<std::uint32_t> seed = FWorksheetSeed;
  QString fileName = FWorksheetFileName;
  if (!FPictureDialogs.AskWorksheet(this, alloys, seed, fileName)) return;
  FWorksheetAlloys = alloys;
  FWorksheetSeed = seed;
  FWorksheetFileName = fileName;
  // The result can be ignored, as SaveWorksheet has already shown any error. The choice is stored
  // beforehand, so a failed write doesn't lose it.
  SaveWorksheet(fileName, alloys, seed);
}

}  // namespace eg
