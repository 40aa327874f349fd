// The dialogs and small windows in both interface languages: their captions read back, no
// Russian left in the English ones, the English fitting the designed sizes, the messages of
// their checks, and a switch of the language while a window is open.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "DialogsFixture.h"
#include "base/ConvertError.h"
#include "boxes/BoxesEx.h"
#include "dialogs/About.h"
#include "dialogs/AnsiEditGuard.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/CopyClp.h"
#include "dialogs/DiagramCheckForm.h"
#include "dialogs/ExamHlp.h"
#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/MicrostructureWindow.h"
#include "dialogs/NewDiagr.h"
#include "dialogs/NewLine.h"
#include "dialogs/NewMLine.h"
#include "dialogs/NewPoint.h"
#include "dialogs/PictureExport.h"
#include "dialogs/RenDiagr.h"
#include "dialogs/ResultsForm.h"
#include "dialogs/StudentDlg.h"
#include "dialogs/TeacherPassword.h"
#include "model/DiagrElem.h"
#include "model/stacks.h"
#include "records/ExamRecord.h"
#include "support/LanguageScope.h"
#include "support/ModalDriver.h"

namespace eg::test {
namespace {

// Every text of the window a user reads as a caption: the window's title, labels, buttons,
// group boxes, tips, placeholders, spin box texts, combo items, table headers, list items,
// the read-only memos. What the user types (line edits) and table cells are data.
QStringList CaptionTexts(const QWidget* window) {
  QStringList texts{window->windowTitle()};
  // findChildren returns descendants and not the window itself, so the window is put in first.
  // Without that its own tool tip and status tip would never be read.
  std::vector<const QWidget*> widgets{window};
  for (const QWidget* w : window->findChildren<QWidget*>()) widgets.push_back(w);
  for (const QWidget* w : widgets) {
    texts << w->toolTip() << w->statusTip();
    // The tests for type stand side by side, not as an else-if chain, because one widget can match
    // more than one of them. A QSpinBox is also a QAbstractSpinBox, so it gives its special value
    // text as well as its prefix and suffix.
    if (const auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) texts << e->placeholderText();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) texts << s->specialValueText();
    if (const auto* s = qobject_cast<const QSpinBox*>(w)) texts << s->prefix() << s->suffix();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    // horizontalHeaderItem returns null for a column that was given no header item, so such a
    // column adds nothing to the list.
    if (const auto* t = qobject_cast<const QTableWidget*>(w))
      for (int i = 0; i < t->columnCount(); ++i)
        if (const QTableWidgetItem* h = t->horizontalHeaderItem(i)) texts << h->text();
    if (const auto* list = qobject_cast<const QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    // A memo becomes one entry however many lines it has, so a caption expected from it must match
    // the whole text. Nothing here asks whether the memo is read-only: typed text in an editable
    // one would be collected too.
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) texts << m->toPlainText();
  }
  // An empty string compares equal to a null QString, so this drops both kinds. What remains are
  // the texts that widgets really have.
  texts.removeAll(QString());
  return texts;
}

// Returns the offending texts and not just a yes or no, so that a failed check can print which
// captions are still Russian.
QStringList WithCyrillic(const QStringList& texts) {
  QStringList found;
  for (const QString& t : texts)
    if (HasCyrillic(t)) found << t;
  return found;
}

// The widgets of a form of fixed geometry whose text needs more room than it has.
QStringList ClippedTexts(const QWidget* window) {
  QStringList clipped;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // isHidden looks at the widget's own state. A child that was not hidden itself but sits in a
    // hidden parent is still measured.
    if (w->isHidden()) continue;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      // A label without text has nothing to clip, and a label with a picture gets its size hint
      // from the picture, which says nothing about text.
      if (l->text().isEmpty() || l->pixmap().isNull() == false) continue;
      // A wrapping label keeps its width and grows downwards, so the height it needs at its
      // present width is compared. If the text takes 45 pixels at that width and the label is 40
      // high, it is clipped. A label that doesn't wrap is judged by its width alone.
      const bool fits =
          l->wordWrap() ? l->heightForWidth(l->width()) <= l->height() : l->sizeHint().width() <= l->width();
      if (!fits) clipped << l->text();
    } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
      // The style's own minimum width of a button is no part of its text.
      const QString text = QString(b->text()).remove(QLatin1Char('&'));
      // The text must leave 8 pixels free in the button: a text 60 pixels wide passes in a button
      // of 68 and is reported in one of 67. The ampersand was taken out first because it marks the
      // shortcut letter and isn't drawn. The list gets the text with its ampersand, as the source
      // has it.
      if (b->fontMetrics().horizontalAdvance(text) + 8 > b->width()) clipped << b->text();
    } else if (const auto* c = qobject_cast<const QAbstractButton*>(w)) {
      // This catches check boxes, radio buttons and the like, whose size hint includes the
      // indicator. QPushButton is a QAbstractButton too, so its own branch has to come earlier or
      // it would be measured here by the style's hint.
      if (c->sizeHint().width() > c->width()) clipped << c->text();
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
      // The title needs its own width plus 16 pixels: a title of 100 pixels fits in a group box
      // 116 wide and no narrower.
      if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width()) clipped << g->title();
    }
  }
  return clipped;
}

