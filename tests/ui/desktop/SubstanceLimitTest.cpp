// The substance names hold 16 characters in the diagram file (one byte each in Windows-1251,
// Cyrillic included): the new-diagram dialog takes no more, and all sixteen survive the file.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "DesktopFixture.h"
#include "dialogs/NewDiagr.h"
#include "text/Win1251.h"

namespace eg::test {
namespace {

const QString Sixteen = QStringLiteral("Железоуглеродный");  // 16 letters

class SubstanceLimitTest : public DesktopTest {};

TEST_F(SubstanceLimitTest, TheDialogTakesSixteenCyrillicLetters) {
  ASSERT_EQ(Sixteen.size(), 16);
  TNewDiagrForm dialog;
  dialog.show();  // shown, it sets its fields up
  for (QLineEdit* field : {dialog.AEdit(), dialog.BEdit()}) {
    // Typed letter by letter (QTest types ASCII only).
    for (QChar ch : Sixteen + QStringLiteral("ы")) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(field, &press);
    }
    EXPECT_EQ(field->text(), Sixteen) << field->objectName().toStdString();
  }
  EXPECT_EQ(dialog.GetSubstanceA().size(), 16u);
}

TEST_F(SubstanceLimitTest, SixteenLettersSurviveTheFile) {
  form->mmConstructorClick();
  form->Dialogs().AskNewDiagram = [](QWidget*, TNewDiagramFields& f) {
    f.Name = "lab";
    f.LeftSubstance = ToWin1251(Sixteen);
    f.RightSubstance = ToWin1251(Sixteen.left(15) + QStringLiteral("я"));
    f.MinX = 0;
    f.MaxX = 100;
    f.MinT = 0;
    f.MaxT = 1000;
    return true;
  };
  form->NewBtnClick();
  const QString file = dir.file(QStringLiteral("lab.kri"));
  saveAnswers.push_back(file);
  form->mmSaveAsClick();
  TDiagram read("");
  ASSERT_TRUE(read.LoadFromFile(file));
  EXPECT_EQ(FromWin1251(read.GetSubstanceA()), Sixteen);
  EXPECT_EQ(FromWin1251(read.GetSubstanceB()), Sixteen.left(15) + QStringLiteral("я"));
}

}  // namespace
}  // namespace eg::test
