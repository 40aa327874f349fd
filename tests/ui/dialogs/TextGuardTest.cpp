// Text the diagram file cannot store is refused where it is typed, and at OK; the alloy-picture
// button fills its field through the (replaced) file dialog and remembers the file.

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>

#include "DialogsFixture.h"
#include "dialogs/AnsiEditGuard.h"
#include "dialogs/NewDiagr.h"
#include "dialogs/NewLine.h"
#include "dialogs/NewMLine.h"
#include "dialogs/NewPoint.h"
#include "dialogs/RenDiagr.h"
#include "model/DiagrLine.h"

namespace eg::test {
namespace {

// Fixture for text refused by the input guard. The tests change a field, check that its text is
// untouched and then read the warning through RefusalShown. That call has to come after the edit,
// because the box appears only once the event loop has run.
class TextGuardTest : public DialogTest {
 protected:
  // The message of the one box shown after the pending events have run.
  QString RefusalShown() {
    QApplication::processEvents();
    const TBoxRequest box = OnlyBox();
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(box.Kind, TBoxKind::Warning);
    return box.Text;
  }
};

TEST_F(TextGuardTest, TypedCharacterOutsideTheCodePageIsRefusedAndNamed) {
  TNewLineForm form(*diagram);
  Open(form);
  QLineEdit* edit = form.MatterUnderEdit();
  edit->setText(U("Ж+"));
  // The cursor stands between the two characters, so a refusal that restored the text but moved
  // the cursor would show.
  edit->setCursorPosition(1);
  boxes.boxes.clear();

  Type(edit, U("α"));
  EXPECT_EQ(edit->text(), U("Ж+"));
  EXPECT_EQ(edit->cursorPosition(), 1);
  EXPECT_EQ(RefusalShown(), U("Символ «α» (U+03B1) нельзя сохранить в файле диаграммы: его нет в кодировке "
                              "Windows-1251. Введите вместо него другой символ."));

  // What the code page holds goes in, Cyrillic and its signs included.
  for (const char* ok : {"Б", "ё", "№", "€", "x"}) Type(edit, U(ok));
  // The five characters went in one after another from position 1, so they stand in typing order
  // between "Ж" and "+".
  EXPECT_EQ(edit->text(), U("ЖБё№€x+"));
  // A refusal would show its box only now, so the events must run before the list is checked for
  // being empty.
  QApplication::processEvents();
  EXPECT_TRUE(boxes.boxes.empty());
  // The field can still be undone step by step after a refusal.
  EXPECT_TRUE(edit->isUndoAvailable());
}

TEST_F(TextGuardTest, RefusalNamesCharactersBeyondTheBasicPlane) {
  // This character takes two UTF-16 units in a QString. The message has to join them and name one
  // code point, not half of a pair.
  EXPECT_EQ(NotStorableChar(U("ok \xF0\x9F\x98\x80")), U("«\xF0\x9F\x98\x80» (U+1F600)"));
  // A zero-width space cannot be seen between the quotes, so only the code tells the user what is
  // wrong.
  EXPECT_EQ(NotStorableChar(U("a\u200Bb")), U("«\u200B» (U+200B)"));
  // An empty result means that the whole text can be stored.
  EXPECT_TRUE(NotStorableChar(U("Медь-Cu №5")).isEmpty());
}

TEST_F(TextGuardTest, PasteWithOneBadCharacterChangesNothing) {
  TNewDiagrForm form;
  Open(form);
  QLineEdit* edit = form.AEdit();
  edit->setText(U("Cu"));
  // With "Cu" selected the paste would replace it, so the refusal has to bring back the removed
  // text as well as drop the new one.
  edit->selectAll();
  // Only the first character is outside the code page. The storable "-Sn" must not go in on its
  // own.
  QGuiApplication::clipboard()->setText(U("β-Sn"));
  // The text is read back first because some platforms have no working clipboard. There the test
  // is skipped, since the paste would prove nothing.
  if (QGuiApplication::clipboard()->text() != U("β-Sn")) GTEST_SKIP() << "no clipboard on this platform";
  edit->paste();
  EXPECT_EQ(edit->text(), U("Cu"));
  EXPECT_TRUE(RefusalShown().startsWith(U("Символ «β» (U+03B2)")));
}

TEST_F(TextGuardTest, OneMessagePerRefusedEditAndNoneOnLeavingTheField) {
  TRenameDiagramForm form(*diagram);
  Open(form);
  QLineEdit* edit = form.DiagramNameEdit();
  edit->setCursorPosition(edit->text().size());
  // Each refusal is shown once its key has been handled (the box is modal, so the next key
  // comes after it).
  for (int i = 0; i < 2; ++i) {
    Type(edit, U("γ"));
    QApplication::processEvents();
  }
  EXPECT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(edit->text(), U("Fe-C"));
  boxes.boxes.clear();
  // Losing the focus is another moment at which a field may be checked. The refused characters
  // never stayed in the text, so no third box may follow.
  edit->clearFocus();
  QApplication::processEvents();
  EXPECT_TRUE(boxes.boxes.empty());
}

// Every text the diagram file stores is guarded in every dialog; numbers are not (their own
// check names the fault).
TEST_F(TextGuardTest, EveryStoredTextIsGuarded) {
  TNewLineForm line(*diagram);
  TNewPointForm point(*diagram);
  TNewMarkLineForm mark(*diagram);
  TNewDiagrForm fresh;
  TRenameDiagramForm rename(*diagram);
  // The fields are listed by object name and looked up at run time. The table holds only pointers
  // to the dialogs, which live until the test ends. A new stored text field needs an entry here to
  // be covered.
  const std::vector<std::pair<QDialog*, std::vector<const char*>>> guarded = {
      {&line, {"ElementNameEdit", "MatterUnderEdit", "AlloyEdit"}},
      {&point, {"ElementNameEdit", "MatterUnderEdit", "AlloyEdit"}},
      {&mark, {"ElementNameEdit"}},
      {&fresh, {"DiagramNameEdit", "AEdit", "BEdit"}},
      {&rename, {"DiagramNameEdit"}}};
  for (const auto& [dialog, names] : guarded) {
    Open(*dialog);
    for (const char* name : names) {
      QLineEdit* edit = dialog->findChild<QLineEdit*>(QString::fromUtf8(name));
      // A renamed or removed field gives null here and stops the test before the pointer is used.
      ASSERT_TRUE(edit) << name;
      const QString before = edit->text();
      // Moving to the end without marking drops any selection, so the typed character is an
      // insertion and not a replacement.
      edit->end(false);
      Type(edit, U("ω"));
      EXPECT_EQ(edit->text(), before) << dialog->metaObject()->className() << "::" << name;
      QApplication::processEvents();
      EXPECT_EQ(boxes.boxes.size(), 1u) << dialog->metaObject()->className() << "::" << name;
      // Emptied for each field, so that the count of one above belongs to this field alone.
      boxes.boxes.clear();
    }
  }
}

// A name loaded from a file may hold the one byte Windows-1251 leaves unassigned; it cannot be
// written back, so OK refuses it instead of storing a different name.
TEST_F(TextGuardTest, OkRefusesAFilledTextThatCannotBeStored) {
  // The escape ends after "98" because "n" is no hexadecimal digit. The byte has no character in
  // Windows-1251 and reaches the field as U+FFFD, which the refusal below names.
  TDiagrLine* line = diagram->AddLine("bad\x98name", {0, 0}, {100000, 100000}, cckConcave, "L", false, false, "");
  TNewLineForm form(*diagram);
  // The line is set before the dialog opens, so that opening fills the fields from it.
  form.EditedLine = line;
  Open(form);
  QApplication::processEvents();
  EXPECT_TRUE(boxes.boxes.empty()) << "filling reports nothing";
  form.OkBtnClick();
  // The result stays mrNone, so the refused OK has not closed the dialog and the user can correct
  // the name.
  EXPECT_EQ(form.result(), mrNone);
  EXPECT_TRUE(RefusalShown().startsWith(U("Символ «\uFFFD» (U+FFFD)")));
  // The refused field gets the focus with its text selected, so typing replaces the bad name at
  // once.
  EXPECT_TRUE(FocusedAndSelected(form, form.ElementNameEdit()));

  // The same open dialog accepts OK after the correction, so the refusal leaves nothing behind.
  form.ElementNameEdit()->setText(U("goodname"));
  form.OkBtnClick();
  EXPECT_EQ(form.result(), mrOk);
}

// ---- The alloy-picture button -----------------------------------------------------------

class AlloyFileTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The replacement records what the button passed and returns whatever "answer" holds at the
    // time of the call, so a test may set it after opening the dialog.
    testing_only::SetAlloyFileChooser(
        [this](QWidget* parent, const QString& proposed, const QString& description, const QString& pattern) {
          ++calls;
          lastParent = parent;
          lastProposed = proposed;
          lastFilter = description + QLatin1Char('|') + pattern;
          return answer;
        });
  }

