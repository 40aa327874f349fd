// New, Open, Save, Save as and Rename on the real window: both guards of unsaved changes
// answered each way, cancelled dialogs, failing saves and the remembered file name.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ConstructorFixture.h"

namespace eg::test {
namespace {

// These texts are compared whole with what the boxes, the dialogs and the window caption show, so
// a changed wording in the window has to be repeated here letter for letter.
const QString SaveQuestion = QStringLiteral("Открытая сейчас диаграмма не сохранена. Сохранить её?");
const QString CannotSave = QStringLiteral("Не удаётся сохранить файл диаграммы");
const QString Damaged = QStringLiteral("Файл диаграммы повреждён или другой версии");
const QString Unsaved = QStringLiteral("Eutectographics: (диаграмма не была сохранена в файл)");
const QString Filter = QStringLiteral("файлы диаграмм|*.kri");

// The tests drive the window through the base fixture's queues: newDiagramAnswers, openAnswers,
// saveAnswers, renameAnswers and boxes.Answer take the replies before a command runs, and
// std::nullopt stands for a cancelled dialog. The saveCalls, openCalls and newDiagramCalls members
// then tell which dialogs really opened. The fixture's diagram starts unmodified and already has a
// file, so a test that needs a modified or nameless one makes it first.
class FileCommandsTest : public ConstructorTest {
 protected:
  // A change the window knows of: the diagram counts as modified.
  void Modify() {
    diagram().SetName("changed");
    ASSERT_TRUE(diagram().IsModified());
  }
  // A second diagram file, with one line "other" and its own limits and substances.
  QString OtherFile(const QString& name = QStringLiteral("other.kri")) {
    // Limits, substances and the element name all differ from the fixture's diagram, so a check
    // after Open can tell which diagram the window holds. The line lies at half height: with T
    // from 100 to 900 that is 100 + 800 / 2 = 500.
    return SaveDiagram(
        [](TDiagram& d) {
          d.SetMinX(20);
          d.SetMaxX(60);
          d.SetMinT(100);
          d.SetMaxT(900);
          d.SetLeftSubstance("Cu");
          d.SetRightSubstance("Ni");
          d.AddLine("other", TPoint{0, 50000}, TPoint{100000, 50000}, cckConvex, "L", false, false, "");
        },
        name);
  }
  // The answer of the new-diagram dialog.
  static TNewDiagramFields NewFields() {
    // Both pairs of limits are given the wrong way round, 80 before 20 and 1000 before 100, so
    // that the test of New can see them put in order.
    TNewDiagramFields f;
    f.Name = "lab";
    f.LeftSubstance = "Cu";
    f.RightSubstance = "Ni";
    f.MinX = 80;
    f.MaxX = 20;
    f.MinT = 1000;
    f.MaxT = 100;
    return f;
  }
  int Boxes(TBoxKind kind, const QString& text) const { return BoxCount(kind, text); }
  // True needs both the menu item and the button enabled; one disabled control is enough for
  // false.
  bool SaveEnabled() const { return Action("mmSave")->isEnabled() && Find<QAbstractButton>("SaveBtn2")->isEnabled(); }
};

// ---- New

TEST_F(FileCommandsTest, NewMakesTheDiagramOfTheDialogWithOrderedLimits) {
  // After the command the old pointer serves only for comparing addresses; it must not be
  // dereferenced, as the window holds another diagram by then.
  TDiagram* old = &diagram();
  newDiagramAnswers.push_back(NewFields());
  form->NewBtnClick();

  EXPECT_EQ(newDiagramCalls, 1);
  EXPECT_TRUE(boxes.boxes.empty());
  TDiagram& d = diagram();
  EXPECT_NE(&d, old);
  EXPECT_EQ(d.GetName(), "lab");
  // The dialog gave 80 as the minimum and 20 as the maximum; the diagram has to hold them as 20
  // and 80, and the temperatures likewise.
  EXPECT_EQ(d.GetMinX(), 20);
  EXPECT_EQ(d.GetMaxX(), 80);
  EXPECT_EQ(d.GetMinT(), 100);
  EXPECT_EQ(d.GetMaxT(), 1000);
  EXPECT_EQ(d.GetSubstanceA(), "Cu");
  EXPECT_EQ(d.GetSubstanceB(), "Ni");
  EXPECT_EQ(d.GetElementCount(), 0);
  EXPECT_TRUE(d.GetFileName().isEmpty());
  // Its substances were set, so it counts as modified.
  EXPECT_TRUE(d.IsModified());
  EXPECT_TRUE(SaveEnabled());
  EXPECT_EQ(form->windowTitle(), Unsaved);
  EXPECT_EQ(Edit("MinMaxCEdit")->text(), QStringLiteral("20 / 80"));
  EXPECT_EQ(Edit("MinMaxTEdit")->text(), QStringLiteral("100 / 1000"));
  EXPECT_EQ(Edit("MattersEdit")->text(), QStringLiteral("Cu / Ni"));

  // The new diagram reaches the window: a change shows at once.
  d.SetName("renamed");
  EXPECT_EQ(Edit("DiagramNameEdit")->text(), QStringLiteral("renamed"));
  // And it is drawn where the constructor hits and converts.
  EXPECT_EQ(diagram().PixelToUser(TPoint{350, 280}), (TPoint{80, 100}));
}

// The cancelled dialog is what keeps the old diagram here. The call count shows that the dialog
// was reached with no question before it.
TEST_F(FileCommandsTest, NewOnAnUnmodifiedDiagramAsksNothing) {
  ASSERT_FALSE(diagram().IsModified());
  newDiagramAnswers.push_back(std::nullopt);
  form->NewBtnClick();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(newDiagramCalls, 1);
  EXPECT_NE(Element("alpha"), nullptr);
}

// No skips the save but does not yet give up the diagram: it is replaced after the dialog is
// confirmed, so a cancel there leaves the same object with its unsaved change.
TEST_F(FileCommandsTest, NewAnsweredNoThenCancelledKeepsTheChangedDiagram) {
  Modify();
  TDiagram* old = &diagram();
  boxes.Answer(mrNo);
  newDiagramAnswers.push_back(std::nullopt);
  form->NewBtnClick();

  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::YesNoHelp);
  EXPECT_EQ(boxes.boxes[0].Text, SaveQuestion);
  EXPECT_EQ(boxes.boxes[0].HelpContext, 17);
  EXPECT_EQ(&diagram(), old);
  EXPECT_EQ(diagram().GetName(), "changed");
  EXPECT_TRUE(diagram().IsModified());
  EXPECT_NE(Element("alpha"), nullptr);
}

// The diagram already has a file name, so the guard's save goes straight to that file and no save
// dialog is recorded. The file is read into a separate diagram because the window holds the new
// one by then.
TEST_F(FileCommandsTest, NewAnsweredYesSavesIntoTheDiagramsFileFirst) {
  Modify();
  boxes.Answer(mrYes);
  newDiagramAnswers.push_back(NewFields());
  form->NewBtnClick();

  EXPECT_TRUE(saveCalls.empty());
  TDiagram saved("");
  ASSERT_TRUE(saved.LoadFromFile(file));
  EXPECT_EQ(saved.GetName(), "changed");
  EXPECT_EQ(diagram().GetName(), "lab");
}

TEST_F(FileCommandsTest, NewAnsweredYesWithoutFileNameEndsSilentlyWhenSaveAsIsCancelled) {
  // A diagram that was never saved.
  newDiagramAnswers.push_back(NewFields());
  // The first New asks nothing, since the fixture's diagram is unmodified. It leaves a diagram
  // that is modified and has no file name, which is what makes the second New ask and then need a
  // save dialog.
  form->NewBtnClick();
  TDiagram* unsaved = &diagram();
  ASSERT_TRUE(unsaved->IsModified());

  boxes.Answer(mrYes);
  saveAnswers.push_back(std::nullopt);
  form->NewBtnClick();

  EXPECT_EQ(saveCalls.size(), 1u);
  EXPECT_EQ(newDiagramCalls, 1);  // the dialog of the second New never opened
  EXPECT_EQ(&diagram(), unsaved);
  EXPECT_TRUE(diagram().IsModified());
  // A cancelled save dialog is the user's choice and not a failure, so New stops without an error
  // box.
  EXPECT_EQ(Boxes(TBoxKind::Error, CannotSave), 0);
}

TEST_F(FileCommandsTest, NewGivesUpWhenTheGuardsSaveFails) {
  newDiagramAnswers.push_back(NewFields());
  form->NewBtnClick();
  TDiagram* unsaved = &diagram();
  boxes.Answer(mrYes);
  // The folders missing/folder do not exist in the test directory, so the file cannot be created
  // there and the save fails after the dialog has returned a name.
  saveAnswers.push_back(dir.file(QStringLiteral("missing/folder/lab")));
  form->NewBtnClick();

  EXPECT_EQ(Boxes(TBoxKind::Error, CannotSave), 1);  // the save's own message, no second one
  EXPECT_EQ(&diagram(), unsaved);
  EXPECT_EQ(newDiagramCalls, 1);
}

// ---- Open

TEST_F(FileCommandsTest, OpenFromTheTeachingPageReturnsThereWithTheNewDiagram) {
  // Open starts on the teaching page to show that the window goes back to the page it came from,
  // and not to the constructor each time.
  form->mmTeachingClick();
  const QString other = OtherFile();
  openAnswers.push_back(other);
  form->OpenBtnClick();

  ASSERT_EQ(openCalls.size(), 1u);
  EXPECT_EQ(openCalls[0].Filter, Filter);
  EXPECT_EQ(openCalls[0].Proposed, QString());
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(Find<QWidget>("Notebook")->property("currentIndex").toInt(), pgTeaching);
  EXPECT_EQ(diagram().GetFileName(), other);
  EXPECT_NE(Element("other"), nullptr);
  EXPECT_FALSE(diagram().IsModified());
  // Concentrations count the right substance, so the left limit of 20 leaves 100 - 20 = 80% Cu,
  // while the right limit of 60 is shown directly as 60% Ni.
  EXPECT_EQ(Edit("TeachAEdit")->text(), QStringLiteral("80% Cu"));
  EXPECT_EQ(Edit("TeachBEdit")->text(), QStringLiteral("60% Ni"));
  EXPECT_EQ(Edit("TeachMaxTEdit1")->text(), QStringLiteral("900"));
  // The busy state ran in between: its text is what the teaching state leaves in the memo.
  EXPECT_EQ(MemoText(), QStringLiteral("Подождите несколько секунд: идёт загрузка и подготовка диаграммы..."));
  EXPECT_EQ(IniString("Last_Opened_Flies", "LastDiagramFile"), other);

  // The next dialog proposes it.
  openAnswers.push_back(std::nullopt);
  form->OpenBtnClick();
  ASSERT_EQ(openCalls.size(), 2u);
  EXPECT_EQ(openCalls[1].Proposed, other);
}

TEST_F(FileCommandsTest, OpenFromTheConstructorReturnsToTheConstructor) {
  openAnswers.push_back(OtherFile());
  form->OpenBtnClick();
  EXPECT_EQ(GetAppState(), asConstructor);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Eutectographics: ") + diagram().GetFileName());
  EXPECT_EQ(Edit("MinMaxCEdit")->text(), QStringLiteral("20 / 60"));
  // Redrawn on the constructor picture: the line at T 500 of 100..900 lies on row 140.
  EXPECT_EQ(diagram().ElementAtPixel(TPoint{175, 140}), Element("other"));
}

TEST_F(FileCommandsTest, OpenCancelledChangesNothing) {
  Modify();
  boxes.Answer(mrNo);
  openAnswers.push_back(std::nullopt);
  form->OpenBtnClick();
  EXPECT_EQ(diagram().GetName(), "changed");
  EXPECT_TRUE(diagram().IsModified());
  EXPECT_EQ(GetAppState(), asConstructor);
  EXPECT_EQ(IniString("Last_Opened_Flies", "LastDiagramFile"), QStringLiteral("<none>"));
}

// One row of the guard's table: the answer to the question about unsaved changes, whether the save
// that follows Yes is made to fail, and what must come of it, namely whether the open dialog
// appears and how many "cannot save" errors are shown.
struct TOpenGuardCase {
  const char* Name;
  int Answer;
  bool SaveFails;
  bool DialogOpens;
  int CannotSaveBoxes;
};
// GoogleTest finds this overload by the argument's namespace and prints the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const TOpenGuardCase& c, std::ostream* os) { *os << c.Name; }

class OpenGuardTest : public FileCommandsTest, public ::testing::WithParamInterface<TOpenGuardCase> {};

TEST_P(OpenGuardTest, AnswersToTheQuestion) {
  const TOpenGuardCase& c = GetParam();
  Modify();
  if (c.SaveFails) {
    // Saving under the diagram's own name fails once the name is a folder.
    ASSERT_TRUE(QFile::remove(file));
    // The file has to go first, because a folder cannot be made where a file of that name exists.
    // Opening a folder for writing then fails, and so does the save.
    ASSERT_TRUE(QDir().mkpath(file));
  }
  boxes.Answer(c.Answer);
  const QString other = OtherFile();
  // An answer is queued just for the cases in which the dialog should open; the count of openCalls
  // below confirms that it stayed closed in the others.
  if (c.DialogOpens) openAnswers.push_back(other);
  form->OpenBtnClick();

  // At least one and not exactly one: when the save fails, two error boxes follow the question.
  // The guard's question must still be the first.
  ASSERT_GE(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::YesNoCancel);
  EXPECT_EQ(boxes.boxes[0].Text, SaveQuestion);
  EXPECT_EQ(boxes.boxes[0].HelpContext, 17);
  EXPECT_EQ(openCalls.size(), c.DialogOpens ? 1u : 0u);
  EXPECT_EQ(Boxes(TBoxKind::Error, CannotSave), c.CannotSaveBoxes);
  if (c.DialogOpens) {
    EXPECT_NE(Element("other"), nullptr);
  } else {
    EXPECT_EQ(diagram().GetName(), "changed");
    EXPECT_TRUE(diagram().IsModified());
  }
  // After a successful Yes the window already shows the other diagram, so the saved change can be
  // seen only by reading the old file again.
  if (c.Answer == mrYes && !c.SaveFails) {
    TDiagram saved("");
    ASSERT_TRUE(saved.LoadFromFile(file));
    EXPECT_EQ(saved.GetName(), "changed");
  }
  EXPECT_EQ(GetAppState(), asConstructor);
}

// The prefix is empty, so the tests are named after the suite and the case alone. The names must
// be unique and made of letters, digits and underscores, which is why the rows use words without
// spaces.
INSTANTIATE_TEST_SUITE_P(, OpenGuardTest,
                         ::testing::Values(TOpenGuardCase{"Cancel", mrCancel, false, false, 0},
                                           TOpenGuardCase{"No", mrNo, false, true, 0},
                                           TOpenGuardCase{"Yes", mrYes, false, true, 0},
                                           // The save's message, then Open's own.
                                           TOpenGuardCase{"YesButSaveFails", mrYes, true, false, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileCommandsTest, OpenOfAFileWithAWrongSignatureKeepsTheDiagramAndRemembersTheName) {
  Modify();
  boxes.Answer(mrNo);
  const QString bad = dir.file(QStringLiteral("bad.kri"));
  {
    // The block closes the file before Open reads it; otherwise the bytes could still sit in the
    // buffer. With 200 bytes it is longer than the 166 that a diagram file takes besides its
    // records, so it is not refused merely for being too short for them.
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(200, 'x'));
  }
  openAnswers.push_back(bad);
  form->OpenBtnClick();

  EXPECT_EQ(Boxes(TBoxKind::Error, Damaged), 1);
  EXPECT_EQ(diagram().GetName(), "changed");
  EXPECT_TRUE(diagram().IsModified());
  // Two names are kept apart: the diagram keeps its own file, so the next Save does not write over
  // the damaged one, while the settings remember the file that was tried.
  EXPECT_EQ(diagram().GetFileName(), file);
  EXPECT_EQ(IniString("Last_Opened_Flies", "LastDiagramFile"), bad);
  EXPECT_EQ(GetAppState(), asConstructor);
  // Not left busy: the constructor's commands work.
  EXPECT_TRUE(Action("mmNewLine")->isEnabled());
}

// The name is remembered although there is nothing to load, and the message gives the path with
// the separators of the platform, so the expected text has to convert it too.
TEST_F(FileCommandsTest, OpenOfAMissingFileReportsItAndRemembersTheName) {
  const QString missing = dir.file(QStringLiteral("nothing-here.kri"));
  openAnswers.push_back(missing);
  form->OpenBtnClick();
  EXPECT_EQ(
      Boxes(TBoxKind::Error, QStringLiteral("Файл диаграммы %1 не найден").arg(QDir::toNativeSeparators(missing))), 1);
  EXPECT_EQ(IniString("Last_Opened_Flies", "LastDiagramFile"), missing);
  EXPECT_NE(Element("alpha"), nullptr);
}

TEST_F(FileCommandsTest, AnOpenThatFailsUnforeseenDoesNotLeaveTheWindowBusy) {
  const QString other = OtherFile();
  // The diagram's change hook fails while the file loads (memory running out, say).
  auto hook = diagram().OnChange;
  // The window's own hook is kept aside and put back after the throw, because the window relies on
  // it to follow later changes of the diagram.
  diagram().OnChange = [](TDiagrElem*) { throw std::bad_alloc(); };
  openAnswers.push_back(other);
  // The exception has to reach the caller and not be swallowed, yet the window must have left its
  // busy state on the way out; the checks below look at the state and at a command.
  EXPECT_THROW(form->OpenBtnClick(), std::bad_alloc);
  diagram().OnChange = hook;
  EXPECT_EQ(GetAppState(), asConstructor);
  EXPECT_TRUE(Action("mmOpen")->isEnabled());
  EXPECT_EQ(IniString("Last_Opened_Flies", "LastDiagramFile"), other);
}

// ---- Save and Save as

struct TSaveAsCase {
  const char* Typed;
  const char* Written;
};
void PrintTo(const TSaveAsCase& c, std::ostream* os) { *os << c.Typed; }

class SaveAsTest : public FileCommandsTest, public ::testing::WithParamInterface<TSaveAsCase> {};

TEST_P(SaveAsTest, KriIsAppendedUnlessTheNameHoldsIt) {
  const QString typed = dir.file(QString::fromLatin1(GetParam().Typed));
  const QString written = dir.file(QString::fromLatin1(GetParam().Written));
  Modify();
  saveAnswers.push_back(typed);
  form->mmSaveAsClick();

  ASSERT_EQ(saveCalls.size(), 1u);
  EXPECT_EQ(saveCalls[0].Filter, Filter);
  EXPECT_TRUE(QFileInfo::exists(written));
  EXPECT_EQ(diagram().GetFileName(), written);
  EXPECT_FALSE(diagram().IsModified());
  EXPECT_FALSE(SaveEnabled());
  EXPECT_EQ(IniString("Last_Opened_Flies", "LastDiagramFile"), written);
  // In the constructor the caption follows at once.
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Eutectographics: ") + written);
}

// The ending is looked for anywhere in the name and with regard to case: "lab1" becomes
// "lab1.kri", "LAB1.KRI" has no lower-case ".kri" and gets one more, and "old.kri.bak" already
// holds it in the middle and stays as it is.
INSTANTIATE_TEST_SUITE_P(, SaveAsTest,
                         ::testing::Values(TSaveAsCase{"lab1", "lab1.kri"}, TSaveAsCase{"lab1.kri", "lab1.kri"},
                                           TSaveAsCase{"LAB1.KRI", "LAB1.KRI.kri"},
                                           TSaveAsCase{"old.kri.bak", "old.kri.bak"}),
                         [](const auto& info) {
                           std::string s = info.param.Typed;
                           // GoogleTest allows no dots in the name of a case, so "old.kri.bak"
                           // becomes "old_kri_bak". The results stay unique, because "lab1_kri"
                           // and "LAB1_KRI" differ in case.
                           for (char& ch : s)
                             if (ch == '.') ch = '_';
                           return s;
                         });

TEST_F(FileCommandsTest, SaveAsProposesTheLastFile) {
  // The section must be chosen before the write, since WriteIniString takes just the key and the
  // value.
  SetIniSection(QStringLiteral("Last_Opened_Flies"));
  WriteIniString(QStringLiteral("LastDiagramFile"), QStringLiteral("/some/where.kri"));
  saveAnswers.push_back(std::nullopt);
  form->mmSaveAsClick();
  ASSERT_EQ(saveCalls.size(), 1u);
  EXPECT_EQ(saveCalls[0].Proposed, QStringLiteral("/some/where.kri"));
}

TEST_F(FileCommandsTest, SaveWritesTheDiagramsOwnFileWithoutAsking) {
  Modify();
  form->SaveBtn2Click();
  EXPECT_TRUE(saveCalls.empty());
  EXPECT_FALSE(diagram().IsModified());
  EXPECT_FALSE(SaveEnabled());
  TDiagram saved("");
  ASSERT_TRUE(saved.LoadFromFile(file));
  EXPECT_EQ(saved.GetName(), "changed");
}

TEST_F(FileCommandsTest, SaveOfANeverSavedDiagramCancelledKeepsItModified) {
  newDiagramAnswers.push_back(NewFields());
  form->NewBtnClick();
  saveAnswers.push_back(std::nullopt);
  form->SaveBtn2Click();

  EXPECT_EQ(saveCalls.size(), 1u);
  EXPECT_TRUE(diagram().IsModified());
  EXPECT_TRUE(SaveEnabled());
  EXPECT_EQ(form->windowTitle(), Unsaved);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(FileCommandsTest, SaveAsThatFailsSaysSoAndKeepsTheDiagramModified) {
  Modify();
  // The folders do not exist, so the write fails. The target is remembered in the settings all the
  // same, but it must not become the diagram's file name.
  const QString target = dir.file(QStringLiteral("missing/folder/lab.kri"));
  saveAnswers.push_back(target);
  form->mmSaveAsClick();

  EXPECT_EQ(Boxes(TBoxKind::Error, CannotSave), 1);
  EXPECT_TRUE(diagram().IsModified());
  EXPECT_TRUE(SaveEnabled());
  // The diagram keeps the name it had: the caption and the next Save name that file.
  EXPECT_EQ(diagram().GetFileName(), file);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Eutectographics: ") + file);
  EXPECT_EQ(IniString("Last_Opened_Flies", "LastDiagramFile"), target);
  form->SaveBtn2Click();
  // Still one error and one dialog in total: the second save goes silently to the old file and
  // adds neither.
  EXPECT_EQ(Boxes(TBoxKind::Error, CannotSave), 1);
  EXPECT_EQ(saveCalls.size(), 1u);
  EXPECT_FALSE(diagram().IsModified());
  TDiagram saved("");
  ASSERT_TRUE(saved.LoadFromFile(file));
  EXPECT_EQ(saved.GetName(), "changed");
  EXPECT_FALSE(QFileInfo::exists(target));
}

// ---- Saving a diagram that was read only in part

// The small diagram's file cut inside its last record: three of its four records are read.
class PartialSaveTest : public FileCommandsTest {
 protected:
  // Opens the cut file through the window's own command, so the diagram carries the mark of a
  // partial load just as it would for a user. The asserts stop a test whose starting point is not
  // the partly read diagram.
  void SetUp() override {
    FileCommandsTest::SetUp();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    whole = f.readAll();
    f.close();
    cut = dir.file(QStringLiteral("cut.kri"));
    // The sizes checked below give 166 bytes plus 688 for each record. Four records make 166 + 4 *
    // 688 = 2918 bytes, and 100 fewer leave 2818: the third record ends at 2230 and the fourth is
    // incomplete.
    cutBytes = whole.left(whole.size() - 100);
    QFile out(cut);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(cutBytes);
    out.close();
    openAnswers.push_back(cut);
    form->OpenBtnClick();
    ASSERT_EQ(Boxes(TBoxKind::Error, Damaged), 1);
    ASSERT_EQ(diagram().GetElementCount(), 3);
    ASSERT_TRUE(diagram().IsLoadedPartially());
    // The error of the load is dropped so that each test counts its own boxes from zero, and the
    // change comes last because the open has just replaced the diagram.
    boxes.boxes.clear();
    Modify();
  }
  // A file that cannot be opened gives an empty array, which equals neither cutBytes nor the
  // expected size, so the comparison fails instead of passing unnoticed.
  QByteArray CutNow() const {
    QFile f(cut);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The one unread record is the fourth of four. The last sentence belongs to a plain Save, where
  // No leads on to the save dialog; Save as onto the same file asks without it, since No just ends
  // the command there.
  static QString Question(bool otherName) {
    QString q = QStringLiteral(
        "Файл «cut.kri» прочитан не полностью (не прочитано записей: 1). Сохранение заменит его тем, что "
        "удалось прочитать. Заменить файл?");
    if (otherName) q += QStringLiteral(" «Нет» — сохранить под другим именем.");
    return q;
  }
  QByteArray whole, cutBytes;
  QString cut;
};

TEST_F(PartialSaveTest, SaveAsksAndYesReplacesTheFile) {
  boxes.Answer(mrYes);
  form->SaveBtn2Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::YesNoCancel);
  EXPECT_EQ(boxes.boxes[0].Text, Question(true));
  EXPECT_EQ(boxes.boxes[0].HelpContext, hc::SaveQuestion);
  EXPECT_TRUE(saveCalls.empty());
  EXPECT_FALSE(diagram().IsModified());
  // 166 + 3 * 688 = 2230 bytes: three whole records, with the remains of the fourth gone.
  EXPECT_EQ(CutNow().size(), 166 + 3 * 688);
  // Once saved, the diagram is whole again: the next save asks nothing.
  EXPECT_FALSE(diagram().IsLoadedPartially());
  diagram().SetName("changed again");
  form->SaveBtn2Click();
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(PartialSaveTest, NoGoesToSaveAsAndKeepsTheSource) {
  boxes.Answer(mrNo);
  const QString other = dir.file(QStringLiteral("rescued.kri"));
  saveAnswers.push_back(other);
  form->SaveBtn2Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);  // another name asks nothing more
  EXPECT_EQ(saveCalls.size(), 1u);
  EXPECT_EQ(CutNow(), cutBytes);
  EXPECT_TRUE(QFileInfo::exists(other));
  EXPECT_EQ(diagram().GetFileName(), other);
  EXPECT_FALSE(diagram().IsModified());
  // A save under another name also ends the partial state, since the diagram now belongs to a file
  // that holds all it has.
  EXPECT_FALSE(diagram().IsLoadedPartially());
}

TEST_F(PartialSaveTest, CancelWritesNothing) {
  boxes.Answer(mrCancel);
  form->SaveBtn2Click();
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(saveCalls.empty());
  EXPECT_EQ(CutNow(), cutBytes);
  EXPECT_TRUE(diagram().IsModified());
  EXPECT_TRUE(SaveEnabled());
}

TEST_F(PartialSaveTest, TheGuardOfNewAsksToo) {
  // The answers are used in the order in which the questions come. The cancel at the second one
  // has to stop New as a whole, before its dialog opens.
  boxes.Answer(mrYes);     // save the changes?
  boxes.Answer(mrCancel);  // over the partly read file?
  form->NewBtnClick();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].Text, Question(true));
  EXPECT_EQ(newDiagramCalls, 0);
  EXPECT_EQ(CutNow(), cutBytes);
}

TEST_F(PartialSaveTest, SaveAsOntoTheSourceAsksAndNoWritesNothing) {
  saveAnswers.push_back(cut);
  boxes.Answer(mrNo);
  form->mmSaveAsClick();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::YesNoHelp);
  EXPECT_EQ(boxes.boxes[0].Text, Question(false));
  EXPECT_EQ(CutNow(), cutBytes);
  // No leaves the diagram modified and the source unchanged, so the same command can be run again
  // below with Yes. Each run takes its own answer from saveAnswers.
  EXPECT_TRUE(diagram().IsModified());

