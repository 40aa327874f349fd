// The state machine on its own, driven through a recording host.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "shell/AppStat.h"

namespace eg {
namespace {

// The enable table as the window's design states it, one row per control, one column per
// state (asTest .. asLoading); "-" leaves the control as it was.
const std::vector<std::pair<TAppItem, const char*>> ExpectedTable = {
    {TAppItem::mFile, "on on on on on on off"},
    {TAppItem::mmNew, "off on off off off off -"},
    {TAppItem::mmOpen, "off on on off off on off"},
    {TAppItem::mmSave, "M M M M M M off"},
    {TAppItem::mmSaveAs, "off on on off off on -"},
    {TAppItem::mmExit, "on on on on on on -"},
    {TAppItem::mEdit, "off on on off off on off"},
    {TAppItem::mmUndo, "off U off - - off -"},
    {TAppItem::mmUndoAll, "off UA off - - off -"},
    {TAppItem::mmDelete, "off A off - - off off"},
    {TAppItem::mmProperties, "- A off - - off -"},
    {TAppItem::mPaste, "off on off off off off off"},
    {TAppItem::mService, "off on off off off off off"},
    {TAppItem::mWindow, "on on on off on on off"},
    {TAppItem::mmTeaching, "on on on - on off -"},
    {TAppItem::mmExam, "on on off - on on -"},
    {TAppItem::mmConstructor, "on off on - on on -"},
    {TAppItem::mmTuning, "on on off - off off -"},
    {TAppItem::NewBtn, "off on - - - - off"},
    {TAppItem::NewLineBtn, "off on - - - - off"},
    {TAppItem::NewPointBtn, "off on - - - - off"},
    {TAppItem::NewMarkLineBtn, "off on - - - - off"},
    {TAppItem::ConstructorCopyBtn, "off on - - - - off"},
    {TAppItem::TestModeBtn, "on on - - - - off"},
    // The help button opens the help of the page shown: usable everywhere but while loading.
    {TAppItem::HelpBtn, "on on on on on on off"},
    {TAppItem::ExamStartBtn, "- - on off - - -"},
    {TAppItem::ExamStopBtn, "- - off on - - -"},
    {TAppItem::TabSet, "on on on off on on off"},
};

// Each pair is a target and the source whose flag it copies. The mapping does not go by name
// throughout: pmProperties and PropertiesBtn follow mmDelete, not mmProperties, and both save
// buttons share mmSave.
const std::vector<std::pair<TAppItem, TAppItem>> ExpectedFollowUps = {
    {TAppItem::UndoBtn, TAppItem::mmUndo},         {TAppItem::UndoAllBtn, TAppItem::mmUndoAll},
    {TAppItem::DeleteBtn, TAppItem::mmDelete},     {TAppItem::OpenBtn, TAppItem::mmOpen},
    {TAppItem::SaveBtn2, TAppItem::mmSave},        {TAppItem::SaveBtn, TAppItem::mmSave},
    {TAppItem::pmUndo, TAppItem::mmUndo},          {TAppItem::pmUndoAll, TAppItem::mmUndoAll},
    {TAppItem::pmDelete, TAppItem::mmDelete},      {TAppItem::pmProperties, TAppItem::mmDelete},
    {TAppItem::PropertiesBtn, TAppItem::mmDelete},
};

// Stands in for the window: the four predicates answer from plain fields that a test sets
// beforehand, while the flags, page and tab keep what the state machine writes, so a test can read
// the outcome back.
class TRecordingHost : public TAppStateHost {
 public:
  bool Modified = false, CanUndo = false, CanUndoAll = false, HasActive = false;
  // Indexed by the numeric value of TAppItem, so the enumerators have to run from 0 to
  // AppItemCount - 1.
  std::array<bool, AppItemCount> Flags{};
  // -1 until a page is shown; a test may preset a page to see whether it is kept.
  int Page = -1;
  int Tab = -1;
  // Page, tab and action calls in order of arrival, each a word and a number such as "page 2".
  // Queries and flag changes leave no entry.
  std::vector<std::string> Calls;

