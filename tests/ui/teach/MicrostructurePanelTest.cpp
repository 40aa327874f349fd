// The microstructure panel: a tool window opened from the menu "Окно", kept in the settings
// file, and drawn anew on every release on the teaching page, without changing the page.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>

#include "dialogs/MicrostructureWindow.h"
#include "session/Microstructure.h"
#include "support/WindowFixture.h"
#include "text/Win1251.h"

namespace eg::test {
namespace {

constexpr TPoint EutecticPixel{150, 300};  // "A+B", under the eutectic line
constexpr TPoint LiquidPixel{188, 20};

// The eutectic system of the fixture, its eutectic line naming a picture.
std::function<void(TDiagram&)> EutecticNaming(const char* alloyFile) {
  return [alloyFile](TDiagram& d) {
    d.SetLeftSubstance("A");
    d.SetRightSubstance("B");
    d.AddLine("liquidusA", TPoint{0, 20000}, TPoint{50000, 60000}, cckConvex, "L+A", true, false, "");
    d.AddLine("liquidusB", TPoint{50000, 60000}, TPoint{100000, 30000}, cckConvex, "L+B", true, false, "");
    d.AddLine("solidusA", TPoint{0, 20000}, TPoint{10000, 60000}, cckConcave, "A", false, false, "");
    d.AddLine("solidusB", TPoint{90000, 60000}, TPoint{100000, 30000}, cckConcave, "B", false, false, "");
    d.AddLine("eutectic", TPoint{10000, 60000}, TPoint{90000, 60000}, cckStraight, "A+B", true, true, alloyFile);
  };
}

class MicrostructurePanel : public WindowTest {
 protected:
  void StartOn(const std::function<void(TDiagram&)>& build) {
    file = SaveDiagram(build);
    Start(file);
    ASSERT_EQ(GetAppState(), asTeaching);
    teach = View("TeachImage");
    panel = form->MicrostructureWindow();
    item = form->MicrostructureItem();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(item, nullptr);
  }