// English for a scope, as TLanguageScope, with the windows already open getting the change
// (Qt posts it to each window) before the scope's first check.
class TEnglishShown {
 public:
  TEnglishShown() {
    // The change of language reaches open windows as a posted event, so the texts stay old until
    // the event loop runs. processEvents delivers it at once; without that call the first check in
    // the scope would read the Russian captions.
    ApplyLanguage(ELanguage::English);
    QApplication::processEvents();
  }
  ~TEnglishShown() {
    // The way back is always to Russian, not to whatever language was set before, so scopes of
    // this kind must not be nested. Events are run again so that checks after the scope see the
    // Russian texts. Declare the scope after the window it acts on: it is then destroyed first,
    // while the window is still alive to take the change.
    ApplyLanguage(ELanguage::Russian);
    QApplication::processEvents();
  }
  // A copy would have its own destructor and would switch back to Russian while the first scope is
  // still in use.
  TEnglishShown(const TEnglishShown&) = delete;
  TEnglishShown& operator=(const TEnglishShown&) = delete;
};

// An empty list gives an empty string. The tests compare the result with "" and not with a count,
// so a failure prints the texts at fault, separated by bars.
std::string Joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

// ---- Every dialog in both languages -----------------------------------------------------------

using Maker = std::function<std::unique_ptr<QWidget>(const TDiagram& diagram, const QString& folder)>;

// One dialog with captions to look for in each language. The two caption lists are samples, not
// complete inventories: what they leave out is still covered by the search for Cyrillic in the
// English window.
struct DialogCase {
  const char* what;
  // Called twice in a test, once for each language, so it has to build a new window on each call.
  Maker make;
  std::vector<const char*> russian;  // captions the window shows in Russian
  std::vector<const char*> english;  // the same captions in English
  bool fixedGeometry;                // placed by hand: every text must fit its widget
};

// GoogleTest prints the parameter of a failed test through this operator. Without it the struct
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const DialogCase& c) { return os << c.what; }

// Wraps the description in a CheckCase so that CheckName can be used for dialogs as well. The
// other fields of the CheckCase are fillers; only the description and the index carry information.
std::string DialogName(const ::testing::TestParamInfo<DialogCase>& info) {
  return CheckName({CheckCase{info.param.what, {}, nullptr, 0, nullptr}, info.index});
}

// For a form that needs neither the diagram nor the folder. T must have a default constructor and
// derive from QWidget, because the result is converted to a pointer to QWidget.
template <class T>
Maker Plain() {
  return [](const TDiagram&, const QString&) { return std::make_unique<T>(); };
}
// For a form built on a diagram. The reference goes straight to the form's constructor, so the
// diagram has to be alive for the call; OpenCase passes the fixture's own, which outlives the
// windows made in the test body.
template <class T>
Maker OnDiagram() {
  return [](const TDiagram& d, const QString&) { return std::make_unique<T>(d); };
}

// DialogTest already is a GoogleTest fixture, so only the parameter interface is added to it.
// Deriving from TestWithParam as well would bring in the Test base class twice.
class BothLanguages : public DialogTest, public ::testing::WithParamInterface<DialogCase> {
 protected:
  std::unique_ptr<QWidget> OpenCase() {
    // The folder is created before the maker runs, whichever dialog is being made. mkpath also
    // succeeds when the folder already exists, so the second window of a test can go through the
    // same step.
    QDir().mkpath(dir.file(QStringLiteral("results")));
    std::unique_ptr<QWidget> w = GetParam().make(*diagram, dir.file(QStringLiteral("results")));
    // Showing the window and running the events lets layouts and pending updates settle. The sizes
    // that ClippedTexts compares would not be final before that.
    w->show();
    QApplication::processEvents();
    return w;
  }
  static void ExpectCaptions(const QWidget& w, const std::vector<const char*>& expected) {
    // contains compares whole entries, so an expected caption must match to the letter, with its
    // ampersand, spaces and line breaks. The check in the loop doesn't stop the test, so one run
    // reports each caption that is missing, next to the texts that were found.
    const QStringList texts = CaptionTexts(&w);
    for (const char* e : expected) EXPECT_TRUE(texts.contains(U(e))) << e << " not among " << Joined(texts);
  }
};

