// The interface language of the main window: chosen on the settings page, applied at once to
// every page, its menus and its messages, kept in the settings file, and followed at start.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <memory>
#include <optional>

#include "settings/Language.h"
#include "support/LanguageScope.h"
#include "support/ModalDriver.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

// Qt posts the change to the windows; the tests deliver it at once.
void DeliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

// Common ground of the language tests: opening the window, choosing a language as the user does,
// and reading back the stored choice and the texts on show.
class LanguageTest : public WindowTest {
 protected:
  // The language and the system language override belong to the process, not to the window, so
  // they are put back for the next test. The posted change is delivered here so that it does not
  // stay queued beyond this test.
  void TearDown() override {
    ApplyLanguage(ELanguage::Russian);
    DeliverLanguageChange();
    testing_only::SetSystemLanguage(std::nullopt);
    WindowTest::TearDown();
  }

  // A failed ASSERT leaves this helper only, not the calling test; the same holds for Choose.
  void Open() {
    Start(SaveDiagram(BuildEutectic));
    ASSERT_EQ(GetAppState(), asTeaching);
  }

  // Chooses the language on the settings page, as the user does.
  void Choose(ELanguage language) {
    form->mmTuningClick();
    ASSERT_EQ(GetAppState(), asSettings);
    auto* combo = Find<QComboBox>("LanguageCombo");
    // Each language is listed under its own name whatever the current language, so the text finds
    // its entry in both directions. Selecting the entry that is already current changes no index,
    // and QComboBox then reports no change.
    combo->setCurrentIndex(
        combo->findText(language == ELanguage::English ? QStringLiteral("English") : QStringLiteral("Русский")));
    // Without this the window would still show the old texts when the caller looks, because the
    // change event waits in the queue.
    DeliverLanguageChange();
  }

  QStringList Tabs() const {
    QStringList tabs;
    auto* bar = Find<QTabBar>("TabSet");
    for (int i = 0; i < bar->count(); ++i) tabs << bar->tabText(i);
    return tabs;
  }

  // The stored choice, "<none>" without one.
  static QString StoredLanguage() {
    // The read below names a key but no section, so the section has to be selected first.
    SetIniSection(QStringLiteral("Settings"));
    return ReadIniString(QStringLiteral("Language"), QStringLiteral("<none>"));
  }

  QString Label(const char* name) const { return Find<QLabel>(name)->text(); }
  QString Memo(const char* name) const { return Find<QPlainTextEdit>(name)->toPlainText(); }

  // Every text of the window and its menus that holds Cyrillic, with where it stands. The
  // language list names Russian in Russian on purpose.
  QStringList CyrillicTexts() const {
    // Entries have the form object.property: text, so a failing comparison names the widget. An
    // empty list means that no Cyrillic was found.
    QStringList found;
    auto check = [&](const QObject* o, const char* what, const QString& text) {
      if (HasCyrillic(text))
        found << o->objectName() + QLatin1Char('.') + QLatin1String(what) + QStringLiteral(": ") + text;
    };
    // The form is checked apart because findChildren returns its descendants, not the form itself.
    check(form.get(), "windowTitle", form->windowTitle());
    // The search is recursive and does not ask for visibility, so hidden pages are covered too.
    // The casts are separate ifs, not a chain, because each widget is tested against all the
    // types.
    for (const QWidget* w : form->findChildren<QWidget*>()) {
      check(w, "toolTip", w->toolTip());
      check(w, "statusTip", w->statusTip());
      // A widget without this property gives an invalid QVariant, which turns into an empty string
      // and passes.
      check(w, "hint", w->property("hint").toString());
      if (auto* l = qobject_cast<const QLabel*>(w)) check(w, "text", l->text());
      if (auto* b = qobject_cast<const QAbstractButton*>(w)) check(w, "text", b->text());
      if (auto* g = qobject_cast<const QGroupBox*>(w)) check(w, "title", g->title());
      if (auto* e = qobject_cast<const QLineEdit*>(w)) check(w, "text", e->text());
      if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) check(w, "text", m->toPlainText());
      if (auto* t = qobject_cast<const QTextEdit*>(w)) check(w, "text", t->toPlainText());
      if (auto* m = qobject_cast<const QMenu*>(w)) check(w, "title", m->title());
      if (auto* bar = qobject_cast<const QTabBar*>(w))
        for (int i = 0; i < bar->count(); ++i) check(w, "tab", bar->tabText(i));
      // All entries of a list are checked, not just the selected one, since the others appear as
      // soon as it is opened.
      if (auto* c = qobject_cast<const QComboBox*>(w); c && c->objectName() != QLatin1String("LanguageCombo"))
        for (int i = 0; i < c->count(); ++i) check(w, "item", c->itemText(i));
    }
    // Menu entries are actions, not widgets, so the loop above does not reach their texts.
    for (const QAction* a : form->findChildren<QAction*>()) {
      check(a, "text", a->text());
      check(a, "toolTip", a->toolTip());
      check(a, "statusTip", a->statusTip());
    }
    // Sorting makes the list independent of the order in which the children are found.
    found.sort();
    return found;
  }
};

