/*
 * Checks the small dialogs for copying, exam instructions and program information: their result
 * codes, their texts and sizes, and the links they open. For the result codes, a driver step is
 * queued first, the dialog then runs its own modal loop, and the step answers it by a click, a key
 * or a close. The expected codes are numbers of the program's own, so they are written out rather
 * than taken from QDialog. The layout tests mostly read the form without showing it. The link test
 * swaps a shared opener for a recording one and puts the old one back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "dialogs/About.h"
#include "dialogs/CopyClp.h"
#include "dialogs/ExamHlp.h"
#include "support/ModalDriver.h"

namespace eg {
namespace {

using test::ModalDriver;
using test::PressKey;

// ---- Copy window ---------------------------------------------------------------------------

struct CopyCase {
  // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
  // no spaces.
  const char* name;
  // Runs while the form is open in exec() and has to end it, or the test would not get past that
  // call.
  std::function<void(TCopyForm*)> answer;
  // 1 asks for the diagram, 6 for the cooling curve, and 2 means nothing was chosen.
  int expected;
};

class CopyFormTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyFormTest, GivesTheResultTheCallerReads) {
  TCopyForm form;
  ModalDriver driver;
  // The step has to be queued before exec(), which blocks until the form is closed.
  driver.Then([&](QWidget* w) { GetParam().answer(qobject_cast<TCopyForm*>(w)); });
  EXPECT_EQ(form.exec(), GetParam().expected);
  EXPECT_TRUE(driver.Done());
}

// Escape and the close box must give 2, the same as the cancel button. QDialog's own value for a
// rejected dialog is 0, so the form has to translate it on each of these ways out.
INSTANTIATE_TEST_SUITE_P(
    Answers, CopyFormTest,
    ::testing::Values(CopyCase{"Diagram", [](TCopyForm* f) { f->CopyDiagramBtn()->click(); }, 1},
                      CopyCase{"CoolingCurve", [](TCopyForm* f) { f->CopyCoolingCurveBtn()->click(); }, 6},
                      CopyCase{"Cancel", [](TCopyForm* f) { f->CloseBtn()->click(); }, 2},
                      CopyCase{"Escape", [](TCopyForm* f) { PressKey(f, Qt::Key_Escape); }, 2},
                      CopyCase{"CloseBox", [](TCopyForm* f) { f->close(); }, 2},
                      CopyCase{"EnterTakesTheDefault", [](TCopyForm* f) { PressKey(f, Qt::Key_Return); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyForm, IsTheDesignedToolWindow) {
  TCopyForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Копировать в буфер"));
  EXPECT_EQ(form.size(), QSize(236, 88));
  // The flags hold the window type together with hints, so the mask picks out the type before the
  // comparison.
  EXPECT_EQ(form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(form.CopyDiagramBtn()->text(), QStringLiteral("Копировать &диаграмму"));
  EXPECT_EQ(form.CopyCoolingCurveBtn()->text(), QStringLiteral("Копировать кривую &охлаждения"));
  EXPECT_EQ(form.CloseBtn()->text(), QStringLiteral("&Отмена"));
  EXPECT_TRUE(form.CopyDiagramBtn()->isDefault());
  for (QPushButton* b : {form.CopyDiagramBtn(), form.CopyCoolingCurveBtn(), form.CloseBtn()}) {
    EXPECT_EQ(b->size(), QSize(229, 25));
    // Texts and sizes can be right while a button is partly cut off, so each button must also lie
    // wholly inside the form.
    EXPECT_TRUE(form.rect().contains(b->geometry()));
  }
}

// ---- Exam instructions ---------------------------------------------------------------------

// Written out on its own, so that any change of the program's text shows here.
const char kExamText[] =
    "\r\n"
    "              \xD0\x92\xD0\xAB \xD0\xA1\xD0\x94\xD0\x90\xD0\x81\xD0\xA2\xD0\x95 "
    "\xD0\xAD\xD0\x9A\xD0\x97\xD0\x90\xD0\x9C\xD0\x95\xD0\x9D - \xD0\x9F\xD0\xA0\xD0\x9E\xD0\xA7\xD0\xA2\xD0\x98"
    "\xD0\xA2\xD0\x95 \xD0\x98\xD0\x9D\xD0\xA1\xD0\xA2\xD0\xA0\xD0\xA3\xD0\x9A\xD0\xA6\xD0\x98\xD0\x98."
    "\r\n"
    "\r\n"
    "\r\n"
    "1. ПРАВИЛА: Однофазные области на диаграмме нумеруются латинскими буквами cлева направо и сверху вниз по "
    "алфавиту.\r\n"
    "\r\n"
    "2. ИСКЛЮЧЕНИЯ: Жидкая фаза. Поскольку студенты, как правило, знают, что жидкость на диаграмме находится выше "
    "\"линии ликвидус\" (т.е. сверху), однофазная и имеет вогнутую \"кривую охлаждения\", то эта область из "
    "экзамена исключена.\r\n"
    "\r\n"
    "3. ЦЕЛЬ: Вам необходимо расставить по местам кривые охлаждения и фазовые составы. Экзамен окончится, когда "
    "все составы будут отнесены на диаграмму и каждому из них будет соответствовать своя кривая. ЕСЛИ ДВА "
    "фазовых состава или две кривые бросить на область, зачтена будет одна - неправильная. Можете использовать "
    "это, чтобы узнать свойства области, где Вы ошиблись.\r\n"
    "\r\n"
    "4. МЕТОД: Как кривые, так и области надо брать мышью (нажав левую клавишу) и тащить на диаграмму, при этом "
    "клавишу не отпуская. Отпустив клавишу, Вы \"бросите\" объект на диаграмму. После этого сравните значок с "
    "легендой или обратите внимание на окно \"Результат\".\r\n"
    "\r\n"
    "5. ОЦЕНКА: По пятибалльной шкале с двумя знаками после запятой.";

TEST(ExamHelpForm, TheInstructionsAreTheTextByteForByte) {
  const QByteArray text = ExamInstructionsText().toUtf8();
  // Comparing UTF-8 bytes takes in line breaks, spaces and look-alike letters that a reader would
  // not notice.
  EXPECT_EQ(text, QByteArray(kExamText));
  const QStringList lines = ExamInstructionsText().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 13);
  EXPECT_TRUE(lines[1].startsWith(QString(14, QLatin1Char(' ')) + QStringLiteral("ВЫ")));
  // The "c" of "cлева" is the Latin letter, the "Ё" of "СДАЁТЕ" is there.
  const int at = lines[4].indexOf(QStringLiteral("лева")) - 1;
  // If the search finds nothing it returns -1 and the position becomes -2; a match at the very
  // start gives -1. Both are stopped here before the line is indexed.
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines[4][at].unicode(), 0x63);
  EXPECT_TRUE(lines[1].contains(QChar(0x0401)));
  EXPECT_FALSE(ExamInstructionsText().endsWith(QStringLiteral("\r\n")));
}

TEST(ExamHelpForm, ShowsTheInstructionsReadOnlyAndClosesWithYes) {
  TExamHelpForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Прочтите перед экзаменом"));
  EXPECT_EQ(form.size(), QSize(535, 360));
  EXPECT_EQ(form.Memo1()->size(), QSize(535, 325));
  // The memo hands its lines back joined by a single "\n", so the "\r\n" pairs of the source text
  // are replaced before comparing.
  EXPECT_EQ(form.Memo1()->toPlainText(), ExamInstructionsText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_TRUE(form.Memo1()->isReadOnly());
  // Tab must pass over the memo. Other ways of giving it the focus are not tested here.
  EXPECT_FALSE(form.Memo1()->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(form.Button1()->text(), QStringLiteral("&Да"));
  EXPECT_TRUE(form.Button1()->isDefault());

  // The whole text is in view: nothing to scroll.
  form.show();
  // The scroll bar gets its range when the shown window is laid out, so pending events are handled
  // before it is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Memo1()->verticalScrollBar()->maximum(), 0);
  form.hide();
}

// Both dialogs share one convention with the copy window: 1 when accepted, 2 when left by Escape
// or the close box.
TEST(SmallWindows, EnterGivesOkEscAndTheCloseBoxGiveCancel) {
  struct Case {
    const char* name;
    // A factory instead of a finished dialog, so that each case runs on a new one that no earlier
    // answer has touched.
    std::function<QDialog*()> make;
    std::function<void(QWidget*)> answer;
    int expected;
  };
  const auto enter = [](QWidget* w) { PressKey(w, Qt::Key_Return); };
  const auto esc = [](QWidget* w) { PressKey(w, Qt::Key_Escape); };
  const auto closeBox = [](QWidget* w) { w->close(); };
  const auto exam = [] { return static_cast<QDialog*>(new TExamHelpForm); };
  const auto about = [] { return static_cast<QDialog*>(new TAboutForm); };
  const Case cases[] = {{"exam Enter", exam, enter, 1},        {"exam Esc", exam, esc, 2},
                        {"exam close box", exam, closeBox, 2}, {"about Enter", about, enter, 1},
                        {"about Esc", about, esc, 2},          {"about close box", about, closeBox, 2}};
  for (const Case& c : cases) {
    // The pointer owns the dialog made for this round and deletes it at the end of the round,
    // after the driver, which is declared later.
    std::unique_ptr<QDialog> dialog(c.make());
    ModalDriver driver;
    driver.Then(c.answer);
    EXPECT_EQ(dialog->exec(), c.expected) << c.name;
    EXPECT_TRUE(driver.Done()) << c.name;
  }
}

// ---- About window --------------------------------------------------------------------------

TEST(AboutForm, OpensSmallAndTheToggleSwitchesBetweenTheTwoHeights) {
  TAboutForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе"));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(form.size(), QSize(404, 162));
  // The outer height is 26 more than the 162 of the form itself. The toggle adds 50 to it, giving
  // 238, and must take exactly as much away again.
  EXPECT_EQ(form.OuterHeight(), 188);
  EXPECT_EQ(form.Button2()->text(), QStringLiteral(">>"));

  form.Button2()->click();
  EXPECT_EQ(form.OuterHeight(), 238);
  EXPECT_EQ(form.Button2()->text(), QStringLiteral("<<"));
  // The lower section's links are inside the enlarged window only.
  EXPECT_TRUE(form.rect().contains(form.Label3()->geometry()));
  EXPECT_TRUE(form.rect().contains(form.Label5()->geometry()));

  form.Button2()->click();
  EXPECT_EQ(form.OuterHeight(), 188);
  EXPECT_EQ(form.Button2()->text(), QStringLiteral(">>"));
  // No part of the label may show in the small window, so this asks for no overlap at all instead
  // of merely "not contained".
  EXPECT_FALSE(form.rect().intersects(form.Label3()->geometry()));
}

TEST(AboutForm, NamesTheProgramAndItsVersion) {
  TAboutForm form;
  // Texts are collected from all labels at any depth, so the test does not depend on which label
  // holds which words. The version number itself is not checked.
  QStringList texts;
  for (QLabel* l : form.findChildren<QLabel*>()) texts << l->text();
  const QString all = texts.join(QLatin1Char('\n'));
  EXPECT_TRUE(all.contains(QStringLiteral("Eutectographics")));
  EXPECT_TRUE(all.contains(QStringLiteral("Версия ")));
  EXPECT_TRUE(all.contains(QStringLiteral("диаграмм")));
}

TEST(AboutForm, ALinkLabelOpensItsOwnText) {
  std::vector<QUrl> opened;
  auto saved = TAboutForm::UrlOpener();
  // UrlOpener() returns a reference to a function shared by all forms. Replacing it records the
  // addresses instead of opening them, and because the replacement refers to a local vector, the
  // old function is put back at the end.
  TAboutForm::UrlOpener() = [&](const QUrl& url) { opened.push_back(url); };
  {
    TAboutForm form;
    // Label3 and Label5 lie in the lower section, so the window is enlarged before they are
    // clicked.
    form.Button2()->click();
    for (QLabel* label : {form.Label2(), form.Label3(), form.Label5()}) {
      const QPointF at(2, 2);
      QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      // On release the button is named as the cause but is no longer held, so the set of pressed
      // buttons is empty. Both events are sent directly and handled before the call returns, so no
      // event loop is needed.
      QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QCoreApplication::sendEvent(label, &press);
      QCoreApplication::sendEvent(label, &release);
    }
    ASSERT_EQ(opened.size(), 3u);
    // The order of the clicks is the order of the records, which ties each address to its own
    // label. The expected value comes from the label's text, so new link texts need no change
    // here.
    EXPECT_EQ(opened[0], LinkUrl(form.Label2()->text()));
    EXPECT_EQ(opened[1], LinkUrl(form.Label3()->text()));
    EXPECT_EQ(opened[2], LinkUrl(form.Label5()->text()));
    EXPECT_EQ(form.Label2()->font().underline(), true);
  }
  TAboutForm::UrlOpener() = saved;
}

TEST(AboutForm, LinkUrlTellsMailFromWebAddresses) {
  struct Case {
    const char* text;
    const char* url;
  };
  const Case cases[] = {
      {"https://www.qt.io", "https://www.qt.io"},
      {"www.qt.io", "http://www.qt.io"},
      {"teacher@school.example", "mailto:teacher@school.example"},
      {"mailto:teacher@school.example", "mailto:teacher@school.example"},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkUrl(QString::fromUtf8(c.text)), QUrl(QString::fromUtf8(c.url))) << c.text;
}

}  // namespace
}  // namespace eg
