// The new-diagram and rename dialogs: filling on opening, the checks in their order, the values
// read after OK.

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <map>
#include <string>

#include "DialogsFixture.h"
#include "dialogs/CopyClp.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/NewDiagr.h"
#include "dialogs/NewLine.h"
#include "dialogs/NewMLine.h"
#include "dialogs/NewPoint.h"
#include "dialogs/RenDiagr.h"

namespace eg::test {
namespace {

// Drives the dialogs directly, without the main window: a typical test opens a form, writes into
// its edits, calls the OK handler and looks at the result, the message box, the focus and the
// values handed back. A refusal leaves the result at mrNone with the form still open, and values
// are read only after mrOk. The checks for a new diagram start from the valid fields below and
// override a few per case, so a message can be traced to the changed fields. The last test
// compares the topics that six dialogs show in the common help window.
const Fields NewDiagramBaseline = {{"DiagramNameEdit", "Fe-C"}, {"AEdit", "Fe"},     {"BEdit", "C"},
                                   {"MinXEdit", "0"},           {"MaxXEdit", "100"}, {"MinTEdit", "200"},
                                   {"MaxTEdit", "1600"}};

class NewDiagramChecks : public DialogTest, public ::testing::WithParamInterface<CheckCase> {};

// A fresh form per case keeps the text of one case out of the next.
TEST_P(NewDiagramChecks, Ok) {
  TNewDiagrForm form;
  RunCheck(form, NewDiagramBaseline, GetParam());
}

// Cases with two bad fields pin the order of the checks: the name, the substances, each limit on
// its own, then equal substances, then equal limits. Thus Cu and cu with a MaxT of x complain
// about MaxT, while Sn and SN with limits 5 and 5 complain about the substances. Substances
// compare without regard to case or outer blanks. Equal limits are judged as written, not by
// number: 50 and 050 pass, " 300" and "300" do not. The ranges 0 to 100 and -273 to 2000 include
// their ends, and a reversed pair is accepted.
INSTANTIATE_TEST_SUITE_P(
    All, NewDiagramChecks,
    ::testing::Values(
        CheckCase{"valid", {}, nullptr, 0, nullptr},
        CheckCase{"name empty", {{"DiagramNameEdit", ""}}, "Необходимо ввести имя диаграммы", 3, "DiagramNameEdit"},
        CheckCase{"name empty before right substance",
                  {{"DiagramNameEdit", "  "}, {"BEdit", ""}},
                  "Необходимо ввести имя диаграммы",
                  3,
                  "DiagramNameEdit"},
        CheckCase{"left substance empty",
                  {{"AEdit", " "}, {"BEdit", ""}},
                  "Вещество с левой стороны диаграммы не определено",
                  15,
                  "AEdit"},
        CheckCase{"right substance empty",
                  {{"BEdit", "\t"}, {"MinXEdit", "x"}},
                  "Вещество с правой стороны диаграммы не определено",
                  15,
                  "BEdit"},
        CheckCase{"min X not a number",
                  {{"MinXEdit", "abc"}},
                  "Минимальное значение концентрации обозначено неправильно",
                  4,
                  "MinXEdit"},
        CheckCase{"min X above",
                  {{"MinXEdit", "101"}},
                  "Минимальное значение концентрации не должно быть больше 100 %",
                  4,
                  "MinXEdit"},
        CheckCase{"min X below",
                  {{"MinXEdit", "-1"}},
                  "Минимальное значение концентрации не должно быть меньше нуля %",
                  4,
                  "MinXEdit"},
        CheckCase{"max X empty",
                  {{"MaxXEdit", ""}},
                  "Максимальное значение концентрации обозначено неправильно",
                  4,
                  "MaxXEdit"},
        CheckCase{"max X above",
                  {{"MaxXEdit", "1000"}},
                  "Максимальное значение концентрации не должно быть больше 100 %",
                  4,
                  "MaxXEdit"},
        CheckCase{"max X below",
                  {{"MaxXEdit", "-100"}},
                  "Максимальное значение концентрации не должно быть меньше нуля %",
                  4,
                  "MaxXEdit"},
        CheckCase{"min T not a number",
                  {{"MinTEdit", "20 0"}},
                  "Минимальное значение температуры обозначено неправильно",
                  5,
                  "MinTEdit"},
        CheckCase{"min T above",
                  {{"MinTEdit", "2001"}},
                  "Минимальное значение температуры не должно быть больше 2000 C",
                  5,
                  "MinTEdit"},
        CheckCase{"min T below",
                  {{"MinTEdit", "-274"}},
                  "Минимальное значение температуры не должно быть меньше -273 C",
                  5,
                  "MinTEdit"},
        CheckCase{"max T not a number",
                  {{"MaxTEdit", "1e3"}},
                  "Максимальное значение температуры обозначено неправильно",
                  5,
                  "MaxTEdit"},
        CheckCase{"max T above",
                  {{"MaxTEdit", "2001"}},
                  "Максимальное значение температуры не должно быть больше 2000 C",
                  5,
                  "MaxTEdit"},
        CheckCase{"max T below",
                  {{"MaxTEdit", "-300"}},
                  "Максимальное значение температуры не должно быть меньше -273 C",
                  5,
                  "MaxTEdit"},
        CheckCase{"T limits included", {{"MinTEdit", "-273"}, {"MaxTEdit", "2000"}}, nullptr, 0, nullptr},
        CheckCase{"X fields before T fields",
                  {{"MinTEdit", "x"}, {"MaxXEdit", "x"}},
                  "Максимальное значение концентрации обозначено неправильно",
                  4,
                  "MaxXEdit"},
        CheckCase{"limits before substances",
                  {{"AEdit", "Cu"}, {"BEdit", "cu"}, {"MaxTEdit", "x"}},
                  "Максимальное значение температуры обозначено неправильно",
                  5,
                  "MaxTEdit"},
        CheckCase{"same substance, other case and blanks",
                  {{"AEdit", "МЕДЬ"}, {"BEdit", " медь"}},
                  "Система не может состоять из двух одинаковых веществ",
                  7,
                  "AEdit"},
        CheckCase{"same X limits",
                  {{"MinXEdit", "50"}, {"MaxXEdit", "50"}},
                  "Минимальное и максимальное значения концентраций должны быть различны",
                  6,
                  "MinXEdit"},
        CheckCase{"substances before limits",
                  {{"AEdit", "Sn"}, {"BEdit", "SN"}, {"MinXEdit", "5"}, {"MaxXEdit", "5"}},
                  "Система не может состоять из двух одинаковых веществ",
                  7,
                  "AEdit"},
        CheckCase{"X limits written differently", {{"MinXEdit", "50"}, {"MaxXEdit", "050"}}, nullptr, 0, nullptr},
        CheckCase{"same T limits",
                  {{"MinTEdit", " 300"}, {"MaxTEdit", "300"}},
                  "Минимальное и максимальное значения температур должны быть различны",
                  6,
                  "MinTEdit"},
        CheckCase{"limits in reverse order",
                  {{"MinXEdit", "80"}, {"MaxXEdit", "20"}, {"MinTEdit", "900"}, {"MaxTEdit", "100"}},
                  nullptr,
                  0,
                  nullptr}),
    CheckName);

TEST_F(DialogTest, NewDiagramOpensWithNonameAndEmptyFields) {
  TNewDiagrForm form;
  EXPECT_EQ(form.windowTitle(), U("Создать новую диаграмму"));
  EXPECT_EQ(form.size(), QSize(512, 191));
  // Text put in before the opening shows that opening clears the fields; on a new form they would
  // be empty anyway.
  form.AEdit()->setText(U("left over"));
  Open(form);
  EXPECT_EQ(form.DiagramNameEdit()->text(), U("noname"));
  EXPECT_TRUE(FocusedAndSelected(form, form.DiagramNameEdit()));
  // With the whole default name selected, the first typed letter replaces it.
  EXPECT_EQ(form.DiagramNameEdit()->selectedText(), U("noname"));
  for (QLineEdit* e : {form.AEdit(), form.BEdit(), form.MinXEdit(), form.MaxXEdit(), form.MinTEdit(), form.MaxTEdit()})
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
  // The edits themselves cap the length, so longer typing is cut off at the field and needs no
  // message from the OK checks.
  EXPECT_EQ(form.DiagramNameEdit()->maxLength(), 64);
  EXPECT_EQ(form.AEdit()->maxLength(), 16);
  EXPECT_EQ(form.BEdit()->maxLength(), 16);
  // Cyrillic А, Х and Т in the limit captions.
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("MinXLabel"))->text(),
            QStringLiteral("Минимальная концентрация вещества \u0410, \u0425"));
  // The escapes make the alphabet visible: a Latin T looks the same on the screen but would fail
  // this comparison.
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("MinTTLabel"))->text(),
            QStringLiteral("Нижний предел температуры, \u0422"));
}