  bool DiagramIsModified() override { return Modified; }
  bool DiagramActiveCanUndo() override { return CanUndo; }
  bool DiagramActiveCanUndoAll() override { return CanUndoAll; }
  bool DiagramHasActiveElement() override { return HasActive; }
  bool ItemEnabled(TAppItem item) const override { return Flags[static_cast<int>(item)]; }
  void SetItemEnabled(TAppItem item, bool enabled) override { Flags[static_cast<int>(item)] = enabled; }
  int NotebookPage() const override { return Page; }
  void ShowStatePage(TAppState state) override {
    Calls.push_back("page " + std::to_string(state));
    // Indexed by the state's number; -1 keeps the page that is up. asExam is 2 and gives page 1,
    // the following asExamRunning leaves it there. A new state needs its entry at the same
    // position as in the enum.
    static constexpr int pages[] = {2, 2, 1, -1, 3, 0, -1};
    if (pages[state] >= 0) Page = pages[state];
  }
  void SelectTab(int index) override {
    Calls.push_back("tab " + std::to_string(index));
    Tab = index;
  }
  void ApplyStateActions(TAppState state) override { Calls.push_back("actions " + std::to_string(state)); }
};

class AppStatTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAppStateHost(&host); }
  // The current state and the registered host outlive a test, so both are put back. Detaching
  // comes first because a host local to a test body is already destroyed by now and must not be
  // called.
  void TearDown() override {
    SetAppStateHost(nullptr);
    testing_only::ResetAppState(asTest);
  }
  TRecordingHost host;
};

// Splits at every single space and keeps empty parts, so a doubled space in a row would shift the
// columns after it.
QStringList Cells(const char* row) { return QString::fromLatin1(row).split(QLatin1Char(' ')); }

// Every cell in every state: each predicate both ways, and the previous flag both ways so
// that a dash shows as "left unchanged".
TEST_F(AppStatTest, EveryCellOfTheEnableTableInEveryState) {
  for (int s = 0; s < AppStateCount; ++s) {
    for (const bool predicate : {false, true}) {
      for (const bool before : {false, true}) {
        // The old flags have to be in place before the refresh, since a dash is judged by what it
        // left of them.
        host.Flags.fill(before);
        // All four predicates move together here, so a cell that asks the wrong one goes
        // unnoticed; PredicatesSelectTheirOwnCondition tells them apart.
        host.Modified = host.CanUndo = host.CanUndoAll = host.HasActive = predicate;
        testing_only::ResetAppState(static_cast<TAppState>(s));
        RefreshAppState();
        for (const auto& [item, row] : ExpectedTable) {
          const QString cell = Cells(row).at(s);
          // The letters M, U, UA and A all fall through to the predicate. For mmUndo, column 1 (U)
          // expects the predicate, column 2 expects false and column 3 (a dash) expects the flag
          // from before.
          const bool expected = cell == QLatin1String("on")    ? true
                                : cell == QLatin1String("off") ? false
                                : cell == QLatin1String("-")   ? before
                                                               : predicate;
          EXPECT_EQ(host.ItemEnabled(item), expected)
              << AppItemName(item) << " in state " << s << " (cell " << cell.toStdString() << ", predicate "
              << predicate << ", before " << before << ")";
        }
      }
    }
  }
}

// Uses the constructor state because there the save, undo, undo-all, delete and properties rows
// all hold a letter instead of a fixed value. The predicates are raised one by one, and the items
// that depend on the others must stay off.
TEST_F(AppStatTest, PredicatesSelectTheirOwnCondition) {
  testing_only::ResetAppState(asConstructor);
  host.Modified = true;
  RefreshAppState();
  EXPECT_TRUE(host.ItemEnabled(TAppItem::mmSave));
  EXPECT_FALSE(host.ItemEnabled(TAppItem::mmUndo));
  EXPECT_FALSE(host.ItemEnabled(TAppItem::mmDelete));
  host.Modified = false;
  host.HasActive = true;
  RefreshAppState();
  EXPECT_FALSE(host.ItemEnabled(TAppItem::mmSave));
  EXPECT_TRUE(host.ItemEnabled(TAppItem::mmDelete));
  EXPECT_TRUE(host.ItemEnabled(TAppItem::mmProperties));
  EXPECT_FALSE(host.ItemEnabled(TAppItem::mmUndo));
  EXPECT_FALSE(host.ItemEnabled(TAppItem::mmUndoAll));
  // HasActive is still set from the step before, so this also shows that undo needs its own
  // predicate and that undo-all does not follow it.
  host.CanUndo = true;
  RefreshAppState();
  EXPECT_TRUE(host.ItemEnabled(TAppItem::mmUndo));
  EXPECT_FALSE(host.ItemEnabled(TAppItem::mmUndoAll));
}

TEST_F(AppStatTest, FollowUpRulesCopyTheirSourceInEveryState) {
  for (int s = 0; s < AppStateCount; ++s) {
    for (const bool value : {false, true}) {
      // Starting from the opposite value exposes a target that is not copied: where the table sets
      // the source to the predicate, the target would still hold !value and differ.
      host.Flags.fill(!value);
      host.Modified = host.CanUndo = host.CanUndoAll = host.HasActive = value;
      testing_only::ResetAppState(static_cast<TAppState>(s));
      RefreshAppState();
      for (const auto& [target, source] : ExpectedFollowUps)
        EXPECT_EQ(host.ItemEnabled(target), host.ItemEnabled(source))
            << AppItemName(target) << " := " << AppItemName(source) << " in state " << s;
    }
  }
}

