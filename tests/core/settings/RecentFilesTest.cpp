// The recent-file list: newest first, one entry a file, at most eight, stored in section
// "Recent" of the settings file and read back from it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "settings/IniEx.h"
#include "settings/RecentFiles.h"
#include "support/TempDir.h"

namespace eg {
namespace {

// Points the settings at a file in a temporary folder and selects the section "Settings", so a
// test can see whether Save puts the caller's section back.
class RecentFilesList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    path_ = dir_.file(QStringLiteral("EUTECTOGRAPHICS.INI"));
    testing_only::SetIniFileName(path_);
    SetIniSection(QStringLiteral("Settings"));
  }
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  // Returns the raw bytes, without line-end translation, so tests can compare the exact layout.
  // The marker tells a file that was never written from an empty one.
  QByteArray Stored() const {
    QFile f(path_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  test::TempDir dir_;
  QString path_;
};

// After nine additions f1 has dropped off the end and f9 to f2 remain. Adding f5 again moves it to
// the front without a second entry, so nothing else is lost.
TEST_F(RecentFilesList, NewestFirstOnceEachAndAtMostEight) {
  TRecentFiles list;
  for (int i = 1; i <= 9; ++i) list.Add(QStringLiteral("/d/f%1.kri").arg(i));
  list.Add(QStringLiteral("/d/f5.kri"));
  EXPECT_EQ(list.Files(), (QStringList{"/d/f5.kri", "/d/f9.kri", "/d/f8.kri", "/d/f7.kri", "/d/f6.kri", "/d/f4.kri",
                                       "/d/f3.kri", "/d/f2.kri"}));
  EXPECT_TRUE(list.Remove(QStringLiteral("/d/f9.kri")));
  EXPECT_FALSE(list.Remove(QStringLiteral("/d/f9.kri")));
  EXPECT_EQ(list.Files().size(), 7);
}

// The relative name is resolved against the current folder before the comparison, so both
// additions mean the same file and leave one entry.
TEST_F(RecentFilesList, ARelativeNameIsKeptAbsolute) {
  TRecentFiles list;
  list.Add(QStringLiteral("lab.kri"));
  list.Add(QDir::current().absoluteFilePath(QStringLiteral("lab.kri")));
  EXPECT_EQ(list.Files(), QStringList{QDir::current().absoluteFilePath(QStringLiteral("lab.kri"))});
}

TEST_F(RecentFilesList, SavedAndLoadedInTheRecentSection) {
  TRecentFiles list;
  list.Add(QStringLiteral("/d/a.kri"));
  list.Add(QStringLiteral("/d/b.kri"));
  ASSERT_TRUE(list.Save());
  EXPECT_EQ(Stored(), QByteArray("[Recent]\nFile1=/d/b.kri\nFile2=/d/a.kri\n"));
  // A shorter list empties the keys it no longer fills.
  list.Remove(QStringLiteral("/d/b.kri"));
  ASSERT_TRUE(list.Save());
  // The key File2 stays in the file with an empty value, and Load must not turn it into an entry.
  EXPECT_EQ(Stored(), QByteArray("[Recent]\nFile1=/d/a.kri\nFile2=\n"));
  EXPECT_EQ(IniSection(), QStringLiteral("Settings"));

  // A fresh list, so what it holds can only have come from the file.
  TRecentFiles read;
  read.Load();
  EXPECT_EQ(read.Files(), QStringList{"/d/a.kri"});
}

// The folder in this path does not exist, so the write cannot succeed. Save reports that by
// returning false, and the names in memory stay as they were.
TEST_F(RecentFilesList, AFailedSaveKeepsTheList) {
  testing_only::SetIniFileName(dir_.file(QStringLiteral("no/folder/EUTECTOGRAPHICS.INI")));
  TRecentFiles list;
  list.Add(QStringLiteral("/d/a.kri"));
  EXPECT_FALSE(list.Save());
  EXPECT_EQ(list.Files(), QStringList{"/d/a.kri"});
}

}  // namespace
}  // namespace eg
