/*
 * Keeps a short list of file names in memory and copies it to and from numbered keys of one
 * settings section. Add relies on Remove to keep a file from appearing twice. Neither of them
 * touches the settings, so a change is stored only once Save runs.
 */
#include "settings/RecentFiles.h"

#include <QFileInfo>

#include "settings/IniEx.h"

namespace eg {

namespace {

const char* const RecentSection = "Recent";

// Key numbers start at 1: index 0 gives "File1".
QString Key(int index) { return QStringLiteral("File%1").arg(index + 1); }

// Two names of one file; a rough test, enough for a menu.
bool SameFile(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
  return a.compare(b, Qt::CaseInsensitive) == 0;
#else
  return a == b;
#endif
}

QString Absolute(const QString& fileName) { return QFileInfo(fileName).absoluteFilePath(); }

}  // namespace

void TRecentFiles::Load() {
  const TIniSectionGuard section;
  SetIniSection(QString::fromLatin1(RecentSection));
  QStringList files;
  for (int i = 0; i < MaxCount; ++i) {
    const QString name = ReadIniString(Key(i), QString());
    if (name.isEmpty()) continue;
    bool known = false;
    for (const QString& f : files) known = known || SameFile(f, name);
    // Gaps close up here: with File1 and File3 filled and File2 empty, the list holds two names.
    if (!known) files << name;
  }
  FFiles = files;
}

bool TRecentFiles::Save() const {
  const TIniSectionGuard section;
  SetIniSection(QString::fromLatin1(RecentSection));
  bool ok = true;
  for (int i = 0; i < MaxCount; ++i) {
    const QString value = i < FFiles.size() ? FFiles[i] : QString();
    // Keys never written stay absent.
    if (value.isEmpty() && ReadIniString(Key(i), QString()).isEmpty()) continue;
    // The write stands left of &&, so the remaining keys are still written after one fails.
    ok = WriteIniString(Key(i), value) && ok;
  }
  return ok;
}

void TRecentFiles::Add(const QString& fileName) {
  if (fileName.isEmpty()) return;
  const QString name = Absolute(fileName);
  // Taking the old entry out first is what moves a known file up instead of listing it twice.
  Remove(name);
  FFiles.prepend(name);
  while (FFiles.size() > MaxCount) FFiles.removeLast();
}

bool TRecentFiles::Remove(const QString& fileName) {
  const qsizetype before = FFiles.size();
  FFiles.removeIf([&](const QString& f) { return SameFile(f, fileName); });
  return FFiles.size() != before;
}

}  // namespace eg
