/*
 * Works out which controls are enabled in the current application state and hands the result to
 * the window through the host interface. SetAppState stores the state, has the host show its page
 * and tab, and ends in RefreshAppState. That applies the state's column of the table, then the
 * host's own actions, then the rules that copy flags from one control to another. The state and
 * the host pointer are shared by all functions here; without a host only the state changes.
 */
#include "shell/AppStat.h"

namespace eg {

namespace {

using C = TEnableCell;
constexpr C on = C::On;
constexpr C off = C::Off;
constexpr C M = C::M;
constexpr C U = C::U;
constexpr C UA = C::UA;
constexpr C A = C::A;
// A kept cell leaves the flag as it stands, so its value depends on the states passed through
// before.
constexpr C keep = C::Keep;

TAppState gState = asTest;
// The pointer is used with no check but for null, so a host has to be replaced or cleared with
// SetAppStateHost(nullptr) before it is destroyed.
TAppStateHost* gHost = nullptr;

}  // namespace

// Columns: asTest, asConstructor, asExam, asExamRunning, asSettings, asTeaching, asLoading.
// HelpBtn opens the help of the page shown, so it stays usable on every page but while loading.
const std::array<TEnableRow, 28> EnableTable = {{
    {TAppItem::mFile, {on, on, on, on, on, on, off}},
    {TAppItem::mmNew, {off, on, off, off, off, off, keep}},
    {TAppItem::mmOpen, {off, on, on, off, off, on, off}},
    {TAppItem::mmSave, {M, M, M, M, M, M, off}},
    {TAppItem::mmSaveAs, {off, on, on, off, off, on, keep}},
    {TAppItem::mmExit, {on, on, on, on, on, on, keep}},
    {TAppItem::mEdit, {off, on, on, off, off, on, off}},
    {TAppItem::mmUndo, {off, U, off, keep, keep, off, keep}},
    {TAppItem::mmUndoAll, {off, UA, off, keep, keep, off, keep}},
    {TAppItem::mmDelete, {off, A, off, keep, keep, off, off}},
    {TAppItem::mmProperties, {keep, A, off, keep, keep, off, keep}},
    {TAppItem::mPaste, {off, on, off, off, off, off, off}},
    {TAppItem::mService, {off, on, off, off, off, off, off}},
    {TAppItem::mWindow, {on, on, on, off, on, on, off}},
    {TAppItem::mmTeaching, {on, on, on, keep, on, off, keep}},
    {TAppItem::mmExam, {on, on, off, keep, on, on, keep}},
    {TAppItem::mmConstructor, {on, off, on, keep, on, on, keep}},
    {TAppItem::mmTuning, {on, on, off, keep, off, off, keep}},
    {TAppItem::NewBtn, {off, on, keep, keep, keep, keep, off}},
    {TAppItem::NewLineBtn, {off, on, keep, keep, keep, keep, off}},
    {TAppItem::NewPointBtn, {off, on, keep, keep, keep, keep, off}},
    {TAppItem::NewMarkLineBtn, {off, on, keep, keep, keep, keep, off}},
    {TAppItem::ConstructorCopyBtn, {off, on, keep, keep, keep, keep, off}},
    {TAppItem::TestModeBtn, {on, on, keep, keep, keep, keep, off}},
    {TAppItem::HelpBtn, {on, on, on, on, on, on, off}},
    {TAppItem::ExamStartBtn, {keep, keep, on, off, keep, keep, keep}},
    {TAppItem::ExamStopBtn, {keep, keep, off, on, keep, keep, keep}},
    {TAppItem::TabSet, {on, on, on, off, on, on, off}},
}};

// No source is itself a target, so no rule builds on the result of another. Both properties
// targets follow mmDelete, whose cell is Off in asTest and asLoading, where the cell of
// mmProperties is Keep.
const std::array<TFollowUpRule, 11> FollowUpRules = {{
    {TAppItem::UndoBtn, TAppItem::mmUndo},
    {TAppItem::UndoAllBtn, TAppItem::mmUndoAll},
    {TAppItem::DeleteBtn, TAppItem::mmDelete},
    {TAppItem::OpenBtn, TAppItem::mmOpen},
    {TAppItem::SaveBtn2, TAppItem::mmSave},
    {TAppItem::SaveBtn, TAppItem::mmSave},
    {TAppItem::pmUndo, TAppItem::mmUndo},
    {TAppItem::pmUndoAll, TAppItem::mmUndoAll},
    {TAppItem::pmDelete, TAppItem::mmDelete},
    {TAppItem::pmProperties, TAppItem::mmDelete},
    {TAppItem::PropertiesBtn, TAppItem::mmDelete},
}};

// The names stand in the order of TAppItem, because the item's number is the index. A new item
// needs its name at the same place: a name too few would compile and leave a null pointer at the
// end.
const char* AppItemName(TAppItem item) {
  static const char* const names[AppItemCount] = {"mFile",
                                                  "mmNew",
                                                  "mmOpen",
                                                  "mmSave",
                                                  "mmSaveAs",
                                                  "mmExit",
                                                  "mEdit",
                                                  "mmUndo",
                                                  "mmUndoAll",
                                                  "mmDelete",
                                                  "mmProperties",
                                                  "mPaste",
                                                  "mService",
                                                  "mWindow",
                                                  "mmTeaching",
                                                  "mmExam",
                                                  "mmConstructor",
                                                  "mmTuning",
                                                  "NewBtn",
                                                  "NewLineBtn",
                                                  "NewPointBtn",
                                                  "NewMarkLineBtn",
                                                  "ConstructorCopyBtn",
                                                  "TestModeBtn",
                                                  "HelpBtn",
                                                  "ExamStartBtn",
                                                  "ExamStopBtn",
                                                  "TabSet",
                                                  "UndoBtn",
                                                  "UndoAllBtn",
                                                  "DeleteBtn",
                                                  "OpenBtn",
                                                  "SaveBtn2",
                                                  "SaveBtn",
                                                  "pmUndo",
                                                  "pmUndoAll",
                                                  "pmDelete",
                                                  "pmProperties",
                                                  "PropertiesBtn"};
  const int i = static_cast<int>(item);
  // TAppItem::Count or a number cast from outside the range gives an empty string instead of a
  // read past the array.
  return i >= 0 && i < AppItemCount ? names[i] : "";
}

void SetAppStateHost(TAppStateHost* host) { gHost = host; }
TAppStateHost* AppStateHost() { return gHost; }

TAppState GetAppState() { return gState; }

void SetAppState(TAppState state) {
  // Stored before any call to the host, so that a callback asking GetAppState() already gets the
  // new state.
  gState = state;
  if (!gHost) return;
  gHost->ShowStatePage(state);
  // The page is asked for after ShowStatePage, so the tab follows the page now shown. While
  // loading, the tab selection is left as it was.
  if (state != asLoading) gHost->SelectTab(gHost->NotebookPage());
  RefreshAppState();
}

void RefreshAppState() {
  if (!gHost) return;
  TAppStateHost& h = *gHost;
  // Read once, so that the whole pass and the actions use one column even if a host call changes
  // the state meanwhile.
  const TAppState state = gState;
  for (const TEnableRow& row : EnableTable) {
    bool value = false;
    // The state's number is the column: for mmUndo, asConstructor (1) picks the cell U, which asks
    // the host, while asTest (0) picks Off.
    switch (row.Cells[state]) {
      case C::On:
        value = true;
        break;
      case C::Off:
        value = false;
        break;
      case C::M:
        value = h.DiagramIsModified();
        break;
      case C::U:
        value = h.DiagramActiveCanUndo();
        break;
      case C::UA:
        value = h.DiagramActiveCanUndoAll();
        break;
      case C::A:
        value = h.DiagramHasActiveElement();
        break;
      case C::Keep:
        // This continues the loop over the rows, not just the switch, so SetItemEnabled is
        // skipped. ExamStopBtn, for example, keeps its flag in asTest.
        continue;
    }
    h.SetItemEnabled(row.Item, value);
  }
  // Runs after the table so that the actions can override its flags, and before the follow-up
  // rules so that the buttons and popup items copy the final values.
  h.ApplyStateActions(state);
  // The actions may have re-entered (a deselection notifies the window); the state they
  // leave is the one to follow.
  for (const TFollowUpRule& rule : FollowUpRules) h.SetItemEnabled(rule.Target, h.ItemEnabled(rule.Source));
}

namespace testing_only {
// Neither the page nor any enabled flag changes until RefreshAppState() or SetAppState() is
// called.
void ResetAppState(TAppState state) { gState = state; }
}  // namespace testing_only

}  // namespace eg
