#pragma once
// The application state: which page is shown and which commands are available. The state
// table is data; the window is reached only through TAppStateHost, so the state logic can
// be driven by a test double as well as by the main window.

#include <array>
#include <cstdint>

namespace eg {

enum TAppState : std::uint8_t {
  asTest = 0,
  asConstructor = 1,
  asExam = 2,
  asExamRunning = 3,
  asSettings = 4,
  asTeaching = 5,
  asLoading = 6,
};
constexpr int AppStateCount = 7;

// Notebook pages, also the tab indexes.
constexpr int pgTeaching = 0;
constexpr int pgExam = 1;
constexpr int pgConstructor = 2;
constexpr int pgSettings = 3;

// Every control whose enabled flag the state table or the follow-up rules set.
enum class TAppItem : int {
  mFile,
  mmNew,
  mmOpen,
  mmSave,
  mmSaveAs,
  mmExit,
  mEdit,
  mmUndo,
  mmUndoAll,
  mmDelete,
  mmProperties,
  mPaste,
  mService,
  mWindow,
  mmTeaching,
  mmExam,
  mmConstructor,
  mmTuning,
  NewBtn,
  NewLineBtn,
  NewPointBtn,
  NewMarkLineBtn,
  ConstructorCopyBtn,
  TestModeBtn,
  HelpBtn,
  ExamStartBtn,
  ExamStopBtn,
  TabSet,
  // Set only by the follow-up rules.
  UndoBtn,
  UndoAllBtn,
  DeleteBtn,
  OpenBtn,
  SaveBtn2,
  SaveBtn,
  pmUndo,
  pmUndoAll,
  pmDelete,
  pmProperties,
  PropertiesBtn,
  Count
};
constexpr int AppItemCount = static_cast<int>(TAppItem::Count);

// The object name of the control behind an item ("mmUndo", "TabSet"...).
const char* AppItemName(TAppItem item);

// One cell of the table: on, off, the diagram is modified (M), the active element can undo
// (U) or undo all (UA), an element is active (A), or left as it is (Keep, a dash).
enum class TEnableCell : std::uint8_t { On, Off, M, U, UA, A, Keep };

struct TEnableRow {
  TAppItem Item;
  std::array<TEnableCell, AppStateCount> Cells;  // indexed by TAppState
};

// Applied from top to bottom.
extern const std::array<TEnableRow, 28> EnableTable;

// Target := Source, in this order, after every state's actions.
struct TFollowUpRule {
  TAppItem Target;
  TAppItem Source;
};
extern const std::array<TFollowUpRule, 11> FollowUpRules;

// What the state logic needs of the window.
class TAppStateHost {
 public:
  virtual ~TAppStateHost() = default;
  virtual bool DiagramIsModified() = 0;
  virtual bool DiagramActiveCanUndo() = 0;
  virtual bool DiagramActiveCanUndoAll() = 0;
  virtual bool DiagramHasActiveElement() = 0;
  virtual bool ItemEnabled(TAppItem item) const = 0;
  virtual void SetItemEnabled(TAppItem item, bool enabled) = 0;
  virtual int NotebookPage() const = 0;
  // Shows the page; for the states that draw the diagram on entry, draws it there.
  virtual void ShowStatePage(TAppState state) = 0;
  // Display only: selecting the tab runs no tab handler.
  virtual void SelectTab(int index) = 0;
  // The actions of the state after its column of the table.
  virtual void ApplyStateActions(TAppState state) = 0;
};

// The host the state operations act on (not owned); the main window installs itself.
void SetAppStateHost(TAppStateHost* host);
TAppStateHost* AppStateHost();

TAppState GetAppState();
// Makes the state current, shows its page and refreshes.
void SetAppState(TAppState state);
// Re-applies the current state's table, its actions and the follow-up rules.
void RefreshAppState();

namespace testing_only {
// Sets the state without touching any host (tests start from a known state).
void ResetAppState(TAppState state);
}  // namespace testing_only

}  // namespace eg
