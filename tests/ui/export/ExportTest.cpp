// Pictures out of the window: the menu items, the export of the teaching page with the labels
// written on it and its last probe, the cannot-save message, printing to a PDF file, the print
// preview and the worksheet command.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QToolButton>

#include "dialogs/PictureExport.h"
#include "model/DiagrElem.h"
#include "support/ModalDriver.h"
#include "support/PdfTools.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

// Runs the export, print, preview and worksheet commands through their menu actions and inspects
// the files they leave. Clicks on the teaching page put a probe and labels on its picture, and
// CurrentFigure gathers them into the figure that is exported. The callbacks in PictureDialogs
// stand in for the dialogs and must be set before an action is triggered. Failures are read from
// the message boxes collected in boxes. The last tests work on the export and worksheet forms
// directly, without the menu.
const QString kCannotSave = QStringLiteral("Не удаётся сохранить файл диаграммы");
// Both points are pixels of the teaching picture at the window's default size. Another size or
// another diagram would put them in other regions.
constexpr TPoint TwoPhasePixel{113, 208};  // "L+A"
constexpr TPoint LiquidPixel{188, 20};     // "L"

class ExportTest : public WindowTest {
 protected:
  // A failed assertion here keeps the test body from running, so no test uses teach while it is
  // still null.
  void SetUp() override {
    WindowTest::SetUp();
    Start(SaveDiagram(BuildEutectic));
    ASSERT_EQ(GetAppState(), asTeaching);
    teach = View("TeachImage");
  }

