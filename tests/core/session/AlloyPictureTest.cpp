// The alloy picture an element names is looked up beside the diagram file only: a plain name
// or a relative path that stays in that folder; everything else, and a picture that cannot be
// read, is a blank.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <string>

#include "session/AlloyPicture.h"
#include "support/TempDir.h"

namespace eg::test {
namespace {

// One row of the path table. Name also becomes the test's name, so it must be unique and hold only
// letters, digits or underscores; "Unreadable" is compared by text in the test body as well, so
// renaming that row would end its skip under root.
struct TPathCase {
  const char* Name;
  // "%DIR%" stands for the diagram's folder, "%OUT%" for a folder beside it.
  const char* AlloyFile;
  bool Shown;
};

class AlloyPicturePath : public ::testing::TestWithParam<TPathCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("diagrams/sub/deeper")));
    // A folder with a picture's name: the path exists and lies in the right place, yet there is no
    // file to read.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("diagrams/folder.png")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("outside")));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const char* name : {"diagrams/pic.png", "diagrams/sub/pic.png", "diagrams/sub/deeper/pic.bmp",
                             "diagrams/Картинка.png", "outside/pic.png"})
      ASSERT_TRUE(image.save(dir_.file(QString::fromUtf8(name))));
    // The bytes begin with the PNG signature, so the name and the first bytes both look right and
    // only decoding can fail.
    WriteFile("diagrams/damaged.png", "\x89PNG\r\n\x1a\n not really");
    WriteFile("diagrams/empty.png", "");
    // Both links lie in the diagram's folder and differ only in their targets: out.png leads
    // outside it, in.png to sub/pic.png within it.
    ASSERT_TRUE(
        QFile::link(dir_.file(QStringLiteral("outside/pic.png")), dir_.file(QStringLiteral("diagrams/out.png"))));
    ASSERT_TRUE(
        QFile::link(dir_.file(QStringLiteral("diagrams/sub/pic.png")), dir_.file(QStringLiteral("diagrams/in.png"))));
    ASSERT_TRUE(QFile::link(dir_.file(QStringLiteral("outside")), dir_.file(QStringLiteral("diagrams/escape"))));
    WriteFile("diagrams/locked.png", "");
    ASSERT_TRUE(image.save(dir_.file(QStringLiteral("diagrams/locked.png"))));
    // Permissions go last, since saving needs write access. The picture itself is valid, so a
    // blank can come only from the denied read.
    QFile::setPermissions(dir_.file(QStringLiteral("diagrams/locked.png")), QFileDevice::Permissions());
  }
  // Runs before dir_ is destroyed, so the owner has access again when the folder goes away.
  void TearDown() override {
    QFile::setPermissions(dir_.file(QStringLiteral("diagrams/locked.png")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  void WriteFile(const char* name, const QByteArray& bytes) {
    QFile f(dir_.file(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // The tests never create sample.kri; its path only tells which folder to search.
  QString DiagramFile() const { return dir_.file(QStringLiteral("diagrams/sample.kri")); }

  // The temporary folder is known only at run time, while the table is built beforehand, so rows
  // carry placeholders. "%DIR%/pic.png" becomes the absolute path of a picture that exists.
  QString Expand(const char* text) const {
    QString s = QString::fromUtf8(text);
    s.replace(QStringLiteral("%DIR%"), dir_.file(QStringLiteral("diagrams")));
    s.replace(QStringLiteral("%OUT%"), dir_.file(QStringLiteral("outside")));
    return s;
  }

  TempDir dir_;
};

TEST_P(AlloyPicturePath, OnlyPicturesInsideTheDiagramsFolderAreShown) {
  const TPathCase& c = GetParam();
  // The owner of every file reads the locked one too.
  if (std::string(c.Name) == "Unreadable" && geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const QImage image = LoadAlloyPicture(DiagramFile(), Expand(c.AlloyFile));
  EXPECT_EQ(!image.isNull(), c.Shown) << c.AlloyFile;
  if (c.Shown) {
    const QString path = ResolveAlloyPicturePath(DiagramFile(), Expand(c.AlloyFile));
    // The canonical form has links resolved, so the prefix is the folder's real location. The
    // added slash keeps a neighbour such as "diagrams2" from matching.
    EXPECT_TRUE(path.startsWith(QFileInfo(dir_.file(QStringLiteral("diagrams"))).canonicalFilePath() + '/'))
        << path.toStdString();
  }
}

// Several refused rows name pictures that do exist: "sub/../pic.png" and "%DIR%/pic.png" both lead
// to the shown pic.png, so it is the form of the path that makes them blank.
INSTANTIATE_TEST_SUITE_P(
    AlloyPicture, AlloyPicturePath,
    ::testing::Values(
        TPathCase{"PlainName", "pic.png", true}, TPathCase{"Trimmed", "  pic.png  ", true},
        TPathCase{"CyrillicName", "Картинка.png", true}, TPathCase{"Subfolder", "sub/pic.png", true},
        TPathCase{"DeeperBmp", "sub/deeper/pic.bmp", true}, TPathCase{"WindowsSeparators", "sub\\pic.png", true},
        TPathCase{"DotFirst", "./pic.png", true}, TPathCase{"LinkInside", "in.png", true},
        TPathCase{"Empty", "", false}, TPathCase{"Blank", "   ", false},
        TPathCase{"ParentFolder", "../outside/pic.png", false}, TPathCase{"ParentBackInside", "sub/../pic.png", false},
        TPathCase{"ParentWindows", "..\\outside\\pic.png", false}, TPathCase{"AbsoluteInside", "%DIR%/pic.png", false},
        TPathCase{"AbsoluteOutside", "%OUT%/pic.png", false}, TPathCase{"DriveLetter", "C:\\pictures\\pic.bmp", false},
        TPathCase{"DriveRelative", "C:pic.bmp", false}, TPathCase{"LinkOutside", "out.png", false},
        TPathCase{"ThroughLinkedFolder", "escape/pic.png", false}, TPathCase{"Missing", "none.png", false},
        TPathCase{"Folder", "folder.png", false}, TPathCase{"Damaged", "damaged.png", false},
        TPathCase{"EmptyFile", "empty.png", false}, TPathCase{"Unreadable", "locked.png", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// An empty diagram file name gives no folder to search, so even a plain name resolves to an empty
// path and a null image.
TEST(AlloyPicture, ADiagramWithoutAFileShowsNoPicture) {
  EXPECT_TRUE(ResolveAlloyPicturePath(QString(), QStringLiteral("pic.png")).isEmpty());
  EXPECT_TRUE(LoadAlloyPicture(QString(), QStringLiteral("pic.png")).isNull());
}

}  // namespace
}  // namespace eg::test