  QString StoredLastAlloyFile() {
    TIniSectionGuard keep;
    SetIniSection(QStringLiteral("Last_Opened_Flies"));
    return ReadIniString(QStringLiteral("LastAlloyFile"), QStringLiteral("<none>"));
  }

  // A null string, the initial value, stands for a cancelled dialog.
  QString answer;
  int calls = 0;
  QWidget* lastParent = nullptr;
  QString lastProposed, lastFilter;
};

TEST_F(AlloyFileTest, ChosenFileFillsTheFieldAndIsRemembered) {
  SetIniSection(QStringLiteral("Last_Opened_Flies"));
  ASSERT_TRUE(WriteIniString(QStringLiteral("LastAlloyFile"), QStringLiteral("/pictures/old.bmp")));
  // Another section is made current on purpose, so the check after the click shows that the button
  // itself switched to its own section.
  SetIniSection(QStringLiteral("Settings"));

  TNewLineForm form(*diagram);
  Open(form);
  // A second field is filled to show that choosing a file does not reload the rest of the form.
  form.ElementNameEdit()->setText(U("keep me"));
  answer = U("/pictures/сплав 1.bmp");
  form.AlloyOpenFileBtn()->click();

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastParent, &form);
  EXPECT_EQ(lastProposed, QStringLiteral("/pictures/old.bmp"));
  EXPECT_EQ(lastFilter, U("файлы изображений|*.bmp"));
  EXPECT_EQ(form.AlloyEdit()->text(), QDir::toNativeSeparators(answer));
  EXPECT_EQ(IniSection(), QStringLiteral("Last_Opened_Flies"));
  EXPECT_EQ(StoredLastAlloyFile(), QDir::toNativeSeparators(answer));
  EXPECT_EQ(form.ElementNameEdit()->text(), U("keep me"));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AlloyFileTest, NothingStoredYetProposesNothing) {
  TNewPointForm form(*diagram);
  Open(form);
  answer = QStringLiteral("/a/b.bmp");
  form.AlloyOpenFileBtn()->click();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(lastProposed.isEmpty());
  EXPECT_EQ(form.AlloyEdit()->text(), QDir::toNativeSeparators(answer));
  // The dialog hands the path on as Windows-1251 bytes, while the field holds Unicode.
  EXPECT_EQ(form.GetAlloyFile(), ToWin1251(QDir::toNativeSeparators(answer)));
}

