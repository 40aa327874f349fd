#pragma once
#include <QString>
#include <QTemporaryDir>

namespace eg::test {
// A temporary folder removed with the test.
class TempDir {
 public:
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }
  bool ok() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
};
}  // namespace eg::test