  void Send(QEvent::Type type, Qt::MouseButtons buttons, TPoint p) {
    QMouseEvent e(type, QPointF(p.X, p.Y), QPointF(teach->mapToGlobal(QPoint(p.X, p.Y))), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(teach, &e);
  }
  void Click(TPoint p) {
    Send(QEvent::MouseButtonPress, Qt::LeftButton, p);
    Send(QEvent::MouseButtonRelease, Qt::NoButton, p);
  }

  // What the panel should show for a pixel of the teaching picture, from a copy of the file.
  QImage Expected(TPoint pixel) const {
    TDiagram d("");
    EXPECT_TRUE(d.LoadFromFile(file));
    return MicrostructureImage(d, PixelToDiagram(teach->Picture(), pixel), TMicrostructureWindow::PictureSize());
  }

  QString IniText() const {
    QFile f(dir.file(QStringLiteral("EUTECTOGRAPHICS.INI")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QString file;
  TImageView* teach = nullptr;
  TMicrostructureWindow* panel = nullptr;
  QAction* item = nullptr;
};

TEST_F(MicrostructurePanel, TheMenuItemOpensAndClosesItAndTheSettingsKeepIt) {
  StartOn(BuildEutectic);
  EXPECT_TRUE(Find<QMenu>("mWindow")->actions().contains(item));
  EXPECT_EQ(item->text(), QStringLiteral("Микроструктура"));
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(panel->windowTitle(), QStringLiteral("Микроструктура"));
  EXPECT_EQ(panel->parentWidget(), form.get());
  EXPECT_TRUE(panel->windowFlags().testFlag(Qt::Tool));

  item->trigger();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(IniText().contains(QStringLiteral("Microstructure=1"))) << IniText().toStdString();
  // Its own close box unchecks the item.
  panel->close();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(item->isChecked());
  EXPECT_TRUE(IniText().contains(QStringLiteral("Microstructure=0"))) << IniText().toStdString();
  item->trigger();
  item->trigger();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MicrostructurePanel, ItComesBackAtTheNextStart) {
  StartOn(BuildEutectic);
  item->trigger();
  // Closing the program hides the panel with its window, but it stays open for the next start.
  boxes.Answer(mrYes);
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(IniText().contains(QStringLiteral("Microstructure=1"))) << IniText().toStdString();
  form.reset();
  form = std::make_unique<TMainForm>();
  form->show();
  EXPECT_TRUE(form->MicrostructureItem()->isChecked());
  EXPECT_TRUE(form->MicrostructureWindow()->isVisible());
}

TEST_F(MicrostructurePanel, AReleaseShowsTheSchematic) {
  StartOn(BuildEutectic);
  item->trigger();
  EXPECT_TRUE(panel->Image().isNull());
  Click(EutecticPixel);
  const QImage expected = Expected(EutecticPixel);
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(panel->Image(), expected);
  EXPECT_TRUE(panel->Caption().endsWith(QStringLiteral("A+B"))) << panel->Caption().toStdString();
  Click(LiquidPixel);
  EXPECT_EQ(panel->Image(), Expected(LiquidPixel));
  EXPECT_NE(panel->Image(), expected);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MicrostructurePanel, AHiddenPanelIsDrawnWhenItOpens) {
  StartOn(BuildEutectic);
  Click(EutecticPixel);
  EXPECT_TRUE(panel->Image().isNull());
  item->trigger();
  EXPECT_EQ(panel->Image(), Expected(EutecticPixel));
}

// The element's picture, read beside the diagram file; a large one scaled down to the panel.
struct TPictureCase {
  const char* Name;
  const char* AlloyFile;  // UTF-8 here, Windows-1251 in the file
  const char* SavedAs;    // beside the diagram file
  QSize Size;
  QSize Shown;
};

class MicrostructurePicture : public MicrostructurePanel, public ::testing::WithParamInterface<TPictureCase> {};

TEST_P(MicrostructurePicture, BesideTheFileIsShown) {
  const TPictureCase& c = GetParam();
  QImage picture(c.Size, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
  ASSERT_TRUE(picture.save(dir.file(QString::fromUtf8(c.SavedAs))));
  const AnsiString alloyFile = ToWin1251(QString::fromUtf8(c.AlloyFile));
  StartOn(EutecticNaming(alloyFile.c_str()));
  item->trigger();
  Click(EutecticPixel);
  const QImage shown = panel->Image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.size(), c.Shown);
  // As read from the file (a JPEG reads back a little other than it was written).
  const QImage saved = QImage(dir.file(QString::fromUtf8(c.SavedAs))).convertToFormat(QImage::Format_RGB32);
  if (c.Size == c.Shown) {
    EXPECT_EQ(shown, saved);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    MicrostructurePanel, MicrostructurePicture,
    ::testing::Values(TPictureCase{"PlainName", "eutectic.png", "eutectic.png", {40, 30}, {40, 30}},
                      TPictureCase{"Subfolder", "pictures\\eutectic.bmp", "pictures/eutectic.bmp", {40, 30}, {40, 30}},
                      TPictureCase{"CyrillicName", "Эвтектика.jpg", "Эвтектика.jpg", {40, 30}, {40, 30}},
                      TPictureCase{"LargeScaledDown", "large.png", "large.png", {1000, 800}, {320, 256}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A picture that cannot be shown is a blank, never a message.
struct TBlankCase {
  const char* Name;
  const char* AlloyFile;
};

class MicrostructureBlank : public MicrostructurePanel, public ::testing::WithParamInterface<TBlankCase> {};

TEST_P(MicrostructureBlank, QuietlyBlank) {
  QFile damaged(dir.file(QStringLiteral("damaged.png")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a picture");
  damaged.close();
  StartOn(EutecticNaming(GetParam().AlloyFile));
  item->trigger();
  Click(EutecticPixel);
  EXPECT_TRUE(panel->Image().isNull());
  EXPECT_TRUE(boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(MicrostructurePanel, MicrostructureBlank,
                         ::testing::Values(TBlankCase{"Missing", "missing.png"}, TBlankCase{"Damaged", "damaged.png"},
                                           TBlankCase{"OutsideTheFolder", "../eutectic.png"},
                                           TBlankCase{"Absolute", "/etc/hostname"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// At the designed size the page looks the same with the panel open as without it.
TEST_F(MicrostructurePanel, ThePageIsUnchangedPixelForPixel) {
  StartOn(BuildEutectic);
  Click(EutecticPixel);
  const QImage without = form->grab().toImage();
  const QString status = form->statusBar()->currentMessage();
  item->trigger();
  Click(EutecticPixel);
  EXPECT_FALSE(panel->Image().isNull());
  EXPECT_EQ(form->grab().toImage(), without);
  EXPECT_EQ(form->statusBar()->currentMessage(), status);
}

// The window resized, its layouts applied.
void Resize(TMainForm& form, QSize size) {
  form.resize(size);
  QCoreApplication::processEvents();
  form.centralWidget()->layout()->activate();
  for (QWidget* page : form.findChildren<QWidget*>(QStringLiteral("TeachPage")))
    if (page->layout()) page->layout()->activate();
}

// A window grown wider than the pictures' shape leaves room right of the cooling curve: the
// panel stands there instead of in its own window, and goes back to it when the room goes.
TEST_F(MicrostructurePanel, AWideWindowTakesThePanelOntoThePage) {
  StartOn(BuildEutectic);
  TMicrostructurePanel* onPage = form->PageMicrostructure();
  ASSERT_NE(onPage, nullptr);
  const QSize designed = form->minimumSize();
  item->trigger();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(onPage->isVisible());

  // Grown evenly: the pictures take all the room, so the tool window stays.
  Resize(*form, designed * 1.5);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(onPage->isVisible());

  Resize(*form, QSize(designed.width() + 520, designed.height() + 60));
  ASSERT_TRUE(onPage->isVisible());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(item->isChecked());
  const QRect curve = View("TeachCoolingCurveImage")->geometry();
  const QRect at = onPage->geometry();
  EXPECT_GT(at.left(), curve.right());
  EXPECT_LE(at.right(), onPage->parentWidget()->width() - 1);
  EXPECT_LE(at.bottom(), onPage->parentWidget()->height() - 1);
  // Nothing else of the page under it.
  for (QWidget* w : onPage->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != onPage && w->isVisible()) {
      EXPECT_FALSE(w->geometry().intersects(at)) << w->objectName().toStdString();
    }

  Click(EutecticPixel);
  const QImage expected = Expected(EutecticPixel);
  EXPECT_EQ(onPage->Image(), expected);
  EXPECT_TRUE(onPage->Caption().endsWith(QStringLiteral("A+B")));

  // Back to the designed size: back into the tool window, with what it showed.
  Resize(*form, designed);
  EXPECT_FALSE(onPage->isVisible());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->Image(), expected);

  // Off, it stands nowhere, whatever the size.
  item->trigger();
  Resize(*form, QSize(designed.width() + 520, designed.height() + 60));
  EXPECT_FALSE(onPage->isVisible());
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace eg::test