TEST_P(BothLanguages, ShowsItsCaptionsAndNoRussianInEnglishAndTheEnglishFits) {
  {
    // The block destroys the Russian window before the language changes. The English window is
    // therefore built in English from the start; how an open window takes a switch is tested
    // separately further down.
    std::unique_ptr<QWidget> w = OpenCase();
    ExpectCaptions(*w, GetParam().russian);
  }
  // Declared before the window, so the window is gone by the time the language is set back.
  TLanguageScope english(ELanguage::English);
  std::unique_ptr<QWidget> w = OpenCase();
  ExpectCaptions(*w, GetParam().english);
  // This looks at each collected text and not just the expected ones, so it catches a caption that
  // was left untranslated and that nobody listed in the case.
  EXPECT_EQ(Joined(WithCyrillic(CaptionTexts(w.get()))), "");
  if (GetParam().fixedGeometry) {
    EXPECT_EQ(Joined(ClippedTexts(w.get())), "");
  }
}

// To add a dialog, give a caption exactly as the widget holds it: the ampersand before the
// shortcut letter belongs to the text and may stand at another letter in each language. Set the
// last field to true for a form placed by hand, as its widgets don't grow with a longer English
// text.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, BothLanguages,
    ::testing::Values(
        DialogCase{"new line",
                   OnDiagram<TNewLineForm>(),
                   {"Добавить линию", "Имя линии", "Прямая", "Закр&ыть"},
                   {"Add Line", "Line name", "Straight", "&Close"},
                   true},
        DialogCase{"new point",
                   OnDiagram<TNewPointForm>(),
                   {"Добавить точку", "Точка солидус", "Выгнутая", "Вещество под точкой"},
                   {"Add Point", "Solidus point", "Convex", "Phase below the point"},
                   true},
        DialogCase{"new marking line",
                   OnDiagram<TNewMarkLineForm>(),
                   {"Добавить линию разметки", "Конец линии, координата T", "&Справка"},
                   {"Add Marking Line", "Line end, T coordinate", "&Help"},
                   true},
        DialogCase{"new diagram",
                   Plain<TNewDiagrForm>(),
                   {"Создать новую диаграмму", "Вещество слева", "Нижний предел температуры, Т"},
                   {"New Diagram", "Left substance", "Lower temperature limit, T"},
                   true},
        DialogCase{"rename",
                   OnDiagram<TRenameDiagramForm>(),
                   {"Новое имя диаграммы", "&Да"},
                   {"New Diagram Name", "&OK"},
                   true},
        DialogCase{"copy",
                   Plain<TCopyForm>(),
                   {"Копировать в буфер", "Копировать кривую &охлаждения"},
                   {"Copy to Clipboard", "Copy Cooling &Curve"},
                   true},
        DialogCase{"about",
                   Plain<TAboutForm>(),
                   {"О программе", "Для учителей и студентов", "https://ru.wikipedia.org/wiki/Эвтектика"},
                   {"About", "For teachers and students", "https://en.wikipedia.org/wiki/Eutectic_system"},
                   true},
        DialogCase{"exam help",
                   Plain<TExamHelpForm>(),
                   {"Прочтите перед экзаменом", "&Да"},
                   {"Read Before the Exam", "&OK"},
                   true},
        DialogCase{"student",
                   [](const TDiagram&, const QString&) {
                     return std::make_unique<TStudentForm>(TStudent{QStringLiteral("Smith"), QStringLiteral("M-1")});
                   },
                   {"Экзамен: кто его сдаёт", "Фамилия и имя:", "Отмена"},
                   {"Exam: Who Is Taking It", "Full name:", "Cancel"},
                   false},
        DialogCase{"teacher unlock",
                   Plain<TTeacherUnlockForm>(),
                   {"Пароль преподавателя", "Введите пароль преподавателя"},
                   {"Teacher Password", "Enter the teacher password"},
                   false},
        DialogCase{"teacher password set",
                   [](const TDiagram&, const QString&) {
                     // The flag decides which variant of the form is checked. With true the case
                     // expects the current password and the button to remove it; with false, in
                     // the next case, the field to repeat a new one. The callback has to be
                     // supplied, but the test clicks nothing in the form.
                     return std::make_unique<TTeacherPasswordForm>(true, [](const QString&) { return false; });
                   },
                   {"Текущий пароль:", "Снять пароль", "после этого программа не спрашивает пароль"},
                   {"Current password:", "Remove Password", "After this the program asks for no password"},
                   false},
        DialogCase{
            "teacher password new",
            [](const TDiagram&, const QString&) {
              return std::make_unique<TTeacherPasswordForm>(false, [](const QString&) { return false; });
            },
            {"Новый пароль ещё раз:", "Пароль закроет для студентов конструктор, настройки\nи результаты экзаменов."},
            {"New password again:",
             "The password locks the Constructor, the Settings\nand the exam results for students."},
            false},
        DialogCase{"results",
                   [](const TDiagram&, const QString& folder) { return std::make_unique<TResultsForm>(folder); },
                   {"Результаты экзаменов", "Дата и время", "все группы", "не задано", "Сохранить в CSV..."},
                   {"Exam Results", "Date and time", "all groups", "not set", "Save as CSV..."},
                   false},
        DialogCase{"diagram check",
                   [](const TDiagram&, const QString&) {
                     // The list of findings is set, although empty, because the summary "No errors
                     // found." is what the case expects after a check without results.
                     auto f = std::make_unique<TDiagramCheckForm>();
                     f->SetFindings({});
                     return f;
                   },
                   {"Проверка диаграммы", "Ошибок не найдено.", "Проверить снова"},
                   {"Diagram Check", "No errors found.", "Check Again"},
                   false},
        DialogCase{"microstructure",
                   [](const TDiagram&, const QString&) { return std::make_unique<TMicrostructureWindow>(nullptr); },
                   {"Микроструктура", "Отпустите кнопку мыши на диаграмме на странице \"Обучение\""},
                   {"Microstructure", "Release the mouse button on the diagram of the \"Teaching\" page"},
                   false},
        DialogCase{"picture export",
                   Plain<TExportForm>(),
                   {"Экспорт рисунка", "Р&азрешение PNG:", " точек на дюйм"},
                   {"Export Picture", "PNG &resolution:", " dots per inch"},
                   false},
        DialogCase{"worksheet",
                   Plain<TWorksheetForm>(),
                   {"Рабочий лист", "необязательно", "Обзор…"},
                   {"Worksheet", "optional", "Browse…"},
                   false},
        DialogCase{"help",
                   Plain<THelpWindow>(),
                   {"Справка Eutectographics", "< &Назад", "алфавитный указатель"},
                   {"Eutectographics Help", "< &Back", "Alphabetical index"},
                   false}),
    DialogName);

