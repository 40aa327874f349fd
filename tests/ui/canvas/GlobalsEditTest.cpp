/*
 * Checks the helper functions that dialogs use on their line edits: validating a number, testing
 * for blanks, comparing names, reading a point, reporting a bad entry and clearing a form. Most
 * tests put a text into a bare edit and look at the returned value. The rejection test needs a
 * shown, active form because it follows the keyboard focus, and a recording presenter collects the
 * message for inspection.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "canvas/widgets/GlobalsEdit.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"

namespace eg {
namespace {

TEST(GlobalsEdit, CheckEditRange) {
  // The results are 0 for text that is not a number, 1 for a value in range, 2 for one above the
  // maximum and 3 for one below the minimum. Both limits belong to the range. "2147483647" still
  // reads as a number and gives 2, while "99999999999" does not fit an int and gives 0.
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"50", 1},  {"100", 1},  {"0", 1},          {"101", 2}, {"-1", 3},          {"abc", 0},
      {"", 0},    {" 50 ", 1}, {"+100", 1},       {"5 0", 0}, {"99999999999", 0}, {"-2147483648", 3},
      {"1e2", 0}, {"50%", 0},  {"2147483647", 2},
  };
  QLineEdit edit;
  for (const Case& c : cases) {
    edit.setText(QString::fromUtf8(c.text));
    EXPECT_EQ(CheckEditRange(&edit, 0, 100), c.expected) << '"' << c.text << '"';
  }
  // Min is tested first: with an empty range a value below both gives 3.
  edit.setText(QStringLiteral("5"));
  EXPECT_EQ(CheckEditRange(&edit, 10, 0), 3);
  edit.setText(QStringLiteral("20"));
  // 20 is not below the minimum of 10, so the second test decides: it is above the maximum of 0.
  EXPECT_EQ(CheckEditRange(&edit, 10, 0), 2);
}

TEST(GlobalsEdit, IsEditEmpty) {
  struct Case {
    QString text;
    bool empty;
  };
  // Control characters such as 0x01 count as blank, but the no-break space 0xA0 does not.
  // QString::trimmed() decides both the other way round, so it cannot simply replace this check.
  const Case cases[] = {{"", true},     {"   ", true}, {"\t \r\n", true}, {QString(QChar(0x01)), true},
                        {" a ", false}, {"0", false},  {"Ж", false},      {QString(QChar(0xA0)), false}};
  QLineEdit edit;
  for (const Case& c : cases) {
    edit.setText(c.text);
    EXPECT_EQ(IsEditEmpty(&edit), c.empty) << c.text.toStdString();
  }
}

TEST(GlobalsEdit, EditsEqual) {
  struct Case {
    QString a, b;
    bool equal;
  };
  // Outer blanks and case are ignored, but the texts are not read as numbers, so "10" and "010"
  // differ.
  const Case cases[] = {
      {" Cu", "cu", true},    {"Медь ", "  мЕДЬ", true}, {"ёлка", "ЁЛКА", true}, {"10", "010", false},
      {"Cu", "Cu2", false},   {"", "   ", true},         {"Fe", "Ге", false},  // Cyrillic look-alike is another letter
      {"α-Fe", "Α-FE", true},  // outside the code page: compared by Unicode rules
      {"α", "β", false},       // not two empty encodings
      {"α", "", false},
  };
  QLineEdit e1, e2;
  for (const Case& c : cases) {
    e1.setText(c.a);
    e2.setText(c.b);
    EXPECT_EQ(EditsEqual(&e1, &e2), c.equal) << c.a.toStdString() << " / " << c.b.toStdString();
    EXPECT_EQ(EditsEqual(&e2, &e1), c.equal) << "symmetric";
  }
}

TEST(GlobalsEdit, ReadPointFromEdits) {
  QLineEdit x, t;
  // Starts with values unlike the ones entered, so the first comparison proves that both
  // coordinates were written.
  TPoint p{1, 2};
  x.setText(QStringLiteral(" -273 "));
  t.setText(QStringLiteral("\t2000"));
  ReadPointFromEdits(&x, &t, p);
  EXPECT_EQ(p, (TPoint{-273, 2000}));

  // Blanks around a number are accepted, as above, but one between its digits makes the text
  // invalid.
  t.setText(QStringLiteral("2 000"));
  EXPECT_THROW(ReadPointFromEdits(&x, &t, p), EConvertError);
  EXPECT_EQ(p, (TPoint{-273, 2000})) << "the point is left as it was";
  x.setText(QString());
  t.setText(QStringLiteral("5"));
  EXPECT_THROW(ReadPointFromEdits(&x, &t, p), EConvertError);
}

TEST(GlobalsEdit, RejectEditReportsFocusesAndSelects) {
  // Created before the call, so that the message box is recorded here and can be checked.
  test::RecordingPresenter boxes;
  QDialog form;
  auto* layout = new QVBoxLayout(&form);
  auto* other = new QLineEdit(QStringLiteral("other"));
  auto* bad = new QLineEdit(QStringLiteral("12x"));
  layout->addWidget(other);
  layout->addWidget(bad);
  form.show();
  // Focus belongs to the active window, so the form is activated and another edit focused first;
  // the later move to the bad edit can then be seen.
  QApplication::setActiveWindow(&form);
  other->setFocus();
  QApplication::processEvents();

  EXPECT_EQ(RejectEdit(bad, QStringLiteral("Координата вне диапазона"), hc::PointConcentration), 0);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Error);
  EXPECT_EQ(boxes.boxes[0].Text, QStringLiteral("Координата вне диапазона"));
  EXPECT_EQ(boxes.boxes[0].HelpContext, hc::PointConcentration);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), bad);
  EXPECT_EQ(bad->selectedText(), QStringLiteral("12x"));
  // The rejected text stays in place and is selected, so typing replaces it.
  EXPECT_EQ(bad->text(), QStringLiteral("12x"));
}

// A spin box and an editable combo box each contain a line edit of their own. Clearing every
// QLineEdit below the form would wipe these too, so they must be skipped, while an edit nested in
// a group box must still be reached.
TEST(GlobalsEdit, ClearEditsEmptiesThePlainEditsOnly) {
  QDialog form;
  auto* layout = new QVBoxLayout(&form);
  auto* top = new QLineEdit(QStringLiteral("noname"));
  auto* group = new QGroupBox;
  auto* nested = new QLineEdit(QStringLiteral("Cu"), group);
  auto* spin = new QSpinBox;
  spin->setValue(42);
  auto* combo = new QComboBox;
  combo->setEditable(true);
  combo->setEditText(QStringLiteral("Fe"));
  layout->addWidget(top);
  layout->addWidget(group);
  layout->addWidget(spin);
  layout->addWidget(combo);
  QLineEdit outside(QStringLiteral("stays"));

  ClearEdits(&form);
  EXPECT_TRUE(top->text().isEmpty());
  EXPECT_TRUE(nested->text().isEmpty());
  EXPECT_EQ(spin->value(), 42);
  EXPECT_EQ(spin->text(), QStringLiteral("42"));
  EXPECT_EQ(combo->currentText(), QStringLiteral("Fe"));
  EXPECT_EQ(outside.text(), QStringLiteral("stays"));
  // A null form must be accepted and do nothing.
  ClearEdits(nullptr);
}

}  // namespace
}  // namespace eg
