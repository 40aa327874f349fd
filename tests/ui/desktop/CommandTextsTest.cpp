// The texts of the main window's commands in both languages: the messages, questions, file
// filters and dialog titles they show, the items they add to the menus, and those items'
// texts again when the language changes while the window is open, with nothing else changed.

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "DesktopFixture.h"
#include "model/DiagrLine.h"
#include "model/DiagramCheck.h"
#include "model/HistoryText.h"
#include "support/LanguageScope.h"
#include "support/ModalDriver.h"

namespace eg::test {
namespace {

// The main window takes a language change from the event queue, as the program does.
void DeliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

// The actions the command files add in code, and the designed ones whose texts they set.
const char* const CommandItems[] = {"mmRecent1", "mmRecent2",      "mmCheckDiagram",   "mmExportPicture",
                                    "mmPrint",   "mmPrintPreview", "mmWorksheet",      "mmRedo",
                                    "pmRedo",    "mmUnderlay",     "mmRemoveUnderlay", "mmTeacherRelock"};

class CommandTextsTest : public DesktopTest {
 protected:
  QString LastBox() const { return boxes.boxes.empty() ? QStringLiteral("<no box>") : boxes.boxes.back().Text; }

  // Opens two files, so that the File menu lists them, and goes to the constructor.
  void OpenTwoAndConstruct() {
    a = NamedDiagram("a");
    b = NamedDiagram("b");
    Open(a);
    Open(b);
    form->mmConstructorClick();
    ASSERT_EQ(GetAppState(), asConstructor);
  }

  QString UndoStepName() const {
    THistoryStep step;
    return form->Diagram().NextUndoStep(step) ? HistoryStepText(step) : QString();
  }

  // Every text of the command items a user can read, by the item's name.
  QStringList CommandTexts() const {
    QStringList texts;
    for (const char* name : CommandItems) {
      const QAction* item = Action(name);
      if (!item) continue;
      texts << QStringLiteral("%1: %2 | %3 | %4")
                   .arg(QLatin1String(name), item->text(), item->statusTip(), item->toolTip());
    }
    // The undo items' own tips are the form's; their texts are set by the history.
    for (const char* name : {"mmUndo", "pmUndo"})
      texts << QLatin1String(name) + QStringLiteral(": ") + Action(name)->text();
    const auto* button = Find<QPushButton>("TeacherPasswordBtn");
    texts << QStringLiteral("TeacherPasswordBtn: %1 | %2 | %3")
                 .arg(button->text(), button->statusTip(), button->toolTip());
    return texts;
  }

