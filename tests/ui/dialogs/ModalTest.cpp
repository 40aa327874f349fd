// The dialogs shown modally, as the main window shows them: OK, Enter, Esc, the close button,
// and a failed check that keeps the dialog open.

#include <QPushButton>

#include "DialogsFixture.h"
#include "dialogs/NewDiagr.h"
#include "dialogs/NewLine.h"
#include "dialogs/NewMLine.h"
#include "dialogs/RenDiagr.h"
#include "support/ModalDriver.h"

namespace eg::test {
namespace {

TEST_F(DialogTest, MarkLineExecClosesWithOkOnlyOnceTheFieldsPass) {
  TNewMarkLineForm form(*diagram);
  ModalDriver driver;
  driver.Then([&](QWidget*) {
    // Opening filled the name; the coordinates are still empty, so OK keeps the dialog open.
    form.OkBtn()->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    form.BeginOfLineXEdit()->setText(QStringLiteral("10"));
    form.BeginOfLineTEdit()->setText(QStringLiteral("500"));
    form.EndOfLineXEdit()->setText(QStringLiteral("90"));
    form.EndOfLineTEdit()->setText(QStringLiteral("500"));
    PressKey(&form, Qt::Key_Return);  // the default button
  });
  EXPECT_EQ(form.exec(), mrOk);
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(form.GetElementName(), "markline000001");
  EXPECT_EQ(form.GetLastPoint(), (TPoint{90, 500}));
}

TEST_F(DialogTest, EscAndCloseGiveTwo) {
  {
    TNewLineForm form(*diagram);
    ModalDriver driver;
    driver.Then([&](QWidget* w) { PressKey(w, Qt::Key_Escape); });
    EXPECT_EQ(form.exec(), mrCancel);
    EXPECT_TRUE(driver.Done());
  }
  {
    TNewDiagrForm form;
    ModalDriver driver;
    driver.Then([&](QWidget*) { form.CloseBtn()->click(); });
    EXPECT_EQ(form.exec(), mrCancel);
    EXPECT_TRUE(driver.Done());
  }
  {
    TRenameDiagramForm form(*diagram);
    ModalDriver driver;
    driver.Then([&](QWidget* w) { w->close(); });  // the close box
    EXPECT_EQ(form.exec(), mrCancel);
    EXPECT_TRUE(driver.Done());
  }
}

TEST_F(DialogTest, RenameExecWithEnter) {
  TRenameDiagramForm form(*diagram);
  ModalDriver driver;
  driver.Then([&](QWidget* w) {
    EXPECT_EQ(w->focusWidget(), form.DiagramNameEdit());
    PressKey(w, Qt::Key_Return);
  });
  EXPECT_EQ(form.exec(), mrOk);
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(form.GetDiagramName(), "Fe-C");
}

}  // namespace
}  // namespace eg::test