// ---- The message box window --------------------------------------------------------------------

struct BoxCase {
  // Used unchanged as the name of the test, so it must be unique among the cases and consist of
  // letters, digits and underscores. DialogCase differs here: its description may have spaces and
  // goes through CheckName.
  const char* what;
  // Opens the box and blocks until it is closed. The int only gives the different box functions
  // one signature: those without a result return 0 in their lambda, and Shown ignores the value.
  std::function<int()> ask;
  const char* russianCaption;
  const char* englishCaption;
  // The English texts of the buttons shown, in the order Yes, No, Cancel, Help.
  std::vector<const char*> englishButtons;
};

std::ostream& operator<<(std::ostream& os, const BoxCase& c) { return os << c.what; }

class MessageBoxLanguages : public ::testing::TestWithParam<BoxCase> {
 protected:
  void SetUp() override {
    InstallBoxExForm();
    // A help window may have been left by an earlier test in the same process. The pointer is null
    // when there is none.
    if (THelpWindow* w = ExistingHelpWindow()) w->hide();
  }
  void TearDown() override { CloseModalWindows(); }

  // Shows the box, reads its caption and the texts of the shown buttons, closes it with Esc.
  static QStringList Shown(const BoxCase& c) {
    QStringList seen;
    ModalDriver driver;
    // The step has to be queued before the box is asked for, because ask() doesn't return while
    // the box is open. The step runs inside that call, so its reference to the local list stays
    // valid.
    driver.Then([&seen](QWidget* w) {
      auto* form = qobject_cast<TBoxExForm*>(w);
      ASSERT_TRUE(form);
      seen << form->windowTitle();
      // The buttons are read in a fixed order and the hidden ones are left out, so the list shows
      // both which buttons a kind of box has and what they say. A box with Yes and Help in English
      // gives its caption, then "&Yes", then "&Help".
      for (QPushButton* b : {form->YesBtn(), form->NoBtn(), form->CancelBtn(), form->HelpBtn()})
        if (!b->isHidden()) seen << b->text();
      // Closing the box ends its modal loop and lets ask() below return.
      PressKey(w, Qt::Key_Escape);
    });
    c.ask();
    // Shows that the step really ran. If it hadn't, the list would be empty for a reason that has
    // nothing to do with captions.
    EXPECT_TRUE(driver.Done());
    return seen;
  }
};

TEST_P(MessageBoxLanguages, CaptionAndButtonsFollowTheLanguage) {
  const BoxCase& c = GetParam();
  const QStringList russian = Shown(c);
  // Calling front() on an empty list is undefined, so the test must stop here and not go on as it
  // would after an EXPECT.
  ASSERT_FALSE(russian.isEmpty());
  EXPECT_EQ(russian.front(), U(c.russianCaption));
  TLanguageScope english(ELanguage::English);
  // In English the whole list is compared, so a button too many, one missing or one out of order
  // fails the test. In Russian the caption alone is compared.
  QStringList expected{U(c.englishCaption)};
  for (const char* b : c.englishButtons) expected << U(b);
  EXPECT_EQ(Shown(c), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxLanguages,
                         ::testing::Values(BoxCase{"Warning",
                                                   [] {
                                                     WarningBox(QStringLiteral("x"));
                                                     return 0;
                                                   },
                                                   "Внимание!",
                                                   "Warning",
                                                   {"&Yes"}},
                                           BoxCase{"Error",
                                                   [] {
                                                     ErrorBox(QStringLiteral("x"), 0);
                                                     return 0;
                                                   },
                                                   "Ошибка!",
                                                   "Error",
                                                   {"&Yes", "&Help"}},
                                           BoxCase{"YesNo",
                                                   [] { return YesNoBox(QStringLiteral("x")) ? 1 : 0; },
                                                   "Выберите:",
                                                   "Please Choose",
                                                   {"&Yes", "&No"}},
                                           BoxCase{"YesNoCancel",
                                                   [] { return YesNoCancelBox(QStringLiteral("x"), 0); },
                                                   "Выберите:",
                                                   "Please Choose",
                                                   {"&Yes", "&No", "&Cancel", "&Help"}}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.what); });

