// The constructor's history on the diagram's side: removals that can be undone and redone,
// and what the next undo or redo does.

#include <algorithm>
#include <utility>

#include "model/Diagram.h"

namespace eg {

void TDiagram::ForgetHistory() {
  Reremovable.clear();
  // Out of the history first, newest first, as the list destroys its own.
  std::vector<TRemoved> doomed;
  doomed.swap(Removed);
  while (!doomed.empty()) doomed.pop_back();
}

void TDiagram::TakeOut(int index) {
  Removed.reserve(Removed.size() + 1);
  const auto at = Elements.begin() + index;
  Removed.push_back({std::move(*at), index});
  Elements.erase(at);
  // The diagram's own stack is never pushed to; its capacity is the undo depth it was made with.
  if (Removed.size() > UndoStack->Capacity()) Removed.erase(Removed.begin());
}

void TDiagram::RemoveElement(TDiagrElem* e) {
  const int i = IndexOf(e);
  if (i < 0) return;
  if (!DoQueryChange()) return;
  ForgetRedoRemovals();
  e->ClearRedo();
  TakeOut(i);
  DoChange();
}

void TDiagram::UndoRemoval() {
  if (Removed.empty() || !DoQueryChange()) return;
  Reremovable.reserve(Reremovable.size() + 1);
  TRemoved r = std::move(Removed.back());
  Removed.pop_back();
  TDiagrElem* e = r.Element.get();
  const int index = std::clamp(r.Index, 0, GetElementCount());
  Elements.insert(Elements.begin() + index, std::move(r.Element));
  Reremovable.push_back(e);
  // The settings may have changed while it was away (ReadSettings reaches the list only).
  e->ReadSettings();
  CopyHooksTo(e);
  SetElementActivation(e, true);
  DoChange();
}

void TDiagram::RedoRemoval() {
  if (Reremovable.empty()) return;
  const int i = IndexOf(Reremovable.back());
  if (i < 0) {
    Reremovable.pop_back();
    return;
  }
  if (!DoQueryChange()) return;
  Reremovable.pop_back();
  TakeOut(i);
  DoChange();
}

void TDiagram::Redo() {
  TDiagrElem* e = GetActiveElement();
  if (e && e->CanRedo()) {
    if (!DoQueryChange()) return;
    e->Redo();
    DoChange();
    return;
  }
  if (Reremovable.empty() || (e && Reremovable.back() != e)) return;
  RedoRemoval();
}

bool TDiagram::CanUndoStep() const {
  THistoryStep step;
  return NextUndoStep(step);
}

bool TDiagram::CanRedoStep() const {
  THistoryStep step;
  return NextRedoStep(step);
}

bool TDiagram::NextUndoStep(THistoryStep& step) const {
  if (const TDiagrElem* e = GetActiveElement()) {
    step.Element = e;
    return e->NextUndoKind(step.Kind);
  }
  if (Removed.empty()) return false;
  step = {TChangeKind::DeleteElement, Removed.back().Element.get()};
  return true;
}

bool TDiagram::NextRedoStep(THistoryStep& step) const {
  const TDiagrElem* e = GetActiveElement();
  if (e && e->NextRedoKind(step.Kind)) {
    step.Element = e;
    return true;
  }
  if (Reremovable.empty() || (e && Reremovable.back() != e)) return false;
  step = {TChangeKind::DeleteElement, Reremovable.back()};
  return true;
}

}  // namespace eg
