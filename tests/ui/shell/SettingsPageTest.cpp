// The settings page of the real window: every change goes to the settings file at once.

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <vector>

#include "ShellFixture.h"
#include "model/DiagrLine.h"
#include "shell/Application.h"
#include "shell/SpinEdit.h"

namespace eg::test {
namespace {

// Starts the window before each test and replaces its colour dialog with a scripted one, so a
// button click runs to its end without a user. Because Start() already runs in SetUp, a test that
// needs something in the settings file beforehand has to derive from ShellTest and call Start()
// itself.
class SettingsPageTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start();
    form->Dialogs().AskColor = [this](QWidget*, TColor& color) {
      // Recorded before any answer is looked at, so cancelled dialogs count in offered too. With
      // no answer left the dialog acts as cancelled.
      offered.push_back(color);
      if (answers.empty()) return false;
      const TColor a = answers.front();
      // Each dialog uses up one entry, a cancel included, so answers must list one entry per click
      // in click order.
      answers.erase(answers.begin());
      if (a == Cancel) return false;
      color = a;
      return true;
    };
  }
  // Compared with the answer before it is copied, so it must differ from every colour a test wants
  // to choose.
  static constexpr TColor Cancel = 0xFFFFFFFF;
  std::vector<TColor> answers;  // Cancel cancels the dialog
  std::vector<TColor> offered;  // the colour each dialog opened with
};

// One colour row of the page. Key has no section, the test puts "Colors/" in front of it; it also
// serves as the test name, so it has to be unique and free of punctuation.
struct TColorRow {
  const char* Button;
  const char* Label;
  const char* Key;
};

class ColorRowTest : public SettingsPageTest, public ::testing::WithParamInterface<TColorRow> {};

TEST_P(ColorRowTest, ChosenColourIsStoredAndShown) {
  const TColorRow& row = GetParam();
  answers = {clBlue};
  Find<QPushButton>(row.Button)->click();
  // The colour is stored as a decimal number with blue in the third byte: 255 * 65536 = 16711680.
  EXPECT_EQ(IniValue(QStringLiteral("Colors/") + QLatin1String(row.Key)), QStringLiteral("16711680"));
  EXPECT_EQ(TMainForm::LabelColor(Find<QWidget>(row.Label)), clBlue);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ColorRowTest,
    ::testing::Values(TColorRow{"ActiveElementColorBtn", "ActiveElementColorLabel", "ActiveColor"},
                      TColorRow{"InactiveElementColorBtn", "InactiveElementColorLabel", "InactiveColor"},
                      TColorRow{"MarkerColorBtn", "MarkerColorLabel", "MarkerColor"},
                      TColorRow{"ConvexityColorBtn", "ConvexityColorLabel", "ConvexityCoolingCurveColor"},
                      TColorRow{"ConcaveColorBtn", "ConcaveColorLabel", "ConcaveCoolingCurveColor"},
                      TColorRow{"StraightColorBtn", "StraightColorLabel", "StraightCoolingCurveColor"},
                      TColorRow{"HorizontalColorBtn", "HorizontalColorLabel", "HorizontalCoolingCurveColor"}),
    [](const auto& info) { return std::string(info.param.Key); });

TEST_F(SettingsPageTest, ChosenColourReachesTheDiagram) {
  // The line exists before the colour is chosen, so the check below shows that lines already in
  // the diagram are recoloured, not just ones added later.
  TDiagrLine* line =
      form->Diagram().AddLine("l", TPoint{0, 50000}, TPoint{100000, 50000}, cckConcave, "A", false, false, "");
  answers = {clBlue, clYellow};
  Find<QPushButton>("ActiveElementColorBtn")->click();
  EXPECT_EQ(line->GetActiveColor(), clBlue);
  Find<QPushButton>("HorizontalColorBtn")->click();
  EXPECT_EQ(form->Diagram().GetHorizontalColor(), clYellow);
}