TEST_F(AlloyFileTest, RefusedOrCancelledChoiceChangesNothing) {
  // One slash, 250 letters and the four characters of ".bmp" make 255, the longest name accepted.
  // The last case adds one character and is refused.
  const QString longName = QStringLiteral("/") + QString(250, QLatin1Char('a')) + QStringLiteral(".bmp");  // 255
  struct Case {
    const char* what;
    QString answer;
    bool warned;
  };
  const Case cases[] = {{"cancelled", QString(), false},
                        {"Greek letter in the path", U("/снимки/α-фаза.bmp"), true},
                        {"CJK folder", U("/图片/a.bmp"), true},
                        {"256 characters", longName + QLatin1Char('x'), true}};
  for (const Case& c : cases) {
    TNewLineForm form(*diagram);
    Open(form);
    // Text typed earlier must survive both a cancelled and a refused choice.
    form.AlloyEdit()->setText(U("typed.bmp"));
    answer = c.answer;
    form.AlloyOpenFileBtn()->click();
    EXPECT_EQ(form.AlloyEdit()->text(), U("typed.bmp")) << c.what;
    // A refused file is not remembered either, so it will not be proposed next time.
    EXPECT_EQ(StoredLastAlloyFile(), QStringLiteral("<none>")) << c.what;
    EXPECT_EQ(boxes.boxes.size(), c.warned ? 1u : 0u) << c.what;
    if (c.warned) {
      EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Warning);
      EXPECT_TRUE(boxes.boxes[0].Text.contains(QDir::toNativeSeparators(c.answer))) << c.what;
    }
    boxes.boxes.clear();
  }
  // 255 characters fit.
  TNewLineForm form(*diagram);
  Open(form);
  answer = longName;
  form.AlloyOpenFileBtn()->click();
  EXPECT_EQ(form.AlloyEdit()->text(), QDir::toNativeSeparators(longName));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AlloyFileTest, WarningNamesTheCharacter) {
  TNewPointForm form(*diagram);
  Open(form);
  answer = U("/снимки/α-фаза.bmp");
  form.AlloyOpenFileBtn()->click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // The Cyrillic folder passes and the Greek letter is the one named. The folders count as much as
  // the file name, hence the advice about the full name.
  EXPECT_EQ(boxes.boxes[0].Text, U("Имя файла «") + QDir::toNativeSeparators(answer) +
                                     U("» нельзя сохранить в файле диаграммы: символа «α» (U+03B1) нет в кодировке "
                                       "Windows-1251. Выберите файл, в полном имени которого нет таких символов."));
}

}  // namespace
}  // namespace eg::test
