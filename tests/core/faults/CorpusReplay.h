#pragma once
// Replays the inputs kept in fuzz/corpus/<target>/ through that fuzz target's own checks, so
// that every build (the sanitizer build included) repeats the fuzzers' seeds and findings. A
// broken check aborts with "fuzz check failed: ..." and the name of the input printed first.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <functional>

#include "fuzz/FuzzSupport.h"
#include "settings/IniEx.h"

namespace eg::test {

inline QString CorpusFolder(const char* target) {
  // This header lives in tests/core/faults; the corpus in fuzz/corpus.
  return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../../../fuzz/corpus/") +
         QString::fromLatin1(target);
}

// Runs one(data, size) on every file of the target's corpus; false when there is none.
inline int ReplayCorpus(const char* target, const std::function<int(const std::uint8_t*, std::size_t)>& one) {
  fuzz::TFuzzEnvironment& env = fuzz::Environment();
  fuzz::Install(env);
  const QDir folder(CorpusFolder(target));
  const QStringList files = folder.entryList(QDir::Files, QDir::Name);
  for (const QString& name : files) {
    std::fprintf(stderr, "replaying %s/%s\n", target, qPrintable(name));
    QFile f(folder.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "cannot read " << name.toStdString();
      continue;
    }
    const QByteArray bytes = f.readAll();
    one(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
  }
  SetBoxPresenter(nullptr);
  testing_only::SetIniFileName(QString());
  SetIniSection(QStringLiteral("Settings"));
  return static_cast<int>(files.size());
}

}  // namespace eg::test
