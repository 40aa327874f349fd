// The real main window: start-up, the states as the window shows them, and closing.

#include <QAbstractButton>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "ShellFixture.h"
#include "canvas/widgets/ImageView.h"
#include "model/DiagrLine.h"
#include "shell/SpinEdit.h"

namespace eg::test {
namespace {

// Runs the real main window and compares what it shows with what the application state, the
// settings file and the diagram call for. Tests that need a settings file write it before Start(),
// because the window reads it while it is being built; afterwards they switch states or send
// events and look widgets up by object name. Message boxes are recorded by the fixture's boxes
// list, which also supplies prepared answers, and functions put into Dialogs() stand in for the
// dialogs. So close rules, start-up errors and commands run to their end without a user.
// Process-wide settings touched by a test, such as the icon theme, have to be put back for the
// tests after it.
const QString Unsaved = QStringLiteral("Eutectographics: (диаграмма не была сохранена в файл)");
const QString Damaged = QStringLiteral("Файл диаграммы повреждён или другой версии");

// Page and tab are read from two separate widgets, the stacked widget and the tab bar, so a test
// that checks both notices when one switches without the other.
int Page(const TMainForm& f) { return f.findChild<QStackedWidget*>(QStringLiteral("Notebook"))->currentIndex(); }
int Tab(const TMainForm& f) { return f.findChild<QTabBar*>(QStringLiteral("TabSet"))->currentIndex(); }

// ---------------------------------------------------------------------------------------
// Start-up

using StartupTest = ShellTest;

// Having no default diagram is a normal start and not a load error: no message box appears, the
// limits shown are those of the empty diagram, and filling the fields must not mark that diagram
// as modified.
TEST_F(StartupTest, WithoutSettingsFileOpensTheSettingsPageOnTheEmptyDiagram) {
  TMainForm& f = Start();
  EXPECT_EQ(GetAppState(), asSettings);
  EXPECT_EQ(Page(f), pgSettings);
  EXPECT_EQ(Tab(f), pgSettings);
  EXPECT_EQ(f.windowTitle(), Unsaved);
  EXPECT_EQ(Find<QLineEdit>("MinMaxCEdit")->text(), QStringLiteral("0 / 100"));
  EXPECT_EQ(Find<QLineEdit>("MinMaxTEdit")->text(), QStringLiteral("0 / 2000"));
  EXPECT_EQ(Find<QLineEdit>("DiagramNameEdit")->text(), QString());
  EXPECT_EQ(Find<QLineEdit>("ElementNameEdit")->text(), QStringLiteral("(элемент не выбран)"));
  EXPECT_EQ(Find<QLineEdit>("DefaultFileEdit")->text(), QString());
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_FALSE(f.Diagram().IsModified());
}

// The start makes only the teaching page's pictures, icons and captions; each other page gets
// its own when it is first shown: the pictures at their designed size, white, the icons, the
// exam's curve pictures and its question panel, the settings sample in the canvas font.
struct TDressRow {
  const char* Name;
  // The command that shows the page, held as a member function pointer. The test calls it on the
  // form and also compares it, to pick the checks that belong to a single page.
  void (TMainForm::*Show)();
  const char* Picture;  // a picture of the page ("" for none)
  const char* Button;   // a button of the page with an icon ("" for none)
};

class PageDressTest : public ShellTest, public ::testing::WithParamInterface<TDressRow> {};

TEST_P(PageDressTest, APageIsMadeWhenFirstShown) {
  const TDressRow& row = GetParam();
  const QString file = SaveDiagramFile(QStringLiteral("lab.kri"));
  // A valid default diagram makes the window start on the teaching page. Without it the start
  // would open the settings page, and the Settings row could no longer see that page being shown
  // for the first time.
  WriteIni(QStringLiteral("[Settings]\nDefaultDiagramFile=%1\n").arg(file));
  Start();
  auto* teach = Find<TImageView>("TeachImage");
  EXPECT_EQ(teach->Picture().Width(), teach->width()) << "the first page is made at the start";
  EXPECT_FALSE(Find<QAbstractButton>("TeachOpenBtn")->icon().isNull());
  // Only the first character is tested: for an empty name it is the terminating null, so nothing
  // is looked up, the pointer stays null and the checks below are skipped.
  TImageView* picture = *row.Picture ? Find<TImageView>(row.Picture) : nullptr;
  QAbstractButton* button = *row.Button ? Find<QAbstractButton>(row.Button) : nullptr;
  if (picture) {
    EXPECT_EQ(picture->Picture().Width(), 0);
    // The designed size is kept in the widget's own pictureSize property, so it is known before a
    // picture exists. The widget has that size already while the picture's width is still 0, and
    // the same property serves as the expected size after the page is shown.
    EXPECT_EQ(picture->size(), picture->property("pictureSize").toSize()) << "its place is kept";
  }
  if (button) {
    EXPECT_TRUE(button->icon().isNull());
  }

  (form.get()->*row.Show)();
  if (picture) {
    const QSize designed = picture->property("pictureSize").toSize();
    EXPECT_EQ(QSize(picture->Picture().Width(), picture->Picture().Height()), designed);
  }
  if (button) {
    EXPECT_FALSE(button->icon().isNull());
  }
  // The exam page makes more than the row's picture and button, so its curve pictures and question
  // panel are checked here.
  if (row.Show == &TMainForm::mmExamClick) {
    const TPicture& straight = Find<TImageView>("StraightImage")->Picture();
    // The right size alone would also fit a picture that was only filled with white. One pixel of
    // another colour is enough to show that a curve was drawn.
    bool drawn = false;
    for (int y = 0; y < straight.Height(); ++y)
      for (int x = 0; x < straight.Width(); ++x) drawn = drawn || straight.Pixel(x, y) != clWhite;
    EXPECT_TRUE(drawn) << "the curve pictures";
    EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("ExamQuizPanel")), nullptr);
  }
  if (row.Show == &TMainForm::mmTuningClick) {
    EXPECT_EQ(Find<QTextEdit>("FontRichEdit")->font(), form->Diagram().GetCanvasFont().ToQFont());
  }
}

