// The keys a desktop program answers to: Ctrl+Q leaves, Ctrl+Shift+S saves under another name,
// Del (as Shift+Del) deletes the constructor's active element, but not the text of a field.

#include <QLineEdit>
#include <QTest>

#include "DesktopFixture.h"

namespace eg::test {
namespace {

// Sends key presses to the main window and judges them by what follows: the recorded question
// boxes, the window's visibility, the file on disk and the number of elements in the diagram. One
// parameterised suite compares the key lists of single commands; the other tests press the keys.
// Answers to questions and to the save dialog are set before the press, because the command runs
// to its end inside it.
const QString ExitQuestion = QStringLiteral("Eutectographics: подтвердите выход из приложения.");
const QString DeleteQuestion =
    QStringLiteral("Удалить активный элемент? Удаление можно отменить командой «Отменить» (Ctrl+Z).");

class ShortcutsTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    form->activateWindow();
    // Qt matches window shortcuts only in the active window, so a key sent earlier could go
    // unanswered; a failed wait ends the test before its body runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void ConstructorWithAnActiveElement() {
    form->mmConstructorClick();
    form->Diagram().SelectElement(form->Diagram().GetElement(0));
    ASSERT_NE(form->Diagram().GetActiveElement(), nullptr);
    ASSERT_TRUE(Action("mmDelete")->isEnabled());
  }
};

struct TShortcutCase {
  const char* Action;
  const char* Keys;  // every shortcut, "; " between them
};

class ShortcutTableTest : public ShortcutsTest, public ::testing::WithParamInterface<TShortcutCase> {};

TEST_P(ShortcutTableTest, TheCommandHasItsKeys) {
  QStringList keys;
  // toString gives the portable, untranslated key names, so the expected text holds under any
  // locale. The order counts too: Shift+Del comes first for mmDelete, which makes it the primary
  // shortcut.
  for (const QKeySequence& k : Action(GetParam().Action)->shortcuts()) keys << k.toString();
  EXPECT_EQ(keys.join(QStringLiteral("; ")), QString::fromLatin1(GetParam().Keys));
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutTableTest,
                         ::testing::Values(TShortcutCase{"mmExit", "Ctrl+Q"}, TShortcutCase{"mmSaveAs", "Ctrl+Shift+S"},
                                           TShortcutCase{"mmDelete", "Shift+Del; Del"},
                                           TShortcutCase{"mmSave", "Ctrl+S"}, TShortcutCase{"mmOpen", "Ctrl+O"}),
                         [](const auto& info) { return std::string(info.param.Action); });

TEST_F(ShortcutsTest, CtrlQAsksAndLeaves) {
  boxes.Answer(mrNo);
  QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(BoxCount(TBoxKind::YesNo, ExitQuestion), 1);
  EXPECT_TRUE(form->isVisible());
  boxes.Answer(mrYes);
  QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
  // The count runs over the whole test: 1 after the refused exit, 2 after this press.
  EXPECT_EQ(BoxCount(TBoxKind::YesNo, ExitQuestion), 2);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(ShortcutsTest, CtrlShiftSSavesUnderAnotherName) {
  const QString other = dir.file(QStringLiteral("other.kri"));
  saveAnswers.push_back(other);
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // An empty queue shows that the command asked for a file name and took the prepared one.
  EXPECT_TRUE(saveAnswers.empty());
  EXPECT_EQ(form->Diagram().GetFileName(), other);
  EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(ShortcutsTest, DelDeletesTheActiveElementOnTheConstructor) {
  const int count = form->Diagram().GetElementCount();
  for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    // The previous pass deleted the active element, so each pass selects one anew. Plain Del and
    // then Shift+Del lower the count by 2, which needs a diagram with at least two elements.
    ConstructorWithAnActiveElement();
    boxes.Answer(mrYes);
    QTest::keyClick(form.get(), Qt::Key_Delete, mods);
  }
  EXPECT_EQ(BoxCount(TBoxKind::YesNoHelp, DeleteQuestion), 2);
  EXPECT_EQ(form->Diagram().GetElementCount(), count - 2);
}

TEST_F(ShortcutsTest, DelAsksNothingWhereNoElementCanBeDeleted) {
  // The teaching page: the command is off.
  QTest::keyClick(form.get(), Qt::Key_Delete);
  // The constructor without an active element.
  form->mmConstructorClick();
  ASSERT_EQ(form->Diagram().GetActiveElement(), nullptr);
  ASSERT_FALSE(Action("mmDelete")->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_Delete);
  EXPECT_TRUE(boxes.boxes.empty());
}

// Del in a field that takes text belongs to the field, even with an element that Del would
// delete; a display-only field leaves the command keys to the window, Del too.
TEST_F(ShortcutsTest, DelInAFieldStaysInTheField) {
  ConstructorWithAnActiveElement();
  const int count = form->Diagram().GetElementCount();
  // Placed beside the name field, the new field belongs to the same window, where mmDelete is
  // enabled and competes for Del; the parent widget owns it.
  auto* field = new QLineEdit(Find<QWidget>("DiagramNameEdit")->parentWidget());
  field->setText(QStringLiteral("abc"));
  field->show();
  field->setFocus();
  // Del removes the character after the cursor, so from position 0 "abc" becomes "bc"; at the end
  // of the text nothing would change.
  field->setCursorPosition(0);
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(field->text(), QStringLiteral("bc"));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(form->Diagram().GetElementCount(), count);

  QLineEdit* name = Find<QLineEdit>("DiagramNameEdit");
  name->setFocus();
  boxes.Answer(mrNo);
  QTest::keyClick(name, Qt::Key_Delete);
  EXPECT_EQ(BoxCount(TBoxKind::YesNoHelp, DeleteQuestion), 1);
  EXPECT_EQ(name->text(), QStringLiteral("first"));
}

}  // namespace
}  // namespace eg::test
