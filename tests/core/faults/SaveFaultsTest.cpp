// Saving into a place that fails: a full disk, a read-only folder, a folder in the place of
// the file, a folder that does not exist. The diagram reports the cannot-save message and stays
// modified, the settings writer answers false, and in every case the file that was there
// before is left byte for byte as it was; once the fault is gone, the next save works.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ScratchMount.h"
#include "boxes/BoxesEx.h"
#include "model/Diagram.h"
#include "session/Render.h"
#include "session/Worksheet.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace eg::test {
namespace {

const QString kCannotSave = QStringLiteral("Не удаётся сохранить файл диаграммы");

enum class TFault { FullDisk, ReadOnlyFolder, TargetIsFolder, MissingFolder };

struct TFaultCase {
  const char* Name;
  TFault Fault;
  // Elements of the diagram that fails to save: a few fit the write buffer, so that only the
  // flush meets a full disk; many overflow it, so that a write fails part-way.
  int Elements;
};

void PrintTo(const TFaultCase& c, std::ostream* os) { *os << c.Name; }

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Files in folder other than the filler: a failed save must leave no temporary file behind.
QStringList Leftovers(const QString& folder, const QStringList& expected) {
  QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  left.removeAll(QStringLiteral("filler"));
  for (const QString& e : expected) left.removeAll(e);
  return left;
}

// Sets the fault up in a temporary folder: Target is where the save goes, Kept the file that
// was there before (the target itself where it can be one), Clear takes the fault away.
class FaultPlace {
 public:
  // Prepare writes the file that is there before the fault arises.
  // name: the file's name in the folder; kilobytes: the size of the file system mounted there.
  std::string Arrange(TFault fault, const std::function<bool(const QString&)>& prepare,
                      const QString& name = QStringLiteral("diagram.kri"), int kilobytes = 32) {
    const QString root = dir_.file(QStringLiteral("place"));
    if (!QDir().mkpath(root)) return "cannot make a folder";
    folder_ = root;
    switch (fault) {
      case TFault::FullDisk:
      case TFault::ReadOnlyFolder: {
        mount_ = std::make_unique<ScratchMount>(root, kilobytes);
        if (!mount_->Mounted()) return mount_->Why();
        Target = Kept = root + QLatin1Char('/') + name;
        if (!prepare(Kept)) return "cannot write the first file";
        if (fault == TFault::FullDisk && !mount_->Fill()) return "cannot fill the file system";
        if (fault == TFault::ReadOnlyFolder && !mount_->SetReadOnly(true)) return "cannot remount read-only";
        break;
      }
      case TFault::TargetIsFolder:
        Kept = root + QLatin1Char('/') + name;
        Target = root + QStringLiteral("/folder.") + QFileInfo(name).suffix();
        if (!prepare(Kept) || !QDir().mkdir(Target) || !WriteAll(Target + QStringLiteral("/inside"), "kept"))
          return "cannot prepare the folder";
        break;
      case TFault::MissingFolder:
        Kept = root + QLatin1Char('/') + name;
        Target = root + QStringLiteral("/missing/") + name;
        if (!prepare(Kept)) return "cannot write the first file";
        break;
    }
    fault_ = fault;
    return {};
  }

  bool Clear() {
    switch (fault_) {
      case TFault::FullDisk:
        return mount_->Unfill();
      case TFault::ReadOnlyFolder:
        return mount_->SetReadOnly(false);
      case TFault::TargetIsFolder:
        return QDir(Target).removeRecursively();
      case TFault::MissingFolder:
        return QDir().mkpath(QFileInfo(Target).path());
    }
    return false;
  }

  QString Folder() const { return folder_; }
  QString Target;
  QString Kept;

 private:
  TempDir dir_;
  // Declared after the folder so that it is unmounted before the folder goes.
  std::unique_ptr<ScratchMount> mount_;
  QString folder_;
  TFault fault_ = TFault::MissingFolder;
};

const TFaultCase kCases[] = {
    {"FullDiskWithinTheWriteBuffer", TFault::FullDisk, 3}, {"FullDiskBeyondTheWriteBuffer", TFault::FullDisk, 40},
    {"ReadOnlyFolder", TFault::ReadOnlyFolder, 3},         {"TargetIsAFolder", TFault::TargetIsFolder, 3},
    {"FolderDoesNotExist", TFault::MissingFolder, 3},
};

class SaveFaultsTest : public ::testing::TestWithParam<TFaultCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir_.ok());
    testing_only::SetIniFileName(settingsDir_.file(QStringLiteral("none.INI")));
  }
  void TearDown() override {
    testing_only::SetIniFileName(QString());
    SetIniSection(QStringLiteral("Settings"));
  }

  static void Fill(TDiagram& d, int elements) {
    d.SetLeftSubstance("Pb");
    d.SetRightSubstance("Sn");
    d.AddLine("liquidus", {0, 20000}, {100000, 30000}, cckConvex, "L+\xC0", true, false, "");
    for (int i = 1; i < elements; ++i) d.AddMarkLine("mark" + std::to_string(i), {0, i * 1000}, {100000, i * 1000});
  }

  TempDir settingsDir_;
  FaultPlace place_;
  RecordingPresenter boxes_;
};

