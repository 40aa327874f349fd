#pragma once
// The settings file: an INI file beside the executable, read and written key by key.
// Every operation opens the file, does its one read or write and closes it again.

#include <QString>

#include <stdexcept>

namespace eg {

// A stored value that is no integer.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Full path of the settings file, worked out once from the executable's path.
QString IniFileName();
// The current section; "Settings" at start.
QString IniSection();
void SetIniSection(const QString& section);

QString ReadIniString(const QString& key, const QString& def);
// Throws EConvertError when the stored text is no decimal integer.
int ReadIniInteger(const QString& key, int def);
bool WriteIniString(const QString& key, const QString& value);
bool WriteIniInteger(const QString& key, int value);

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

namespace testing_only {
// Points the module at another file (tests only; the program never calls it).
void SetIniFileName(const QString& path);
}  // namespace testing_only

}  // namespace eg
