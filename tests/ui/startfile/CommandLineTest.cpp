// The program's command line, run as a process: --help and --version print their text and end
// at once (no display needed), anything else with a dash is refused with the usage line, and a
// diagram file as the one argument still opens (it shows in the recent files of the settings).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <utility>
#include <vector>

#include "model/Diagram.h"
#include "support/TempDir.h"

namespace eg::test {
namespace {

// Starts the built program as a child process and judges it by its exit code, its two output
// streams and the files it leaves behind. RunProgram does every start and packs the result in a
// TRun, which the three parameterised fixtures compare with their case tables. Option cases run
// the program where it was built, while the language and file cases run a copy in a temporary
// folder, because the settings file is looked for beside the program. Each test has a TempDir of
// its own as the working folder, so relative arguments and stray files stay inside it.
const QString Usage = QStringLiteral("Использование: eutectographics [ФАЙЛ.kri]");

struct TRun {
  // Stays -1 unless the process exits normally, so a time-out or a crash can't match the expected
  // 0 or 2.
  int Code = -1;
  QString Out;
  QString Err;
};

// Runs program with args in folder; withDisplay false takes every way to a display away. The
// variables of locale are set (an empty value removes one).
TRun RunProgram(const QString& program, const QStringList& args, const QString& folder, bool withDisplay,
                const std::vector<std::pair<const char*, const char*>>& locale = {}) {
  // The child starts from the environment of the test run, so a variable not changed below reaches
  // it as it is. Without a locale argument that includes the language variables.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : locale) {
    // An empty value means removal, not an empty variable: {"LC_ALL", ""} takes LC_ALL away, which
    // would otherwise outrank LANG.
    if (*value)
      env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    else
      env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("EG_EXIT_AFTER_SHOW"), QStringLiteral("1"));
  if (withDisplay) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else {
    // All three must go: the first names a Qt platform directly, and the other two let Qt find an
    // X11 or Wayland display inherited from the desktop.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(name));
  }
  QProcess p;
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(folder);
  // The arguments go as a list without a shell, so a name with a leading dash or a space arrives
  // unchanged.
  p.start(program, args);
  TRun run;
  // Also false when the program could not be started, so a wrong path ends here too. QProcess
  // collects both streams while it waits, so the child doesn't block on a full pipe.
  if (!p.waitForFinished(60000)) {
    p.kill();
    // Waits for the killed child to be gone before p is destroyed. The failure recorded next
    // doesn't stop the test, so the caller still compares the default TRun.
    p.waitForFinished();
    ADD_FAILURE() << "the program did not end";
    return run;
  }
  // exitCode() means something only after a normal exit, hence the check of exitStatus() first.
  run.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  run.Out = QString::fromUtf8(p.readAllStandardOutput());
  run.Err = QString::fromUtf8(p.readAllStandardError());
  return run;
}

struct TOptionCase {
  const char* Name;
  QStringList Args;
  bool WithDisplay;
  int Code;
  // A null QString marks a help case, where only the start and the mention of --version are
  // checked. QStringLiteral("") is empty but not null and demands that nothing is printed.
  QString Out;  // exactly
  QString Err;  // how the error output ends (Qt may say something first)
};

class CommandLineOptionTest : public ::testing::TestWithParam<TOptionCase> {
 protected:
  TempDir dir;
};

TEST_P(CommandLineOptionTest, AnswersAndEnds) {
  const TOptionCase& c = GetParam();
  const TRun run = RunProgram(QStringLiteral(EG_PROGRAM_PATH), c.Args, dir.path(), c.WithDisplay);
  EXPECT_EQ(run.Code, c.Code);
  // isNull() and not isEmpty(), since the refused cases expect empty output and would otherwise be
  // checked for the help text.
  if (c.Out.isNull()) {
    EXPECT_TRUE(run.Out.startsWith(Usage + QLatin1Char('\n'))) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("--version"))) << run.Out.toStdString();
  } else {
    EXPECT_EQ(run.Out, c.Out);
  }
  // A null Err matches any ending, so the help and version cases put no condition on the error
  // output.
  EXPECT_TRUE(run.Err.endsWith(c.Err)) << run.Err.toStdString();
  // Nothing started: no settings file was written beside it or here.
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Carries the final line break because it is compared with the whole output.
const QString Version = QStringLiteral("Eutectographics " EG_PROJECT_VERSION "\n");

// Cases that only print run without a display and expect 0; refusals expect 2, no normal output,
// and the reason followed by the usage line. No case creates its .kri files, so the folder must
// still be empty afterwards.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineOptionTest,
    ::testing::Values(
        TOptionCase{"Help", {QStringLiteral("--help")}, false, 0, QString(), QString()},
        TOptionCase{"ShortHelp", {QStringLiteral("-h")}, false, 0, QString(), QString()},
        TOptionCase{
            "HelpBesideAFile", {QStringLiteral("lab.kri"), QStringLiteral("--help")}, false, 0, QString(), QString()},
        TOptionCase{"Version", {QStringLiteral("--version")}, false, 0, Version, QString()},
        TOptionCase{"ShortVersion", {QStringLiteral("-v")}, false, 0, Version, QString()},
        TOptionCase{"Unknown",
                    {QStringLiteral("--bogus")},
                    true,
                    2,
                    QStringLiteral(""),
                    QStringLiteral("eutectographics: неизвестный параметр «--bogus»\n") + Usage + QLatin1Char('\n')},
        TOptionCase{"UnknownWithValue",
                    {QStringLiteral("-x=1"), QStringLiteral("lab.kri")},
                    true,
                    2,
                    QStringLiteral(""),
                    QStringLiteral("eutectographics: неизвестный параметр «-x=1»\n") + Usage + QLatin1Char('\n')},
        TOptionCase{
            "TwoFiles",
            {QStringLiteral("a.kri"), QStringLiteral("b.kri")},
            true,
            2,
            QStringLiteral(""),
            QStringLiteral("eutectographics: можно открыть только один файл диаграммы\n") + Usage + QLatin1Char('\n')}),
    [](const auto& info) { return std::string(info.param.Name); });