TEST_F(DialogTest, NewDiagramValuesAfterOk) {
  TNewDiagrForm form;
  Open(form);
  form.DiagramNameEdit()->setText(U("Свинец - олово"));
  form.AEdit()->setText(U("Pb"));
  form.BEdit()->setText(U("Sn"));
  form.MinXEdit()->setText(U("80"));
  // The leading blank here and the plus sign in the last field are valid spellings of a number and
  // must read as 20 and 400.
  form.MaxXEdit()->setText(U(" 20"));
  form.MinTEdit()->setText(U("-273"));
  form.MaxTEdit()->setText(U("+400"));
  form.OkBtnClick();
  // The getters below make sense only after an accepted OK, so the test stops here on a refusal.
  ASSERT_EQ(form.result(), mrOk);
  EXPECT_EQ(form.GetDiagramName(), A("Свинец - олово"));
  EXPECT_EQ(form.GetSubstanceA(), "Pb");
  EXPECT_EQ(form.GetSubstanceB(), "Sn");
  // As typed: the caller orders each pair.
  EXPECT_EQ(form.GetMinX(), 80);
  // The minimum stays 80 and the maximum 20: the dialog neither swaps the pair nor refuses it.
  EXPECT_EQ(form.GetMaxX(), 20);
  EXPECT_EQ(form.GetMinT(), -273);
  EXPECT_EQ(form.GetMaxT(), 400);
}

