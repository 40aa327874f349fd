#pragma once
// Shared set-up of the element tests: a private settings file, a recording message presenter
// and a few helpers for records and pictures.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "canvas/Picture.h"
#include "model/DiagrElem.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace eg::test {

class ElemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    testing_only::SetIniFileName(dir_.file(QStringLiteral("EG.INI")));
    SetIniSection(QStringLiteral("Settings"));
  }
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  // Writes one setting, leaving the current section as it was.
  static void Set(const char* section, const char* key, int value) {
    TIniSectionGuard guard;
    SetIniSection(QString::fromLatin1(section));
    ASSERT_TRUE(WriteIniInteger(QString::fromLatin1(key), value));
  }

  // Counts the pixels of colour c inside [x0, x1) x [y0, y1).
  static int Count(const TPicture& p, TColor c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (p.Pixel(x, y) == c) ++n;
    return n;
  }
  static int Count(const TPicture& p, TColor c) { return Count(p, c, 0, 0, p.Width(), p.Height()); }
  static int NonWhite(const TPicture& p) { return p.Width() * p.Height() - Count(p, clWhite); }

  TempDir dir_;
  RecordingPresenter boxes_;
  TIniSectionGuard section_;
};

inline TElemInternalData EmptyRecord() {
  TElemInternalData d;
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  return d;
}

template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Counts the changes and notifications of one element. The element may outlive the log (a
// test declares it first): its hooks then find the log gone and count nothing, instead of
// writing into a destroyed log from the element's destructor.
struct HookLog {
  int queries = 0, changes = 0, activations = 0, deactivations = 0, destroys = 0;
  bool allow = true;
  TDiagrElem* lastSender = nullptr;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  HookLog() = default;
  HookLog(const HookLog&) = delete;
  HookLog& operator=(const HookLog&) = delete;
  ~HookLog() { *alive = false; }

  void Bind(TDiagrElem& e) {
    e.OnQueryChange = [this, alive = alive](TDiagrElem* s, bool& a) {
      if (!*alive) return;
      ++queries;
      lastSender = s;
      a = allow;
    };
    e.OnChange = [this, alive = alive](TDiagrElem* s) {
      if (!*alive) return;
      ++changes;
      lastSender = s;
    };
    e.OnActivate = [this, alive = alive](TDiagrElem*) {
      if (*alive) ++activations;
    };
    e.OnDeactivate = [this, alive = alive](TDiagrElem*) {
      if (*alive) ++deactivations;
    };
    e.OnDestroy = [this, alive = alive](TDiagrElem*) {
      if (*alive) ++destroys;
    };
  }
};

}  // namespace eg::test
