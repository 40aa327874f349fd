// Writing an exam record into a place that fails: a full disk, a read-only folder, a folder
// that cannot be made. The write says which, leaves no file of the attempt behind (no part of
// a record, no temporary file), and once the fault is gone the next record is written.
//
// A full disk two ways: a small RAM file system filled to the last byte (needs the right to
// mount; skipped without it), and, anywhere, a file-size limit (RLIMIT_FSIZE) under which the
// kernel refuses every byte beyond the limit, as a full disk refuses them (EFBIG for ENOSPC).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <csignal>
#include <memory>
#include <string>

#include "ScratchMount.h"
#include "records/ExamRecord.h"
#include "support/TempDir.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace eg::test {
namespace {

enum class TRecordFault { FullDisk, FileSizeLimit, ReadOnlyMount, ReadOnlyFolder, FolderIsAFile };

struct TRecordFaultCase {
  const char* Name;
  TRecordFault Fault;
  TRecordWriteError Expected;
};
void PrintTo(const TRecordFaultCase& c, std::ostream* os) { *os << c.Name; }

TExamRecord SampleRecord() {
  TExamRecord r;
  r.Student = QStringLiteral("Иванов Пётр");
  r.Group = QStringLiteral("МТ-21");
  r.Finished = QDateTime(QDate(2026, 12, 24), QTime(10, 5, 33), QTimeZone(3 * 3600));
  r.Started = r.Finished.addSecs(-60);
  r.Counts = TExamCounts{2, 2, 2, 2, 2};
  r.Mark = 5.0f;
  r.Verdict = TExamSession::Verdict(5.0f).Text;
  return r;
}

// Every byte beyond limit is refused while it lives; the signal the kernel sends for it is
// ignored, so that the write fails instead of the process ending.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit l = saved_;
    l.rlim_cur = limit;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &l) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
  bool ok_ = false;
};

class RecordFaultsTest : public ::testing::TestWithParam<TRecordFaultCase> {
 protected:
  QStringList Files(const QString& folder) const {
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral("filler"));
    return left;
  }
  TempDir dir;
};

TEST_P(RecordFaultsTest, AFailedWriteSaysWhyAndLeavesNothingBehind) {
  const TRecordFaultCase& c = GetParam();
  QString folder = dir.file(QStringLiteral("results"));
  ASSERT_TRUE(QDir().mkpath(folder));
  std::unique_ptr<ScratchMount> mount;
  std::unique_ptr<FileSizeLimit> limit;
  switch (c.Fault) {
    case TRecordFault::FullDisk:
    case TRecordFault::ReadOnlyMount:
      mount = std::make_unique<ScratchMount>(folder, 32);
      if (!mount->Mounted()) GTEST_SKIP() << mount->Why();
      if (c.Fault == TRecordFault::FullDisk) {
        ASSERT_TRUE(mount->Fill());
      } else {
        ASSERT_TRUE(mount->SetReadOnly(true));
      }
      break;
    case TRecordFault::FileSizeLimit:
      limit = std::make_unique<FileSizeLimit>(100);
      ASSERT_TRUE(limit->Ok());
      break;
    case TRecordFault::ReadOnlyFolder:
      // The owner's rights only: root writes anyway (the mounted case covers it there).
      if (::geteuid() == 0) GTEST_SKIP() << "file rights do not stop root";
      ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
      break;
    case TRecordFault::FolderIsAFile: {
      QFile blocker(dir.file(QStringLiteral("blocker")));
      ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
      folder = dir.file(QStringLiteral("blocker/results"));
      break;
    }
  }

  const TRecordWriteResult failed = WriteExamRecord(folder, SampleRecord());
  limit.reset();
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(failed.Error, c.Expected);
  EXPECT_TRUE(Files(folder).isEmpty()) << Files(folder).join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(RecordWriteErrorText(failed, folder).isEmpty());

  // The fault gone, the next record is written whole.
  switch (c.Fault) {
    case TRecordFault::FullDisk:
      ASSERT_TRUE(mount->Unfill());
      break;
    case TRecordFault::ReadOnlyMount:
      ASSERT_TRUE(mount->SetReadOnly(false));
      break;
    case TRecordFault::ReadOnlyFolder:
      ASSERT_TRUE(
          QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
      break;
    case TRecordFault::FolderIsAFile:
      ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("blocker"))));
      break;
    case TRecordFault::FileSizeLimit:
      break;
  }
  const TRecordWriteResult written = WriteExamRecord(folder, SampleRecord());
  ASSERT_TRUE(written.Ok());
  QFile f(written.Path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ExamRecordFromJson(f.readAll()).has_value());
  EXPECT_EQ(Files(folder).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RecordFaultsTest,
    ::testing::Values(TRecordFaultCase{"FullDisk", TRecordFault::FullDisk, TRecordWriteError::CannotWrite},
                      TRecordFaultCase{"FileSizeLimit", TRecordFault::FileSizeLimit, TRecordWriteError::CannotWrite},
                      TRecordFaultCase{"ReadOnlyMount", TRecordFault::ReadOnlyMount, TRecordWriteError::CannotCreate},
                      TRecordFaultCase{"ReadOnlyFolder", TRecordFault::ReadOnlyFolder, TRecordWriteError::CannotCreate},
                      TRecordFaultCase{"FolderIsAFile", TRecordFault::FolderIsAFile, TRecordWriteError::NoFolder}),
    [](const ::testing::TestParamInfo<TRecordFaultCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace eg::test