TEST_F(DialogTest, NewDiagramCloseAndEsc) {
  TNewDiagrForm form;
  Open(form);
  form.CloseBtn()->click();
  EXPECT_EQ(form.result(), mrCancel);
  Open(form);
  // QDialog turns Esc into reject(), so calling it stands for the key without depending on the
  // keyboard focus.
  form.reject();
  EXPECT_EQ(form.result(), mrCancel);
}

TEST_F(DialogTest, RenameOpensWithTheCurrentName) {
  // The name is set before the form opens, since the field is expected to show the diagram's name
  // and not a default such as "noname".
  diagram->SetName(A("Железо - углерод"));
  TRenameDiagramForm form(*diagram);
  EXPECT_EQ(form.windowTitle(), U("Новое имя диаграммы"));
  EXPECT_EQ(form.size(), QSize(475, 33));
  Open(form);
  EXPECT_EQ(form.DiagramNameEdit()->text(), U("Железо - углерод"));
  EXPECT_TRUE(FocusedAndSelected(form, form.DiagramNameEdit()));
  EXPECT_EQ(form.DiagramNameEdit()->maxLength(), 64);
  EXPECT_EQ(form.DiagramNameEdit()->size(), QSize(297, 22));
  // The ampersand marks the letter that works with Alt, so it is part of the expected caption.
  EXPECT_EQ(form.OkBtn()->text(), U("&Да"));
  EXPECT_EQ(form.CancelBtn()->text(), U("&Отмена"));
}