  saveAnswers.push_back(cut);
  boxes.Answer(mrYes);
  form->mmSaveAsClick();
  EXPECT_EQ(CutNow().size(), 166 + 3 * 688);
  EXPECT_FALSE(diagram().IsModified());
}

// ---- Rename

TEST_F(FileCommandsTest, RenameSetsTheNameThatTheDialogReturns) {
  renameAnswers.push_back(QStringLiteral("Медь - никель"));
  form->pmRenameDiagramClick();
  ASSERT_EQ(renameProposals.size(), 1u);
  EXPECT_EQ(renameProposals[0], QStringLiteral("Test diagram"));
  // The diagram keeps its name in Windows-1251, so a Cyrillic name has to be converted before it
  // is compared; plain Latin names such as "changed" can be compared directly.
  EXPECT_EQ(FromWin1251(diagram().GetName()), QStringLiteral("Медь - никель"));
  EXPECT_TRUE(diagram().IsModified());
  EXPECT_EQ(Edit("DiagramNameEdit")->text(), QStringLiteral("Медь - никель"));
}

TEST_F(FileCommandsTest, RenameToTheSameNameOrCancelledLeavesTheDiagramUnmodified) {
  // Confirming the proposed name unchanged must not count as a change, or the window would ask to
  // save a diagram that nobody edited.
  renameAnswers.push_back(QStringLiteral("Test diagram"));
  form->pmRenameDiagramClick();
  EXPECT_FALSE(diagram().IsModified());
  renameAnswers.push_back(std::nullopt);
  form->pmRenameDiagramClick();
  EXPECT_FALSE(diagram().IsModified());
  EXPECT_EQ(diagram().GetName(), "Test diagram");
}

}  // namespace
}  // namespace eg::test
