#include "model/HistoryText.h"

#include "model/DiagrPoint.h"
#include "text/Win1251.h"

namespace eg {

QString ChangeKindText(TChangeKind kind) {
  switch (kind) {
    case TChangeKind::Properties:
      return QStringLiteral("изменение свойств");
    case TChangeKind::MoveVertex:
      return QStringLiteral("перемещение вершины");
    case TChangeKind::AddBend:
      return QStringLiteral("добавление излома");
    case TChangeKind::DeleteBend:
      return QStringLiteral("удаление излома");
    case TChangeKind::MovePoint:
      return QStringLiteral("перемещение точки");
    case TChangeKind::DeleteElement:
      return QStringLiteral("удаление");
  }
  return QStringLiteral("изменение");
}

QString ElementInGenitive(const TDiagrElem& e) {
  const QString kind = dynamic_cast<const TDiagrPoint*>(&e) ? QStringLiteral("точки")
                       : e.IsMarkLine()                     ? QStringLiteral("линии разметки")
                                                            : QStringLiteral("линии");
  const QString name = FromWin1251(e.GetName());
  if (name.isEmpty()) return kind;
  return kind + QStringLiteral(" «") + name + QStringLiteral("»");
}

QString HistoryStepText(const THistoryStep& step) {
  if (!step.Element) return {};
  // "перемещение точки «Эвтектика»", not "перемещение точки точки": the element says it.
  const QString what = step.Kind == TChangeKind::MovePoint ? QStringLiteral("перемещение") : ChangeKindText(step.Kind);
  return what + QLatin1Char(' ') + ElementInGenitive(*step.Element);
}

}  // namespace eg