// Borrows the fixture for its SetUp and TearDown only. A TEST_F has no parameter, so GetParam must
// not be called here.
TEST_F(MessageBoxLanguages, TheOpenBoxTakesTheNewLanguageAndKeepsItsText) {
  TBoxExForm form;
  ModalDriver driver;
  driver.Then([&form](QWidget*) {
    // The switch happens inside the box's modal loop, while Execute is still waiting. The event is
    // posted, so it has to be run before the texts are read.
    ApplyLanguage(ELanguage::English);
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(form.HelpBtn()->text(), QStringLiteral("&Help"));
    // The message belongs to the caller and was passed in as finished text, so it stays as it is
    // while caption and buttons change.
    EXPECT_EQ(form.StaticText()->text(), QStringLiteral("Kept"));
    // Russian is restored within the step, so that the open form can be checked for the way back
    // too and later tests start in the usual language.
    ApplyLanguage(ELanguage::Russian);
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), U("Ошибка!"));
    // Ends Execute below, which would otherwise keep waiting for an answer.
    form.done(mrYes);
  });
  TBoxRequest request;
  request.Kind = TBoxKind::Error;
  request.Text = QStringLiteral("Kept");
  form.Execute(request);
  EXPECT_TRUE(driver.Done());
}

// ---- The checks' messages in English --------------------------------------------------------

class EnglishChecks : public DialogTest, public ::testing::WithParamInterface<CheckCase> {};

// The case's description names its dialog first.
TEST_P(EnglishChecks, Ok) {
  TLanguageScope english(ELanguage::English);
  const std::string what = GetParam().what;
  // rfind with position 0 can match at the very beginning only, so this asks whether the
  // description starts with the word. "point X too large" goes to the point form, "line ends same"
  // to the line form, and anything else to the new diagram form. A case for a further dialog needs
  // its own branch.
  if (what.rfind("point", 0) == 0) {
    TNewPointForm form(*diagram);
    // These are the values for a form without faults; the case brings the edits that spoil it. For
    // "point X too large" the concentration is 101 in place of 50. Keep the base values
    // acceptable, or another check could answer first.
    RunCheck(form, {{"ElementNameEdit", "p"}, {"XCoordEdit", "50"}, {"TCoordEdit", "500"}, {"MatterUnderEdit", "L"}},
             GetParam());
  } else if (what.rfind("line", 0) == 0) {
    TNewLineForm form(*diagram);
    // The line runs from 10, 500 to 20, 600. The case "line ends same" must change both end
    // fields, to 10 and 500, since ends that differ in one coordinate are still allowed.
    RunCheck(form,
             {{"ElementNameEdit", "l"},
              {"BeginOfLineXEdit", "10"},
              {"BeginOfLineTEdit", "500"},
              {"EndOfLineXEdit", "20"},
              {"EndOfLineTEdit", "600"},
              {"MatterUnderEdit", "L"}},
             GetParam());
  } else {
    // This form is built without a diagram, so its limits come from the fields themselves. The
    // case with -300 breaks the limit of -273 and still stays below the maximum of 1600, so the
    // order of the two limits is not in question.
    TNewDiagrForm form;
    RunCheck(form,
             {{"DiagramNameEdit", "Fe-C"},
              {"AEdit", "Fe"},
              {"BEdit", "C"},
              {"MinXEdit", "0"},
              {"MaxXEdit", "100"},
              {"MinTEdit", "200"},
              {"MaxTEdit", "1600"}},
             GetParam());
  }
}