  QString a, b;
};

// ---- what a command shows, in Russian and in English

class CommandTextTableTest;

struct TCommandText {
  const char* Name;
  const char* Russian;
  const char* English;
  // Runs the command and gives back what it showed.
  std::function<QString(CommandTextTableTest&)> Run;
};

void PrintTo(const TCommandText& c, std::ostream* os) { *os << c.Name; }

class CommandTextTableTest : public CommandTextsTest, public ::testing::WithParamInterface<TCommandText> {
 public:
  // The fixture for the cases' functions.
  TMainForm& Form() { return *form; }
  QString Box() const { return LastBox(); }
  QString File(const char* name) const { return dir.file(QLatin1String(name)); }
};

TEST_P(CommandTextTableTest, ShowsItsTextInTheChosenLanguage) {
  const TCommandText& c = GetParam();
  EXPECT_EQ(c.Run(*this), QString::fromUtf8(c.Russian));
  boxes.boxes.clear();
  const TLanguageScope english(ELanguage::English);
  DeliverLanguageChange();
  EXPECT_EQ(c.Run(*this), QString::fromUtf8(c.English));
}

// Each case starts on the teaching page of the window with the diagram "first", nothing
// modified.
QString Box(CommandTextTableTest& t) { return t.Box(); }
TMainForm& FormOf(CommandTextTableTest& t) { return t.Form(); }

QString MissingRecentFile(CommandTextTableTest& t) {
  const QString gone = t.File("gone.kri");
  FormOf(t).RecentFileClick(gone);
  return Box(t).replace(QDir::toNativeSeparators(gone), QStringLiteral("<file>"));
}

QString ExitQuestion(CommandTextTableTest& t) {
  EXPECT_FALSE(FormOf(t).FormCloseQuery());  // answered "No"
  return Box(t);
}

QString DeleteQuestion(CommandTextTableTest& t) {
  FormOf(t).DeleteBtnClick();  // answered "No": the element stays
  EXPECT_NE(FormOf(t).Diagram().FindElement("eutectic"), nullptr);
  return Box(t);
}

QString GoneFinding(CommandTextTableTest& t) {
  TDiagramFinding finding;
  finding.Kind = "crossing";
  finding.ElementIndex = 99;
  finding.ElementName = "nowhere";
  FormOf(t).ChooseFindingElement(finding);
  return Box(t);
}

QString CurveNotDrawn(CommandTextTableTest& t) {
  FormOf(t).PictureDialogs().AskExport = [](QWidget*, int& content, QString&, int&) {
    content = 1;  // the cooling curve alone
    return true;
  };
  FormOf(t).mmExportPictureClick();
  return Box(t);
}

QString OpenFilter(CommandTextTableTest& t) {
  QString shown;
  FormOf(t).Dialogs().AskOpenFileName = [&shown](QWidget*, const QString& filter, QString&) {
    shown = filter;
    return false;
  };
  FormOf(t).OpenBtnClick();
  return shown;
}

QString UnderlayFilter(CommandTextTableTest& t) {
  QString shown;
  FormOf(t).mmConstructorClick();
  FormOf(t).Dialogs().AskOpenFileName = [&shown](QWidget*, const QString& filter, QString&) {
    shown = filter;
    return false;
  };
  FormOf(t).mmUnderlayClick();
  return shown;
}

// The caption the element dialog is opened with.
QString ElementCaption(CommandTextTableTest& t, void (TMainForm::*command)()) {
  FormOf(t).mmConstructorClick();
  TDiagram& d = FormOf(t).Diagram();
  d.SelectElement(d.FindElement("eutectic"));
  EXPECT_NE(d.GetActiveElement(), nullptr);
  QString shown;
  FormOf(t).Dialogs().AskElement = [&shown](QWidget*, TDiagram&, TElemKind, const QString& caption, TDiagrElem*,
                                            TElementFields&) {
    shown = caption;
    return false;
  };
  (FormOf(t).*command)();
  return shown;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTextTableTest,
    ::testing::Values(
        TCommandText{"MissingRecentFile", "Файл <file> не найден. Он убран из списка последних файлов.",
                     "File <file> was not found. It has been removed from the list of recent files.",
                     MissingRecentFile},
        TCommandText{"ExitQuestion", "Eutectographics: подтвердите выход из приложения.",
                     "Eutectographics: please confirm that you want to exit.", ExitQuestion},
        TCommandText{
            "DeleteQuestion", "Удалить активный элемент? Удаление можно отменить командой «Отменить» (Ctrl+Z).",
            "Delete the active element? You can undo the deletion with the Undo command (Ctrl+Z).", DeleteQuestion},
        TCommandText{"GoneFinding", "Этого элемента в диаграмме уже нет. Проверьте диаграмму снова.",
                     "This element is no longer in the diagram. Please check the diagram again.", GoneFinding},
        TCommandText{"CurveNotDrawn",
                     "Кривая охлаждения ещё не построена: выберите сплав левой кнопкой мыши на диаграмме страницы "
                     "\"Обучение\"",
                     "The cooling curve has not been drawn yet: choose an alloy with the left mouse button on the "
                     "diagram of the \"Teaching\" page",
                     CurveNotDrawn},
        TCommandText{"OpenFilter", "файлы диаграмм|*.kri", "Diagram files|*.kri", OpenFilter},
        TCommandText{"UnderlayFilter", "изображения PNG и JPEG|*.png *.jpg *.jpeg",
                     "PNG and JPEG images|*.png *.jpg *.jpeg", UnderlayFilter},
        TCommandText{"NewLineCaption", "Добавить линию", "Add Line",
                     [](CommandTextTableTest& t) { return ElementCaption(t, &TMainForm::NewLineBtnClick); }},
        TCommandText{"NewMarkLineCaption", "Добавить линию разметки", "Add Marking Line",
                     [](CommandTextTableTest& t) { return ElementCaption(t, &TMainForm::NewMarkLineBtnClick); }},
        TCommandText{"LinePropertiesCaption", "Настроить свойства линии", "Line Properties",
                     [](CommandTextTableTest& t) { return ElementCaption(t, &TMainForm::PropertiesBtnClick); }}),
    [](const ::testing::TestParamInfo<TCommandText>& info) { return std::string(info.param.Name); });

// ---- the underlay's reference point dialog, made in code

struct TPointDialogTexts {
  ELanguage Language;
  const char* Title;
  const char* ConcentrationLabel;
  const char* Problem;
  const char* Ok;
  const char* Cancel;
};

TEST_F(CommandTextsTest, TheUnderlayPointDialogSpeaksTheChosenLanguage) {
  for (const TPointDialogTexts& c :
       {TPointDialogTexts{ELanguage::Russian, "Опорная точка подложки",
                          "Концентрация, %:", "Концентрация — число от 0 до 100", "ОК", "Отмена"},
        TPointDialogTexts{ELanguage::English, "Underlay Reference Point",
                          "Concentration, %:", "The concentration must be a number from 0 to 100", "OK", "Cancel"}}) {
    SCOPED_TRACE(c.Title);
    const TLanguageScope language(c.Language);
    DeliverLanguageChange();
    ModalDriver driver;
    driver.Then([&c](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.Title));
      auto* layout = w->findChild<QFormLayout*>();
      ASSERT_NE(layout, nullptr);
      auto* label = qobject_cast<QLabel*>(layout->itemAt(0, QFormLayout::LabelRole)->widget());
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), QString::fromUtf8(c.ConcentrationLabel));
      auto* buttons = w->findChild<QDialogButtonBox*>();
      EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QString::fromUtf8(c.Ok));
      EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.Cancel));
      w->findChild<QLineEdit*>(QStringLiteral("UnderlayConcentrationEdit"))->setText(QStringLiteral("abc"));
      buttons->button(QDialogButtonBox::Ok)->click();
      EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("UnderlayPointProblem"))->text(), QString::fromUtf8(c.Problem));
      buttons->button(QDialogButtonBox::Cancel)->click();
    });
    TPoint units{0, 0};
    EXPECT_FALSE(form->AskUnderlayPoint()(form.get(), form->Diagram(), units));
    EXPECT_TRUE(driver.Done());
  }
}

