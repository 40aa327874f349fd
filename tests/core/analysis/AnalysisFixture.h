#pragma once
// Settings from a file that does not exist: every element and diagram reads the defaults.

#include <gtest/gtest.h>

#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace eg::test {

class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_only::SetIniFileName(dir_.file(QStringLiteral("none.INI"))); }
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  TempDir dir_;
  RecordingPresenter boxes_;
};

}  // namespace eg::test