// The last argument turns the row's Name into the end of the test name, as in
// Pages/PageDressTest.APageIsMadeWhenFirstShown/Exam. GoogleTest needs these names to be unique
// within the suite and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pages, PageDressTest,
                         ::testing::Values(TDressRow{"Exam", &TMainForm::mmExamClick, "ExamImage", "ExamStartBtn"},
                                           TDressRow{"Constructor", &TMainForm::mmConstructorClick,
                                                     "CoolingCurveTestImage", "NewLineBtn"},
                                           TDressRow{"Settings", &TMainForm::mmTuningClick, "", ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The buttons take the desktop theme's icons where the desktop names a theme of its own; the
// freedesktop fallback theme alone (a display without a desktop) is not searched, even when it
// happens to hold such an icon, and without any theme the buttons keep ours.
struct TThemeRow {
  const char* Name;
  const char* Theme;
  const char* Fallback;
  // True when the open button is expected to take its icon from the theme, false when it should
  // keep the program's own.
  bool ThemeIcon;
};

// Builds a small icon theme in the test's folder and points QIcon at it. The search paths and the
// fallback name are saved first and put back afterwards, since QIcon holds them for the whole
// process and not for one window.
class IconThemeTest : public ShellTest, public ::testing::WithParamInterface<TThemeRow> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    savedPaths = QIcon::themeSearchPaths();
    savedFallback = QIcon::fallbackThemeName();
    // One theme folder that has the teaching page's open icon.
    const QString themeDir = dir.file(QStringLiteral("icons/egdesk"));
    ASSERT_TRUE(QDir().mkpath(themeDir + QStringLiteral("/16x16/actions")));
    QFile index(themeDir + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // QIcon finds a theme by its folder name, egdesk, and then reads this index. The entry in
    // Directories has to match both the section name below it and the folder made above, otherwise
    // the icon in that folder is not found.
    index.write("[Icon Theme]\nName=egdesk\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The file name without its extension is the icon's theme name, so this file answers a request
    // for document-open.
    ASSERT_TRUE(red.save(themeDir + QStringLiteral("/16x16/actions/document-open.png")));
    // The search paths are replaced and not extended, so themes installed on the machine that runs
    // the test have no say in the result.
    QIcon::setThemeSearchPaths({dir.file(QStringLiteral("icons"))});
  }
  void TearDown() override {
    ShellTest::TearDown();
    // Theme settings outlive the window. Left as they were, they would keep pointing at this
    // test's folder and could change the icons that later tests see.
    QIcon::setThemeName(QString());
    QIcon::setFallbackThemeName(savedFallback);
    QIcon::setThemeSearchPaths(savedPaths);
  }
  QStringList savedPaths;
  QString savedFallback;
};

TEST_P(IconThemeTest, OnlyADesktopThemeIsSearched) {
  const TThemeRow& row = GetParam();
  // Both names are set before Start(), because the teaching page gets its icons during the start;
  // a theme set later would come too late for the button checked here.
  QIcon::setFallbackThemeName(QLatin1String(row.Fallback));
  QIcon::setThemeName(QLatin1String(row.Theme));
  const QString file = SaveDiagramFile(QStringLiteral("lab.kri"));
  WriteIni(QStringLiteral("[Settings]\nDefaultDiagramFile=%1\n").arg(file));
  Start();
  const QIcon icon = Find<QAbstractButton>("TeachOpenBtn")->icon();
  ASSERT_FALSE(icon.isNull());
  // QIcon::name() gives the theme name for an icon found in a theme and is empty for one built
  // from pictures. That tells the two sources apart without comparing pixels.
  EXPECT_EQ(icon.name(), row.ThemeIcon ? QStringLiteral("document-open") : QString());
  // A button that has no theme name keeps ours anyway.
  EXPECT_EQ(Find<QAbstractButton>("TeachHelpBtn")->icon().name(), QString());
}

// The first two rows use the same theme folder with the same icon and differ only in the fallback
// name. In FallbackThemeOnly the current theme is the fallback itself, so the icon could be found
// but must not be used.
INSTANTIATE_TEST_SUITE_P(Themes, IconThemeTest,
                         ::testing::Values(TThemeRow{"DesktopTheme", "egdesk", "hicolor", true},
                                           TThemeRow{"FallbackThemeOnly", "egdesk", "egdesk", false},
                                           TThemeRow{"NoTheme", "", "", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StartupTest, FirstStartWritesOnlyTheTwoFieldsWhoseDesignValueDiffers) {
  Start();
  const std::map<QString, QString> expected = {
      {QStringLiteral("Picture_parameters/InterpolationStepInPixels"), QStringLiteral("1")},
      {QStringLiteral("Elements_and_Cooling_Curves/PointSizeInPercents"), QStringLiteral("5")},
  };
  // The whole set of keys is compared, so a key written needlessly fails the test just as a
  // missing one does. The two values, 1 and 5, are the defaults that the interpolation step and
  // point size fields show after such a start.
  EXPECT_EQ(IniKeys(), expected);
}

TEST_F(StartupTest, FieldsShowTheDefaultsWithoutSettingsFile) {
  Start();
  const std::pair<const char*, int> fields[] = {
      {"MaxUndoCountSpinEdit", 128},   {"MarkerSizeSpinEdit", 4},        {"LineThickSpinEdit", 3},
      {"PointVisibleSizeSpinEdit", 3}, {"InterpolationStepSpinEdit", 1}, {"PointSizeSpinEdit", 5},
      {"SegmentsCountSpinEdit", 10},
  };
  for (const auto& [name, value] : fields) EXPECT_EQ(Find<TSpinEdit>(name)->value(), value) << name;
  const std::pair<const char*, TColor> colors[] = {
      {"ActiveElementColorLabel", clRed}, {"InactiveElementColorLabel", clGreen}, {"MarkerColorLabel", clBlack},
      {"ConvexityColorLabel", clBlue},    {"ConcaveColorLabel", clGreen},         {"StraightColorLabel", clBlack},
      {"HorizontalColorLabel", clRed},
  };
  for (const auto& [name, color] : colors) EXPECT_EQ(TMainForm::LabelColor(Find<QWidget>(name)), color) << name;
  // This limit is the one in force once the start is over. A stored value is cut by a lower limit
  // before that, which the next test shows with 40 becoming 25.
  EXPECT_EQ(Find<TSpinEdit>("SegmentsCountSpinEdit")->maximum(), 50);
}

// Follows three out-of-range numbers through the start: 15 is cut to 10, 0 is raised to 1 and 40
// is cut to 25. The corrected number has to appear in the field and in the settings file; for the
// line thickness and the segment count the diagram is asked too.
TEST_F(StartupTest, StoredValuesAreClampedIntoTheFieldsAndWrittenBack) {
  WriteIni(
      QStringLiteral("[Picture_parameters]\nLineThick=15\nMarkerSize=0\n"
                     "[Elements_and_Cooling_Curves]\nQuantityOfCCSegments=40\n"
                     "[Colors]\nActiveColor=16711680\n"));
  Start();
  EXPECT_EQ(Find<TSpinEdit>("LineThickSpinEdit")->value(), 10);
  EXPECT_EQ(IniValue(QStringLiteral("Picture_parameters/LineThick")), QStringLiteral("10"));
  EXPECT_EQ(Find<TSpinEdit>("MarkerSizeSpinEdit")->value(), 1);
  EXPECT_EQ(IniValue(QStringLiteral("Picture_parameters/MarkerSize")), QStringLiteral("1"));
  // Cut under the design limit 25, although the field takes up to 50 afterwards.
  EXPECT_EQ(Find<TSpinEdit>("SegmentsCountSpinEdit")->value(), 25);
  EXPECT_EQ(IniValue(QStringLiteral("Elements_and_Cooling_Curves/QuantityOfCCSegments")), QStringLiteral("25"));
  EXPECT_EQ(form->Diagram().GetSegmentCount(), 25);
  EXPECT_EQ(form->Diagram().GetLineThick(), 10);
  // 16711680 is 0xFF0000. It reads as blue because a TColor keeps blue in its highest colour byte
  // and red in its lowest, the reverse of the usual RRGGBB order.
  EXPECT_EQ(TMainForm::LabelColor(Find<QWidget>("ActiveElementColorLabel")), clBlue);
}

TEST_F(StartupTest, ValidDefaultDiagramOpensTheTeachingPage) {
  const QString file = SaveDiagramFile(QStringLiteral("lab.kri"));
  WriteIni(QStringLiteral("[Settings]\nDefaultDiagramFile=%1\n").arg(file));
  TMainForm& f = Start();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(Page(f), pgTeaching);
  EXPECT_EQ(Tab(f), pgTeaching);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Eutectographics: ") + file);
  EXPECT_EQ(Find<QLineEdit>("DefaultFileEdit")->text(), file);
  EXPECT_EQ(Find<QLineEdit>("DiagramNameEdit")->text(), QStringLiteral("Fe-C"));
  EXPECT_EQ(Find<QLineEdit>("MattersEdit")->text(), QStringLiteral("A / B"));
  EXPECT_EQ(f.Diagram().GetElementCount(), 1);
  // Loading sets the diagram's contents but must not count as a change, or closing right after the
  // start would ask whether to save.
  EXPECT_FALSE(f.Diagram().IsModified());
  // The teaching page deselects: no element stays active.
  EXPECT_EQ(f.Diagram().GetActiveElement(), nullptr);
  EXPECT_FALSE(Action("mmTeaching")->isEnabled());
  // The Edit menu itself stays enabled, so that Copy can be used. The commands that need an active
  // element are off one by one, since the teaching page leaves none active.
  EXPECT_TRUE(Menu("mEdit")->isEnabled());
  for (const char* name : {"mmProperties", "mmUndo", "mmUndoAll", "mmDelete"})
    EXPECT_FALSE(Action(name)->isEnabled()) << name;
  EXPECT_TRUE(Action("mmCopy")->isEnabled());
  EXPECT_FALSE(Menu("mPaste")->menuAction()->isEnabled());
  EXPECT_FALSE(Action("mmSave")->isEnabled());
  // The diagram is drawn on the teaching picture.
  const TPicture& p = Find<TImageView>("TeachImage")->Picture();
  // Looks for the first pixel that is not white and stops there. The picture's size and the view's
  // width go into the failure message, because a picture of zero size would also end with nothing
  // drawn.
  bool drawn = false;
  for (int y = 0; y < p.Height() && !drawn; ++y)
    for (int x = 0; x < p.Width() && !drawn; ++x) drawn = p.Pixel(x, y) != clWhite;
  EXPECT_TRUE(drawn) << p.Width() << "x" << p.Height() << " view " << Find<TImageView>("TeachImage")->width();
  EXPECT_EQ(Find<QLineEdit>("TeachAEdit")->text(), QStringLiteral("100% A"));
  EXPECT_EQ(Find<QLineEdit>("TeachBEdit")->text(), QStringLiteral("100% B"));
  EXPECT_EQ(Find<QLineEdit>("TeachMaxTEdit1")->text(), QStringLiteral("2000"));
  EXPECT_EQ(Find<QLineEdit>("TeachMinTEdit2")->text(), QStringLiteral("0"));
}

// One way to spoil a diagram file. Bytes gets the contents of a valid file and returns what to
// write; a null array means that no file is made at all. Missing only selects which of the two
// messages is expected.
struct TBadFile {
  const char* Name;
  QByteArray (*Bytes)(const QByteArray& valid);
  bool Missing = false;
};

class StartupBadFileTest : public ShellTest, public ::testing::WithParamInterface<TBadFile> {};

TEST_P(StartupBadFileTest, ReportsTheLoadErrorAndOpensTheSettingsPage) {
  const QString good = SaveDiagramFile(QStringLiteral("good.kri"));
  QFile in(good);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = GetParam().Bytes(in.readAll());
  const QString bad = dir.file(QStringLiteral("bad.kri"));
  // Null is not the same as empty here: an empty array would still create a file of zero length,
  // while a null one leaves the path without a file.
  if (!bytes.isNull()) {
    // The file object lives only in this block, so its destructor flushes and closes the file
    // before Start() tries to load it.
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  WriteIni(QStringLiteral("[Settings]\nDefaultDiagramFile=%1\n").arg(bad));
  TMainForm& f = Start();
  // The size is asserted before the first box is read, and it also shows that one failed load is
  // reported once and not by several places.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Error);
  EXPECT_EQ(boxes.boxes[0].Text, GetParam().Missing
                                     ? QStringLiteral("Файл диаграммы %1 не найден").arg(QDir::toNativeSeparators(bad))
                                     : Damaged);
  EXPECT_EQ(GetAppState(), asSettings);
  EXPECT_EQ(Page(f), pgSettings);
  // The path that failed is not shown as the default file, although the settings file named it.
  EXPECT_EQ(Find<QLineEdit>("DefaultFileEdit")->text(), QString());
  (void)f;
}

INSTANTIATE_TEST_SUITE_P(Files, StartupBadFileTest,
                         ::testing::Values(TBadFile{"Missing", [](const QByteArray&) { return QByteArray(); }, true},
                                           TBadFile{"WrongSignature",
                                                    [](const QByteArray& v) {
                                                      QByteArray b = v;
                                                      // XOR with a non-zero value changes a byte whatever
                                                      // it held, so the signature is wrong for certain;
                                                      // 0x4B, for example, would become 0x1E. The rest of
                                                      // the file stays valid, which leaves the signature
                                                      // as the only reason to refuse it.
                                                      b[0] = static_cast<char>(b[0] ^ 0x55);
                                                      b[1] = static_cast<char>(b[1] ^ 0x55);
                                                      return b;
                                                    }},
                                           TBadFile{"CutInTheRecords",
                                                    [](const QByteArray& v) { return v.left(v.size() - 100); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A colour only the page shows at start stops the start as any other key does: the elements of
// the diagram read it too.
TEST_F(StartupTest, ASettingThatIsNoIntegerStopsTheStartNamingKeyAndValue) {
  WriteIni(QStringLiteral("[Colors]\nMarkerColor=abc\n"));
  // The exception is caught by hand and not with EXPECT_THROW because its text is checked as well.
  // Should Start() return normally, ADD_FAILURE reports that the error was swallowed.
  try {
    Start();
    ADD_FAILURE() << "the start went on";
  } catch (const EConvertError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              QStringLiteral("ключ MarkerColor в разделе [Colors] хранит «abc», а не целое число"));
  }
  // The start shows no box of its own for this error; the exception carries the message out to the
  // caller. The window that was only half built must not stay registered as the host of the state
  // logic either.
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(AppStateHost(), nullptr);
}

TEST_F(StartupTest, TeachButtonsTakeTheHintsOfTheConstructorButtons) {
  Start();
  EXPECT_EQ(Find<QToolButton>("TeachOpenBtn")->toolTip(), QStringLiteral("открыть диаграмму"));
  EXPECT_EQ(Find<QToolButton>("TeachOpenBtn")->statusTip(), QStringLiteral("открывает ранее созданную диаграмму"));
  EXPECT_EQ(Find<QToolButton>("TeachCopyBtn")->toolTip(), QStringLiteral("копировать изображение в буфер обмена"));
}

TEST_F(StartupTest, WindowOpensAtItsDesignedClientSizeWhichIsItsMinimum) {
  TMainForm& f = Start();
  // Until it is shown the window keeps its designed size fixed.
  EXPECT_EQ(f.centralWidget()->width(), 786);
  // The designed height is shared by the central widget and the status bar. Checking the sum keeps
  // the test independent of how tall the current style makes the bar.
  EXPECT_EQ(f.centralWidget()->height() + f.statusBar()->height(), 504);
  // Equal minimum and maximum sizes are how Qt expresses a fixed size. After show() the minimum
  // stays and the maximum is raised, which the checks at the end compare.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_EQ(Find<QStackedWidget>("Notebook")->size(), QSize(707, 461));
  // Shown, it keeps that size as its smallest and may grow.
  const QSize client = f.centralWidget()->size();
  f.show();
  EXPECT_EQ(f.centralWidget()->size(), client);
  EXPECT_EQ(f.size(), f.minimumSize());
  EXPECT_GT(f.maximumSize().width(), f.width());
  EXPECT_GT(f.maximumSize().height(), f.height());
  EXPECT_EQ(Find<QStackedWidget>("Notebook")->size(), QSize(707, 461));
}

// ---------------------------------------------------------------------------------------
// States in the window

using StatesTest = ShellTest;

// Usable: the action and its menu are enabled.
bool Usable(QAction* a) { return a->isEnabled(); }

// Tells two things apart: the flag an item has of its own, read with ItemEnabled, and whether the
// action can really be used, which also depends on its menu. A state may leave an item's flag
// alone and still block it through the menu.
TEST_F(StatesTest, MenuCommandsFollowTheirItemAndTheirMenu) {
  TMainForm& f = Start();
  SetAppState(asConstructor);
  for (const char* name : {"mmNewLine", "mmNewPoint", "mmNewMarkLine", "mmCopy", "mmSettings", "mmNew", "mmOpen"})
    EXPECT_TRUE(Usable(Action(name))) << name;
  SetAppState(asTeaching);
  // Never set by the table, governed by their menu.
  for (const char* name : {"mmNewLine", "mmNewPoint", "mmNewMarkLine", "mmSettings"})
    EXPECT_FALSE(Usable(Action(name))) << name;
  EXPECT_TRUE(Usable(Action("mmCopy")));
  EXPECT_FALSE(f.ItemEnabled(TAppItem::mPaste));
  SetAppState(asLoading);
  for (const char* name : {"mmExit", "mmSaveAs", "mmNew", "mmCopy", "mmTeaching"})
    EXPECT_FALSE(Usable(Action(name))) << name;
  // Items left unchanged keep their own flag under a disabled menu.
  EXPECT_TRUE(f.ItemEnabled(TAppItem::mmExit));
  SetAppState(asSettings);
  EXPECT_TRUE(Usable(Action("mmExit")));
}

TEST_F(StatesTest, ADisabledCommandDoesNotRunThroughItsShortcut) {
  TMainForm& f = Start();
  f.show();
  f.activateWindow();
  // Qt delivers shortcuts only in the active window, so the key presses below would have no
  // effect, and the first check would pass for the wrong reason, if the window were not active
  // yet.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QSignalSpy spy(Action("mmNewLine"), &QAction::triggered);
  // The command's dialog is answered at once.
  f.Dialogs().AskElement = [](QWidget*, TDiagram&, TElemKind, const QString&, TDiagrElem*, TElementFields&) {
    return false;
  };
  SetAppState(asTeaching);
  QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(spy.count(), 0);
  // The same key in a state that allows the command is the counter-check: it shows that the key
  // does reach the window and that the zero above came from the disabled command.
  SetAppState(asConstructor);
  QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(StatesTest, ACommandKeyInAReadOnlyFieldRunsTheCommandWhileItIsUsable) {
  TMainForm& f = Start();
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QSignalSpy copy(Action("mmCopy"), &QAction::triggered);
  f.Dialogs().AskCopy = [](QWidget*) { return 2; };  // the copy choice, cancelled at once
  SetAppState(asConstructor);
  QLineEdit* name = Find<QLineEdit>("DiagramNameEdit");
  name->setFocus();
  // A line edit normally claims Ctrl+C for its own text before shortcuts are looked at, even when
  // it is read-only. One triggered signal shows that the window's command was given precedence
  // here.
  QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(copy.count(), 1);
  // Where the command is not usable the field copies its own text.
  SetAppState(asSettings);
  QLineEdit* file = Find<QLineEdit>("DefaultFileEdit");
  file->setFocus();
  QTest::keyClick(file, Qt::Key_C, Qt::ControlModifier);
  // The spy keeps counting over the whole test, so a count that is still 1 means that the second
  // key press did not run the command.
  EXPECT_EQ(copy.count(), 1);
}

TEST_F(StatesTest, ConstructorEnablesElementCommandsWithTheActiveElement) {
  TMainForm& f = Start();
  SetAppState(asConstructor);
  const char* elementCommands[] = {"mmDelete", "mmProperties", "mmUndo", "mmUndoAll",
                                   "pmDelete", "pmProperties", "pmUndo", "pmUndoAll"};
  for (const char* name : elementCommands) EXPECT_FALSE(Action(name)->isEnabled()) << name;
  for (const char* name : {"DeleteBtn", "PropertiesBtn", "UndoBtn", "UndoAllBtn"})
    EXPECT_FALSE(Find<QToolButton>(name)->isEnabled()) << name;

  // Adding a line also makes it the active element, and this alone has to enable Delete and
  // Properties. The points are given in parts of 100000 of the diagram's width and height, not in
  // percent and degrees.
  TDiagrLine* line =
      f.Diagram().AddLine("l1", TPoint{0, 50000}, TPoint{100000, 50000}, cckConcave, "A", false, false, "");
  ASSERT_NE(line, nullptr);
  for (const char* name : {"mmDelete", "mmProperties", "pmDelete", "pmProperties"})
    EXPECT_TRUE(Action(name)->isEnabled()) << name;
  EXPECT_TRUE(Find<QToolButton>("DeleteBtn")->isEnabled());
  EXPECT_TRUE(Find<QToolButton>("PropertiesBtn")->isEnabled());
  // Whether a freshly added line can be undone is left to the diagram. The test only asks that the
  // action and the button agree with it.
  EXPECT_EQ(Action("mmUndo")->isEnabled(), f.Diagram().ActiveCanUndo());
  EXPECT_EQ(Find<QToolButton>("UndoBtn")->isEnabled(), f.Diagram().ActiveCanUndo());

  // Changing a property of the active element gives it something to undo. The window has to follow
  // without a change of state, so the diagram's own notice of the change is what updates the
  // commands and fields.
  line->SetMatterUnder("B");
  ASSERT_TRUE(f.Diagram().ActiveCanUndo());
  EXPECT_TRUE(Action("mmUndo")->isEnabled());
  EXPECT_TRUE(Action("pmUndo")->isEnabled());
  EXPECT_TRUE(Find<QToolButton>("UndoBtn")->isEnabled());
  // The change shows in the property fields and on the constructor picture.
  EXPECT_EQ(Find<QLineEdit>("ElementNameEdit")->text(), QStringLiteral("l1"));
  EXPECT_EQ(Find<QLineEdit>("MatterUnderEdit")->text(), QStringLiteral("B"));
  // The fields show real units. With the limits 0 to 100 and 0 to 2000, the point (0, 50000)
  // becomes 0 / 1000, since 50000 of 100000 is half of 2000; x = 100000 gives 100 for the last
  // point.
  EXPECT_EQ(Find<QLineEdit>("FirstPointEdit")->text(), QStringLiteral("0 / 1000"));
  EXPECT_EQ(Find<QLineEdit>("LastPointEdit")->text(), QStringLiteral("100 / 1000"));
}

TEST_F(StatesTest, SaveCommandsFollowTheModifiedDiagramInEveryStateButLoading) {
  TMainForm& f = Start();
  f.Diagram().SetLeftSubstance("Cu");
  ASSERT_TRUE(f.Diagram().IsModified());
  // The diagram stays modified through the whole loop, so the save commands must stay enabled
  // whichever state comes next, a running exam included. Only the loading state after the loop
  // turns them off.
  for (TAppState s : {asTest, asConstructor, asExam, asExamRunning, asSettings, asTeaching}) {
    SetAppState(s);
    EXPECT_TRUE(Action("mmSave")->isEnabled()) << int(s);
    EXPECT_TRUE(Find<QToolButton>("SaveBtn2")->isEnabled()) << int(s);
    EXPECT_TRUE(Find<QPushButton>("SaveBtn")->isEnabled()) << int(s);
  }
  SetAppState(asLoading);
  EXPECT_FALSE(Find<QPushButton>("SaveBtn")->isEnabled());
  SetAppState(asSettings);
  // The second substance was never set, so nothing follows the separator.
  EXPECT_EQ(Find<QLineEdit>("MattersEdit")->text(), QStringLiteral("Cu / "));
}

TEST_F(StatesTest, ExamRunningLocksTheWindowToSaveAndExit) {
  TMainForm& f = Start();
  SetAppState(asExam);
  SetAppState(asExamRunning);
  EXPECT_EQ(Page(f), pgExam);
  EXPECT_FALSE(Find<QTabBar>("TabSet")->isEnabled());
  EXPECT_FALSE(Menu("mWindow")->menuAction()->isEnabled());
  // Save is off here because the diagram has no changes, not because an exam is running: the test
  // before this one finds it enabled in the same state with a modified diagram.
  for (const char* name : {"mmNew", "mmOpen", "mmSaveAs", "mmSave"}) EXPECT_FALSE(Action(name)->isEnabled()) << name;
  EXPECT_TRUE(Action("mmExit")->isEnabled());
  EXPECT_FALSE(Find<QToolButton>("ExamStartBtn")->isEnabled());
  EXPECT_TRUE(Find<QToolButton>("ExamStopBtn")->isEnabled());
  EXPECT_EQ(
      Find<QPlainTextEdit>("ExamHelpMemo")->toPlainText(),
      QStringLiteral("Экзамен. Надо брать кривые и составы с помощью левой кнопки мыши и бросать их на диаграмму."));
}

TEST_F(StatesTest, EnteringTheExamHidesThePhaseFieldsAndResetsTheResults) {
  Start();
  // The fields are shown first, and a label below gets a stale text, so that the checks after the
  // change of state see the work of entering the exam and not values that were right from the
  // start.
  for (int k = 1; k <= 10; ++k) {
    QLineEdit* e = Find<QLineEdit>(QStringLiteral("Edit%1").arg(k).toLatin1().constData());
    e->show();
  }
  Find<QLabel>("CurvesResultLabel")->setText(QStringLiteral("x"));
  SetAppState(asExam);
  // isHidden() tells whether a widget was hidden explicitly. isVisible() would prove nothing here,
  // as it is false for children of a window that has not been shown.
  for (int k = 1; k <= 10; ++k)
    EXPECT_TRUE(Find<QLineEdit>(QStringLiteral("Edit%1").arg(k).toLatin1().constData())->isHidden()) << k;
  EXPECT_EQ(Find<QLabel>("CurvesResultLabel")->text(), QStringLiteral("Кривых: 0 верно 0 мимо 0"));
  EXPECT_EQ(Find<QLabel>("PhasesResultLabel")->text(), QStringLiteral("Фаз: 0 верно 0 неверно 0"));
  EXPECT_EQ(Find<QLabel>("ExamCountLabel")->text(), QStringLiteral("Заполнить областей: 0"));
  // The mark is formatted with the locale's decimal separator, so the expected text is put
  // together from QLocale and holds with a comma as well as with a point.
  EXPECT_EQ(Find<QLabel>("ExamTotalLabel")->text(),
            QStringLiteral("Оценка: 0") + QLocale().decimalPoint() + QStringLiteral("00"));
  EXPECT_EQ(Find<QPlainTextEdit>("ExamHelpMemo")->toPlainText(),
            QStringLiteral("Чтобы проверить себя, нажмите кнопку   [>]   и следите за подсказками."));
  EXPECT_TRUE(Find<QToolButton>("ExamStartBtn")->isEnabled());
  EXPECT_FALSE(Find<QToolButton>("ExamStopBtn")->isEnabled());
}

TEST_F(StatesTest, TeachingShowsLimitsAndSubstances) {
  TMainForm& f = Start();
  f.Diagram().SetMinX(20);
  f.Diagram().SetMaxX(60);
  f.Diagram().SetMinT(100);
  f.Diagram().SetMaxT(900);
  f.Diagram().SetLeftSubstance("Pb");
  f.Diagram().SetRightSubstance("Sn");
  SetAppState(asTeaching);
  // The left edge is given as the share of the left substance: at a lower limit of 20 the mixture
  // has 100 - 20 = 80 percent of it. The right edge shows the share of the right substance, which
  // is the upper limit itself, 60.
  EXPECT_EQ(Find<QLineEdit>("TeachAEdit")->text(), QStringLiteral("80% Pb"));
  EXPECT_EQ(Find<QLineEdit>("TeachBEdit")->text(), QStringLiteral("60% Sn"));
  EXPECT_EQ(Find<QLineEdit>("TeachMaxTEdit1")->text(), QStringLiteral("900"));
  EXPECT_EQ(Find<QLineEdit>("TeachMaxTEdit2")->text(), QStringLiteral("900"));
  EXPECT_EQ(Find<QLineEdit>("TeachMinTEdit1")->text(), QStringLiteral("100"));
  EXPECT_EQ(Find<QLineEdit>("TeachMinTEdit2")->text(), QStringLiteral("100"));
}

TEST_F(StatesTest, ConstructorAndTestModeTexts) {
  TMainForm& f = Start();
  QPlainTextEdit* memo = Find<QPlainTextEdit>("ConstructorHintMemo");
  // Gives the memo another colour beforehand, so that white after the change to the constructor
  // state shows that the state sets the colour.
  TMainForm::SetMemoColor(memo, 0x00EEEEFF);
  SetAppState(asConstructor);
  EXPECT_EQ(TMainForm::MemoColor(memo), clWhite);
  EXPECT_EQ(memo->toPlainText(),
            QStringLiteral("Режим конструирования диаграмм. Пользуйтесь подсказками и встроенной справкой."));
  EXPECT_EQ(Find<QLabel>("ElementNameLabel")->text(), QStringLiteral("Имя активного элемента"));
  SetAppState(asTest);
  EXPECT_EQ(Page(f), pgConstructor);
  EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Режим тестирования.")));
  EXPECT_EQ(Find<QLabel>("ElementNameLabel")->text(), QStringLiteral("Имя элемента над курсором"));
  // Over the empty diagram the pointer is in the liquid.
  EXPECT_EQ(Find<QLineEdit>("MatterUnderEdit")->text(), QStringLiteral("L"));
  SetAppState(asLoading);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Подождите несколько секунд: идёт загрузка и подготовка диаграммы..."));
  EXPECT_EQ(Page(f), pgConstructor);
}

TEST_F(StatesTest, TabsAndWindowMenuSwitchStates) {
  TMainForm& f = Start();
  QTabBar* tabs = Find<QTabBar>("TabSet");
  struct {
    int Tab;
    TAppState State;
  } const tabCases[] = {{0, asTeaching}, {1, asExam}, {2, asConstructor}, {3, asSettings}};
  // A tab bar signals only a real change of its index. The window starts on the settings tab, 3,
  // and the cases run 0, 1, 2, 3, so each step is a change and has to switch the state.
  for (const auto& c : tabCases) {
    tabs->setCurrentIndex(c.Tab);
    EXPECT_EQ(GetAppState(), c.State) << c.Tab;
    EXPECT_EQ(Page(f), c.Tab);
  }
  const std::pair<const char*, TAppState> menuCases[] = {
      {"mmTeaching", asTeaching}, {"mmExam", asExam}, {"mmConstructor", asConstructor}, {"mmTuning", asSettings}};
  SetAppState(asConstructor);
  for (const auto& [name, state] : menuCases) {
    // Going through the test state in each round also makes sure that the command has to change
    // the state; otherwise the Constructor case could pass without doing anything.
    SetAppState(asTest);  // every Window item is enabled here
    Action(name)->trigger();
    EXPECT_EQ(GetAppState(), state) << name;
    EXPECT_EQ(Tab(f), Page(f)) << name;
  }
  SetAppState(asConstructor);
  Action("mmSettings")->trigger();
  EXPECT_EQ(GetAppState(), asSettings);
  for (QAction* a : Menu("mWindow")->actions()) EXPECT_FALSE(a->isChecked());
}

TEST_F(StatesTest, StatusBarShowsTheLongPartOfTheHint) {
  TMainForm& f = Start();
  // Sends the event that Qt creates when the pointer rests on a widget with a status tip.
  // sendEvent delivers it before returning, so the message can be read at once and no pointer is
  // needed.
  QStatusTipEvent tip(Find<QToolButton>("UndoBtn")->statusTip());
  QApplication::sendEvent(&f, &tip);
  EXPECT_EQ(f.statusBar()->currentMessage(),
            QStringLiteral("отменяет последнее действие над активным в данный момент элементом"));
  EXPECT_EQ(Find<QToolButton>("UndoBtn")->toolTip(), QStringLiteral("отменить"));
  EXPECT_EQ(Action("mmOpen")->statusTip(), QStringLiteral("открывает ранее сохранённую диаграмму"));
  EXPECT_EQ(Action("mmUndoAll")->shortcut(), QKeySequence(QStringLiteral("Shift+Alt+Backspace")));
}

// ---------------------------------------------------------------------------------------
// Closing

const QString SaveQuestion = QStringLiteral("Открытая сейчас диаграмма не сохранена. Сохранить её?");
const QString ExitQuestion = QStringLiteral("Eutectographics: подтвердите выход из приложения.");

// One row is a situation at closing together with the answers given to it. The expected number of
// save dialogs is not stored, as the test derives it from Modified, HasFileName and Answer.
struct TCloseCase {
  const char* Name;
  bool Modified;
  bool HasFileName;
  int Answer;              // to the first question
  const char* SaveAsName;  // the save dialog's answer; nullptr cancels it
  bool Closes;
};

class CloseRulesTest : public ShellTest, public ::testing::WithParamInterface<TCloseCase> {};

// Checks the order of decisions: an unmodified diagram leads to the plain exit question, a
// modified one to the save question in its place. Yes saves under the known name or asks for one,
// No closes without saving, and a cancelled or failed save keeps the window open.
TEST_P(CloseRulesTest, AsksAndClosesByTheRules) {
  const TCloseCase& c = GetParam();
  TMainForm& f = Start();
  if (c.HasFileName) {
    ASSERT_TRUE(f.Diagram().SaveToFile(dir.file(QStringLiteral("named.kri"))));
  }
  // The change comes after the save that gives the diagram its name, because saving clears the
  // modified mark. The other way round the named row would close as an unmodified diagram.
  if (c.Modified) f.Diagram().SetLeftSubstance("Zn");
  int saveDialogs = 0;
  f.Dialogs().AskSaveFileName = [&](QWidget*, const QString& filter, QString& name) {
    ++saveDialogs;
    EXPECT_EQ(filter, QStringLiteral("файлы диаграмм|*.kri"));
    if (!c.SaveAsName) return false;
    // The rows are built before the test's folder exists, so they hold $DIR as a placeholder, and
    // the real path is filled in when the dialog is asked. "$DIR/chosen" becomes the file chosen
    // in that folder.
    name = QString::fromUtf8(c.SaveAsName).replace(QStringLiteral("$DIR"), dir.path());
    return true;
  };
  f.show();
  // The answer has to be ready before close(), since the question is asked and answered inside
  // that call.
  boxes.Answer(c.Answer);
  const bool closed = f.close();
  EXPECT_EQ(closed, c.Closes);
  EXPECT_EQ(f.isVisible(), !c.Closes);
  ASSERT_FALSE(boxes.boxes.empty());
  if (c.Modified) {
    EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::YesNoCancel);
    EXPECT_EQ(boxes.boxes[0].Text, SaveQuestion);
    EXPECT_EQ(boxes.boxes[0].HelpContext, 17);
    // A modified diagram gets the save question only; the exit question must not follow it, not
    // even when the window does close.
    EXPECT_FALSE(AnyBox(TBoxKind::YesNo, ExitQuestion));
    // Only a save clears it.
    EXPECT_EQ(f.Diagram().IsModified(), !(c.Closes && c.Answer == mrYes));
  } else {
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::YesNo);
    EXPECT_EQ(boxes.boxes[0].Text, ExitQuestion);
  }
  // The save dialog is expected only when the user wants to save and there is no name yet. For
  // ModifiedYesSavesUnderItsName that gives 0 dialogs, for ModifiedYesSaveAsChosen 1, and a dialog
  // that is cancelled still counts as 1.
  const bool yesWithoutName = c.Modified && c.Answer == mrYes && !c.HasFileName;
  EXPECT_EQ(saveDialogs, yesWithoutName ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseRulesTest,
    ::testing::Values(TCloseCase{"UnmodifiedYes", false, false, mrYes, nullptr, true},
                      TCloseCase{"UnmodifiedNo", false, false, mrNo, nullptr, false},
                      TCloseCase{"ModifiedCancel", true, false, mrCancel, nullptr, false},
                      TCloseCase{"ModifiedNoClosesWithoutSaving", true, false, mrNo, nullptr, true},
                      TCloseCase{"ModifiedYesSavesUnderItsName", true, true, mrYes, nullptr, true},
                      TCloseCase{"ModifiedYesSaveAsCancelledStaysOpen", true, false, mrYes, nullptr, false},
                      TCloseCase{"ModifiedYesSaveAsChosen", true, false, mrYes, "$DIR/chosen", true},
                      TCloseCase{"ModifiedYesSaveFailsStaysOpen", true, false, mrYes, "$DIR/no/such/folder/x.kri",
                                 false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ShellTest, SavingWhileClosingWritesTheChosenFile) {
  TMainForm& f = Start();
  f.Diagram().SetLeftSubstance("Zn");
  f.Dialogs().AskSaveFileName = [&](QWidget*, const QString&, QString& name) {
    // The name is given without an extension, while the file looked for below is chosen.kri, so
    // saving has to add the extension itself.
    name = dir.file(QStringLiteral("chosen"));
    return true;
  };
  boxes.Answer(mrYes);
  EXPECT_TRUE(f.close());
  EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("chosen.kri"))));
}

TEST_F(ShellTest, ClosingIsRefusedDuringAnExam) {
  TMainForm& f = Start();
  // The diagram is modified on purpose. Without the exam, closing would ask whether to save; the
  // single warning shows that the exam is checked before that question.
  f.Diagram().SetLeftSubstance("Zn");
  SetAppState(asExam);
  SetAppState(asExamRunning);
  f.show();
  EXPECT_FALSE(f.close());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::WarningHelp);
  EXPECT_EQ(boxes.boxes[0].Text, QStringLiteral("Идёт экзамен. До окончания экзамена выход из приложения закрыт."));
  EXPECT_EQ(boxes.boxes[0].HelpContext, 19);
  EXPECT_TRUE(f.isVisible());
}

// One way a user can close the window. The lambdas capture nothing and can therefore be stored as
// plain function pointers; they get the window as their argument.
struct TCloseRoute {
  const char* Name;
  void (*Run)(TMainForm& f);
};

class CloseRouteTest : public ShellTest, public ::testing::WithParamInterface<TCloseRoute> {};

TEST_P(CloseRouteTest, RunsTheCloseRules) {
  TMainForm& f = Start();
  f.show();
  // The same window goes through the route twice, first refusing and then agreeing. This shows
  // that the route really asks, and that a refusal leaves the window in working order for the next
  // attempt.
  boxes.Answer(mrNo);
  GetParam().Run(f);
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, ExitQuestion);
  boxes.Answer(mrYes);
  GetParam().Run(f);
  EXPECT_FALSE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, CloseRouteTest,
    ::testing::Values(TCloseRoute{"CloseButton",
                                  [](TMainForm& f) { f.findChild<QPushButton*>(QStringLiteral("CloseBtn"))->click(); }},
                      TCloseRoute{"ExitItem",
                                  [](TMainForm& f) { f.findChild<QAction*>(QStringLiteral("mmExit"))->trigger(); }},
                      TCloseRoute{"Escape", [](TMainForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
                      TCloseRoute{"CloseBox", [](TMainForm& f) { f.close(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------
// Cursor

TEST_F(ShellTest, HiddenCursorComesBackOverTheNotebook) {
  TMainForm& f = Start();
  f.SetScreenCursor(Qt::BlankCursor);
  QMouseEvent move(QEvent::MouseMove, QPointF(700, 450), QPointF(700, 450), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Find<QWidget>("TuningPage"), &move);
  EXPECT_EQ(f.ScreenCursor(), Qt::ArrowCursor);
  // Only the hidden cursor is replaced by the arrow. A cursor that is visible, such as the cross,
  // has to survive the same mouse movement.
  f.SetScreenCursor(Qt::CrossCursor);
  QApplication::sendEvent(Find<QWidget>("TuningPage"), &move);
  EXPECT_EQ(f.ScreenCursor(), Qt::CrossCursor);
  f.SetScreenCursor(Qt::ArrowCursor);
}

}  // namespace
}  // namespace eg::test

namespace eg::test {
namespace {

// ---------------------------------------------------------------------------------------
// Keys, hints and the exam's drag data

TEST_F(ShellTest, EnterPressesTheFocusedButtonOrTheHelpButtonButNotInANumberField) {
  TMainForm& f = Start();
  QSignalSpy help(Find<QPushButton>("HelpBtn"), &QPushButton::clicked);
  TSpinEdit* spin = Find<TSpinEdit>("LineThickSpinEdit");
  spin->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // The event goes straight to the widget, so this part works before the window is shown. The
  // number field has to keep Enter to itself, which the unchanged count of the help button proves.
  QApplication::sendEvent(spin, &enter);
  EXPECT_EQ(help.count(), 0);
  // Outside a number field it is the default button.
  Find<QLineEdit>("DefaultFileEdit")->setFocus();
  QApplication::sendEvent(Find<QLineEdit>("DefaultFileEdit"), &enter);
  EXPECT_EQ(help.count(), 1);
  // A focused button is the one Enter presses (focus needs the window shown).
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  int colourDialogs = 0;
  // Returning false acts as a cancelled colour dialog; the counter only records that the button
  // was pressed.
  f.Dialogs().AskColor = [&](QWidget*, TColor&) {
    ++colourDialogs;
    return false;
  };
  QPushButton* colourBtn = Find<QPushButton>("MarkerColorBtn");
  colourBtn->setFocus();
  QApplication::sendEvent(colourBtn, &enter);
  EXPECT_EQ(colourDialogs, 1);
  // Still 1 from the step before: Enter on a focused button must press that button alone and not
  // the default button as well.
  EXPECT_EQ(help.count(), 1);
  // Closes other windows that are still visible, such as one opened by the help button, so that
  // they cannot take the focus from later tests.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &f && w->isVisible()) w->close();
}

TEST_F(ShellTest, MenuTitlesCarryTheirHintForTheStatusBar) {
  Start();
  EXPECT_EQ(Menu("mFile")->menuAction()->statusTip(), QStringLiteral("операции с файлами и завершение приложения"));
  EXPECT_EQ(Menu("mHelp")->menuAction()->statusTip(), QStringLiteral("вызывает встроенную подсказку"));
}

TEST_F(ShellTest, ExamDragDataNamesEachOfTheFourteenSources) {
  TMainForm& f = Start();
  // The four pictures and the ten fields added by the loop make up the fourteen sources.
  std::vector<QWidget*> sources = {Find<QWidget>("StraightImage"), Find<QWidget>("ConvexityImage"),
                                   Find<QWidget>("Image4"), Find<QWidget>("ConcaveImage")};
  for (int k = 1; k <= 10; ++k)
    sources.push_back(Find<QWidget>(QStringLiteral("Edit%1").arg(k).toLatin1().constData()));
  for (QWidget* source : sources) {
    // Goes there and back: the data made for a source has to lead to the same widget again, so two
    // sources sharing a tag would be noticed. The data belongs to the caller, hence the
    // unique_ptr.
    std::unique_ptr<QMimeData> data(f.MakeExamDragData(source));
    EXPECT_EQ(f.ExamDragSource(data.get()), source) << source->objectName().toStdString();
  }
  QMimeData foreign;
  foreign.setText(QStringLiteral("0"));
  EXPECT_EQ(f.ExamDragSource(&foreign), nullptr);
  QMimeData unknownTag;
  // The format is the exam's own but the tag matches none of the fourteen sources, so the right
  // format alone must not be taken as a valid drag.
  unknownTag.setData(QLatin1String(ExamDragMimeType), "55");
  EXPECT_EQ(f.ExamDragSource(&unknownTag), nullptr);
}

TEST_F(ShellTest, ExamPictureTakesOnlyTheExamsOwnDrags) {
  Start();
  QWidget* target = Find<QWidget>("ExamImage");
  QMimeData foreign;
  foreign.setText(QStringLiteral("x"));
  QDragEnterEvent enterForeign(QPoint(10, 10), Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enterForeign);
  EXPECT_FALSE(enterForeign.isAccepted());
  // The drag event keeps only a pointer to its data, so the data is held here until the event has
  // been handled.
  std::unique_ptr<QMimeData> ours(form->MakeExamDragData(Find<QWidget>("Image4")));
  QDragEnterEvent enterOurs(QPoint(10, 10), Qt::CopyAction, ours.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enterOurs);
  EXPECT_TRUE(enterOurs.isAccepted());
}

TEST_F(ShellTest, HiddenCursorComesBackWhenThePointerLeavesAPicture) {
  TMainForm& f = Start();
  f.SetScreenCursor(Qt::BlankCursor);
  QEvent leave(QEvent::Leave);
  // A leave event sent to a picture is the other way to get the arrow back, besides moving over
  // the notebook. It matters when the pointer goes from the picture straight out of the window.
  QApplication::sendEvent(Find<QWidget>("TeachImage"), &leave);
  EXPECT_EQ(f.ScreenCursor(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace eg::test

namespace eg::test {
namespace {

// A font size whose pixel height overflowed an int (the sanitizer build died before the window
// appeared) is used as the largest size.
TEST_F(ShellTest, AHugeFontSizeIsUsedAsTheLargestOne) {
  // Both sizes still fit into an int, so they are read without an error and the limit has to be
  // applied afterwards. The charset in the same file is out of range too: 100000 becomes 255.
  for (const char* size : {"1610612736", "2147483647"}) {
    WriteIni(
        QStringLiteral("[Picture_parameters]\nCanvasFontSize=%1\nCanvasFontCharset=100000\n").arg(QLatin1String(size)));
    testing_only::SetIniFileName(IniPath());
    TMainForm& f = Start();
    EXPECT_EQ(f.Diagram().GetCanvasFont().Size, 1638) << size;
    EXPECT_EQ(f.Diagram().GetCanvasFont().Charset, 255) << size;
    // Destroys the window before the next round, which writes a new settings file and has to build
    // a window that reads it.
    form.reset();
  }
}

TEST_F(ShellTest, ASettingTheDiagramCannotReadStopsTheStartForTheCallerToReport) {
  WriteIni(QStringLiteral("[Picture_parameters]\nLineThick=thick\n"));
  EXPECT_THROW(Start(), EConvertError);
  EXPECT_EQ(AppStateHost(), nullptr);
  // The state logic no longer reaches the window that was never built.
  SetAppState(asSettings);
  // The state is still changed and can be read without a window; only the part that would update
  // the window has nobody to call.
  EXPECT_EQ(GetAppState(), asSettings);
}

}  // namespace
}  // namespace eg::test
