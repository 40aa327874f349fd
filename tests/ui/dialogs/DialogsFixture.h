#pragma once
// Shared set-up of the dialog tests: a private settings file, a recording message presenter,
// a diagram with limits X 0..100 and T 200..1500, and helpers that show a dialog without
// exec(), fill its fields and look at the box it showed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "dialogs/ElemDialogs.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace eg::test {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }
inline AnsiString A(const char* utf8) { return ToWin1251(QString::fromUtf8(utf8)); }

// Field texts by object name.
using Fields = std::map<std::string, const char*>;

// One press of OK: the edits applied over a valid baseline, and what must come of it.
struct CheckCase {
  const char* what;
  Fields edits;
  const char* message;  // null: the dialog closes with 1
  int help;
  const char* focus;
};

inline std::ostream& operator<<(std::ostream& os, const CheckCase& c) { return os << c.what; }

// The test's name from the case's description: "min X above" gives MinXAbove.
inline std::string CheckName(const ::testing::TestParamInfo<CheckCase>& info) {
  std::string name;
  bool wordStart = true;
  for (const char* p = info.param.what; *p; ++p) {
    const char ch = *p;
    const bool lower = ch >= 'a' && ch <= 'z';
    if (lower || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
      name += wordStart && lower ? static_cast<char>(ch - 'a' + 'A') : ch;
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return name;
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    testing_only::SetIniFileName(dir.file("settings.INI"));
    SetIniSection(QStringLiteral("Settings"));
    diagram = std::make_unique<TDiagram>("Fe-C");
    diagram->SetMinX(0);
    diagram->SetMaxX(100);
    diagram->SetMinT(200);
    diagram->SetMaxT(1500);
  }
  void TearDown() override {
    testing_only::SetAlloyFileChooser({});
    testing_only::SetIniFileName(QString());
  }

  // Shows the dialog as the program would, without a modal loop, so that FormActivate runs.
  static void Open(QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
  }

  // The one box shown since the last call, or a failure.
  TBoxRequest OnlyBox() {
    EXPECT_EQ(boxes.boxes.size(), 1u);
    TBoxRequest r = boxes.boxes.empty() ? TBoxRequest{} : boxes.boxes.back();
    boxes.boxes.clear();
    return r;
  }

  // Sends one key press carrying text, as typing or an input method would.
  static void Type(QWidget* w, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
  }

  // The field is focused inside the dialog and its whole text selected.
  static ::testing::AssertionResult FocusedAndSelected(const QDialog& dialog, const QLineEdit* edit) {
    if (dialog.focusWidget() != edit)
      return ::testing::AssertionFailure()
             << "focus on " << (dialog.focusWidget() ? dialog.focusWidget()->objectName().toStdString() : "nothing")
             << ", expected " << edit->objectName().toStdString();
    if (!edit->text().isEmpty() && edit->selectedText() != edit->text())
      return ::testing::AssertionFailure()
             << "selected \"" << edit->selectedText().toStdString() << "\" of \"" << edit->text().toStdString() << "\"";
    return ::testing::AssertionSuccess();
  }

  // Sets the baseline and the case's edits, presses OK and checks the outcome.
  template <class Form>
  void RunCheck(Form& form, const Fields& baseline, const CheckCase& c) {
    Open(form);
    Fields all = baseline;
    for (const auto& [name, text] : c.edits) all[name] = text;
    for (const auto& [name, text] : all) {
      auto* edit = form.template findChild<QLineEdit*>(QString::fromStdString(name));
      ASSERT_TRUE(edit) << name;
      edit->setText(U(text));
    }
    boxes.boxes.clear();
    form.OkBtnClick();
    if (!c.message) {
      EXPECT_TRUE(boxes.boxes.empty()) << (boxes.boxes.empty() ? "" : boxes.boxes[0].Text.toStdString());
      EXPECT_EQ(form.result(), mrOk);
      EXPECT_FALSE(form.isVisible());
      return;
    }
    EXPECT_EQ(form.result(), mrNone);
    EXPECT_TRUE(form.isVisible());
    const TBoxRequest box = OnlyBox();
    EXPECT_EQ(box.Kind, TBoxKind::Error);
    EXPECT_EQ(box.Text, U(c.message));
    EXPECT_EQ(box.HelpContext, c.help);
    EXPECT_TRUE(FocusedAndSelected(form, form.template findChild<QLineEdit*>(QString::fromUtf8(c.focus))));
    // Nothing the user typed is lost.
    for (const auto& [name, text] : all)
      EXPECT_EQ(form.template findChild<QLineEdit*>(QString::fromStdString(name))->text(), U(text)) << name;
  }

  TempDir dir;
  RecordingPresenter boxes;
  std::unique_ptr<TDiagram> diagram;
};

}  // namespace eg::test
