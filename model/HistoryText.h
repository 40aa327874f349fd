#pragma once
// The names of the constructor's history steps, as the undo and redo commands show them, in
// the interface language.

#include <QString>

#include "model/Diagram.h"

namespace eg {

// "перемещение вершины", "удаление" (of an element)...
QString ChangeKindText(TChangeKind kind);
// "линии «Ликвидус»", "точки «Эвтектика»", "линии разметки «…»"; the kind alone for an
// element without a name.
QString ElementInGenitive(const TDiagrElem& e);
// "перемещение вершины линии «Ликвидус»"; empty for a step without an element.
QString HistoryStepText(const THistoryStep& step);

}  // namespace eg