TEST_F(DialogTest, RenameChecks) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // Blank names of any kind, spaces or a tab, count as empty, while blanks around real text do not
  // stop the name.
  for (const Case c :
       {Case{"Fe-C", true}, Case{"  ", false}, Case{"", false}, Case{"\t", false}, Case{" Новое ", true}}) {
    TRenameDiagramForm form(*diagram);
    Open(form);
    form.DiagramNameEdit()->setText(U(c.text));
    form.OkBtnClick();
    if (c.accepted) {
      EXPECT_EQ(form.result(), mrOk) << c.text;
      // The last case comes after three refusals, so this also requires that no box from an
      // earlier pass is left in the list.
      EXPECT_TRUE(boxes.boxes.empty());
      // The name is compared with the text as typed: " Новое " keeps both of its outer blanks,
      // although a name made of blanks alone is refused.
      EXPECT_EQ(form.GetDiagramName(), A(c.text));
    } else {
      // mrNone means that the dialog has not ended, so the user can correct the name in the field,
      // which is focused and selected again.
      EXPECT_EQ(form.result(), mrNone) << c.text;
      const TBoxRequest box = OnlyBox();
      EXPECT_EQ(box.Text, U("Необходимо ввести имя диаграммы"));
      EXPECT_EQ(box.HelpContext, 3);
      EXPECT_TRUE(FocusedAndSelected(form, form.DiagramNameEdit()));
      EXPECT_TRUE(form.isVisible());
    }
  }
  // Even the accepted names leave the diagram untouched: the form only hands the new name over
  // through GetDiagramName, and applying it is up to the caller.
  EXPECT_EQ(diagram->GetName(), "Fe-C");
}

TEST_F(DialogTest, RenameCancel) {
  TRenameDiagramForm form(*diagram);
  Open(form);
  form.CancelBtn()->click();
  EXPECT_EQ(form.result(), mrCancel);
}

}  // namespace
}  // namespace eg::test

namespace eg::test {
namespace {

// The help button and F1 open the dialog's own topic.
TEST_F(DialogTest, HelpOpensTheDialogsTopic) {
  TNewLineForm line(*diagram);
  TNewPointForm point(*diagram);
  TNewMarkLineForm mark(*diagram);
  TNewDiagrForm fresh;
  TRenameDiagramForm rename(*diagram);
  TCopyForm copy;
  // Pointers to the QDialog base let one loop serve six unrelated form classes; the forms live on
  // the stack and outlast the loop.
  const std::pair<QDialog*, const char*> cases[] = {
      {&line, "line_dialog.html"},     {&copy, "copy_dialog.html"},         {&point, "point_dialog.html"},
      {&mark, "markline_dialog.html"}, {&fresh, "new_diagram_dialog.html"}, {&rename, "rename_dialog.html"}};
  for (const auto& [dialog, topic] : cases) {
    Open(*dialog);
    dialog->activateWindow();
    // A dialog without a HelpBtn skips this part and is checked through F1 alone.
    if (auto* help = dialog->findChild<QPushButton*>(QStringLiteral("HelpBtn"))) {
      EXPECT_EQ(help->text(), U("&Справка"));
      // Going back to the contents first means that a button that does nothing leaves
      // contents.html showing and fails the comparison.
      HelpWindow()->ShowTopic(QStringLiteral("contents.html"));
      help->click();
      EXPECT_EQ(HelpWindow()->CurrentTopic(), QString::fromUtf8(topic));
    }
    // The click has already brought up the expected topic, so the window is reset again; otherwise
    // the F1 check would pass without F1 doing anything.
    HelpWindow()->ShowTopic(QStringLiteral("contents.html"));
    // Emitting the signal runs the shortcut's handler without a key press, so the outcome does not
    // depend on which window is active. If a dialog had no F1 shortcut, nothing would be emitted
    // and the check after the loop would fail.
    for (QShortcut* s : dialog->findChildren<QShortcut*>())
      if (s->key() == QKeySequence(Qt::Key_F1)) emit s->activated();
    EXPECT_EQ(HelpWindow()->CurrentTopic(), QString::fromUtf8(topic)) << "F1";
    // Each dialog is hidden before the next one opens, so two of them are not on the screen
    // together.
    dialog->hide();
  }
  // The help window is shared and not owned by the dialogs here, so it is closed explicitly
  // instead of staying open for the tests that follow.
  HelpWindow()->close();
}

}  // namespace
}  // namespace eg::test
