// The recent files of the File menu: filled by opens and saves under a new name, newest first
// and at most eight, kept in the settings file and read back at start; a click opens the file
// after the question on unsaved changes, and a file that is gone leaves the list with a message.

#include <QDir>
#include <QFile>

#include "DesktopFixture.h"

namespace eg::test {
namespace {

const QString SaveQuestion = QStringLiteral("Открытая сейчас диаграмма не сохранена. Сохранить её?");

class RecentFilesTest : public DesktopTest {
 protected:
  // The visible items of the File menu from "Save as" to the picture commands before "Exit",
  // by text ("-" a separator), but for the exam results' command, which stands there too.
  QStringList MenuBetweenSaveAsAndExit() const {
    QStringList shown;
    bool inside = false;
    for (QAction* a : Find<QMenu>("mFile")->actions()) {
      if (a == Action("mmExit") || a == Action("mmExportPicture")) break;
      if (a->objectName() == QLatin1String("mmExamResults")) continue;
      if (inside && a->isVisible()) shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
      if (a == Action("mmSaveAs")) inside = true;
    }
    return shown;
  }
};

TEST_F(RecentFilesTest, WithoutRecentFilesTheMenuIsAsBefore) {
  EXPECT_TRUE(form->RecentFiles().isEmpty());
  EXPECT_EQ(MenuBetweenSaveAsAndExit(), QStringList{QStringLiteral("-")});
  // The default diagram at start is not the user's opening.
  EXPECT_EQ(IniString("Recent", "File1"), QStringLiteral("<none>"));
}

TEST_F(RecentFilesTest, OpenAndSaveAsListTheNewestFirst) {
  const QString a = NamedDiagram("a"), b = NamedDiagram("b");
  const QString c = dir.file(QStringLiteral("c.kri"));
  Open(a);
  Open(b);
  saveAnswers.push_back(dir.file(QStringLiteral("c")));  // ".kri" is added
  form->mmSaveAsClick();

  EXPECT_EQ(form->RecentFiles(), (QStringList{c, b, a}));
  EXPECT_EQ(MenuBetweenSaveAsAndExit(),
            (QStringList{QStringLiteral("-"), QStringLiteral("&1 c.kri"), QStringLiteral("&2 b.kri"),
                         QStringLiteral("&3 a.kri"), QStringLiteral("-")}));
  EXPECT_EQ(RecentItem(2)->statusTip(), QDir::toNativeSeparators(b));
  EXPECT_EQ(IniString("Recent", "File1"), c);
  EXPECT_EQ(IniString("Recent", "File2"), b);
  EXPECT_EQ(IniString("Recent", "File3"), a);
  EXPECT_EQ(IniString("Recent", "File4"), QStringLiteral("<none>"));
}

TEST_F(RecentFilesTest, AFileOpenedAgainMovesToTheTopOnce) {
  const QString a = NamedDiagram("a"), b = NamedDiagram("b");
  Open(a);
  Open(b);
  Open(a);
  EXPECT_EQ(form->RecentFiles(), (QStringList{a, b}));
  EXPECT_FALSE(RecentItem(3)->isVisible());
}

TEST_F(RecentFilesTest, NineFilesKeepTheLastEight) {
  QStringList opened;
  for (const char* name : {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"}) {
    opened.prepend(NamedDiagram(name));
    Open(opened.front());
  }
  opened.removeLast();  // f1
  EXPECT_EQ(form->RecentFiles(), opened);
  EXPECT_EQ(RecentItem(8)->text(), QStringLiteral("&8 f2.kri"));
  EXPECT_EQ(IniString("Recent", "File8"), opened.back());
  EXPECT_EQ(IniString("Recent", "File9"), QStringLiteral("<none>"));
}

TEST_F(RecentFilesTest, FailedOpensAndSavesAreNotListed) {
  QFile damaged(dir.file(QStringLiteral("damaged.kri")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a diagram");
  damaged.close();
  Open(damaged.fileName());
  Open(dir.file(QStringLiteral("missing.kri")));
  form->Diagram().SetName("changed");
  saveAnswers.push_back(dir.file(QStringLiteral("no/such/folder/x.kri")));
  form->mmSaveAsClick();
  EXPECT_TRUE(form->RecentFiles().isEmpty());
  // The failed save keeps the diagram's own file for the caption and the next save.
  EXPECT_EQ(form->Diagram().GetFileName(), first);
  form->mmConstructorClick();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Eutectographics: ") + first);
}

// A diagram never saved stays so after a save under a new name that failed: the caption says
// so, and the next save asks for a name again instead of aiming at the file never written.
TEST_F(RecentFilesTest, AFailedSaveAsOfANewDiagramLeavesItUnnamed) {
  form->mmConstructorClick();
  form->Dialogs().AskNewDiagram = [](QWidget*, TNewDiagramFields& f) {
    f.Name = "lab";
    f.LeftSubstance = "A";
    f.RightSubstance = "B";
    f.MaxX = 100;
    f.MaxT = 1000;
    return true;
  };
  form->NewBtnClick();
  const QString failed = dir.file(QStringLiteral("no/such/folder/lab.kri"));
  saveAnswers.push_back(failed);
  form->mmSaveAsClick();
  EXPECT_EQ(form->Diagram().GetFileName(), QString());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Eutectographics: (диаграмма не была сохранена в файл)"));
  const QString good = dir.file(QStringLiteral("lab.kri"));
  saveAnswers.push_back(good);
  form->SaveBtn2Click();
  EXPECT_TRUE(saveAnswers.empty());  // asked again
  EXPECT_EQ(form->Diagram().GetFileName(), good);
  EXPECT_EQ(form->RecentFiles(), QStringList{good});
}

TEST_F(RecentFilesTest, AClickOpensTheFileAndReturnsToThePage) {
  const QString a = NamedDiagram("a"), b = NamedDiagram("b");
  Open(a);
  Open(b);
  RecentItem(2)->trigger();
  EXPECT_EQ(form->Diagram().GetFileName(), a);
  EXPECT_EQ(form->Diagram().GetName(), "a");
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(form->RecentFiles(), (QStringList{a, b}));
  EXPECT_EQ(IniString("Last_Opened_Flies", "LastDiagramFile"), a);
  EXPECT_TRUE(boxes.boxes.empty());
}

struct TQuestionCase {
  const char* Name;
  int Answer;
  bool Opens;
};

class RecentQuestionTest : public RecentFilesTest, public ::testing::WithParamInterface<TQuestionCase> {};

TEST_P(RecentQuestionTest, TheUnsavedChangesQuestionComesFirst) {
  const QString a = NamedDiagram("a");
  Open(a);
  Open(first);
  form->Diagram().SetName("changed");
  boxes.Answer(GetParam().Answer);
  RecentItem(2)->trigger();
  EXPECT_EQ(BoxCount(TBoxKind::YesNoCancel, SaveQuestion), 1);
  EXPECT_EQ(form->Diagram().GetFileName(), GetParam().Opens ? a : first);
  EXPECT_EQ(form->Diagram().IsModified(), !GetParam().Opens);
  // Nothing was saved over the diagram's own file.
  TDiagram saved("");
  ASSERT_TRUE(saved.LoadFromFile(first));
  EXPECT_EQ(saved.GetName(), "first");
}

INSTANTIATE_TEST_SUITE_P(Answers, RecentQuestionTest,
                         ::testing::Values(TQuestionCase{"Cancel", mrCancel, false}, TQuestionCase{"No", mrNo, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RecentFilesTest, AFileThatIsGoneLeavesTheListWithAMessage) {
  const QString a = NamedDiagram("a"), b = NamedDiagram("b");
  Open(a);
  Open(b);
  form->Diagram().SetName("changed");
  ASSERT_TRUE(QFile::remove(a));
  RecentItem(2)->trigger();

  ASSERT_EQ(boxes.boxes.size(), 1u);  // no question on the changes: nothing opens
  EXPECT_EQ(
      BoxCount(
          TBoxKind::Warning,
          QStringLiteral("Файл %1 не найден. Он убран из списка последних файлов.").arg(QDir::toNativeSeparators(a))),
      1);
  EXPECT_EQ(form->RecentFiles(), QStringList{b});
  EXPECT_FALSE(RecentItem(2)->isVisible());
  EXPECT_EQ(IniString("Recent", "File1"), b);
  EXPECT_EQ(IniString("Recent", "File2"), QString());
  EXPECT_EQ(form->Diagram().GetFileName(), b);
  EXPECT_TRUE(form->Diagram().IsModified());
}

TEST_F(RecentFilesTest, TheListIsReadBackAtStart) {
  const QString a = NamedDiagram("a"), b = NamedDiagram("b");
  form.reset();
  QFile ini(dir.file(QStringLiteral("EUTECTOGRAPHICS.INI")));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  // Empty keys and repeats are passed over.
  ini.write(QStringLiteral("[Settings]\nDefaultDiagramFile=%1\n[Recent]\nFile1=%2\nFile2=\nFile3=%3\nFile4=%2\n")
                .arg(first, b, a)
                .toUtf8());
  ini.close();
  form = std::make_unique<TMainForm>();
  EXPECT_EQ(form->RecentFiles(), (QStringList{b, a}));
  EXPECT_EQ(RecentItem(1)->text(), QStringLiteral("&1 b.kri"));
  EXPECT_TRUE(RecentItem(2)->isVisible());
  EXPECT_FALSE(RecentItem(3)->isVisible());
}

TEST_F(RecentFilesTest, ASettingsFileThatCannotBeWrittenKeepsTheListOfTheRun) {
  const QString a = NamedDiagram("a");
  testing_only::SetIniFileName(dir.file(QStringLiteral("no/such/folder/EUTECTOGRAPHICS.INI")));
  Open(a);
  Open(first);
  EXPECT_EQ(form->RecentFiles(), (QStringList{first, a}));
  RecentItem(2)->trigger();
  EXPECT_EQ(form->Diagram().GetFileName(), a);
  EXPECT_EQ(form->RecentFiles(), (QStringList{a, first}));
}

TEST_F(RecentFilesTest, TheItemsOpenOnlyWhereOpenDoes) {
  const QString a = NamedDiagram("a");
  Open(a);
  Open(first);
  QMenu* file = Find<QMenu>("mFile");
  SetAppState(asSettings);
  ASSERT_FALSE(Action("mmOpen")->isEnabled());
  emit file->aboutToShow();
  EXPECT_FALSE(RecentItem(1)->isEnabled());
  form->RecentFileClick(a);
  EXPECT_EQ(form->Diagram().GetFileName(), first);
  SetAppState(asTeaching);
  emit file->aboutToShow();
  EXPECT_TRUE(RecentItem(2)->isEnabled());
}

// The file the program was started with was opened by the user (a double-click on it).
TEST_F(RecentFilesTest, TheFileGivenAtStartIsListed) {
  const QString a = NamedDiagram("a");
  form.reset();
  Start(first, a);
  EXPECT_EQ(form->RecentFiles(), QStringList{a});
  EXPECT_EQ(IniString("Recent", "File1"), a);
}

}  // namespace
}  // namespace eg::test
