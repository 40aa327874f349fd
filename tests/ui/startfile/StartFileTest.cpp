// A diagram file given at start (the program's one argument) opens instead of the default
// diagram; the default stays what the settings say.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>

#include "shell/AppStat.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

class StartFileTest : public WindowTest {
 protected:
  QString DefaultField() const { return Find<QLineEdit>("DefaultFileEdit")->text(); }
};

void BuildOther(TDiagram& d) {
  BuildEutectic(d);
  d.SetName("Other diagram");
}

TEST_F(StartFileTest, OpensTheGivenFileOnTheTeachingPage) {
  const QString def = SaveDiagram(BuildEutectic, QStringLiteral("default.kri"));
  const QString other = SaveDiagram(BuildOther, QStringLiteral("other.kri"));
  TMainForm& f = Start(def, other);
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(f.Diagram().GetFileName(), other);
  EXPECT_EQ(f.Diagram().GetName(), "Other diagram");
  EXPECT_FALSE(f.Diagram().IsModified());
  EXPECT_EQ(DefaultField(), def);  // the settings page still shows the default
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(StartFileTest, WithoutAFileTheDefaultOpens) {
  const QString def = SaveDiagram(BuildEutectic, QStringLiteral("default.kri"));
  TMainForm& f = Start(def);
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(f.Diagram().GetFileName(), def);
  EXPECT_EQ(DefaultField(), def);
}

// A damaged file is reported, and the start goes on as without it.
TEST_F(StartFileTest, ADamagedFileFallsBackToTheDefault) {
  const QString def = SaveDiagram(BuildEutectic, QStringLiteral("default.kri"));
  const QString bad = dir.file(QStringLiteral("bad.kri"));
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a diagram");
  f.close();
  TMainForm& w = Start(def, bad);
  EXPECT_EQ(BoxCount(TBoxKind::Error, QStringLiteral("Файл диаграммы повреждён или другой версии")), 1);
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(w.Diagram().GetFileName(), def);
}

// Neither the given file nor a default: the settings page, as on a first start.
TEST_F(StartFileTest, AMissingFileWithoutDefaultOpensTheSettingsPage) {
  Start(QString(), dir.file(QStringLiteral("gone.kri")));
  EXPECT_EQ(GetAppState(), asSettings);
  EXPECT_EQ(DefaultField(), QString());
}

// The file belongs to the one start: a window made later opens the default.
TEST_F(StartFileTest, TheFileIsTakenOnce) {
  const QString def = SaveDiagram(BuildEutectic, QStringLiteral("default.kri"));
  Start(def, SaveDiagram(BuildOther, QStringLiteral("other.kri")));
  form.reset();
  TMainForm& again = Start(def);
  EXPECT_EQ(again.Diagram().GetFileName(), def);
}

}  // namespace
}  // namespace eg::test
