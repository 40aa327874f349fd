#pragma once
// The list of the diagram files opened or saved last, newest first, as the File menu offers
// them. It lives in the settings file (section "Recent", keys File1 to File8) and in memory:
// a settings file that cannot be written keeps the old list on disk, not in the window.

#include <QString>
#include <QStringList>

namespace eg {

class TRecentFiles {
 public:
  static constexpr int MaxCount = 8;

  // The list as stored; empty keys, duplicates and what lies past the eighth are dropped.
  void Load();
  // Writes the list, emptying the keys it no longer fills; false when the file cannot be written.
  bool Save() const;

  // Puts fileName (made absolute) first; an entry for the same file moves up, the ninth goes.
  void Add(const QString& fileName);
  // False when the file is not in the list.
  bool Remove(const QString& fileName);

  const QStringList& Files() const { return FFiles; }

 private:
  QStringList FFiles;
};

}  // namespace eg