// ---------------------------------------------------------------------------------------
// The choice on the settings page

struct TLanguageCase {
  // Becomes the suffix of the test name, so it may hold only letters, digits and underscores and
  // must be unique in the table.
  const char* Name;
  ELanguage Language;
  // The value expected under the Language key of the settings file.
  const char* Code;
  QStringList Tabs;
  const char* FileMenu;
  const char* TeachRepaintTip;  // teaching page
  const char* LegendLabel;      // exam page
  const char* ConstructorHint;  // constructor page
  const char* ColorsLabel;      // settings page
  // The error shown when an exam is started on a diagram without regions.
  const char* NotReadyBox;
  const char* AboutTitle;  // a dialog the menu opens
};

// The plain literals are UTF-8 and have to be compared through QString::fromUtf8; reading them as
// Latin-1 would garble the Russian row.
const TLanguageCase LanguageCases[] = {
    {"Russian", ELanguage::Russian, "ru",
     QStringList{QStringLiteral("Обучение"), QStringLiteral("Экзамен"), QStringLiteral("Конструктор"),
                 QStringLiteral("Настройки")},
     "&Файл", "нарисовать диаграмму заново", "Легенда:",
     "Режим конструирования диаграмм. Пользуйтесь подсказками и встроенной справкой.", "Настройки цветовых параметров",
     "Извините. Диаграмма не готова. Для проверки своих знаний откройте правильную диаграмму.", "О программе"},
    {"English", ELanguage::English, "en",
     QStringList{QStringLiteral("Teaching"), QStringLiteral("Exam"), QStringLiteral("Constructor"),
                 QStringLiteral("Settings")},
     "&File", "Draw the diagram again", "Legend:", "Diagram construction mode. Use the hints and the built-in help.",
     "Colors", "Sorry, the diagram is not ready. To test your knowledge, open a correct diagram.", "About"},
};

class LanguageChoiceTest : public LanguageTest, public ::testing::WithParamInterface<TLanguageCase> {};

