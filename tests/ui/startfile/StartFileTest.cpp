// A diagram file given at start (the program's one argument) opens instead of the default
// diagram; the default stays what the settings say.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "settings/IniKeys.h"
#include "shell/AppStat.h"
#include "support/WindowFixture.h"

#ifdef __unix__
#include <sys/stat.h>
#endif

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

#ifdef __unix__
// A FIFO blocks an open until a writer comes: given as the argument or as the default diagram
// it is refused unopened, and the start goes on.
TEST_F(StartFileTest, AFifoIsRefusedWithoutBlockingTheStart) {
  const QString def = SaveDiagram(BuildEutectic, QStringLiteral("default.kri"));
  const QString fifo = dir.file(QStringLiteral("fifo.kri"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString refused =
      QStringLiteral(
          "%1 — не обычный файл (устройство, канал или сокет); диаграммы открываются только из обычных файлов")
          .arg(QDir::toNativeSeparators(fifo));

  TMainForm& w = Start(def, fifo);
  EXPECT_EQ(BoxCount(TBoxKind::Error, refused), 1);
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(w.Diagram().GetFileName(), def);

  form.reset();
  boxes.boxes.clear();
  Start(fifo);
  EXPECT_EQ(BoxCount(TBoxKind::Error, refused), 1);
  EXPECT_EQ(GetAppState(), asSettings);
}
#endif

// A missing start file is told as missing, not as damaged.
TEST_F(StartFileTest, AMissingFileIsToldByName) {
  const QString def = SaveDiagram(BuildEutectic, QStringLiteral("default.kri"));
  const QString gone = dir.file(QStringLiteral("gone.kri"));
  Start(def, gone);
  EXPECT_EQ(
      BoxCount(TBoxKind::Error, QStringLiteral("Файл диаграммы %1 не найден").arg(QDir::toNativeSeparators(gone))), 1);
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(GetAppState(), asTeaching);
}

// The file belongs to the one start: a window made later opens the default.
TEST_F(StartFileTest, TheFileIsTakenOnce) {
  const QString def = SaveDiagram(BuildEutectic, QStringLiteral("default.kri"));
  Start(def, SaveDiagram(BuildOther, QStringLiteral("other.kri")));
  form.reset();
  TMainForm& again = Start(def);
  EXPECT_EQ(again.Diagram().GetFileName(), def);
}

// A value that is no integer, in any key, stops the start before a diagram is loaded, with a
// message that names the key and the value; the files are left as they were. (A bad element
// key used to stop the load at the first element and show an empty diagram under the file's
// name, which the next save wrote over the file.)
TEST_F(StartFileTest, ABadSettingStopsTheStartBeforeAnyDiagramLoads) {
  const QString def = SaveDiagram(BuildEutectic, QStringLiteral("default.kri"));
  const QString other = SaveDiagram(BuildOther, QStringLiteral("other.kri"));
  auto bytes = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray defBytes = bytes(def), otherBytes = bytes(other);
  for (const TIniIntKey* key : IniIntKeys()) {
    SCOPED_TRACE(key->Key);
    QFile ini(dir.file(QStringLiteral("EUTECTOGRAPHICS.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The first section of a name is the one read.
    const QString section = QLatin1String(key->Section) == QLatin1String("Settings")
                                ? QString()
                                : QStringLiteral("[%1]\n").arg(QLatin1String(key->Section));
    ini.write(QStringLiteral("[Settings]\nDefaultDiagramFile=%1\n%2%3=abc\n")
                  .arg(def, section, QLatin1String(key->Key))
                  .toUtf8());
    ini.close();
    try {
      form = std::make_unique<TMainForm>(other);
      ADD_FAILURE() << "the start went on";
    } catch (const EConvertError& e) {
      const QString text = QString::fromUtf8(e.what());
      EXPECT_TRUE(text.contains(QLatin1String(key->Key)) && text.contains(QStringLiteral("«abc»")))
          << text.toStdString();
    }
    form.reset();
    EXPECT_TRUE(boxes.boxes.empty());
    boxes.boxes.clear();
    EXPECT_EQ(bytes(def), defBytes);
    EXPECT_EQ(bytes(other), otherBytes);
  }
  // A good settings file starts again on the default diagram.
  TMainForm& f = Start(def);
  EXPECT_EQ(f.Diagram().GetFileName(), def);
}

}  // namespace
}  // namespace eg::test
