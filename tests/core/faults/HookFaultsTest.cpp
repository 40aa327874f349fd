// A diagram hook that fails part-way (the window's redraw meets a line it cannot evaluate and
// throws) must not leave the model half changed: an element added from a dialog is still a
// change that has to be saved, and it still reports its own changes to the diagram.

#include <gtest/gtest.h>

#include <functional>

#include "model/DiagrLine.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace eg::test {
namespace {

class HookFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_only::SetIniFileName(dir.file(QStringLiteral("none.INI"))); }
  void TearDown() override { testing_only::SetIniFileName(QString()); }
  TempDir dir;
  RecordingPresenter boxes;
};

struct THookCase {
  const char* Name;
  std::function<void(TDiagram&, std::function<void(TDiagrElem*)>)> Install;
};

void PrintTo(const THookCase& c, std::ostream* os) { *os << c.Name; }

class FailingActivationHook : public HookFaultsTest, public ::testing::WithParamInterface<THookCase> {};

TEST_P(FailingActivationHook, LeavesTheNewElementCountedAndHooked) {
  TDiagram d("d");
  ASSERT_FALSE(d.IsModified());
  bool fail = true;
  int changes = 0;
  GetParam().Install(d, [&](TDiagrElem*) {
    if (fail) throw EInterpolationError("TDiagrMarkLine.YAtX: the curve cannot be evaluated");
  });
  d.OnChange = [&](TDiagrElem*) { ++changes; };

  EXPECT_THROW(d.AddLine("l", {0, 50000}, {100000, 50000}, cckConcave, "A", false, false, ""), EInterpolationError);
  ASSERT_EQ(d.GetElementCount(), 1);
  EXPECT_TRUE(d.IsModified());

  // The element carries the diagram's hooks: its next change reaches the diagram.
  fail = false;
  auto* line = dynamic_cast<TDiagrLine*>(d.GetElement(0));
  ASSERT_NE(line, nullptr);
  d.ActivateElement(line);
  changes = 0;
  line->SetMatterUnder("B");
  EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, FailingActivationHook,
    ::testing::Values(
        THookCase{"OnActivate", [](TDiagram& d, std::function<void(TDiagrElem*)> f) { d.OnActivate = f; }},
        THookCase{"OnDeactivate", [](TDiagram& d, std::function<void(TDiagrElem*)> f) { d.OnDeactivate = f; }}),
    [](const ::testing::TestParamInfo<THookCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace eg::test
