// A teacher's session on the real window with the real dialogs: a new diagram, a liquidus
// and a solidus, a bend added and dragged, a point, a marking line, saved, opened again and
// probed in the test mode. With EG_SCREENSHOT_DIR set, the window and every dialog are
// written there as PNG pictures, one per step.

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

#include "ConstructorFixture.h"
#include "support/ModalDriver.h"

namespace eg::test {
namespace {

class TeacherSessionTest : public ConstructorTest {
 protected:
  void SetUp() override {
    ConstructorTest::SetUp();
    // The real dialogs; the file dialogs stay answered by the test.
    form->Dialogs().AskNewDiagram = realDialogs.AskNewDiagram;
    form->Dialogs().AskDiagramName = realDialogs.AskDiagramName;
    form->Dialogs().AskElement = realDialogs.AskElement;
    shots = qEnvironmentVariable("EG_SCREENSHOT_DIR");
    if (!shots.isEmpty()) QDir().mkpath(shots);
  }

  void Shot(QWidget* w, const QString& name) {
    if (shots.isEmpty()) return;
    QCoreApplication::processEvents();
    w->grab().save(QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(++shotCount, 2, 10, QChar('0')).arg(name)));
  }

  static void Type(QWidget* dialog, const char* field, const QString& text) {
    auto* e = dialog->findChild<QLineEdit*>(QLatin1String(field));
    ASSERT_NE(e, nullptr) << field;
    e->setText(text);
  }
  static void Press(QWidget* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }

  // Runs command with one dialog filled by fill and shot before OK.
  void WithDialog(const std::function<void()>& command, const char* className, const QString& shotName,
                  const std::function<void(QWidget*)>& fill) {
    ModalDriver driver;
    QString title;
    driver.Then(
        [&](QWidget* w) {
          title = w->windowTitle();
          fill(w);
          Shot(w, shotName);
          Press(w, "OkBtn");
        },
        className);
    command();
    EXPECT_TRUE(driver.Done()) << className;
    lastTitle = title;
  }