TEST_F(AppStatTest, FollowUpsSeeWhatTheStateActionsLeft) {
  // A state action may notify the window again (a deselection); the follow-ups copy the
  // flags as they are after it.
  struct THost : TRecordingHost {
    void ApplyStateActions(TAppState state) override {
      // The base call keeps the recording; the flag is raised afterwards, against the "off" that
      // the table gives mmDelete in asTeaching. The targets can only come out enabled if they are
      // copied after this action.
      TRecordingHost::ApplyStateActions(state);
      SetItemEnabled(TAppItem::mmDelete, true);
    }
  } h;
  SetAppStateHost(&h);
  testing_only::ResetAppState(asTeaching);
  RefreshAppState();
  EXPECT_TRUE(h.ItemEnabled(TAppItem::DeleteBtn));
  EXPECT_TRUE(h.ItemEnabled(TAppItem::pmProperties));
}

struct TSwitchCase {
  const char* Name;
  TAppState State;
  // Differs from Page where the state brings its own page and equals it where the page has to be
  // kept, so both outcomes are visible.
  int StartPage;
  int Page;
  int Tab;  // -1: not selected
};

class AppStatSwitchTest : public AppStatTest, public ::testing::WithParamInterface<TSwitchCase> {};

// Compares the whole call list, which fixes the order page, tab, actions and, through the single
// actions entry, that one switch refreshes once.
TEST_P(AppStatSwitchTest, ShowsThePageSelectsItsTabAndRefreshesOnce) {
  const TSwitchCase& c = GetParam();
  host.Page = c.StartPage;
  SetAppState(c.State);
  EXPECT_EQ(GetAppState(), c.State);
  EXPECT_EQ(host.Page, c.Page);
  EXPECT_EQ(host.Tab, c.Tab);
  std::vector<std::string> expected = {"page " + std::to_string(c.State)};
  if (c.Tab >= 0) expected.push_back("tab " + std::to_string(c.Tab));
  expected.push_back("actions " + std::to_string(c.State));
  EXPECT_EQ(host.Calls, expected);
}

// The expected tab is the index of the page that is up. ExamRunning has no page of its own, yet
// page 1 stays and tab 1 is still selected; Loading also keeps its page but must leave the tab
// alone.
INSTANTIATE_TEST_SUITE_P(States, AppStatSwitchTest,
                         ::testing::Values(TSwitchCase{"Test", asTest, 0, 2, 2},
                                           TSwitchCase{"Constructor", asConstructor, 0, 2, 2},
                                           TSwitchCase{"Exam", asExam, 0, 1, 1},
                                           TSwitchCase{"ExamRunningKeepsThePage", asExamRunning, 1, 1, 1},
                                           TSwitchCase{"Settings", asSettings, 0, 3, 3},
                                           TSwitchCase{"Teaching", asTeaching, 3, 0, 0},
                                           TSwitchCase{"LoadingSelectsNoTab", asLoading, 2, 2, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AppStatTest, RefreshKeepsStateAndPage) {
  SetAppState(asExam);
  // Drops what the switch itself recorded, so that the list below belongs to the refresh alone:
  // the actions of state 2, with no page or tab call.
  host.Calls.clear();
  RefreshAppState();
  EXPECT_EQ(GetAppState(), asExam);
  EXPECT_EQ(host.Calls, std::vector<std::string>{"actions 2"});
}

// The fixture's host is detached before the switch, so its empty call list shows that neither the
// switch nor the refresh still reaches it.
TEST_F(AppStatTest, WithoutAHostOnlyTheStateChanges) {
  SetAppStateHost(nullptr);
  SetAppState(asExamRunning);
  EXPECT_EQ(GetAppState(), asExamRunning);
  RefreshAppState();
  EXPECT_TRUE(host.Calls.empty());
}

TEST(AppStatNames, EveryItemHasItsControlName) {
  std::map<std::string, int> seen;
  for (int i = 0; i < AppItemCount; ++i) {
    const std::string name = AppItemName(static_cast<TAppItem>(i));
    EXPECT_FALSE(name.empty()) << i;
    // The postfix increment yields the count before this item: 0 for a new name, 1 when an earlier
    // item already had it.
    EXPECT_EQ(seen[name]++, 0) << name;
  }
  // Uniqueness alone would not notice names shifted against the enum; these two tie a name to its
  // enumerator.
  EXPECT_STREQ(AppItemName(TAppItem::pmProperties), "pmProperties");
  EXPECT_STREQ(AppItemName(TAppItem::TabSet), "TabSet");
}

}  // namespace
}  // namespace eg