// The field named last is not always the one that was edited. For equal line ends the end is
// changed but the start's X field is expected, and for equal substances the second name is changed
// but the first field is expected. A name made of a single space counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Messages, EnglishChecks,
    ::testing::Values(CheckCase{"point X too large",
                                {{"XCoordEdit", "101"}},
                                "The concentration is too high for this diagram",
                                hc::PointConcentration,
                                "XCoordEdit"},
                      CheckCase{"point T no number",
                                {{"TCoordEdit", "abc"}},
                                "The temperature is not a valid number",
                                hc::PointTemperature,
                                "TCoordEdit"},
                      CheckCase{"point phase below missing",
                                {{"MatterUnderEdit", ""}},
                                "The phase below the element is not given",
                                hc::MatterUnderMissing,
                                "MatterUnderEdit"},
                      CheckCase{"point name missing",
                                {{"ElementNameEdit", " "}},
                                "Please enter the name of the element",
                                hc::ElementNameMissing,
                                "ElementNameEdit"},
                      CheckCase{"line end T too low",
                                {{"EndOfLineTEdit", "100"}},
                                "The temperature at the end of the line is too low for this diagram",
                                hc::LineEndsTemperature,
                                "EndOfLineTEdit"},
                      CheckCase{"line ends same",
                                {{"EndOfLineXEdit", "10"}, {"EndOfLineTEdit", "500"}},
                                "The start and the end of the line must differ in temperature and/or concentration",
                                hc::LineEndsSame,
                                "BeginOfLineXEdit"},
                      CheckCase{"diagram min T below",
                                {{"MinTEdit", "-300"}},
                                "The minimum temperature must not be below -273 C",
                                hc::NewTemperatureLimits,
                                "MinTEdit"},
                      CheckCase{"diagram same substances",
                                {{"BEdit", "Fe"}},
                                "A system cannot consist of two identical substances",
                                hc::SubstancesSame,
                                "AEdit"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return CheckName(info); });

TEST_F(DialogTest, TheNotStorableMessagesAreEnglish) {
  TLanguageScope english(ELanguage::English);
  // The "a" can be stored, so the message has to pass over it and name the second character. It
  // shows both the character and its code in uppercase hexadecimal.
  EXPECT_EQ(NotStorableMessage(U("a\u4e2d")),
            U("The character “中” (U+4E2D) cannot be saved in a diagram file: it is not in the Windows-1251 "
              "encoding. Please type another character instead."));
}

// ---- The handler guard's reports --------------------------------------------------------------

struct ReportCase {
  const char* what;
  // Must throw something derived from std::exception. Any other type would get past the catch in
  // the test.
  std::function<void()> raise;
  const char* english;
};

std::ostream& operator<<(std::ostream& os, const ReportCase& c) { return os << c.what; }

class HandlerReportLanguage : public ::testing::TestWithParam<ReportCase> {};

TEST_P(HandlerReportLanguage, TellsTheFaultInEnglish) {
  TLanguageScope english(ELanguage::English);
  // The exception is caught by reference to the base class, which keeps its real type. Caught by
  // value it would be cut down to std::exception, and UserTextOf could no longer tell the kinds
  // apart.
  try {
    GetParam().raise();
    FAIL() << "nothing thrown";
  } catch (const std::exception& e) {
    EXPECT_EQ(UserTextOf(e), U(GetParam().english));
  }
}

// The pairs show how the text depends on what the exception carries. A quoted value in the
// conversion message is repeated to the user; without one the sentence speaks of "the value". An
// exception of no special kind gives a general sentence, and its own text, here "x", is not shown.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, HandlerReportLanguage,
    ::testing::Values(
        ReportCase{"ConvertNamed", [] { throw EConvertError("'1x' is not a valid integer value"); },
                   "The value “1x” is not a whole number."},
        ReportCase{"ConvertPlain", [] { throw EConvertError("bad"); }, "The value is not a whole number."},
        ReportCase{"LineAtConcentration",
                   [] {
                     // The concentration is set before the throw because throw copies the object.
                     // Here the report names the line and the concentration; in the next case the
                     // name is blank and no concentration is set, so it speaks of a line without a
                     // name and of "this point".
                     EInterpolationError e("shared abscissa", "liquidus", 5000, EInterpolationError::ifSharedAbscissa);
                     e.SetConcentration(QStringLiteral("40.5 % Sn"));
                     throw e;
                   },
                   "The line “liquidus” cannot be evaluated at the concentration 40.5 % Sn: two of its vertices have "
                   "the same abscissa. Tools — Check Diagram in the Constructor will help you find it."},
        ReportCase{"UnnamedLineAtAPoint",
                   [] { throw EInterpolationError("far", " ", 0, EInterpolationError::ifOutOfRange); },
                   "A line without a name cannot be evaluated at this point: its vertices lie too far outside the "
                   "diagram. Tools — Check Diagram in the Constructor will help you find it."},
        ReportCase{"Memory", [] { throw std::bad_alloc(); }, "There is not enough memory for this operation."},
        ReportCase{"Stack", [] { throw EStackError("empty"); }, "Nothing to undo: the element has no saved changes."},
        ReportCase{"Other", [] { throw std::runtime_error("x"); },
                   "Internal error of the program. You can go on working."}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.what); });

// ---- Switching while a window is open --------------------------------------------------------