TEST_F(SettingsPageTest, CancelChangesNothingAndTheDialogOpensWithTheLastColour) {
  // One answer for each of the three clicks: the marker becomes blue, the active colour is
  // cancelled, the concave colour becomes yellow.
  answers = {clBlue, Cancel, clYellow};
  Find<QPushButton>("MarkerColorBtn")->click();
  // Taken after the first, accepted change, so that the comparison covers the cancelled dialog
  // alone.
  const auto before = IniKeys();
  Find<QPushButton>("ActiveElementColorBtn")->click();  // cancelled
  EXPECT_EQ(IniKeys(), before);
  EXPECT_EQ(TMainForm::LabelColor(Find<QWidget>("ActiveElementColorLabel")), clRed);
  Find<QPushButton>("ConcaveColorBtn")->click();
  // Fatal on failure, because the next lines index into offered.
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[1], clBlue);  // not preset with the row's colour
  EXPECT_EQ(offered[2], clBlue);  // a cancel keeps the last colour
}

TEST_F(SettingsPageTest, AFailedWriteLeavesTheDisplayAndTheDiagram) {
  // The folder does not exist, so writing fails. The name is switched after the start, so the
  // window has already loaded its settings in the normal way.
  testing_only::SetIniFileName(dir.file(QStringLiteral("no/such/folder/EG.INI")));
  answers = {clBlue};
  Find<QPushButton>("ActiveElementColorBtn")->click();
  EXPECT_EQ(TMainForm::LabelColor(Find<QWidget>("ActiveElementColorLabel")), clRed);
  // The file dialog itself succeeds; only the failed write can be what keeps the field empty.
  form->Dialogs().AskOpenFileName = [](QWidget*, const QString&, QString& name) {
    name = QStringLiteral("/tmp/x.kri");
    return true;
  };
  Find<QPushButton>("DefaultFileBtn")->click();
  EXPECT_EQ(Find<QLineEdit>("DefaultFileEdit")->text(), QString());
}