// ---- the items' texts when the language changes

TEST_F(CommandTextsTest, ASwitchWhileOpenRetextsTheItemsAndKeepsTheState) {
  OpenTwoAndConstruct();
  auto* liquidus = dynamic_cast<TDiagrLine*>(form->Diagram().FindElement("liquidusA"));
  ASSERT_NE(liquidus, nullptr);
  form->Diagram().SelectElement(liquidus);
  liquidus->MoveVertex(1, TPoint{0, 21000});  // one step to undo
  const TDiagrElem* active = form->Diagram().GetActiveElement();
  const bool modified = form->Diagram().IsModified();
  const bool undoEnabled = Action("mmUndo")->isEnabled();
  ASSERT_TRUE(undoEnabled);
  const QString russianUndo = Action("mmUndo")->text();
  ASSERT_TRUE(russianUndo.startsWith(QStringLiteral("&Отменить: "))) << russianUndo.toStdString();
  const QStringList russian = CommandTexts();

  {
    const TLanguageScope english(ELanguage::English);
    DeliverLanguageChange();
    EXPECT_EQ(Action("mmCheckDiagram")->text(), QStringLiteral("&Check Diagram"));
    EXPECT_EQ(Action("mmWorksheet")->text(), QStringLiteral("Worksheet…"));
    EXPECT_EQ(Action("mmExportPicture")->statusTip(),
              QStringLiteral("Saves the diagram and the cooling curve to a PNG, SVG or PDF file"));
    EXPECT_EQ(Action("mmUnderlay")->text(), QStringLiteral("Underlay…"));
    EXPECT_EQ(Action("mmRedo")->text(), QStringLiteral("&Redo"));
    EXPECT_EQ(Find<QPushButton>("TeacherPasswordBtn")->text(), QStringLiteral("Teacher Password…"));
    // The undo item still names its step, as the core words it now.
    EXPECT_EQ(Action("mmUndo")->text(), QStringLiteral("&Undo: ") + UndoStepName());
    EXPECT_EQ(Action("mmUndo")->isEnabled(), undoEnabled);
    // The recent files keep their files, their order and their numbers.
    EXPECT_EQ(form->RecentFiles(), (QStringList{b, a}));
    EXPECT_EQ(RecentItem(1)->text(), QStringLiteral("&1 b.kri"));
    EXPECT_EQ(RecentItem(2)->statusTip(), QDir::toNativeSeparators(a));
    EXPECT_TRUE(RecentItem(2)->isVisible());
    EXPECT_FALSE(RecentItem(3)->isVisible());
    // A new language leaves the shortcuts alone (they are no texts): the plain Delete stays.
    EXPECT_TRUE(Action("mmDelete")->shortcuts().contains(QKeySequence(Qt::Key_Delete)));
    EXPECT_EQ(GetAppState(), asConstructor);
    EXPECT_EQ(form->Diagram().GetActiveElement(), active);
    EXPECT_EQ(form->Diagram().IsModified(), modified);
  }
  DeliverLanguageChange();
  EXPECT_EQ(CommandTexts(), russian);
  EXPECT_EQ(Action("mmUndo")->text(), russianUndo);
  EXPECT_EQ(Action("mmDelete")->shortcuts().count(QKeySequence(Qt::Key_Delete)), 1);
  EXPECT_EQ(GetAppState(), asConstructor);
}

// A diagram of Latin names only, so that any Cyrillic is a text not translated.
TEST_F(CommandTextsTest, NoRussianIsLeftInTheEnglishItems) {
  Open(NamedDiagram("a"));
  Open(NamedDiagram("b"));
  for (const bool startInEnglish : {false, true}) {
    SCOPED_TRACE(startInEnglish ? "started in English" : "switched while open");
    std::optional<TLanguageScope> english;
    if (startInEnglish) {
      form.reset();
      english.emplace(ELanguage::English);
      Start(first);
    } else {
      english.emplace(ELanguage::English);
      DeliverLanguageChange();
    }
    for (const QString& text : CommandTexts()) EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
    english.reset();
    DeliverLanguageChange();
  }
}

}  // namespace
}  // namespace eg::test
