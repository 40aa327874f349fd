#pragma once
// The settings file: an INI file beside the executable (or, for an installed program, in the
// user's configuration folder), read and written key by key.
// The file is read once and kept; a read looks at the file again only when its size or time
// changed (or it was changed too recently to tell), and a write goes through to the file and
// updates the kept copy.
//
// The file is text in the platform's native 8-bit encoding (UTF-8 here) so that file paths
// round-trip unchanged. The reader follows the Windows profile rules: section and key names
// compare without regard to case, the first matching section and within it the first
// matching key win, a value is trimmed and read up to 1023 characters. A line that is no
// section header and holds no "=" is not a key. A write replaces the file as a whole but
// changes only the bytes of its own line (or adds a line, or a section at the end).

#include <QString>

#include "base/ConvertError.h"

namespace eg {

// The longest value a read returns, in characters.
constexpr int MaxIniValueLength = 1023;

// Full path of the settings file, worked out once from the executable's path. Empty while
// that path cannot be known yet (then reads yield their defaults and writes fail). It lies
// beside the executable when that can be written (a portable copy), else in the user's
// configuration folder ("eutectographics" under the platform's configuration location).
QString IniFileName();
// Where the settings of the program at executablePath live: beside it when besideWritable
// (or when there is no userFolder), else in userFolder under the same file name; a missing
// userFolder is created.
QString IniFileNameFor(const QString& executablePath, bool besideWritable, const QString& userFolder);
// Whether the folder of the settings file iniFileName takes new files (a write replaces the
// file through a temporary one there).
bool CanWriteBeside(const QString& iniFileName);
// The settings file that belongs to an executable: its extension replaced by ".INI", or
// ".INI" appended when it has none.
QString IniFileNameBeside(const QString& executablePath);

// The current section; "Settings" at start.
QString IniSection();
void SetIniSection(const QString& section);

// The stored text of key in the current section (def when there is none), trimmed; a
// comment that starts at the first ";" is cut off unless that ";" is the first character.
QString ReadIniString(const QString& key, const QString& def);
// Throws EConvertError when the stored text is no decimal integer.
int ReadIniInteger(const QString& key, int def);
// Stores value, keeping a comment the old value carried. False when the file cannot be
// written, or when the key, the section or the value cannot be stored in an INI line (a line
// break or a NUL in it, an "=" in the key, a "]" in the section).
bool WriteIniString(const QString& key, const QString& value);
bool WriteIniInteger(const QString& key, int value);

// While one exists the settings file is asked for its size and time once: later reads take the
// kept copy as it is. A diagram load reads the same keys for every element, and a check per
// read of a 32 000-element file cost seconds. Writes still go to the file and the kept copy.
class TIniReadBatch {
 public:
  TIniReadBatch();
  ~TIniReadBatch();
  TIniReadBatch(const TIniReadBatch&) = delete;
  TIniReadBatch& operator=(const TIniReadBatch&) = delete;
};

// Remembers the current section and puts it back when the scope ends (the element and
// diagram readers do this).
class TIniSectionGuard {
 public:
  TIniSectionGuard() : saved_(IniSection()) {}
  ~TIniSectionGuard() { SetIniSection(saved_); }
  TIniSectionGuard(const TIniSectionGuard&) = delete;
  TIniSectionGuard& operator=(const TIniSectionGuard&) = delete;

 private:
  QString saved_;
};

// For companions of the program that must not use the program's own settings file (the
// command-line tool): the settings come from path, or, with an empty path, from no file at
// all (every read gives its default, every write fails).
void SetIniFileNameOverride(const QString& path);

namespace testing_only {
// Points the module at another file (tests only; the program never calls it). An empty path
// goes back to the file beside the executable.
void SetIniFileName(const QString& path);
}  // namespace testing_only

}  // namespace eg