// Without a stored choice the system's language speaks, as the desktop sets it; a stored
// choice wins over it.
struct TLanguageCase {
  const char* Name;
  std::vector<std::pair<const char*, const char*>> Locale;
  const char* Settings;  // the settings file beside a copy of the program; none when null
  const char* Usage;     // how --help begins
};

class CommandLineLanguageTest : public ::testing::TestWithParam<TLanguageCase> {
 protected:
  TempDir dir;
};

TEST_P(CommandLineLanguageTest, HelpSpeaksTheChosenLanguage) {
  const TLanguageCase& c = GetParam();
  const QString program = dir.file(QStringLiteral("eutectographics"));
  // QFile::copy takes the permissions along, so the copy can be executed.
  ASSERT_TRUE(QFile::copy(QStringLiteral(EG_PROGRAM_PATH), program));
  if (c.Settings) {
    // The file object lives only in this block: its destructor flushes and closes the settings
    // before the program starts and reads them.
    QFile f(dir.file(QStringLiteral("eutectographics.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.Settings);
  }
  const TRun run = RunProgram(program, {QStringLiteral("--help")}, dir.path(), false, c.Locale);
  EXPECT_EQ(run.Code, 0);
  EXPECT_TRUE(run.Out.startsWith(QString::fromUtf8(c.Usage))) << run.Out.toStdString();
}

// The first three cases have no settings file, so the locale decides, and plain C gives English.
// The last two store the opposite of the desktop's language, so they pass only if the stored
// choice wins.
INSTANTIATE_TEST_SUITE_P(Languages, CommandLineLanguageTest,
                         ::testing::Values(TLanguageCase{"EnglishDesktop",
                                                         {{"LANGUAGE", "en"}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}},
                                                         nullptr,
                                                         "Usage: eutectographics [FILE.kri]\n"},
                                           TLanguageCase{"RussianLocale",
                                                         {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}},
                                                         nullptr,
                                                         "Использование: eutectographics [ФАЙЛ.kri]\n"},
                                           TLanguageCase{"PlainCLocale",
                                                         {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "C"}},
                                                         nullptr,
                                                         "Usage: eutectographics [FILE.kri]\n"},
                                           TLanguageCase{"StoredRussianOnAnEnglishDesktop",
                                                         {{"LANGUAGE", "en"}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}},
                                                         "[Settings]\nLanguage=ru\n",
                                                         "Использование: eutectographics [ФАЙЛ.kri]\n"},
                                           TLanguageCase{"StoredEnglishOnARussianDesktop",
                                                         {{"LANGUAGE", "ru"}, {"LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}},
                                                         "[Settings]\nLanguage=en\n",
                                                         "Usage: eutectographics [FILE.kri]\n"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A copy of the program in a folder of its own keeps its settings file there.
class CommandLineFileTest : public ::testing::TestWithParam<const char*> {
 protected:
  // A failed assertion here makes the test body be skipped, so no test runs with a missing copy.
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    program = dir.file(QStringLiteral("eutectographics"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(EG_PROGRAM_PATH), program));
  }
  // Gives a null string when the file can't be opened, so the search for the recent entry then
  // fails.
  QString Settings() const {
    QFile f(dir.file(QStringLiteral("eutectographics.INI")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  TempDir dir;
  QString program;
};

TEST_P(CommandLineFileTest, TheFileArgumentOpens) {
  const QString name = QString::fromLatin1(GetParam());
  TDiagram d("lab");
  ASSERT_TRUE(d.SaveToFile(dir.file(name)));
  QStringList args{name};  // relative to the working folder
  // "-lab.kri" becomes the arguments "--" and "-lab.kri"; without the separator the name would
  // count as an unknown option. "lab.kri" is passed alone.
  if (name.startsWith(QLatin1Char('-'))) args.prepend(QStringLiteral("--"));
  const TRun run = RunProgram(program, args, dir.path(), true);
  EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
  // The argument was relative but the full path is expected, directly after the section heading,
  // so the file must be the first recent entry.
  EXPECT_TRUE(Settings().contains(QStringLiteral("[Recent]\nFile1=") + dir.file(name))) << Settings().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, CommandLineFileTest, ::testing::Values("lab.kri", "-lab.kri"), [](const auto& info) {
  // Test names can't hold the dash and dot of the file names, so the first character picks a
  // readable name.
  return std::string(info.param[0] == '-' ? "AfterDoubleDash" : "Plain");
});

}  // namespace
}  // namespace eg::test