  // Takes p as widget coordinates, which equal picture pixels only at a pixel ratio of 1.
  // sendEvent is synchronous, so the page has handled the event when this returns.
  void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, TPoint p) {
    const QPoint pos(p.X, p.Y);
    QMouseEvent e(type, QPointF(pos), QPointF(teach->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(teach, &e);
  }
  void Click(TPoint p, Qt::MouseButton b = Qt::LeftButton) {
    Send(QEvent::MouseButtonPress, b, b, p);
    // The set of held buttons describes the state after the event, so it is empty on release.
    Send(QEvent::MouseButtonRelease, b, Qt::NoButton, p);
  }

  // The export command answered with content, file and dpi.
  void Export(int content, const QString& file, int dpi = 96) {
    // The arguments are captured by copy because the callback stays in the form after this
    // function returns. Returning true stands for an accepted dialog.
    form->PictureDialogs().AskExport = [=](QWidget*, int& c, QString& f, int& d) {
      c = content;
      f = file;
      d = dpi;
      return true;
    };
    Find<QAction>("mmExportPicture")->trigger();
  }

  // An unreadable file gives an empty string, so a missing export fails the caller's contains
  // checks.
  QString Svg(const QString& name) {
    QFile f(dir.file(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  TImageView* teach = nullptr;
};

TEST_F(ExportTest, MenuItemsBesideTheFileAndServiceCommands) {
  QMenu* file = Find<QMenu>("mFile");
  QStringList names;
  for (QAction* a : file->actions()) names << a->objectName();
  const qsizetype exit = names.indexOf(QStringLiteral("mmExit"));
  // indexOf gives -1 for a name it does not find, so this also proves that mmExit is in the menu.
  ASSERT_GE(exit, 3);
  EXPECT_LT(names.indexOf(QStringLiteral("mmExportPicture")), exit);
  EXPECT_LT(names.indexOf(QStringLiteral("mmPrintPreview")), exit);
  EXPECT_EQ(Find<QAction>("mmExportPicture")->text(), QStringLiteral("Экспорт рисунка…"));
  EXPECT_EQ(Find<QAction>("mmExportPicture")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  EXPECT_EQ(Find<QAction>("mmPrint")->text(), QStringLiteral("Печать…"));
  EXPECT_EQ(Find<QAction>("mmPrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(Find<QAction>("mmPrintPreview")->text(), QStringLiteral("Предварительный просмотр"));
  EXPECT_TRUE(Find<QMenu>("mService")->actions().contains(Find<QAction>("mmWorksheet")));
  EXPECT_EQ(Find<QAction>("mmWorksheet")->text(), QStringLiteral("Рабочий лист…"));
}

TEST_F(ExportTest, TeachingPageGivesItsLabelsAndLastProbe) {
  Click(TwoPhasePixel);
  Click(LiquidPixel, Qt::RightButton);
  // This QImage is a copy that later drawing does not alter, so it can be compared with the page
  // after the export.
  const QImage shown = teach->Picture().Image();
  const TFigure f = form->CurrentFigure(fcBoth);
  ASSERT_TRUE(f.Scene.Probe);
  EXPECT_EQ(f.Scene.Probe->Pixel, TwoPhasePixel);
  // In a two-phase region the probe has a tie line with an end on either side.
  EXPECT_TRUE(f.Scene.Probe->TieLineLeft && f.Scene.Probe->TieLineRight);
  ASSERT_TRUE(f.CurveX);
  // The curve's position is held in diagram units, while its level on the next line is a pixel row
  // of the picture.
  EXPECT_EQ(*f.CurveX, PixelToDiagram(teach->Picture(), TwoPhasePixel).X);
  EXPECT_EQ(f.CurveLevel, std::optional<int>(TwoPhasePixel.Y));
  QStringList labels;
  for (const TRegionLabel& l : f.Scene.Labels) labels << l.Text;
  // The cross-hair's region name and the label written with the right button.
  EXPECT_EQ(labels, (QStringList{"L+A", "L"}));
  EXPECT_EQ(f.Scene.Labels.back().At, LiquidPixel);

  Export(fcBoth, dir.file(QStringLiteral("teach.svg")));
  EXPECT_TRUE(boxes.boxes.empty());
  const QString svg = Svg(QStringLiteral("teach.svg"));
  // The angle brackets make each search match the whole text of an element. Without them "L" would
  // also be found inside "L+A".
  EXPECT_TRUE(svg.contains(QStringLiteral(">L+A<")));
  EXPECT_TRUE(svg.contains(QStringLiteral(">L<")));
  // The export leaves the page's picture as it was, and the window's diagram on it.
  EXPECT_EQ(teach->Picture().Image(), shown);
  // Guards against the diagram being left pointing at a picture that was used only for the export.
  EXPECT_EQ(form->Diagram().GetImage(), &teach->Picture());

  // Drawn anew, the picture no longer shows them: neither does the export.
  Find<QToolButton>("TeachRepaintBtn")->click();
  const TFigure after = form->CurrentFigure(fcBoth);
  EXPECT_FALSE(after.Scene.Probe);
  EXPECT_TRUE(after.Scene.Labels.empty());
  EXPECT_FALSE(after.CurveX);
}

TEST_F(ExportTest, LabelsGoWithTheProbeThatWipesThem) {
  // The order is the reverse of the test above: there the label was written after the probe and
  // stayed.
  Click(LiquidPixel, Qt::RightButton);
  ASSERT_EQ(form->CurrentFigure(fcDiagram).Scene.Labels.size(), 1u);
  // A left press draws the diagram anew: the label written before is gone from the picture.
  Click(TwoPhasePixel);
  QStringList labels;
  for (const TRegionLabel& l : form->CurrentFigure(fcDiagram).Scene.Labels) labels << l.Text;
  EXPECT_EQ(labels, QStringList{"L+A"});
}

TEST_F(ExportTest, PngAtTheChosenResolution) {
  Click(TwoPhasePixel);
  const QString file = dir.file(QStringLiteral("teach.png"));
  Export(fcBoth, file, 300);
  const QImage png(file);
  ASSERT_FALSE(png.isNull());
  // The expected size is worked out from the current figure, so the test does not depend on fixed
  // pixel numbers.
  EXPECT_EQ(png.size(), PngSize(FigureSize(form->Diagram(), form->CurrentFigure(fcBoth)), 300));
}

TEST_F(ExportTest, FileThatCannotBeWrittenGetsTheCannotSaveMessage) {
  Export(fcDiagram, dir.file(QStringLiteral("missing/teach.pdf")));
  EXPECT_EQ(BoxCount(TBoxKind::Error, kCannotSave), 1);
  // The count above covers only boxes of this kind and text; this one rules out any other box
  // beside it.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].HelpContext, hc::CannotSave);
}

TEST_F(ExportTest, CurveWithoutAProbeIsRefused) {
  // Nothing has been clicked, so the figure has no CurveX and there is no curve to draw. The
  // answer is a warning, and no file may be left behind.
  Export(fcCurve, dir.file(QStringLiteral("curve.svg")));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Warning);
  EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("curve.svg"))));
}

TEST_F(ExportTest, PrintsToAPdfFileWithTheHeader) {
  Click(TwoPhasePixel);
  const QString file = dir.file(QStringLiteral("printed.pdf"));
  QSizeF pagePoints;
  form->PictureDialogs().AskPrinter = [&](QWidget*, QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageOrientation(QPageLayout::Landscape);
    // Read after the orientation is set, so width and height are already those of the landscape
    // page. The full rectangle includes the margins, as the page size in the PDF does.
    pagePoints = printer.pageLayout().fullRect(QPageLayout::Point).size();
    return true;
  };
  Find<QAction>("mmPrint")->trigger();
  EXPECT_TRUE(boxes.boxes.empty());
  const std::optional<TPdfInfo> info = PdfInfo(file);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Pages, 1);
  // The printer's size and orientation.
  EXPECT_NEAR(info->Width, pagePoints.width(), 1.0);
  EXPECT_NEAR(info->Height, pagePoints.height(), 1.0);
  EXPECT_GT(info->Width, info->Height);
  const QString text = PdfText(file);
  for (const QString& t : {QStringLiteral("Test diagram"), QStringLiteral("Вещества: A и B"), QStringLiteral("Дата:"),
                           QStringLiteral("время")})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << " in " << text.toStdString();
}

TEST_F(ExportTest, PreviewShowsThePage) {
  // The starting value cannot pass the final check, so a preview without its widget fails the
  // test.
  int pages = -1;
  ModalDriver driver;
  // The handler must be in place before the action is triggered, because the modal dialog holds up
  // the trigger until it is closed.
  driver.Then(
      [&](QWidget* w) {
        auto* preview = w->findChild<QPrintPreviewWidget*>();
        if (preview) {
          // Lays the pages out now, so that the count on the next line is up to date.
          preview->updatePreview();
          pages = preview->pageCount();
        }
        // EG_SCREENSHOT_DIR keeps a look at it.
        const QString shots = qEnvironmentVariable("EG_SCREENSHOT_DIR");
        if (!shots.isEmpty()) w->grab().save(shots + QStringLiteral("/print-preview.png"));
        // Ends the dialog's modal loop; without this the trigger below would not return.
        qobject_cast<QDialog*>(w)->reject();
      },
      "QPrintPreviewDialog");
  Find<QAction>("mmPrintPreview")->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(pages, 1);
}

TEST_F(ExportTest, WorksheetCommandWritesTheSheet) {
  // A teacher's command: the service menu is the constructor's.
  EXPECT_FALSE(Find<QAction>("mmWorksheet")->isEnabled());
  Find<QAction>("mmConstructor")->trigger();
  ASSERT_EQ(GetAppState(), asConstructor);
  // An element is made active so that the end of the test can tell whether drawing the sheet
  // disturbed it.
  form->Diagram().ActivateByIndex(0);
  ASSERT_NE(form->Diagram().GetActiveElement(), nullptr);
  const TDiagrElem* active = form->Diagram().GetActiveElement();
  const QImage shown = View("DiagramConstructorImage")->Picture().Image();
  const QString file = dir.file(QStringLiteral("sheet.pdf"));
  form->PictureDialogs().AskWorksheet = [&](QWidget*, int& alloys, std::optional<std::uint32_t>& seed, QString& f) {
    // Three alloys are numbered from 1, so the text must have an entry 3 and no entry 4. The seed
    // 42 must appear on the sheet, where it serves to repeat it.
    alloys = 3;
    seed = 42u;
    f = file;
    return true;
  };
  Find<QAction>("mmWorksheet")->trigger();
  EXPECT_TRUE(boxes.boxes.empty());
  const std::optional<TPdfInfo> info = PdfInfo(file);
  ASSERT_TRUE(info);
  EXPECT_GE(info->Pages, 2);
  const QString text = PdfText(file);
  EXPECT_TRUE(text.contains(QStringLiteral("Вариант (число для повторения листа): 42")));
  EXPECT_TRUE(text.contains(QStringLiteral("Сплав 3:")));
  EXPECT_FALSE(text.contains(QStringLiteral("Сплав 4:")));
  // The sheet's diagram is drawn blank; the constructor keeps its active element and picture.
  EXPECT_EQ(form->Diagram().GetActiveElement(), active);
  EXPECT_EQ(View("DiagramConstructorImage")->Picture().Image(), shown);
}

TEST_F(ExportTest, ExportFormKeepsAWrongNameOpen) {
  TExportForm exportForm(form.get());
  exportForm.FileEdit()->setText(QStringLiteral("picture.bmp"));
  exportForm.show();
  // accept() is called as the form's confirmation would call it. A refused name gives one box and
  // leaves the form open for correction.
  exportForm.accept();
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(exportForm.isVisible());
  // The upper-case extension shows that the check ignores case.
  exportForm.FileEdit()->setText(QStringLiteral("picture.SVG"));
  exportForm.accept();
  EXPECT_FALSE(exportForm.isVisible());
  EXPECT_EQ(exportForm.result(), QDialog::Accepted);
}

// One filling of the worksheet form and its expected outcome. In refused cases Alloys and SeedRead
// are not compared, so their values there do not matter.
struct TSheetFormCase {
  const char* Name;
  bool PerRegion;
  const char* Seed;
  const char* File;
  bool Accepted;
  // What the form answers when accepted.
  int Alloys;
  std::optional<std::uint32_t> SeedRead;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const TSheetFormCase& c, std::ostream* os) { *os << c.Name; }

// Inherits the set-up of ExportTest, so the main window exists to be the parent of the form.
class WorksheetFormTest : public ExportTest, public ::testing::WithParamInterface<TSheetFormCase> {};

TEST_P(WorksheetFormTest, ChecksTheSeedAndTheFile) {
  const TSheetFormCase& c = GetParam();
  TWorksheetForm sheetForm(form.get());
  sheetForm.PerRegionCheck()->setChecked(c.PerRegion);
  // Every case sets 5, yet the one accepted with PerRegion expects 0 alloys: the check box
  // overrides the number.
  sheetForm.AlloysSpin()->setValue(5);
  sheetForm.SeedEdit()->setText(QString::fromLatin1(c.Seed));
  sheetForm.FileEdit()->setText(QString::fromLatin1(c.File));
  sheetForm.show();
  sheetForm.accept();
  EXPECT_EQ(!sheetForm.isVisible(), c.Accepted);
  // A refusal must give exactly one message, and an accepted form none.
  EXPECT_EQ(boxes.boxes.size(), c.Accepted ? 0u : 1u);
  if (!c.Accepted) return;
  const TWorksheetChoice choice = sheetForm.Choice();
  EXPECT_EQ(choice.Alloys, c.Alloys);
  // An empty seed field is read as no seed, not as zero.
  EXPECT_EQ(choice.Seed, c.SeedRead);
  EXPECT_EQ(choice.FileName, QString::fromLatin1(c.File));
}

// 4294967295 is the largest value of 32 bits and must pass, while 4294967296 is one more and must
// be refused. "a.PDF" shows that the case of the extension does not matter. The names become parts
// of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Fields, WorksheetFormTest,
    ::testing::Values(TSheetFormCase{"OnePerRegionNoSeed", true, "", "a.pdf", true, 0, std::nullopt},
                      TSheetFormCase{"FiveWithSeed", false, "4294967295", "a.PDF", true, 5, 4294967295u},
                      TSheetFormCase{"SeedBeyond32Bits", false, "4294967296", "a.pdf", false, 0, std::nullopt},
                      TSheetFormCase{"NotAPdf", true, "7", "a.png", false, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace eg::test
