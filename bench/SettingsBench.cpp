// Reads from a large settings file (7,8 MB of other sections before the program's own): the
// file is read once and kept, so a read costs a look at the file's size and time and a walk
// of the kept index, not a read of the whole file (before: 21 s for a start with 7,8 MB).

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "settings/IniEx.h"
#include "settings/IniKeys.h"

namespace eg {
namespace {

class TLargeSettings {
 public:
  explicit TLargeSettings(int otherLines) {
    QByteArray text;
    for (int i = 0; i < otherLines; ++i)
      text += "[Other" + QByteArray::number(i % 1000) + "]\nKey" + QByteArray::number(i) + "=some value\n";
    text += "[Picture_parameters]\nLineThick=3\nMarkerSize=4\n[Colors]\nActiveColor=255\n";
    Size = text.size();
    const QString path = dir_.filePath(QStringLiteral("LARGE.INI"));
    QFile f(path);
    // A settings file that has been lying there, as at a real start.
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    f.close();
    testing_only::SetIniFileName(path);
  }
  ~TLargeSettings() { testing_only::SetIniFileName(QString()); }
  qsizetype Size = 0;

 private:
  QTemporaryDir dir_;
};

// 250 000 lines of other keys: about 7,8 MB.
constexpr int LargeFileLines = 250000;

void BM_ReadIniIntegerFromALargeFile(benchmark::State& state) {
  TLargeSettings settings(static_cast<int>(state.range(0)));
  state.counters["file_bytes"] = static_cast<double>(settings.Size);
  TIniSectionGuard guard;
  SetIniSection(QStringLiteral("Colors"));
  for (auto _ : state) benchmark::DoNotOptimize(ReadIniInteger(QStringLiteral("ActiveColor"), 0));
}
BENCHMARK(BM_ReadIniIntegerFromALargeFile)->Arg(1000)->Arg(LargeFileLines)->Unit(benchmark::kMicrosecond);

// What the start does first: every integer key of the table.
void BM_CheckIniSettingsOfALargeFile(benchmark::State& state) {
  TLargeSettings settings(LargeFileLines);
  for (auto _ : state) CheckIniSettings();
}
BENCHMARK(BM_CheckIniSettingsOfALargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eg