TEST_F(DialogTest, AnOpenElementDialogTakesTheNewLanguageAndKeepsWhatWasTyped) {
  TNewLineForm form(*diagram);
  Open(form);
  // The fields are set after Open, since opening a dialog may fill fields by itself. They then
  // have to survive two switches, to English and back.
  form.ElementNameEdit()->setText(QStringLiteral("typed"));
  form.MatterUnderEdit()->setText(QStringLiteral("L+A"));
  form.SetCoolingCurveIndex(cckConcave);
  {
    TEnglishShown english;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Add Line"));
    EXPECT_EQ(form.CoolingCurveRadioGroup()->title(), QStringLiteral("Cooling curve below the line"));
  }
  EXPECT_EQ(form.windowTitle(), U("Добавить линию"));
  EXPECT_EQ(form.ElementNameEdit()->text(), QStringLiteral("typed"));
  EXPECT_EQ(form.MatterUnderEdit()->text(), QStringLiteral("L+A"));
  // The choice is compared by its index, because the captions of the choices change with the
  // language.
  EXPECT_EQ(form.CoolingCurveIndex(), cckConcave);
}

TEST_F(DialogTest, AnOpenPasswordDialogKeepsThePasswordsTyped) {
  TTeacherPasswordForm form(true, [](const QString&) { return true; });
  Open(form);
  form.CurrentEdit()->setText(QStringLiteral("old"));
  form.NewEdit()->setText(QStringLiteral("new"));
  // The scope lasts to the end of the test but is destroyed before the form, so the form is still
  // there for the switch back.
  TEnglishShown english;
  EXPECT_EQ(form.RemoveBtn()->text(), QStringLiteral("Remove Password"));
  EXPECT_EQ(form.CurrentEdit()->text(), QStringLiteral("old"));
  EXPECT_EQ(form.NewEdit()->text(), QStringLiteral("new"));
}

TEST_F(DialogTest, TheExamInstructionsFitAgainInTheNewLanguage) {
  TExamHelpForm form;
  Open(form);
  TEnglishShown english;
  const QString text = form.Memo1()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("YOU ARE TAKING AN EXAM"))) << text.toStdString();
  EXPECT_EQ(Joined(WithCyrillic({text})), "");
  // Twelve line breaks make thirteen lines. toPlainText holds only the breaks that are in the
  // text, not the places where the widget wraps a long line.
  EXPECT_EQ(text.count(QLatin1Char('\n')), 12);
}

TEST_F(DialogTest, TheOpenCheckWindowAsksForTheFindingsAgain) {
  TDiagramCheckForm form;
  int rechecks = 0;
  // Stands in for the owner, who makes the findings and their texts. The new text differs from the
  // first, so the list shows whether the window asked again or just kept what it had.
  form.OnRecheck = [&] {
    ++rechecks;
    form.SetFindings({TDiagramFinding{"duplicate", 0, "l", QStringLiteral("asked again"), std::nullopt}});
  };
  form.SetFindings({TDiagramFinding{"duplicate", 0, "l", QStringLiteral("first"), std::nullopt}});
  form.show();
  {
    TEnglishShown english;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Diagram Check"));
    EXPECT_EQ(form.RecheckButton()->text(), QStringLiteral("Check Again"));
    EXPECT_EQ(form.Summary()->text(),
              QStringLiteral("Errors found: 1. Click an entry to select its element in the Constructor."));
    // One switch while the window is shown makes exactly one request. Leaving the block switches
    // back to Russian with the window still shown, which makes the second.
    EXPECT_EQ(rechecks, 1);
    ASSERT_EQ(form.List()->count(), 1);
    EXPECT_EQ(form.List()->item(0)->text(), QStringLiteral("asked again"));
  }
  // Hidden, it keeps its list and only re-texts its captions.
  form.hide();
  TEnglishShown english;
  // Still 2: one request for the switch to English and one for the switch back, both while the
  // window was shown. The third switch comes after hide() and adds none, yet the summary is in
  // English.
  EXPECT_EQ(rechecks, 2);
  EXPECT_EQ(form.Summary()->text(),
            QStringLiteral("Errors found: 1. Click an entry to select its element in the Constructor."));
}

TEST_F(DialogTest, TheMicrostructureWindowReTextsOnlyItsBlank) {
  TMicrostructureWindow window(nullptr);
  window.show();
  {
    TEnglishShown english;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Microstructure"));
    EXPECT_EQ(window.Caption(), QStringLiteral("Release the mouse button on the diagram of the \"Teaching\" page"));
    // The picture is shown while the language is English, so that leaving the block puts the
    // caption through a switch. The pixels are never filled in: the test asks only whether there
    // is an image.
    window.ShowImage(QImage(8, 8, QImage::Format_RGB32), QStringLiteral("x = 40 %: A+B"));
  }
  // A shown structure keeps its caption: its owner sets that one.
  EXPECT_EQ(window.windowTitle(), U("Микроструктура"));
  // The title has gone back to Russian, but this caption came in through ShowImage and must stay
  // as given, unlike the blank window's hint above.
  EXPECT_EQ(window.Caption(), QStringLiteral("x = 40 %: A+B"));
  EXPECT_FALSE(window.Image().isNull());
}