// Delivers the focus loss straight to the widget. sendEvent is synchronous, so the field's
// reaction is complete on return, and the test does not depend on the window really having the
// focus.
void Leave(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

TEST_F(SettingsPageTest, TypingIsStoredAsTypedAndClampedWhenLeft) {
  TSpinEdit* undo = Find<TSpinEdit>("MaxUndoCountSpinEdit");
  // Selected text is replaced by the first key, so the field reads 3, 30, 300 and not the old
  // number with digits added.
  undo->selectAll();
  std::vector<QString> stored;
  for (const char* key : {"3", "0", "0"}) {
    QTest::keyClicks(undo, QLatin1String(key));
    // Read after each key, since the file at the end would show only the last value. The 300 is
    // above the limit of 256 and is still stored; the clamp to 256, in the field and in the file,
    // comes when the field is left.
    stored.push_back(IniValue(QStringLiteral("Settings/ElementsUndoMaxCount")));
  }
  EXPECT_EQ(stored, (std::vector<QString>{QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("300")}));
  EXPECT_EQ(undo->EditText(), QStringLiteral("300"));
  Leave(undo);
  EXPECT_EQ(undo->EditText(), QStringLiteral("256"));
  EXPECT_EQ(IniValue(QStringLiteral("Settings/ElementsUndoMaxCount")), QStringLiteral("256"));
}

TEST_F(SettingsPageTest, AnEmptyFieldStoresItsLowerLimitAndReloadsTheDiagram) {
  TSpinEdit* thick = Find<TSpinEdit>("LineThickSpinEdit");
  // The start value must differ from the limit of 1, or the change below would prove nothing.
  ASSERT_EQ(form->Diagram().GetLineThick(), 3);
  thick->selectAll();
  // Deletes the selected text. The field stays empty while 1 is already stored and used by the
  // diagram; the 1 appears in the field only on leaving it.
  QTest::keyClick(thick, Qt::Key_Delete);
  EXPECT_EQ(thick->EditText(), QString());
  EXPECT_EQ(IniValue(QStringLiteral("Picture_parameters/LineThick")), QStringLiteral("1"));
  EXPECT_EQ(form->Diagram().GetLineThick(), 1);
  Leave(thick);
  EXPECT_EQ(thick->EditText(), QStringLiteral("1"));
}

// A number field with its limits. Key includes the section here, unlike in TColorRow, and Field
// doubles as the test name. High must be below 999, which the test types as a value beyond the
// limit.
struct TFieldCase {
  const char* Field;
  const char* Key;  // Section/Key
  int Low;
  int High;
};

class NumberFieldTest : public SettingsPageTest, public ::testing::WithParamInterface<TFieldCase> {};

TEST_P(NumberFieldTest, ArrowsAndLimitsAreStored) {
  const TFieldCase& c = GetParam();
  TSpinEdit* field = Find<TSpinEdit>(c.Field);
  EXPECT_EQ(field->minimum(), c.Low);
  EXPECT_EQ(field->maximum(), c.High);
  // Starting at the upper limit leaves room for the step down: with a High of 10 the file shows
  // 10, then 9.
  field->setValue(c.High);
  EXPECT_EQ(IniValue(QLatin1String(c.Key)), QString::number(c.High));
  field->stepDown();
  EXPECT_EQ(IniValue(QLatin1String(c.Key)), QString::number(c.High - 1));
  field->selectAll();
  // Typed text may pass the limit for a while: 999 goes to the file as it is and is replaced by
  // High once the field is left.
  QTest::keyClicks(field, QStringLiteral("999"));
  EXPECT_EQ(IniValue(QLatin1String(c.Key)), QStringLiteral("999"));
  Leave(field);
  EXPECT_EQ(IniValue(QLatin1String(c.Key)), QString::number(c.High));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumberFieldTest,
    ::testing::Values(TFieldCase{"LineThickSpinEdit", "Picture_parameters/LineThick", 1, 10},
                      TFieldCase{"PointVisibleSizeSpinEdit", "Picture_parameters/PointVisibleSize", 1, 10},
                      TFieldCase{"MarkerSizeSpinEdit", "Picture_parameters/MarkerSize", 1, 10},
                      TFieldCase{"InterpolationStepSpinEdit", "Picture_parameters/InterpolationStepInPixels", 1, 32},
                      TFieldCase{"PointSizeSpinEdit", "Elements_and_Cooling_Curves/PointSizeInPercents", 1, 15},
                      TFieldCase{"SegmentsCountSpinEdit", "Elements_and_Cooling_Curves/QuantityOfCCSegments", 5, 50},
                      TFieldCase{"MaxUndoCountSpinEdit", "Settings/ElementsUndoMaxCount", 3, 256}),
    [](const auto& info) { return std::string(info.param.Field); });

TEST_F(SettingsPageTest, FieldChangesReachTheDiagram) {
  // 40 is within the field's limits of 5 to 50 and is used unchanged in the running window; it is
  // the next start that cuts a stored 40 to 25.
  Find<TSpinEdit>("SegmentsCountSpinEdit")->setValue(40);
  EXPECT_EQ(form->Diagram().GetSegmentCount(), 40);
  // Added before the marker size changes, to show that the new size reaches an existing line.
  TDiagrLine* line =
      form->Diagram().AddLine("l", TPoint{0, 50000}, TPoint{100000, 50000}, cckConcave, "A", false, false, "");
  Find<TSpinEdit>("MarkerSizeSpinEdit")->setValue(7);
  EXPECT_EQ(line->GetMarkerSize(), 7);
}

TEST_F(SettingsPageTest, PlateauBoxIsStoredAndReachesTheDiagram) {
  QCheckBox* box = Find<QCheckBox>("PlateausByLeverRuleCheckBox");
  EXPECT_EQ(box->text(), QStringLiteral("Длительность площадок по правилу отрезков"));
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(form->Diagram().GetPlateausByLeverRule());
  box->click();
  EXPECT_EQ(IniValue(QStringLiteral("Elements_and_Cooling_Curves/CCPlateausByLeverRule")), QStringLiteral("1"));
  EXPECT_TRUE(form->Diagram().GetPlateausByLeverRule());
  // Switching off writes an explicit 0 and does not remove the key.
  box->click();
  EXPECT_EQ(IniValue(QStringLiteral("Elements_and_Cooling_Curves/CCPlateausByLeverRule")), QStringLiteral("0"));
  EXPECT_FALSE(form->Diagram().GetPlateausByLeverRule());
}

// The box shows what the curves are drawn with: a write that fails puts it back.
TEST_F(SettingsPageTest, AFailedPlateauWriteLeavesTheBoxAndTheDiagram) {
  testing_only::SetIniFileName(dir.file(QStringLiteral("no/such/folder/EG.INI")));
  QCheckBox* box = Find<QCheckBox>("PlateausByLeverRuleCheckBox");
  // click() flips the box before its handlers run, so finding it unchecked means it was put back
  // after the failed write.
  box->click();
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(form->Diagram().GetPlateausByLeverRule());
}

// An empty Stored means that the file has no such key. Name is separate because a test name cannot
// be empty.
struct TStoredPlateauCase {
  const char* Name;
  const char* Stored;
  bool Checked;
};

// Derives from ShellTest directly, since the file has to be written before Start() reads it.
class StoredPlateauTest : public ShellTest, public ::testing::WithParamInterface<TStoredPlateauCase> {};

// The start shows the stored value and writes nothing back, so a missing key stays missing.
TEST_P(StoredPlateauTest, TheStartShowsTheStoredValue) {
  if (*GetParam().Stored)
    WriteIni(QStringLiteral("[Elements_and_Cooling_Curves]\nCCPlateausByLeverRule=%1\n")
                 .arg(QLatin1String(GetParam().Stored)));
  Start();
  EXPECT_EQ(Find<QCheckBox>("PlateausByLeverRuleCheckBox")->isChecked(), GetParam().Checked);
  EXPECT_EQ(form->Diagram().GetPlateausByLeverRule(), GetParam().Checked);
  EXPECT_EQ(IniValue(QStringLiteral("Elements_and_Cooling_Curves/CCPlateausByLeverRule")),
            *GetParam().Stored ? QLatin1String(GetParam().Stored) : QStringLiteral("<none>"));
}

// The stored 5 counts as on and must still be 5 afterwards, which a start that wrote its own 1
// back would fail.
INSTANTIATE_TEST_SUITE_P(Values, StoredPlateauTest,
                         ::testing::Values(TStoredPlateauCase{"Missing", "", false},
                                           TStoredPlateauCase{"Off", "0", false}, TStoredPlateauCase{"On", "1", true},
                                           TStoredPlateauCase{"AboveOne", "5", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Here the start does write back: 40 fits the field's own range of 5 to 50, yet both the field and
// the file hold 25 afterwards.
TEST_F(ShellTest, StoredSegmentCountAboveTheDesignLimitIsCutAtTheNextStart) {
  WriteIni(QStringLiteral("[Elements_and_Cooling_Curves]\nQuantityOfCCSegments=40\n"));
  Start();
  EXPECT_EQ(Find<TSpinEdit>("SegmentsCountSpinEdit")->value(), 25);
  EXPECT_EQ(IniValue(QStringLiteral("Elements_and_Cooling_Curves/QuantityOfCCSegments")), QStringLiteral("25"));
}

// The two red notes are written in the window's 8-point font like the rest of the page, even
// when the application's own font (a desktop's choice) is another, and stay red.
TEST_F(ShellTest, TheRedSystemNotesHaveThePagesFont) {
  const QFont saved = QApplication::font();
  QFont large = saved;
  // Any size other than 8 would do; a label that took over the application font would then show 12
  // and fail.
  large.setPointSize(12);
  QApplication::setFont(large);
  Start();
  for (const char* name : {"SystemNote1Label", "SystemNote2Label"}) {
    const QLabel* note = Find<QLabel>(name);
    EXPECT_EQ(note->font().pointSizeF(), 8.0) << name;
    // Compares the whole font with that of the surrounding page, so a different family or weight
    // fails as well as a different size.
    EXPECT_EQ(note->font(), note->parentWidget()->font()) << name;
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(Qt::red)) << name;
  }
  // The window goes first, so that restoring the application font, which is shared by all tests in
  // the process, does not reach its widgets.
  form.reset();
  QApplication::setFont(saved);
}

TEST_F(SettingsPageTest, FontIsStoredKeyByKey) {
  TFont offered;
  const TFont canvas = form->Diagram().GetCanvasFont();
  // Captures local variables by reference, which holds because the dialog is opened only by the
  // click within this test.
  form->Dialogs().AskFont = [&](QWidget*, TFont& font) {
    offered = font;
    font.Name = QStringLiteral("DejaVu Serif");
    font.Size = 12;
    font.Style = fsBold | fsItalic;
    return true;
  };
  Find<QPushButton>("CoordFontBtn")->click();
  EXPECT_EQ(offered, canvas);  // the dialog starts from the sample, the canvas font
  EXPECT_EQ(IniValue(QStringLiteral("Picture_parameters/CanvasFontName")), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(IniValue(QStringLiteral("Picture_parameters/CanvasFontSize")), QStringLiteral("12"));
  // Bold and italic are flags combined into one number, stored as 3.
  EXPECT_EQ(IniValue(QStringLiteral("Picture_parameters/CanvasFontStyle")), QStringLiteral("3"));
  // The dialog left colour and charset alone, and they are stored as offered: accepting a font
  // writes these keys too, not just the changed parts.
  EXPECT_EQ(IniValue(QStringLiteral("Picture_parameters/CanvasFontColor")), QString::number(offered.Color));
  EXPECT_EQ(IniValue(QStringLiteral("Picture_parameters/CanvasFontCharset")), QString::number(offered.Charset));
  const QFont sample = Find<QTextEdit>("FontRichEdit")->font();
  EXPECT_TRUE(sample.bold());
  EXPECT_TRUE(sample.italic());
  EXPECT_EQ(Find<QTextEdit>("FontRichEdit")->toPlainText(), QStringLiteral("Фонт"));
  EXPECT_EQ(form->Diagram().GetCanvasFont().Style, static_cast<unsigned>(fsBold | fsItalic));
  EXPECT_EQ(form->Diagram().GetCanvasFont().Name, QStringLiteral("DejaVu Serif"));
}

TEST_F(SettingsPageTest, CancelledFontDialogWritesNothing) {
  form->Dialogs().AskFont = [](QWidget*, TFont&) { return false; };
  const auto before = IniKeys();
  Find<QPushButton>("CoordFontBtn")->click();
  EXPECT_EQ(IniKeys(), before);
}

TEST_F(SettingsPageTest, DefaultDiagramIsRememberedNotOpened) {
  // A real diagram file is needed, because the second start at the end opens it.
  const QString file = SaveDiagramFile(QStringLiteral("default.kri"));
  std::vector<QString> proposed;
  form->Dialogs().AskOpenFileName = [&](QWidget*, const QString& filter, QString& name) {
    EXPECT_EQ(filter, QStringLiteral("файлы диаграмм|*.kri"));
    // Kept before name is overwritten, so proposed holds what the page passed in and not the
    // answer.
    proposed.push_back(name);
    name = file;
    return true;
  };
  Find<QPushButton>("DefaultFileBtn")->click();
  EXPECT_EQ(IniValue(QStringLiteral("Settings/DefaultDiagramFile")), file);
  EXPECT_EQ(Find<QLineEdit>("DefaultFileEdit")->text(), file);
  EXPECT_EQ(Find<QLineEdit>("DefaultFileEdit")->cursorPosition(), 0);  // shows the folder first
  // Choosing the default file leaves the current diagram unnamed and empty.
  EXPECT_EQ(form->Diagram().GetFileName(), QString());
  EXPECT_EQ(form->Diagram().GetElementCount(), 0);
  Find<QPushButton>("DefaultFileBtn")->click();
  ASSERT_EQ(proposed.size(), 2u);
  EXPECT_EQ(proposed[1], file);  // the dialog proposes the name it held last
  // It opens at the next start.
  form.reset();
  // The first window is gone by now, so the new one can know the file only from the stored
  // setting.
  Start();
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(form->Diagram().GetFileName(), file);
}

// ---------------------------------------------------------------------------------------
// The general error report

TEST(ErrorReport, AnEscapedExceptionIsShownAndTheCallGoesOn) {
  // Has to exist before the guarded calls: it is not passed to them, yet it collects the boxes
  // they show.
  RecordingPresenter boxes;
  EXPECT_FALSE(GuardedCall([] { throw EConvertError("'abc' is not a valid integer value"); }));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Error);
  // The offending text is taken out of the English exception message and placed in the Russian
  // one.
  EXPECT_EQ(boxes.boxes[0].Text, QStringLiteral("Значение «abc» не является целым числом."));
  EXPECT_TRUE(GuardedCall([] {}));
  // Something that is no exception class, here an int, is caught as well and gets a box of its
  // own. The successful call in between adds none, hence two in total.
  EXPECT_FALSE(GuardedCall([] { throw 42; }));
  EXPECT_EQ(boxes.boxes.size(), 2u);
}

}  // namespace
}  // namespace eg::test