// Russian is chosen back from English, so that both directions are switched live.
TEST_P(LanguageChoiceTest, EveryPageItsMenusAndMessagesFollowTheChoice) {
  const TLanguageCase& c = GetParam();
  Open();
  // The window opens in Russian, so choosing Russian straight away would select the current entry
  // and change nothing. The detour through English makes it a real switch.
  if (c.Language == ELanguage::Russian) Choose(ELanguage::English);
  Choose(c.Language);

  EXPECT_EQ(CurrentLanguage(), c.Language);
  EXPECT_EQ(StoredLanguage(), QLatin1String(c.Code));
  // No message means that the choice was stored without trouble; a failed write would raise a
  // warning, as AChoiceThatCannotBeStoredIsToldAndStillApplied shows.
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(GetAppState(), asSettings) << "the choice stays on the settings page";
  EXPECT_EQ(Tabs(), c.Tabs);
  // The menu is looked up by its object name, which does not change with the language as its title
  // does.
  EXPECT_EQ(form->menuBar()->findChild<QMenu*>(QStringLiteral("mFile"))->title(), QString::fromUtf8(c.FileMenu));
  EXPECT_EQ(Label("ColorsLabel"), QString::fromUtf8(c.ColorsLabel));

  // The other pages are opened only after the switch, so this shows that pages hidden at that
  // moment were translated as well.
  form->mmTeachingClick();
  EXPECT_EQ(Find<QWidget>("TeachRepaintBtn")->toolTip(), QString::fromUtf8(c.TeachRepaintTip));
  form->mmExamClick();
  EXPECT_EQ(Label("LegendLabel"), QString::fromUtf8(c.LegendLabel));
  form->mmConstructorClick();
  EXPECT_EQ(Memo("ConstructorHintMemo"), QString::fromUtf8(c.ConstructorHint));

  // A dialog, opened as the menu opens it.
  QString aboutTitle;
  {
    // The driver has to be armed before the menu click, because the modal dialog holds that call
    // until it is closed. The handler reads the title first and then closes the dialog with
    // Escape.
    ModalDriver driver;
    driver.Then(
        [&aboutTitle](QWidget* w) {
          aboutTitle = w->windowTitle();
          PressKey(w, Qt::Key_Escape);
        },
        "eg::TAboutForm");
    form->mmAboutClick();
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(aboutTitle, QString::fromUtf8(c.AboutTitle));

  // A diagram without regions cannot be examined.
  form->SetDiagram(std::make_unique<TDiagram>("Empty"));
  // Replaces the loaded diagram by an empty one, so that starting the exam must end in the error
  // box and in no other way.
  form->mmExamClick();
  form->ExamStartBtnClick();
  EXPECT_EQ(BoxCount(TBoxKind::Error, QString::fromUtf8(c.NotReadyBox)), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageChoiceTest, ::testing::ValuesIn(LanguageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Takes a snapshot of the Russian texts, switches there and back, and compares both ways: a text
// missing afterwards is reported as lost, an additional one as new.
TEST_F(LanguageTest, BackInRussianEveryTextIsAsBefore) {
  Open();
  form->mmConstructorClick();
  // Field texts depend on the page and its state, so both snapshots are taken on the constructor
  // page.
  const QStringList before = CyrillicTexts();
  const QString title = form->windowTitle();
  const QString element = Find<QLineEdit>("ElementNameEdit")->text();
  Choose(ELanguage::English);
  Choose(ELanguage::Russian);
  form->mmConstructorClick();
  const QStringList after = CyrillicTexts();
  for (const QString& t : before) EXPECT_TRUE(after.contains(t)) << "lost: " << t.toStdString();
  for (const QString& t : after) EXPECT_TRUE(before.contains(t)) << "new: " << t.toStdString();
  EXPECT_EQ(form->windowTitle(), title);
  EXPECT_EQ(Find<QLineEdit>("ElementNameEdit")->text(), element);
}

// Written where the other settings of the page are: the file cannot be, the run still switches.
TEST_F(LanguageTest, AChoiceThatCannotBeStoredIsToldAndStillApplied) {
  Open();
  form->mmTuningClick();
  // None of these folders exist, so the file cannot be created. The name is changed after the
  // window has started, which leaves the start itself unaffected.
  testing_only::SetIniFileName(dir.file(QStringLiteral("no/such/folder/EG.INI")));
  Choose(ELanguage::English);
  EXPECT_EQ(CurrentLanguage(), ELanguage::English);
  EXPECT_EQ(Tabs().first(), QStringLiteral("Teaching"));
  // Has to be an ASSERT: front() on an empty list would be undefined.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes.front().Kind, TBoxKind::Warning);
  // The warning itself is in English, so the new language is already in force when the failure is
  // told.
  EXPECT_EQ(boxes.boxes.front().Text, QStringLiteral("The language choice could not be written to the settings file: "
                                                     "the next start will use the previous language."));
}

// ---------------------------------------------------------------------------------------
// No Russian left in English

TEST_F(LanguageTest, SwitchedToEnglishNoPageShowsCyrillic) {
  // The check is repeated on each page because opening a page or entering test mode can write
  // texts of its own, which a single look after the switch would miss.
  Open();
  Choose(ELanguage::English);
  form->mmTeachingClick();
  EXPECT_EQ(CyrillicTexts(), QStringList{});
  form->mmExamClick();
  EXPECT_EQ(CyrillicTexts(), QStringList{});
  form->mmConstructorClick();
  EXPECT_EQ(CyrillicTexts(), QStringList{});
  // Test mode is entered from the constructor page, so this has to follow mmConstructorClick.
  form->TestModeBtnClick();
  ASSERT_EQ(GetAppState(), asTest);
  EXPECT_EQ(CyrillicTexts(), QStringList{});
  form->mmTuningClick();
  EXPECT_EQ(CyrillicTexts(), QStringList{});
}

TEST_F(LanguageTest, StartedInEnglishNoPageShowsCyrillic) {
  // English is in force before the window is built, so its texts come from construction and not
  // from a change event. That is a different path from the switch in the test above.
  TLanguageScope english(ELanguage::English);
  Open();
  EXPECT_EQ(Tabs().first(), QStringLiteral("Teaching"));
  EXPECT_EQ(Find<QComboBox>("LanguageCombo")->currentText(), QStringLiteral("English"));
  EXPECT_EQ(CyrillicTexts(), QStringList{});
  form->mmConstructorClick();
  EXPECT_EQ(CyrillicTexts(), QStringList{});
}

// ---------------------------------------------------------------------------------------
// The first start: the system's language unless a choice is stored

struct TStartCase {
  const char* Name;
  // What the system is made to report, through the override that TearDown removes.
  ELanguage System;
  const char* Stored;  // nullptr: no key
  ELanguage Expected;
};

class StartLanguageTest : public LanguageTest, public ::testing::WithParamInterface<TStartCase> {};

// Follows the order of a real start: the system language and the settings file come first, then
// the language is read and applied, and the window is built last.
TEST_P(StartLanguageTest, TheWindowComesUpInTheLanguageOfTheStart) {
  const TStartCase& c = GetParam();
  testing_only::SetSystemLanguage(c.System);
  const QString diagram = SaveDiagram(BuildEutectic);
  // As main() does before the window exists: the settings file names the diagram first.
  {
    // The inner block closes the file, so that its content is on disk before the setting is read.
    // A stored "ru" gives a [Settings] section with Language=ru; a null choice leaves the file
    // empty.
    QFile ini(dir.file(QStringLiteral("EUTECTOGRAPHICS.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(c.Stored ? QStringLiteral("[Settings]\nLanguage=%1\n").arg(QLatin1String(c.Stored)).toUtf8()
                       : QByteArray());
  }
  // Has to precede Start, since the test is about the language in which the window comes up.
  ApplyLanguage(ReadLanguageSetting());
  Start(diagram);
  EXPECT_EQ(CurrentLanguage(), c.Expected);
  EXPECT_EQ(Tabs().first(), c.Expected == ELanguage::English ? QStringLiteral("Teaching") : QStringLiteral("Обучение"));
  EXPECT_EQ(Find<QComboBox>("LanguageCombo")->currentText(),
            c.Expected == ELanguage::English ? QStringLiteral("English") : QStringLiteral("Русский"));
  // Nothing is written for a choice the user has not made.
  if (!c.Stored) {
    // Falling back to the system's language must not turn it into a stored choice; otherwise a
    // later change of the system language would be ignored.
    EXPECT_EQ(StoredLanguage(), QStringLiteral("<none>"));
  }
}

// Without a stored value the system decides. In the two stored cases the system names the other
// language, so the result shows which of them wins.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartLanguageTest,
    ::testing::Values(TStartCase{"EnglishSystem", ELanguage::English, nullptr, ELanguage::English},
                      TStartCase{"RussianSystem", ELanguage::Russian, nullptr, ELanguage::Russian},
                      TStartCase{"StoredRussianOnEnglishSystem", ELanguage::English, "ru", ELanguage::Russian},
                      TStartCase{"StoredEnglishOnRussianSystem", ELanguage::Russian, "en", ELanguage::English}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------
// A switch while something is under way changes only the texts

class LanguageExamTest : public LanguageTest {
 protected:
  // Expects the exam page to be shown. Starting opens a modal help dialog that would block the
  // click, so the driver is armed first and closes it with Escape.
  void StartExam() {
    ModalDriver driver;
    driver.Then([](QWidget* w) { PressKey(w, Qt::Key_Escape); }, "eg::TExamHelpForm");
    Find<QAbstractButton>("ExamStartBtn")->click();
    EXPECT_TRUE(driver.Done());
    ASSERT_EQ(GetAppState(), asExamRunning);
  }
  // Plays a drag from the named source widget to a diagram position by sending enter, move and
  // drop straight to the exam image. sendEvent returns after delivery, so the mime data, owned
  // here, outlives all three events.
  void Drop(const char* source, TPoint at) {
    TImageView* exam = View("ExamImage");
    std::unique_ptr<QMimeData> data(form->MakeExamDragData(Find<QWidget>(source)));
    // The target is given in diagram coordinates and converted with the picture on show, so the
    // tests do not depend on the window's size.
    const TPoint q = DiagramToPixel(exam->Picture(), at);
    const QPoint pixel(q.X, q.Y);
    QDragEnterEvent enter(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &enter);
    QDragMoveEvent move(pixel, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &move);
    QDropEvent drop(QPointF(pixel), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &drop);
  }
};

TEST_F(LanguageExamTest, ASwitchDuringTheExamKeepsItsCounts) {
  Open();
  form->mmExamClick();
  StartExam();
  // "A+B" is straight: a right curve, then a wrong one in "L+A" (convex).
  Drop("StraightImage", TPoint{50000, 80000});
  Drop("StraightImage", TPoint{30000, 50000});
  // Kept as text so that the return to Russian can be compared word for word, counts included.
  const QString curves = Label("CurvesResultLabel");
  const QString regions = Label("ExamCountLabel");
  ASSERT_EQ(curves, QStringLiteral("Кривых: 2 верно 1 мимо 1"));

  // Applied directly, not through Choose: the window menu and the tabs are disabled while an exam
  // runs, and the settings page would leave the state under test.
  ApplyLanguage(ELanguage::English);
  DeliverLanguageChange();
  EXPECT_EQ(GetAppState(), asExamRunning);
  // The list shows the language, and a language not chosen there is not stored.
  EXPECT_EQ(Find<QComboBox>("LanguageCombo")->currentText(), QStringLiteral("English"));
  EXPECT_EQ(StoredLanguage(), QStringLiteral("<none>"));
  EXPECT_EQ(Label("CurvesResultLabel"), QStringLiteral("Curves: 2 right 1 missed 1"));
  EXPECT_EQ(Label("PhasesResultLabel"), QStringLiteral("Phases: 0 right 0 wrong 0"));
  EXPECT_TRUE(Label("ExamTotalLabel").startsWith(QStringLiteral("Mark: ")));
  EXPECT_EQ(Memo("ExamHelpMemo"),
            QStringLiteral("Exam. Take the curves and compositions with the left mouse button and drop them onto the "
                           "diagram."));
  EXPECT_EQ(CyrillicTexts(), QStringList{});

  ApplyLanguage(ELanguage::Russian);
  DeliverLanguageChange();
  EXPECT_EQ(GetAppState(), asExamRunning);
  EXPECT_EQ(Label("CurvesResultLabel"), curves);
  EXPECT_EQ(Label("ExamCountLabel"), regions);
  // The exam goes on where it stood: one more right curve counts on.
  Drop("ConvexityImage", TPoint{70000, 50000});
  EXPECT_EQ(Label("CurvesResultLabel"), QStringLiteral("Кривых: 3 верно 2 мимо 1"));
}

// The answer typed so far stays; the question and the lists speak English.
TEST_F(LanguageExamTest, ASwitchDuringTheQuestionsKeepsTheAnswerBeingGiven) {
  Open();
  // Has to be set before the exam starts. This variant goes straight to the questions, so no
  // dialog has to be closed here.
  Find<QCheckBox>("QuizVariantCheck")->click();
  form->mmExamClick();
  Find<QAbstractButton>("ExamStartBtn")->click();
  ASSERT_TRUE(form->QuizRunning());
  auto* curve = Find<QComboBox>("ExamQuizCurve");
  auto* phase = Find<QComboBox>("ExamQuizPhase");
  // An answer half given: a curve picked from the list and a phase typed by hand, neither of them
  // submitted.
  curve->setCurrentIndex(2);
  phase->setEditText(QStringLiteral("L+A"));
  const int current = form->Quiz().Current();

  ApplyLanguage(ELanguage::English);
  DeliverLanguageChange();
  EXPECT_TRUE(form->QuizRunning());
  EXPECT_EQ(form->Quiz().Current(), current);
  // The entries are translated, as the placeholder at index 0 shows, while the selected index must
  // survive.
  EXPECT_EQ(curve->currentIndex(), 2);
  EXPECT_EQ(phase->currentText(), QStringLiteral("L+A"));
  EXPECT_EQ(curve->itemText(0), QStringLiteral("— choose —"));
  // Current() counts from 0 and the title from 1, so the first question reads "Alloy 1 of" the
  // total.
  EXPECT_EQ(Find<QLabel>("ExamQuizTitle")->text(),
            QStringLiteral("Alloy %1 of %2: choose the cooling curve, name the phases and their shares")
                .arg(current + 1)
                .arg(form->Quiz().QuestionCount()));
  EXPECT_EQ(Memo("ExamHelpMemo"), QStringLiteral("Exam: answer the questions on the alloy marked with a cross."));
  EXPECT_EQ(CyrillicTexts(), QStringList{});
}

TEST_F(LanguageTest, ASwitchKeepsTheDiagramItsActiveElementAndItsHistory) {
  Open();
  form->mmConstructorClick();
  TDiagram& d = form->Diagram();
  TDiagrElem* active = d.GetElement(0);
  d.ActivateElement(active);
  ASSERT_EQ(d.GetActiveElement(), active);
  // Read after the activation, so that a difference later on can only come from the switch.
  const bool modified = d.IsModified();
  const bool canUndo = d.CanUndoStep();
  Choose(ELanguage::English);
  form->mmConstructorClick();
  // The same address shows that the switch did not load or rebuild the diagram; the element
  // pointer compared next relies on that too.
  EXPECT_EQ(&form->Diagram(), &d);
  EXPECT_EQ(d.GetActiveElement(), active);
  EXPECT_EQ(d.IsModified(), modified);
  EXPECT_EQ(d.CanUndoStep(), canUndo);
  // Names and phases belong to the diagram, not to the interface, so they stay untranslated in the
  // English window.
  EXPECT_EQ(Find<QLineEdit>("ElementNameEdit")->text(), QStringLiteral("liquidusA"));
  EXPECT_EQ(Find<QLineEdit>("MatterUnderEdit")->text(), QStringLiteral("L+A"));
}

// The composition of the last release is asked again, with the language's decimal point.
TEST_F(LanguageTest, TheTeachingPageWritesItsLastReleaseAgain) {
  Open();
  TImageView* teach = View("TeachImage");
  const TPoint at = DiagramToPixel(teach->Picture(), TPoint{30000, 50000});  // "L+A"
  // Press and release at one pixel make a plain click; the release leaves the composition in the
  // status bar.
  form->TeachImageMouseDown(Qt::LeftButton, Qt::NoModifier, at.X, at.Y);
  form->TeachImageMouseUp(Qt::LeftButton, Qt::NoModifier, at.X, at.Y);
  const QString russian = form->statusBar()->currentMessage();
  ASSERT_FALSE(russian.isEmpty());
  // A QImage copy is detached when either side is written to, so this keeps the strip as it was
  // even if the picture is drawn again.
  const QImage strip = View("TeachPercentsImage")->Picture().Image();

  ApplyLanguage(ELanguage::English);
  DeliverLanguageChange();
  const QString english = form->statusBar()->currentMessage();
  EXPECT_FALSE(english.isEmpty());
  // The Russian message uses a comma as its decimal sign. English needs a point and may not keep a
  // comma anywhere, so a message only partly rewritten fails.
  EXPECT_FALSE(english.contains(QLatin1Char(','))) << english.toStdString();
  EXPECT_TRUE(english.contains(QLatin1Char('.'))) << english.toStdString();

  ApplyLanguage(ELanguage::Russian);
  DeliverLanguageChange();
  EXPECT_EQ(form->statusBar()->currentMessage(), russian);
  // Compares the pixels with the first strip, so redrawing through two switches must not alter the
  // result.
  EXPECT_EQ(View("TeachPercentsImage")->Picture().Image(), strip);
}

}  // namespace
}  // namespace eg::test
