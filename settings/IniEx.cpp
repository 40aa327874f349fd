// Placeholder until the INI reader and writer land: every read yields its default.
#include "settings/IniEx.h"

#include <QCoreApplication>

namespace eg {
namespace {
QString gFile;
QString gSection = QStringLiteral("Settings");
}  // namespace

QString IniFileName() { return gFile; }
QString IniSection() { return gSection; }
void SetIniSection(const QString& section) { gSection = section; }
QString ReadIniString(const QString&, const QString& def) { return def.trimmed(); }
int ReadIniInteger(const QString& key, int def) {
  bool ok = false;
  const int v = ReadIniString(key, QString::number(def)).toInt(&ok);
  if (!ok) throw EConvertError("not a valid integer value");
  return v;
}
bool WriteIniString(const QString&, const QString&) { return false; }
bool WriteIniInteger(const QString& key, int value) { return WriteIniString(key, QString::number(value)); }
namespace testing_only {
void SetIniFileName(const QString& path) { gFile = path; }
}  // namespace testing_only
}  // namespace eg
