// Any bytes as the settings file: reads never crash, and a write changes one line only and
// reads back.
#include "settings/IniEx.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  Check(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("FUZZ.INI"));
  const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile f(path);
    Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Check(f.write(before) == before.size());
  }
  eg::testing_only::SetIniFileName(path);
  for (const char* section : {"S", "Settings", ""}) {
    eg::SetIniSection(QString::fromLatin1(section));
    (void)eg::ReadIniString(QStringLiteral("K"), QStringLiteral("d"));
    try {
      (void)eg::ReadIniInteger(QStringLiteral("K"), 1);
    } catch (const eg::EConvertError&) {
    }
  }
  eg::SetIniSection(QStringLiteral("S"));
  Check(eg::WriteIniString(QStringLiteral("K"), QStringLiteral("written")));
  Check(eg::ReadIniString(QStringLiteral("K"), QString()) == QStringLiteral("written"));
  const QByteArray after = FileBytes(path);
  qsizetype prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  Check(!before.mid(prefix, before.size() - prefix - suffix).contains('\n'));
  return 0;
}
