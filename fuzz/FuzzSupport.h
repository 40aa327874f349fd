#pragma once
// Shared set-up of the fuzz targets: a headless QGuiApplication (fonts and pictures work
// offscreen), settings from a file that does not exist (every reader gets its default), a
// message-box presenter that swallows every box, and checks that abort so that libFuzzer
// keeps the input.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "boxes/BoxesEx.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"

namespace eg::fuzz {

inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
#define EG_FUZZ_CHECK(cond) ::eg::fuzz::Check((cond), #cond)

// Answers every box like a user who presses "no"; the loader's messages are expected.
class TSwallowingPresenter final : public TBoxPresenter {
 public:
  int Present(const TBoxRequest& request) override {
    ++Count;
    return request.Kind == TBoxKind::YesNoCancel ? mrCancel : mrNo;
  }
  int Count = 0;
};

struct TFuzzEnvironment {
  QTemporaryDir Dir;
  TSwallowingPresenter Boxes;
  QString File(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
};

// Settings from a file that does not exist, boxes swallowed.
inline void Install(TFuzzEnvironment& e) {
  testing_only::SetIniFileName(e.File("none.INI"));
  SetBoxPresenter(&e.Boxes);
}

// Call once from LLVMFuzzerInitialize.
inline TFuzzEnvironment& Environment(int* argc = nullptr, char*** argv = nullptr) {
  static int fallbackArgc = 1;
  static char name[] = "fuzz";
  static char* fallbackArgv[] = {name, nullptr};
  // A unit test that replays the corpus has its application already.
  static QGuiApplication* app = [&]() -> QGuiApplication* {
    if (QCoreApplication::instance()) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Quiet fonts: offscreen Qt complains once per process about a missing font database.
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    return new QGuiApplication(argc ? *argc : fallbackArgc, argv ? *argv : fallbackArgv);
  }();
  (void)app;
  static TFuzzEnvironment* env = [] {
    auto* e = new TFuzzEnvironment;
    Install(*e);
    return e;
  }();
  return *env;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// A level that cannot be evaluated (a curve through vertices of one abscissa, a value out of
// range) is an error the element reports to its caller by design; the caller goes on.
template <class F>
void AllowingLevelErrors(F f) {
  try {
    f();
  } catch (const EInterpolationError&) {
  }
}

// The invariants every diagram keeps between operations.
inline void CheckDiagramInvariants(const TDiagram& d) {
  int active = 0;
  for (int i = 0; i < d.GetElementCount(); ++i) {
    EG_FUZZ_CHECK(d.GetElement(i) != nullptr);
    if (d.GetElement(i)->GetActive()) ++active;
  }
  EG_FUZZ_CHECK(active <= 1);
  EG_FUZZ_CHECK(d.GetName().size() <= 64);
}

// Saves d and loads the file into a fresh diagram, whose save must give the same bytes: what
// the program writes, it reads back unchanged.
inline void CheckSaveLoadRoundTrip(TDiagram& d, TFuzzEnvironment& env) {
  const QString first = env.File("first.kri");
  const QString second = env.File("second.kri");
  EG_FUZZ_CHECK(d.SaveToFile(first));
  EG_FUZZ_CHECK(!d.IsModified());
  const QByteArray saved = ReadFile(first);
  EG_FUZZ_CHECK(saved.size() == static_cast<qsizetype>(DiagramFileHeaderSize + ElemRecordSize * d.GetElementCount()));
  TDiagram again("");
  const int before = env.Boxes.Count;
  EG_FUZZ_CHECK(again.LoadFromFile(first));
  EG_FUZZ_CHECK(env.Boxes.Count == before);
  EG_FUZZ_CHECK(!again.IsModified());
  EG_FUZZ_CHECK(again.GetElementCount() == d.GetElementCount());
  EG_FUZZ_CHECK(again.GetName() == d.GetName());
  EG_FUZZ_CHECK(again.GetMinT() == d.GetMinT() && again.GetMaxT() == d.GetMaxT());
  EG_FUZZ_CHECK(again.GetMinX() == d.GetMinX() && again.GetMaxX() == d.GetMaxX());
  EG_FUZZ_CHECK(again.SaveToFile(second));
  EG_FUZZ_CHECK(ReadFile(second) == saved);
}

}  // namespace eg::fuzz
