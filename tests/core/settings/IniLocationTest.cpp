// Where the settings file lives: beside the executable for a copy whose folder can be
// written, in the user's configuration folder for an installed program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "settings/IniEx.h"
#include "support/TempDir.h"

namespace eg::test {
namespace {

bool PermissionsBindUs() {
#ifdef Q_OS_UNIX
  return geteuid() != 0;
#else
  return false;  // folder permissions are not modes there
#endif
}

struct TLocationCase {
  const char* name;
  const char* executable;
  bool besideWritable;
  const char* userFolder;  // relative to the test's folder; empty for none
  const char* expected;    // "<user>/..." for a file in the user folder
};

void PrintTo(const TLocationCase& c, std::ostream* os) { *os << c.name; }

class IniLocation : public ::testing::TestWithParam<TLocationCase> {
 protected:
  TempDir dir_;
};

TEST_P(IniLocation, ChoosesTheFolder) {
  const TLocationCase& c = GetParam();
  const QString user = *c.userFolder ? dir_.file(QLatin1String(c.userFolder)) : QString();
  QString expected = QString::fromUtf8(c.expected);
  expected.replace(QStringLiteral("<user>"), user);
  EXPECT_EQ(IniFileNameFor(QString::fromUtf8(c.executable), c.besideWritable, user), expected);
  // The user folder is made only when the settings go there.
  if (!user.isEmpty()) {
    EXPECT_EQ(QFileInfo(user).isDir(), !c.besideWritable);
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, IniLocation,
                         ::testing::Values(TLocationCase{"PortableCopy", "/home/t/eg/eutectographics", true,
                                                         "cfg/eutectographics", "/home/t/eg/eutectographics.INI"},
                                           TLocationCase{"Installed", "/usr/bin/eutectographics", false,
                                                         "cfg/eutectographics", "<user>/eutectographics.INI"},
                                           TLocationCase{"InstalledWindows",
                                                         "C:\\Program Files\\EG\\eutectographics.exe", false,
                                                         "cfg/eutectographics", "<user>/eutectographics.INI"},
                                           TLocationCase{"NoUserFolder", "/usr/bin/eutectographics", false, "",
                                                         "/usr/bin/eutectographics.INI"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniBeside, AWritableFolderTakesTheFile) {
  TempDir dir;
  const QString ini = dir.file(QStringLiteral("eg.INI"));
  EXPECT_TRUE(CanWriteBeside(ini));  // no file yet, the folder can take it
  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(CanWriteBeside(ini));
  EXPECT_FALSE(CanWriteBeside(dir.file(QStringLiteral("no/such/eg.INI"))));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("eg.INI")});  // the probe leaves nothing behind
}

TEST(IniBeside, ReadOnlyFolder) {
  if (!PermissionsBindUs()) GTEST_SKIP() << "permissions do not stop this user";
  TempDir dir;
  const QString folder = dir.file(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_FALSE(CanWriteBeside(folder + QStringLiteral("/eg.INI")));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// An installed program's first setting creates the file in the user folder, which did not
// exist before the start.
TEST(IniBeside, FirstWriteInTheUserFolder) {
  TempDir dir;
  const QString name = IniFileNameFor(QStringLiteral("/usr/bin/eutectographics"), false,
                                      dir.file(QStringLiteral("home/.config/eutectographics")));
  testing_only::SetIniFileName(name);
  SetIniSection(QStringLiteral("Settings"));
  EXPECT_TRUE(WriteIniInteger(QStringLiteral("ElementsUndoMaxCount"), 64));
  EXPECT_EQ(ReadIniInteger(QStringLiteral("ElementsUndoMaxCount"), 128), 64);
  testing_only::SetIniFileName(QString());
  EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("home/.config/eutectographics/eutectographics.INI"))).isFile());
}

}  // namespace
}  // namespace eg::test