TEST_P(SaveFaultsTest, DiagramKeepsTheOldFileAndStaysModified) {
  QByteArray before;
  const std::string why = place_.Arrange(GetParam().Fault, [&](const QString& kept) {
    TDiagram first("first");
    Fill(first, 1);
    if (!first.SaveToFile(kept)) return false;
    before = ReadAll(kept);
    return true;
  });
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(before.isEmpty());
  boxes_.boxes.clear();

  TDiagram d("second");
  Fill(d, GetParam().Elements);
  ASSERT_TRUE(d.IsModified());
  EXPECT_FALSE(d.SaveToFile(place_.Target));
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].Kind, TBoxKind::Error);
  EXPECT_EQ(boxes_.boxes[0].Text, kCannotSave);
  EXPECT_EQ(boxes_.boxes[0].HelpContext, hc::CannotSave);
  EXPECT_TRUE(d.IsModified());
  // The name stays the previous one (none): a later save must not aim at the failed target.
  EXPECT_EQ(d.GetFileName(), QString());
  EXPECT_EQ(ReadAll(place_.Kept), before);
  EXPECT_EQ(Leftovers(place_.Folder(), {QStringLiteral("diagram.kri")}), QStringList());
  if (GetParam().Fault == TFault::TargetIsFolder) {
    EXPECT_EQ(ReadAll(place_.Target + QStringLiteral("/inside")), "kept");
  }

  // The old file still loads as the first diagram.
  TDiagram reread("");
  EXPECT_TRUE(reread.LoadFromFile(place_.Kept));
  EXPECT_EQ(reread.GetName(), "first");
  EXPECT_EQ(reread.GetElementCount(), 1);

  // Without the fault the same diagram saves and counts as unmodified.
  ASSERT_TRUE(place_.Clear());
  EXPECT_TRUE(d.SaveToFile(place_.Target));
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_TRUE(reread.LoadFromFile(place_.Target));
  EXPECT_EQ(reread.GetElementCount(), GetParam().Elements);
}

TEST_P(SaveFaultsTest, SettingsWriteFailsAndKeepsTheFile) {
  const QByteArray before = "[Settings]\nElementsUndoMaxCount=64 ;depth\n\n[Colors]\nActiveColor=255\n";
  const std::string why = place_.Arrange(GetParam().Fault, [&](const QString& kept) { return WriteAll(kept, before); });
  if (!why.empty()) GTEST_SKIP() << why;
  testing_only::SetIniFileName(place_.Target);
  SetIniSection(QStringLiteral("Colors"));
  // Short or long, within what a read returns.
  const QString value = QString(GetParam().Elements * 20, QLatin1Char('7'));

  EXPECT_FALSE(WriteIniString(QStringLiteral("InactiveColor"), value));
  EXPECT_EQ(ReadAll(place_.Kept), before);
  EXPECT_EQ(Leftovers(place_.Folder(), {QStringLiteral("diagram.kri")}), QStringList());
  EXPECT_TRUE(boxes_.boxes.empty());

  ASSERT_TRUE(place_.Clear());
  EXPECT_TRUE(WriteIniString(QStringLiteral("InactiveColor"), value));
  EXPECT_EQ(ReadIniString(QStringLiteral("InactiveColor"), QString()), value);
  if (place_.Kept == place_.Target) {
    // The other lines, the comment included, come through the write unchanged.
    SetIniSection(QStringLiteral("Settings"));
    EXPECT_EQ(ReadIniInteger(QStringLiteral("ElementsUndoMaxCount"), 1), 64);
    EXPECT_TRUE(ReadAll(place_.Target).startsWith(before.left(before.indexOf("ActiveColor"))));
  }
}

TEST_P(SaveFaultsTest, ExportedPictureKeepsTheOldFile) {
  // Each format, and the worksheet: an older file of the name stays byte for byte, no
  // temporary file is left, and without the fault the same export works.
  TDiagram d("export");
  Fill(d, GetParam().Elements);
  TFigure figure;
  figure.Content = fcBoth;
  figure.CurveX = 20000;
  const QByteArray before(5000, 'o');
  struct TWrite {
    const char* Name;
    std::function<bool(const QString&)> Write;
  };
  const TWrite writes[] = {
      {"picture.png", [&](const QString& f) { return WriteFigure(f, d, figure, 300); }},
      {"picture.svg", [&](const QString& f) { return WriteFigure(f, d, figure); }},
      {"picture.pdf", [&](const QString& f) { return WriteFigure(f, d, figure); }},
      {"sheet.pdf", [&](const QString& f) { return WriteWorksheet(f, d, MakeWorksheet(d, 2, 1u)); }},
  };
  for (const TWrite& w : writes) {
    SCOPED_TRACE(w.Name);
    FaultPlace place;
    const std::string why = place.Arrange(
        GetParam().Fault, [&](const QString& kept) { return WriteAll(kept, before); }, QString::fromLatin1(w.Name),
        512);
    if (!why.empty()) GTEST_SKIP() << why;
    EXPECT_FALSE(w.Write(place.Target));
    EXPECT_EQ(ReadAll(place.Kept), before);
    EXPECT_EQ(Leftovers(place.Folder(), {QString::fromLatin1(w.Name)}), QStringList());
    ASSERT_TRUE(place.Clear());
    EXPECT_TRUE(w.Write(place.Target));
    EXPECT_NE(ReadAll(place.Target), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TFaultCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace eg::test