class ResultsSwitch : public DialogTest {
 protected:
  QString Folder() const { return dir.file(QStringLiteral("results")); }
  void WriteRecord(const char* student, const char* group, int day, float mark) {
    TExamRecord r;
    r.Student = QString::fromUtf8(student);
    r.Group = QString::fromUtf8(group);
    // The three time fields must agree: the exam ends at 10:00 and starts 300 seconds earlier, at
    // 9:55, which is the duration stored below. The day is the only part that differs between
    // records.
    r.Finished = QDateTime(QDate(2026, 12, day), QTime(10, 0));
    r.Started = r.Finished.addSecs(-300);
    r.DurationSeconds = 300;
    r.DiagramFile = dir.file(QStringLiteral("absent.kri"));
    r.DiagramName = QStringLiteral("Fe-C");
    r.Drops = {TExamRecordDrop{true, 1, {}, TPoint{30000, 50000}, 2, QStringLiteral("L+A"), true}};
    // The first three counts come back in the summary that the test looks for: "Regions 3; curves
    // 1, right 1".
    r.Counts = TExamCounts{3, 1, 1, 0, 0};
    r.Mark = mark;
    // A failed ASSERT leaves this helper only, not the test that called it. The row count checked
    // in the test would then show that a record is absent.
    ASSERT_TRUE(WriteExamRecord(Folder(), r).Ok());
  }
};

TEST_F(ResultsSwitch, TheOpenWindowTakesTheNewLanguageAndKeepsItsRowsFilterAndChoice) {
  WriteRecord("Smith John", "M-1", 20, 4.5f);
  WriteRecord("Brown Ann", "M-2", 21, 3.0f);
  WriteRecord("Green Tom", "M-1", 22, 5.0f);
  TResultsForm form(Folder());
  form.show();
  // Two of the three records belong to this group, so the table must come down to two rows. If the
  // switch lost the filter, the third record would be back.
  form.GroupBox()->setCurrentIndex(form.GroupBox()->findText(QStringLiteral("M-1")));
  QTableWidget* t = form.Table();
  ASSERT_EQ(t->rowCount(), 2);
  t->sortItems(TResultsForm::rcStudent, Qt::AscendingOrder);
  // The second row is chosen, not the first, so that a selection which merely falls back to the
  // top of the list is noticed. Sorting beforehand settles which student stands there.
  t->selectRow(1);
  // Kept as a string and not as a pointer to the item, because the window may replace its items
  // when the language changes.
  const QString chosen = t->item(1, TResultsForm::rcStudent)->text();
  const QString russianDrops = form.DropsText()->toPlainText();
  EXPECT_TRUE(russianDrops.contains(U("кривая \"выгнутая\" в области"))) << russianDrops.toStdString();
  {
    TEnglishShown english;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Exam Results"));
    EXPECT_EQ(t->horizontalHeaderItem(TResultsForm::rcDate)->text(), QStringLiteral("Date and time"));
    EXPECT_EQ(form.GroupBox()->itemText(0), QStringLiteral("all groups"));
    EXPECT_EQ(form.GroupBox()->currentText(), QStringLiteral("M-1"));
    EXPECT_EQ(t->rowCount(), 2);
    // selectedItems counts cells, so one full row gives as many items as there are columns, and
    // two rows would give twice that. It is an ASSERT because front() below needs a list that
    // isn't empty.
    ASSERT_EQ(t->selectedItems().size(), TResultsForm::rcColumnCount);
    EXPECT_EQ(t->selectedItems().front()->row(), 1);
    EXPECT_EQ(t->item(1, TResultsForm::rcStudent)->text(), chosen);
    const QString drops = form.DropsText()->toPlainText();
    EXPECT_TRUE(drops.contains(QStringLiteral("curve \"convex\" in region"))) << drops.toStdString();
    EXPECT_TRUE(drops.contains(QStringLiteral("Regions 3; curves 1, right 1"))) << drops.toStdString();
  }
  // After the way back the text must equal the one read at the start, character for character,
  // which also shows that the same record is still chosen.
  EXPECT_EQ(form.DropsText()->toPlainText(), russianDrops);
  EXPECT_EQ(t->horizontalHeaderItem(TResultsForm::rcDate)->text(), U("Дата и время"));
}

TEST(HelpWindowLanguage, TheOpenHelpWindowReTextsItsButtons) {
  THelpWindow window;
  window.show();
  // Takes the first button that findChildren returns and relies on that being the one for going
  // back. value(0) gives null when there are no buttons, where at(0) would be an error, and the
  // ASSERT stops the test then.
  auto* back = window.findChildren<QAbstractButton*>().value(0);
  ASSERT_TRUE(back);
  {
    TEnglishShown english;
    EXPECT_EQ(back->text(), QStringLiteral("< &Back"));
    EXPECT_EQ(back->toolTip(), QStringLiteral("Previous topic"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Eutectographics Help"));
  }
  // The pointer was taken before the first switch and is still used here, so the window has to
  // change the text of its button and not build a new one.
  EXPECT_EQ(back->text(), U("< &Назад"));
}

}  // namespace
}  // namespace eg::test