  QString shots;
  int shotCount = 0;
  QString lastTitle;
};

TEST_F(TeacherSessionTest, BuildSaveReopenAndProbe) {
  form->activateWindow();
  // A new diagram of copper and nickel, 0..100 %, 1000..1500 degrees.
  WithDialog([&] { form->NewBtnClick(); }, "eg::TNewDiagrForm", QStringLiteral("new-diagram"),
             [](QWidget* w) {
               Type(w, "DiagramNameEdit", QStringLiteral("Медь - никель"));
               Type(w, "AEdit", QStringLiteral("Cu"));
               Type(w, "BEdit", QStringLiteral("Ni"));
               Type(w, "MinXEdit", QStringLiteral("0"));
               Type(w, "MaxXEdit", QStringLiteral("100"));
               Type(w, "MinTEdit", QStringLiteral("1000"));
               Type(w, "MaxTEdit", QStringLiteral("1500"));
             });
  ASSERT_EQ(FromWin1251(diagram().GetName()), QStringLiteral("Медь - никель"));
  ASSERT_EQ(diagram().GetElementCount(), 0);
  Shot(form.get(), QStringLiteral("empty-constructor"));

  // Liquidus and solidus of a full solid solution, both straight from 1100 to 1450 degrees at
  // first (the active solidus is drawn over the liquidus).
  WithDialog([&] { form->NewLineBtnClick(); }, "eg::TNewLineForm", QStringLiteral("liquidus"),
             [](QWidget* w) {
               Type(w, "ElementNameEdit", QStringLiteral("ликвидус"));
               Type(w, "BeginOfLineXEdit", QStringLiteral("0"));
               Type(w, "BeginOfLineTEdit", QStringLiteral("1100"));
               Type(w, "EndOfLineXEdit", QStringLiteral("100"));
               Type(w, "EndOfLineTEdit", QStringLiteral("1450"));
               Type(w, "MatterUnderEdit", QStringLiteral("L+a"));
               w->findChild<QCheckBox*>(QStringLiteral("TwoPhasesCheckBox"))->setChecked(true);
             });
  EXPECT_EQ(lastTitle, QStringLiteral("Добавить линию"));
  TDiagrLine* liquidus = Line("ликвидус");
  ASSERT_NE(liquidus, nullptr) << boxes.boxes.size();
  EXPECT_EQ(liquidus->GetMatterUnder(), "L+a");
  EXPECT_TRUE(liquidus->GetTwoPhases());

  WithDialog([&] { form->NewLineBtnClick(); }, "eg::TNewLineForm", QStringLiteral("solidus"),
             [](QWidget* w) {
               Type(w, "ElementNameEdit", QStringLiteral("солидус"));
               Type(w, "BeginOfLineXEdit", QStringLiteral("0"));
               Type(w, "BeginOfLineTEdit", QStringLiteral("1100"));
               Type(w, "EndOfLineXEdit", QStringLiteral("100"));
               Type(w, "EndOfLineTEdit", QStringLiteral("1450"));
               Type(w, "MatterUnderEdit", QStringLiteral("a"));
               w->findChild<QCheckBox*>(QStringLiteral("SolidusCheckBox"))->setChecked(true);
             });
  TDiagrLine* solidus = Line("солидус");
  ASSERT_NE(solidus, nullptr);
  EXPECT_TRUE(solidus->GetSolidus());
  EXPECT_EQ(diagram().GetActiveElement(), solidus);

  // A bend in the middle of the solidus, dragged down: the lens opens.
  const TPoint onLine{175, (DiagramToPixel(Picture(), solidus->GetFirstVertex()).Y +
                            DiagramToPixel(Picture(), solidus->GetLastVertex()).Y) /
                               2};
  ConstructorTest::Press(onLine, Qt::RightButton);
  ASSERT_TRUE(form->AddBreakPopupMenu()->isVisible());
  Shot(form.get(), QStringLiteral("bend-menu"));
  Action("pmAddBreak")->trigger();
  form->AddBreakPopupMenu()->hide();
  ASSERT_EQ(solidus->GetVertexCount(), 3);
  ConstructorTest::Press(onLine);
  MoveHeld(TPoint{onLine.X, onLine.Y + 30});
  MoveHeld(TPoint{onLine.X, onLine.Y + 60});
  Shot(form.get(), QStringLiteral("dragging-bend"));
  Release(TPoint{onLine.X, onLine.Y + 60});
  EXPECT_EQ(solidus->GetVertex(2), UnitsAt(TPoint{onLine.X, onLine.Y + 60}));

  // A point inside the lens' right half; the marking line at 1300 degrees.
  WithDialog([&] { form->NewPointBtnClick(); }, "eg::TNewPointForm", QStringLiteral("point"),
             [](QWidget* w) {
               Type(w, "ElementNameEdit", QStringLiteral("точка 1"));
               Type(w, "XCoordEdit", QStringLiteral("100"));
               Type(w, "TCoordEdit", QStringLiteral("1450"));
               Type(w, "MatterUnderEdit", QStringLiteral("a"));
             });
  ASSERT_NE(Point("точка 1"), nullptr);
  WithDialog([&] { form->NewMarkLineBtnClick(); }, "eg::TNewMarkLineForm", QStringLiteral("marking-line"),
             [](QWidget* w) {
               Type(w, "ElementNameEdit", QStringLiteral("1300"));
               Type(w, "BeginOfLineXEdit", QStringLiteral("0"));
               Type(w, "BeginOfLineTEdit", QStringLiteral("1300"));
               Type(w, "EndOfLineXEdit", QStringLiteral("100"));
               Type(w, "EndOfLineTEdit", QStringLiteral("1300"));
             });
  ASSERT_NE(MarkLine("1300"), nullptr);
  EXPECT_EQ(diagram().GetElementCount(), 4);
  Shot(form.get(), QStringLiteral("built"));

  // The properties of the liquidus, through the same dialog preset with its values.
  diagram().SelectElement(liquidus);
  WithDialog([&] { form->PropertiesBtnClick(); }, "eg::TNewLineForm", QStringLiteral("properties"),
             [](QWidget* w) {
               EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("BeginOfLineTEdit"))->text(), QStringLiteral("1100"));
               Type(w, "MatterUnderEdit", QStringLiteral("L+a"));
             });
  EXPECT_EQ(lastTitle, QStringLiteral("Настроить свойства линии"));

  // Rename through its dialog.
  WithDialog([&] { form->pmRenameDiagramClick(); }, "eg::TRenameDiagramForm", QStringLiteral("rename"),
             [](QWidget* w) { Type(w, "DiagramNameEdit", QStringLiteral("Cu-Ni")); });
  EXPECT_EQ(diagram().GetName(), "Cu-Ni");

  // Saved, a new diagram made over it, then opened again.
  const QString saved = dir.file(QStringLiteral("cu-ni"));
  saveAnswers.push_back(saved);
  form->SaveBtn2Click();
  ASSERT_FALSE(diagram().IsModified()) << boxes.boxes.size();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Eutectographics: ") + saved + QStringLiteral(".kri"));
  openAnswers.push_back(saved + QStringLiteral(".kri"));
  form->OpenBtnClick();
  EXPECT_EQ(GetAppState(), asConstructor);
  EXPECT_EQ(diagram().GetName(), "Cu-Ni");
  ASSERT_EQ(diagram().GetElementCount(), 4);
  EXPECT_EQ(Line("солидус")->GetVertexCount(), 3);
  Shot(form.get(), QStringLiteral("reopened"));

  // The test mode: inside the lens the alloy has two phases under the liquidus.
  form->TestModeBtnClick();
  const TPoint inLens{onLine.X, onLine.Y + 20};
  ConstructorTest::Press(inLens);
  MoveHeld(TPoint{inLens.X, inLens.Y + 1});
  EXPECT_EQ(Edit("ElementNameEdit")->text(), QStringLiteral("ликвидус"));
  EXPECT_EQ(Edit("MatterUnderEdit")->text(), QStringLiteral("L+a"));
  Shot(form.get(), QStringLiteral("test-mode-probe"));
  Release(TPoint{inLens.X, inLens.Y + 1});
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().Text.toStdString();
}

}  // namespace
}  // namespace eg::test
